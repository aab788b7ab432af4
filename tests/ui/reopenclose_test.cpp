// The Reopen submenu, the File menu's availability and the closing sequence.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "platform/panetext.h"
#include "tests/ui/documentfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Drives the main window through opening, editing, running and closing documents, then compares
// the resulting reopen list, menu states, pane text and stored settings with exact expected
// values. The reopen list is seen from several sides: the window's own list, the paths that
// itemPaths reads from the data of the submenu's actions, and the setting written on closing. Menu
// states are gathered by availability, which refreshes the File menu and returns its flags as one
// comparable value. Dialog answers are scripted before the step that raises the dialog, because
// the prompt is answered inside that call.
QStringList itemPaths(QMenu *menu)
{
    QStringList paths;
    for (QAction *a : menu->actions())
        paths << a->data().toString();
    return paths;
}

} // namespace

TEST_F(DocumentTest, ElevenOpenedFilesLeaveTheNinePreviousOnes)
{
    QStringList paths;
    for (int i = 0; i < 11; ++i) {
        paths << put(QStringLiteral("file%1.txt").arg(i), "x");
        form->OpenSourceFile(paths.back());
    }
    QStringList expected;
    // Newest first: file10 is the open document and so is not listed, file9 down to file1 fill the
    // nine places, and file0 has dropped off the end.
    for (int i = 9; i >= 1; --i)
        expected << paths[i];
    EXPECT_EQ(reopenPaths(), expected);
    EXPECT_EQ(itemPaths(form->Reopen1), expected);
    EXPECT_FALSE(reopenPaths().contains(paths[10]));
}

TEST_F(DocumentTest, ReopeningAnEntrySwapsItWithTheOpenDocument)
{
    const QString a = put(QStringLiteral("a.txt"), "A");
    const QString b = put(QStringLiteral("b.txt"), "B");
    form->OpenSourceFile(a);
    form->OpenSourceFile(b);
    ASSERT_EQ(reopenPaths(), QStringList{a});
    form->Reopen1->actions().at(0)->trigger();
    QCoreApplication::processEvents(); // the clicked item is destroyed after its click
    EXPECT_EQ(form->SourceFileName(), a);
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("A"));
    EXPECT_EQ(reopenPaths(), QStringList{b});
}

TEST_F(DocumentTest, ReopenAsksFirstAndYesSavesBeforeOpeningTheChosenEntry)
{
    const QString a = put(QStringLiteral("a.txt"), "A");
    const QString b = put(QStringLiteral("b.txt"), "B");
    form->OpenSourceFile(a);
    form->OpenSourceFile(b);
    userTypesIn(form->MemoIn, QStringLiteral("+"));
    dialogs.answer(Yes);
    // Saving goes to a newly chosen name, so b.txt keeps its old text and the open document
    // becomes c.txt before a.txt is opened. That is why the list ends as c.txt, b.txt: both were
    // left behind in turn, and a.txt went out of it on being opened.
    dialogs.chooseFile(program.file(QStringLiteral("c.txt")));
    form->Reopen1->actions().at(0)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(contents(program.file(QStringLiteral("c.txt"))), "B+");
    EXPECT_EQ(form->SourceFileName(), a)
        << "the entry chosen opens, whatever the save did to the list";
    EXPECT_EQ(reopenPaths(), QStringList{program.file(QStringLiteral("c.txt"))} << b);

    userTypesIn(form->MemoIn, QStringLiteral("!"));
    dialogs.answer(No);
    // Index 1 is b.txt, since c.txt now stands at the head of the list.
    form->Reopen1->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->SourceFileName(), b);
    EXPECT_EQ(contents(a), "A") << "No opens without saving";
}

