// The windows open within the screen they are on, at display scale 2.
#include <string>

#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

#include "tests/support/recordingopener.h"
#include "tests/support/rows.h"
#include "tests/support/scripteddialogs.h"
#include "tests/ui/mainfixture.h"
#include "ui/About.h"
#include "ui/Help.h"
#include "ui/Main.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Shared by both fixtures below. `keepsDesign` is relative to the window under test: the screen
// "small" is too small for the main window, yet has room for the About box and the Instructions.
struct ScreenCase
{
    const char *name;
    const char *screen; // as the test main names it
    bool keepsDesign;   // the design size fits there
};

// Gives null when no screen has that name, so callers must check before using it.
QScreen *screenNamed(const char *name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    return nullptr;
}

// A child's own geometry is relative to its parent. Mapping its corner to global coordinates makes
// it comparable with a screen's available area.
QRect onScreen(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

// The form is a local of the test, built on references to these members, so it is gone before they
// are destroyed.
class WindowOnScreen : public ::testing::TestWithParam<ScreenCase>
{
protected:
    ProgramFolder program;
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    RecordingPrinter printer;
};

TEST_P(WindowOnScreen, OpensWithinTheScreensFreeArea)
{
    const ScreenCase &row = GetParam();
    QScreen *screen = nullptr;
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == QLatin1String(row.screen))
            screen = s;
    ASSERT_NE(screen, nullptr) << "the test main sets up the screen " << row.screen;
    const QRect area = screen->availableGeometry();

    TFormMain form(Services{dialogs, opener, printer}, program.executable());
    // Taken before show(), while the window still has the size it was built with; fitting it to
    // the screen may change it.
    const QSize design = form.size();
    // A window belongs to the screen its position lies on.
    form.move(area.topLeft() + QPoint(10, 10));
    form.show();
    QCoreApplication::processEvents();

    EXPECT_TRUE(area.contains(form.frameGeometry()))
        << "frame " << form.frameGeometry().width() << "x" << form.frameGeometry().height()
        << " on " << area.width() << "x" << area.height();
    // Checks both ways: with `keepsDesign` false the test fails if the window did not shrink.
    EXPECT_EQ(form.size() == design, row.keepsDesign);
    const QPoint frameCentre = form.frameGeometry().center();
    // One pixel is allowed because QRect::center() rounds. On an area 640 wide starting at 0 the
    // centre is 319; a frame 601 wide has its centre at 319 when placed at 19 and at 320 when
    // placed at 20.
    EXPECT_LE(std::abs(frameCentre.x() - area.center().x()), 1) << "centred across";
    EXPECT_LE(std::abs(frameCentre.y() - area.center().y()), 1) << "centred down";

    // A frame within the area does not prove that its contents are: controls still laid out for
    // the design size would reach past the edge of a shrunk window.
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             form.menuBar(), form.ButtonOpen, form.ButtonSaveAsIn, form.ButtonQuiffle,
             form.ButtonSaveAsOut, form.StatusBar1})
        EXPECT_TRUE(area.contains(onScreen(control))) << control->objectName().toStdString();

    // The first layout ran on the size the window has: "Quiffle" and the processed
    // "Save As ..." stand 5 pixels from their bars' right edges.
    EXPECT_EQ(form.PanelTopIn->width() - form.ButtonQuiffle->geometry().right() - 1, 5);
    // QRect::right() is left + width - 1, hence the extra 1. In a bar 300 wide, a button 80 wide
    // at 215 has its right at 294, and 300 - 294 - 1 gives 5.
    EXPECT_EQ(form.PanelTopOut->width() - form.ButtonSaveAsOut->geometry().right() - 1, 5);
    form.hide();
}

INSTANTIATE_TEST_SUITE_P(
    ScaleTwo, WindowOnScreen,
    ::testing::Values(ScreenCase{"ScreenOf1280x1024ShrinksTheWindow", "small", false},
                      ScreenCase{"ScreenOf2560x2048KeepsTheDesignSize", "large", true}),
    rowName);

// The About box and the Instructions window: a screen with room keeps their design
// size; on one smaller than they are they shrink, and open centred within it.
class SmallWindowOnScreen : public ::testing::TestWithParam<ScreenCase>
{
protected:
    // Shows the window, measures it and hides it again. The caller keeps ownership and must pass a
    // window not yet shown, since its size on entry is taken as the design size.
    void expectWithin(QWidget *window)
    {
        QScreen *screen = screenNamed(GetParam().screen);
        ASSERT_NE(screen, nullptr) << "the test main sets up the screen " << GetParam().screen;
        const QRect area = screen->availableGeometry();
        const QSize design = window->size();
        window->move(area.topLeft() + QPoint(10, 10));
        window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->objectName().toStdString() << " " << window->frameGeometry().width() << "x"
            << window->frameGeometry().height() << " on " << area.width() << "x" << area.height();
        EXPECT_EQ(window->size() == design, GetParam().keepsDesign);
        const QPoint centre = window->frameGeometry().center();
        EXPECT_LE(std::abs(centre.x() - area.center().x()), 1) << "centred across";
        EXPECT_LE(std::abs(centre.y() - area.center().y()), 1) << "centred down";
        window->hide();
    }

    ScriptedDialogs dialogs;
    RecordingOpener opener;
    RecordingPrinter printer;
};

TEST_P(SmallWindowOnScreen, AboutBoxOpensWithinTheScreen)
{
    TFormABOUT about(Services{dialogs, opener, printer});
    // Stopped so that it cannot fire while expectWithin processes events and disturb the window
    // being measured.
    about.TimerClose->stop();
    expectWithin(&about);
}

TEST_P(SmallWindowOnScreen, InstructionsOpenWithinTheScreen)
{
    TFormHelp help;
    expectWithin(&help);
}

INSTANTIATE_TEST_SUITE_P(
    ScaleTwo, SmallWindowOnScreen,
    ::testing::Values(ScreenCase{"ScreenOf1280x1024KeepsTheDesignSize", "small", true},
                      ScreenCase{"ScreenOf640x600ShrinksTheWindow", "tiny", false}),
    rowName);
