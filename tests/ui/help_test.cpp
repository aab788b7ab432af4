// The Instructions window, and the Help menu that shows it and the About box.
#include "ui/Help.h"

#include <ostream>
#include <vector>

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include "platform/panetext.h"
#include "platform/services.h"
#include "tests/ui/mainfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The text as it must stand, written out line by line (two typos of the first
// version mended: "formating" and "copy and past text").
const std::vector<std::string> instructionLines = {
    "FLARB Quiffle Program",
    "",
    "A small application to randomly mix ",
    "up the letters in words leaving the ",
    "first and last letters in place.",
    "",
    "Being able to read this kind of text ",
    "is sometimes lightheartedly called ",
    "typoglycemia.",
    "",
    "Simply open a source file in the left ",
    "window, click the \"Quiffle\" button ",
    "and the processed text appears in ",
    "the right window.",
    "",
    "Simple editing is possible and the ",
    "files can be opened, saved, and ",
    "printed from the menu.",
    "",
    "More usefully the text can be copied ",
    "from this application to a word ",
    "processor or email client for more ",
    "complex formatting.  Right click on ",
    "the text and use the popup menu to ",
    "copy and paste text.",
};

class InstructionsTest : public ::testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so edits made to one window do not
    // reach the next test. Showing it and processing events lets the layout settle before sizes
    // are read.
    void SetUp() override
    {
        help.show();
        QCoreApplication::processEvents();
    }
    TFormHelp help;
};

TEST_F(InstructionsTest, TheTextStandsByteForByte)
{
    // The separator goes before a line rather than after it, and the first line gets none. An
    // empty entry therefore adds just "\r\n", which makes a blank line, and the joined text has no
    // line end of its own.
    std::string expected;
    for (const std::string &line : instructionLines)
        expected += (expected.empty() && &line == &instructionLines.front() ? "" : "\r\n") + line;
    // The written text, then a paragraph on the Options menu's letter rule.
    const std::string note = "Letters of All Alphabets, in the \r\nOptions menu, shuffles the "
                             "letters \r\nof every alphabet: Russian, Greek, \r\nHindi, Thai "
                             "and the others. Without \r\nit only the letters A to Z are "
                             "\r\nshuffled.";
    const std::string shown = paneBytes(help.Memo1);
    // The 4 is the length of the "\r\n\r\n" between the written text and the note. Just this
    // prefix is compared, and the next check wants another blank line right after it, so the note
    // must end there while the text that follows is left free.
    EXPECT_EQ(shown.substr(0, expected.size() + 4 + note.size()), expected + "\r\n\r\n" + note);
    EXPECT_EQ(shown.substr(expected.size() + 4 + note.size(), 4), "\r\n\r\n");
    EXPECT_FALSE(help.Memo1->document()->isModified());
}

// The limit of 38 characters is the length of the longest written line, "Simply open a source file
// in the left ", with its trailing space counted.
TEST_F(InstructionsTest, TellTheKeysTheOptionsTheSeedTheKeyAndTheCommandLine)
{
    const QString text = paneText(help.Memo1);
    for (const char *told : {"Alt+Q", "Ctrl+R", "F5", "Scramble Options...", "seed", "Fixed",
                             "Save Answer Key...", "quiffle-cli"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(told))) << told;
    // Every line fits the window as the written text's lines do.
    for (const QString &line : text.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 38) << line.toStdString();
}

