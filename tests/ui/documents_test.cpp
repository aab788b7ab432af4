/*
 * Drives the main window through opening, saving and closing source and processed documents, and
 * compares what the pane, the window's record of the document, the bytes on disk and the settings
 * file say afterwards. The dialogs are scripted: a test lines up file choices and message answers
 * in the order the command will need them, runs the command, then reads back what was asked. Two
 * tables of rows cover the byte round trip and the answers to the save question. The remaining
 * tests take one rule each, such as the shortened path in the status bar.
 */
#include <sys/stat.h>

#include <QDir>
#include <QProgressBar>
#include <QSplitter>
#include <QTextCursor>

#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

TEST_F(DocumentTest, OpenCommandLoadsTheFileAndRecordsIt)
{
    const QString path = put(QStringLiteral("story.txt"), "Once upon\r\na time\r\n");
    // The gauge starts away from zero so that its reset by the open can be seen.
    form->Gauge1->setValue(70);
    openThroughDialog(path);

    // An assertion, not an expectation, because the next line takes the first element.
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest &asked = dialogs.fileRequests[0];
    EXPECT_EQ(asked.folder, program.dir.path() + QLatin1Char('/'))
        << "first start: the executable's folder";
    EXPECT_EQ(asked.filters,
              (QStringList{QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")}));
    EXPECT_EQ(asked.selectedFilter, 0);
    EXPECT_TRUE(asked.fileName.isEmpty());

    // The pane is compared as bytes, so the line breaks count too: both must still be CR LF.
    EXPECT_EQ(paneBytes(form->MemoIn), "Once upon\r\na time\r\n");
    EXPECT_EQ(form->SourceFileName(), path);
    EXPECT_EQ(form->SourceFolder(), program.dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(form->SourceModified());
    EXPECT_EQ(form->Gauge1->value(), 0);
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("0% processed."));
    EXPECT_EQ(setting("InFileName"), path.toStdString());
    EXPECT_EQ(setting("LastSourceFolder"), form->SourceFolder().toStdString());
    // The bar may shorten a path to fit, so only its end is compared.
    EXPECT_TRUE(form->StatusBarIn->text().endsWith(QStringLiteral("story.txt")));
}

TEST_F(DocumentTest, FilesComeBackByteForByteAfterOpenAndSave)
{
    // The rows are byte sequences that a plain decode and encode would alter: bytes to which
    // Windows-1252 assigns no character, a lone lead byte, an overlong form and a surrogate that
    // UTF-8 forbids, NULs, and a byte order mark. In the last row the literal is split because
    // "\xa0b" would be read as one longer hex escape.
    const struct
    {
        const char *name;
        // A std::string, not a char pointer, since one row has NULs in its middle and a pointer
        // would end at the first.
        std::string bytes;
    } rows[] = {
        {"windows-1252", bytes("caf\xe9 \x80 na\xefve\r\n\x81\x8d\x8f\x90\x9d end\r\n")},
        {"invalid-utf8", bytes("lone \xc3 and overlong \xc0\xaf and \xed\xa0\x80\r\nnext")},
        {"utf8", bytes("caf\xc3\xa9 \xe2\x82\xac\r\n")},
        {"nul-bytes", bytes("before\0after\r\n\0\0tail")},
        {"byte-order-mark", bytes("\xef\xbb\xbfmarked\r\n")},
        {"empty", ""},
        {"no-break-space", bytes("a\xc2\xa0"
                                 "b")},
    };
    // One window takes all the rows in turn. The list of file requests is not cleared between
    // them, so a save dialog in one row fails the later rows as well.
    for (const auto &row : rows) {
        const QString path = put(QString::fromLatin1(row.name) + QStringLiteral(".txt"), row.bytes);
        form->OpenSourceFile(path);
        form->SaveSourceFile1->trigger();
        EXPECT_EQ(contents(path), row.bytes) << row.name;
        EXPECT_TRUE(dialogs.fileRequests.empty())
            << "a document with a path saves without a dialog";
    }
}

TEST_F(DocumentTest, ProcessedCopyOfAWesternFileIsSavedInItsEncoding)
{
    form->OpenSourceFile(put(QStringLiteral("western.txt"), "Caf\xe9 cr\xe8me br\xfbl\xe9\r\n"));
    form->ButtonQuiffleClick();
    const QString out = program.file(QStringLiteral("out.txt"));
    dialogs.chooseFile(out);
    form->SaveProcessedFileAs1->trigger();
    const std::string saved = contents(out);
    // The shuffle keeps the characters, and in Windows-1252 each takes one byte, 18 in all. Saved
    // as UTF-8, the four accented letters would take two bytes each and make it 22.
    EXPECT_EQ(saved.size(), std::string("Caf\xe9 cr\xe8me br\xfbl\xe9\r\n").size());
    // In UTF-8 é is C3 A9, so a byte E9 shows that the one-byte encoding was kept.
    EXPECT_NE(saved.find('\xe9'), std::string::npos);
}

TEST_F(DocumentTest, ByteOrderMarkShowsAsCharactersAndNulDoesNotCutTheText)
{
    form->OpenSourceFile(put(QStringLiteral("bom.txt"), "\xef\xbb\xbfHello"));
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("\ufeffHello"));
    form->OpenSourceFile(put(QStringLiteral("nul.txt"), bytes("ab\0cd")));
    // Five characters: a, b, NUL, c and d. A text cut at the NUL would have two.
    EXPECT_EQ(form->MemoIn->toPlainText().size(), 5);
}

TEST_F(DocumentTest, MissingFileLeavesThePaneAndLeavesTheList)
{
    typeSource(QStringLiteral("keep me"));
    // The second entry shows that only the missing file's own entry is dropped, not the whole
    // list.
    form->ReopenList = {"/gone/a.txt", "/other.txt"};
    // The pane holds unsaved text, yet the one message expected is the error. A question about
    // saving would fail these checks, so the missing file has to be noticed before the window
    // asks.
    dialogs.answerWith([](const MessageRequest &r) {
        EXPECT_EQ(r.kind, MessageKind::Error);
        EXPECT_EQ(r.text, QStringLiteral("File '/gone/a.txt' does not exist."));
        EXPECT_EQ(r.buttons, Ok);
        return Ok;
    });
    form->OpenSourceFile(QStringLiteral("/gone/a.txt"));
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("keep me"));
    EXPECT_TRUE(form->SourceModified());
    EXPECT_TRUE(form->SourceFileName().isEmpty());
    EXPECT_EQ(reopenPaths(), QStringList{QStringLiteral("/other.txt")});
}

// A file name may hold line breaks and terminal escapes: the message shows them as
// \xNN, so it stays one line and says which file it means.
TEST_F(DocumentTest, AMissingFilesControlCharactersAreShownEscaped)
{
    dialogs.answer(Ok);
    form->OpenSourceFile(QStringLiteral("/gone/a\nb\x1b[2J.txt"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // Each escape is two hex digits: 0A for the line break, 1B for the escape character. The "b"
    // and "[2J" that follow them belong to the name.
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("File '/gone/a\\x0Ab\\x1B[2J.txt' does not exist."));
}

TEST_F(DocumentTest, AFolderIsNotAFileToOpen)
{
    dialogs.answer(Ok);
    form->OpenSourceFile(program.dir.path());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.startsWith(QStringLiteral("File '")));
}

TEST_F(DocumentTest, UnreadableFileIsReportedAndChangesNothing)
{
    // A FIFO exists but is no text file to read: it must not hang or clear the pane.
    const QString fifo = program.file(QStringLiteral("pipe.txt"));
    // Opening a FIFO for reading blocks until some process opens it for writing, and here none
    // does. A plain open would hang the test, so the kind of file has to be found out without
    // waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString first = put(QStringLiteral("first.txt"), "first text");
    form->OpenSourceFile(first);
    dialogs.answer(Ok);
    openThroughDialog(fifo);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("FLARB quiffle program"));
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Cannot open file ") + fifo +
                                         QStringLiteral(".\rIs a FIFO (named pipe), not a "
                                                        "regular file."));
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("first text"));
    EXPECT_EQ(form->SourceFileName(), first);
}