TEST_F(DocumentTest, PathsDifferingInCaseOrHoldingAmpersandsAreTheirOwnEntries)
{
    const QString lower = put(QStringLiteral("story.txt"), "lower");
    const QString upper = put(QStringLiteral("STORY.TXT"), "upper");
    const QString amp = put(QStringLiteral("R&D notes.txt"), "research");
    form->OpenSourceFile(lower);
    form->OpenSourceFile(upper);
    form->OpenSourceFile(amp);
    form->OpenSourceFile(put(QStringLiteral("last.txt"), "last"));
    EXPECT_EQ(reopenPaths(), (QStringList{amp, upper, lower}));
    const QAction *ampItem = form->Reopen1->actions().at(0);
    // Qt menus take a single ampersand as a shortcut marker, so the visible text doubles it. The
    // path in the action's data stays undoubled, which is what lets the trigger below open the
    // right file.
    EXPECT_TRUE(ampItem->text().contains(QStringLiteral("R&&D"))) << ampItem->text().toStdString();
    form->Reopen1->actions().at(0)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->SourceFileName(), amp);
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("research"));
}

TEST_F(DocumentTest, HandEditedLongStoredListIsCutToNineWhenRead)
{
    std::string list = "[";
    for (int i = 0; i < 1000; ++i)
        list += (i ? "," : "") + std::string("/f") + std::to_string(i) + ".txt";
    // The settings must be on disk before the second window is built, since that window's list is
    // checked straight after construction.
    writeFile(QFile::encodeName(program.settingsFile()).toStdString(),
              "[Main]\r\nReOpenList=" + list + "]\r\n");
    TFormMain again(servicesWith(dialogs), program.executable());
    // An assertion that ends the test, because front() and back() below are undefined on an empty
    // list.
    ASSERT_EQ(again.Reopen1->actions().size(), 9);
    EXPECT_EQ(again.Reopen1->actions().front()->data().toString(), QStringLiteral("/f0.txt"));
    EXPECT_EQ(again.Reopen1->actions().back()->data().toString(), QStringLiteral("/f8.txt"));
    again.AddToReopenList(QStringLiteral("/new.txt"));
    // The list was already full, so adding an entry at the head has to push one out for the size
    // to stay at nine.
    EXPECT_EQ(again.Reopen1->actions().size(), 9);
    EXPECT_EQ(again.ReopenList.front(), "/new.txt");
}

// Filled by position, so the order of these fields must match the order in availability and in
// each expected list. An empty Availability{} has every flag false.
struct Availability
{
    bool open, reopen, save, saveAs, close, saveOut, saveOutAs, closeOut, print, printOut;
    bool operator==(const Availability &) const = default;
};

Availability availability(TFormMain &form)
{
    // Applies the enabling rules first; without it the flags read below could date from an earlier
    // state of the window.
    form.File1Click();
    return {form.Open1->isEnabled(),
            form.Reopen1->menuAction()->isEnabled(),
            form.SaveSourceFile1->isEnabled(),
            form.SaveSourceFileAs1->isEnabled(),
            form.CloseSourceFile1->isEnabled(),
            form.SaveProcessedFile1->isEnabled(),
            form.SaveProcessedFileAs1->isEnabled(),
            form.CloseProcessedFile1->isEnabled(),
            form.PrintSourceFile1->isEnabled(),
            form.PrintProcessedFile1->isEnabled()};
}

TEST_F(DocumentTest, FileMenuOffersWhatApplies)
{
    EXPECT_EQ(availability(*form),
              (Availability{true, false, false, true, false, false, true, false, false, false}));
    userTypesIn(form->MemoIn, QStringLiteral("typed"));
    EXPECT_EQ(availability(*form),
              (Availability{true, false, true, true, true, false, true, false, true, false}));
    // After the run everything is on offer except Reopen, whose list is still empty.
    form->ButtonQuiffleClick();
    EXPECT_EQ(availability(*form),
              (Availability{true, false, true, true, true, true, true, true, true, true}));
    EXPECT_TRUE(form->SetUpPrinter1->isEnabled());
    EXPECT_TRUE(form->Exit2->isEnabled());

    // Sets up the edge cases directly: a list with one entry, a source holding only a line break,
    // and an empty processed pane.
    form->ReopenList = {"/r.txt"};
    setPaneText(form->MemoIn, QStringLiteral("\n"));
    setPaneText(form->MemoOut, QString());
    const Availability a = availability(*form);
    EXPECT_TRUE(a.reopen);
    EXPECT_TRUE(a.print) << "a single line break is a line";
    EXPECT_FALSE(a.printOut);
}

