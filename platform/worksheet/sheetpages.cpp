/*
 * Turns a worksheet into painted pages, or into the bytes of a PDF or ODT file. SheetPages lays
 * out each version's sheet and key as separate documents in its constructor; paintPage() then
 * finds the one holding a page and draws that slice of it, with the footer as a small document of
 * its own. paintSheetPages() runs through those pages, for the PDF export among others. The ODT
 * export bypasses SheetPages: sheetDocument() writes every version into one flowing document. Both
 * exports build their bytes in memory and pass them to writeWhole() only once complete.
 */
#include "platform/worksheet/sheetpages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>

#include "core/files/filewriter.h"
#include "platform/worksheet/sheetdocument.h"

namespace quiffle {

namespace {

constexpr qreal millimetresPerInch = 25.4;
constexpr qreal pointsPerInch = 72;
// The pages are laid out at a resolution of their own and painted scaled to the
// device's, so that the preview, the printer and the PDF file show the same lines.
constexpr qreal layoutPixelsPerInch = 288;
// 288 / 72 gives 4 pixels to a point, so a 12-point body is set at 48 pixels.
constexpr qreal layoutPixelsPerPoint = layoutPixelsPerInch / pointsPerInch;
// Qt's ODF writer takes a document's lengths as pixels at 96 to the inch.
constexpr qreal odfPixelsPerPoint = 96 / pointsPerInch;
// The margin inside the area a printer reaches, and the gap above the footer.
constexpr qreal marginMillimetres = 12;
constexpr qreal footerGapMillimetres = 4;

// 12 mm becomes 12 * 288 / 25.4, about 136 pixels.
qreal layoutPixels(qreal millimetres)
{
    return millimetres * layoutPixelsPerInch / millimetresPerInch;
}

std::unique_ptr<QTextDocument> newDocument(const SheetStyle &style)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(style.body);
    QTextOption option;
    // A word longer than the line (a title of one long word) is broken, never cut.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Positions as the font designs them: they scale to any device unchanged.
    option.setUseDesignMetrics(true);
    doc->setDefaultTextOption(option);
    return doc;
}

std::unique_ptr<QTextDocument> footerDocument(const SheetStyle &style, const QString &text,
                                              qreal width)
{
    std::unique_ptr<QTextDocument> doc = newDocument(style);
    doc->setDefaultFont(style.footer);
    // Without a margin the document's height is that of its text alone, which addPart() reserves
    // and paintPage() positions by.
    doc->setDocumentMargin(0);
    QTextOption option = doc->defaultTextOption();
    // Replaces the wrap mode from newDocument() but keeps its design metrics: a footer breaks
    // between words only.
    option.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(option);
    doc->setTextWidth(width);
    QTextCursor cursor(doc.get());
    QTextCharFormat ink;
    // An explicit colour, because drawContents() would otherwise take the text colour from the
    // application's palette.
    ink.setForeground(QColor(0x44, 0x44, 0x44));
    cursor.insertText(text, ink);
    return doc;
}

// The first failing step decides the result; commit() is reached only when opening and writing
// both succeeded.
FileError writeWhole(const std::string &path, const QByteArray &bytes)
{
    FileWriter writer(path);
    FileError error = writer.error();
    if (error.ok())
        error = writer.write(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (error.ok())
        error = writer.commit();
    return error;
}

} // namespace

struct SheetPages::Part
{
    std::unique_ptr<QTextDocument> doc;
    // Points into the worksheet's own versions, so the worksheet must outlive the pages and its
    // versions must stay in place.
    const worksheet::Version *version = nullptr;
    int first = 0;
    int pages = 0;
    qreal footerHeight = 0;
};

// pageSize_ is computed from scaleX_ and scaleY_, so the class must declare it after them. On a
// device of 576 dots to the inch the scale is 2, and a width of 4000 dots makes a page 2000 layout
// pixels wide.
SheetPages::SheetPages(const worksheet::Worksheet &sheet, SheetLayout layout, QPaintDevice *device)
    : sheet_(sheet), layout_(layout), margin_(layoutPixels(marginMillimetres)),
      scaleX_(device->logicalDpiX() / layoutPixelsPerInch),
      scaleY_(device->logicalDpiY() / layoutPixelsPerInch),
      pageSize_(device->width() / scaleX_, device->height() / scaleY_)
{
    for (const worksheet::Version &version : sheet.versions) {
        addPart(version, false);
        addPart(version, true);
    }
}

// Defined here because the header only declares Part, and destroying parts_ needs the complete
// type.
SheetPages::~SheetPages() = default;

void SheetPages::addPart(const worksheet::Version &version, bool key)
{
    const qreal width = pageSize_.width() - 2 * margin_;
    const SheetWriter writer(sheet_, layout_, layoutPixelsPerPoint, width);
    auto part = std::make_unique<Part>();
    part->version = &version;
    // The total is unknown until the last part is laid out, so the footer is measured with
    // three-digit numbers in place of the real ones. The height must be fixed before pagination,
    // as it decides how much text fits on a page.
    part->footerHeight =
        footerDocument(writer.style(), writer.footer(version, 999, 999), width)->size().height();
    part->doc = newDocument(writer.style());
    part->doc->setPageSize(pageSize_);
    QTextFrameFormat frame = part->doc->rootFrame()->frameFormat();
    frame.setLeftMargin(margin_);
    frame.setRightMargin(margin_);
    frame.setTopMargin(margin_);
    frame.setBottomMargin(margin_ + part->footerHeight + layoutPixels(footerGapMillimetres));
    part->doc->rootFrame()->setFrameFormat(frame);
    QTextCursor cursor(part->doc.get());
    if (key)
        writer.writeKey(cursor, version);
    else
        writer.writeSheet(cursor, version);
    // Parts follow one another without gaps: after a sheet of 2 pages and a key of 1, the next
    // part starts at index 3.
    part->first = pageCount_;
    part->pages = part->doc->pageCount();
    pageCount_ += part->pages;
    parts_.push_back(std::move(part));
}

void SheetPages::paintPage(QPainter &painter, int index) const
{
    for (const std::unique_ptr<Part> &part : parts_) {
        // An index outside every part paints nothing.
        if (index < part->first || index >= part->first + part->pages)
            continue;
        const qreal height = pageSize_.height();
        const qreal width = pageSize_.width();
        const int local = index - part->first;
        painter.save();
        painter.scale(scaleX_, scaleY_);
        painter.save();
        // The document's pages lie one below another, so its page 2 (from 0) starts at 2 * height
        // and is moved up to the origin by that much. The clip, set after the move in the
        // document's coordinates, keeps neighbouring pages out.
        painter.translate(0, -local * height);
        const QRectF view(0, local * height, width, height);
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // The context starts with the application's palette, whose text may be light under a dark
        // theme.
        context.palette.setColor(QPalette::Text, Qt::black);
        part->doc->documentLayout()->draw(&painter, context);
        // Drops the translation and the clip but keeps the scale, which the footer needs too.
        painter.restore();
        const SheetWriter writer(sheet_, layout_, layoutPixelsPerPoint, width - 2 * margin_);
        const std::unique_ptr<QTextDocument> footer =
            footerDocument(writer.style(), writer.footer(*part->version, index + 1, pageCount_),
                           width - 2 * margin_);
        painter.translate(margin_, height - margin_ - part->footerHeight);
        footer->drawContents(&painter);
        painter.restore();
        return;
    }
}

// For three pages newPage() is called twice and afterPage() three times, so a stop after the last
// page also returns false.
bool paintSheetPages(const SheetPages &pages, QPainter &painter,
                     const std::function<bool()> &newPage, const std::function<bool()> &afterPage)
{
    for (int page = 0; page < pages.pageCount(); ++page) {
        if (page > 0 && !newPage())
            return false;
        pages.paintPage(painter, page);
        if (!afterPage())
            return false;
    }
    return true;
}

std::unique_ptr<QTextDocument> sheetDocument(const worksheet::Worksheet &sheet, SheetLayout layout)
{
    // On A4 this leaves 210 - 20 - 24 = 166 mm for the text, about 627 pixels at 96 to the inch.
    const QPageLayout page = defaultSheetPage();
    const qreal width = (page.paintRect(QPageLayout::Point).width() -
                         2 * marginMillimetres * pointsPerInch / millimetresPerInch) *
                        odfPixelsPerPoint;
    const SheetWriter writer(sheet, layout, odfPixelsPerPoint, width, true);
    std::unique_ptr<QTextDocument> doc = newDocument(writer.style());
    QTextCursor cursor(doc.get());
    bool first = true;
    const auto startPart = [&] {
        // The first part uses the block a new document already has; a break there would put an
        // empty page in front. Two versions make four parts and three breaks.
        if (!first) {
            QTextBlockFormat pageBreak;
            pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(pageBreak);
        }
        first = false;
    };
    for (const worksheet::Version &version : sheet.versions) {
        startPart();
        writer.writeSheet(cursor, version);
        writer.writeFooter(cursor, version);
        startPart();
        writer.writeKey(cursor, version);
        writer.writeFooter(cursor, version);
    }
    return doc;
}

QPageLayout defaultSheetPage()
{
    // Only the US system selects Letter; a locale with the UK imperial system gets A4, like the
    // metric ones.
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

FileError exportSheetPdf(const worksheet::Worksheet &sheet, SheetLayout layout,
                         const QPageLayout &page, const std::string &path)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Set before SheetPages is built, which reads the writer's width and height to paginate.
        writer.setPageLayout(page);
        writer.setCreator(QStringLiteral("FLARB quiffle program"));
        writer.setTitle(QString::fromStdString(sheet.title));
        QPainter painter;
        if (!painter.begin(&writer))
            return {FileErrorKind::CannotWrite, "the PDF document could not be started"};
        const SheetPages pages(sheet, layout, &writer);
        const bool whole = paintSheetPages(pages, painter, [&] { return writer.newPage(); });
        // end() comes first in the condition so that painting is ended even when a page failed.
        if (!painter.end() || !whole)
            return {FileErrorKind::CannotWrite, "the PDF document could not be finished"};
    }
    return writeWhole(path, bytes);
}

FileError exportSheetOdt(const worksheet::Worksheet &sheet, SheetLayout layout,
                         const std::string &path)
{
    const std::unique_ptr<QTextDocument> doc = sheetDocument(sheet, layout);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The format is named because a buffer has no file suffix to derive it from.
        QTextDocumentWriter writer(&buffer, QByteArrayLiteral("odf"));
        if (!writer.write(doc.get()))
            return {FileErrorKind::CannotWrite, "the ODT document could not be written"};
    }
    return writeWhole(path, bytes);
}

} // namespace quiffle
