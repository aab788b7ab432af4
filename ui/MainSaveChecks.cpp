// What a document's file went through since the pane was read from it or saved to
// it: changed by another program (asked before a save replaces it, and offered for
// reloading when the window is activated), or saved from another source than the
// processed text in the pane now comes from (asked before a plain Save).
#include "Main.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include "core/settings/settingslocation.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "platform/printer.h"
#include "platform/textfiles.h"

namespace quiffle {

bool TFormMain::confirmReplacingChangedFile(PaneDocument &doc, const QString &path)
{
    if (path != doc.document.path() || doc.document.checkDisk() != DiskChange::Changed)
        return true;
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = tr("The file %1 has been changed by another program since it was opened or "
                  "saved here.\rDo you want to replace it with the text in the pane?")
                   .arg(path);
    ask.buttons = Yes | Cancel;
    return dialogs_.message(ask) == Yes;
}

void TFormMain::saveProcessedOverAnotherCopy()
{
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = tr("The file %1 holds the processed text of another source.\rDo you want to "
                  "replace it? Choose No to save the processed text under another name.")
                   .arg(ProcessedFileName());
    ask.buttons = Yes | No | Cancel;
    switch (dialogs_.message(ask)) {
    case Yes:
        SaveProcessedFile(ProcessedFileName());
        break;
    case No:
        SaveProcessedFileAs();
        break;
    default:
        break;
    }
}

// A copy not yet saved from its source is proposed beside the source, under the
// source's name.
void TFormMain::proposeSaveName(const PaneDocument &doc)
{
    if (const std::optional<std::string> name = doc.document.origin().proposedCopyName()) {
        doc.saveDialog->folder = QString::fromStdString(folderOf(*name));
        doc.saveDialog->fileName = QString::fromStdString(*name);
    }
}

void TFormMain::checkFilesOnDisk()
{
    // Not while a run, a print job or work under the busy pointer (a word list read
    // aside) holds the panes, nor inside its own question.
    if (Processing || printer_.printing() || QGuiApplication::overrideCursor() || checkingFiles_)
        return;
    const QScopedValueRollback<bool> checking(checkingFiles_, true);
    for (PaneDocument *doc : {&source_, &processed_})
        offerReload(*doc);
}

void TFormMain::offerReload(PaneDocument &doc)
{
    const QString path = doc.document.path();
    if (path.isEmpty() || !doc.document.diskChangedSinceTold())
        return;
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = doc.document.modified()
                   ? tr("The file %1 has been changed by another program, and the text in the "
                        "pane has changes that are not saved.\rDo you want to reload the file "
                        "and lose those changes?")
                         .arg(path)
                   : tr("The file %1 has been changed by another program.\rDo you want to "
                        "reload it?")
                         .arg(path);
    ask.buttons = Yes | No;
    if (dialogs_.message(ask) == Yes)
        reloadDocument(doc);
}

// As an open does: the whole file first, so that a failed read leaves the pane as it
// was. The document keeps its place in the Reopen list and the settings.
void TFormMain::reloadDocument(PaneDocument &doc)
{
    Result<TextFileContent> content = [&doc] {
        const BusyCursor busy;
        return readTextFile(doc.document.path());
    }();
    if (!content) {
        reportFailure(dialogs_, content.message());
        return;
    }
    {
        const BusyCursor busy;
        setPaneTextFromUtf8(doc.pane, std::move(content->text));
    }
    doc.document.reloaded({content->encoding, content->lineBreak}, content->changedByPane,
                          content->stamp);
    if (content->lineBreakForms.size() > 1)
        warnMixedLineBreaks(content->lineBreakForms);
}

} // namespace quiffle
