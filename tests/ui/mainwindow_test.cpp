/*
 * Checks how the main window starts, lays itself out, closes and reports. Most tests take the
 * window of MainWindowTest, already shown and enabled; those about the start build their own,
 * because that fixture enables the controls that the splash should hold back. Layout tests change
 * a size, let the event loop run and then compare positions in pixels. Answers to scripted dialogs
 * are queued before the action that asks, while the real message box is answered by a timer that
 * fires inside its own loop.
 */
#include <map>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include "platform/failure.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

TEST(MainWindowStart, MenusAndButtonsWaitForTheSplashWhilePanesTakeTyping)
{
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TFormMain form(servicesWith(dialogs), program.executable());
    form.show();
    // Lets the showing settle, but not for long enough to reach the 500 ms after which the
    // window's splash timer fires.
    QCoreApplication::processEvents();
    for (QMenu *m : {form.File1, form.Options1, form.Help1})
        EXPECT_FALSE(m->menuAction()->isEnabled());
    for (QPushButton *b :
         {form.ButtonOpen, form.ButtonSaveAsIn, form.ButtonQuiffle, form.ButtonSaveAsOut})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(form.MemoIn->isEnabled());
    form.MemoIn->setFocus();
    // Typed as keys and not set as text, so the pane counts it as the user's edit and
    // SourceModified() follows.
    QTest::keyClicks(form.MemoIn, QStringLiteral("typed"));
    EXPECT_EQ(form.MemoIn->toPlainText(), QStringLiteral("typed"));
    EXPECT_TRUE(form.SourceModified());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("FLARB quiffle program"));
    EXPECT_EQ(form.Gauge1->value(), 0);
}

TEST(MainWindowStart, MenuItemsCarryTheirCaptionsAndAccessKeys)
{
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TFormMain form(servicesWith(dialogs), program.executable());
    QStringList file;
    // Separators have no caption and are left out. The order of the rest counts, since whole lists
    // are compared, and so does each ampersand: the fourteen access keys of this menu are all
    // different, which a new item has to respect.
    for (QAction *a : form.File1->actions())
        if (!a->isSeparator())
            file << a->text();
    EXPECT_EQ(
        file,
        (QStringList{QStringLiteral("&Open..."), QStringLiteral("&Reopen"),
                     QStringLiteral("&Save Source File"), QStringLiteral("S&ave Source File As..."),
                     QStringLiteral("&Close Source File"), QStringLiteral("Sa&ve Processed File"),
                     QStringLiteral("Sav&e Processed File As..."),
                     QStringLiteral("C&lose Processed File"), QStringLiteral("Save A&nswer Key..."),
                     QStringLiteral("&Print Source File..."),
                     QStringLiteral("Pr&int Processed File..."), QStringLiteral("&Worksheet..."),
                     QStringLiteral("Se&t Up Printer..."), QStringLiteral("E&xit")}));
    QStringList top;
    for (QAction *a : form.menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, (QStringList{QStringLiteral("&File"), QStringLiteral("&View"),
                                QStringLiteral("&Options"), QStringLiteral("&Help")}));
    EXPECT_EQ(form.SourceFileFont1->text(), QStringLiteral("&Source File Font..."));
    EXPECT_EQ(form.About1->text(), QStringLiteral("&About"));
    // The desktop's standard keys, on these items only.
    // Save As and Quit fall back to the Linux desktops' keys where the platform has none.
    const std::map<QAction *, QKeySequence> keys{
        {form.Open1, QKeySequence::Open},
        {form.SaveSourceFile1, QKeySequence::Save},
        {form.SaveSourceFileAs1, form.SaveSourceFileAs1->shortcut()},
        {form.PrintSourceFile1, QKeySequence::Print},
        {form.Exit2, form.Exit2->shortcut()},
        {form.Instructions1, QKeySequence::HelpContents}};
    // These two stand in the map with their own shortcut as the expected value, so the loop below
    // would accept an empty one. Only these lines make sure that they have a key.
    EXPECT_FALSE(form.SaveSourceFileAs1->shortcut().isEmpty());
    EXPECT_FALSE(form.Exit2->shortcut().isEmpty());
    // Goes through every action under the window, and one that is not in the map must have no
    // shortcut. A new shortcut on an action therefore needs a row above.
    for (QAction *a : form.findChildren<QAction *>()) {
        const auto key = keys.find(a);
        EXPECT_EQ(a->shortcut().toString().toStdString(),
                  (key == keys.end() ? QKeySequence() : key->second).toString().toStdString())
            << a->text().toStdString();
    }
}

