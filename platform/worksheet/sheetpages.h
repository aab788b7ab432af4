// A worksheet's pages on one device: each version's sheet and its key paginated at
// the device's page, with a footer on every page, painted page by page for the print
// job and the preview, and exported whole as PDF or ODT.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include "core/files/fileerror.h"
#include "core/worksheet/worksheet.h"
#include "platform/worksheet/sheetstyle.h"

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace quiffle {

class SheetPages
{
public:
    // For `device`: its width and height are the area a painter on it reaches.
    SheetPages(const worksheet::Worksheet &sheet, SheetLayout layout, QPaintDevice *device);
    ~SheetPages();
    SheetPages(const SheetPages &) = delete;
    SheetPages &operator=(const SheetPages &) = delete;

    int pageCount() const { return pageCount_; }
    // Paints page `index` (from 0) with the painter's origin at the area's corner.
    void paintPage(QPainter &painter, int index) const;

private:
    struct Part;
    void addPart(const worksheet::Version &version, bool key);

    const worksheet::Worksheet &sheet_;
    SheetLayout layout_;
    qreal margin_;
    qreal scaleX_;
    qreal scaleY_;
    QSizeF pageSize_; // in the layout's pixels
    std::vector<std::unique_ptr<Part>> parts_;
    int pageCount_ = 0;
};

// Paints every page on a painter that is active on the pages' device: newPage()
// starts each page after the first; afterPage() returns false to stop (an aborted
// job). False when it stopped or a page could not be started.
bool paintSheetPages(
    const SheetPages &pages, QPainter &painter, const std::function<bool()> &newPage,
    const std::function<bool()> &afterPage = [] { return true; });

// The worksheet as one document, each version's sheet and key on pages of their own
// and the footer closing each, for word processors (ODT).
std::unique_ptr<QTextDocument> sheetDocument(const worksheet::Worksheet &sheet, SheetLayout layout);

// The page a worksheet takes where nothing else chose one: A4, or US Letter where
// the locale measures in inches; portrait, with margins of 10 mm.
QPageLayout defaultSheetPage();

// Writes the file whole or not at all: on failure the previous file stays.
FileError exportSheetPdf(const worksheet::Worksheet &sheet, SheetLayout layout,
                         const QPageLayout &page, const std::string &path);
FileError exportSheetOdt(const worksheet::Worksheet &sheet, SheetLayout layout,
                         const std::string &path);

} // namespace quiffle
