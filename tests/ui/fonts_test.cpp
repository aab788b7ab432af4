// Pane fonts: what the panes show at start-up, what the settings file keeps, the
// font commands with their dialog, and the mapping onto Qt's fonts.
#include "platform/fonts.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>

#include "core/font/fontdescriptor.h"
#include "platform/fontchooser.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// One pane font as the settings file holds it: the lines of an object text joined by commas, with
// quotes around those that contain spaces, so end stands bare. This is dialogFontAtCreation() in
// that form.
const std::string workedExample =
    "\"object TFontWrapper\",\"  Font.Charset = DEFAULT_CHARSET\",\"  Font.Color = "
    "clWindowText\",\"  Font.Height = -11\",\"  Font.Name = 'MS Sans Serif'\",\"  Font.Style = "
    "[]\",end";

// What arialTwelveBoldItalicRed() is stored as once confirmed: 0x0000FF is written by name as
// clRed, and weight 700 with italic becomes the style set.
const std::string arialExample =
    "\"object TFontWrapper\",\"  Font.Charset = ANSI_CHARSET\",\"  Font.Color = clRed\",\"  "
    "Font.Height = -16\",\"  Font.Name = 'Arial'\",\"  Font.Style = [fsBold, fsItalic]\",end";

// The font a pane shows until start-up has applied a stored one. The broken-settings tests use it
// to recognise a pane that was not reached.
Font designFont()
{
    return Font{ANSI_CHARSET, clWindowText, -13, "Courier New"};
}

// What the user picks in the dialog: Arial, 12 points, bold italic, red, Western.
FontDialogAnswer arialTwelveBoldItalicRed()
{
    FontDialogAnswer a;
    a.name = "Arial";
    a.faceChanged = true;
    a.height = -16;
    a.weight = 700;
    a.italic = true;
    // scriptChanged stays unset: faceChanged is enough to bring this charset over, since a new
    // face takes its own script.
    a.charset = ANSI_CHARSET;
    a.color = 0x0000FF;
    a.colorChanged = true;
    return a;
}

// Ten points at 96 pixels per inch are 13.33 pixels, stored as -13. colorChanged stays unset, so
// the pane keeps its colour.
FontDialogAnswer monospacedTen()
{
    FontDialogAnswer a;
    a.name = "Liberation Mono";
    a.faceChanged = true;
    a.height = -13;
    a.charset = ANSI_CHARSET;
    return a;
}

// The expected values come from toQFont and textColor themselves, so this shows that the right
// font reached the pane, not that the mapping is right; the mapping has its own tests.
void expectPaneShows(QPlainTextEdit *pane, const Font &font)
{
    EXPECT_EQ(pane->font(), toQFont(font));
    EXPECT_EQ(pane->palette().color(QPalette::Text), textColor(font.Color, QPalette()));
}

} // namespace

// Start-up: the settings file is written before the window exists.
class FontStartTest : public ::testing::Test
{
protected:
    // The file has to be written first, because the form reads it while being constructed and may
    // already show an error box then. An empty string writes no file, which makes a first start.
    void start(const std::string &settings)
    {
        if (!settings.empty())
            writeFile(QFile::encodeName(program.settingsFile()).toStdString(), settings);
        form =
            std::make_unique<TFormMain>(Services{dialogs, opener, printer}, program.executable());
    }
    // Fails a test whose form raised a dialog that was not scripted. The message is evaluated just
    // on failure, so front() is not called on an empty list.
    void TearDown() override
    {
        EXPECT_TRUE(dialogs.unexpected.empty()) << dialogs.unexpected.front().toStdString();
    }
    std::string file() const
    {
        return contentsOf(QFile::encodeName(program.settingsFile()).toStdString());
    }
    // Opens the file anew on each call, so it sees what is on disk and not what the form holds.
    // The fallback text matches no expected value, so an absent key fails the comparison.
    std::string setting(std::string_view key) const
    {
        return ProfileFile(QFile::encodeName(program.settingsFile()).toStdString())
            .read("Main", key, "<missing>");
    }

    ProgramFolder program;
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    RecordingPrinter printer;
    // Declared last and so destroyed first, while the folder and the services it was built with
    // still exist.
    std::unique_ptr<TFormMain> form;
};