// The splash goes when the later of its two timers fires, in either order.
class SplashClose : public ::testing::Test
{
protected:
    // Builds the splash before the main window, then puts both timers under the test's control so
    // that it can choose the order in which they fire.
    void SetUp() override
    {
        about = std::make_unique<TFormABOUT>(servicesWith(dialogs));
        about->show();
        form = std::make_unique<TFormMain>(servicesWith(dialogs), program.executable());
        form->show();
        about->TimerClose->stop();
        form->TimerCloseSplash->stop();
        // Both counting again, under the test's control.
        about->TimerClose->start(1000000);
        // A million milliseconds is over a quarter of an hour: the timers count as running, yet
        // neither fires by itself during a test.
        form->TimerCloseSplash->start(1000000);
    }
    // One button and one menu stand for the controls, which are enabled together.
    bool enabled() const
    {
        return form->ButtonQuiffle->isEnabled() && form->File1->menuAction()->isEnabled();
    }

    ProgramFolder program;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormABOUT> about;
    // Destroyed before the splash, and both before the dialogs they were given, as members go in
    // reverse order.
    std::unique_ptr<TFormMain> form;
};

namespace {

// What can happen to the splash, as steps that a row puts in order.
enum class SplashEvent { UserHidesSplash, MainTimerFires, AboutTimerFires };

struct SplashOrder
{
    const char *name;
    std::vector<SplashEvent> events;
};

class SplashCloseOrder : public SplashClose, public ::testing::WithParamInterface<SplashOrder>
{
};

} // namespace

