// Before a save replaces a file: a file that another program changed since it was
// opened or saved here is not replaced unasked (and coming back to the window offers
// to reload it), and a processed file saved from one source is not replaced by the
// processed text of another without a question.
#include <QDir>
#include <QMenu>
#include <QTest>

#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Adds to DocumentTest what these tests need from outside the window: a file rewritten behind its
// back, and the window losing and regaining activation. The tests script the answers in `dialogs`
// first, then act, then read what was asked from `dialogs.asked`, which keeps growing through a
// test.
class SaveCheckTest : public DocumentTest
{
protected:
    // Another program rewrites the file: more bytes than it had, so that the change
    // shows even within one tick of the clock that stamps files.
    void otherProgramWrites(const QString &path, std::string_view bytes)
    {
        // The check is only that the length differs. It guards the test's own data: with equal
        // lengths, a change made within one clock tick could go unseen and the test would fail now
        // and then. A failed ASSERT leaves this helper only, so the file is then not written while
        // the calling test goes on.
        ASSERT_NE(contents(path).size(), bytes.size());
        writeFile(QFile::encodeName(path).toStdString(), bytes);
    }
    // The user goes to another window and comes back to this one.
    void comeBackToTheWindow()
    {
        // A real second top-level window has to take the activation away. Without it the form
        // would still be active, and activateWindow() below would change nothing for it to react
        // to.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Runs whatever the activation queued, so that a question it leads to is already in
        // `dialogs.asked` when the caller looks.
        QCoreApplication::processEvents();
    }
    std::string askedText(std::size_t i) const
    {
        // The index is checked because this is also used in failure messages, where the number of
        // questions is exactly what went wrong: askedText(1) with one question asked gives an
        // empty string instead of reading past the end.
        return i < dialogs.asked.size() ? dialogs.asked[i].text.toStdString() : std::string();
    }
};

// One answer to the question and its outcome. `replaced` settles both checks at the end of the
// test: which bytes the file holds and whether the source still counts as modified.
struct ChangedOnDiskCase
{
    const char *name;
    Button answer;
    bool replaced;
};

class SaveOverAFileChangedOnDisk : public SaveCheckTest,
                                   public ::testing::WithParamInterface<ChangedOnDiskCase>
{
};

TEST_P(SaveOverAFileChangedOnDisk, AsksBeforeReplacingIt)
{
    // The order makes the conflict: the file is opened, then the pane and the file each change on
    // their own. The answer is set before the key press, since the question comes up while the
    // save is running.
    const QString path = put(QStringLiteral("story.txt"), "the first text\r\n");
    form->OpenSourceFile(path);
    userTypesIn(form->MemoIn, QStringLiteral("typed here"));
    otherProgramWrites(path, "written by another program\r\n");
    dialogs.answer(GetParam().answer);
    // The save is started by its keyboard shortcut from within the pane, so this test also covers
    // the way from Ctrl+S to the save, which the tests that trigger the menu action skip.
    QTest::keyClick(form->MemoIn, Qt::Key_S, Qt::ControlModifier);

    // An ASSERT, because the lines below index asked[0].
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.asked[0].buttons, Yes | Cancel);
    EXPECT_EQ(askedText(0), "The file " + path.toStdString() +
                                " has been changed by another program since it was opened or "
                                "saved here.\rDo you want to replace it with the text in the "
                                "pane?");
    // Typed text lands after the last line break, so a replaced file reads "the first text", CR
    // LF, "typed here". After Cancel the other program's bytes must be there untouched.
    EXPECT_EQ(contents(path), GetParam().replaced ? "the first text\r\ntyped here"
                                                  : "written by another program\r\n");
    // A cancelled save has stored nothing, so the pane must go on counting as modified, or the
    // typed text could later be dropped without a question.
    EXPECT_EQ(form->SourceModified(), !GetParam().replaced);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveOverAFileChangedOnDisk,
                         ::testing::Values(ChangedOnDiskCase{"replace", Yes, true},
                                           ChangedOnDiskCase{"cancel", Cancel, false}),
                         rowName);

