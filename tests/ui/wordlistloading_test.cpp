// The word list of a run is read off the window's thread: the event loop goes on
// under the busy pointer, and what is not a regular file is refused at once.
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <sys/stat.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/panetext.h"
#include "platform/workaside.h"
#include "tests/support/pipeunblocker.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/OptionsDialog.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

bool busyPointerShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// The work waits for a timer of the window's thread: it ends only if the event loop
// runs while it goes on.
TEST(RunAside, KeepsTheEventLoopGoingUnderTheBusyPointer)
{
    std::atomic<bool> timerFired = false;
    bool busyWhenFired = false;
    QTimer::singleShot(0, [&] {
        busyWhenFired = busyPointerShown();
        timerFired = true;
    });
    bool sawTheTimer = false;
    runAside([&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!timerFired && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawTheTimer = timerFired;
    });
    EXPECT_TRUE(sawTheTimer);
    EXPECT_TRUE(busyWhenFired);
    EXPECT_FALSE(busyPointerShown()) << "the pointer is back once the work is done";
}

TEST(RunAside, PassesOnWhatTheWorkThrows)
{
    EXPECT_THROW(runAside([] { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_FALSE(busyPointerShown());
}

class WordListLoadingTest : public DocumentTest
{
protected:
    // The list the next runs read, as the settings or the Options dialog give it.
    void useWordList(const QString &path)
    {
        form->runOptionsDialog = [&path](OptionsDialog &dialog) {
            dialog.wordListPath->setText(path);
            return true;
        };
        form->ScrambleOptions1->trigger();
        ASSERT_EQ(form->recipe().options.wordList, path.toStdString());
    }
    // Runs with the list; the report the run gave, or nothing.
    QString runWithList(const QString &path)
    {
        useWordList(path);
        typeSource(QStringLiteral("Reading a scrambled text"));
        dialogs.answer(Ok);
        form->ButtonQuiffle->click();
        return dialogs.asked.empty() ? QString() : dialogs.asked.back().text;
    }
};

// A pipe left in the settings froze the window for good; a folder was taken as a
// list of no words.
struct RefusedCase
{
    const char *name;
    QString (*make)(const QString &folder);
    const char *reason;
};

QString namedPipe(const QString &folder)
{
    const QString path = folder + QStringLiteral("/words.txt");
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

QString folderOfLists(const QString &folder)
{
    QDir(folder).mkdir(QStringLiteral("lists"));
    return folder + QStringLiteral("/lists");
}

class RefusedWordListInTheWindow : public WordListLoadingTest,
                                   public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedWordListInTheWindow, IsReportedAndTheRunDoesNotStart)
{
    const QString path = GetParam().make(program.dir.path());
    PipeUnblocker unblocker(QFile::encodeName(program.dir.path()).toStdString());
    const QString report = runWithList(path);
    EXPECT_FALSE(unblocker.hadToUnblock()) << "the window waited on a pipe";
    EXPECT_EQ(report.toStdString(), "A list of words cannot be read.\nword list: cannot open '" +
                                        path.toStdString() + "': " + GetParam().reason + ".");
    EXPECT_TRUE(paneIsEmpty(form->MemoOut));
    EXPECT_FALSE(form->Processing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWordListInTheWindow,
    ::testing::Values(RefusedCase{"named_pipe", namedPipe,
                                  "Is a FIFO (named pipe), not a regular file"},
                      RefusedCase{"folder", folderOfLists, "Is a directory"}),
    rowName);

// A list big enough to take a while: the window goes on painting and running its
// timers under the busy pointer while it is read, before the run starts.
TEST_F(WordListLoadingTest, BigListIsReadWithTheEventLoopGoing)
{
    std::string words;
    for (int i = 0; i < 1'000'000; ++i)
        words += "word" + std::to_string(i) + "\n";
    const QString list = put(QStringLiteral("big.txt"), words);
    int ticksWhileReading = 0;
    duringRun([&] {
        if (!form->Processing && busyPointerShown())
            ++ticksWhileReading;
    });
    useWordList(list);
    typeSource(QStringLiteral("Reading a scrambled text"));
    form->ButtonQuiffle->click();
    stopWatching();
    EXPECT_GT(ticksWhileReading, 0);
    EXPECT_FALSE(paneIsEmpty(form->MemoOut)) << "the run went on with the list";
}

} // namespace