// Plays the row's events one by one and checks the state after each, not just at the end. In the
// third row the user hides the splash first: it stays hidden, yet the controls remain disabled
// through the main timer and are enabled only at the splash's own.
TEST_P(SplashCloseOrder, ClosesOnlyOnceBothTimersHaveFired)
{
    bool mainFired = false, aboutFired = false, userHid = false;
    for (SplashEvent event : GetParam().events) {
        switch (event) {
        case SplashEvent::UserHidesSplash:
            about->hide();
            userHid = true;
            break;
        case SplashEvent::MainTimerFires:
            // Calls the timer's handler directly, so no time has to pass. The handler must also
            // stop its timer, or it would fire again.
            form->TimerCloseSplashTimer();
            mainFired = true;
            EXPECT_FALSE(form->TimerCloseSplash->isActive());
            break;
        case SplashEvent::AboutTimerFires:
            about->TimerCloseTimer();
            aboutFired = true;
            break;
        }
        const bool both = mainFired && aboutFired;
        EXPECT_EQ(enabled(), both);
        // The splash shows until both timers have fired, unless the user has hidden it, and no
        // later event may bring it back.
        EXPECT_EQ(about->isVisible(), !both && !userHid);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EitherOrder, SplashCloseOrder,
    ::testing::Values(SplashOrder{"main_timer_first",
                                  {SplashEvent::MainTimerFires, SplashEvent::AboutTimerFires}},
                      SplashOrder{"about_timer_first",
                                  {SplashEvent::AboutTimerFires, SplashEvent::MainTimerFires}},
                      SplashOrder{"splash_closed_by_the_user_still_waits_for_both",
                                  {SplashEvent::UserHidesSplash, SplashEvent::MainTimerFires,
                                   SplashEvent::AboutTimerFires}}),
    rowName);

TEST(SplashTimers, RealTimersCloseTheSplashAfterTheLongerOne)
{
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TFormABOUT about(servicesWith(dialogs));
    about.show();
    TFormMain form(servicesWith(dialogs), program.executable());
    form.show();
    EXPECT_EQ(about.TimerClose->interval(), 1500);
    EXPECT_EQ(form.TimerCloseSplash->interval(), 500);
    // Polls while the event loop runs and goes on as soon as the splash is gone. The 20 seconds
    // only bound a slow machine; about 1.5 are needed, the longer of the two intervals.
    QTRY_VERIFY_WITH_TIMEOUT(!about.isVisible(), 20000);
    EXPECT_TRUE(form.ButtonQuiffle->isEnabled());
    EXPECT_TRUE(form.Help1->menuAction()->isEnabled());
}

TEST_F(MainWindowTest, FirstShowingSplitsThePanesAndPlacesTheButtons)
{
    const int client = form->PanelMain->contentsRect().width();
    // The 10 pixels come off before the halving, which rounds down: a client width of 810 gives
    // 400 + 1 = 401, and so does 811.
    EXPECT_EQ(form->PanelLeft->width(), (client - 10) / 2 + 1);
    EXPECT_EQ(form->ButtonOpen->x(), 5);
    EXPECT_EQ(form->ButtonSaveAsIn->x(), 85);
    // The button keeps 5 pixels from the right edge of its panel, whatever its width.
    EXPECT_EQ(form->ButtonQuiffle->x() + form->ButtonQuiffle->width() + 5,
              form->PanelTopIn->width());
    EXPECT_EQ(form->ButtonSaveAsOut->x() + 75 + 5, form->PanelTopOut->width());
    EXPECT_EQ(form->StatusBarIn->x() + form->StatusBarIn->width() + 1, form->PanelTopIn->width());
}

TEST_F(MainWindowTest, DraggingTheSplitterMovesTheSourceButtonsAndBack)
{
    const int total = form->Splitter1->sizes().at(0) + form->Splitter1->sizes().at(1);
    form->Splitter1->setSizes({200, total - 200});
    QCoreApplication::processEvents();
    // The positions below are worked out from this width, so they mean nothing if the splitter
    // settled elsewhere.
    ASSERT_EQ(form->PanelTopIn->width(), 200);
    // Counted from the right edge, each button takes 75 pixels and a gap of 5: 200 - 80 = 120,
    // then 40, then -40. When the panel is too narrow, the leftmost button slides out of view and
    // none overlap.
    EXPECT_EQ(form->ButtonQuiffle->x(), 120);
    EXPECT_EQ(form->ButtonSaveAsIn->x(), 40);
    EXPECT_EQ(form->ButtonOpen->x(), -40);
    EXPECT_EQ(form->PanelSourceFile->x(), 8);

    form->Splitter1->setSizes({60, total - 60});
    QCoreApplication::processEvents();
    // The caption gives way later than the buttons: at 200 it is still at 8, while at 60 it is
    // held from the right edge and starts at 60 - 61 = -1.
    EXPECT_EQ(form->PanelSourceFile->x(), 60 - (56 + 5));

    form->Splitter1->setSizes({300, total - 300});
    QCoreApplication::processEvents();
    // At 300 the count from the right would give 60 and 140, but these two never move right of
    // their starting places, 5 and 85.
    EXPECT_EQ(form->ButtonOpen->x(), 5);
    EXPECT_EQ(form->ButtonSaveAsIn->x(), 85);
    EXPECT_EQ(form->PanelSourceFile->x(), 8);
    EXPECT_EQ(form->ButtonSaveAsOut->x() + 80, form->PanelTopOut->width());
}

TEST_F(MainWindowTest, WideningTheWindowWidensOnlyTheRightHalf)
{
    // Both widths are taken before the resize, so the test does not depend on the window's first
    // size.
    const int left = form->PanelLeft->width();
    const int right = form->PanelRight->width();
    form->resize(form->width() + 100, form->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->PanelLeft->width(), left);
    EXPECT_EQ(form->PanelRight->width(), right + 100);
    EXPECT_EQ(form->ButtonSaveAsOut->x() + 80, form->PanelTopOut->width());
}

TEST_F(MainWindowTest, ProcessedSaveAsNeverPassesFivePixels)
{
    const int total = form->Splitter1->sizes().at(0) + form->Splitter1->sizes().at(1);
    form->Splitter1->setSizes({total - 40, 40});
    QCoreApplication::processEvents();
    // Held from the right edge it would start at 40 - 80 = -40. Unlike the source's buttons it
    // stops at 5, and its right end is cut off instead.
    EXPECT_EQ(form->ButtonSaveAsOut->x(), 5);
}

TEST_F(MainWindowTest, ExitDuringARunOnlyAsksToStop)
{
    typeLongSource();
    dialogs.answer(No);
    bool exited = false;
    duringRun([&] {
        // Acts once, in the first pass of the loop that finds the run going on. The flag is set
        // before the trigger, so a pass inside it could not ask a second time.
        if (form->Processing && !exited) {
            exited = true;
            form->Exit2->trigger();
            // Has to come before endRun(), which sets this same flag to cut the long run short.
            EXPECT_FALSE(form->StopRequested) << "No was the answer";
            endRun();
        }
    });
    form->ButtonQuiffleClick();
    // The watcher's function refers to local variables of this test, so it must be gone before
    // they are.
    stopWatching();
    EXPECT_TRUE(exited);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(dialogs.asked.size(), 1u);
}

TEST(ErrorReport, ShowsTheMessageWithItsFinalStopUnderTheApplicationTitle)
{
    ScriptedDialogs dialogs;
    dialogs.answer(Ok);
    // The failure is thrown without a final stop and the report adds one: "x.txt" is shown as
    // "x.txt.".
    runGuarded(dialogs, [] { throw Failure(QStringLiteral("Cannot open file /tmp/x.txt")); });
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("FLARB quiffle program"));
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Cannot open file /tmp/x.txt."));
    EXPECT_EQ(dialogs.asked[0].buttons, Ok);
}

