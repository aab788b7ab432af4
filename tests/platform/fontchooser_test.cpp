// Our font dialog as the user drives it, and the mapping of font values onto Qt.
#include "platform/fontchooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Sizes in points become pixel heights at this resolution: 12 points are 12 * 96 / 72 = 16 pixels,
// hence the height -16 expected further down.
constexpr int ppi = 96;

// Picks a face through the list, as a user would. A failed ASSERT leaves only this helper: the
// calling test goes on, with the failure recorded.
void pickFace(FontChooser &dialog, const QString &face)
{
    const auto items = dialog.faceList->findItems(face, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << face.toStdString();
    dialog.faceList->setCurrentItem(items.front());
}

} // namespace

TEST(FontChooser, UntouchedDialogGivesBackItsFont)
{
    // These values could get lost on a trip through the dialog: a system colour instead of an RGB
    // value, and a height of 13 pixels, which is 9.75 points at 96 ppi.
    const Font start{161, clWindowText, -13, "Courier New", FontPitch::Fixed, fsUnderline};
    FontChooser dialog(start, ppi);
    EXPECT_EQ(dialog.scriptBox->currentText(), QStringLiteral("Greek"));
    const FontDialogAnswer answer = dialog.answer();
    EXPECT_FALSE(answer.faceChanged);
    EXPECT_FALSE(answer.scriptChanged);
    EXPECT_FALSE(answer.colorChanged);
    EXPECT_EQ(confirmedFont(start, answer), start);
}

