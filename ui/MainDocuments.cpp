// The two documents: open, save, save as, close, the unsaved-change prompts and
// the file names above the panes.
#include "Main.h"

#include <utility>

#include <QFileInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextDocument>

#include "core/windows/pathshorten.h"
#include "platform/activationwatch.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/panefill.h"
#include "platform/panetext.h"
#include "platform/qtstrings.h"
#include "platform/settingsfile.h"
#include "platform/textfiles.h"
#include "ui/busystatus.h"
#include "ui/panels.h"

namespace quiffle {

namespace {

// Runs a document command; the settings failures it met are reported at its end.
template <class Command> bool reportingAtEnd(Dialogs &dialogs, Command &&command)
{
    PendingFailure failures;
    const bool done = std::forward<Command>(command)(failures);
    failures.reportTo(dialogs);
    return done;
}

} // namespace

void TFormMain::setUpDocuments()
{
    source_.pane = MemoIn;
    source_.saveDialog = &SaveDialogIn;
    source_.nameKey = &inFileNameKey;
    source_.folderKey = &lastSourceFolderKey;
    source_.unsavedPrompt = tr("Source file is not saved.\rDo you want to save it?");
    source_.inReopenList = true;
    processed_.pane = MemoOut;
    processed_.saveDialog = &SaveDialogOut;
    processed_.nameKey = &outFileNameKey;
    processed_.folderKey = &lastProcessedFolderKey;
    processed_.unsavedPrompt = tr("Processed file is not saved.\rDo you want to save it?");
    processed_.inReopenList = false;
    new ActivationWatch(this, [this] { guarded([this] { checkFilesOnDisk(); }); });
}

// The one place a document changes its file, once the open, save or close is done.
// The file it leaves joins the Reopen list (the source's), and the file it goes to
// leaves it.
void TFormMain::setCurrentFile(PaneDocument &doc, const QString &path, FileForm form,
                               const QString &changedByPane, const std::optional<FileStamp> &stamp,
                               PendingFailure &failures)
{
    if (doc.inReopenList) {
        if (!path.isEmpty())
            RemoveFromReopenList(path);
        AddToReopenList(doc.document.path());
    }
    doc.document.setCurrentFile(path, form, changedByPane, stamp);
    ShowFileNames();
    failures.keep(Settings->write(*doc.nameKey, path));
    if (!doc.document.folder().isEmpty())
        failures.keep(Settings->write(*doc.folderKey, doc.document.folder()));
}

bool TFormMain::OpenFile(const QString &Path)
{
    if (!ConfirmSourceSaved())
        return false;
    OpenSourceFile(Path);
    return true;
}

void TFormMain::OpenSourceFile(const QString &Path)
{
    RemoveFromReopenList(Path);
    if (!isExistingFile(Path)) {
        MessageRequest error;
        error.kind = MessageKind::Error;
        error.text = tr("File '%1' does not exist.").arg(shownPath(Path));
        error.buttons = Ok;
        dialogs_.message(error);
        ShowFileNames();
        return;
    }
    // The whole file is read before anything changes, so that a failed read leaves
    // the pane and the document as they were.
    const QFileInfo file(Path);
    const QString opening = tr("Opening %1...").arg(shownPath(file.fileName()));
    Result<TextFileContent> content = [&] {
        const BusyStatus busy(StatusText, opening, static_cast<std::size_t>(file.size()));
        return readTextFile(Path);
    }();
    if (!content) {
        reportFailure(dialogs_, content.message());
        return;
    }
    {
        const BusyStatus busy(StatusText, opening, content->text.size());
        setPaneTextFromUtf8(MemoIn, std::move(content->text));
    }
    Gauge1->setValue(0);
    StatusText->setText(tr("%1% processed.").arg(0));
    source_.document.beginNewText();
    reportingAtEnd(dialogs_, [&](PendingFailure &failures) {
        setCurrentFile(source_, Path, {content->encoding, content->lineBreak},
                       content->changedByPane, content->stamp, failures);
        return true;
    });
    if (content->lineBreakForms.size() > 1)
        warnMixedLineBreaks(content->lineBreakForms);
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

// The pane's text goes to the file a piece at a time, in the document's form, so
// that a save of a big text never holds it whole again. A character the encoding
// cannot hold turns the file into UTF-8 when the user agrees, and nothing is saved
// when the user declines that or the pane's own changes to the text. The document
// keeps its form until the file is written.
bool TFormMain::saveDocument(PaneDocument &doc, const QString &path, PendingFailure &failures)
{
    if (!confirmReplacingChangedFile(doc, path))
        return false;
    const QString &changed = doc.document.changedByPane();
    if (!changed.isEmpty() && !confirmPaneChanges(changed))
        return false;
    FileForm form = doc.document.form();
    {
        // The rest of a processed text still going into its pane, first.
        const BusyCursor busy;
        finishPaneFill(doc.pane);
    }
    // About the bytes the file takes: a character each, and a CR LF two.
    const QTextDocument *text = doc.pane->document();
    const auto size = static_cast<std::size_t>(text->characterCount()) +
                      static_cast<std::size_t>(text->lineCount());
    for (;;) {
        const PaneFileWrite write = [&] {
            const BusyStatus busy(
                StatusText, tr("Saving %1...").arg(shownPath(QFileInfo(path).fileName())), size);
            return writePaneTextFile(path, doc.pane, form.encoding, form.lineBreak);
        }();
        if (!write.unencodable.isEmpty()) {
            if (form.encoding == TextEncoding::Utf8 || !confirmUtf8(write.unencodable))
                return false;
            form.encoding = TextEncoding::Utf8;
            continue;
        }
        if (!write.written) {
            reportFailure(dialogs_, write.written.message());
            return false;
        }
        break;
    }
    // The file now holds what the pane shows, in the form it was written in.
    setCurrentFile(doc, path, form, QString(), stampOfTextFile(path), failures);
    return true;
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
    reportingAtEnd(dialogs_, [&](PendingFailure &f) { return saveDocument(source_, Path, f); });
}

void TFormMain::SaveProcessedFile(const QString &Path)
{
    reportingAtEnd(dialogs_, [&](PendingFailure &f) { return saveDocument(processed_, Path, f); });
}

bool TFormMain::saveDocumentAs(PaneDocument &doc, PendingFailure &failures)
{
    doc.saveDialog->folder = Settings->read(*doc.folderKey);
    doc.saveDialog->fileName = doc.document.path();
    proposeSaveName(doc);
    const auto path = dialogs_.saveFileName(this, *doc.saveDialog);
    return path && saveDocument(doc, *path, failures);
}

bool TFormMain::SaveSourceFileAs()
{
    return reportingAtEnd(dialogs_,
                          [this](PendingFailure &f) { return saveDocumentAs(source_, f); });
}

bool TFormMain::SaveProcessedFileAs()
{
    return reportingAtEnd(dialogs_,
                          [this](PendingFailure &f) { return saveDocumentAs(processed_, f); });
}

bool TFormMain::confirmSaved(PaneDocument &doc, PendingFailure &failures)
{
    if (!doc.document.modified())
        return true;
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = doc.unsavedPrompt;
    ask.buttons = Yes | No | Cancel;
    switch (dialogs_.message(ask)) {
    case Yes:
        return saveDocumentAs(doc, failures);
    case No:
        return true;
    default:
        return false;
    }
}

bool TFormMain::ConfirmSourceSaved()
{
    return reportingAtEnd(dialogs_, [this](PendingFailure &f) { return confirmSaved(source_, f); });
}

bool TFormMain::ConfirmProcessedSaved()
{
    return reportingAtEnd(dialogs_,
                          [this](PendingFailure &f) { return confirmSaved(processed_, f); });
}

bool TFormMain::closeDocument(PaneDocument &doc, PendingFailure &failures)
{
    if (!confirmSaved(doc, failures))
        return false;
    {
        const BusyCursor busy; // a big text takes a while to go
        setPaneText(doc.pane, QString());
    }
    doc.document.beginNewText();
    setCurrentFile(doc, QString(), FileForm{}, QString(), std::nullopt, failures);
    return true;
}

bool TFormMain::CloseSourceFile()
{
    return reportingAtEnd(dialogs_,
                          [this](PendingFailure &f) { return closeDocument(source_, f); });
}

bool TFormMain::CloseProcessedFile()
{
    return reportingAtEnd(dialogs_,
                          [this](PendingFailure &f) { return closeDocument(processed_, f); });
}

void TFormMain::SaveSourceFile1Click()
{
    if (SourceFileName().isEmpty())
        SaveSourceFileAs();
    else
        SaveSourceFile(SourceFileName());
}

void TFormMain::SaveProcessedFile1Click()
{
    if (ProcessedFileName().isEmpty())
        SaveProcessedFileAs();
    else if (processed_.document.origin().fileHoldsAnotherText())
        saveProcessedOverAnotherCopy();
    else
        SaveProcessedFile(ProcessedFileName());
}

void TFormMain::writeSettings(const std::vector<SettingWrite> &writes)
{
    PendingFailure failures;
    for (const SettingWrite &write : writes)
        failures.keep(Settings->write(*write.key, write.value));
    failures.reportTo(dialogs_);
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
    show(StatusBarIn, SourceFileName());
    show(StatusBarOut, ProcessedFileName());
}

} // namespace quiffle
