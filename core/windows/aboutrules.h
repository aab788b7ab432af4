// The rules of the About box and the Instructions window that need no window: the
// hidden word, the corner blink, the title's rare swap, centring and their texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/englishtexts.h"
#include "core/windows/messages.h"

namespace quiffle {

inline constexpr std::string_view AboutSwappedTitle = texts::swappedTitle;
inline constexpr std::string_view TriggerWord = "BRISK";
inline constexpr std::size_t TypedLettersMax = 20;

// Counts one key press, given as its Windows virtual-key code. The low byte is
// taken as a character; it counts when it is a letter (a-z counts as itself, so the
// keypad and F1-F11 enter lower-case letters). Returns true when the letters typed
// so far hold the trigger word: they are then cleared and the quotation is due.
bool countTypedKey(std::string &typedLetters, std::uint16_t virtualKey);

// The corner pictures. The phase toggles on every tick; `raiseUpper` tells whether
// the upper pictures of creation go to the front (true) or to the back (false).
struct BlinkStep
{
    int phase = 0;
    bool raiseUpper = false;
};
BlinkStep nextBlink(int phase);

// The title a blink tick sets, drawn from the shared generator: one tick in 42 sets
// it, half of those to the normal title and half to the swapped one.
std::optional<std::string_view> titleAfterTick();

// The text handed to the desktop to start a message to the contact address: the
// product title as display name, the address in angle brackets, nothing escaped.
std::string mailtoText(std::string_view address);

// The version caption for four version numbers, or the notice for none.
std::string versionCaption(std::optional<std::array<int, 4>> numbers);

inline constexpr std::string_view ContactAddress = "quiffle@example.com";
inline constexpr std::string_view WebAddress = "https://quiffle.example.org/";
inline constexpr std::string_view NoticeOfRights = texts::noticeOfRights;

// The quotation the hidden word brings up: five lines joined by CR LF.
std::string_view quotation();

// The Instructions window's written text: 25 lines joined by CR LF.
std::string_view instructionsText();
// A paragraph shown after it: what the Options menu's "Letters of All Alphabets" does.
std::string_view instructionsLettersNote();
// Paragraphs after that: the main action's keys, the scramble options, the seed, the
// answer key and quiffle-cli.
std::string_view instructionsOptionsNote();

} // namespace quiffle
