// The scramble options in the window: the Options dialog and its settings, the seed
// a run starts from, the run with options, and the answer key of the last run.
#include "Main.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/files/fileidentity.h"
#include "core/files/filewriter.h"
#include "core/scramble/answerkey.h"
#include "core/scramble/optionspass.h"
#include "core/scramble/random.h"
#include "core/scramble/wordlist.h"
#include "core/settings/settingslocation.h"
#include "platform/accesskeys.h"
#include "platform/coretexts.h"
#include "platform/failure.h"
#include "platform/settingsfile.h"
#include "platform/wordlistloading.h"

namespace quiffle {

// What the answer key of the last run is made again from: the same text, seed and
// options give the same draws, so the run need not keep a row per word.
struct TFormMain::LastRun
{
    std::string source; // the part of the text the run got through
    std::uint32_t seed;
    LetterRule rule;
    ScrambleOptions options;
    std::shared_ptr<const WordList> list;
};

namespace {

std::string settingText(const SettingsFile &settings, const SettingKey &key)
{
    return settings.read(key).trimmed().toStdString();
}

} // namespace

void TFormMain::createScrambleOptionItems()
{
    ScrambleOptions1 =
        addItem(Options1, tr("Scramble Options..."), &TFormMain::ScrambleOptions1Click);
    SaveAnswerKey1 = new QAction(File1);
    setPlainCaption(SaveAnswerKey1, tr("Save Answer Key..."));
    connect(SaveAnswerKey1, &QAction::triggered, this,
            [this] { guarded([this] { SaveAnswerKey1Click(); }); });
    File1->insertAction(PrintSourceFile1, SaveAnswerKey1);
    File1->insertSeparator(PrintSourceFile1);
    SaveAnswerKey1->setEnabled(false);
    connect(File1, &QMenu::aboutToShow, this,
            [this] { SaveAnswerKey1->setEnabled(!Processing && lastRun_ != nullptr); });
    runOptionsDialog = [](OptionsDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
}

void TFormMain::readScrambleOptions()
{
    const SettingsFile &s = *Settings;
    ScrambleOptions o;
    o.minimumLength =
        parseMinimumLength(settingText(s, scrambleMinimumLengthKey)).value_or(o.minimumLength);
    o.sharePercent = parseSharePercent(settingText(s, scrambleShareKey)).value_or(o.sharePercent);
    o.mode = changeModeNamed(settingText(s, scrambleModeKey)).value_or(o.mode);
    o.gap = parseGap(settingText(s, scrambleGapKey)).value_or(o.gap);
    o.only = movableLettersNamed(settingText(s, scrambleOnlyKey)).value_or(o.only);
    o.wordList = s.read(scrambleWordListKey).toStdString();
    scrambleOptions = o;
    scrambleSeed = parseSeedText(settingText(s, scrambleSeedKey));
}

void TFormMain::ScrambleOptions1Click()
{
    OptionsDialog dialog(this, dialogs_, scrambleOptions, scrambleSeed, lastRunSeed);
    if (!runOptionsDialog(dialog))
        return;
    scrambleOptions = dialog.options();
    scrambleSeed = dialog.seed();
    const ScrambleOptions &o = scrambleOptions;
    const auto text = [](std::string_view v) {
        return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
    };
    writeSettings({
        {&scrambleSeedKey, scrambleSeed ? QString::number(*scrambleSeed) : QString()},
        {&scrambleMinimumLengthKey, QString::number(o.minimumLength)},
        {&scrambleShareKey, QString::number(o.sharePercent)},
        {&scrambleModeKey, text(changeModeName(o.mode))},
        {&scrambleGapKey, QString::number(o.gap)},
        {&scrambleOnlyKey, text(movableLettersName(o.only))},
        {&scrambleWordListKey, QString::fromStdString(o.wordList)},
    });
}

void TFormMain::prepareScrambleRun()
{
    const std::string &path = scrambleOptions.wordList;
    if (path.empty()) {
        wordList_.reset();
    } else {
        // Read for every run (the file may have changed since it was chosen), aside:
        // a big list must not freeze the window.
        WordListRead read = readWordListAside(path);
        if (!read.why.empty())
            throw Failure(tr("The word list cannot be read.\n%1").arg(coreText(read.why)));
        wordList_ = std::move(read.list);
    }
    if (scrambleSeed)
        setRandomSeed(*scrambleSeed);
    lastRunSeed = randomSeed();
    ButtonQuiffle->setToolTip(tr("Seed of the last run: %1").arg(*lastRunSeed));
}

std::string TFormMain::scrambleWithOptions(const std::string &snapshot,
                                           const std::function<void(double)> &onProgress,
                                           const std::function<bool()> &shouldStop)
{
    OptionsRun run(scrambleOptions, letterRule_, wordList_.get(), false);
    return scrambleTextWithOptions(snapshot, run, onProgress, shouldStop);
}

void TFormMain::finishScrambleRun(const std::string &snapshot, std::size_t done)
{
    auto last = std::make_shared<LastRun>();
    last->source = snapshot.substr(0, done);
    last->seed = lastRunSeed.value_or(0);
    last->rule = letterRule_;
    last->options = scrambleOptions;
    last->list = wordList_;
    lastRun_ = std::move(last);
}

// A key saved over the source's or the processed text's file would destroy that text:
// refused by the file's identity, so a link or a second name of the file is caught.
void TFormMain::refuseKeyOverDocument(const QString &path) const
{
    const std::string target = path.toStdString();
    if (!SourceFileName().isEmpty() && samePathTarget(target, SourceFileName().toStdString()))
        throw Failure(
            tr("The answer key cannot be saved as %1: that is the source file.").arg(path));
    if (!ProcessedFileName().isEmpty() && samePathTarget(target, ProcessedFileName().toStdString()))
        throw Failure(
            tr("The answer key cannot be saved as %1: that is the processed file.").arg(path));
}

void TFormMain::SaveAnswerKey1Click()
{
    if (!lastRun_)
        return;
    FileDialogRequest request;
    request.title = tr("Save Answer Key");
    // Beside the source the processed text was made from: "<source>-key.csv".
    const std::string source = processedDocument().origin().sourcePath();
    request.folder = source.empty() ? ProcessedFolder() : QString::fromStdString(folderOf(source));
    request.fileName = QString::fromStdString(answerKeyFileName(source));
    request.filters = {tr("CSV Files (*.csv)"), tr("All Files (*)")};
    request.defaultSuffix = QStringLiteral("csv");
    request.confirmOverwrite = true;
    const std::optional<QString> path = dialogs_.saveFileName(this, request);
    if (!path)
        return;
    refuseKeyOverDocument(*path);
    const LastRun &last = *lastRun_;
    // The generator goes on for the banners and the next run as if this never drew.
    const std::uint32_t kept = randomSeed();
    setRandomSeed(last.seed);
    OptionsRun run(last.options, last.rule, last.list.get(), true);
    scrambleTextWithOptions(last.source, run);
    setRandomSeed(kept);
    const std::string text =
        answerKeyHeader("quiffle " QUIFFLE_VERSION_TEXT, last.seed, last.rule, last.options) +
        run.keyRows();
    FileWriter writer(path->toStdString());
    FileError error = writer.error();
    if (error.ok())
        error = writer.write(text);
    if (error.ok())
        error = writer.commit();
    if (!error.ok())
        throw Failure(withReason(tr("Unable to write to %1").arg(*path), error.reason));
}

} // namespace quiffle
