// The panes' layout: Qt's plain-text layout, with lines that lie inside a long run
// without a break opportunity wrapped anywhere.
#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

namespace quiffle {

// Qt's word wrap looks ahead to the next break opportunity before it breaks a word
// that does not fit, once per line, so a paragraph of one very long word takes
// time quadratic in its length (ten million letters: hours). Each line of a long
// paragraph that starts in such a run is wrapped anywhere instead: the line breaks
// are the ones Qt would choose, found without the look-ahead. Short paragraphs
// are laid out by Qt itself. The text is never changed.
class PaneLayout : public QPlainTextDocumentLayout
{
public:
    explicit PaneLayout(QTextDocument *document);

    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Paragraphs at least this long are laid out line by line here.
    static constexpr int longBlockChars = 4096;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layoutLongBlock(const QTextBlock &block);
    int blockCount_ = 1; // as Qt's layout last saw it
};

// Gives the pane a new, empty document laid out by PaneLayout.
void usePaneLayout(QPlainTextEdit *pane);

} // namespace quiffle
