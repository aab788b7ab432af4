// Options > Scramble Options > Independent blocks on every processor: kept in the
// settings file, a run that gives quiffle-cli --blocks's bytes and key for the same
// seed (a small text too, as its one block), a stop that keeps whole blocks in
// order and says so, the event loop turning meanwhile, and the changed words marked
// in every block.
#include <sched.h>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/dataset/blocksformat.h"
#include "core/dataset/blockstext.h"
#include "core/dataset/datasetrequest.h"
#include "core/engine/derivedseed.h"
#include "platform/panefill.h"
#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/OptionsDialog.h"
#include "ui/changedwordmarks.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// About `bytes` of lines of many lengths, so that blocks end in the middle of the
// pane's packed paragraphs.
std::string windowBlocksText(std::size_t bytes)
{
    const char *words[] = {"Reading",  "scrambled", "letters",   "is",   "easier",
                           "than",     "it",        "looks",     "says", "the",
                           "research", "Cambridge", "remarkable"};
    std::string text;
    for (std::size_t line = 0; text.size() < bytes; ++line) {
        for (std::size_t w = 0; w < 2 + line % 23; ++w) {
            text += words[(line * 5 + w * 7) % 13];
            text += ' ';
        }
        text += "\r\n";
    }
    return text;
}

struct BlocksCliRun
{
    std::string out;
    std::string key;
};

BlocksCliRun runBlocksCli(const std::string &bytes, QStringList args, const QString &keyPath)
{
    QProcess cli;
    args << QStringLiteral("--key") << keyPath << QStringLiteral("-o")
         << keyPath + QStringLiteral(".out");
    cli.start(QStringLiteral(QUIFFLE_CLI_PATH), args);
    cli.write(bytes.data(), static_cast<qint64>(bytes.size()));
    cli.closeWriteChannel();
    cli.waitForFinished(60'000);
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return {DocumentTest::contents(keyPath + QStringLiteral(".out")),
            DocumentTest::contents(keyPath)};
}

std::string keyAfterProgramLine(const std::string &key)
{
    return key.substr(key.find('\n') + 1);
}

// Where each block of the text ends.
std::vector<std::size_t> blockEnds(std::string_view text)
{
    std::vector<std::size_t> ends;
    const std::unique_ptr<dataset::RecordSplitter> splitter =
        dataset::makeBlocksFormat()->splitter();
    for (std::size_t at = 0; at < text.size();) {
        at += splitter->next(text.substr(at), true).length;
        ends.push_back(at);
    }
    return ends;
}

// The processors the process may run on, for the length of a test.
class Processors
{
public:
    explicit Processors(int count)
    {
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        for (int cpu = 0, added = 0; cpu < CPU_SETSIZE && added < count; ++cpu)
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &fewer);
                ++added;
            }
        sched_setaffinity(0, sizeof fewer, &fewer);
    }
    ~Processors() { sched_setaffinity(0, sizeof saved_, &saved_); }
    Processors(const Processors &) = delete;
    Processors &operator=(const Processors &) = delete;

private:
    cpu_set_t saved_;
};

class BlocksRun : public DocumentTest
{
protected:
    void setOptions(bool blocks, std::optional<std::uint32_t> seed)
    {
        form->runOptionsDialog = [blocks, seed](OptionsDialog &dialog) {
            (seed ? dialog.fixedSeed : dialog.randomSeed)->setChecked(true);
            dialog.seedText->setText(seed ? QString::number(*seed) : QString());
            dialog.independentBlocks->setChecked(blocks);
            return true;
        };
        form->ScrambleOptions1->trigger();
    }
    std::string scrambleWithSeed(const std::string &text, std::uint32_t seed)
    {
        setOptions(true, seed);
        setPaneBytes(form->MemoIn, text);
        form->ButtonQuiffleClick();
        finishPaneFill(form->MemoOut);
        return paneBytes(form->MemoOut);
    }
    void saveKey(const QString &path)
    {
        dialogs.chooseFile(path);
        form->File1->aboutToShow();
        ASSERT_TRUE(form->SaveAnswerKey1->isEnabled());
        form->SaveAnswerKey1->trigger();
    }
};

