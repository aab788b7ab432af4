// A large text file through the window: open, scramble, type, save, close. Run it
// under a real X server (xvfb-run); it prints how long each step takes and the
// peak resident memory during it. After the size in MB, "blocks" runs the scramble as
// independent blocks on every processor (the Options dialog's choice), "open" stops after
// the open, and "parts" times the parts of an open instead: read, decode,
// conversion to the pane's text and filling the pane. "longline" makes the file one
// line of that many million letters without a break opportunity (a fraction such as
// 0.3 is taken) and times each step a user takes with it, painting included. The
// scramble is also given per step, against the plain pass (the literal rule) and
// against the program's own pass over the same text (the whole-text pass nobody
// watches), with the time until the processed pane holds all of a big result and
// the resident memory with both panes open per byte of the file.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include "bench/corpus.h"
#include "bench/peak.h"
#include "core/files/filereader.h"
#include "core/scramble/scrambler.h"
#include "core/text/textfile.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/panefill.h"
#include "platform/panelayout.h"
#include "platform/panetext.h"
#include "platform/services.h"
#include "platform/textfiles.h"
#include "tests/support/literalscrambler.h"
#include "ui/Main.h"
#include "ui/OptionsDialog.h"

namespace {

// Answers every question with No, so that closing discards without a dialog.
class AnswerNo : public quiffle::Dialogs
{
public:
    quiffle::Button message(const quiffle::MessageRequest &) override { return quiffle::No; }
    std::optional<QString> openFileName(QWidget *, quiffle::FileDialogRequest &) override
    {
        return {};
    }
    std::optional<QString> saveFileName(QWidget *, quiffle::FileDialogRequest &) override
    {
        return {};
    }
    std::optional<quiffle::FontDialogAnswer> chooseFont(QWidget *, const quiffle::Font &) override
    {
        return {};
    }
    bool printDialog(QWidget *, QPrinter &) override { return false; }
    bool pageSetupDialog(QWidget *, QPrinter &) override { return false; }
};

template <class Step> double timed(const char *what, Step &&step)
{
    quiffle::bench::resetPeak();
    const double before = quiffle::bench::peakMegabytes();
    QElapsedTimer timer;
    timer.start();
    step();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf("%-18s %8.2f s   peak %7.0f MB (from %.0f MB)\n", what, seconds,
                quiffle::bench::peakMegabytes(), before);
    std::fflush(stdout);
    return seconds;
}

// The parts of an open, each timed on its own in a pane outside the window, the
// way the open went while it held the whole text as a QString: the file's bytes
// kept until the text was converted, the text kept while the pane filled with a
// paragraph to each line; then the fill from UTF-8 as the open makes it now.
void openInParts(const QString &input)
{
    QPlainTextEdit pane;
    quiffle::usePaneLayout(&pane);
    std::string bytes;
    timed("  read", [&] { bytes = quiffle::readWholeFile(input.toStdString()).bytes; });
    quiffle::DecodedText decoded;
    timed("  decode", [&] { decoded = quiffle::decodeTextFile(bytes); });
    QString text;
    timed("  to pane text", [&] { text = quiffle::textFromUtf8(decoded.text); });
    bytes = {};
    timed("  fill pane", [&] { quiffle::setPaneText(&pane, text); });
    text = QString();
    timed("  empty pane", [&] { quiffle::setPaneText(&pane, QString()); });
    timed("  fill from UTF-8", [&] { quiffle::setPaneTextFromUtf8(&pane, decoded.text); });
}

// Lets every pending event run, the panes' painting included.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void scrollThrough(QPlainTextEdit *pane)
{
    QScrollBar *bar = pane->verticalScrollBar();
    for (const int value : {bar->maximum() / 2, bar->maximum(), 0}) {
        bar->setValue(value);
        pane->viewport()->repaint();
    }
    for (int page = 0; page < 20; ++page) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        pane->viewport()->repaint();
    }
}

// A letter typed at the start, in the middle and at the end of each pane and shown;
// returns how long the slowest took, from the key to the repainted pane.
double typeEverywhere(quiffle::TFormMain &form)
{
    double slowest = 0;
    for (QPlainTextEdit *pane : {form.MemoIn, form.MemoOut}) {
        for (const double where : {0.0, 0.5, 1.0}) {
            QTextCursor cursor = pane->textCursor();
            cursor.setPosition(static_cast<int>(where * (pane->document()->characterCount() - 1)));
            pane->setTextCursor(cursor);
            pane->viewport()->repaint();
            QElapsedTimer timer;
            timer.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QCoreApplication::sendEvent(pane, &press);
            pane->viewport()->repaint();
            slowest = std::max(slowest, static_cast<double>(timer.nsecsElapsed()) / 1e9);
        }
    }
    return slowest;
}