// The file as this window wrote it is the one recorded: saving again asks nothing.
TEST_F(SaveCheckTest, SavingTwiceAsksNothing)
{
    // The second round is the one that matters. By then the file holds "text one", which is no
    // longer what was opened; only if the first save recorded its own result does the second find
    // nothing foreign there.
    const QString path = put(QStringLiteral("story.txt"), "text");
    form->OpenSourceFile(path);
    for (const char *more : {" one", " and two"}) {
        userTypesIn(form->MemoIn, QString::fromUtf8(more));
        form->SaveSourceFile1->trigger();
    }
    EXPECT_TRUE(dialogs.asked.empty()) << askedText(0);
    EXPECT_EQ(contents(path), "text one and two");
}

TEST_F(SaveCheckTest, ChangedProcessedFileIsAskedAboutToo)
{
    // The processed text still comes from the source it was saved for, so the question about
    // another source has no cause here. The single question expected is the one about the change
    // on disk.
    form->OpenSourceFile(put(QStringLiteral("story.txt"), "Reading scrambled words"));
    form->ButtonQuiffleClick();
    const QString out = program.file(QStringLiteral("out.txt"));
    form->SaveProcessedFile(out);
    otherProgramWrites(out, "corrected by hand in another editor");
    dialogs.answer(Cancel);
    form->SaveProcessedFile1->trigger();
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(contents(out), "corrected by hand in another editor");
}

// One state of the pane and one answer, with the wording and pane content they lead to. The
// wording depends on `typedFirst` and the content on `answer`, so the four rows cover each
// pairing.
struct ReloadCase
{
    const char *name;
    bool typedFirst; // the pane has changes that are not saved
    Button answer;
    const char *question; // the end of the question
    const char *pane;     // afterwards, as the pane joins its lines
};

class ReloadOnComingBack : public SaveCheckTest, public ::testing::WithParamInterface<ReloadCase>
{
};

TEST_P(ReloadOnComingBack, IsOfferedOnceForEachChange)
{
    // The pane shows "first\r\n" for a file holding "first\n", because paneBytes joins lines with
    // CR LF whatever the file uses. The expected pane texts in the rows are written that way.
    const QString path = put(QStringLiteral("story.txt"), "first\n");
    form->OpenSourceFile(path);
    if (GetParam().typedFirst)
        userTypesIn(form->MemoIn, QStringLiteral("typed"));
    // The three contents are 6, 15 and 23 bytes long, so each rewrite passes the length check in
    // otherProgramWrites.
    otherProgramWrites(path, "second version\n");
    dialogs.answer(GetParam().answer);
    comeBackToTheWindow();

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].buttons, Yes | No);
    EXPECT_TRUE(askedText(0).starts_with("The file " + path.toStdString() +
                                         " has been changed by another program"))
        << askedText(0);
    // Only the start and the end of the question are compared. The start is the same in each row;
    // the end tells the plain offer from the one that warns of losing typed text.
    EXPECT_TRUE(askedText(0).ends_with(GetParam().question)) << askedText(0);
    EXPECT_EQ(paneBytes(form->MemoIn), GetParam().pane);
    EXPECT_EQ(form->SourceFileName(), path);

    // Nothing was written since the last question, so coming back again must stay silent, after No
    // as well as after Yes. A refusal has to be remembered for this one state of the file, or the
    // user would be asked at every return.
    comeBackToTheWindow();
    EXPECT_EQ(dialogs.asked.size(), 1u) << "the same change is not asked about again";
    // Remembering the refusal must not silence later changes: this content is new, so the count
    // goes from 1 to 2.
    otherProgramWrites(path, "third and last version\n");
    dialogs.answer(No);
    comeBackToTheWindow();
    EXPECT_EQ(dialogs.asked.size(), 2u) << "a new change is";
}

// In the last row "typed" follows the line break that ends "first", which is why the kept pane
// reads "first\r\ntyped" and not "firsttyped".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReloadOnComingBack,
    ::testing::Values(
        ReloadCase{"reloaded", false, Yes, "\rDo you want to reload it?", "second version\r\n"},
        ReloadCase{"kept", false, No, "\rDo you want to reload it?", "first\r\n"},
        ReloadCase{"reloaded_over_typed_text", true, Yes,
                   ", and the text in the pane has changes that are not saved.\r"
                   "Do you want to reload the file and lose those changes?",
                   "second version\r\n"},
        ReloadCase{"typed_text_kept", true, No,
                   "Do you want to reload the file and lose those changes?", "first\r\ntyped"}),
    rowName);

