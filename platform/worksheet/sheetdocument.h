// The worksheet written into text documents: a version's sheet (title, name and date
// line, instruction, text, word bank) and its answer key (the table of changed words
// and the original with those words marked), in a layout's style. The same writing
// serves the pages that are painted and the document that is exported as ODT.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/worksheet/worksheet.h"
#include "platform/worksheet/sheetstyle.h"

class QTextCursor;
class QTextTableFormat;

namespace quiffle {

class SheetWriter
{
    Q_DECLARE_TR_FUNCTIONS(SheetWriter)

public:
    // Lengths are in pixels of the layout, `pixelsPerPoint` to a point; `textWidth`
    // is the width of the text. A document written out (ODT) has its fonts sized in
    // points, and tables as wide as the page without saying so.
    SheetWriter(const worksheet::Worksheet &sheet, SheetLayout layout, qreal pixelsPerPoint,
                qreal textWidth, bool writtenOut = false);

    void writeSheet(QTextCursor &cursor, const worksheet::Version &version) const;
    void writeKey(QTextCursor &cursor, const worksheet::Version &version) const;
    // The lines at the foot of each of the version's pages: which version, and how to
    // make it again; with the page's number when `page` is not 0.
    QString footer(const worksheet::Version &version, int page = 0, int pages = 0) const;
    // The footer closing a version's part of a written-out document.
    void writeFooter(QTextCursor &cursor, const worksheet::Version &version) const;
    const SheetStyle &style() const { return style_; }

private:
    void writeTitle(QTextCursor &cursor, const QString &title) const;
    void writeHeading(QTextCursor &cursor, const QString &heading) const;
    void writeParagraph(QTextCursor &cursor, const QString &text) const;
    void writeNameLine(QTextCursor &cursor) const;
    void writeNumberedLines(QTextCursor &cursor, const QString &text) const;
    void writeWordBank(QTextCursor &cursor, const worksheet::Version &version) const;
    void writeKeyTable(QTextCursor &cursor, const worksheet::Version &version) const;
    void writeMarkedOriginal(QTextCursor &cursor, const worksheet::Version &version) const;
    // Starts a block; an empty one (the document's first, or one after a table or
    // before a page break) is taken as it is unless takeEmpty is false.
    void startBlock(QTextCursor &cursor, const QFont &font, qreal spaceBefore,
                    bool takeEmpty = true) const;

    const worksheet::Worksheet &sheet_;
    SheetStyle style_;
    void fullWidth(QTextTableFormat &table) const;

    qreal pixelsPerPoint_;
    qreal textWidth_;
    bool writtenOut_;
};

// The defaults of the title and the instruction, in the user's language.
QString defaultSheetTitle();
QString defaultSheetInstruction();

} // namespace quiffle
