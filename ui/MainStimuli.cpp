// Options > Stimulus List...: the window that makes stimulus lists for reading
// research, on the same core as quiffle-stimuli.
#include "Main.h"

#include <QAction>
#include <QMenu>

#include "ui/stimulusdialog.h"

namespace quiffle {

void TFormMain::createStimulusItem()
{
    Options1->addSeparator();
    StimulusList1 = addItem(Options1, tr("Stimulus List..."), &TFormMain::StimulusList1Click);
    const QString tip = tr("Stimuli for reading research from a list of words: transposed and "
                           "substituted letters, measures, lists and files for experiments");
    StimulusList1->setStatusTip(tip);
    StimulusList1->setToolTip(tip);
    runStimulusDialog = [](StimulusDialog &dialog) { dialog.exec(); };
}

void TFormMain::StimulusList1Click()
{
    StimulusDialog dialog(this, dialogs_, recipe_.letters, SourceFolder());
    runStimulusDialog(dialog);
}

} // namespace quiffle