TEST_F(FontStartTest, FirstStartShowsTheDialogFontAndStoresTheWorkedExample)
{
    start({});
    expectPaneShows(form->MemoIn, dialogFontAtCreation());
    expectPaneShows(form->MemoOut, dialogFontAtCreation());
    EXPECT_EQ(form->MemoIn->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form->MemoIn->font().pixelSize(), 11);
    // The raw bytes are searched, not the parsed value, so the quoting and the CRLF line ends are
    // checked too. The leading line break pins the key to the start of its line.
    const std::string written = file();
    EXPECT_NE(written.find("\r\nSourceFont=" + workedExample + "\r\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("\r\nProcessedFont=" + workedExample + "\r\n"), std::string::npos);
}

TEST_F(FontStartTest, StoredFontsComeBack)
{
    start("[Main]\r\nSourceFont=" + arialExample + "\r\nProcessedFont=" +
          FontToText(Font{ANSI_CHARSET, clWindowText, -13, "Courier New", FontPitch::Fixed}) +
          "\r\n");
    EXPECT_TRUE(dialogs.asked.empty());
    const Font arial = *TextToFont(arialExample, 96).font;
    EXPECT_EQ(form->FontDialogSourceFile, arial);
    expectPaneShows(form->MemoIn, arial);
    EXPECT_EQ(form->MemoIn->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(form->MemoOut->font().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(form->MemoOut->font().fixedPitch());
    EXPECT_EQ(setting("SourceFont"), arialExample) << "written back as read";
}

TEST_F(FontStartTest, EmptyStoredValueIsNotReadAndTheDialogFontIsWritten)
{
    start("[Main]\r\nSourceFont=\r\nProcessedFont=\r\n");
    EXPECT_TRUE(dialogs.asked.empty());
    expectPaneShows(form->MemoIn, dialogFontAtCreation());
    EXPECT_EQ(setting("SourceFont"), workedExample);
    EXPECT_EQ(setting("ProcessedFont"), workedExample);
}

struct BrokenRow
{
    const char *name;
    std::string source;
    std::string processed;
    QString message;
    bool sourceRead; // the source pane took its stored font before the failure
};

// FontStartTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class BrokenStoredFont : public FontStartTest, public ::testing::WithParamInterface<BrokenRow>
{
};

TEST_P(BrokenStoredFont, IsReportedAndTheRestOfCreationSkipped)
{
    const BrokenRow &row = GetParam();
    // The reply is queued before start() because the error box opens while the form is being
    // built.
    dialogs.answer(Ok);
    start("[Main]\r\nSourceFont=" + row.source + "\r\nProcessedFont=" + row.processed + "\r\n");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("FLARB quiffle program"));
    EXPECT_EQ(dialogs.asked[0].text, row.message);
    // The processed pane stays on the design font in every row. Its turn comes after the source
    // pane, so a bad source value stops it even where its own value is good.
    expectPaneShows(form->MemoOut, designFont());
    if (!row.sourceRead)
        expectPaneShows(form->MemoIn, designFont());
    // The bad value stays for the next start; the pane that failed is not written.
    EXPECT_EQ(setting("SourceFont"), row.sourceRead ? workedExample : row.source);
    EXPECT_EQ(setting("ProcessedFont"), row.processed);
    // The steps after the fonts did not run: the menus and buttons stay usable.
    EXPECT_TRUE(form->Options1->menuAction()->isEnabled());
    EXPECT_TRUE(form->ButtonQuiffle->isEnabled());
    form->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenStoredFont,
    ::testing::Values(
        BrokenRow{"PlainWordInSource", "Quiffle", workedExample,
                  QStringLiteral("OBJECT expected on line 1."), false},
        BrokenRow{"UnknownPropertyInSource", "\"object TFontWrapper\",\"  Font.Bogus = 1\",end",
                  workedExample,
                  QStringLiteral("Error reading TFontWrapper.Font.Bogus: Property Bogus does not "
                                 "exist."),
                  false},
        BrokenRow{"BrokenProcessedOnly", workedExample, "\"object TFontWrapper\",\"  Font.Name",
                  QStringLiteral("'=' expected on line 3."), true}),
    rowName);

// The font commands.
class FontCommandTest : public DocumentTest
{
};

TEST_F(FontCommandTest, CarrierAloneGivesThePlatformDefaultNotThePreviousFont)
{
    // Starting from a red, bold italic font makes a property carried over from it show up in the
    // comparison.
    form->FontDialogSourceFile = *TextToFont(arialExample, 96).font;
    form->ApplySourceFont(QStringLiteral("\"object TFontWrapper\",end"));
    EXPECT_EQ(form->FontDialogSourceFile, defaultFont(screenPixelsPerInch()));
    expectPaneShows(form->MemoIn, defaultFont(screenPixelsPerInch()));
}

TEST_F(FontCommandTest, CancelledDialogChangesNothing)
{
    const QFont before = form->MemoIn->font();
    const std::string file = contents(program.settingsFile());
    // An empty result stands for Cancel. The pane's font, the dialog's font and the whole file
    // must then equal their state before the command.
    dialogs.chooseFontWith([](const Font &) { return std::nullopt; });
    form->SourceFileFont1->trigger();
    ASSERT_EQ(dialogs.fontRequests.size(), 1u);
    EXPECT_EQ(dialogs.fontRequests[0], dialogFontAtCreation()) << "opens on its current font";
    EXPECT_EQ(form->MemoIn->font(), before);
    EXPECT_EQ(form->FontDialogSourceFile, dialogFontAtCreation());
    EXPECT_EQ(contents(program.settingsFile()), file);
}

TEST_F(FontCommandTest, ChosenFontIsShownAtOnceAndStored)
{
    dialogs.chooseFontWith([](const Font &) { return arialTwelveBoldItalicRed(); });
    form->SourceFileFont1->trigger();
    // Read while the form is still open, so the choice must be written on confirmation and not at
    // closing.
    EXPECT_EQ(setting("SourceFont"), arialExample);
    EXPECT_EQ(form->MemoIn->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(form->MemoIn->font().pixelSize(), 16);
    EXPECT_TRUE(form->MemoIn->font().bold());
    EXPECT_TRUE(form->MemoIn->font().italic());
    EXPECT_EQ(form->MemoIn->palette().color(QPalette::Text), QColor(Qt::red));
    expectPaneShows(form->MemoOut, dialogFontAtCreation());
    EXPECT_EQ(setting("ProcessedFont"), workedExample) << "the other pane is untouched";
}

TEST_F(FontCommandTest, ChoicesComeBackAtTheNextStart)
{
    dialogs.chooseFontWith([](const Font &) { return arialTwelveBoldItalicRed(); });
    form->SourceFileFont1->trigger();
    dialogs.chooseFontWith([](const Font &) { return monospacedTen(); });
    form->ProcessedFileFont1->trigger();
    const QFont source = form->MemoIn->font();
    const QFont processed = form->MemoOut->font();
    ASSERT_TRUE(form->close());
    // The new form is constructed before the assignment destroys the old one, so both exist for a
    // moment. Closing the old one above comes first for that reason.
    form = std::make_unique<TFormMain>(Services{dialogs, opener, printer}, program.executable());
    EXPECT_EQ(form->MemoIn->font(), source);
    EXPECT_EQ(form->MemoOut->font(), processed);
    EXPECT_EQ(form->MemoIn->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(QFontInfo(form->MemoOut->font()).fixedPitch());
}

struct ConfirmRow
{
    const char *name;
    Font before;
    FontDialogAnswer answer;
    Font after;
};

class ConfirmedChoice : public FontCommandTest, public ::testing::WithParamInterface<ConfirmRow>
{
};

// The starting font goes straight into the dialog's member, leaving the pane as it was. One
// trigger must then bring the same result to three places: that member, the pane and the settings
// file.
TEST_P(ConfirmedChoice, GivesTheDialogAndThePaneThisFont)
{
    form->FontDialogProcessedFile = GetParam().before;
    const FontDialogAnswer &answer = GetParam().answer;
    dialogs.chooseFontWith([&answer](const Font &) { return answer; });
    form->ProcessedFileFont1->trigger();
    EXPECT_EQ(form->FontDialogProcessedFile, GetParam().after);
    expectPaneShows(form->MemoOut, GetParam().after);
    EXPECT_EQ(setting("ProcessedFont"), FontToText(GetParam().after));
}

// 0xFF0000 is blue here, as the low byte holds red. Charset, colour, height and style all differ
// from sameFaceAnswer(), so a field wrongly kept or replaced shows up.
Font fixedGreekBlue()
{
    return Font{161, 0xFF0000, -13, "Courier New", FontPitch::Fixed, fsUnderline};
}

// No change flag is set here. Height and weight count regardless, while charset and colour are
// ignored until a row sets the matching flag.
FontDialogAnswer sameFaceAnswer()
{
    FontDialogAnswer a;
    a.name = "Courier New";
    a.height = -20;
    a.weight = 400;
    a.charset = ANSI_CHARSET; // what the script box shows, unchanged by the user
    a.color = 0x0000FF;
    return a;
}

// Height and style come from the answer in each row: -13 becomes -20 or -16, and the underline
// goes because no answer sets it. Pitch stays as it was even with a new face, so Arial ends up
// Fixed.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfirmedChoice,
    ::testing::Values(
        ConfirmRow{"SameFaceKeepsCharsetColourAndPitch", fixedGreekBlue(), sameFaceAnswer(),
                   Font{161, 0xFF0000, -20, "Courier New", FontPitch::Fixed, 0}},
        ConfirmRow{"ChangedScriptTakesTheCharset", fixedGreekBlue(),
                   [] {
                       auto a = sameFaceAnswer();
                       // The answer already held ANSI_CHARSET; the flag alone turns the result
                       // from 161 to that charset.
                       a.scriptChanged = true;
                       return a;
                   }(),
                   Font{ANSI_CHARSET, 0xFF0000, -20, "Courier New", FontPitch::Fixed, 0}},
        ConfirmRow{"ChangedColourTaken", fixedGreekBlue(),
                   [] {
                       auto a = sameFaceAnswer();
                       a.colorChanged = true;
                       return a;
                   }(),
                   Font{161, 0x0000FF, -20, "Courier New", FontPitch::Fixed, 0}},
        ConfirmRow{"MediumWeightCountsAsBold", fixedGreekBlue(),
                   [] {
                       auto a = sameFaceAnswer();
                       // Weight 400 gives no fsBold in the rows above and 500 does, so the limit
                       // lies between them.
                       a.weight = 500;
                       a.strikeOut = true;
                       return a;
                   }(),
                   Font{161, 0xFF0000, -20, "Courier New", FontPitch::Fixed, fsBold | fsStrikeOut}},
        ConfirmRow{
            "NewFaceTakesItsScript", fixedGreekBlue(), arialTwelveBoldItalicRed(),
            Font{ANSI_CHARSET, 0x0000FF, -16, "Arial", FontPitch::Fixed, fsBold | fsItalic}}),
    rowName);