// Once reloaded, the pane holds the file as it now is: the next save asks nothing,
// and the file keeps the form it was written in.
TEST_F(SaveCheckTest, ReloadedFileSavesWithoutAQuestionInItsOwnForm)
{
    // The file starts with LF line ends and plain ASCII, and the rewrite below changes both, so a
    // form remembered from the first opening would show up in the saved bytes.
    const QString path = put(QStringLiteral("story.txt"), "first\n");
    form->OpenSourceFile(path);
    // The bytes E9 and E8 stand alone before ordinary ASCII characters, which is not valid UTF-8,
    // so the text has to be read in a single-byte encoding.
    otherProgramWrites(path, "caf\xe9 cr\xe8me\r\n");
    dialogs.answer(Yes);
    comeBackToTheWindow();
    EXPECT_FALSE(form->SourceModified());
    EXPECT_EQ(form->sourceDocument().form().encoding, TextEncoding::Windows1252);
    userTypesIn(form->MemoIn, QStringLiteral("!"));
    form->SaveSourceFile1->trigger();
    // The count is still 1, the reload question itself. A second one would mean that reloading did
    // not record the file's new state.
    EXPECT_EQ(dialogs.asked.size(), 1u) << askedText(1);
    // Saving puts "!" after the CR LF and writes each accented letter as one byte again; as UTF-8
    // it would take two.
    EXPECT_EQ(contents(path), "caf\xe9 cr\xe8me\r\n!");
}

TEST_F(SaveCheckTest, ComingBackAsksNothingWhenNoFileChanged)
{
    // Two returns are tested: one with the file untouched and one with it gone. The check at the
    // end covers both, since `dialogs.asked` is not cleared in between.
    const QString path = put(QStringLiteral("story.txt"), "text");
    form->OpenSourceFile(path);
    comeBackToTheWindow();
    QFile::remove(path); // a removed file: a save loses nothing of it
    comeBackToTheWindow();
    EXPECT_TRUE(dialogs.asked.empty()) << askedText(0);
}

TEST_F(SaveCheckTest, ProcessedFileIsOfferedForReloadingToo)
{
    // The processed file has no opening to be recorded at; its state on disk is known from the
    // save below, and the rewrite is measured against that.
    form->OpenSourceFile(put(QStringLiteral("story.txt"), "Reading scrambled words"));
    form->ButtonQuiffleClick();
    const QString out = program.file(QStringLiteral("out.txt"));
    form->SaveProcessedFile(out);
    otherProgramWrites(out, "corrected by hand in another editor");
    dialogs.answer(Yes);
    comeBackToTheWindow();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_NE(askedText(0).find(out.toStdString()), std::string::npos);
    EXPECT_EQ(paneBytes(form->MemoOut), "corrected by hand in another editor");
    // After the reload the pane and the file agree, so nothing is left to save.
    EXPECT_FALSE(form->ProcessedModified());
}

// --- A processed file saved from another source ------------------------------------

struct SecondSourceCase
{
    const char *name;
    Button answer;
    bool firstReplaced;
    bool savedAs;
};

// A plain save goes to the file last saved to. Once another source has been opened and processed,
// that file still holds the first source's result, and these rows go through the three ways out of
// the question.
class PlainSaveAfterASecondSource : public SaveCheckTest,
                                    public ::testing::WithParamInterface<SecondSourceCase>
{
};

