// One document per pane, and the ways a file comes in: the command line, a drop on
// the window, the desktop's keys.
#include <functional>
#include <vector>

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QUrl>

#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/Help.h"
#include "ui/commandline.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

// The document's state after each command: what it belongs to and how it is written.
struct DocumentStep
{
    const char *name;
    // Runs the command on the window, with the files of the test's folder.
    std::function<void(DocumentTest &, ScriptedDialogs &, TFormMain &, const QString &folder)> run;
    const char *path; // relative to the folder; "" for none
    // This and the next field are what the document must show after the command; the starting
    // state is the same for every row.
    TextEncoding encoding;
    bool modified;
};

namespace {

QString in(const QString &folder, const char *name)
{
    // An empty name must give an empty path, not the folder with a slash, as it is compared with
    // the path of a document that has no file.
    return *name ? folder + QLatin1Char('/') + QString::fromUtf8(name) : QString();
}

void typeInSource(TFormMain &form, const QString &text)
{
    // A freshly loaded pane has its cursor at the start, so it is moved first. insertPlainText
    // counts as an edit and marks the document modified, which setPlainText would not.
    form.MemoIn->moveCursor(QTextCursor::End);
    form.MemoIn->insertPlainText(text);
}

} // namespace

class DocumentStateTest : public DocumentTest, public ::testing::WithParamInterface<DocumentStep>
{
};

