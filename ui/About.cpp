#include "About.h"

#include <QApplication>
#include <QTimer>

#include "ui/Pictures.h"
#include "ui/SplashPartner.h"

namespace quiffle {

namespace {

constexpr int splashMilliseconds = 1500;

SplashPartner *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *partner = dynamic_cast<SplashPartner *>(w))
            return partner;
    return nullptr;
}

} // namespace

TFormABOUT::TFormABOUT(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    loadPictures();
    setObjectName(QStringLiteral("FormABOUT"));
    setWindowTitle(QStringLiteral("About FLARB quiffle program"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(321, 360);
    TimerClose = new QTimer(this);
    TimerClose->setInterval(splashMilliseconds);
    connect(TimerClose, &QTimer::timeout, this, [this] { TimerCloseTimer(); });
    TimerClose->start();
}

TFormABOUT *TFormABOUT::Find()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().compare(QStringLiteral("FormAbout"), Qt::CaseInsensitive) == 0)
            if (auto *about = dynamic_cast<TFormABOUT *>(w))
                return about;
    return nullptr;
}

void TFormABOUT::TimerCloseTimer()
{
    TimerClose->stop();
    SplashPartner *main = mainWindow();
    if (main && main->SplashTimerRunning())
        return;
    hide();
    if (main)
        main->EnableMainControls(true);
}

} // namespace quiffle