struct PromptCase
{
    const char *name;
    Button answer;
    // Three cases: no value means the dialog is cancelled, an empty string means the document's
    // present path, and any other string would be taken as the path itself.
    std::optional<QString> saveTo; // what the save dialog returns; empty: the current path
    bool opened;
    bool saved;
};

class OpenAfterPrompt : public DocumentTest, public ::testing::WithParamInterface<PromptCase>
{
};

TEST_P(OpenAfterPrompt, FollowsTheAnswer)
{
    const PromptCase &c = GetParam();
    const QString current = put(QStringLiteral("current.txt"), "old");
    const QString next = put(QStringLiteral("next.txt"), "next text");
    form->OpenSourceFile(current);
    userTypesIn(form->MemoIn, QStringLiteral(" edited"));
    ASSERT_TRUE(form->SourceModified());

    dialogs.answerWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.text, QStringLiteral("Source file is not saved.\rDo you want to save it?"));
        EXPECT_EQ(r.buttons, Yes | No | Cancel);
        return c.answer;
    });
    // The save dialog appears only after a Yes, and before the open dialog, so its choice is lined
    // up first. Swapped, the save would get the path of next.txt.
    if (c.answer == Yes)
        dialogs.chooseFile(c.saveTo && c.saveTo->isEmpty() ? std::optional<QString>(current)
                                                           : c.saveTo);
    // No choice is scripted for the open dialog where the row expects the command to stop before
    // it.
    if (c.opened)
        dialogs.chooseFile(next);
    form->Open1Click();

    if (c.answer == Yes) {
        ASSERT_GE(dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(dialogs.fileRequests[0].fileName, current)
            << "the save dialog shows the document's path";
        EXPECT_EQ(dialogs.fileRequests[0].defaultSuffix, QStringLiteral("txt"));
        EXPECT_TRUE(dialogs.fileRequests[0].confirmOverwrite);
    }
    EXPECT_EQ(form->SourceFileName(), c.opened ? next : current);
    // After a No the edit is thrown away, so the file on disk still reads "old" although the next
    // file is opened.
    EXPECT_EQ(contents(current), c.saved ? "old edited" : "old");
    if (!c.opened) {
        EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("old edited"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Prompt, OpenAfterPrompt,
    ::testing::Values(PromptCase{"cancel_stops", Cancel, std::nullopt, false, false},
                      PromptCase{"no_discards_and_opens", No, std::nullopt, true, false},
                      PromptCase{"yes_then_cancelled_dialog_stops", Yes, std::nullopt, false,
                                 false},
                      PromptCase{"yes_saves_then_opens", Yes, QString(), true, true}),
    rowName);

TEST_F(DocumentTest, YesAtThePromptSavesWhereTheDialogSays)
{
    typeSource(QStringLiteral("fresh text"));
    const QString target = program.file(QStringLiteral("saved.txt"));
    dialogs.answer(Yes);
    dialogs.chooseFile(target);
    // True tells the caller that it may go on.
    EXPECT_TRUE(form->ConfirmSourceSaved());
    EXPECT_EQ(contents(target), "fresh text");
    EXPECT_EQ(form->SourceFileName(), target);
    EXPECT_FALSE(form->SourceModified());
    EXPECT_EQ(setting("InFileName"), target.toStdString());
    EXPECT_TRUE(reopenPaths().isEmpty()) << "no document was open before";
}

TEST_F(DocumentTest, SavingKeepsThePanesOwnModifiedStateSoTheNextEditCounts)
{
    const QString path = put(QStringLiteral("a.txt"), "a");
    form->OpenSourceFile(path);
    userTypesIn(form->MemoIn, QStringLiteral("b"));
    form->SaveSourceFile1Click();
    EXPECT_FALSE(form->SourceModified());
    // The second edit is the point of the test: after a save has cleared the modified state,
    // typing must set it again.
    userTypesIn(form->MemoIn, QStringLiteral("c"));
    EXPECT_TRUE(form->SourceModified());
}

TEST_F(DocumentTest, ProcessedDocumentSavesAndClosesWithoutTheRecentList)
{
    typeSource(QStringLiteral("Processing words"));
    form->ButtonQuiffleClick();
    const QString out = program.file(QStringLiteral("out.txt"));
    dialogs.chooseFile(out);
    EXPECT_TRUE(form->SaveProcessedFileAs());
    // The file is checked against the pane rather than a fixed text, since this run sets no seed.
    EXPECT_EQ(contents(out), paneBytes(form->MemoOut));
    EXPECT_EQ(setting("OutFileName"), out.toStdString());
    EXPECT_EQ(setting("LastProcessedFolder"),
              (program.dir.path() + QLatin1Char('/')).toStdString());
    EXPECT_TRUE(form->CloseProcessedFile());
    EXPECT_TRUE(form->MemoOut->toPlainText().isEmpty());
    EXPECT_EQ(setting("OutFileName"), "");
    EXPECT_TRUE(reopenPaths().isEmpty());
}

TEST_F(DocumentTest, ClosingAskesOnlyWhenUnsavedAndMovesThePathToTheList)
{
    const QString path = put(QStringLiteral("doc.txt"), "text");
    form->OpenSourceFile(path);
    EXPECT_TRUE(form->CloseSourceFile());
    // The document was opened and not edited, so closing it needs no question.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(form->MemoIn->toPlainText().isEmpty());
    EXPECT_EQ(reopenPaths(), QStringList{path});
    EXPECT_EQ(setting("InFileName"), "");

    // A document without a path: an empty name is written, the folder stays.
    const std::string folder = setting("LastSourceFolder");
    // This second close has no path to hand on: the list must gain neither an empty entry nor the
    // old path twice.
    EXPECT_TRUE(form->CloseSourceFile());
    EXPECT_EQ(reopenPaths(), QStringList{path});
    EXPECT_EQ(setting("LastSourceFolder"), folder);
}

TEST_F(DocumentTest, TypingIntoAWindows1252DocumentOffersUtf8)
{
    const QString path = put(QStringLiteral("western.txt"), "caf\xe9");
    form->OpenSourceFile(path);
    // The typed character does not exist in Windows-1252, so the document can no longer be saved
    // in the encoding it was opened in.
    userTypesIn(form->MemoIn, QStringLiteral(" \u4e2d"));
    dialogs.answer(Cancel);
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(contents(path), "caf\xe9") << "nothing written when the user declines";
    EXPECT_TRUE(form->SourceModified());
    dialogs.answer(Yes);
    form->SaveSourceFile1->trigger();
    // After the Yes the whole file changes encoding, not only the new character: é goes from the
    // one byte E9 to C3 A9.
    EXPECT_EQ(contents(path), "caf\xc3\xa9 \xe4\xb8\xad");
    EXPECT_FALSE(form->SourceModified());
}

TEST_F(DocumentTest, LongPathsAreShortenedWithTheFullPathAsTooltip)
{
    const QString deep = program.file(
        QStringLiteral("a-rather-long-folder-name/another-long-folder/yet-another-folder"));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString path = deep + QStringLiteral("/story.txt");
    writeFile(QFile::encodeName(path).toStdString(), "x");
    form->OpenSourceFile(path);
    const QString shown = form->StatusBarIn->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("...")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/story.txt")));
    EXPECT_EQ(form->StatusBarIn->toolTip(), path);
    EXPECT_TRUE(form->StatusBarOut->text().isEmpty());
    EXPECT_TRUE(form->StatusBarOut->toolTip().isEmpty());

    // Narrowing the source half reshortens; a short path has no tooltip.
    const QString near = put(QStringLiteral("s.txt"), "y");
    form->OpenSourceFile(near);
    EXPECT_EQ(form->StatusBarIn->text(), near);
    EXPECT_TRUE(form->StatusBarIn->toolTip().isEmpty()) << "a path that fits has no tooltip";
    // The two sizes are added up so that the new pair keeps the same sum and only the divider
    // moves.
    const int total = form->Splitter1->sizes().at(0) + form->Splitter1->sizes().at(1);
    form->Splitter1->setSizes({60, total - 60});
    // Lets the events that follow the new sizes be delivered before the bar's text is read.
    QCoreApplication::processEvents();
    const QString narrow = form->StatusBarIn->text();
    EXPECT_TRUE(narrow.endsWith(QStringLiteral("s.txt")) && narrow.size() < near.size())
        << narrow.toStdString();
    EXPECT_EQ(form->StatusBarIn->toolTip(), near);
}