// Each row starts from the Windows-1252 file "western.txt" opened and a character
// typed that the encoding cannot hold.
TEST_P(DocumentStateTest, TheCommandLeavesTheDocumentAsItSays)
{
    // The byte E9 is an accented e in Windows-1252. At the end of a file it cannot be UTF-8, where
    // it would have to be followed by two more bytes, so the encoding can be told from the
    // contents.
    const QString western = put(QStringLiteral("western.txt"), "caf\xe9");
    form->OpenSourceFile(western);
    typeInSource(*form, QStringLiteral(" \u0416"));
    // Typing a Cyrillic letter that Windows-1252 lacks does not change the encoding by itself;
    // that is left to the commands. Every row relies on this start, hence the ASSERT.
    ASSERT_EQ(form->sourceDocument().form().encoding, TextEncoding::Windows1252);
    GetParam().run(*this, dialogs, *form, program.dir.path());
    const TextDocument &doc = form->sourceDocument();
    const QString path = in(program.dir.path(), GetParam().path);
    EXPECT_EQ(doc.path(), path);
    EXPECT_EQ(form->SourceFileName(), path);
    // The same folder is expected in every row, also after Close, when the path is already empty:
    // the document remembers the folder longer than the file.
    EXPECT_EQ(doc.folder(), program.dir.path() + QLatin1Char('/'));
    EXPECT_EQ(doc.form().encoding, GetParam().encoding);
    EXPECT_EQ(doc.modified(), GetParam().modified);
    // The status bar shows text exactly when the document has a file.
    EXPECT_EQ(form->StatusBarIn->text().isEmpty(), path.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DocumentStateTest,
    ::testing::Values(
        DocumentStep{"OpenTakesTheNewFilesForm",
                     [](DocumentTest &t, ScriptedDialogs &d, TFormMain &f, const QString &dir) {
                         // C3 A9 is the same accented e in UTF-8, so the new file differs from the
                         // old one in encoding and the row shows that the form is taken from the
                         // file opened.
                         writeFile(
                             QFile::encodeName(dir + QStringLiteral("/utf8.txt")).toStdString(),
                             "caf\xc3\xa9");
                         d.answer(No); // the typed text is not kept
                         f.OpenFile(dir + QStringLiteral("/utf8.txt"));
                         (void)t;
                     },
                     "utf8.txt", TextEncoding::Utf8, false},
        DocumentStep{"SaveAsInUtf8MovesTheDocument",
                     [](DocumentTest &, ScriptedDialogs &d, TFormMain &f, const QString &dir) {
                         d.chooseFile(dir + QStringLiteral("/copy.txt"));
                         d.answer(Yes); // save in UTF-8
                         f.SaveSourceFileAs1->trigger();
                     },
                     "copy.txt", TextEncoding::Utf8, false},
        // The write fails after the user agreed to UTF-8: the document keeps its file,
        // its encoding and its unsaved mark.
        DocumentStep{"FailedSaveKeepsFileAndEncoding",
                     [](DocumentTest &, ScriptedDialogs &d, TFormMain &f, const QString &dir) {
                         // The folder "missing" is never made, so the write itself fails, after
                         // both the file and the encoding have been agreed.
                         d.chooseFile(dir + QStringLiteral("/missing/copy.txt"));
                         d.answer(Yes); // save in UTF-8
                         d.answer(Ok);  // the error report
                         f.SaveSourceFileAs1->trigger();
                     },
                     "western.txt", TextEncoding::Windows1252, true},
        DocumentStep{"DeclinedUtf8KeepsEverything",
                     [](DocumentTest &, ScriptedDialogs &d, TFormMain &f, const QString &) {
                         // The document has a file, so plain Save asks for no name and the only
                         // question is about the encoding. Cancel there ends the save with nothing
                         // written and the text still unsaved.
                         d.answer(Cancel);
                         f.SaveSourceFile1->trigger();
                     },
                     "western.txt", TextEncoding::Windows1252, true},
        DocumentStep{"CloseForgetsTheFileAndItsForm",
                     [](DocumentTest &, ScriptedDialogs &d, TFormMain &f, const QString &) {
                         d.answer(No); // not saved
                         // With the file gone the document returns to the state of a new one: no
                         // path, UTF-8, unmodified, although it was Windows-1252 a moment before.
                         f.CloseSourceFile1->trigger();
                     },
                     "", TextEncoding::Utf8, false}),
    rowName);

TEST_F(DocumentTest, AFailedWriteLeavesTheEncodingForTheNextSave)
{
    const QString western = put(QStringLiteral("western.txt"), "caf\xe9");
    form->OpenSourceFile(western);
    userTypesIn(form->MemoIn, QStringLiteral("!"));
    dialogs.chooseFile(program.file(QStringLiteral("missing/x.txt")));
    // One answer is enough: the added "!" fits Windows-1252, so no encoding question comes before
    // the error report.
    dialogs.answer(Ok);
    form->SaveSourceFileAs1->trigger(); // fails: the folder is missing
    form->SaveSourceFile1->trigger();   // the text still fits Windows-1252: no question
    // The bytes prove two things at once. Had the failed save moved the document, this file would
    // lack the "!"; had it switched to UTF-8, the accented e would be the two bytes C3 A9.
    EXPECT_EQ(contents(western), "caf\xe9!");
}

// The command line as readCommandLine takes it, the program's name first.
struct CommandLineRow
{
    const char *name;
    QStringList arguments;
    CommandLine::Action action;
    QString file;
    // Further files named after the first, which is the only one opened; they are reported here
    // rather than dropped silently.
    QStringList ignored;
    // A part the text must contain. Left empty it matches any text, so those rows say nothing
    // about the message.
    QString textHas;
};

class CommandLineRows : public ::testing::TestWithParam<CommandLineRow>
{
};

TEST_P(CommandLineRows, AreRead)
{
    const CommandLineRow &row = GetParam();
    // The reader expects the program's name as its first argument; the rows leave it out and it is
    // put back here.
    const CommandLine line =
        readCommandLine(QStringList{QStringLiteral("quiffle")} + row.arguments);
    EXPECT_EQ(line.action, row.action);
    EXPECT_EQ(line.file, row.file);
    EXPECT_EQ(line.ignored, row.ignored);
    EXPECT_TRUE(line.text.contains(row.textHas)) << line.text.toStdString();
}

// Relative names are expected against the working directory as it is when the rows are built, so a
// test that changed it would break them: in /home/u, story.txt becomes /home/u/story.txt. After
// "--" even "--help" is a file name and goes the same way.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineRows,
    ::testing::Values(CommandLineRow{"Nothing", {}, CommandLine::Action::Run, {}, {}, {}},
                      CommandLineRow{"OneFile",
                                     {QStringLiteral("/tmp/story.txt")},
                                     CommandLine::Action::Run,
                                     QStringLiteral("/tmp/story.txt"),
                                     {},
                                     {}},
                      CommandLineRow{"ARelativeFileIsMadeWhole",
                                     {QStringLiteral("story.txt")},
                                     CommandLine::Action::Run,
                                     QDir::current().absoluteFilePath(QStringLiteral("story.txt")),
                                     {},
                                     {}},
                      CommandLineRow{"TwoFilesOpenTheFirst",
                                     {QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")},
                                     CommandLine::Action::Run,
                                     QStringLiteral("/tmp/a.txt"),
                                     {QStringLiteral("/tmp/b.txt")},
                                     {}},
                      CommandLineRow{"DashDashEndsTheOptions",
                                     {QStringLiteral("--"), QStringLiteral("--help")},
                                     CommandLine::Action::Run,
                                     QDir::current().absoluteFilePath(QStringLiteral("--help")),
                                     {},
                                     {}},
                      CommandLineRow{"Help",
                                     {QStringLiteral("--help")},
                                     CommandLine::Action::Help,
                                     {},
                                     {},
                                     QStringLiteral("[file]")},
                      CommandLineRow{"Version",
                                     {QStringLiteral("--version")},
                                     CommandLine::Action::Version,
                                     {},
                                     {},
                                     QStringLiteral("quiffle " QUIFFLE_VERSION_TEXT)},
                      CommandLineRow{"UnknownOption",
                                     {QStringLiteral("--frobnicate")},
                                     CommandLine::Action::Fail,
                                     {},
                                     {},
                                     QStringLiteral("frobnicate")}),
    rowName);

TEST_F(DocumentTest, TheCommandLinesFileOpensOnceTheSplashHasGone)
{
    const QString path = put(QStringLiteral("story.txt"), "once upon a time");
    // The controls have to be off before OpenAtStart is called, so that the path is held back
    // instead of opened with the next events.
    form->EnableMainControls(false); // the splash is up
    form->OpenAtStart(path);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->SourceFileName().isEmpty()) << "not while the splash is up";
    // Enabling the controls releases the held path; the events are processed before the check
    // because the opening may wait for the event loop.
    form->EnableMainControls(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->SourceFileName(), path);
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("once upon a time"));
    // The controls can be enabled more than once, so the first opening has to use up the path.
    form->EnableMainControls(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.asked.empty()) << "opened once";
}

