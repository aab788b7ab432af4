// The scramble run in the real window against the plain pass (the literal rule) and
// the program's own whole-text pass over the same text, under both letter rules;
// beside it what the run's parts cost per step: a bare loop that runs the event
// loop every step, the exact hand-over and the sliced hand-over with nothing
// arriving, and the step-wise pass with nobody watching.
// The text is 1 MB unless a size in MB is given. Run it under a real X server
// (xvfb-run) to include painting; it prints its figures.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include "bench/corpus.h"
#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "platform/dialogs.h"
#include "platform/eventhandover.h"
#include "platform/fonts.h"
#include "platform/panefill.h"
#include "platform/panetext.h"
#include "platform/services.h"
#include "tests/support/literalscrambler.h"
#include "ui/Main.h"
#include "ui/panels.h"

namespace {

double seconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double perStep(double s, std::size_t steps)
{
    return s * 1e6 / static_cast<double>(steps);
}

// The run in the window, with how often the event loop woke during it, and when
// the processed pane held all of the result (a big one follows its first screen).
double timedRun(quiffle::TFormMain &form, std::uint64_t &loopRuns, double &whole)
{
    loopRuns = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         &form, [&loopRuns] { ++loopRuns; });
    QElapsedTimer timer;
    timer.start();
    form.ButtonQuiffleClick();
    const double s = seconds(timer);
    QObject::disconnect(counting);
    while (quiffle::paneFilling(form.MemoOut))
        QCoreApplication::processEvents();
    whole = seconds(timer);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    quiffle::QtDialogs dialogs;
    QTemporaryDir folder;
    quiffle::QtDesktopOpener opener;
    quiffle::QtPrinter printer;
    quiffle::TFormMain form(quiffle::Services{dialogs, opener, printer},
                            folder.filePath(QStringLiteral("quiffle")));
    form.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents();
    form.TimerCloseSplash->stop();
    form.EnableMainControls(true);

    const std::size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 1;
    const std::string text = quiffle::bench::licenceText(megabytes * 1'000'000);
    quiffle::setPaneBytes(form.MemoIn, text); // as a file is opened
    const std::string snapshot = quiffle::paneBytes(form.MemoIn);
    std::size_t steps = 0;
    QElapsedTimer timer;
    timer.start();
    quiffle::ScrambleText(
        snapshot, [&](double) { ++steps; }, [] { return false; });
    const double stepwise = seconds(timer);
    std::size_t unicodeSteps = 0;
    quiffle::scrambleUnicodeText(
        snapshot, [&](double) { ++unicodeSteps; }, [] { return false; });

    // The costly per-step figures on at most a million steps.
    const std::size_t sample = std::min<std::size_t>(steps, 1'000'000);
    timer.restart();
    for (std::size_t i = 0; i < sample; ++i)
        QCoreApplication::processEvents();
    const double bare = seconds(timer);

    std::uint64_t exactRuns = 0;
    timer.restart();
    {
        quiffle::EventHandover handover;
        for (std::size_t i = 0; i < sample; ++i)
            handover.afterStep();
        exactRuns = handover.dispatches();
    }
    const double exact = seconds(timer);

    // One run of the loop that paints a changed gauge and status text: what each
    // slice costs at most during a run.
    const int paints = 200;
    timer.restart();
    for (int i = 0; i < paints; ++i) {
        form.Gauge1->setValue(i % 100);
        form.StatusText->setText(QString::number(i) + QStringLiteral("% processed."));
        QCoreApplication::processEvents();
    }
    const double painted = seconds(timer) / paints;

    std::uint64_t slicedRuns = 0;
    std::uint64_t clockReads = 0;
    timer.restart();
    {
        quiffle::SlicedHandover handover;
        for (std::size_t i = 0; i < steps; ++i)
            handover.afterStep();
        slicedRuns = handover.dispatches();
        clockReads = handover.clockReads();
    }
    const double sliced = seconds(timer);