TEST_F(BlocksRun, OptionIsKeptInTheSettingsAndExplained)
{
    EXPECT_FALSE(form->scramblesBlocks());
    bool shownChecked = true;
    QString explained;
    form->runOptionsDialog = [&](OptionsDialog &dialog) {
        shownChecked = dialog.independentBlocks->isChecked();
        explained = dialog.blocksExplained->text();
        dialog.independentBlocks->setChecked(true);
        return true;
    };
    form->ScrambleOptions1->trigger();
    EXPECT_FALSE(shownChecked);
    EXPECT_TRUE(explained.contains(QStringLiteral("quiffle-cli --blocks")))
        << explained.toStdString();
    EXPECT_TRUE(explained.contains(QStringLiteral("1 MiB")));
    EXPECT_TRUE(form->scramblesBlocks());
    EXPECT_EQ(setting("ScrambleBlocks"), "1");

    // A new window reads it back, and the dialog shows it; Restore Defaults clears it.
    form.reset();
    SetUp();
    EXPECT_TRUE(form->scramblesBlocks());
    form->runOptionsDialog = [&](OptionsDialog &dialog) {
        shownChecked = dialog.independentBlocks->isChecked();
        dialog.restoreDefaultsButton->click();
        return true;
    };
    form->ScrambleOptions1->trigger();
    EXPECT_TRUE(shownChecked);
    EXPECT_FALSE(form->scramblesBlocks());
    EXPECT_EQ(setting("ScrambleBlocks"), "0");
}

struct SizeCase
{
    const char *name;
    std::size_t bytes;
};

class BlocksAgainstCli : public BlocksRun, public ::testing::WithParamInterface<SizeCase>
{
};

