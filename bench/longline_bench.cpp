// One very long line in the source pane, as a user meets it: how long it takes to
// open and show, the longest stretch the window does not answer meanwhile, the
// stalls of the idle window while the line is in view, and how soon typed letters
// show. The open shows the first screen; the rest of the line is laid out after it,
// and "laid out in full" says when that ends. Run it under a real X server:
//   xvfb-run -a build/bench/longline_bench <million characters> <ascii|thai|emoji>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include "bench/peak.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/panelayout.h"
#include "platform/services.h"
#include "ui/Main.h"

namespace {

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

// One line of about this many characters (UTF-16 units) of the kind asked for.
std::string lineOf(const std::string &kind, std::size_t units)
{
    std::string line;
    if (kind == "thai") {
        // "Thai language" in Thai, word after word without spaces, as Thai is written.
        const std::string word = "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84"
                                 "\xE0\xB8\x97\xE0\xB8\xA2";
        while (line.size() / 3 < units)
            line += word;
    } else if (kind == "emoji") {
        const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"; // a flag: two units each
        while (line.size() / 2 < units)
            line += flag;
    } else {
        line.resize(units);
        for (std::size_t i = 0; i < units; ++i)
            line[i] = static_cast<char>('a' + i % 26);
    }
    return line;
}

// The longest gap between ticks of a 10 ms timer: how long the window went without
// answering.
class Stalls : public QObject
{
public:
    Stalls()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this,
                [this] { worst_ = std::max(worst_, clock_.restart()); });
    }
    void start()
    {
        worst_ = 0;
        clock_.start();
        timer_.start();
    }
    qint64 worst()
    {
        worst_ = std::max(worst_, clock_.restart());
        return worst_;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 worst_ = 0;
};

void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    const double millions = argc > 1 ? std::stod(argv[1]) : 10;
    const std::string kind = argc > 2 ? argv[2] : "ascii";
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.txt"));
    const std::string line = lineOf(kind, static_cast<std::size_t>(millions * 1e6));
    std::ofstream(input.toStdString(), std::ios::binary) << line;
    std::printf("one line of %s, %zu bytes\n", kind.c_str(), line.size());

    AnswerNo dialogs;
    quiffle::QtDesktopOpener opener;
    quiffle::QtPrinter printer;
    quiffle::TFormMain form(quiffle::Services{dialogs, opener, printer},
                            folder.filePath(QStringLiteral("quiffle")));
    form.show();
    QCoreApplication::processEvents();
    form.TimerCloseSplash->stop();
    form.EnableMainControls(true);
    form.activateWindow();
    runFor(200);

    Stalls stalls;
    QElapsedTimer clock;
    stalls.start();
    clock.start();
    form.OpenSourceFile(input);
    runFor(300); // the first paint lays the line out
    std::printf("open and show      %8.2f s   longest unanswered %6lld ms   peak %.0f MB\n",
                static_cast<double>(clock.elapsed() - 300) / 1e3,
                static_cast<long long>(stalls.worst()), quiffle::bench::peakMegabytes());

    // The lines past the first screens come in slices while the window answers.
    QPlainTextEdit *pane = form.MemoIn;
    const auto &layout =
        dynamic_cast<const quiffle::PaneLayout &>(*pane->document()->documentLayout());
    while (layout.layingOut())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    std::printf("laid out in full   %8.2f s   longest unanswered %6lld ms\n",
                static_cast<double>(clock.elapsed() - 300) / 1e3,
                static_cast<long long>(stalls.worst()));
    // The idle window meanwhile readies the memory the first edit's layout takes.
    stalls.start();
    pane->setFocus();
    pane->moveCursor(QTextCursor::Start);
    runFor(5000);
    std::printf("idle 5 s           longest stall %6lld ms   resident %.0f MB\n",
                static_cast<long long>(stalls.worst()), quiffle::bench::residentMegabytes());

    // Letters typed as a quick typist types them, the window free between them: at
    // the start of the line, then at its end, where every line before the cursor
    // is needed to show it.
    const auto type = [&](const char *where, char letter) {
        clock.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QString(QLatin1Char(letter)));
        QCoreApplication::sendEvent(pane, &press);
        pane->viewport()->repaint(); // shown: the pane's next paint
        std::printf("typed '%c' %s  %8lld ms\n", letter, where,
                    static_cast<long long>(clock.elapsed()));
        runFor(150);
    };
    for (const char letter : {'x', 'y', 'z', 'w', 'v'})
        type("shown   ", letter);
    pane->moveCursor(QTextCursor::End);
    runFor(1000);
    for (const char letter : {'x', 'y', 'z'})
        type("at end  ", letter);
    std::printf("after typing       resident %.0f MB\n", quiffle::bench::residentMegabytes());
    return 0;
}
