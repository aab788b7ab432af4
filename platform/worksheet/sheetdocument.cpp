#include "platform/worksheet/sheetdocument.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>

namespace quiffle {

namespace {

const QColor quietInk(0x55, 0x55, 0x55);
const QColor ruleInk(0x88, 0x88, 0x88);

// The text's bytes as paragraphs: a line ends at LF, CR LF or CR, as in the panes.
QString paragraphs(std::string_view bytes)
{
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString qText(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}

// The font's properties one by one. Qt 6.4's ODF writer reads the family from the
// property that held it before Qt 6 only (without it, it writes "Sans").
QTextCharFormat charFormat(const QFont &font, const QColor &ink = Qt::black)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{font.family()});
    format.setProperty(QTextFormat::OldFontFamily, font.family());
    if (font.pixelSize() > 0)
        format.setProperty(QTextFormat::FontPixelSize, font.pixelSize());
    else
        format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.weight());
    format.setFontItalic(false);
    format.setFontLetterSpacingType(font.letterSpacingType());
    format.setFontLetterSpacing(font.letterSpacing());
    format.setFontWordSpacing(font.wordSpacing());
    format.setForeground(ink);
    return format;
}

} // namespace

QString defaultSheetTitle()
{
    return QCoreApplication::translate("Worksheet", "Mixed-up words");
}

QString defaultSheetInstruction()
{
    return QCoreApplication::translate(
        "Worksheet", "The letters inside many words of this text have been mixed up. Read it "
                     "carefully, then write each mixed-up word correctly.");
}

SheetWriter::SheetWriter(const worksheet::Worksheet &sheet, SheetLayout layout,
                         qreal pixelsPerPoint, qreal textWidth, bool writtenOut)
    : sheet_(sheet), style_(sheetStyle(layout, writtenOut ? 0 : pixelsPerPoint)),
      pixelsPerPoint_(pixelsPerPoint), textWidth_(textWidth), writtenOut_(writtenOut)
{
}

// Qt's ODF writer gives a width in percent as points: a written-out table says
// nothing, and a word processor makes it as wide as the page.
void SheetWriter::fullWidth(QTextTableFormat &table) const
{
    if (!writtenOut_)
        table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
}

void SheetWriter::startBlock(QTextCursor &cursor, const QFont &font, qreal spaceBefore,
                             bool takeEmpty) const
{
    QTextBlockFormat block;
    block.setLineHeight(style_.lineHeightPercent, QTextBlockFormat::ProportionalHeight);
    // Never justified: even gaps between words are easier to follow.
    block.setAlignment(Qt::AlignLeading);
    block.setTopMargin(spaceBefore * pixelsPerPoint_);
    // An empty block (a document's first, or one that starts a page) is taken as
    // it is, keeping its page break.
    if (takeEmpty && cursor.block().length() <= 1)
        cursor.mergeBlockFormat(block);
    else
        cursor.insertBlock(block);
    cursor.setBlockCharFormat(charFormat(font));
    cursor.setCharFormat(charFormat(font));
}

void SheetWriter::writeTitle(QTextCursor &cursor, const QString &title) const
{
    if (title.isEmpty())
        return;
    startBlock(cursor, style_.title, 0);
    cursor.insertText(title);
}

void SheetWriter::writeHeading(QTextCursor &cursor, const QString &heading) const
{
    startBlock(cursor, style_.heading, 14);
    cursor.insertText(heading);
}

void SheetWriter::writeParagraph(QTextCursor &cursor, const QString &text) const
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line left empty stays: only the first may take an empty block.
        startBlock(cursor, style_.body, i == 0 ? 12 : 0, i == 0);
        cursor.insertText(lines.at(i));
    }
}

void SheetWriter::writeSheet(QTextCursor &cursor, const worksheet::Version &version) const
{
    writeTitle(cursor, qText(sheet_.title));
    if (sheet_.parts.nameLine)
        writeNameLine(cursor);
    if (!sheet_.instruction.empty())
        writeParagraph(cursor, qText(sheet_.instruction));
    if (sheet_.parts.numberedLines)
        writeNumberedLines(cursor, paragraphs(version.text));
    else
        writeParagraph(cursor, paragraphs(version.text));
    if (sheet_.parts.wordBank && !version.wordBank.empty())
        writeWordBank(cursor, version);
}