// The real message box, answered by keys while it is up.
struct BoxCase
{
    const char *name;
    Buttons buttons;
    Qt::Key key;
    Button expected;
};

// Uses QtDialogs and a real QMessageBox, since which button Enter and Escape choose is settled
// there and scripted dialogs would not show it.
class RealMessageBox : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(RealMessageBox, DefaultAndEscapeButtonsFollowTheConventions)
{
    const BoxCase &c = GetParam();
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Queued before message() is called, because that call returns only once the box is answered.
    // The timer fires inside the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Title and icon are copied while the box is up; after the key it may no longer exist.
        title = box->windowTitle();
        icon = box->icon();
        QTest::keyClick(box, c.key);
    });
    QtDialogs dialogs;
    MessageRequest request;
    request.kind = MessageKind::Warning;
    request.text = QStringLiteral("Source file is not saved.\rDo you want to save it?");
    request.buttons = c.buttons;
    EXPECT_EQ(dialogs.message(request), c.expected);
    EXPECT_EQ(title, QStringLiteral("Warning"));
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// Enter takes Yes, or Ok where it stands alone. Escape takes the most harmless button there is:
// Cancel if offered, otherwise No, and a lone Ok as the last resort.
INSTANTIATE_TEST_SUITE_P(
    Conventions, RealMessageBox,
    ::testing::Values(BoxCase{"enter_yes_of_yes_no_cancel", Yes | No | Cancel, Qt::Key_Return, Yes},
                      BoxCase{"escape_cancel_of_yes_no_cancel", Yes | No | Cancel, Qt::Key_Escape,
                              Cancel},
                      BoxCase{"escape_no_of_yes_no", Yes | No, Qt::Key_Escape, No},
                      BoxCase{"enter_ok_of_ok", Ok, Qt::Key_Return, Ok},
                      BoxCase{"escape_ok_of_ok", Ok, Qt::Key_Escape, Ok}),
    rowName);

TEST(MessageText, CarriageReturnsBreakLines)
{
    // A line feed followed by a carriage return is one break, not two; replacing each character by
    // itself would put an empty line between the sentences.
    EXPECT_EQ(
        displayLines(QStringLiteral("Printing in operation.\n\rDo you wish to abort printing?")),
        QStringLiteral("Printing in operation.\nDo you wish to abort printing?"));
    // A lone carriage return, the pair CR LF and a lone line feed each give one break, so four
    // letters come out on four lines.
    EXPECT_EQ(displayLines(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
}
