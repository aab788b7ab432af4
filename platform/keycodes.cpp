/*
 * Turns Qt key values into Windows virtual-key codes. A key event is reduced to its key and its
 * keypad flag, then tried against the keypad codes, the contiguous ranges of letters, digits and
 * function keys, and last a table of single keys. The first match wins, and 0 means that the key
 * has no code here. Nothing is stored between calls.
 */
#include "keycodes.h"

#include <utility>

#include <QKeyEvent>

namespace quiffle {

namespace {

std::uint16_t keypadKey(int key)
{
    // Qt gives a keypad digit the same key value as the main block's digit, so only the caller's
    // flag tells them apart: 7 becomes 0x67 here but 0x37 in virtualKey().
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint16_t>(0x60 + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Asterisk:
        return 0x6A;
    case Qt::Key_Plus:
        return 0x6B;
    case Qt::Key_Comma:
        return 0x6C;
    case Qt::Key_Minus:
        return 0x6D;
    case Qt::Key_Period:
        return 0x6E;
    case Qt::Key_Slash:
        return 0x6F;
    default:
        return 0; // the keypad's other keys are those of the main block
    }
}

// Keys whose code does not follow from a range, with the punctuation of a US
// keyboard (shifted symbols give the code of their key).
constexpr std::pair<int, std::uint16_t> namedKeys[] = {
    {Qt::Key_Backspace, 0x08},   {Qt::Key_Tab, 0x09},          {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},      {Qt::Key_Enter, 0x0D},        {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},     {Qt::Key_Alt, 0x12},          {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},    {Qt::Key_Escape, 0x1B},       {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},      {Qt::Key_PageDown, 0x22},     {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},        {Qt::Key_Left, 0x25},         {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},       {Qt::Key_Down, 0x28},         {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},      {Qt::Key_Delete, 0x2E},       {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D},        {Qt::Key_NumLock, 0x90},      {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Exclam, 0x31},      {Qt::Key_At, 0x32},           {Qt::Key_NumberSign, 0x33},
    {Qt::Key_Dollar, 0x34},      {Qt::Key_Percent, 0x35},      {Qt::Key_AsciiCircum, 0x36},
    {Qt::Key_Ampersand, 0x37},   {Qt::Key_Asterisk, 0x38},     {Qt::Key_ParenLeft, 0x39},
    {Qt::Key_ParenRight, 0x30},  {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},       {Qt::Key_Plus, 0xBB},         {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},        {Qt::Key_Minus, 0xBD},        {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},      {Qt::Key_Greater, 0xBE},      {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_BraceLeft, 0xDB},    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},         {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},  {Qt::Key_QuoteDbl, 0xDE},
};

} // namespace

std::uint16_t virtualKey(int qtKey, bool keypad)
{
    // The keypad must come first, because its digits and signs would also match below: the
    // keypad's plus is 0x6B, the main block's 0xBB. A 0 falls through, so the keypad's Enter still
    // gets 0x0D from the table.
    if (keypad)
        if (const std::uint16_t code = keypadKey(qtKey))
            return code;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint16_t>(0x41 + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::uint16_t>(0x30 + (qtKey - Qt::Key_0));
    // F1 to F24 run without a gap in both numberings, so F5 gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(0x70 + (qtKey - Qt::Key_F1));
    // Several keys may share a code, but each key is listed once, so the order of the entries does
    // not matter.
    for (const auto &[key, code] : namedKeys)
        if (key == qtKey)
            return code;
    return 0;
}

std::uint16_t virtualKey(const QKeyEvent &event)
{
    // Shift is not passed on: it already shows in the key itself, as when an exclamation mark
    // arrives and the table leads it back to 0x31, the code of 1.
    return virtualKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

} // namespace quiffle
