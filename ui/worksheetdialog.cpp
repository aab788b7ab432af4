/*
 * Builds the worksheet window and turns its controls into one cached sheet that the preview, the
 * printing and both exports share. An edit drops the cached sheet and restarts a short timer; when
 * it fires, the preview repaints, and whoever calls sheet() next makes the sheet anew. The click
 * and paint handlers run inside guarded(), so the helpers report trouble by throwing Failure.
 * Printing handles events between pages, and printing_ and abortRequested_ carry a stop request
 * from those events back to the page loop.
 */
#include "ui/worksheetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/coretexts.h"
#include "platform/dialogs.h"
#include "platform/eventhandover.h"
#include "platform/failure.h"
#include "platform/printer.h"
#include "platform/worksheet/sheetdocument.h"
#include "platform/worksheet/sheetpages.h"

namespace quiffle {

namespace {

struct LayoutItem
{
    worksheet::Layout layout;
    const char *text;
};

// The macro only marks each text for the translators; the lookup happens when createSettings()
// passes it to tr(), so the context named here must stay the one this class declares.
constexpr LayoutItem layoutItems[] = {
    {worksheet::Layout::normal, QT_TRANSLATE_NOOP("WorksheetDialog", "Normal")},
    {worksheet::Layout::large, QT_TRANSLATE_NOOP("WorksheetDialog", "Large print")},
    {worksheet::Layout::dyslexia, QT_TRANSLATE_NOOP("WorksheetDialog", "Dyslexia-friendly")},
};

// A change waits this long for the next keystroke before the preview is made again.
constexpr int remakeDelayMilliseconds = 250;

void throwUnlessWritten(const FileError &error, const QString &path)
{
    if (!error.ok())
        throw Failure(withReason(
            QCoreApplication::translate("WorksheetDialog", "Unable to write to %1").arg(path),
            error.reason));
}

// encodeName gives the bytes in the encoding Qt uses for file names, where a plain toStdString()
// on the path would give UTF-8 whatever the system expects.
std::string localPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Runs its action however the scope is left: a job's end, an abort or a failure.
class AtExit
{
public:
    // The action runs in a destructor, so an exception that leaves it ends the program.
    explicit AtExit(std::function<void()> action) : action_(std::move(action)) {}
    ~AtExit() { action_(); }
    // A copy would run the action a second time.
    AtExit(const AtExit &) = delete;
    AtExit &operator=(const AtExit &) = delete;

private:
    std::function<void()> action_;
};

QPushButton *worksheetButton(const QString &caption)
{
    auto *b = new QPushButton(caption);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in the title
    // field would then click one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget *parent, Dialogs &dialogs, Printer &printer,
                                 std::string source, const engine::Recipe &recipe,
                                 std::uint32_t seed, std::shared_ptr<const WordList> list,
                                 const QString &folder)
    : QDialog(parent), dialogs_(dialogs), printer_(printer), source_(std::move(source)),
      recipe_(recipe), seed_(seed), list_(std::move(list)), folder_(folder)
{
    setWindowTitle(tr("Worksheet"));
    resize(960, 720);
    // The signals are connected after the controls have their first values, so filling them does
    // not call changed().
    createControls();
    connectControls();
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::guarded(const std::function<void()> &handler)
{
    runGuarded(dialogs_, handler);
}

QWidget *WorksheetDialog::createSettings()
{
    auto *box = new QWidget(this);
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    seedText = new QLabel(tr("Seed: %1").arg(seed_), box);
    seedText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    form->addRow(seedText);
    const auto field = [&](const QString &caption, QWidget *widget) {
        auto *label = new QLabel(caption, box);
        // The buddy makes the caption's & shortcut move the focus to its field.
        label->setBuddy(widget);
        form->addRow(label, widget);
    };
    title = new QLineEdit(defaultSheetTitle(), box);
    field(tr("&Title:"), title);
    instruction = new QLineEdit(defaultSheetInstruction(), box);
    // Shows a long instruction from its start; the cursor would otherwise stand at the end of the
    // text.
    instruction->setCursorPosition(0);
    field(tr("&Instruction:"), instruction);
    nameLine = new QCheckBox(tr("&Name and date line"), box);
    nameLine->setChecked(true);
    numberedLines = new QCheckBox(tr("N&umbered lines"), box);
    wordBank = new QCheckBox(tr("&Word bank of the changed words"), box);
    for (QCheckBox *part : {nameLine, numberedLines, wordBank})
        form->addRow(part);
    versions = new QSpinBox(box);
    versions->setRange(worksheet::fewestVersions, worksheet::mostVersions);
    versions->setAccessibleDescription(tr("Versions A to Z, each with its own answer key"));
    field(tr("&Versions:"), versions);
    layout = new QComboBox(box);
    // Each entry carries its enum value as data, which chosenLayout() reads back, so the entries
    // can be reordered without changing what they select.
    for (const LayoutItem &item : layoutItems)
        layout->addItem(tr(item.text), static_cast<int>(item.layout));
    field(tr("&Layout:"), layout);
    return box;
}

void WorksheetDialog::createControls()
{
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    QWidget *settings = createSettings();
    settings->setMaximumWidth(360);
    row->addWidget(settings, 0, Qt::AlignTop);
    // The preview works on the very QPrinter that the print dialog changes, so a newly chosen
    // paper shows at the next update. The printer must outlive this window.
    preview = new QPrintPreviewWidget(&printer_.settings(), this);
    preview->setAccessibleName(tr("Worksheet preview"));
    preview->setAccessibleDescription(tr("Every page of the worksheet as it will be printed"));
    preview->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(preview, 1);
    column->addLayout(row, 1);
    auto *buttons = new QHBoxLayout;
    printButton = worksheetButton(tr("&Print..."));
    exportPdfButton = worksheetButton(tr("Export P&DF..."));
    exportOdtButton = worksheetButton(tr("Export &ODT..."));
    closeButton = worksheetButton(tr("Close"));
    buttons->addWidget(printButton);
    buttons->addWidget(exportPdfButton);
    buttons->addWidget(exportOdtButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    column->addLayout(buttons);
    // Each pair starts where the one before ended, because setTabOrder puts the second widget
    // right after the first. A new control is added by splitting a pair and keeping the sequence.
    for (auto [from, to] : {std::pair<QWidget *, QWidget *>{title, instruction},
                            {instruction, nameLine},
                            {nameLine, numberedLines},
                            {numberedLines, wordBank},
                            {wordBank, versions},
                            {versions, layout},
                            {layout, printButton},
                            {printButton, exportPdfButton},
                            {exportPdfButton, exportOdtButton},
                            {exportOdtButton, closeButton},
                            {closeButton, preview}})
        setTabOrder(from, to);
    remakeTimer_ = new QTimer(this);
    remakeTimer_->setSingleShot(true);
    remakeTimer_->setInterval(remakeDelayMilliseconds);
}

void WorksheetDialog::connectControls()
{
    for (QLineEdit *edit : {title, instruction})
        connect(edit, &QLineEdit::textChanged, this, [this] { changed(); });
    for (QCheckBox *part : {nameLine, numberedLines, wordBank})
        connect(part, &QCheckBox::toggled, this, [this] { changed(); });
    connect(versions, &QSpinBox::valueChanged, this, [this] { changed(); });
    connect(layout, &QComboBox::currentIndexChanged, this, [this] { changed(); });
    connect(remakeTimer_, &QTimer::timeout, this, [this] { preview->updatePreview(); });
    // The guard sits inside the slot because an exception must not travel through Qt's signal
    // code.
    connect(preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { guarded([this, printer] { paintPreview(printer); }); });
    connect(printButton, &QPushButton::clicked, this,
            [this] { guarded([this] { printClick(); }); });
    connect(exportPdfButton, &QPushButton::clicked, this,
            [this] { guarded([this] { exportPdfClick(); }); });
    connect(exportOdtButton, &QPushButton::clicked, this,
            [this] { guarded([this] { exportOdtClick(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void WorksheetDialog::changed()
{
    // Dropped at once, not when the timer fires, so that a print or export clicked within the
    // delay already gets the new settings.
    sheet_.reset();
    // Starting a running timer restarts it: changes at 0, 100 and 200 ms give one repaint, at
    // about 450 ms.
    remakeTimer_->start();
}

worksheet::Layout WorksheetDialog::chosenLayout() const
{
    return static_cast<worksheet::Layout>(layout->currentData().toInt());
}

// Makes the sheet on first need and keeps it. The reference holds until the next changed(); if
// made() throws, nothing is stored and the next call tries again.
const worksheet::Worksheet &WorksheetDialog::sheet()
{
    if (!sheet_)
        sheet_ = made();
    return *sheet_;
}

// The layout is not part of the request: it is applied later, when the sheet is laid out in pages
// or exported.
worksheet::Worksheet WorksheetDialog::made() const
{
    worksheet::Request request;
    request.title = title->text().toStdString();
    request.instruction = instruction->text().toStdString();
    // Given by position, so the order must follow that of the members of request.parts.
    request.parts = {nameLine->isChecked(), numberedLines->isChecked(), wordBank->isChecked()};
    request.versions = versions->value();
    engine::Result<worksheet::Worksheet> sheet =
        worksheet::makeWorksheet(source_, recipe_, seed_, request, list_);
    if (!sheet)
        throw Failure(coreText(sheet.message()));
    return std::move(*sheet);
}

void WorksheetDialog::paintPreview(QPrinter *printer)
{
    QPainter painter(printer);
    // A painter that could not begin on the printer leaves the preview unpainted, without a
    // message.
    if (!painter.isActive())
        return;
    // Laid out for the device that is painted on, as print() does with its own painter's device.
    const SheetPages pages(sheet(), chosenLayout(), printer);
    paintSheetPages(pages, painter, [printer] { return printer->newPage(); });
}

// Gives no value when no file was chosen, which both exports take as a quiet end.
std::optional<QString> WorksheetDialog::askFile(const QString &caption, const QString &filter,
                                                const QString &suffix)
{
    FileDialogRequest request;
    request.title = caption;
    request.folder = folder_;
    request.filters = {filter, tr("All Files (*)")};
    request.defaultSuffix = suffix;
    request.confirmOverwrite = true;
    return dialogs_.saveFileName(this, request);
}

void WorksheetDialog::exportPdfClick()
{
    const std::optional<QString> path =
        askFile(tr("Export PDF"), tr("PDF Files (*.pdf)"), QStringLiteral("pdf"));
    if (!path)
        return;
    // The page the preview shows: the printer's, as the print dialogs set it.
    throwUnlessWritten(
        exportSheetPdf(sheet(), chosenLayout(), printer_.settings().pageLayout(), localPath(*path)),
        *path);
}

void WorksheetDialog::exportOdtClick()
{
    const std::optional<QString> path =
        askFile(tr("Export ODT"), tr("OpenDocument Text Files (*.odt)"), QStringLiteral("odt"));
    if (!path)
        return;
    // Unlike the PDF export, this one is given no page layout from the printer. The sheet is made
    // only after a path is known, so a cancelled export does not make one.
    throwUnlessWritten(exportSheetOdt(sheet(), chosenLayout(), localPath(*path)), *path);
}

void WorksheetDialog::printClick()
{
    // While this window prints, the button means stop. The click arrives from the events handled
    // inside print(), so it only sets the flag and returns to let the page loop see it.
    if (printing_) {
        abortRequested_ = true;
        return;
    }
    // A job that runs while printing_ is false was not started by this window; a second one must
    // not begin on the shared printer.
    if (printer_.printing())
        return;
    printer_.checkServer();
    if (!dialogs_.printDialog(this, printer_.settings()))
        return;
    print();
    // The print dialog may have chosen another paper.
    preview->updatePreview();
}

void WorksheetDialog::setPrinting(bool on)
{
    printing_ = on;
    // The print button is left out because it stops the job, and the close button because it leads
    // to the question in reject(). The others must be off: an edit would drop the sheet being
    // printed.
    const QList<QWidget *> controls{title,         instruction,     nameLine,
                                    numberedLines, wordBank,        versions,
                                    layout,        exportPdfButton, exportOdtButton};
    for (QWidget *control : controls)
        control->setEnabled(!on);
    printButton->setText(on ? tr("&Stop Printing") : tr("&Print..."));
}

// Page by page with the event loop kept alive, so that Stop Printing (or closing the
// dialog) is seen at the next page; an aborted job leaves nothing behind.
void WorksheetDialog::print()
{
    // A reference into sheet_, which stays good during the job because the controls that lead to
    // changed() are disabled. Made before anything else, so a failure here leaves no state to
    // undo.
    const worksheet::Worksheet &printed = sheet();
    // Clears the stop of an earlier job, which would otherwise end this one at its first check.
    abortRequested_ = false;
    setPrinting(true);
    // Set up before beginDoc(), so a failure there also gives the controls back. A job still open
    // when the scope is left, after a stop or an exception, is aborted first.
    const AtExit end([this] {
        if (printer_.printing())
            printer_.abort();
        setPrinting(false);
    });
    printer_.beginDoc();
    QPainter *painter = printer_.pagePainter();
    if (!painter || !painter->device())
        throw Failure(tr("This printer cannot print a worksheet"));
    const SheetPages pages(printed, chosenLayout(), painter->device());
    EventHandover handover;
    const bool whole = paintSheetPages(
        pages, *painter,
        [this] {
            printer_.newPage();
            return true;
        },
        [&] {
            // Events are handled here, and with them printClick() or reject(), so the flag must be
            // read after this call and not before.
            handover.afterStep();
            return !abortRequested_;
        });
    // A stopped job skips this and is aborted by `end`; a whole one is ended with the flag passed
    // along for a last look.
    if (whole)
        printer_.endDocUnless([this] { return abortRequested_; });
}

void WorksheetDialog::reject()
{
    // While a job runs, print() is still on the call stack beneath this call, so the window stays
    // open: Yes only asks for the stop, and closing takes another request afterwards. Any other
    // answer lets the job go on.
    if (!printing_) {
        QDialog::reject();
        return;
    }
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    // Looked up under the context TFormMain; tr() would search under this class's own.
    ask.text = QCoreApplication::translate(
        "TFormMain", "Printing in operation.\n\rDo you wish to abort printing?");
    ask.buttons = Yes | No;
    if (dialogs_.message(ask) == Yes)
        abortRequested_ = true;
}

} // namespace quiffle
