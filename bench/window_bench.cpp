// The scramble run in the real window against the plain pass over the same text,
// a bare loop that runs the event loop once per step, and the hand-over alone.
// The text is 1 MB unless a size in MB is given. Run it under a real X server
// (xvfb-run) to include painting; it prints its figures.
#include <cstdint>
#include <cstdio>
#include <string>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "bench/corpus.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "platform/dialogs.h"
#include "platform/eventhandover.h"
#include "platform/fonts.h"
#include "platform/panetext.h"
#include "platform/services.h"
#include "tests/support/literalscrambler.h"
#include "ui/Main.h"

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
    quiffle::setPaneText(form.MemoIn, quiffle::paneTextFromBytes(text));
    const std::string snapshot = quiffle::paneBytes(form.MemoIn);
    std::size_t steps = 0;
    quiffle::ScrambleText(
        snapshot, [&](double) { ++steps; }, [] { return false; });

    QElapsedTimer timer;
    timer.start();
    for (std::size_t i = 0; i < steps; ++i)
        QCoreApplication::processEvents();
    const double bare = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    // The same number of hand-overs when nothing but the banner timer happens.
    std::uint64_t handedOver = 0;
    bool watching = false;
    timer.restart();
    {
        quiffle::EventHandover handover;
        for (std::size_t i = 0; i < steps; ++i)
            handover.afterStep();
        handedOver = handover.dispatches();
        watching = handover.watching();
    }
    const double idle = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    timer.restart();
    const std::string plain = quiffle::reference::literalText(snapshot);
    const double plainPass = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    timer.restart();
    form.ButtonQuiffleClick();
    const double run = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    std::printf("platform       %s, %s\n", qPrintable(QGuiApplication::platformName()),
                QAbstractEventDispatcher::instance()->metaObject()->className());
    std::printf("text           %zu bytes, %zu steps\n", snapshot.size(), steps);
    std::printf("banner timer   %s, every %d ms\n",
                form.TimerChangeAd->isActive() ? "running" : "stopped",
                form.TimerChangeAd->interval());
    std::printf("bare loop      %.3f s (%.2f us per step)\n", bare,
                bare * 1e6 / static_cast<double>(steps));
    std::printf("idle handover  %.3f s (%.2f us per step), loop ran %llu times, %s\n", idle,
                idle * 1e6 / static_cast<double>(steps),
                static_cast<unsigned long long>(handedOver),
                watching ? "watching the loop" : "running the loop every step");
    std::printf("run in window  %.3f s (%.2f us per step)\n", run,
                run * 1e6 / static_cast<double>(steps));
    std::printf("plain pass     %.3f s (%zu bytes out)\n", plainPass, plain.size());
    std::printf("run / bare     %.3f\n", run / bare);
    std::printf("run / plain    %.1f\n", run / plainPass);
    return 0;
}
