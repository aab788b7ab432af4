// A print job of the real window into a PDF file, for texts of growing size up to
// about 1 MB: time, pages per second, and the share of the time spent in the event
// dispatch after every line. Prints its figures.
#include <cstdio>
#include <string>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "bench/corpus.h"
#include "platform/fonts.h"
#include "platform/panetext.h"
#include "platform/services.h"
#include "tests/support/recordingopener.h"
#include "tests/support/scripteddialogs.h"
#include "ui/Main.h"

namespace {

// Returns -1 when the output has no page line, as when pdfinfo cannot be started. Otherwise it
// skips the six characters of the label and reads the rest of that line, so "Pages:   12" gives
// 12.
int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    quiffle::testing::ScriptedDialogs dialogs;
    quiffle::testing::RecordingOpener opener;
    quiffle::QtPrinter printer;
    QTemporaryDir folder;
    quiffle::TFormMain form(quiffle::Services{dialogs, opener, printer},
                            folder.filePath(QStringLiteral("quiffle")));
    form.show();
    QCoreApplication::processEvents();
    // Stopped by hand so that it cannot fire in the middle of a timed job.
    form.TimerCloseSplash->stop();
    form.EnableMainControls(true);

    long long dispatches = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &form,
                     [&dispatches] { ++dispatches; });

    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%10s %7s %9s %9s %11s %10s\n", "bytes", "pages", "job s", "pages/s", "dispatches",
                "dispatch%");
    for (const std::size_t size : {125'000u, 250'000u, 500'000u, 1'000'000u}) {
        const std::string text = quiffle::bench::licenceText(size);
        quiffle::setPaneText(form.MemoIn, quiffle::paneTextFromBytes(text));
        // Lets events left over from filling the pane run now, before the clock and the count
        // start.
        QCoreApplication::processEvents();
        const QString pdf = folder.filePath(QStringLiteral("job%1.pdf").arg(size));
        // The answer must be in place before the print click asks for it. It holds its own copy of
        // the path and accepts the dialog, sending the job to the PDF.
        dialogs.answerPrinter([pdf](QPrinter &p) {
            p.setOutputFileName(pdf);
            return true;
        });

        dispatches = 0;
        QElapsedTimer timer;
        timer.start();
        form.PrintSourceFile1Click(form.PrintSourceFile1);
        const double job = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        // Copied because the connection stays active and the calls below can raise the counter
        // too; a loop bounded by the counter itself might never end.
        const long long calls = dispatches;

        // The same number of dispatches with nothing else to do.
        timer.restart();
        for (long long i = 0; i < calls; ++i)
            QCoreApplication::processEvents();
        // The share is this time over the job's: 0.2 s of bare dispatches against a 2 s job prints
        // 10%.
        const double bare = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        // Counted after both timings, so that running pdfinfo adds to neither.
        const int pages = pdfPages(pdf);
        std::printf("%10zu %7d %9.3f %9.1f %11lld %9.1f%%\n", text.size(), pages, job, pages / job,
                    calls, 100.0 * bare / job);
        QFile::remove(pdf);
    }
    return 0;
}
