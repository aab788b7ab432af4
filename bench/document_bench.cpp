// A large text file through the window: open, scramble, save, close. Run it under a
// real X server (xvfb-run); it prints how long each step takes.
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "bench/corpus.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/fonts.h"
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
    QElapsedTimer timer;
    timer.start();
    step();
    std::printf("%-10s %8.2f s\n", what, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quiffle::RegisterFontSubstitutes();
    const std::size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 50;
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
    timed("open", [&] { form.OpenSourceFile(input); });
    timed("scramble", [&] { form.ButtonQuiffleClick(); });
    timed("save", [&] { form.SaveProcessedFile(output); });
    timed("close", [&] {
        form.CloseSourceFile();
        form.CloseProcessedFile();
    });
    return 0;
}
