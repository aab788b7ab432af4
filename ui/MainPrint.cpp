// The print job: either pane, wrapped at the printed width by the layout control
// and printed line by line with the event loop kept alive between lines; the close
// query's question while a job runs; and the Worksheet dialog on the source text.
#include "Main.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "core/engine/scramblerun.h"
#include "core/windows/printpage.h"
#include "core/worksheet/worksheet.h"
#include "platform/coretexts.h"
#include "platform/eventhandover.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "platform/workaside.h"
#include "ui/printermemo.h"
#include "ui/worksheetdialog.h"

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
    // By the item itself, not by the words of its caption, which change with the
    // language.
    if (item == PrintSourceFile1)
        return MemoIn;
    if (item == PrintProcessedFile1)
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
        throw Failure(tr("The font is too large to print: one line of text is taller than "
                         "the printable area of the page"));
    {
        // The pane's text goes through the layout control a part at a time, so that a
        // big text is never held whole once more, nor all of its lines.
        const std::unique_ptr<TPrinterMemo> memo = createPrinterMemo(pane, page);
        PrintPosition at;
        at.y = page.top;
        EventHandover handover;
        forEachPaneTextPart(
            pane,
            [&](const QString &part, bool last) {
                if (PrintAborted)
                    return;
                memo->setPlainText(part);
                printLines(memo->lines(), page, at, handover);
                if (last && at.pending && !PrintAborted)
                    printLine(page, at, handover, false);
            },
            printPartChars);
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
    return memo;
}

// Each line is printed once the next one is laid out (or the text has ended), since
// a full page starts a new one only when another line follows.
void TFormMain::printLines(const MemoLines &lines, const PageGeometry &page, PrintPosition &at,
                           EventHandover &handover)
{
    const qsizetype count = lines.text.size();
    for (qsizetype i = 0; i < count && !PrintAborted; ++i) {
        if (at.pending)
            printLine(page, at, handover, true);
        if (PrintAborted)
            return;
        at.pending = true;
        at.pendingText = lines.text.at(i);
        at.pendingRightToLeft = lines.rightToLeft.at(i);
    }
}

void TFormMain::printLine(const PageGeometry &page, PrintPosition &at, EventHandover &handover,
                          bool lineFollows)
{
    PrintCanvas &canvas = printer_.canvas();
    // Each paragraph stands on paper as in the pane: a right-to-left one against the
    // right margin.
    if (at.pendingRightToLeft)
        canvas.textOutRightToLeft(page.right, at.y, at.pendingText);
    else
        canvas.textOut(page.left, at.y, at.pendingText);
    at.pending = false;
    const NextLine next = advanceLine(at.y, canvas.textHeight(heightSample), page, lineFollows);
    at.y = next.y;
    if (next.newPage)
        printer_.newPage();
    handover.afterStep();
    if (AbortPrintRequested) {
        printer_.abort();
        AbortPrintRequested = false;
        PrintAborted = true;
    }
}

void TFormMain::createWorksheetItem()
{
    Worksheet1 = addItem(File1, tr("Worksheet..."), &TFormMain::Worksheet1Click);
    Worksheet1->setStatusTip(tr("A sheet to hand out, in several versions, with its answer key"));
    connect(File1, &QMenu::aboutToShow, this,
            [this] { Worksheet1->setEnabled(!Processing && !paneIsEmpty(MemoIn)); });
    runWorksheetDialog = [](WorksheetDialog &dialog) { dialog.exec(); };
}

// The seed the window's runs take: a fixed one, else the last run's (a sheet of
// the text just scrambled), else a new one.
std::uint32_t TFormMain::worksheetSeed() const
{
    if (recipe_.seed)
        return *recipe_.seed;
    if (lastRunSeed_)
        return *lastRunSeed_;
    return engine::ScrambleRun(recipe_).startSeed();
}

void TFormMain::Worksheet1Click()
{
    if (Processing)
        return;
    std::string source = paneBytes(MemoIn);
    MessageRequest refusal;
    refusal.kind = MessageKind::Information;
    if (source.find_first_not_of(" \t\r\n") == std::string::npos)
        refusal.text = tr("There is no source text to make a worksheet of.");
    else if (source.size() > worksheet::longestText)
        refusal.text = tr("The source text is too long for a worksheet: a sheet takes up to %1 KB "
                          "of text, about a hundred pages in large print.")
                           .arg(worksheet::longestText / 1024);
    if (!refusal.text.isEmpty()) {
        dialogs_.message(refusal);
        return;
    }
    // A big list is read off the window's thread, as for a run.
    engine::Result<std::shared_ptr<const WordList>> list{std::shared_ptr<const WordList>()};
    runAside([&] { list = engine::loadWordList(recipe_); });
    if (!list)
        throw Failure(tr("The word list cannot be read.\n%1").arg(coreText(list.message())));
    printer_.checkServer(); // the preview asks the print server for the page
    WorksheetDialog dialog(this, dialogs_, printer_, std::move(source), recipe_, worksheetSeed(),
                           *list, SourceFolder());
    runWorksheetDialog(dialog);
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
    ask.text = tr("Printing in operation.\n\rDo you wish to abort printing?");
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