TEST(FontChooser, DialogFontOpensOnItsOwnScriptAndColour)
{
    FontChooser dialog(dialogFontAtCreation(), ppi);
    EXPECT_EQ(dialog.faceEdit->text(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(dialog.sizeBox->currentText(), QStringLiteral("8"));
    EXPECT_EQ(dialog.scriptBox->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(dialog.styleList->currentItem()->text(), QStringLiteral("Regular"));
    EXPECT_EQ(confirmedFont(dialogFontAtCreation(), dialog.answer()), dialogFontAtCreation());
}

TEST(FontChooser, ArialTwelveBoldItalicRedAsAUserPicksIt)
{
    FontChooser dialog(dialogFontAtCreation(), ppi);
    pickFace(dialog, QStringLiteral("Arial"));
    // Row 3 stands for bold with italic, as the expected style below shows, so this depends on the
    // order of the style list.
    dialog.styleList->setCurrentRow(3);
    dialog.sizeBox->setEditText(QStringLiteral("12"));
    dialog.colorBox->setCurrentIndex(dialog.colorBox->findText(QStringLiteral("Red")));
    EXPECT_EQ(dialog.scriptBox->currentText(), QStringLiteral("Western"))
        << "a new face shows its own first script";
    const Font chosen = confirmedFont(dialogFontAtCreation(), dialog.answer());
    // The colour's lowest byte is red, so 0x0000FF is pure red. The height is negative because a
    // size in points measures the characters, not the cell. ANSI_CHARSET comes from the Western
    // script that picking Arial brought in.
    EXPECT_EQ(chosen,
              (Font{ANSI_CHARSET, 0x0000FF, -16, "Arial", FontPitch::Default, fsBold | fsItalic}));
    // The sample follows every choice.
    EXPECT_TRUE(dialog.sample->font().bold());
    EXPECT_TRUE(dialog.sample->font().italic());
    EXPECT_EQ(dialog.sample->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog.sample->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(FontChooser, EffectsAndScriptAreTaken)
{
    FontChooser dialog(dialogFontAtCreation(), ppi);
    // The face comes first: a new face shows its own first script and would replace a script
    // chosen before it.
    pickFace(dialog, QStringLiteral("Liberation Serif"));
    dialog.underline->setChecked(true);
    dialog.strikeOut->setChecked(true);
    const int cyrillic = dialog.scriptBox->findText(QStringLiteral("Cyrillic"));
    // findText gives -1 for a missing entry, and setCurrentIndex(-1) would just clear the choice,
    // so the test stops here instead.
    ASSERT_GE(cyrillic, 0);
    dialog.scriptBox->setCurrentIndex(cyrillic);
    const Font chosen = confirmedFont(dialogFontAtCreation(), dialog.answer());
    EXPECT_EQ(chosen.Style, unsigned(fsUnderline | fsStrikeOut));
    EXPECT_EQ(chosen.Charset, 204);
    EXPECT_TRUE(dialog.sample->font().underline());
    EXPECT_NE(dialog.sample->text(), QStringLiteral("AaBbYyZz")) << "a Cyrillic sample";
}

TEST(FontChooser, TypingAFaceSelectsIt)
{
    FontChooser dialog(dialogFontAtCreation(), ppi);
    // setText emits textChanged but not textEdited, which Qt reserves for the user's own typing;
    // the next line therefore emits it by hand.
    dialog.faceEdit->setText(QStringLiteral("Courier New"));
    emit dialog.faceEdit->textEdited(QStringLiteral("Courier New"));
    EXPECT_EQ(dialog.faceList->currentItem()->text(), QStringLiteral("Courier New"));
    EXPECT_EQ(dialog.answer().name, "Courier New");
    EXPECT_TRUE(dialog.answer().faceChanged);
}

TEST(FontChooser, ColourOutsideTheBasicSixteenIsOfferedAsCustom)
{
    const Font teal{ANSI_CHARSET, 0x123456, -11, "Arial"};
    FontChooser dialog(teal, ppi);
    EXPECT_EQ(dialog.colorBox->currentText(), QStringLiteral("Custom"));
    // Sixteen basic colours and the one custom entry.
    EXPECT_EQ(dialog.colorBox->count(), 17);
    EXPECT_EQ(confirmedFont(teal, dialog.answer()).Color, 0x123456);
}

// The mapping onto Qt.

struct HeightRow
{
    const char *name;
    std::int32_t height;
    int pixelSize; // -1: Qt's default size is kept
};

class HeightToPixels : public ::testing::TestWithParam<HeightRow>
{
};

TEST_P(HeightToPixels, Gives)
{
    Font font{ANSI_CHARSET, clWindowText, GetParam().height, "Liberation Sans"};
    // pixelSize() is -1 for a QFont whose size was not set in pixels, which is how the zero height
    // is recognised.
    EXPECT_EQ(toQFont(font).pixelSize(), GetParam().pixelSize);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeightToPixels,
    ::testing::Values(HeightRow{"NegativeIsCharacterHeight", -16, 16},
                      HeightRow{"ZeroKeepsTheUsualSize", 0, -1},
                      HeightRow{"HugeHeightDrawnAtTheLargestSize", -2000000000, 2184},
                      HeightRow{"HugeCellHeightDrawnAtTheLargestSize", 2000000000, 2184}),
    rowName);

// A plain TEST can share this name with the fixture above, since gtest puts the instantiated rows
// into a suite called Rows/HeightToPixels.
TEST(HeightToPixels, PositiveIsACellHeight)
{
    const QFont q = toQFont(Font{ANSI_CHARSET, clWindowText, 40, "Liberation Sans"});
    EXPECT_LT(q.pixelSize(), 40) << "the cell holds more than the characters";
    // Ascent and descent together make the cell; pixel sizes are whole numbers here, so the height
    // can miss 40 by a little.
    EXPECT_NEAR(QFontMetrics(q).height(), 40, 2);
}

TEST(ToQFont, StylesPitchAndChosenName)
{
    const QFont q = toQFont(Font{ANSI_CHARSET, clWindowText, -13, "Courier New", FontPitch::Fixed,
                                 fsBold | fsItalic | fsUnderline | fsStrikeOut});
    EXPECT_EQ(q.family(), QStringLiteral("Courier New")) << "the chosen name stays";
    EXPECT_TRUE(q.bold() && q.italic() && q.underline() && q.strikeOut());
    EXPECT_TRUE(q.fixedPitch());
    // QFontInfo tells about the font really matched, while QFont only repeats the request.
    EXPECT_TRUE(QFontInfo(q).fixedPitch()) << "drawn in its monospaced substitute";
}

struct ColourRow
{
    const char *name;
    std::int32_t color;
    QColor expected; // invalid: the palette's text colour
    QPalette::ColorRole role = QPalette::Text;
};

class ColourOnScreen : public ::testing::TestWithParam<ColourRow>
{
};

TEST_P(ColourOnScreen, Is)
{
    QPalette palette;
    // Two distinct colours tell a wrong palette role from the right one, whatever the platform's
    // theme is.
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    const QColor expected =
        GetParam().expected.isValid() ? GetParam().expected : palette.color(GetParam().role);
    EXPECT_EQ(textColor(GetParam().color, palette), expected);
}

// 0x00123456 has red in its lowest byte, giving red 0x56, green 0x34 and blue 0x12. The two system
// colours written as numbers have the top bit set and do not fit a signed 32-bit value, so the
// braces would reject them without the cast.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColourOnScreen,
    ::testing::Values(ColourRow{"RgbIsBlueGreenRed", 0x00123456, QColor(0x56, 0x34, 0x12)},
                      ColourRow{"Red", 0x000000FF, QColor(255, 0, 0)},
                      ColourRow{"WindowTextFromPalette", clWindowText, {}},
                      ColourRow{"HighlightFromPalette",
                                static_cast<std::int32_t>(0x8000000Du),
                                {},
                                QPalette::Highlight},
                      ColourRow{
                          "UnknownSystemColourIsText", static_cast<std::int32_t>(0x800000FFu), {}},
                      ColourRow{"NoneIsText", 0x1FFFFFFF, {}},
                      ColourRow{"DefaultIsText", 0x20000000, {}}),
    rowName);
