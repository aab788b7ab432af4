// Qt key events as Windows virtual-key codes, from the Qt key and its modifiers
// (not the native code, which is 0 for synthetic events and a keysym on X11).
#pragma once

#include <cstdint>

class QKeyEvent;

namespace quiffle {

// The virtual-key code of a Qt key: letters 0x41-0x5A, main-keyboard digits
// 0x30-0x39, keypad digits 0x60-0x69 and its * + , - . / 0x6A-0x6F, F1-F24 from
// 0x70, and the usual codes of the other keys; 0 for a key without one.
std::uint16_t virtualKey(int qtKey, bool keypad);
std::uint16_t virtualKey(const QKeyEvent &event);

} // namespace quiffle
