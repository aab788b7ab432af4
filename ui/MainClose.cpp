// Which File commands apply, and the closing sequence.
#include "Main.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "platform/settingsfile.h"

namespace quiffle {

void TFormMain::File1Click()
{
    const bool idle = !Processing;
    Open1->setEnabled(idle);
    Reopen1->menuAction()->setEnabled(idle && !ReopenList.empty());
    SaveSourceFile1->setEnabled(idle && SourceModified());
    SaveSourceFileAs1->setEnabled(idle);
    CloseSourceFile1->setEnabled(idle && (SourceModified() || !SourceFileName().isEmpty()));
    SaveProcessedFile1->setEnabled(idle && ProcessedModified());
    SaveProcessedFileAs1->setEnabled(idle);
    CloseProcessedFile1->setEnabled(idle &&
                                    (ProcessedModified() || !ProcessedFileName().isEmpty()));
    PrintSourceFile1->setEnabled(idle && !paneIsEmpty(MemoIn));
    PrintProcessedFile1->setEnabled(idle && !paneIsEmpty(MemoOut));
}

void TFormMain::FormCloseQuery(bool &CanClose)
{
    CanClose = printingAllowsClose();
    if (!CanClose)
        return;
    if (Processing) {
        CanClose = false;
        MessageRequest ask;
        ask.kind = MessageKind::Warning;
        ask.text = tr("Do you wish to stop the current process?");
        ask.buttons = Yes | No;
        StopRequested = dialogs_.message(ask) == Yes;
        return;
    }
    // A settings file that cannot be written must not keep the program from ever
    // closing: its failure is reported once, when the closing is over or given up.
    CanClose =
        closeDocument(source_, closingFailure_) && closeDocument(processed_, closingFailure_);
    if (!CanClose)
        closingFailure_.reportTo(dialogs_);
}

void TFormMain::FormClose()
{
    closingFailure_.keep(Settings->writeReopenList(ReopenList));
    closingFailure_.reportTo(dialogs_);
}

} // namespace quiffle
