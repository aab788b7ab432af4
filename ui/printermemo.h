// TPrinterMemo: the invisible word-wrapping layout a print job uses to break the
// pane's text into lines as wide as the printed width, in screen pixels.
#pragma once

#include <QFont>
#include <QList>
#include <QPlainTextEdit>
#include <QStringList>

namespace quiffle {

// Measures text in a font at the resolution of the control it is bound to.
class ControlCanvas
{
public:
    explicit ControlCanvas(QWidget *control) : control_(control) {}
    QFont Font;
    int TextWidth(const QString &text) const;

private:
    QWidget *control_;
};

// The lines of a job, each with the direction its paragraph has in the pane: a
// right-to-left paragraph stands against the right margin there, and on paper.
struct MemoLines
{
    QStringList text;
    QList<bool> rightToLeft; // one flag per line
};

class TPrinterMemo : public QPlainTextEdit
{
public:
    explicit TPrinterMemo(QWidget *AOwner);
    ~TPrinterMemo() override;

    ControlCanvas *Canvas = nullptr;

    // The text's lines as the control wraps them at its width, in order, in one
    // layout pass: a line break ends a line, and a last line left empty by a
    // final line break is not counted.
    MemoLines lines() const;
};

} // namespace quiffle
