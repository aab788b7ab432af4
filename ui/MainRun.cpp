// The scramble run: the pass over a snapshot of the source pane, with the gauge
// and the status line following it and the event loop kept alive between steps.
#include "Main.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/scramble/rulescrambler.h"
#include "core/scramble/runresult.h"
#include "core/windows/progress.h"
#include "platform/eventhandover.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "platform/settingsfile.h"
#include "ui/busystatus.h"
#include "ui/panels.h"

namespace quiffle {

void TFormMain::SetProcessing(bool on)
{
    Processing = on;
    for (QPushButton *b : {ButtonOpen, ButtonSaveAsIn, ButtonQuiffle, ButtonSaveAsOut})
        b->setEnabled(!on);
}

void TFormMain::ButtonQuiffleClick()
{
    prepareScrambleRun();
    SetProcessing(true);
    StopRequested = false;
    setPaneText(MemoOut, QString());
    const std::string snapshot = paneBytes(MemoIn);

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
    const std::string result = !scrambleOptions.isDefault()
                                   ? scrambleWithOptions(snapshot, onProgress, shouldStop)
                                   : scrambleTextBy(letterRule_, snapshot, onProgress, shouldStop);
    // Where the pass ended, finished or stopped, is always what stays shown.
    if (reached >= 0)
        showProgress(reached);
    {
        const BusyStatus busy(StatusText, tr("Showing the processed text..."), result.size());
        finishScrambleRun(snapshot, result.size());
        setPaneBytes(MemoOut, shownRunResult(result, snapshot.size()));
    }
    // The scrambled copy is saved in the source's encoding and line-break form.
    processed_.document.holdCopyOf(source_.document);
    SetProcessing(false);
    StatusText->announceNow();
}

void TFormMain::readLetterRule()
{
    letterRule_ = Settings->read(lettersOfAllAlphabetsKey).trimmed() == QStringLiteral("1")
                      ? LetterRule::unicode
                      : LetterRule::ascii;
    lettersOfAllAlphabets->setChecked(letterRule_ == LetterRule::unicode);
}

void TFormMain::lettersOfAllAlphabetsClick()
{
    letterRule_ = lettersOfAllAlphabets->isChecked() ? LetterRule::unicode : LetterRule::ascii;
    const Result<> written = Settings->write(
        lettersOfAllAlphabetsKey,
        letterRule_ == LetterRule::unicode ? QStringLiteral("1") : QStringLiteral("0"));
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
