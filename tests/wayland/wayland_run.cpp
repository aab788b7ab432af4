// The window program under a Wayland compositor: started with a file on its command
// line, it opens it once the splash has gone, runs Quiffle over it while the event
// loop keeps turning, saves the result and quits. Started by run_wayland.sh, which
// provides the compositor; prints what it measured and exits 0 when all held.
#include <chrono>
#include <cstdio>
#include <string>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/panetext.h"
#include "ui/Main.h"
#include "ui/panels.h"
#include "ui/startup.h"

namespace {

using quiffle::TFormMain;

int failures = 0;

void check(bool held, const char *what)
{
    std::printf("%s: %s\n", held ? "ok" : "FAILED", what);
    if (!held)
        ++failures;
}

TFormMain *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = dynamic_cast<TFormMain *>(w))
            return form;
    return nullptr;
}

void runAndQuit(TFormMain &form, const QString &source, const QString &saved)
{
    check(QGuiApplication::platformName() == QStringLiteral("wayland"), "the platform is Wayland");
    std::printf("event dispatcher: %s\n",
                QAbstractEventDispatcher::instance()->metaObject()->className());
    const qint64 size = QFile(source).size();
    // The file has LF line breaks, as the pane's text does.
    check(quiffle::paneText(form.MemoIn).toUtf8().size() == size,
          "the file named on the command line fills the source pane");

    // A timer that must keep firing while the run works: the run hands over to the
    // event loop between its steps.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();
    const auto started = std::chrono::steady_clock::now();
    form.ButtonQuiffle->click();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ticker.stop();
    std::printf("run over %lld bytes: %.2f s, %d ticks of a 10 ms timer during it\n",
                static_cast<long long>(size), seconds, ticks);
    check(!form.Processing, "the run has ended");
    check(form.Gauge1->value() == 100, "the gauge stands at 100");
    check(form.StatusText->text() == QStringLiteral("100% processed."), "the status says 100%");
    check(seconds < 1 || ticks > 0, "the event loop ran during the run");
    const QString out = quiffle::paneText(form.MemoOut);
    check(out.toUtf8().size() == size, "the processed text is as long as the source");
    check(out != quiffle::paneText(form.MemoIn), "the processed text is scrambled");

    form.SaveProcessedFile(saved);
    check(QFile(saved).size() == size, "the processed text is saved");
    form.close(); // nothing unsaved: no question
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE.txt SAVED.txt\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString saved = QString::fromLocal8Bit(argv[2]);
    int programArgc = 2; // the program sees only the file, as from a desktop's Open With
    char *programArgv[] = {argv[0], argv[1], nullptr};

    quiffle::StartupObserver observer;
    observer.mainShown = [&] {
        // The open waits for the splash; give up after a minute.
        auto *poll = new QTimer(QCoreApplication::instance());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        QObject::connect(poll, &QTimer::timeout, [poll, deadline, &source, &saved] {
            TFormMain *form = mainWindow();
            if (form && form->SourceFileName() == source) {
                poll->stop();
                runAndQuit(*form, source, saved);
            } else if (std::chrono::steady_clock::now() > deadline) {
                poll->stop();
                check(false, "the file named on the command line opens");
                QCoreApplication::exit(3);
            }
        });
        poll->start(50);
    };
    const int status = quiffle::runApplication(programArgc, programArgv, observer);
    check(status == 0, "the program's event loop ended with status 0");
    std::printf("%s\n", failures == 0 ? "passed" : "failed");
    return failures == 0 ? 0 : 1;
}
