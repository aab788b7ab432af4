// The Help menu: the About box and the Instructions window.
#include "Main.h"

#include "ui/About.h"
#include "ui/Help.h"

namespace quiffle {

void TFormMain::About1Click()
{
    TFormABOUT *about = TFormABOUT::find();
    if (!about)
        return;
    about->exec();
}

void TFormMain::Instructions1Click()
{
    TFormHelp *help = TFormHelp::find();
    if (!help)
        return;
    help->show();
    help->raise();
    help->activateWindow();
}

void TFormMain::closeInformationWindows()
{
    // They live as long as the application, and an open one would keep it running
    // after the main window has gone.
    if (TFormABOUT *about = TFormABOUT::find())
        about->hide();
    if (TFormHelp *help = TFormHelp::find())
        help->hide();
}

} // namespace quiffle
