#include "printermemo.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace quiffle {

int ControlCanvas::TextWidth(const QString &text) const
{
    return QFontMetrics(Font, control_).horizontalAdvance(text);
}

TPrinterMemo::TPrinterMemo(QWidget *AOwner) : QPlainTextEdit(AOwner)
{
    Canvas = new ControlCanvas(this);
    setVisible(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false); // a copy for layout only: no undo history to keep
}

TPrinterMemo::~TPrinterMemo()
{
    delete Canvas;
}

namespace {

// The width the text wraps at: the control's width less its border and the
// document's inner margin on each side.
qreal wrapWidth(const TPrinterMemo &memo)
{
    const qreal inner =
        memo.width() - 2.0 * memo.frameWidth() - 2.0 * memo.document()->documentMargin();
    return std::max<qreal>(1.0, inner);
}

struct Piece
{
    qsizetype start;
    qsizetype length;
};

std::vector<Piece> wrap(const QString &text, const QFont &font, const QTextOption &option,
                        qreal width)
{
    std::vector<Piece> pieces;
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        pieces.push_back({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return pieces;
}

// Qt looks for the next word boundary before it breaks a word that does not fit,
// so one layout of a long paragraph without spaces takes time quadratic in its
// length. The paragraph is laid out in windows instead: every line but a
// window's last is final, and the next window starts where that last line did.
constexpr qsizetype windowChars = 8192;

void appendWrapped(const QString &paragraph, const QFont &font, const QTextOption &option,
                   qreal width, QStringList &lines)
{
    if (paragraph.isEmpty()) {
        lines.append(QString());
        return;
    }
    qsizetype start = 0;
    qsizetype window = windowChars;
    while (start < paragraph.size()) {
        const qsizetype end = std::min(paragraph.size(), start + window);
        const bool last = end == paragraph.size();
        const std::vector<Piece> pieces =
            wrap(paragraph.mid(start, end - start), font, option, width);
        if (!last && pieces.size() < 2) {
            window *= 2; // one line wider than the window: look further
            continue;
        }
        const std::size_t keep = last ? pieces.size() : pieces.size() - 1;
        for (std::size_t i = 0; i < keep; ++i)
            lines.append(paragraph.mid(start + pieces[i].start, pieces[i].length));
        if (last)
            break;
        start += pieces.back().start;
    }
}

} // namespace

MemoLines TPrinterMemo::lines() const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(8.0 * QFontMetricsF(font()).averageCharWidth());
    const qreal width = wrapWidth(*this);
    MemoLines lines;
    const QTextDocument *doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const bool last = !block.next().isValid();
        if (last && block.length() <= 1) // only the block's own end mark
            break;
        const qsizetype before = lines.text.size();
        appendWrapped(block.text(), font(), option, width, lines.text);
        // Resolved as the pane resolves it: by the paragraph's first strong letter.
        const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
        lines.rightToLeft.insert(lines.rightToLeft.size(), lines.text.size() - before, rightToLeft);
    }
    return lines;
}

} // namespace quiffle