    timer.restart();
    const std::string plain = quiffle::reference::literalText(snapshot);
    const double plainPass = seconds(timer);
    timer.restart();
    const std::string own = quiffle::ScrambleText(snapshot);
    const double ownPass = seconds(timer);
    timer.restart();
    const std::string plainUnicode = quiffle::scrambleUnicodeText(snapshot);
    const double plainUnicodePass = seconds(timer);

    // The run's parts on their own: the snapshot of the source pane, the pass with
    // the hand-over, and filling the processed pane (emptied first, as the run does).
    timer.restart();
    const std::string again = quiffle::paneBytes(form.MemoIn);
    const double snapshotPart = seconds(timer);
    timer.restart();
    std::string passed;
    {
        quiffle::SlicedHandover handover;
        passed = quiffle::ScrambleText(
            again, [&](double) { handover.afterStep(); }, [] { return false; });
    }
    const double passPart = seconds(timer);
    timer.restart();
    quiffle::setPaneText(form.MemoOut, QString());
    quiffle::setPaneBytes(form.MemoOut, passed);
    const double fillPart = seconds(timer);
    quiffle::setPaneText(form.MemoOut, QString());

    std::uint64_t asciiLoopRuns = 0;
    double runWhole = 0;
    const double run = timedRun(form, asciiLoopRuns, runWhole);
    form.lettersOfAllAlphabets->setChecked(true);
    std::uint64_t unicodeLoopRuns = 0;
    double unicodeWhole = 0;
    const double unicodeRun = timedRun(form, unicodeLoopRuns, unicodeWhole);
    form.lettersOfAllAlphabets->setChecked(false);

    std::printf("platform        %s, %s\n", qPrintable(QGuiApplication::platformName()),
                QAbstractEventDispatcher::instance()->metaObject()->className());
    std::printf("text            %zu bytes, %zu steps (%zu under every alphabet)\n",
                snapshot.size(), steps, unicodeSteps);
    std::printf("banner timer    %s, every %d ms; slice %lld us\n",
                form.TimerChangeAd->isActive() ? "running" : "stopped",
                form.TimerChangeAd->interval(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                           quiffle::SlicedHandover::slice)
                                           .count()));
    std::printf("bare loop       %.3f us per step (%zu steps)\n", perStep(bare, sample), sample);
    std::printf("exact handover  %.3f us per step, nothing arriving (loop ran %llu times)\n",
                perStep(exact, sample), static_cast<unsigned long long>(exactRuns));
    std::printf("painted loop    %.1f us per run of the loop with a changed gauge and text\n",
                painted * 1e6);
    std::printf("sliced handover %.4f us per step, nothing arriving (loop ran %llu times, "
                "clock read %llu times)\n",
                perStep(sliced, steps), static_cast<unsigned long long>(slicedRuns),
                static_cast<unsigned long long>(clockReads));
    std::printf("step-wise pass  %.3f s (%.4f us per step), nobody watching\n", stepwise,
                perStep(stepwise, steps));
    std::printf("plain pass      %.3f s (%zu bytes out)\n", plainPass, plain.size());
    std::printf("own pass        %.3f s (%zu bytes out), the whole-text pass nobody watches\n",
                ownPass, own.size());
    std::printf("run's parts     snapshot %.3f s, pass with hand-over %.3f s, fill pane %.3f s\n",
                snapshotPart, passPart, fillPart);
    std::printf("run in window   %.3f s (%.4f us per step), loop ran %llu times\n", run,
                perStep(run, steps), static_cast<unsigned long long>(asciiLoopRuns));
    std::printf("run / plain     %.2f\n", run / plainPass);
    std::printf("run / own pass  %.2f; the whole text in the pane after %.3f s (%.2f)\n",
                run / ownPass, runWhole, runWhole / ownPass);
    std::printf("every alphabet  plain %.3f s (%zu bytes out), run in window %.3f s "
                "(%.4f us per step), loop ran %llu times, whole in the pane after %.3f s\n",
                plainUnicodePass, plainUnicode.size(), unicodeRun,
                perStep(unicodeRun, unicodeSteps), static_cast<unsigned long long>(unicodeLoopRuns),
                unicodeWhole);
    std::printf("run / plain     %.2f (every alphabet)\n", unicodeRun / plainUnicodePass);
    return 0;
}