// One line without a break opportunity: the worst case of the panes' word wrap.
int longLine(quiffle::TFormMain &form, const QString &input, const QString &output,
             std::size_t letters)
{
    {
        std::string line(letters, 'a');
        for (std::size_t i = 0; i < letters; ++i)
            line[i] = static_cast<char>('a' + i % 26);
        std::ofstream(input.toStdString(), std::ios::binary) << line;
    }
    std::printf("one line of %zu letters\n", letters);
    timed("open and show", [&] {
        form.OpenSourceFile(input);
        settle();
    });
    timed("scroll source", [&] { scrollThrough(form.MemoIn); });
    timed("scramble", [&] {
        form.ButtonQuiffleClick();
        settle();
    });
    timed("scroll processed", [&] { scrollThrough(form.MemoOut); });
    timed("save", [&] { form.SaveProcessedFile(output); });
    timed("close", [&] {
        form.CloseSourceFile();
        form.CloseProcessedFile();
        settle();
    });
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    const double size = argc > 1 ? std::stod(argv[1]) : 50;
    const auto megabytes = static_cast<std::size_t>(size);
    const std::string mode = argc > 2 ? argv[2] : "";
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.txt"));
    const QString output = folder.filePath(QStringLiteral("output.txt"));
    if (mode != "longline")
        std::ofstream(input.toStdString(), std::ios::binary)
            << quiffle::bench::licenceText(megabytes * 1'000'000);

    AnswerNo dialogs;
    quiffle::QtDesktopOpener opener;
    quiffle::QtPrinter printer;
    quiffle::TFormMain form(quiffle::Services{dialogs, opener, printer},
                            folder.filePath(QStringLiteral("quiffle")));
    form.show();
    QCoreApplication::processEvents();
    form.TimerCloseSplash->stop();
    form.EnableMainControls(true);

    if (mode == "longline")
        return longLine(form, input, output, static_cast<std::size_t>(size * 1e6));
    std::printf("%zu MB text file\n", megabytes);
    if (mode == "parts") {
        std::printf("open in parts:\n");
        openInParts(input);
        return 0;
    }
    const double idle = quiffle::bench::residentMegabytes();
    timed("open", [&] { form.OpenSourceFile(input); });
    std::printf("  resident %.0f MB with the source pane open\n",
                quiffle::bench::residentMegabytes());
    if (mode == "open")
        return 0;
    if (mode == "blocks") {
        // The run as independent blocks on every processor (the Options dialog's choice).
        form.runOptionsDialog = [](quiffle::OptionsDialog &dialog) {
            dialog.independentBlocks->setChecked(true);
            return true;
        };
        form.ScrambleOptions1Click();
        std::printf("the run as independent blocks on every processor\n");
    }
    // The plain pass over the same text, before the run, and what is left of it
    // freed again so that it does not count in the run's memory.
    std::size_t steps = 0;
    double plainPass = 0;
    double ownPass = 0;
    {
        const std::string snapshot = quiffle::paneBytes(form.MemoIn);
        quiffle::ScrambleText(
            snapshot, [&](double) { ++steps; }, [] { return false; });
        QElapsedTimer timer;
        timer.start();
        const std::size_t plainBytes = quiffle::reference::literalText(snapshot).size();
        plainPass = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (plainBytes != snapshot.size())
            std::fprintf(stderr, "the plain pass changed the text's length\n");
        timer.restart();
        const std::size_t ownBytes = quiffle::ScrambleText(snapshot).size();
        ownPass = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (ownBytes != snapshot.size())
            std::fprintf(stderr, "the own pass changed the text's length\n");
    }
    QElapsedTimer sinceRun;
    sinceRun.start();
    const double run = timed("scramble", [&] { form.ButtonQuiffleClick(); });
    // A big result's first screen shows at once, the rest follows between turns of
    // the event loop.
    while (quiffle::paneFilling(form.MemoOut))
        QCoreApplication::processEvents();
    const double whole = static_cast<double>(sinceRun.nsecsElapsed()) / 1e9;
    std::printf("  %zu steps, %.4f us per step; plain pass %.3f s; run / plain %.2f\n", steps,
                run * 1e6 / static_cast<double>(steps), plainPass, run / plainPass);
    std::printf("  own pass %.3f s; run / own pass %.2f; whole text in the pane after %.3f s "
                "(%.2f)\n",
                ownPass, run / ownPass, whole, whole / ownPass);
    const double resident = quiffle::bench::residentMegabytes();
    std::printf("  resident %.0f MB with both panes open (%.0f MB idle): %.2f bytes per byte, "
                "%.2f over the idle window\n",
                resident, idle, resident / size, (resident - idle) / size);
    double slowest = 0;
    timed("type", [&] { slowest = typeEverywhere(form); });
    std::printf("  a letter at the start, middle and end of each pane: the slowest shown in "
                "%.3f s\n",
                slowest);
    timed("save", [&] { form.SaveProcessedFile(output); });
    timed("close", [&] {
        form.CloseSourceFile();
        form.CloseProcessedFile();
    });
    return 0;
}