TEST_F(InstructionsTest, WindowAndControlsAsDrawn)
{
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Instructions"));
    EXPECT_EQ(help.size(), QSize(298, 382));
    // The bar takes the bottom 41 pixels and the memo the 341 above it, so together they fill the
    // height of 382 without overlap.
    EXPECT_EQ(help.PanelBottomBar->geometry(), QRect(0, 382 - 41, 298, 41));
    EXPECT_EQ(help.ButtonClose->geometry(), QRect(111, 8, 75, 25));
    EXPECT_EQ(help.ButtonClose->text(), QStringLiteral("Close"));
    EXPECT_EQ(help.Memo1->geometry(), QRect(0, 0, 298, 382 - 41));
    EXPECT_EQ(help.Memo1->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(help.Memo1->font().pointSize(), 12);
    EXPECT_EQ(help.Memo1->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_FALSE(help.Memo1->isReadOnly());
    EXPECT_EQ(help.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(help.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Tab leads from the Close button to the text.
    EXPECT_EQ(help.ButtonClose->nextInFocusChain(), help.Memo1);
}

TEST_F(InstructionsTest, TheCloseButtonStaysCentredAsTheWindowIsResized)
{
    const struct
    {
        // The expected left edge is half the spare width, with the fraction dropped: (298 - 75) /
        // 2 gives 111, and 299 gives exactly 112. A bar of 73 is narrower than the button, so the
        // edge goes to -1 and is not held at 0.
        int barWidth, left;
    } rows[] = {{298, 111}, {299, 112}, {300, 112}, {500, 212}, {75, 0}, {73, -1}};
    for (const auto &row : rows) {
        help.PanelBottomBar->resize(row.barWidth, 41);
        EXPECT_EQ(help.ButtonClose->x(), row.left) << "bar " << row.barWidth;
        EXPECT_EQ(help.ButtonClose->y(), 8) << "bar " << row.barWidth;
    }
    // The rows above resize the bar directly. Here the window is resized, to prove that its width
    // is passed on to the bar and from there to the button.
    help.resize(299, 382);
    EXPECT_EQ(help.PanelBottomBar->width(), 299);
    EXPECT_EQ(help.ButtonClose->x(), 112);
}

TEST_F(InstructionsTest, CloseHidesAndKeepsTheEdits)
{
    QTest::keyClicks(help.Memo1, QStringLiteral("My note. "));
    // Closing must hide the window and not reset it, since its text is read afterwards.
    QTest::mouseClick(help.ButtonClose, Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(paneText(help.Memo1).contains(QStringLiteral("My note. ")));
}

// The main window, the About box and the Instructions window as start-up makes them.
class HelpMenuTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The dialogs, opener and printer are used here before the base SetUp runs, so they must
        // not depend on it.
        about = std::make_unique<TFormABOUT>(Services{dialogs, opener, printer});
        // Stopped so that it cannot fire in the middle of a test; the splash test starts it again
        // itself.
        about->TimerClose->stop();
        help = std::make_unique<TFormHelp>();
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the main window's fixture is taken down while the two windows its
        // menu shows still exist.
        MainWindowTest::TearDown();
        help.reset();
        about.reset();
    }

    // Runs `whileUp` once the modal box is up, then presses its OK button.
    void aboutWhileModal(const std::function<void()> &whileUp)
    {
        // Triggering the menu item blocks in the modal box's own event loop, so the work has to be
        // queued beforehand. The zero timer fires inside that loop, and the OK click lets
        // trigger() return. The flag catches the case where no loop ran and the checks in whileUp
        // were skipped.
        bool ran = false;
        QTimer::singleShot(0, about.get(), [&] {
            ran = true;
            whileUp();
            QTest::mouseClick(about->ButtonOK, Qt::LeftButton);
        });
        form->About1->trigger();
        EXPECT_TRUE(ran);
    }

    std::unique_ptr<TFormABOUT> about;
    std::unique_ptr<TFormHelp> help;
};

TEST_F(HelpMenuTest, AboutFindsTheBoxByNameAndShowsItModally)
{
    EXPECT_EQ(about->objectName(), QStringLiteral("FormABOUT"));
    aboutWhileModal([&] {
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), about.get());
        EXPECT_TRUE(about->TimerPICS->isActive());
    });
    EXPECT_FALSE(about->isVisible());
    // The picture timer must run while the box is up and stop once it is hidden.
    EXPECT_FALSE(about->TimerPICS->isActive());
    EXPECT_EQ(about->result(), QDialog::Accepted);
}

TEST_F(HelpMenuTest, TheBoxClosedByItsCloseButtonIsHiddenToo)
{
    // Queued before the trigger because that call does not return until the box closes. Closing it
    // this way gives Rejected, where OK gives Accepted.
    QTimer::singleShot(0, about.get(), [&] { about->close(); });
    form->About1->trigger();
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->result(), QDialog::Rejected);
}