TEST_F(DocumentTest, AMissingFileOnTheCommandLineGetsOpensOwnMessage)
{
    const QString path = program.file(QStringLiteral("missing.txt"));
    form->OpenAtStart(path);
    // Queued after OpenAtStart, so that call must return without asking; the message may come only
    // once the controls are enabled and events run.
    dialogs.answer(Ok);
    form->EnableMainControls(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("File '") + path + QStringLiteral("' does not exist."));
    EXPECT_TRUE(form->SourceFileName().isEmpty());
}

namespace {

// Drops mime data at a point of a widget, as the window system would.
bool drop(QWidget *target, QMimeData *data)
{
    // The data stays with the caller, as the events only point to it, and it must outlive this
    // call.
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A widget that refuses the enter event is never sent a drop, so a refusal at either stage
    // comes back as false.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    // Work that the drop put off to the event loop is finished here, so callers can check the
    // window straight away.
    QCoreApplication::processEvents();
    // True means that the window took the drop, not that a file was opened: a cancelled question
    // and a refused address also return true.
    return dropped.isAccepted();
}

// The caller owns the result; the tests put it straight into a unique_ptr.
QMimeData *urls(const QList<QUrl> &list)
{
    auto *data = new QMimeData;
    data->setUrls(list);
    return data;
}

} // namespace

