// The hidden word typed on the keyboard while the About box is up, through real key
// events (whose native codes are 0, as under any synthetic input).
#include <vector>

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "core/windows/aboutrules.h"
#include "platform/keycodes.h"
#include "tests/support/rows.h"
#include "tests/ui/aboutfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Sends key sequences to the About box and checks which of them bring up the quotation and what is
// left in TypedLetters. Rows of keys, built by word() and brWith(), run through HiddenWord, which
// queues the dialog answers, types the keys and compares the number of questions. The plain box
// tests then look at the letter buffer itself: its length, its sources and its life across hiding.
// KeyCodes checks virtualKey() alone, without a box.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// One typed sequence and how often the quotation must appear during it; 0 means that some key
// broke the word.
struct KeyRow
{
    const char *name;
    std::vector<Key> keys;
    int quotations;
};

// Takes letters only. Setting bit 0x20 folds the case, so 'B' (0x42) becomes 'b' (0x62), 1 after
// 'a', and gives Key_B. Case therefore lies only in the modifiers, as it does in real key events.
std::vector<Key> word(const char *letters, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    std::vector<Key> keys;
    for (const char *c = letters; *c; ++c)
        keys.push_back({static_cast<Qt::Key>(Qt::Key_A + (*c | 0x20) - 'a'), modifiers});
    return keys;
}

// Types B, R, the given key, I, S, K. The quotation still appears if the box leaves that key out
// of its letters.
std::vector<Key> brWith(Key between)
{
    std::vector<Key> keys = word("br");
    keys.push_back(between);
    for (const Key &k : word("isk"))
        keys.push_back(k);
    return keys;
}

class HiddenWord : public AboutBoxTest, public ::testing::WithParamInterface<KeyRow>
{
protected:
    // Keys go where the user's keys go: to the control that has the focus. The
    // focus is on an address, so that Space does not press OK.
    void type(const std::vector<Key> &keys)
    {
        about->EditEMAIL->setFocus();
        for (const Key &k : keys)
            QTest::keyClick(about->focusWidget(), k.key, k.modifiers);
    }
};

TEST_P(HiddenWord, ShowsTheQuotationOrNot)
{
    // The answers are queued before typing because the question comes up while the final K is
    // being handled. A question without an answer would fail the fixture's TearDown.
    for (int i = 0; i < GetParam().quotations; ++i)
        dialogs.answer(Ok);
    type(GetParam().keys);
    ASSERT_EQ(static_cast<int>(dialogs.asked.size()), GetParam().quotations);
    for (const MessageRequest &asked : dialogs.asked) {
        EXPECT_EQ(asked.kind, MessageKind::Plain);
        EXPECT_EQ(asked.title, QStringLiteral("FLARB quiffle program"));
        EXPECT_EQ(asked.buttons, Ok);
        EXPECT_EQ(asked.text.toStdString(), quotation());
        EXPECT_EQ(asked.owner, about.get()) << "above the stay-on-top box";
    }
    // The letters are cleared once the quotation has been shown. A blocked word leaves its letters
    // standing, so those rows are not checked here.
    if (GetParam().quotations > 0) {
        EXPECT_EQ(about->TypedLetters, "");
    }
}

// Qt uses the same key value for a digit on the main keyboard and on the keypad; only this
// modifier tells them apart.
const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

// The rows fit one rule: codes from 0x41 to 0x7A count as letters. Keypad 5 (0x65), keypad plus
// (0x6B), F1 (0x70) and F11 (0x7A) fall inside and break the word. The main 7 (0x37), Space
// (0x20), Left (0x25), the main minus (0xBD) and F12 (0x7B) fall outside and are passed over.
INSTANTIATE_TEST_SUITE_P(
    Rows, HiddenWord,
    ::testing::Values(KeyRow{"UpperCase", word("BRISK", Qt::ShiftModifier), 1},
                      KeyRow{"LowerCase", word("brisk"), 1},
                      KeyRow{"TwiceInARow", word("briskbrisk"), 2},
                      KeyRow{"AfterTwentyFiveOtherLetters", word("qwertyuiopasdfghjklzxcvbnbrisk"),
                             1},
                      KeyRow{"MainKeyboardDigitBetweenDoesNotBlock", brWith({Qt::Key_7}), 1},
                      KeyRow{"SpaceBetweenDoesNotBlock", brWith({Qt::Key_Space}), 1},
                      KeyRow{"ArrowBetweenDoesNotBlock", brWith({Qt::Key_Left}), 1},
                      KeyRow{"MainKeyboardMinusBetweenDoesNotBlock", brWith({Qt::Key_Minus}), 1},
                      KeyRow{"KeypadDigitBetweenBlocks", brWith({Qt::Key_5, keypad}), 0},
                      KeyRow{"KeypadPlusBetweenBlocks", brWith({Qt::Key_Plus, keypad}), 0},
                      KeyRow{"KeypadMinusBetweenBlocks", brWith({Qt::Key_Minus, keypad}), 0},
                      KeyRow{"F1BetweenBlocks", brWith({Qt::Key_F1}), 0},
                      KeyRow{"F11BetweenBlocks", brWith({Qt::Key_F11}), 0},
                      KeyRow{"F12BetweenDoesNotBlock", brWith({Qt::Key_F12}), 1}),
    rowName);

