// A large text file through the window: open, scramble, save, close. Run it under a
// real X server (xvfb-run); it prints how long each step takes
// and the peak resident memory during it. After the size in MB, "open" stops after
// the open, and "parts" times the parts of an open instead: read, decode,
// conversion to the pane's text and filling the pane.
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "bench/corpus.h"
#include "bench/peak.h"
#include "core/files/filereader.h"
#include "core/text/textfile.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/panetext.h"
#include "platform/services.h"
#include "platform/textfiles.h"
#include "ui/Main.h"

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

template <class Step> void timed(const char *what, Step &&step)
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
}

// The parts of an open, each timed on its own in a pane outside the window, the
// way the open went while it held the whole text as a QString: the file's bytes
// kept until the text was converted, the text kept while the pane filled.
void openInParts(const QString &input)
{
    QPlainTextEdit pane;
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    const std::size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 50;
    const std::string mode = argc > 2 ? argv[2] : "";
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.txt"));
    const QString output = folder.filePath(QStringLiteral("output.txt"));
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

    std::printf("%zu MB text file\n", megabytes);
    if (mode == "parts") {
        std::printf("open in parts:\n");
        openInParts(input);
        return 0;
    }
    timed("open", [&] { form.OpenSourceFile(input); });
    if (mode == "open")
        return 0;
    timed("scramble", [&] { form.ButtonQuiffleClick(); });
    timed("save", [&] { form.SaveProcessedFile(output); });
    timed("close", [&] {
        form.CloseSourceFile();
        form.CloseProcessedFile();
    });
    return 0;
}