// The window's bytes and key are quiffle-cli --blocks's for the seed, for one
// thread or several; a text of one block too, which is not the chain's output.
TEST_P(BlocksAgainstCli, GiveTheSameOutputAndKey)
{
    const std::string text = windowBlocksText(GetParam().bytes);
    const std::string window = scrambleWithSeed(text, 1234);
    const std::string snapshot = paneBytes(form->MemoIn);
    ASSERT_EQ(snapshot, text);
    EXPECT_EQ(form->lastRunSeed(), std::optional<std::uint32_t>(1234));
    EXPECT_TRUE(form->ButtonQuiffle->toolTip().contains(QStringLiteral("independent blocks")));
    const QString keyPath = program.file(QStringLiteral("window.csv"));
    saveKey(keyPath);
    for (const char *jobs : {"--jobs=1", "--jobs=3"}) {
        const BlocksCliRun cli = runBlocksCli(
            snapshot,
            {QStringLiteral("--blocks"), QStringLiteral("--seed=1234"), QString::fromLatin1(jobs)},
            program.file(QStringLiteral("cli.csv")));
        EXPECT_TRUE(window == cli.out) << jobs;
        EXPECT_TRUE(keyAfterProgramLine(contents(keyPath)) == keyAfterProgramLine(cli.key)) << jobs;
    }
    EXPECT_TRUE(contents(keyPath).starts_with("# program,quiffle " QUIFFLE_VERSION_TEXT "\r\n"));
    // The core's run on two threads, and the one chain the window gives without it.
    engine::Recipe recipe = form->recipe();
    recipe.seed = 1234;
    const dataset::BlocksTextResult core = dataset::scrambleBlocks(
        {recipe, {}, 2}, text, [](double) {}, [] { return false; });
    EXPECT_TRUE(core.text == window);
    setOptions(false, 1234);
    form->ButtonQuiffleClick();
    finishPaneFill(form->MemoOut);
    EXPECT_NE(paneBytes(form->MemoOut), window);
    EXPECT_EQ(paneBytes(form->MemoOut).size(), window.size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlocksAgainstCli,
                         ::testing::Values(SizeCase{"one_line", 60},
                                           SizeCase{"under_a_block", 300'000},
                                           SizeCase{"three_blocks_and_a_bit", (3u << 20) + 4321}),
                         quiffle::testing::rowName);

struct FormCase
{
    const char *name;
    const char *lineBreak;
};

class BlocksOfAFile : public BlocksRun, public ::testing::WithParamInterface<FormCase>
{
};

// A file of LF or CR line breaks is cut where quiffle-cli cuts the file: the processed
// text saved in the source's form, and the key, are quiffle-cli --blocks's for it.
TEST_P(BlocksOfAFile, IsCutAsQuiffleCliCutsTheFile)
{
    std::string text;
    const std::string crLf = windowBlocksText((std::size_t{2} << 20) + 777);
    for (std::size_t at = 0, end = 0; at < crLf.size(); at = end + 2) {
        end = crLf.find("\r\n", at);
        text.append(crLf, at, end - at).append(GetParam().lineBreak);
    }
    const QString source = put(QStringLiteral("story.txt"), text);
    setOptions(true, 99);
    form->OpenSourceFile(source);
    form->ButtonQuiffleClick();
    const QString saved = program.file(QStringLiteral("story-scrambled.txt"));
    form->SaveProcessedFile(saved);
    const QString keyPath = program.file(QStringLiteral("window.csv"));
    saveKey(keyPath);

    QProcess cli;
    const QString cliKey = program.file(QStringLiteral("cli.csv"));
    cli.start(QStringLiteral(QUIFFLE_CLI_PATH),
              {QStringLiteral("--blocks"), QStringLiteral("--seed=99"), QStringLiteral("--key"),
               cliKey, QStringLiteral("-o"), program.file(QStringLiteral("cli.txt")), source});
    ASSERT_TRUE(cli.waitForFinished(60'000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const std::string out = contents(saved);
    EXPECT_EQ(out.size(), text.size());
    EXPECT_TRUE(out == contents(program.file(QStringLiteral("cli.txt"))));
    EXPECT_TRUE(keyAfterProgramLine(contents(keyPath)) == keyAfterProgramLine(contents(cliKey)));
}

INSTANTIATE_TEST_SUITE_P(Forms, BlocksOfAFile,
                         ::testing::Values(FormCase{"lf", "\n"}, FormCase{"cr", "\r"},
                                           FormCase{"crlf", "\r\n"}),
                         quiffle::testing::rowName);

// Runs without a seed of their own differ from one another, as chains do.
TEST_F(BlocksRun, RunsWithoutASeedMoveTheGeneratorOn)
{
    setOptions(true, std::nullopt);
    setPaneBytes(form->MemoIn, windowBlocksText(5000));
    form->ButtonQuiffleClick();
    const std::optional<std::uint32_t> first = form->lastRunSeed();
    const std::string once = paneBytes(form->MemoOut);
    form->ButtonQuiffleClick();
    EXPECT_NE(form->lastRunSeed(), first);
    EXPECT_NE(paneBytes(form->MemoOut), once);
}

// A stop keeps the blocks finished, whole and in order, and the status line says so;
// the event loop turns while the blocks run on their threads, and the key covers
// what was kept.
TEST_F(BlocksRun, StopKeepsWholeBlocksInOrder)
{
    const Processors two(2);
    const std::string text = windowBlocksText(std::size_t{40} << 20);
    setOptions(true, 77);
    setPaneBytes(form->MemoIn, text);
    engine::Recipe recipe = form->recipe();
    recipe.seed = 77;
    const std::string full = dataset::scrambleBlocks(
                                 {recipe, {}, 2}, text, [](double) {}, [] { return false; })
                                 .text;

    int turns = 0;
    duringRun([&] {
        if (!form->Processing)
            return;
        ++turns;
        if (form->Gauge1->value() >= form->Gauge1->maximum() / 10)
            endRun();
    });
    form->ButtonQuiffleClick();
    stopWatching();
    finishPaneFill(form->MemoOut);
    const std::string kept = paneBytes(form->MemoOut);
    EXPECT_GE(turns, 2) << "the event loop did not turn during the run";
    ASSERT_LT(kept.size(), text.size()) << "the run was not stopped";
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(kept == full.substr(0, kept.size())) << "not the blocks' prefix";
    const std::vector<std::size_t> ends = blockEnds(text);
    EXPECT_NE(std::find(ends.begin(), ends.end(), kept.size()), ends.end())
        << kept.size() << " is no block's end";
    EXPECT_TRUE(form->StatusText->text().startsWith(QStringLiteral("Stopped at ")))
        << form->StatusText->text().toStdString();
    EXPECT_TRUE(form->StatusText->text().contains(QStringLiteral("blocks finished")));
    EXPECT_TRUE(form->ButtonQuiffle->isEnabled());

    const QString keyPath = program.file(QStringLiteral("stopped.csv"));
    saveKey(keyPath);
    const std::string key = contents(keyPath);
    const std::string lastKept = std::to_string(blockEnds(kept).size() - 1) + ",0,,";
    EXPECT_NE(key.find("\r\n" + lastKept), std::string::npos);
    EXPECT_EQ(key.find("\r\n" + std::to_string(blockEnds(kept).size()) + ",0,,"),
              std::string::npos);
}

// The marks stand on exactly the words changed, in the blocks after the first too.
TEST_F(BlocksRun, ChangedWordsAreMarkedInEveryBlock)
{
    const std::string text = windowBlocksText((std::size_t{2} << 20) + 999);
    (void)scrambleWithSeed(text, 5);
    form->HighlightChangedWords1->trigger();
    ASSERT_TRUE(form->HighlightChangedWords1->isChecked());
    const QString source = paneText(form->MemoIn);
    const QString shown = paneText(form->MemoOut);
    ASSERT_EQ(source.size(), shown.size());
    std::vector<PaneMark> changed;
    for (int i = 0; i < source.size();) {
        if (!source.at(i).isLetter()) {
            ++i;
            continue;
        }
        int end = i;
        while (end < source.size() && source.at(end).isLetter())
            ++end;
        if (source.mid(i, end - i) != shown.mid(i, end - i))
            changed.push_back({i, end - i});
        i = end;
    }
    ASSERT_GT(changed.size(), 1000u);
    const std::vector<PaneMark> &marks = form->changedWordMarks->marks();
    ASSERT_EQ(marks.size(), changed.size());
    EXPECT_TRUE(marks == changed);
}

} // namespace
