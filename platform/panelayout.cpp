#include "panelayout.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace quiffle {

namespace {

// Where a line may start in the text, in order.
std::vector<qsizetype> breakOpportunities(const QString &text)
{
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
        breaks.push_back(at);
    return breaks;
}

} // namespace

PaneLayout::PaneLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

QRectF PaneLayout::blockBoundingRect(const QTextBlock &block) const
{
    // Qt lays a block out here when it has no lines yet; one laid out before
    // keeps its lines.
    if (block.isValid() && block.layout()->lineCount() == 0 && block.length() > longBlockChars)
        const_cast<PaneLayout *>(this)->layoutLongBlock(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void PaneLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // An edit inside one paragraph that leaves the paragraphs as many as they were
    // makes Qt lay that paragraph out again at once, its own way. For a long one the
    // change is widened to its end instead, so that Qt only drops its lines and
    // the next paint lays it out here.
    const QTextDocument *doc = document();
    const int changed = charsRemoved + charsAdded;
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(std::max(0, from + changed - 1));
    if (first == last && doc->blockCount() == blockCount_ && first.length() > longBlockChars) {
        const int end = first.position() + first.length();
        charsAdded += end - (from + changed - 1);
    }
    blockCount_ = doc->blockCount();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

void PaneLayout::layoutLongBlock(const QTextBlock &block)
{
    QTextDocument *doc = document();
    const QTextOption option = doc->defaultTextOption();
    const qreal margin = doc->documentMargin();
    // The text width Qt's own layout wraps at, which it keeps to itself.
    const qreal textWidth = frameBoundingRect(nullptr).width();
    qreal width = textWidth > 0 ? textWidth : qreal(INT_MAX);
    width -= 2 * margin;
    // A run longer than this never fits on one line, even of narrow characters.
    const qreal narrowest = QFontMetricsF(doc->defaultFont()).averageCharWidth() / 8;
    const qsizetype longRun =
        std::max<qsizetype>(256, narrowest > 0 ? qsizetype(width / narrowest) : 256);

    const QString text = block.text();
    const std::vector<qsizetype> breaks = breakOpportunities(text);
    std::size_t nextBreak = 0;
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    const bool wraps = option.wrapMode() != QTextOption::NoWrap;

    QTextLayout *layout = block.layout();
    // Without its cache a layout forgets its shaped text after every paint, and the
    // next paint (the cursor blinks twice a second) reads the whole paragraph
    // again to draw the few lines in view.
    layout->setCacheEnabled(true);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal height = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        const qsizetype start = line.textStart();
        while (nextBreak < breaks.size() && breaks[nextBreak] <= start)
            ++nextBreak;
        const qsizetype runEnd = nextBreak < breaks.size() ? breaks[nextBreak] : text.size();
        // The wrap mode is read afresh for every line.
        layout->setTextOption(wraps && runEnd - start > longRun ? anywhere : option);
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();
    layout->setTextOption(option);

    const int linesBefore = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != linesBefore)
        emit documentSizeChanged(documentSize());
}

void usePaneLayout(QPlainTextEdit *pane)
{
    auto *doc = new QTextDocument(pane);
    doc->setDocumentLayout(new PaneLayout(doc));
    doc->setDefaultFont(pane->font());
    pane->setDocument(doc);
}

} // namespace quiffle
