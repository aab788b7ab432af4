// The scramble run: the pass over a snapshot of the source pane, with the gauge
// and the status line following it and the event loop kept alive between steps.
#include "Main.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/progress.h"
#include "core/scrambler.h"
#include "core/texts.h"
#include "platform/panetext.h"
#include "ui/Panels.h"

namespace quiffle {

void TFormMain::SetProcessing(bool on)
{
    Processing = on;
    for (QPushButton *b : {ButtonOpen, ButtonSaveAsIn, ButtonQuiffle, ButtonSaveAsOut})
        b->setEnabled(!on);
}

void TFormMain::ButtonQuiffleClick()
{
    SetProcessing(true);
    StopRequested = false;
    SetPaneText(MemoOut, QString());
    const std::string snapshot = PaneBytes(MemoIn);

    // Repainting is what costs: the gauge and the text are touched only when what
    // they show changes, not on every step.
    shownGauge_ = Gauge1->value();
    shownHundredths_ = -1;
    const std::string result = ScrambleText(
        snapshot, [this](double p) { showProgress(p); }, [this] { return StopRequested; });
    SetPaneBytes(MemoOut, shownRunResult(result, snapshot.size()));
    ProcessedModified = true;
    // The scrambled copy is saved in the source's encoding and line-break form.
    ProcessedEncoding = SourceEncoding;
    ProcessedLineBreak = SourceLineBreak;
    SetProcessing(false);
}

void TFormMain::showProgress(double percent)
{
    const int gauge = gaugePosition(percent);
    if (gauge != shownGauge_) {
        shownGauge_ = gauge;
        Gauge1->setValue(gauge);
    }
    const long long hundredths = percentHundredths(percent);
    if (hundredths != shownHundredths_) {
        shownHundredths_ = hundredths;
        StatusText->setText(
            QString::fromStdString(formatHundredths(hundredths, decimalSeparator_)) +
            QStringLiteral("% processed."));
    }
    // Every step hands over to the event loop, whatever it costs: only the loop
    // itself can tell whether something waits. Qt offers no public test for it,
    // and anything cheaper (a time slice, polling the X socket, a dispatcher
    // built on Qt's private headers) either holds an event for more than one step
    // or misses the sources that platform themes and plugins add to the loop.
    QCoreApplication::processEvents();
}

} // namespace quiffle