TEST_F(AboutBoxTest, TwentyFiveKeysKeepTheLastTwentyEachCountedOnce)
{
    about->EditWEB->setFocus();
    QTest::keyClicks(about->focusWidget(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    // Of the 25 letters A to Y the first five, A to E, have dropped out. Were each key counted
    // twice, the last twenty would be P to Y, doubled.
    EXPECT_EQ(about->TypedLetters, "FGHIJKLMNOPQRSTUVWXY");
}

TEST_F(AboutBoxTest, KeysReachTheBoxWhateverHasTheFocus)
{
    // Sent straight to OK, then to each address in turn; all four letters must land in one buffer
    // in typing order.
    QTest::keyClicks(about->ButtonOK, QStringLiteral("ab"));
    about->EditEMAIL->setFocus();
    QTest::keyClick(about->EditEMAIL, Qt::Key_C);
    about->EditWEB->setFocus();
    QTest::keyClick(about->EditWEB, Qt::Key_D);
    EXPECT_EQ(about->TypedLetters, "ABCD");
}

TEST_F(AboutBoxTest, AfterTheQuotationTheLettersStartAfreshAndShowingKeepsThem)
{
    dialogs.answer(Ok);
    about->EditEMAIL->setFocus();
    QTest::keyClicks(about->focusWidget(), QStringLiteral("brisk"));
    EXPECT_EQ(about->TypedLetters, "");
    // Three letters before hiding and two after showing make up the word, so the second quotation
    // proves that the buffer outlived the hide.
    QTest::keyClicks(about->focusWidget(), QStringLiteral("bri"));
    about->hide();
    about->show();
    EXPECT_EQ(about->TypedLetters, "BRI");
    dialogs.answer(Ok);
    about->EditEMAIL->setFocus();
    QTest::keyClicks(about->focusWidget(), QStringLiteral("sk"));
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST_F(AboutBoxTest, TheKeyGoesOnToTheFocusedControl)
{
    // Enter still presses the default button after the box has counted it.
    QTest::keyClick(about->ButtonOK, Qt::Key_Return);
    EXPECT_FALSE(about->isVisible());
}

// A Qt key with its modifiers and the Windows virtual-key code it must give.
struct CodeRow
{
    const char *name;
    Key key;
    std::uint16_t code;
};

class KeyCodes : public ::testing::TestWithParam<CodeRow>
{
};

TEST_P(KeyCodes, QtKeysGiveWindowsVirtualKeyCodes)
{
    const CodeRow &row = GetParam();
    // This constructor leaves the native codes at 0, so virtualKey() has only the Qt key and the
    // modifiers to work from.
    QKeyEvent event(QEvent::KeyPress, row.key.key, row.key.modifiers);
    EXPECT_EQ(virtualKey(event), row.code);
}

// Keypad digits run from 0x60 and function keys from 0x70, so F24 is 0x70 + 23 = 0x87. Shift+1
// reaches Qt as an exclamation mark but must still give the code of its key, 0x31. A key with no
// code gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyCodes,
    ::testing::Values(CodeRow{"LetterA", {Qt::Key_A}, 0x41},
                      CodeRow{"ShiftedLetterZ", {Qt::Key_Z, Qt::ShiftModifier}, 0x5A},
                      CodeRow{"MainDigitZero", {Qt::Key_0}, 0x30},
                      CodeRow{"MainDigitNine", {Qt::Key_9}, 0x39},
                      CodeRow{"KeypadZero", {Qt::Key_0, keypad}, 0x60},
                      CodeRow{"KeypadNine", {Qt::Key_9, keypad}, 0x69},
                      CodeRow{"KeypadMultiply", {Qt::Key_Asterisk, keypad}, 0x6A},
                      CodeRow{"KeypadAdd", {Qt::Key_Plus, keypad}, 0x6B},
                      CodeRow{"KeypadSeparator", {Qt::Key_Comma, keypad}, 0x6C},
                      CodeRow{"KeypadSubtract", {Qt::Key_Minus, keypad}, 0x6D},
                      CodeRow{"KeypadDecimal", {Qt::Key_Period, keypad}, 0x6E},
                      CodeRow{"KeypadDivide", {Qt::Key_Slash, keypad}, 0x6F},
                      CodeRow{"KeypadEnterIsEnter", {Qt::Key_Enter, keypad}, 0x0D},
                      CodeRow{"F1", {Qt::Key_F1}, 0x70}, CodeRow{"F11", {Qt::Key_F11}, 0x7A},
                      CodeRow{"F24", {Qt::Key_F24}, 0x87}, CodeRow{"Space", {Qt::Key_Space}, 0x20},
                      CodeRow{"MainMinusIsNotALetter", {Qt::Key_Minus}, 0xBD},
                      CodeRow{"ShiftedDigitGivesItsKey", {Qt::Key_Exclam, Qt::ShiftModifier}, 0x31},
                      CodeRow{"LeftArrow", {Qt::Key_Left}, 0x25},
                      CodeRow{"UnknownKeyHasNoCode", {Qt::Key_VolumeUp}, 0}),
    rowName);

} // namespace