TEST_F(DocumentTest, AFileDroppedOnAPaneOrTheWindowOpensAsOpenDoes)
{
    const QString first = put(QStringLiteral("first.txt"), "first text");
    const QString second = put(QStringLiteral("second.txt"), "second text");
    const std::unique_ptr<QMimeData> one(urls({QUrl::fromLocalFile(first)}));
    // A text pane is a scroll area and gets its drag events on the viewport, so that is where a
    // user's drop would land. QMimeData also offers a list of addresses as plain text, which the
    // editor would insert if the file were not handled first.
    EXPECT_TRUE(drop(form->MemoIn->viewport(), one.get()));
    EXPECT_EQ(form->SourceFileName(), first);
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("first text"))
        << "the file's text, not its address";
    EXPECT_FALSE(form->SourceModified());

    // Unsaved text: the same question as Open, and Cancel keeps everything.
    userTypesIn(form->MemoIn, QStringLiteral("!"));
    const std::unique_ptr<QMimeData> two(urls({QUrl::fromLocalFile(second)}));
    dialogs.answer(Cancel);
    EXPECT_TRUE(drop(form.get(), two.get())); // the window around the panes
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Source file is not saved.\rDo you want to save it?"));
    EXPECT_EQ(form->SourceFileName(), first);
    // Cancel left the text unsaved, so the same drop asks again; No gives the text up and lets the
    // second file in.
    dialogs.answer(No);
    EXPECT_TRUE(drop(form->MemoOut->viewport(), two.get()));
    EXPECT_EQ(form->SourceFileName(), second);
    // A file dropped on the processed pane still opens as the source, and the pane under the
    // pointer stays empty.
    EXPECT_TRUE(form->MemoOut->toPlainText().isEmpty());
}

TEST_F(DocumentTest, DroppedTextStaysTheEditorsDrop)
{
    auto *text = new QMimeData;
    // Only text is set and no address, so nothing here can be taken for a file and the editor's
    // own handling has to get the drop.
    text->setText(QStringLiteral("dropped words"));
    const std::unique_ptr<QMimeData> owned(text);
    drop(form->MemoIn->viewport(), text);
    EXPECT_TRUE(form->MemoIn->toPlainText().contains(QStringLiteral("dropped words")));
    EXPECT_TRUE(form->SourceFileName().isEmpty());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(DocumentTest, ARemoteAddressDroppedIsRefusedWithAMessage)
{
    const std::unique_ptr<QMimeData> remote(
        urls({QUrl(QStringLiteral("https://example.org/story.txt"))}));
    dialogs.answer(Ok);
    // The drop is accepted although the address is turned down: the window has to take it and
    // report it, or the editor would paste the address as text.
    EXPECT_TRUE(drop(form->MemoIn->viewport(), remote.get()));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("https://example.org/story.txt")));
    EXPECT_TRUE(form->MemoIn->toPlainText().isEmpty()) << "no address pasted";
    EXPECT_FALSE(form->SourceModified());
}

TEST_F(DocumentTest, NoDropWhileARunOrTheSplashHoldsTheWindow)
{
    const QString path = put(QStringLiteral("story.txt"), "text");
    const std::unique_ptr<QMimeData> file(urls({QUrl::fromLocalFile(path)}));
    // One call stands for both states in the test's name, as the drop depends on whether the main
    // controls are enabled.
    form->EnableMainControls(false);
    EXPECT_FALSE(drop(form.get(), file.get()));
    EXPECT_TRUE(form->SourceFileName().isEmpty());
}

