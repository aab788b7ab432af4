// The two documents: open, save, save as, close, the unsaved-change prompts and
// the file names above the panes.
#include "Main.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "core/settings/settingslocation.h"
#include "core/windows/pathshorten.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "platform/qtstrings.h"
#include "platform/settingsfile.h"
#include "platform/textfiles.h"
#include "ui/panels.h"

namespace quiffle {

namespace {

QString folderPart(const QString &path)
{
    return QString::fromStdString(folderOf(path.toStdString()));
}

} // namespace

TFormMain::Document TFormMain::sourceDocument()
{
    return {SourceFileName,
            SourceFolder,
            SourceModified,
            SourceEncoding,
            SourceLineBreak,
            &SourceChangedByPane,
            MemoIn,
            SaveDialogIn,
            inFileNameKey,
            lastSourceFolderKey,
            tr("Source file is not saved.\rDo you want to save it?"),
            true};
}

TFormMain::Document TFormMain::processedDocument()
{
    return {ProcessedFileName,
            ProcessedFolder,
            ProcessedModified,
            ProcessedEncoding,
            ProcessedLineBreak,
            nullptr,
            MemoOut,
            SaveDialogOut,
            outFileNameKey,
            lastProcessedFolderKey,
            tr("Processed file is not saved.\rDo you want to save it?"),
            false};
}

void TFormMain::OpenSourceFile(const QString &Path)
{
    RemoveFromReopenList(Path);
    if (!isExistingFile(Path)) {
        MessageRequest error;
        error.kind = MessageKind::Error;
        error.text = tr("File '%1' does not exist.").arg(Path);
        error.buttons = Ok;
        dialogs_.message(error);
        ShowFileNames();
        return;
    }
    // The whole file is read before anything changes, so that a failed read leaves
    // the pane and the document as they were.
    TextFileContent content;
    {
        const BusyCursor busy;
        content = readTextFile(Path);
    }
    AddToReopenList(SourceFileName);
    {
        const BusyCursor busy;
        setPaneTextFromUtf8(MemoIn, content.text);
    }
    SourceEncoding = content.encoding;
    SourceLineBreak = content.lineBreak;
    SourceChangedByPane = content.changedByPane;
    SourceFileName = Path;
    SourceFolder = folderPart(Path);
    SourceModified = false;
    Gauge1->setValue(0);
    StatusText->setText(tr("%1% processed.").arg(0));
    ShowFileNames();
    writeSettings({{&inFileNameKey, SourceFileName}, {&lastSourceFolderKey, SourceFolder}});
    if (content.lineBreakForms.size() > 1)
        warnMixedLineBreaks(content.lineBreakForms);
}

void TFormMain::warnMixedLineBreaks(const std::vector<LineBreak> &forms)
{
    // The pane holds one kind of line break, so the file cannot be saved back as it
    // was: the user learns it now, before any save.
    QStringList names;
    for (const LineBreak form : forms)
        names << toQString(lineBreakName(form));
    MessageRequest warning;
    warning.kind = MessageKind::Warning;
    warning.text = tr("The file mixes line-break forms (%1).\rSaving it writes every line "
                      "break as %2.")
                       .arg(names.join(QStringLiteral(", ")), names.front());
    warning.buttons = Ok;
    dialogs_.message(warning);
}

void TFormMain::Open1Click()
{
    if (!ConfirmSourceSaved())
        return;
    FileDialogRequest open;
    open.title = tr("Open");
    open.filters = textFileFilters();
    open.folder = Settings->read(lastSourceFolderKey);
    if (const auto path = dialogs_.openFileName(this, open))
        OpenSourceFile(*path);
}

bool TFormMain::saveDocument(const Document &doc, const QString &path)
{
    const std::optional<std::string> bytes = bytesToSave(doc);
    if (!bytes)
        return false;
    writeDocumentTo(doc, path, *bytes);
    markDocumentSaved(doc);
    return true;
}

// The pane's text in the document's encoding. A character the encoding cannot
// hold turns the document into UTF-8 when the user agrees; nothing when the user
// declines that or the pane's own changes to the text.
std::optional<std::string> TFormMain::bytesToSave(Document doc)
{
    if (doc.changedByPane && !doc.changedByPane->isEmpty() &&
        !confirmPaneChanges(*doc.changedByPane))
        return std::nullopt;
    const auto encode = [&doc](const QString &text) {
        const BusyCursor busy;
        return encodeTextFile(text, doc.encoding, doc.lineBreak);
    };
    const QString text = paneText(doc.pane);
    EncodedFile encoded = encode(text);
    if (!encoded.unencodable.isEmpty()) {
        if (!confirmUtf8(encoded.unencodable))
            return std::nullopt;
        doc.encoding = TextEncoding::Utf8;
        encoded = encode(text);
    }
    return std::move(encoded.bytes);
}

// The document moves to the new path only once the file is written; a failed
// write leaves path, folder and the recent-files list as they were.
void TFormMain::writeDocumentTo(Document doc, const QString &path, const std::string &bytes)
{
    const QString oldName = doc.fileName;
    const QString oldFolder = doc.folder;
    const RecentFiles oldReopen = ReopenList;
    if (doc.inReopenList) {
        RemoveFromReopenList(path);
        AddToReopenList(doc.fileName);
    }
    doc.fileName = path;
    doc.folder = folderPart(path);
    try {
        const BusyCursor busy;
        writeTextFile(path, bytes);
    } catch (const Failure &) {
        doc.fileName = oldName;
        doc.folder = oldFolder;
        if (doc.inReopenList && ReopenList != oldReopen) {
            ReopenList = oldReopen;
            RebuildReopenMenu();
        }
        throw;
    }
}

void TFormMain::markDocumentSaved(Document doc)
{
    doc.modified = false;
    if (doc.changedByPane)
        doc.changedByPane->clear(); // the file now holds what the pane shows
    ShowFileNames();
    writeSettings({{&doc.nameKey, doc.fileName}, {&doc.folderKey, doc.folder}});
}

bool TFormMain::confirmUtf8(const QString &unencodable)
{
    // The file was read as Windows-1252, which cannot hold what was typed since:
    // offer UTF-8 rather than dropping characters.
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = tr("The text holds characters that the file's Western (Windows-1252) "
                  "encoding cannot store: %1\rSave it in UTF-8 instead?")
                   .arg(unencodable);
    ask.buttons = Yes | Cancel;
    return dialogs_.message(ask) == Yes;
}

bool TFormMain::confirmPaneChanges(const QString &changed)
{
    // The pane showed these characters as line breaks; saving would write line
    // breaks in their place, so the user decides before the file changes.
    QStringList codes;
    for (const QChar c : changed)
        codes << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = tr("The file held characters that the text pane shows as line "
                  "breaks (%1).\rSave it with line breaks in their place?")
                   .arg(codes.join(QStringLiteral(", ")));
    ask.buttons = Yes | Cancel;
    return dialogs_.message(ask) == Yes;
}

void TFormMain::SaveSourceFile(const QString &Path)
{
    saveDocument(sourceDocument(), Path);
}

void TFormMain::SaveProcessedFile(const QString &Path)
{
    saveDocument(processedDocument(), Path);
}

bool TFormMain::saveDocumentAs(Document doc)
{
    doc.dialog.folder = Settings->read(doc.folderKey);
    doc.dialog.fileName = doc.fileName;
    const auto path = dialogs_.saveFileName(this, doc.dialog);
    return path && saveDocument(doc, *path);
}

bool TFormMain::SaveSourceFileAs()
{
    return saveDocumentAs(sourceDocument());
}

bool TFormMain::SaveProcessedFileAs()
{
    return saveDocumentAs(processedDocument());
}

bool TFormMain::confirmSaved(const Document &doc)
{
    if (!doc.modified)
        return true;
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = doc.prompt;
    ask.buttons = Yes | No | Cancel;
    switch (dialogs_.message(ask)) {
    case Yes:
        return saveDocumentAs(doc);
    case No:
        return true;
    default:
        return false;
    }
}

bool TFormMain::ConfirmSourceSaved()
{
    return confirmSaved(sourceDocument());
}

bool TFormMain::ConfirmProcessedSaved()
{
    return confirmSaved(processedDocument());
}

bool TFormMain::closeDocument(Document doc)
{
    if (!confirmSaved(doc))
        return false;
    if (doc.inReopenList)
        AddToReopenList(doc.fileName);
    doc.folder = folderPart(doc.fileName);
    {
        const BusyCursor busy; // a big text takes a while to go
        setPaneText(doc.pane, QString());
    }
    doc.fileName.clear();
    doc.modified = false;
    doc.encoding = TextEncoding::Utf8;
    doc.lineBreak = LineBreak::CrLf;
    if (doc.changedByPane)
        doc.changedByPane->clear();
    ShowFileNames();
    std::vector<SettingWrite> writes{{&doc.nameKey, QString()}};
    if (!doc.folder.isEmpty())
        writes.push_back({&doc.folderKey, doc.folder});
    writeSettings(writes);
    return true;
}

bool TFormMain::CloseSourceFile()
{
    return closeDocument(sourceDocument());
}

bool TFormMain::CloseProcessedFile()
{
    return closeDocument(processedDocument());
}

void TFormMain::SaveSourceFile1Click()
{
    if (SourceFileName.isEmpty())
        SaveSourceFileAs();
    else
        SaveSourceFile(SourceFileName);
}

void TFormMain::SaveProcessedFile1Click()
{
    if (ProcessedFileName.isEmpty())
        SaveProcessedFileAs();
    else
        SaveProcessedFile(ProcessedFileName);
}

void TFormMain::writeSettings(const std::vector<SettingWrite> &writes)
{
    const bool outer = Settings->deferringFailures();
    Settings->deferFailures(true);
    for (const SettingWrite &write : writes) {
        try {
            Settings->write(*write.key, write.value);
        } catch (...) {
            Settings->deferFailures(outer);
            throw;
        }
    }
    Settings->deferFailures(outer);
    if (outer)
        return;
    if (const auto failure = Settings->takeDeferredFailure())
        reportFailure(dialogs_, *failure);
}

void TFormMain::ShowFileNames()
{
    const auto show = [](StatusLine *bar, const QString &path) {
        const QFontMetrics metrics(bar->font());
        const std::string shortened = ShortenPathToWidth(
            path.toStdString(), bar->width() - 8, [&metrics](std::string_view text) {
                return metrics.horizontalAdvance(toQString(text));
            });
        const QString shown = QString::fromStdString(shortened);
        bar->setText(shown);
        bar->setToolTip(shown == path ? QString() : path);
    };
    show(StatusBarIn, SourceFileName);
    show(StatusBarOut, ProcessedFileName);
}

} // namespace quiffle
