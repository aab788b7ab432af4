// What happens when the disk says no: the user's text survives every failure.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/files/keptcopies.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "platform/textfiles.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/panels.h"
#include "ui/startup.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Expects one error report with the given text.
void expectReport(const ScriptedDialogs &dialogs, const QString &text)
{
    // An assertion that fails here leaves only this helper, and the calling test goes on with its
    // own checks. It still guards the lines below, which take the first element.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("FLARB quiffle program"));
    EXPECT_EQ(dialogs.asked[0].text, text);
}

} // namespace

TEST_F(DocumentTest, SaveIntoAMissingFolderFailsAndKeepsTheDocument)
{
    const QString path = put(QStringLiteral("doc.txt"), "on disk");
    form->OpenSourceFile(path);
    userTypesIn(form->MemoIn, QStringLiteral(" and more"));
    // The list gets an entry beforehand, so the check below notices both an entry added and one
    // removed by the failed save.
    form->ReopenList = {"/x/recent.txt"};
    const QString bad = program.file(QStringLiteral("no-such-folder/doc.txt"));
    dialogs.chooseFile(bad);
    dialogs.answer(Ok);
    form->SaveSourceFileAs1->trigger();
    // The failure travels to the handler's guard, which reports it.
    expectReport(dialogs, QStringLiteral("Cannot create file ") + bad +
                              QStringLiteral(".\rNo such file or directory."));
    EXPECT_EQ(form->SourceFileName(), path) << "the document stays tied to its own file";
    EXPECT_EQ(form->SourceFolder(), program.dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(form->SourceModified());
    // The edit is still in the pane, while the file on disk keeps its old text: a failed save as
    // must touch neither.
    EXPECT_EQ(paneBytes(form->MemoIn), "on disk and more");
    EXPECT_EQ(reopenPaths(), QStringList{QStringLiteral("/x/recent.txt")});
    EXPECT_EQ(contents(path), "on disk");
    EXPECT_EQ(setting("InFileName"), path.toStdString());
}

TEST_F(DocumentTest, FailedSaveWhileClosingKeepsTheWindowAndTheText)
{
    userTypesIn(form->MemoIn, QStringLiteral("precious words"));
    // The script follows the order of the closing: Yes to the question about saving, a path in a
    // folder that does not exist, then Ok to the error report.
    dialogs.answer(Yes);
    dialogs.chooseFile(program.file(QStringLiteral("missing/precious.txt")));
    dialogs.answer(Ok);
    // QWidget::close returns false when the window refuses to close. The failed save has to stop
    // the closing, as the words exist nowhere but in the pane.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // Two boxes: the question first, the error second.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_TRUE(dialogs.asked[1].text.startsWith(QStringLiteral("Cannot create file ")));
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("precious words"));
    EXPECT_TRUE(form->SourceModified());
}