TEST_F(HelpMenuTest, InstructionsShowsTheWindowWithoutBlocking)
{
    // No queued closing is needed here: the call has to return with the window still open.
    form->Instructions1->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HelpMenuTest, InstructionsAgainKeepsTheTextTheScrollAndThePlace)
{
    form->Instructions1->trigger();
    help->resize(298, 150); // short enough to scroll
    QCoreApplication::processEvents();
    // The caret goes to the end first so that the typed words land last, where the endsWith check
    // below looks for them.
    help->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(help->Memo1, QStringLiteral(" Edited."));
    QScrollBar *scroll = help->Memo1->verticalScrollBar();
    // With nothing to scroll, half of the maximum would be 0 and the position checks would prove
    // nothing.
    ASSERT_GT(scroll->maximum(), 0);
    // Halfway differs from the top and from the end, where the caret is, so a reset of the scroll
    // or a jump to the caret would be noticed.
    scroll->setValue(scroll->maximum() / 2);
    const int position = scroll->value();
    help->move(30, 40);
    // Read back instead of assuming (30, 40), since the window system may place the window
    // elsewhere.
    const QPoint place = help->pos();
    const QString text = paneText(help->Memo1);

    form->Instructions1->trigger(); // while it is open
    EXPECT_EQ(paneText(help->Memo1), text);
    EXPECT_EQ(scroll->value(), position);

    QTest::mouseClick(help->ButtonClose, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    form->Instructions1->trigger(); // after closing it
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(paneText(help->Memo1), text);
    EXPECT_TRUE(text.endsWith(QStringLiteral("quiffle-cli --help. Edited.")));
    EXPECT_EQ(scroll->value(), position);
    EXPECT_EQ(help->pos(), place);
}

TEST_F(HelpMenuTest, ExitEndsTheInformationWindowsAndTheApplication)
{
    // Whichever of them is open when the main window closes, the application ends.
    const struct
    {
        const char *name;
        bool instructions;
        bool about;
    } rows[] = {{"instructions", true, false}, {"about box", false, true}, {"both", true, true}};
    // The same three windows serve all the rows, so Exit has to leave them in a state where they
    // can be shown again.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        form->show();
        if (row.instructions)
            form->Instructions1->trigger();
        if (row.about)
            about->show(); // as the splash, not modal
        form->Exit2->trigger();
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(help->isVisible());
        EXPECT_FALSE(about->isVisible());
        // Qt ends the event loop once no window is left on screen.
        for (const QWidget *window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

TEST_F(HelpMenuTest, OkDuringTheSplashHidesTheBoxAndTheTimersStillEnableTheMenus)
{
    // An interval of 1000000 ms, over 16 minutes, keeps both timers active but not due during the
    // test. Their handlers are then called by hand, which fixes the order in which they finish.
    form->TimerCloseSplash->start(1000000);
    form->EnableMainControls(false);
    about->TimerClose->start(1000000);
    about->show();
    QTest::mouseClick(about->ButtonOK, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(form->Help1->menuAction()->isEnabled());
    // One finished timer is not enough: the menus stay disabled until the box's timer has been
    // handled too, even though OK has already hidden the box.
    form->TimerCloseSplashTimer();
    EXPECT_FALSE(form->Help1->menuAction()->isEnabled()) << "the box's own timer is still due";
    about->TimerCloseTimer();
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(form->Help1->menuAction()->isEnabled());
    EXPECT_TRUE(form->ButtonQuiffle->isEnabled());
}

// Receives what the real opener hands to the desktop for one scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "take", so it must remain a slot with this name and
    // a single QUrl parameter.
    void take(const QUrl &url) { urls.push_back(url); }
};

TEST(DesktopOpener, TheMailtoTextReachesTheDesktopEncodedAndWhole)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "take");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "take");
    QtDesktopOpener opener;
    const QString mail = QStringLiteral("mailto:FLARB quiffle program <quiffle@example.com>");
    EXPECT_TRUE(opener.openAddress(mail));
    EXPECT_TRUE(opener.openAddress(QStringLiteral("https://quiffle.example.org/")));
    EXPECT_FALSE(opener.openAddress(QStringLiteral("quiffle.example.org")))
        << "an address without a scheme is not guessed at";
    // URL handlers are registered for the whole process. They are removed before ASSERT_EQ, which
    // can leave the test early and would otherwise carry them into later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Guards the indexing below. The list keeps the order of the calls, so the mail address is at
    // 0 and the web address at 1.
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_TRUE(catcher.urls[0].isValid());
    EXPECT_EQ(catcher.urls[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(catcher.urls[0].path(),
              QStringLiteral("FLARB quiffle program <quiffle@example.com>"));
    // path() gives the decoded text, while the encoded form turns spaces into %20 and the angle
    // brackets into %3C and %3E, leaving the @ as it is.
    EXPECT_EQ(catcher.urls[0].toEncoded(),
              QByteArray("mailto:FLARB%20quiffle%20program%20%3Cquiffle@example.com%3E"));
    EXPECT_EQ(catcher.urls[1], QUrl(QStringLiteral("https://quiffle.example.org/")));
}

} // namespace

#include "help_test.moc"
