// The one seam every modal choice passes through: message boxes, file and font dialogs.
// The windows receive a Dialogs object; tests pass a scripted one.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "core/font/font.h"

class QPrinter;
class QWidget;

namespace quiffle {

enum class MessageKind { Warning, Error, Information, Plain };

enum Button : int { NoButton = 0, Yes = 1, No = 2, Ok = 4, Cancel = 8 };
using Buttons = int;

struct MessageRequest
{
    MessageKind kind = MessageKind::Warning;
    QString title; // empty: the kind's own title ("Warning", "Error")
    QString text;
    Buttons buttons = Ok;
    // A stay-on-top window the box must stand above (the About box); none: the box
    // is centred on the screen.
    QWidget *owner = nullptr;
};

struct FileDialogRequest
{
    QString title;
    QString folder;
    QString fileName;
    QStringList filters;    // "Text Files (*.txt)" ...
    int selectedFilter = 0; // updated with the user's choice
    QString defaultSuffix;
    bool confirmOverwrite = false;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // The button the user chose; closing the box counts as its escape button.
    virtual Button message(const MessageRequest &request) = 0;
    virtual std::optional<QString> openFileName(QWidget *parent, FileDialogRequest &request) = 0;
    virtual std::optional<QString> saveFileName(QWidget *parent, FileDialogRequest &request) = 0;
    // The font dialog, opened on the given font; nullopt when cancelled.
    virtual std::optional<FontDialogAnswer> chooseFont(QWidget *parent, const Font &font) = 0;
    // The print dialog (queue or PDF file, no page range) and the page set-up
    // dialog edit the printer's settings; true when the user accepted.
    virtual bool printDialog(QWidget *parent, QPrinter &printer) = 0;
    virtual bool pageSetupDialog(QWidget *parent, QPrinter &printer) = 0;
};

// The filters of the program's file dialogs: text files first, then all files.
QStringList textFileFilters();

// The button that Enter presses: OK when present, else Yes.
Button defaultButton(Buttons buttons);
// The button that Escape and the close button press: Cancel, else No, else OK.
Button escapeButton(Buttons buttons);
// The caption of a message box of this kind when none is given.
QString kindTitle(MessageKind kind);
// Message texts break lines at CR LF, LF CR, CR or LF.
QString displayLines(const QString &text);

// The real dialogs, on Qt's widgets.
class QtDialogs : public Dialogs
{
public:
    Button message(const MessageRequest &request) override;
    std::optional<QString> openFileName(QWidget *parent, FileDialogRequest &request) override;
    std::optional<QString> saveFileName(QWidget *parent, FileDialogRequest &request) override;
    std::optional<FontDialogAnswer> chooseFont(QWidget *parent, const Font &font) override;
    bool printDialog(QWidget *parent, QPrinter &printer) override;
    bool pageSetupDialog(QWidget *parent, QPrinter &printer) override;
};

} // namespace quiffle
