// The print job: either pane, wrapped at the printed width by the layout control
// and printed line by line with the event loop kept alive between lines; and the
// close query's question while a job runs.
#include "Main.h"

#include <memory>

#include <QAction>
#include <QPlainTextEdit>

#include "core/windows/printpage.h"
#include "platform/accesskeys.h"
#include "platform/eventhandover.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "ui/printermemo.h"

namespace quiffle {

namespace {

const QString scaleSample = QStringLiteral("\"The quick brown fox jumps over the lazy dog.\"");
const QString heightSample = QStringLiteral("W");

// Whatever way a job leaves (its end, an abort, a failure of the printer), no
// document stays in progress, or no later job could ever start.
class DocumentGuard
{
public:
    explicit DocumentGuard(Printer &printer) : printer_(printer) {}
    ~DocumentGuard()
    {
        if (printer_.printing())
            printer_.abort();
    }
    DocumentGuard(const DocumentGuard &) = delete;
    DocumentGuard &operator=(const DocumentGuard &) = delete;

private:
    Printer &printer_;
};

} // namespace

QPlainTextEdit *TFormMain::paneOfPrintItem(QObject *Sender) const
{
    const auto *item = qobject_cast<const QAction *>(Sender);
    if (!item)
        return nullptr;
    // The caption as written, not as shown with its access key.
    const QString caption = plainCaption(item);
    if (caption.contains(QStringLiteral("Source")))
        return MemoIn;
    if (caption.contains(QStringLiteral("Processed")))
        return MemoOut;
    return nullptr;
}

void TFormMain::PrintSourceFile1Click(QObject *Sender)
{
    QPlainTextEdit *pane = paneOfPrintItem(Sender);
    if (!pane || printer_.printing())
        return;
    printer_.checkServer();
    if (!dialogs_.printDialog(this, printer_.settings()))
        return;
    AbortPrintRequested = false;
    PrintAborted = false;
    const DocumentGuard guard(printer_);
    printer_.beginDoc();
    const PageGeometry page = computePageGeometry(printer_.device());
    printer_.canvas().setFont(pane->font(), pane->palette().color(QPalette::Text));
    // Refused before anything reaches the queue: the guard discards the document.
    if (!lineFitsPage(printer_.canvas().textHeight(heightSample), page))
        throw Failure(QStringLiteral("The font is too large to print: one line of text is "
                                     "taller than the printable area of the page"));
    {
        const std::unique_ptr<TPrinterMemo> memo = createPrinterMemo(pane, page);
        printLines(memo->lines(), page);
    }
    if (PrintAborted)
        return;
    // The queue may be slow to take the document; the abort question still works.
    if (!printer_.endDocUnless([this] { return AbortPrintRequested; })) {
        AbortPrintRequested = false;
        PrintAborted = true;
    }
}

std::unique_ptr<TPrinterMemo> TFormMain::createPrinterMemo(const QPlainTextEdit *pane,
                                                           const PageGeometry &page)
{
    auto memo = std::make_unique<TPrinterMemo>(this);
    memo->setObjectName(QStringLiteral("MyPrinterMemo1"));
    memo->setFont(pane->font());
    memo->Canvas->Font = pane->font();
    const int width = layoutWidth(page, memo->Canvas->TextWidth(scaleSample),
                                  printer_.canvas().textWidth(scaleSample));
    memo->resize(width, memo->height());
    memo->clear();
    memo->setPlainText(paneText(pane));
    return memo;
}

void TFormMain::printLines(const MemoLines &lines, const PageGeometry &page)
{
    PrintCanvas &canvas = printer_.canvas();
    int y = page.top;
    EventHandover handover;
    const qsizetype count = lines.text.size();
    for (qsizetype i = 0; i < count && !PrintAborted; ++i) {
        // Each paragraph stands on paper as in the pane: a right-to-left one
        // against the right margin.
        if (lines.rightToLeft.at(i))
            canvas.textOutRightToLeft(page.right, y, lines.text.at(i));
        else
            canvas.textOut(page.left, y, lines.text.at(i));
        const NextLine next = advanceLine(y, canvas.textHeight(heightSample), page, i + 1 < count);
        y = next.y;
        if (next.newPage)
            printer_.newPage();
        handover.afterStep();
        if (AbortPrintRequested) {
            printer_.abort();
            AbortPrintRequested = false;
            PrintAborted = true;
        }
    }
}

void TFormMain::SetUpPrinter1Click()
{
    printer_.checkServer();
    dialogs_.pageSetupDialog(this, printer_.settings());
}

bool TFormMain::printingAllowsClose()
{
    if (!printer_.printing())
        return true;
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    ask.text = QStringLiteral("Printing in operation.\n\rDo you wish to abort printing?");
    ask.buttons = Yes | No;
    if (dialogs_.message(ask) != Yes)
        return false;
    // The job may have ended while the question was up; then the closing goes on.
    if (!printer_.printing())
        return true;
    AbortPrintRequested = true;
    return false;
}

} // namespace quiffle
