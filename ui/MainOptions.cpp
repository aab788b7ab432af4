// The scramble options in the window: the Options dialog and its settings, the seed
// a run starts from, the run with options, and the answer key of the last run.
#include "Main.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/dataset/blockstext.h"
#include "core/dataset/datasetrun.h"
#include "core/engine/csvkey.h"
#include "core/engine/presets.h"
#include "core/engine/recipefields.h"
#include "core/engine/scramblerun.h"
#include "core/files/fileidentity.h"
#include "core/files/filewriter.h"
#include "core/settings/settingslocation.h"
#include "platform/accesskeys.h"
#include "platform/coretexts.h"
#include "platform/failure.h"
#include "platform/qtstrings.h"
#include "platform/settingsfile.h"
#include "ui/busystatus.h"
#include "ui/panels.h"
#include "ui/presetsdialog.h"
#include "ui/wordlistloading.h"

namespace quiffle {

// What the answer key of the last run is made again from: the same text, seed and
// recipe give the same draws, so the run need not keep a row per word.
struct TFormMain::LastRun
{
    std::string source; // the part of the text the run got through
    std::uint32_t seed;
    engine::Recipe recipe;
    engine::Prepared prepared;
    bool blocks; // scrambled as independent blocks from the seed
};

namespace {

// The fields the Options dialog edits: all but the letter rule, which is a menu item.
bool editedByTheDialog(const engine::RecipeField &field)
{
    return &field.setting != &lettersOfAllAlphabetsKey;
}

} // namespace

void TFormMain::createScrambleOptionItems()
{
    ScrambleOptions1 =
        addItem(Options1, tr("Scramble Options..."), &TFormMain::ScrambleOptions1Click);
    Presets1 = addItem(Options1, tr("Presets..."), &TFormMain::Presets1Click);
    Presets1->setStatusTip(tr("The options of the studies people repeat, and your own"));
    runPresetsDialog = [](PresetsDialog &dialog) { dialog.exec(); };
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
    for (const engine::RecipeField &field : engine::recipeFields()) {
        if (!editedByTheDialog(field))
            continue;
        // A path keeps its spaces; a value that cannot be read leaves the default.
        QString text = Settings->read(field.setting);
        if (!field.isPath)
            text = text.trimmed();
        (void)engine::readSetting(field, text.toStdString(), recipe_);
    }
    scramblesBlocks_ = Settings->read(scrambleBlocksKey).trimmed() == QStringLiteral("1");
}

void TFormMain::ScrambleOptions1Click()
{
    OptionsDialog dialog(this, dialogs_, recipe_.options, recipe_.seed, lastRunSeed_);
    dialog.setBlocks(scramblesBlocks_);
    if (!runOptionsDialog(dialog))
        return;
    recipe_.options = dialog.options();
    recipe_.seed = dialog.seed();
    scramblesBlocks_ = dialog.blocks();
    writeScrambleOptions();
}

void TFormMain::writeScrambleOptions()
{
    std::vector<SettingWrite> writes;
    for (const engine::RecipeField &field : engine::recipeFields())
        if (editedByTheDialog(field))
            writes.push_back(
                {&field.setting, QString::fromStdString(engine::settingValue(field, recipe_))});
    writes.push_back(
        {&scrambleBlocksKey, scramblesBlocks_ ? QStringLiteral("1") : QStringLiteral("0")});
    writeSettings(writes);
}

void TFormMain::Presets1Click()
{
    PresetsDialog dialog(this, dialogs_, recipe_, Settings->readPresets(),
                         [this](const std::vector<engine::Preset> &presets) {
                             return Settings->writePresets(presets);
                         });
    runPresetsDialog(dialog);
    if (!dialog.chosen())
        return;
    const engine::Result<engine::Recipe> recipe = engine::applyPreset(*dialog.chosen(), recipe_);
    if (!recipe)
        throw Failure(coreText(recipe.message()));
    recipe_ = *recipe;
    writeScrambleOptions();
    StatusText->setText(tr("Preset %1: %2")
                            .arg(QString::fromStdString(dialog.chosen()->name),
                                 QString::fromStdString(engine::presetFlags(recipe_))));
}

std::unique_ptr<engine::ScrambleRun> TFormMain::openScrambleRun()
{
    // The list is read for every run (the file may have changed since it was chosen),
    // off the window's thread: a big list must not freeze the window.
    engine::Result<std::unique_ptr<engine::ScrambleRun>> run = openScrambleRunAside(recipe_);
    if (!run)
        throw Failure(tr("A list of words cannot be read.\n%1").arg(coreText(run.message())));
    lastRunSeed_ = (*run)->startSeed();
    setQuiffleToolTip(scramblesBlocks_
                          ? tr("Seed of the last run: %1, as independent blocks").arg(*lastRunSeed_)
                          : tr("Seed of the last run: %1").arg(*lastRunSeed_));
    return std::move(*run);
}

const std::string &TFormMain::finishScrambleRun(const engine::ScrambleRun &run,
                                                std::string snapshot, std::size_t done)
{
    auto last = std::make_shared<LastRun>();
    // A whole run keeps the snapshot itself: a copy of a big text costs time and,
    // for a moment, its size again.
    if (done < snapshot.size())
        last->source = snapshot.substr(0, done);
    else
        last->source = std::move(snapshot);
    last->seed = run.startSeed();
    last->recipe = run.recipe();
    last->prepared = run.prepared();
    last->blocks = scramblesBlocks_;
    lastRun_ = std::move(last);
    return lastRun_->source;
}

namespace {

// The places of a run's changed words, for the processed pane's marks.
class PlaceSink : public KeySink
{
public:
    void changedWord(const ChangedWord &word) override
    {
        std::uint64_t characters = 0;
        for (const char c : word.scrambled)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        places.push_back({word.line, word.column, characters});
    }
    std::vector<WordPlace> places;
};

// The key of a run of independent blocks: quiffle-cli --blocks's, with each word's
// block as its record, made on every processor.
std::string blocksKeyText(const engine::Recipe &recipe, const engine::Prepared &prepared,
                          const std::string &source)
{
    return dataset::blocksAnswerKey("quiffle " QUIFFLE_VERSION_TEXT,
                                    {recipe, prepared, dataset::availableProcessors()}, source);
}

} // namespace

ChangedWordMarks::Finder TFormMain::changedWordsFinder() const
{
    const std::shared_ptr<LastRun> last = lastRun_;
    if (!last)
        return nullptr;
    return [last] {
        engine::Recipe recipe = last->recipe;
        recipe.seed = last->seed;
        PlaceSink sink;
        ChangedWordMarks::Found found;
        if (last->blocks) {
            found.text =
                dataset::scrambleBlocksWithWords(recipe, last->prepared, last->source, sink);
        } else {
            engine::ScrambleRun run(recipe, last->prepared);
            run.setKeySink(&sink);
            found.text = run.scramble(last->source);
        }
        found.places = std::move(sink.places);
        return found;
    };
}

// A key saved over the source's or the processed text's file would destroy that text:
// refused by the file's identity, so a link or a second name of the file is caught.
void TFormMain::refuseKeyOverDocument(const QString &path) const
{
    const std::string target = path.toStdString();
    if (!SourceFileName().isEmpty() && samePathTarget(target, SourceFileName().toStdString()))
        throw Failure(tr("The answer key cannot be saved as %1: that is the source file.")
                          .arg(shownPath(path)));
    if (!ProcessedFileName().isEmpty() && samePathTarget(target, ProcessedFileName().toStdString()))
        throw Failure(tr("The answer key cannot be saved as %1: that is the processed file.")
                          .arg(shownPath(path)));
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
    const BusyStatus busy(StatusText, tr("Saving the answer key..."), last.source.size());
    // A run of its own from the last run's seed: the shared generator goes on for the
    // banners and the next run as if this never drew.
    engine::Recipe recipe = last.recipe;
    recipe.seed = last.seed;
    const std::string text = last.blocks ? blocksKeyText(recipe, last.prepared, last.source) : [&] {
        engine::ScrambleRun run(recipe, last.prepared);
        engine::CsvKeySink sink;
        run.setKeySink(&sink);
        (void)run.scramble(last.source);
        return engine::answerKeyHeader("quiffle " QUIFFLE_VERSION_TEXT, last.recipe, last.seed) +
               sink.rows();
    }();
    FileWriter writer(path->toStdString());
    FileError error = writer.error();
    if (error.ok())
        error = writer.write(text);
    if (error.ok())
        error = writer.commit();
    if (!error.ok())
        throw Failure(withReason(tr("Unable to write to %1").arg(shownPath(*path)), error.reason));
}

} // namespace quiffle
