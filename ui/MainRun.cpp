// The scramble run: the pass over a snapshot of the source pane, with the gauge
// and the status line following it and the event loop kept alive between steps.
#include "Main.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/dataset/blockstext.h"
#include "core/dataset/datasetrun.h"
#include "core/engine/recipefields.h"
#include "core/engine/runnotice.h"
#include "core/engine/scramblerun.h"
#include "core/text/textfile.h"
#include "core/windows/progress.h"
#include "platform/eventhandover.h"
#include "platform/failure.h"
#include "platform/panefill.h"
#include "platform/panetext.h"
#include "platform/settingsfile.h"
#include "ui/busystatus.h"
#include "ui/panels.h"

namespace quiffle {

namespace {

// The text as independent blocks on every processor, from the run's start seed
// (the option's rule: whatever the text's size, so that the window always gives
// what quiffle-cli --blocks gives). The window's thread only waits for the blocks,
// running the event loop every slice of the hand-over.
dataset::BlocksTextResult scrambleAsBlocks(engine::ScrambleRun &run, std::string_view text,
                                           const std::function<void(double)> &onProgress,
                                           const std::function<bool()> &shouldStop)
{
    engine::Recipe recipe = run.recipe();
    recipe.seed = run.startSeed();
    // A run without a seed of its own hands the shared generator a seed moved on, as
    // after a chain's draws: the next run does not repeat this one.
    run.drawOnce();
    return dataset::scrambleBlocks(
        {recipe, run.prepared(), dataset::availableProcessors()}, text, onProgress, shouldStop,
        std::chrono::duration_cast<std::chrono::milliseconds>(SlicedHandover::slice));
}

} // namespace

void TFormMain::SetProcessing(bool on)
{
    Processing = on;
    for (QPushButton *b : {ButtonOpen, ButtonSaveAsIn, ButtonQuiffle, ButtonSaveAsOut})
        b->setEnabled(!on);
}

void TFormMain::ButtonQuiffleClick()
{
    const std::unique_ptr<engine::ScrambleRun> run = openScrambleRun();
    SetProcessing(true);
    StopRequested = false;
    setPaneText(MemoOut, QString());
    std::string snapshot = paneBytes(MemoIn);
    // Blocks are cut by the bytes, so they are cut in the line breaks of the source's
    // file (LF, CR LF or CR): the result is quiffle-cli --blocks's for that file.
    if (scramblesBlocks_ && source_.document.form().lineBreak != LineBreak::CrLf)
        snapshot = withLineBreaks(snapshot, source_.document.form().lineBreak);
    const std::size_t sourceSize = snapshot.size();

    // The pass reports millions of steps; the window looks once a slice. Only then
    // is the progress worked out and set, and the slice's loop run paints it: the
    // gauge and the text move at the screen's pace, not the step's. A close
    // request handled in that loop is seen before the next step.
    shownGauge_ = Gauge1->value();
    shownHundredths_ = -1;
    SlicedHandover handover;
    double reached = -1;
    const auto onProgress = [this, &handover, &reached](double p) {
        reached = p;
        if (handover.due()) {
            showProgress(p);
            handover.handOver();
        }
    };
    const auto shouldStop = [this] { return StopRequested; };
    // Shared with the processed pane, which shows a big text's first screen at once
    // and takes the rest between turns of the event loop.
    std::shared_ptr<const std::string> result;
    bool blocksStopped = false;
    if (scramblesBlocks_) {
        // The blocks' progress comes a slice apart at most, on this thread.
        SlicedHandover::Clock::time_point lastTurn = SlicedHandover::Clock::now();
        const auto onBlocks = [this, &handover, &reached, &lastTurn](double p) {
            reached = p;
            if (SlicedHandover::Clock::now() - lastTurn >= SlicedHandover::slice) {
                showProgress(p);
                handover.handOver();
                lastTurn = SlicedHandover::Clock::now();
            }
        };
        dataset::BlocksTextResult blocks = scrambleAsBlocks(*run, snapshot, onBlocks, shouldStop);
        blocksStopped = blocks.stopped;
        result = std::make_shared<const std::string>(std::move(blocks.text));
    } else {
        result = std::make_shared<const std::string>(
            run->scrambleText(snapshot, onProgress, shouldStop));
    }
    // Where the pass ended, finished or stopped, is always what stays shown.
    if (reached >= 0)
        showProgress(reached);
    if (blocksStopped)
        StatusText->setText(
            tr("Stopped at %1% of the text: the blocks finished, whole and in order, are "
               "processed.")
                .arg(QString::fromStdString(formatHundredths(
                    percentHundredths(reached < 0 ? 0 : reached), decimalSeparator_))));
    const std::string *source = nullptr;
    {
        const BusyStatus busy(StatusText, tr("Showing the processed text..."), result->size());
        source = &finishScrambleRun(*run, std::move(snapshot), result->size());
        fillPaneInSlices(MemoOut, result, shownRunResult(*result, sourceSize));
        changedWordMarks->runShown(changedWordsFinder());
    }
    // The scrambled copy is saved in the source's encoding and line-break form.
    processed_.document.holdCopyOf(source_.document);
    SetProcessing(false);
    // The source stays with this run's record even when the notice starts another.
    const std::shared_ptr<LastRun> record = lastRun_;
    if (result->size() == sourceSize)
        tellWhatTheRunLeft(*source, *result);
    StatusText->announceNow();
}

// A run over a text it could not change, or whose letters of another alphabet it left
// as they were, says why on the status line; where the rule of every alphabet would
// change them, the user is offered it.
void TFormMain::tellWhatTheRunLeft(const std::string &snapshot, const std::string &result)
{
    const std::optional<engine::RunNotice> notice = engine::runNotice(snapshot, result, recipe_);
    if (!notice)
        return;
    const QString script = QString::fromStdString(notice->script);
    using Kind = engine::RunNotice::Kind;
    switch (notice->kind) {
    case Kind::otherAlphabet: {
        StatusText->setText(tr("No word changed: the text's letters are %1; Options > Letters of "
                               "All Alphabets scrambles them.")
                                .arg(script));
        MessageRequest offer;
        offer.kind = MessageKind::Warning;
        offer.text = tr("No word changed: the text's letters are %1.\nTurn on Letters of All "
                        "Alphabets and scramble again?")
                         .arg(script);
        offer.buttons = Yes | No;
        if (dialogs_.message(offer) == Yes) {
            lettersOfAllAlphabets->setChecked(true);
            lettersOfAllAlphabetsClick();
            ButtonQuiffleClick();
        }
        return;
    }
    case Kind::otherAlphabetLeft:
        StatusText->setText(tr("The %1 letters were left as they are; Options > Letters of All "
                               "Alphabets scrambles them.")
                                .arg(script));
        return;
    case Kind::noLetters:
        StatusText->setText(tr("No word changed: the text has no letters."));
        return;
    case Kind::noShare:
        StatusText->setText(tr("No word changed: the share of words to change is 0 %."));
        return;
    case Kind::tooShort:
        StatusText->setText(
            tr("No word changed: no word is as long as the shortest word changed."));
        return;
    case Kind::noRoomForGap:
        StatusText->setText(
            tr("No word changed: no word is long enough for a swap across a gap of %1.")
                .arg(recipe_.options.gap));
        return;
    case Kind::nothingChanged:
        StatusText->setText(tr("No word changed with these options."));
        return;
    }
}

void TFormMain::readLetterRule()
{
    const engine::RecipeField &field = *engine::recipeFieldByFlag("letters");
    (void)engine::readSetting(field, Settings->read(field.setting).trimmed().toStdString(),
                              recipe_);
    lettersOfAllAlphabets->setChecked(recipe_.letters == LetterRule::unicode);
}

void TFormMain::lettersOfAllAlphabetsClick()
{
    recipe_.letters = lettersOfAllAlphabets->isChecked() ? LetterRule::unicode : LetterRule::ascii;
    const engine::RecipeField &field = *engine::recipeFieldByFlag("letters");
    const Result<> written = Settings->write(
        field.setting, QString::fromStdString(engine::settingValue(field, recipe_)));
    if (!written)
        reportFailure(dialogs_, written.message());
}

bool TFormMain::showProgress(double percent)
{
    bool changed = false;
    const int gauge = gaugePosition(percent);
    if (gauge != shownGauge_) {
        shownGauge_ = gauge;
        Gauge1->setValue(gauge);
        changed = true;
    }
    const long long hundredths = percentHundredths(percent);
    if (hundredths != shownHundredths_) {
        shownHundredths_ = hundredths;
        StatusText->setText(
            tr("%1% processed.")
                .arg(QString::fromStdString(formatHundredths(hundredths, decimalSeparator_))));
        changed = true;
    }
    return changed;
}

} // namespace quiffle
