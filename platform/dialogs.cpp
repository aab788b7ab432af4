#include "dialogs.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTreeView>

#include "platform/failure.h"
#include "platform/fontchooser.h"
#include "platform/printqueue.h"

namespace quiffle {

QStringList textFileFilters()
{
    return {QCoreApplication::translate("Dialogs", "Text Files (*.txt)"),
            QCoreApplication::translate("Dialogs", "All Files (*)")};
}

Button defaultButton(Buttons buttons)
{
    if (buttons & Ok)
        return Ok;
    if (buttons & Yes)
        return Yes;
    return NoButton;
}

Button escapeButton(Buttons buttons)
{
    for (Button b : {Cancel, No, Ok})
        if (buttons & b)
            return b;
    return NoButton;
}

QString kindTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QCoreApplication::translate("Dialogs", "Warning");
    case MessageKind::Error:
        return QCoreApplication::translate("Dialogs", "Error");
    case MessageKind::Information:
        return QCoreApplication::translate("Dialogs", "Information");
    case MessageKind::Plain:
        break;
    }
    return {};
}

QString displayLines(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

namespace {

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardFor(Button b)
{
    switch (b) {
    case Yes:
        return QMessageBox::Yes;
    case No:
        return QMessageBox::No;
    case Ok:
        return QMessageBox::Ok;
    case Cancel:
        return QMessageBox::Cancel;
    case NoButton:
        break;
    }
    return QMessageBox::NoButton;
}

} // namespace

Button QtDialogs::message(const MessageRequest &request)
{
    // Without an owner the box is centred on the screen; an owner keeps it above a
    // stay-on-top window, which would otherwise hide it. Either way it holds the
    // whole application.
    QMessageBox box(iconFor(request.kind),
                    request.title.isEmpty() ? kindTitle(request.kind) : request.title,
                    displayLines(request.text), QMessageBox::NoButton, request.owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    for (Button b : {Yes, No, Ok, Cancel})
        if (request.buttons & b)
            box.addButton(standardFor(b));
    if (const Button d = defaultButton(request.buttons))
        box.setDefaultButton(standardFor(d));
    const Button escape = escapeButton(request.buttons);
    if (escape != NoButton)
        box.setEscapeButton(standardFor(escape));
    box.exec();
    for (Button b : {Yes, No, Ok, Cancel})
        if (box.clickedButton() == box.button(standardFor(b)))
            return b;
    return escape;
}

namespace {

// Qt's own dialog (where the desktop offers none) cuts its detail columns at its
// default size ("479...tes"): the size, type and date columns take the width their
// text needs, and the name the rest of a dialog made wide enough for all four.
void showColumnsWhole(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const int wide = 56 * dialog.fontMetrics().averageCharWidth() + 300;
    dialog.resize(std::max(dialog.width(), wide), dialog.height());
}

std::optional<QString> runFileDialog(QWidget *parent, FileDialogRequest &request,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.folder);
    showColumnsWhole(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name of a missing file gets through
    dialog.setNameFilters(request.filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    request.selectedFilter =
        std::max(0, static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtDialogs::openFileName(QWidget *parent, FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileName(QWidget *parent, FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<FontDialogAnswer> QtDialogs::chooseFont(QWidget *parent, const Font &font)
{
    return runFontDialog(parent, font);
}

namespace {

// Qt's print dialog asks the print server about the chosen queue on the window's
// thread when it is accepted, and waits minutes for one that has stopped
// answering since the dialog opened. It is asked first off the thread; a silent
// server closes the dialog, with nothing chosen.
class PrintDialogAskingFirst : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;
    bool serverSilent = false;

    void accept() override
    {
        if (askPrintServer(printServerPatience) == PrintServerState::Silent) {
            serverSilent = true;
            reject();
            return;
        }
        QPrintDialog::accept();
    }
};

} // namespace

bool QtDialogs::printDialog(QWidget *parent, QPrinter &printer)
{
    PrintDialogAskingFirst dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (dialog.serverSilent)
        throw Failure(QCoreApplication::translate("Printer", "The print server does not answer"));
    return accepted;
}

bool QtDialogs::pageSetupDialog(QWidget *parent, QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace quiffle