// The name takes about three fifths of the line and the date a quarter, in any size
// and spacing; the name's rule gives way until both fit on one line.
void SheetWriter::writeNameLine(QTextCursor &cursor) const
{
    const QFontMetricsF metrics(style_.body);
    const qreal blank = metrics.horizontalAdvance(QLatin1Char('_'));
    const auto rule = [&](const QString &caption, qreal share) {
        const qreal room =
            textWidth_ * share - metrics.horizontalAdvance(caption + QLatin1Char(' '));
        return QString(std::max(4, static_cast<int>(room / blank)), QLatin1Char('_'));
    };
    const QString date = tr("Date:") + QLatin1Char(' ') + rule(tr("Date:"), 0.25);
    QString name = rule(tr("Name:"), 0.6);
    const auto line = [&] {
        return tr("Name:") + QLatin1Char(' ') + name + QStringLiteral("  ") + date;
    };
    while (name.size() > 4 && metrics.horizontalAdvance(line()) > textWidth_ * 0.95)
        name.chop(1);
    startBlock(cursor, style_.body, 12);
    cursor.insertText(line());
}

// The lines are numbered as they stand on the page: each paragraph is broken at the
// text's width as the page would break it, and each line gets a row of its own.
void SheetWriter::writeNumberedLines(QTextCursor &cursor, const QString &text) const
{
    const qreal numberWidth = QFontMetricsF(style_.body).horizontalAdvance(QStringLiteral("0000")) +
                              QFontMetricsF(style_.body).averageCharWidth();
    // A little room to spare, so that the cell never breaks a line again.
    const qreal lineWidth = (textWidth_ - numberWidth) * 0.98;
    QStringList rows;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            rows << QString();
            continue;
        }
        QTextLayout layout(paragraph, style_.body);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            rows << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    startBlock(cursor, style_.body, 12);
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table.setBorder(0);
    table.setCellPadding(0);
    table.setCellSpacing(0);
    table.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, numberWidth),
                                     QTextLength(QTextLength::VariableLength, 0)});
    fullWidth(table);
    QTextTable *lines = cursor.insertTable(static_cast<int>(rows.size()), 2, table);
    int number = 0;
    for (int row = 0; row < rows.size(); ++row) {
        const QString &line = rows.at(row);
        QTextCursor cell = lines->cellAt(row, 1).firstCursorPosition();
        startBlock(cell, style_.body, 0);
        cell.insertText(line);
        if (line.trimmed().isEmpty())
            continue;
        QTextCursor margin = lines->cellAt(row, 0).firstCursorPosition();
        startBlock(margin, style_.body, 0);
        QTextBlockFormat right = margin.blockFormat();
        right.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        right.setRightMargin(QFontMetricsF(style_.body).averageCharWidth());
        margin.setBlockFormat(right);
        margin.insertText(QString::number(++number), charFormat(style_.body, quietInk));
    }
    cursor = lines->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

