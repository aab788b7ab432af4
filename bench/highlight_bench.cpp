// View > Highlight Changed Words on a 20 MB result, as a user meets it: how long
// turning the marks on takes (the run's words found again), a scroll to the middle
// and to the end with the marks laid there, and a letter typed into the pane with
// the marks following it. Run it under a real X server or offscreen:
//   xvfb-run -a build/bench/highlight_bench [megabytes]
#include <cstdio>
#include <functional>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/panetext.h"
#include "platform/services.h"
#include "ui/Main.h"
#include "ui/OptionsDialog.h"

namespace {

// Lets the window run with nobody at the keyboard: questions get No, and the file, font and print
// requests return empty or false at once, so no step stops to wait for a user.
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

// Runs the step and then one round of pending events inside the same timing, so that repaints and
// other work the step only queued are counted too. The clock reads nanoseconds: 2,500,000 of them
// give 2.5 ms.
double millisecondsOf(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    const double megabytes = argc > 1 ? std::stod(argv[1]) : 20;
    const std::string line = "The keeper climbed the winding staircase and lit the great lamp.\n";
    std::string text;
    // Whole lines are added until the size is reached, so the text can end up to one line over: at
    // 20 MB, 307,693 lines of 65 bytes make 20,000,045.
    while (static_cast<double>(text.size()) < megabytes * 1e6)
        text += line;

    QTemporaryDir folder;
    // Declared before the form that is given them, so they are destroyed after it.
    AnswerNo dialogs;
    quiffle::QtDesktopOpener opener;
    quiffle::QtPrinter printer;
    quiffle::TFormMain form(quiffle::Services{dialogs, opener, printer},
                            folder.filePath(QStringLiteral("quiffle")));
    form.show();
    QCoreApplication::processEvents();
    // Once stopped, this timer cannot fire in the middle of a timed step.
    form.TimerCloseSplash->stop();
    form.EnableMainControls(true);
    // Has to be set before the options action is triggered below. It fills in the dialog from
    // code, and the fixed seed gives each launch the same one.
    form.runOptionsDialog = [](quiffle::OptionsDialog &dialog) {
        dialog.fixedSeed->setChecked(true);
        dialog.seedText->setText(QStringLiteral("2027"));
        return true;
    };
    form.ScrambleOptions1->trigger();
    quiffle::setPaneBytes(form.MemoIn, text);
    // Timed before the marks are turned on, so the next figure holds their cost apart from the
    // run's.
    const double run = millisecondsOf([&] { form.ButtonQuiffle->click(); });
    std::printf("%zu bytes; the run itself %8.1f ms (marks off)\n", text.size(), run);

    const double on = millisecondsOf([&] { form.HighlightChangedWords1->trigger(); });
    const std::size_t marks = form.changedWordMarks->marks().size();
    std::printf("marks on           %8.1f ms   %zu changed words, %zu laid\n", on, marks,
                form.changedWordMarks->laidMarks().size());
    QScrollBar *bar = form.MemoOut->verticalScrollBar();
    const double middle = millisecondsOf([&] { bar->setValue(bar->maximum() / 2); });
    // The maximum is read afresh, in case the first jump changed the bar's range.
    const double end = millisecondsOf([&] { bar->setValue(bar->maximum()); });
    std::printf("scroll to middle   %8.2f ms   to the end %8.2f ms   %zu laid\n", middle, end,
                form.changedWordMarks->laidMarks().size());
    // The point is in viewport coordinates, so after the last scroll the letter goes in near the
    // top left of the final screen.
    QTextCursor cursor = form.MemoOut->cursorForPosition(QPoint(20, 20));
    const double typed = millisecondsOf([&] { cursor.insertText(QStringLiteral("x")); });
    std::printf("a letter typed     %8.2f ms   (the marks after it moved)\n", typed);
    return 0;
}
