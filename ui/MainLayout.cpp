// The main window's first layout, the top bars' rules and the splash close.
#include "Main.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>

#include "core/engine/generator.h"
#include "core/windows/toplayout.h"
#include "platform/windowfit.h"
#include "ui/About.h"
#include "ui/panels.h"

namespace quiffle {

void TFormMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    // Fitted before the show handler, so that its layout works on the size the
    // window really has; placed once more after it, as every window is.
    fitToScreen(this);
    guarded([this] { FormShow(); });
    fitToScreen(this);
}

void TFormMain::FormShow()
{
    OverBannerLink = false;
    // The panes docked first; then the banner above them, and PanelMain takes the
    // rest (showBanner lays the client area out again). The other five are hidden
    // from creation on, so the first choice is a change like every later one.
    centralWidget()->layout()->activate();
    ChangeBanner();

    PanelTopIn->setControl(ButtonOpen, {5, ButtonOpen->width(), Anchors::LeftTop});
    // Placed from the left edge beside Open, and anchored there as Open is: a layout
    // before the first showing, narrower than the buttons (a long translation), may
    // have anchored the pair to the right, and they would hug the Quiffle button.
    PanelTopIn->setControl(
        ButtonSaveAsIn, {5 + ButtonOpen->width() + 5, ButtonSaveAsIn->width(), Anchors::LeftTop});
    BarControl quiffle = PanelTopIn->control(ButtonQuiffle);
    quiffle.left = PanelTopIn->width() - (ButtonQuiffle->width() + 5);
    PanelTopIn->setControl(ButtonQuiffle, quiffle);
    BarControl saveAsOut = PanelTopOut->control(ButtonSaveAsOut);
    saveAsOut.left = PanelTopOut->width() - (ButtonSaveAsOut->width() + 5);
    PanelTopOut->setControl(ButtonSaveAsOut, saveAsOut);

    const int client = PanelMain->contentsRect().width();
    const int left = initialLeftWidth(client, Splitter1->handleWidth());
    Splitter1->setSizes({left, client - Splitter1->handleWidth() - left});

    Gauge1->setValue(0);
    SeedRandom();
    // The text is what the window is for: typing or pasting starts at once, and the
    // buttons, disabled under the splash, could not take the focus anyway.
    MemoIn->setFocus(Qt::OtherFocusReason);
}

void TFormMain::PanelTopInResize()
{
    BarControl open = PanelTopIn->control(ButtonOpen);
    BarControl saveAs = PanelTopIn->control(ButtonSaveAsIn);
    const BarControl quiffle = PanelTopIn->control(ButtonQuiffle);
    BarControl caption = PanelTopIn->control(PanelSourceFile);
    panelTopInRule(PanelTopIn->width(), open, saveAs, quiffle, caption);
    PanelTopIn->setControl(ButtonOpen, open);
    PanelTopIn->setControl(ButtonSaveAsIn, saveAs);
    PanelTopIn->setControl(PanelSourceFile, caption);
    ShowFileNames();
}

void TFormMain::PanelTopOutResize()
{
    BarControl saveAs = PanelTopOut->control(ButtonSaveAsOut);
    panelTopOutRule(PanelTopOut->width(), saveAs);
    PanelTopOut->setControl(ButtonSaveAsOut, saveAs);
}

bool TFormMain::splashTimerRunning() const
{
    return TimerCloseSplash->isActive();
}

void TFormMain::TimerCloseSplashTimer()
{
    TimerCloseSplash->stop();
    TFormABOUT *about = TFormABOUT::find();
    if (about && about->TimerClose->isActive())
        return;
    if (about)
        about->hide();
    EnableMainControls(true);
}

} // namespace quiffle
