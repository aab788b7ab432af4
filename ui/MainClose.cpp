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
    SaveSourceFile1->setEnabled(idle && SourceModified);
    SaveSourceFileAs1->setEnabled(idle);
    CloseSourceFile1->setEnabled(idle && (SourceModified || !SourceFileName.isEmpty()));
    SaveProcessedFile1->setEnabled(idle && ProcessedModified);
    SaveProcessedFileAs1->setEnabled(idle);
    CloseProcessedFile1->setEnabled(idle && (ProcessedModified || !ProcessedFileName.isEmpty()));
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
    // closing: its failure is reported once and the closing goes on.
    Settings->deferFailures(true);
    try {
        CanClose = CloseSourceFile() && CloseProcessedFile();
    } catch (...) {
        Settings->deferFailures(false);
        throw;
    }
    Settings->deferFailures(false);
    // Reported now when the window stays open, else once more writes are done.
    closingFailure_ = Settings->takeDeferredFailure();
    if (!CanClose && closingFailure_) {
        const auto failure = *closingFailure_;
        closingFailure_.reset();
        reportFailure(dialogs_, failure);
    }
}

void TFormMain::FormClose()
{
    Settings->deferFailures(true);
    Settings->writeReopenList(ReopenList);
    Settings->deferFailures(false);
    const auto failure = closingFailure_ ? closingFailure_ : Settings->takeDeferredFailure();
    closingFailure_.reset();
    if (failure)
        reportFailure(dialogs_, *failure);
}

} // namespace quiffle