void SheetWriter::writeWordBank(QTextCursor &cursor, const worksheet::Version &version) const
{
    QStringList words;
    for (const std::string &word : version.wordBank)
        words << qText(word);
    startBlock(cursor, style_.body, 14);
    QTextTableFormat box;
    box.setBorder(0.75 * pixelsPerPoint_);
    box.setBorderBrush(ruleInk);
    box.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    box.setCellPadding(QFontMetricsF(style_.body).height() * 0.4);
    box.setCellSpacing(0);
    fullWidth(box);
    QTextTable *table = cursor.insertTable(1, 1, box);
    // The heading inside the box, so that it never stands alone at a page's foot.
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    startBlock(cell, style_.heading, 0);
    cell.insertText(tr("Word bank"));
    startBlock(cell, style_.body, 6);
    cell.insertText(words.join(QStringLiteral("\u2003\u2003")));
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

void SheetWriter::writeKey(QTextCursor &cursor, const worksheet::Version &version) const
{
    writeTitle(cursor, tr("Answer key, version %1").arg(QLatin1Char(version.letter)));
    if (!sheet_.title.empty()) {
        startBlock(cursor, style_.heading, 4);
        cursor.insertText(qText(sheet_.title));
    }
    if (version.key.empty()) {
        writeParagraph(cursor, tr("No word of this version was changed."));
        return;
    }
    writeKeyTable(cursor, version);
    // On a page of its own, its heading with it.
    startBlock(cursor, style_.heading, 0);
    QTextBlockFormat newPage = cursor.blockFormat();
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(newPage);
    cursor.insertText(tr("The text with the changed words marked"));
    writeMarkedOriginal(cursor, version);
}

void SheetWriter::writeKeyTable(QTextCursor &cursor, const worksheet::Version &version) const
{
    startBlock(cursor, style_.body, 12);
    QTextTableFormat format;
    format.setBorder(0.5 * pixelsPerPoint_);
    format.setBorderBrush(ruleInk);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(QFontMetricsF(style_.body).height() * 0.15);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1); // repeated on every page the table runs onto
    fullWidth(format);
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 16),
                                      QTextLength(QTextLength::PercentageLength, 42),
                                      QTextLength(QTextLength::PercentageLength, 42)});
    const int rows = static_cast<int>(version.key.size()) + 1;
    QTextTable *table = cursor.insertTable(rows, 3, format);
    const auto put = [&](int row, int column, const QString &text, const QFont &font) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        startBlock(cell, font, 0);
        cell.insertText(text);
    };
    put(0, 0, tr("No."), style_.heading);
    put(0, 1, tr("Scrambled"), style_.heading);
    put(0, 2, tr("Original"), style_.heading);
    for (int row = 1; row < rows; ++row) {
        const worksheet::KeyEntry &entry = version.key[static_cast<std::size_t>(row - 1)];
        put(row, 0, QString::number(entry.number), style_.body);
        put(row, 1, qText(entry.scrambled), style_.body);
        put(row, 2, qText(entry.original), style_.body);
    }
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

// The original with each changed word in bold and underlined (never in italics), its
// number from the table raised after it.
void SheetWriter::writeMarkedOriginal(QTextCursor &cursor, const worksheet::Version &version) const
{
    const std::string_view original = sheet_.original;
    QTextCharFormat plain = charFormat(style_.body);
    QTextCharFormat marked = plain;
    marked.setFontWeight(QFont::Bold);
    marked.setFontUnderline(true);
    QTextCharFormat number = charFormat(style_.body, quietInk);
    number.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    startBlock(cursor, style_.body, 12);
    const auto putPlain = [&](std::string_view bytes) {
        const QStringList lines = paragraphs(bytes).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                startBlock(cursor, style_.body, 0, false);
            cursor.insertText(lines.at(i), plain);
        }
    };
    std::size_t at = 0;
    for (std::size_t i = 0; i < version.changed.size(); ++i) {
        const engine::WordSpan &span = version.changed[i];
        putPlain(original.substr(at, span.input - at));
        cursor.insertText(paragraphs(original.substr(span.input, span.inputLength)), marked);
        cursor.insertText(QString::number(version.key[i].number), number);
        at = span.input + span.inputLength;
    }
    putPlain(original.substr(at));
}

QString SheetWriter::footer(const worksheet::Version &version, int page, int pages) const
{
    QString first =
        tr("Version %1 · worksheet seed %2").arg(QLatin1Char(version.letter)).arg(sheet_.seed);
    if (page > 0)
        first = tr("%1 · page %2 of %3").arg(first).arg(page).arg(pages);
    // The flags on a line of their own, so that they break at a space if they must.
    return first + QLatin1Char('\n') +
           tr("This version's text: quiffle-cli %1").arg(qText(version.repeatFlags));
}

void SheetWriter::writeFooter(QTextCursor &cursor, const worksheet::Version &version) const
{
    const QStringList lines = footer(version).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        startBlock(cursor, style_.footer, i == 0 ? 18 : 0, false);
        cursor.insertText(lines.at(i), charFormat(style_.footer, quietInk));
    }
}

} // namespace quiffle