namespace {

void activate(QWidget *window)
{
    window->activateWindow();
    // Shortcuts work only in the active window, and activation is granted some time after it is
    // asked for, hence the wait. A failed ASSERT leaves only this helper, not the test that called
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

} // namespace

TEST_F(DocumentTest, TheDesktopsKeysTriggerTheirItemsAndShowInTheMenus)
{
    activate(form.get());
    EXPECT_EQ(form->Open1->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(form->Exit2->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(form->Instructions1->shortcut(), QKeySequence(QKeySequence::HelpContents));

    // Open: its dialog comes up (and is cancelled).
    dialogs.chooseFile(std::nullopt);
    // Cancelling ends the command at the dialog, so the one recorded request is the proof that the
    // key reached the item.
    QTest::keySequence(form.get(), QKeySequence::Open);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);

    // Save: typed text without a file goes through Save As.
    form->MemoIn->setFocus();
    QTest::keyClicks(form->MemoIn, QStringLiteral("abc"));
    const QString saved = program.file(QStringLiteral("saved.txt"));
    dialogs.chooseFile(saved);
    // The name is queued just above because a document without a file has to ask for one; plain
    // letters need no encoding question.
    QTest::keySequence(form->MemoIn, QKeySequence::Save);
    EXPECT_EQ(contents(saved), "abc");

    // Redo on Ctrl+Y in a pane.
    QTest::keySequence(form->MemoIn, QKeySequence::Undo);
    // The three letters were typed in one go and merge into a single undo step, so one Undo
    // empties the pane.
    EXPECT_EQ(form->MemoIn->toPlainText(), QString());
    QTest::keyClick(form->MemoIn, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("abc"));

    // Instructions on F1.
    TFormHelp help;
    // The main window is never handed this help window; that it exists is enough for F1 to show
    // it.
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    help.hide();
    // The help window took the activation when it was shown, so the main window needs it back
    // before its next key.
    activate(form.get());

    // Quit (Ctrl+Q here, where the platform names no key of its own).
    dialogs.answer(No); // the undo and redo left the pane marked changed
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(DocumentTest, KeysFollowTheFileMenusRule)
{
    activate(form.get());
    // Nothing to save: the Save key does nothing, as the item would be greyed.
    QTest::keySequence(form.get(), QKeySequence::Save);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    // During a run Open is not available.
    form->Processing = true;
    // Setting Processing by hand does not touch the menu; this call brings the items up to date,
    // and a disabled item ignores its shortcut as well.
    form->File1Click();
    QTest::keySequence(form.get(), QKeySequence::Open);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    // The run is only pretended, so the flag and the menu are put back before the fixture closes
    // the window.
    form->Processing = false;
    form->File1Click();
}

TEST(InstructionsKeys, EscapeClosesTabLeavesTheTextEnterPressesTheButton)
{
    TFormHelp help;
    help.show();
    activate(&help);
    help.Memo1->setFocus();
    QTest::keyClick(help.Memo1, Qt::Key_Tab);
    EXPECT_FALSE(help.Memo1->toPlainText().contains(QLatin1Char('\t')));
    EXPECT_FALSE(help.Memo1->hasFocus()) << "Tab moves on";
    // The key goes to whatever Tab moved to, so Escape has to work away from the text too.
    QTest::keyClick(help.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());

    // Escape only hides the window, so the same object can be shown again for the Enter key.
    help.show();
    activate(&help);
    help.ButtonClose->setFocus();
    // QPushButton answers Return only when it is a default or auto-default button; otherwise just
    // Space would press it.
    QTest::keyClick(help.ButtonClose, Qt::Key_Return);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(DocumentTest, LettersOfAllAlphabetsExplainsItself)
{
    EXPECT_TRUE(
        form->lettersOfAllAlphabets->statusTip().contains(QStringLiteral("every alphabet")));
    EXPECT_EQ(form->lettersOfAllAlphabets->toolTip(), form->lettersOfAllAlphabets->statusTip());
    // QMenu does not show the tool tips of its items unless told to, so without this the text
    // checked above would appear only as a status tip.
    EXPECT_TRUE(form->Options1->toolTipsVisible());
}