TEST_F(DocumentTest, SaveOverAFolderFails)
{
    const QString folder = program.file(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    typeSource(QStringLiteral("text"));
    dialogs.chooseFile(folder);
    dialogs.answer(Ok);
    form->SaveSourceFileAs1->trigger();
    expectReport(dialogs, QStringLiteral("Cannot create file ") + folder +
                              QStringLiteral(".\rIs a directory."));
    // The document had no name before, and a save that failed must not give it one.
    EXPECT_TRUE(form->SourceFileName().isEmpty());
    EXPECT_TRUE(form->SourceModified());
}

TEST_F(DocumentTest, FullDiskKeepsThePreviousFileAndTheText)
{
    const QString disk = program.file(QStringLiteral("small-disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // A file system of 64 KiB cannot hold the 200,000 letters typed below, so the write runs out
    // of space part of the way. The small old file fits, which leaves something to lose.
    SmallTmpfs tmpfs(QFile::encodeName(disk).toStdString(), "64k");
    if (!tmpfs.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const QString path = disk + QStringLiteral("/doc.txt");
    writeFile(QFile::encodeName(path).toStdString(), "previous content");
    form->OpenSourceFile(path);
    typeSource(QString(200000, QLatin1Char('w')));
    dialogs.answer(Ok);
    form->SaveSourceFile1->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Stream write error.\r") + path +
                                         QStringLiteral(": No space left on device."));
    // The old content is whole, so the save must not have cut or overwritten the file before the
    // new text was completely written.
    EXPECT_EQ(contents(path), "previous content");
    EXPECT_TRUE(form->SourceModified());
    EXPECT_EQ(form->MemoIn->toPlainText().size(), 200000);
    // A listing with nothing but the document shows that whatever the failed save had begun was
    // removed again.
    EXPECT_EQ(entriesOf(QFile::encodeName(disk).toStdString()), std::vector<std::string>{"doc.txt"})
        << "no temporary file is left behind";
}

TEST_F(DocumentTest, ReadOnlySettingsFileIsReportedAndClosingStillWorks)
{
    // The settings file cannot be written: a folder stands where it should be (in place
    // of the file the window wrote its fonts to at start-up).
    ASSERT_TRUE(QFile::remove(program.settingsFile()));
    ASSERT_TRUE(QDir().mkpath(program.settingsFile()));
    const QString path = put(QStringLiteral("doc.txt"), "text");
    dialogs.answer(Ok);
    openThroughDialog(path);
    // An open writes more than one setting, yet a single report is expected for the whole command.
    expectReport(dialogs, QStringLiteral("Unable to write to ") + program.settingsFile() +
                              QStringLiteral(".\rIs a directory."));
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("text"));
    EXPECT_EQ(form->SourceFileName(), path) << "the open is finished all the same";
    EXPECT_TRUE(form->StatusBarIn->text().endsWith(QStringLiteral("doc.txt")))
        << "the Source File bar shows the file";

    // Closing reports the failure once and closes.
    dialogs.asked.clear();
    dialogs.answer(Ok);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// A FIFO in place of the settings file: the window writes its fonts there as it
// starts, and must neither wait on the FIFO for ever nor start without a word.
TEST_F(DocumentTest, FifoInPlaceOfTheSettingsFileIsReportedAndTheWindowStarts)
{
    // The fixture's window has already started in its own folder, so this start gets a second one,
    // with the FIFO in place before the window is built.
    ProgramFolder other;
    const QByteArray fifo = QFile::encodeName(other.settingsFile());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Should the start wait on the FIFO, a writer lets it go on after a generous
    // while, and the test fails instead of hanging.
    std::atomic<bool> started{false};
    // Tells the two ends of the thread apart: set only if the thread had to step in. Both flags
    // are atomic because two threads use them.
    std::atomic<bool> stuck{false};
    std::thread rescue([&] {
        // A hundred waits of 100 ms make ten seconds at most. A start that goes well ends the loop
        // at its next look at the flag, so the test normally loses no more than about a tenth of a
        // second here.
        for (int tenth = 0; tenth < 100 && !started; ++tenth)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (started)
            return;
        stuck = true;
        // Opening the writing end releases a reader that waits in its own open. With O_NONBLOCK
        // the call fails at once if there is no reader, so this thread cannot get stuck itself.
        // Closing the end half a second later gives a reader the end of the file.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::close(writer);
    });
    dialogs.answer(Ok);
    // The constructor is the step that may wait, as it writes the fonts. The flag is set straight
    // after it.
    TFormMain window(servicesWith(dialogs), other.executable());
    started = true;
    // Joined before any check: the thread uses this function's variables, and destroying a
    // std::thread that is still joinable ends the program.
    rescue.join();
    EXPECT_FALSE(stuck) << "the start waited on the FIFO";
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    expectReport(dialogs, QStringLiteral("Unable to write to ") + other.settingsFile() +
                              QStringLiteral(".\rIs a FIFO (named pipe), not a regular file."));
}

// A save in place cut short by a kill leaves a copy of the previous text; the next
// start says where it is, once.
TEST_F(DocumentTest, KeptCopyIsToldOfOnceAtTheNextStart)
{
    // A state folder of the test's own keeps the records away from those of the user who runs the
    // tests.
    QTemporaryDir state;
    // qgetenv gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing. The restoring below relies on the difference.
    const QByteArray previous = qgetenv("XDG_STATE_HOME");
    // Set before the fork, so that the child that writes the record and the parent that looks for
    // it use the same folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const std::string file =
        QFile::encodeName(program.file(QStringLiteral("doc.txt"))).toStdString();
    const std::string copy =
        QFile::encodeName(program.file(QStringLiteral(".doc.txt.quiffle-previous-x")))
            .toStdString();
    writeFile(copy, "the previous text");
    // The child plays the save that is killed. _exit ends it without running destructors, so the
    // record object gets no chance to clean up after itself, just as under a kill. It also keeps
    // the child from running the rest of the test.
    const pid_t child = ::fork();
    if (child == 0) {
        // The record of a save that dies while it overwrites the file.
        const KeptCopyRecord record(file, copy);
        ::_exit(0);
    }
    int status = 0;
    // The child must have ended before the parent looks, or the record might not be there yet.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    dialogs.answer(Ok);
    // Two calls, as if the program started twice. The single message counted below shows that the
    // first call used the record up.
    tellOfKeptCopies(dialogs, nullptr);
    tellOfKeptCopies(dialogs, nullptr);
    // The variable goes back to its former state before the checks, so a failed assertion cannot
    // leave it changed for later tests.
    if (previous.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", previous);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Saving ") + QString::fromStdString(file) +
                  QStringLiteral(" was stopped before it was finished, so the file may be "
                                 "incomplete.\rIts previous text is kept in ") +
                  QString::fromStdString(copy) + QStringLiteral("."));
}

TEST_F(DocumentTest, CorruptSettingsFilesNeverStopTheWindow)
{
    // The last line of this file is a list value of 100,000 quotation marks, a hard case for a
    // parser of quoted names.
    std::string huge(3'000'000, 'x');
    huge.append("\r\n[Main]\r\nReOpenList=").append(100000, '"');
    // The other files have a section header without its closing bracket, a key outside any
    // section, a key given twice in different letter case, and a list whose quote does not close.
    const std::string corrupt[] = {
        bytes("\x00\x01\xff\xfe garbage \x80\x81\r\n[Main\r\n=\r\n"),
        huge,
        "ReOpenList=[no section]\r\n",
        "[main]\r\nreopenlist=[a.txt]\r\nREOPENLIST=[b.txt]\r\n",
        "[Main]\r\nReOpenList=[\"unterminated\r\nSourceFont=\x01\x02\r\n",
    };
    for (const std::string &content : corrupt) {
        // Written anew for each row, before the window that will read it is built.
        writeFile(QFile::encodeName(program.settingsFile()).toStdString(), content);
        if (content.find("SourceFont=") != std::string::npos)
            dialogs.answer(Ok); // a broken font value is reported, and start-up goes on
        if (content.size() > maxProfileFileBytes)
            dialogs.answer(Ok); // the file is left as it is, and the first write says so
        ProgramFolder unused;
        TFormMain other(servicesWith(dialogs), program.executable());
        other.show();
        QCoreApplication::processEvents();
        // A loose upper limit: the 100,000 quotation marks must not turn into as many entries.
        EXPECT_LE(other.ReopenList.size(), 10000u);
    }
    // The file is written again because the windows of the loop may have changed it. Section and
    // key are in lower case, so the match must ignore case; a.txt comes first and wins over b.txt.
    writeFile(QFile::encodeName(program.settingsFile()).toStdString(),
              "[main]\r\nreopenlist=[a.txt]\r\nREOPENLIST=[b.txt]\r\n");
    TFormMain dup(servicesWith(dialogs), program.executable());
    EXPECT_EQ(dup.ReopenList, (RecentFiles{"a.txt"})) << "the first of duplicated keys counts";
}

TEST_F(DocumentTest, UnknownKeysSurviveOurWrites)
{
    // The file is replaced while the window is already running. Opening a document then writes
    // settings, and that write has to start from the file as it is now: one made from values held
    // since the start would lose FutureKey and the section Other.
    writeFile(QFile::encodeName(program.settingsFile()).toStdString(),
              "[Main]\r\nFutureKey=keep me\r\n\r\n[Other]\r\nx=1\r\n");
    const QString path = put(QStringLiteral("doc.txt"), "text");
    form->OpenSourceFile(path);
    const std::string file = contents(program.settingsFile());
    EXPECT_NE(file.find("FutureKey=keep me"), std::string::npos);
    EXPECT_NE(file.find("[Other]\r\nx=1"), std::string::npos);
    EXPECT_NE(file.find("InFileName=" + path.toStdString()), std::string::npos);
}

// A document command run while the settings file cannot be written.
class BlockedSettings;

struct BlockedSettingsCase
{
    const char *name;
    // A plain function pointer, which a lambda without captures converts to. The class is declared
    // ahead so that the pointer can name it before it is defined.
    void (*run)(BlockedSettings &test, const QString &path);
    bool documentOpen; // whether the document is tied to path afterwards
};

class BlockedSettings : public DocumentTest,
                        public ::testing::WithParamInterface<BlockedSettingsCase>
{
public:
    // The lambdas of the table stand outside the class and cannot reach the fixture's protected
    // members, so these public methods pass them on.
    TFormMain &window() { return *form; }
    ScriptedDialogs &script() { return dialogs; }
    void typeIn(const QString &text) { userTypesIn(form->MemoIn, text); }
    void openByDialog(const QString &path) { openThroughDialog(path); }
    // A folder stands where the settings file should be.
    void blockSettings()
    {
        // Each row calls this itself, at the moment that suits its command, so that earlier steps
        // can still write their settings.
        QFile::remove(program.settingsFile());
        ASSERT_TRUE(QDir().mkpath(program.settingsFile()));
    }
};

TEST_P(BlockedSettings, CommandFinishesAndTheFailureIsReportedOnce)
{
    const QString path = put(QStringLiteral("doc.txt"), "text");
    GetParam().run(*this, path);
    // One command writes several settings, and each of those writes would fail in the same way.
    // The user is to see one report, not one for every value.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Unable to write to ") +
                                         program.settingsFile() +
                                         QStringLiteral(".\rIs a directory."));
    EXPECT_FALSE(form->SourceModified());
    if (GetParam().documentOpen) {
        EXPECT_EQ(form->SourceFileName(), path);
        EXPECT_EQ(form->SourceFolder(), program.dir.path() + QLatin1Char('/'));
        EXPECT_TRUE(form->StatusBarIn->text().endsWith(QStringLiteral("doc.txt")));
    } else {
        // The Close row: the document is gone from the window and the bar, although the settings
        // file could not be told.
        EXPECT_TRUE(form->SourceFileName().isEmpty());
        EXPECT_TRUE(form->StatusBarIn->text().isEmpty());
        EXPECT_TRUE(paneBytes(form->MemoIn).empty());
        EXPECT_EQ(reopenPaths().value(0), path) << "the closed file heads the Reopen list";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BlockedSettings,
    ::testing::Values(BlockedSettingsCase{"Open",
                                          [](BlockedSettings &t, const QString &path) {
                                              t.blockSettings();
                                              t.script().answer(Ok);
                                              t.openByDialog(path);
                                              EXPECT_EQ(t.window().MemoIn->toPlainText(),
                                                        QStringLiteral("text"));
                                          },
                                          true},
                      BlockedSettingsCase{"SaveAs",
                                          [](BlockedSettings &t, const QString &path) {
                                              t.blockSettings();
                                              // The pane starts empty and the file at this path
                                              // holds "text", so the words read back below can
                                              // only come from the save.
                                              t.typeIn(QStringLiteral("saved words"));
                                              t.script().chooseFile(path);
                                              t.script().answer(Ok);
                                              t.window().SaveSourceFileAs1->trigger();
                                              EXPECT_EQ(BlockedSettings::contents(path),
                                                        "saved words");
                                          },
                                          true},
                      BlockedSettingsCase{"Close",
                                          [](BlockedSettings &t, const QString &path) {
                                              // Opened before the settings are blocked, so that
                                              // the one report counted comes from the close and
                                              // not from the open.
                                              t.window().OpenSourceFile(path);
                                              t.blockSettings();
                                              t.script().answer(Ok);
                                              t.window().CloseSourceFile1->trigger();
                                          },
                                          false}),
    rowName);

TEST_F(DocumentTest, UnreadableFileNamesThePermissionProblem)
{
    const QString path = put(QStringLiteral("secret.txt"), "secret");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Other users may pass through the folder but not read the file, so the refusal comes from the
    // file itself.
    ASSERT_TRUE(QFile::setPermissions(program.dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ExeOther));
    // root reads every file, so the read runs as an ordinary user.
    const auto outcome = runUnprivileged([&] {
        const Result<TextFileContent> read = readTextFile(path);
        return !read && read.message() == QStringLiteral("Cannot open file ") + path +
                                              QStringLiteral(".\rPermission denied");
    });
    if (!outcome)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_TRUE(*outcome);
}

// A file name with a line break is a valid Linux name that the one-line settings
// values cannot hold: the file opens and saves without a word about the settings
// file, and the name stays out of the recent-files list.
TEST_F(DocumentTest, NameWithALineBreakOpensAndSavesWithoutASettingsError)
{
    const QString odd = put(QStringLiteral("odd\nname.txt"), "odd text");
    const QString plain = put(QStringLiteral("plain.txt"), "plain text");
    openThroughDialog(odd);
    // The streamed part is evaluated only when the expectation fails, so the first element is not
    // touched while the list is empty.
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(form->SourceFileName(), odd);
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("odd text"));
    form->SaveSourceFile1->trigger();
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(contents(odd), "odd text");
    // Opening another file is the moment when the previous one would move to the recent list, so
    // only now can the list show that the odd name was kept out.
    openThroughDialog(plain);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked[0].text.toStdString();
    EXPECT_TRUE(reopenPaths().isEmpty()) << reopenPaths().join(QLatin1Char('|')).toStdString();
    // The setting follows the plain name as usual, so the odd one has not stopped later writes.
    EXPECT_EQ(setting("InFileName"), plain.toStdString());
}

namespace {

bool busyPointer()
{
    // Null when no override is in force, which is the normal state.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

TEST_F(DocumentTest, OpenAndSaveShowTheBusyPointerOnlyWhileTheyHoldTheWindow)
{
    const QString path = put(QStringLiteral("doc.txt"), "some text\r\n");
    bool busyWhileFilling = false;
    // The document emits contentsChange while text is being put into it, so the lambda looks at
    // the pointer in the middle of the open. Once true the flag stays true, as one sighting is
    // enough.
    QObject::connect(form->MemoIn->document(), &QTextDocument::contentsChange, form.get(),
                     [&] { busyWhileFilling = busyWhileFilling || busyPointer(); });
    form->OpenSourceFile(path);
    EXPECT_TRUE(busyWhileFilling);
    // Qt keeps override cursors on a stack. Null means that each one set during the open was taken
    // off again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "back to normal after the open";

    userTypesIn(form->MemoIn, QStringLiteral("!"));
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "back to normal after the save";
    EXPECT_EQ(contents(path), "some text\r\n!");
}

TEST_F(DocumentTest, NoReportOrQuestionAppearsUnderTheBusyPointer)
{
    const QString folder = program.file(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString huge = program.file(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. The inner block
        // closes the file before the window opens it.
        ASSERT_TRUE(file.resize(MaxPaneBytes + 1)); // sparse: no disk is used
    }
    const QString mixed = put(QStringLiteral("mixed.txt"), "a\r\nb\nc");
    const QString latin = put(QStringLiteral("latin.txt"), "caf\xe9");
    const struct
    {
        const char *name;
        std::function<void()> act;
    } rows[] = {
        {"open of a missing file",
         [&] { form->OpenSourceFile(program.file(QStringLiteral("missing.txt"))); }},
        {"open of a file too large",
         [&] {
             dialogs.chooseFile(huge);
             form->Open1->trigger();
         }},
        {"open of a file with mixed line breaks", [&] { form->OpenSourceFile(mixed); }},
        {"save over a folder",
         [&] {
             dialogs.chooseFile(folder);
             form->SaveSourceFileAs1->trigger();
         }},
        {"save of characters the file's encoding lacks",
         [&] {
             form->OpenSourceFile(latin);
             // U+0416 is a Cyrillic letter that Windows-1252 lacks, so the save has to ask first.
             userTypesIn(form->MemoIn, QStringLiteral("\u0416"));
             form->SaveSourceFile1->trigger();
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.asked.clear();
        bool busyAtABox = false;
        // The handler runs while the box would be on screen, which is the moment when the pointer
        // matters. Cancel declines whatever is asked.
        dialogs.answerWith([&](const MessageRequest &) {
            busyAtABox = busyPointer();
            return Cancel;
        });
        row.act();
        // Exactly one box also proves that the handler ran; without it the flag below would be
        // false for no reason.
        EXPECT_EQ(dialogs.asked.size(), 1u);
        EXPECT_FALSE(busyAtABox);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        dialogs.messages.clear();
    }
}

TEST_F(DocumentTest, ALineOfMillionsOfLettersOpensShowsAndSavesWhole)
{
    // One word of five million letters: no break opportunity anywhere. Qt's own
    // word wrap took hours over it, so on a slow layout this test never ends.
    std::string line(5'000'000, 'a');
    // The alphabet repeats every 26 letters (index 27 gives 'b'), so most lost or displaced pieces
    // would show in the final comparison, which a line of equal letters could hide.
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i] = static_cast<char>('a' + i % 26);
    const QString path = put(QStringLiteral("long.txt"), line);
    form->OpenSourceFile(path);
    QCoreApplication::processEvents(); // painted
    // One paragraph of the document is one block, however many lines it takes on screen. Those
    // wrapped lines are counted by the block's layout.
    const QTextBlock block = form->MemoIn->document()->firstBlock();
    ASSERT_EQ(form->MemoIn->document()->blockCount(), 1) << "the line is not split";
    // The lines after the screen are laid out between turns of the event loop, which
    // a busy machine gives fewer of.
    (void)QTest::qWaitFor([&block] { return block.layout()->lineCount() > 1000; }, 20'000);
    const int lines = block.layout()->lineCount();
    EXPECT_GT(lines, 1000) << "wrapped at the pane's width";
    const qreal width = form->MemoIn->viewport()->width();
    // The first line, one in the middle and the last but one, to check the wrapping along the
    // whole text without measuring every line.
    for (const int i : {0, lines / 2, lines - 2})
        EXPECT_LE(block.layout()->lineAt(i).naturalTextWidth(), width);

    // The helper types at the end of the text, so the file must be the old line plus one
    // character.
    userTypesIn(form->MemoIn, QStringLiteral("!"));
    QCoreApplication::processEvents();
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(contents(path), line + "!") << "every byte kept";
}