TEST_P(PlainSaveAfterASecondSource, AsksBeforeReplacingTheFirstResult)
{
    QDir(program.dir.path()).mkdir(QStringLiteral("b"));
    form->OpenSourceFile(put(QStringLiteral("a.txt"), "Reading scrambled words"));
    form->ButtonQuiffleClick();
    const QString firstResult = program.file(QStringLiteral("a-out.txt"));
    form->SaveProcessedFile(firstResult);
    // Read now, because the second run replaces the text in the pane and the file is then the only
    // place that holds the first result.
    const std::string firstText = contents(firstResult);
    const QString second = put(QStringLiteral("b/b.md"), "Another source entirely");
    // Opening and processing the second source leaves a-out.txt as the target of a plain save,
    // which is what brings up the question.
    form->OpenSourceFile(second);
    form->ButtonQuiffleClick();

    dialogs.answer(GetParam().answer);
    const QString elsewhere = program.file(QStringLiteral("b/chosen.md"));
    // A file is lined up only for the row that answers No. The count of file requests further down
    // checks that the other two answers open no save dialog.
    if (GetParam().savedAs)
        dialogs.chooseFile(elsewhere);
    form->SaveProcessedFile1->trigger();

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].buttons, Yes | No | Cancel);
    EXPECT_EQ(askedText(0), "The file " + firstResult.toStdString() +
                                " holds the processed text of another source.\rDo you want to "
                                "replace it? Choose No to save the processed text under "
                                "another name.");
    const std::string secondText = paneBytes(form->MemoOut);
    EXPECT_EQ(contents(firstResult), GetParam().firstReplaced ? secondText : firstText);
    ASSERT_EQ(dialogs.fileRequests.size(), GetParam().savedAs ? 1u : 0u);
    if (GetParam().savedAs) {
        // The proposal follows the source now open, not the last save: the folder is b/, though
        // a-out.txt lies one level up, and b.md becomes b-scrambled.md with its extension kept.
        EXPECT_EQ(dialogs.fileRequests[0].folder, program.file(QStringLiteral("b/")));
        EXPECT_EQ(dialogs.fileRequests[0].fileName,
                  program.file(QStringLiteral("b/b-scrambled.md")));
        EXPECT_EQ(contents(elsewhere), secondText);
    }
    // Yes and No both end with the text stored in some file; only Cancel leaves it unsaved.
    EXPECT_EQ(form->ProcessedModified(), GetParam().answer == Cancel);
}

INSTANTIATE_TEST_SUITE_P(Answers, PlainSaveAfterASecondSource,
                         ::testing::Values(SecondSourceCase{"replace", Yes, true, false},
                                           SecondSourceCase{"save_as", No, false, true},
                                           SecondSourceCase{"cancel", Cancel, false, false}),
                         rowName);

TEST_F(SaveCheckTest, RunAgainFromTheSameSourceSavesWithoutAQuestion)
{
    // What counts is the source, not the run: a second run gives a new result, but one that
    // belongs to a.txt as before, so it may replace the saved one.
    form->OpenSourceFile(put(QStringLiteral("a.txt"), "Reading scrambled words"));
    form->ButtonQuiffleClick();
    const QString result = program.file(QStringLiteral("a-out.txt"));
    form->SaveProcessedFile(result);
    form->ButtonQuiffleClick();
    form->SaveProcessedFile1->trigger();
    EXPECT_TRUE(dialogs.asked.empty()) << askedText(0);
    EXPECT_EQ(contents(result), paneBytes(form->MemoOut));
}

// The result and the answer key are proposed beside the source they come from.
TEST_F(SaveCheckTest, SaveDialogsStartBesideTheSource)
{
    QDir(program.dir.path()).mkdir(QStringLiteral("texts"));
    form->OpenSourceFile(put(QStringLiteral("texts/story.txt"), "Reading scrambled words"));
    form->ButtonQuiffleClick();
    // std::nullopt plays a user who leaves the dialog without choosing. Nothing is saved, but the
    // request is recorded, and its proposed folder and name are all this test looks at.
    dialogs.chooseFile(std::nullopt);
    form->SaveProcessedFile1->trigger();
    dialogs.chooseFile(std::nullopt);
    // Emitted by hand, as opening the File menu would do. trigger() has no effect on a disabled
    // action, so the menu must have had its chance to update the entry first.
    form->File1->aboutToShow();
    form->SaveAnswerKey1->trigger();

    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].folder, program.file(QStringLiteral("texts/")));
    EXPECT_EQ(dialogs.fileRequests[0].fileName,
              program.file(QStringLiteral("texts/story-scrambled.txt")));
    EXPECT_EQ(dialogs.fileRequests[1].folder, program.file(QStringLiteral("texts/")));
    EXPECT_EQ(dialogs.fileRequests[1].fileName,
              program.file(QStringLiteral("texts/story-key.csv")));
}

} // namespace