TEST_F(DocumentTest, OpeningTheFileMenuAppliesTheRules)
{
    // Shows the real menu instead of calling File1Click, so the test also covers the connection
    // between the two. popup() returns at once, unlike exec(), which would block here.
    form->File1->popup(form->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->Reopen1->menuAction()->isEnabled());
    EXPECT_FALSE(form->SaveSourceFile1->isEnabled());
    EXPECT_TRUE(form->Open1->isEnabled());
    form->File1->hide();
}

TEST_F(DocumentTest, TheBarButtonsRunTheirCommands)
{
    const QString path = put(QStringLiteral("b.txt"), "button text");
    dialogs.chooseFile(path);
    QTest::mouseClick(form->ButtonOpen, Qt::LeftButton);
    EXPECT_EQ(form->SourceFileName(), path);
    dialogs.chooseFile(std::nullopt);
    QTest::mouseClick(form->ButtonSaveAsIn, Qt::LeftButton);
    dialogs.chooseFile(std::nullopt);
    QTest::mouseClick(form->ButtonSaveAsOut, Qt::LeftButton);
    ASSERT_EQ(dialogs.fileRequests.size(), 3u);
    // Saving the source proposes its current path, while the processed text has no name yet and
    // proposes none.
    EXPECT_EQ(dialogs.fileRequests[1].fileName, path);
    EXPECT_TRUE(dialogs.fileRequests[2].fileName.isEmpty());
}

TEST_F(DocumentTest, DuringARunOnlyPrinterSetUpAndExitRemain)
{
    typeLongSource();
    form->ReopenList = {"/r.txt"};
    bool checked = false;
    duringRun([&] {
        // The callback can come more than once and outside a run; only its first call during
        // processing does the checks.
        if (!form->Processing || checked)
            return;
        checked = true;
        endRun();
        EXPECT_EQ(availability(*form), Availability{});
        EXPECT_TRUE(form->SetUpPrinter1->isEnabled());
        EXPECT_TRUE(form->Exit2->isEnabled());
    });
    form->ButtonQuiffleClick();
    stopWatching();
    // Without this the test would pass even if the callback had never reached its checks.
    EXPECT_TRUE(checked);
}

TEST_F(DocumentTest, ClosingWithNothingUnsavedStoresTheLastSourceAtTheHead)
{
    const QString path = put(QStringLiteral("doc.txt"), "text");
    form->OpenSourceFile(path);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(setting("ReOpenList"), "[" + path.toStdString() + "]");
    EXPECT_EQ(setting("InFileName"), "");
    EXPECT_EQ(setting("OutFileName"), "");
}

TEST_F(DocumentTest, RefusalAtTheProcessedPromptLeavesTheSourceClosed)
{
    const QString path = put(QStringLiteral("doc.txt"), "text");
    form->OpenSourceFile(path);
    form->ButtonQuiffleClick();
    // Only the processed text is unsaved here, as the source was opened and left unedited, so this
    // is the first prompt that closing raises.
    dialogs.answerWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.text, QStringLiteral("Processed file is not saved.\rDo you want to save it?"));
        // The source is closed before the processed prompt comes up.
        EXPECT_TRUE(form->MemoIn->toPlainText().isEmpty());
        EXPECT_EQ(form->ReopenList.front(), path.toStdString());
        return Cancel;
    });
    // Closing goes in two stages and the first is not undone: Cancel keeps the window and the
    // processed text, but the source stays closed and its path stays in the reopen list.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->SourceFileName().isEmpty());
    EXPECT_FALSE(form->MemoOut->toPlainText().isEmpty());
}

TEST_F(DocumentTest, UnsavedSourceAsksAndCancelKeepsEverything)
{
    userTypesIn(form->MemoIn, QStringLiteral("unsaved"));
    dialogs.answer(Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("unsaved"));
    // The text is still unsaved after Cancel, so the second attempt asks again, and No lets the
    // window close.
    dialogs.answer(No);
    EXPECT_TRUE(form->close());
}
