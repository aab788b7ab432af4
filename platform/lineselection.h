// A triple click on a pane selects the line under the pointer with its line break,
// also where the pane holds many lines to a paragraph (panefill.h): Qt's own triple
// click selects the paragraph.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

class QPlainTextEdit;

namespace quiffle {

class LineSelection : public QObject
{
public:
    // Watches the pane's viewport; a child of the pane.
    explicit LineSelection(QPlainTextEdit *pane);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectLineAt(const QPoint &point);

    QPlainTextEdit *pane_;
    QObject *viewport_;
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickedAt_;
};

} // namespace quiffle
