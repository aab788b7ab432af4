// The window by keyboard alone: where the focus starts, the main action's keys, and
// the Options dialog's access keys and tab order.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/OptionsDialog.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

struct KeyRow
{
    const char *name;
    QKeyCombination key;
};

// Shows the window and waits until it is active, as key presses and focus need. The assertion
// returns from this helper alone: it marks the test as failed, but the caller goes on.
void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The key pressed where the user is, as a keyboard delivers it.
void press(QKeyCombination key)
{
    // The receiver is looked up at each press, so a key goes where the one before it left the
    // focus.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    // An access key clicks its button a moment later, as a press shows.
    QTest::qWait(200);
}

} // namespace

TEST(KeyboardStart, TheFocusStartsInTheSourcePane)
{
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TFormMain form(servicesWith(dialogs), program.executable());
    // The window becomes active once the splash has gone, with its buttons enabled.
    form.TimerCloseSplash->stop();
    // An enabled button could take the focus from the pane; with all of them disabled, the check
    // below would prove less.
    form.EnableMainControls(true);
    showActive(&form);
    EXPECT_EQ(QApplication::focusWidget(), form.MemoIn);
}

// One set of tests for each key that starts a run, over the window that MainWindowTest has already
// shown and enabled.
class QuiffleKey : public MainWindowTest, public ::testing::WithParamInterface<KeyRow>
{
};

TEST_P(QuiffleKey, RunsTheMainActionFromAnywhereInTheWindow)
{
    showActive(form.get());
    typeSource(QStringLiteral("Reading scrambled words"));
    // The focus is put in the other pane, so that the key must work away from both the source and
    // the button.
    form->MemoOut->setFocus();
    press(GetParam().key);
    // Scrambling moves letters and adds none, so after a run both panes hold 23 characters.
    // Without a run the processed pane is still empty and the sizes are 23 and 0.
    EXPECT_EQ(form->MemoOut->toPlainText().size(), form->MemoIn->toPlainText().size())
        << "no run: the processed pane holds " << form->MemoOut->toPlainText().toStdString();
}

TEST_P(QuiffleKey, DoesNothingWhileTheButtonIsDisabled)
{
    showActive(form.get());
    typeSource(QStringLiteral("Reading scrambled words"));
    form->EnableMainControls(false); // as under the splash
    form->MemoIn->setFocus();
    press(GetParam().key);
    EXPECT_TRUE(form->MemoOut->toPlainText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, QuiffleKey,
                         ::testing::Values(KeyRow{"AccessKeyAltQ", Qt::ALT | Qt::Key_Q},
                                           KeyRow{"CtrlR", Qt::CTRL | Qt::Key_R},
                                           KeyRow{"F5", QKeyCombination(Qt::Key_F5)}),
                         rowName);

TEST_F(MainWindowTest, QuiffleTellsItsKeysInItsTooltipBeforeAndAfterARun)
{
    // The first round reads the tooltip as the window starts, the second after a run has rewritten
    // it. The source is empty throughout, so even a run over nothing records its seed.
    for (int run = 0; run < 2; ++run) {
        const QString tip = form->ButtonQuiffle->toolTip();
        EXPECT_TRUE(tip.contains(QStringLiteral("Ctrl+R")) && tip.contains(QStringLiteral("F5")))
            << tip.toStdString();
        form->ButtonQuiffleClick();
    }
    EXPECT_TRUE(form->ButtonQuiffle->toolTip().contains(QStringLiteral("Seed of the last run")));
}

class OptionsKeys : public ::testing::Test
{
protected:
    // Runs after the members are built, so the dialog is ready to be shown. Access keys work only
    // in an active window.
    void SetUp() override { showActive(&dialog); }
    ScriptedDialogs dialogs;
    OptionsDialog dialog{nullptr, dialogs, ScrambleOptions{}, std::nullopt, std::nullopt};
};

TEST_F(OptionsKeys, AltFChoosesTheFixedSeedAndGoesIntoItsField)
{
    ASSERT_TRUE(dialog.randomSeed->isChecked());
    // One press does two things: it checks the radio button and moves the focus into the field
    // beside it, where the digits can follow at once.
    press(Qt::ALT | Qt::Key_F);
    EXPECT_TRUE(dialog.fixedSeed->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), dialog.seedText);
    QTest::keyClicks(dialog.seedText, QStringLiteral("42"));
    EXPECT_EQ(dialog.seed(), std::optional<std::uint32_t>(42));
}

TEST_F(OptionsKeys, TabReachesRestoreDefaultsOkAndCancelInTurn)
{
    dialog.randomSeed->setFocus();
    QList<QWidget *> reached;
    // Collects the widgets in the order Tab meets them, up to the first repeat.
    for (int i = 0; i < 40 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const qsizetype restore = reached.indexOf(dialog.restoreDefaultsButton);
    ASSERT_NE(restore, -1) << "Tab never reaches Restore Defaults";
    // Guards the two look-ups below: the walk must go at least two widgets past the Restore
    // Defaults button.
    ASSERT_LT(restore + 2, reached.size());
    EXPECT_EQ(reached[restore + 1], dialog.buttons->button(QDialogButtonBox::Ok));
    EXPECT_EQ(reached[restore + 2], dialog.buttons->button(QDialogButtonBox::Cancel));
}

TEST_F(OptionsKeys, AltRRestoresTheDefaultsAndKeepsTheFocusOnItsButton)
{
    // Brings the focus into the seed's field first. Restoring the defaults then disables the very
    // widget that holds the focus, and Qt moves the focus on from a widget that is disabled.
    press(Qt::ALT | Qt::Key_F);
    QTest::keyClicks(dialog.seedText, QStringLiteral("7"));
    press(Qt::ALT | Qt::Key_R);
    EXPECT_TRUE(dialog.randomSeed->isChecked());
    EXPECT_FALSE(dialog.seedText->isEnabled());
    // Not the next field after the seed's, which the defaults disable under the cursor.
    EXPECT_EQ(QApplication::focusWidget(), dialog.restoreDefaultsButton);
}
