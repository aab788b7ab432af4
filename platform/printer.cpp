#include "printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include "core/windows/messages.h"
#include "platform/failure.h"
#include "platform/fonts.h"
#include "platform/printqueue.h"
#include "platform/qtstrings.h"

namespace quiffle {

namespace {

// Wider than any page: a line is never wrapped or cut where it is drawn.
constexpr qreal lineBoxWidth = 1e7;

} // namespace

struct QtPrinter::Job
{
    QByteArray pdf;
    QBuffer buffer{&pdf};
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QString file;  // set when the job goes into a PDF file
    QString queue; // else the queue that takes it
    QueueOptions options;
};

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() = default;

void QtPrinter::checkServer()
{
    requireAnsweringPrintServer();
}

QPrinter &QtPrinter::settings()
{
    // Made on first use: asking the print server for its queues can take a while,
    // and most sessions never print.
    if (!settings_)
        settings_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *settings_;
}

bool QtPrinter::printing() const
{
    return job_ != nullptr;
}

QtPrinter::Job &QtPrinter::job() const
{
    if (!job_)
        throw Failure(QCoreApplication::translate("Printer", "Printer is not currently printing"));
    return *job_;
}

void QtPrinter::beginDoc()
{
    if (job_)
        throw Failure(QCoreApplication::translate("Printer", "Printing in progress"));
    QPrinter &chosen = settings();
    auto job = std::make_unique<Job>();
    if (chosen.outputFormat() == QPrinter::PdfFormat) {
        job->file = chosen.outputFileName();
        if (job->file.isEmpty())
            throw Failure(
                QCoreApplication::translate("Printer", "No file name was given for the PDF file"));
    } else {
        job->queue = chosen.printerName();
        if (job->queue.isEmpty())
            throw Failure(QCoreApplication::translate(
                "Printer", "There is no default printer currently selected"));
        job->options = queueOptionsOf(chosen);
    }
    job->buffer.open(QIODevice::WriteOnly);
    job->writer = std::make_unique<QPdfWriter>(&job->buffer);
    job->writer->setResolution(chosen.resolution());
    job->writer->setPageLayout(chosen.pageLayout());
    job->writer->setCreator(toQString(ApplicationTitle));
    if (!job->painter.begin(job->writer.get()))
        throw Failure(QCoreApplication::translate("Printer", "Printing could not be started"));
    job_ = std::move(job);
}

void QtPrinter::newPage()
{
    if (!job().writer->newPage())
        throw Failure(QCoreApplication::translate("Printer", "A new page could not be started"));
}

void QtPrinter::abort()
{
    // The document only ever lived in memory: dropping it is the whole abort.
    job_.reset();
}

void QtPrinter::endDoc()
{
    endDocUnless([] { return false; });
}

bool QtPrinter::endDocUnless(const std::function<bool()> &abortRequested)
{
    Job &running = job();
    const bool finished = running.painter.end();
    // The document stays in progress while the queue takes it, so that a close
    // request still asks whether to abort; whatever the delivery does, it is no
    // longer in progress afterwards.
    struct EndOfJob
    {
        std::unique_ptr<Job> &job;
        ~EndOfJob() { job.reset(); }
    } end{job_};
    if (!finished)
        throw Failure(QCoreApplication::translate("Printer", "Printing could not be finished"));
    if (!running.file.isEmpty()) {
        writePdfFile(running.file, running.pdf);
        return true;
    }
    return sendToQueue(running.queue, running.pdf, running.options, abortRequested);
}

PrinterDevice QtPrinter::device() const
{
    const QPdfWriter &writer = *job().writer;
    const int dpi = writer.resolution();
    const QPageLayout layout = writer.pageLayout();
    const QRect paint = layout.paintRectPixels(dpi);
    const QRect full = layout.fullRectPixels(dpi);
    return {dpi,           dpi,           paint.left() - full.left(), paint.top() - full.top(),
            paint.width(), paint.height()};
}

QPainter *QtPrinter::pagePainter()
{
    return &job().painter;
}

void QtPrinter::setFont(const QFont &font, const QColor &color)
{
    // A pane's font is usually sized in screen pixels. Given to the printer as it
    // is, it would be that many printer dots high: a 13-pixel font on a 1200 dpi
    // page is under a point. On paper it keeps its point size instead.
    QFont printed = font;
    if (font.pixelSize() > 0)
        printed.setPointSizeF(font.pixelSize() * 72.0 / screenPixelsPerInch());
    QPainter &painter = job().painter;
    painter.setFont(printed);
    painter.setPen(color);
}

int QtPrinter::textWidth(const QString &text)
{
    return job().painter.fontMetrics().horizontalAdvance(text);
}

int QtPrinter::textHeight(const QString &)
{
    return job().painter.fontMetrics().height();
}

void QtPrinter::textOut(int x, int y, const QString &text)
{
    drawLine(QRectF(x, y, lineBoxWidth, 0), text, Qt::LeftToRight);
}

void QtPrinter::textOutRightToLeft(int right, int y, const QString &text)
{
    drawLine(QRectF(right - lineBoxWidth, y, lineBoxWidth, 0), text, Qt::RightToLeft);
}

namespace {

// How far Qt puts a tab stop asked for at one unit, on the painter's device.
qreal tabStopScale(const QPainter &painter)
{
    constexpr qreal probe = 1000;
    QTextLayout layout(QStringLiteral("\tX"), painter.font(), painter.device());
    QTextOption option;
    option.setTabStopDistance(probe);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    const qreal at = line.cursorToX(1);
    return at > 0 ? at / probe : 1.0;
}

} // namespace

void QtPrinter::drawLine(const QRectF &box, const QString &text, Qt::LayoutDirection direction)
{
    QPainter &painter = job().painter;
    // The base direction orders a line that mixes scripts, and puts the line
    // against the box's leading edge: the right one for right-to-left text.
    painter.setLayoutDirection(direction);
    const QFontMetrics metrics = painter.fontMetrics();
    if (!text.contains(QLatin1Char('\t'))) {
        // A right-to-left line's trailing spaces stand at its left end, so its
        // whole advance puts the letters flush with the margin.
        const qreal x = direction == Qt::LeftToRight
                            ? box.left()
                            : box.right() - metrics.horizontalAdvance(text);
        painter.drawText(QPointF(x, box.top() + metrics.ascent()), text);
        return;
    }
    // Tabs stand at the same stops as on screen: every eight average characters of
    // the printer's own. Qt multiplies a stop's distance by the device's resolution
    // over the screen's (twelve and a half at 1200 dpi, which put a tabbed line off
    // the page), so the distance asked for is divided by what Qt makes of one.
    QTextOption option;
    option.setTabStopDistance(8.0 * metrics.averageCharWidth() / tabStopScale(painter));
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), metrics.height() * 2.0), text,
                     option);
}

} // namespace quiffle
