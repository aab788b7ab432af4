// Small controls the windows are built from: a bar that places its children by
// anchors, and a one-text status line.
#pragma once

#include <functional>
#include <vector>

#include <QElapsedTimer>
#include <QFrame>
#include <QString>

class QTimer;

#include "core/windows/toplayout.h"

namespace quiffle {

// A panel whose children keep their distance to the anchored edges when it is
// resized; after the anchors have moved them, onResize runs.
class AnchorPanel : public QFrame
{
public:
    // designWidth: the width the children's positions were given for.
    AnchorPanel(int designWidth, QWidget *parent);

    void place(QWidget *child, int left, int top, int width, int height, Anchors anchors);
    BarControl control(const QWidget *child) const;
    void setControl(QWidget *child, const BarControl &control);

    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placed
    {
        QWidget *widget;
        BarControl bar;
        int top;
        int height;
    };
    Placed *find(const QWidget *child);
    const Placed *find(const QWidget *child) const;
    void apply(const Placed &p);

    std::vector<Placed> placed_;
    int lastWidth_;
};

// One line of text, cheap to set many times a second: the text is always current,
// but the screen is repainted at most once per frame interval, since a repaint
// costs far more than a step of a run. A screen reader reads the text as the
// line's name (when it has no name of its own) and as its text.
class StatusLine : public QFrame
{
public:
    explicit StatusLine(QWidget *parent);
    ~StatusLine() override;
    void setText(const QString &text);
    QString text() const { return text_; }
    // Sets the text and paints it at once: for a text shown while an operation holds
    // the window and no event loop runs to paint it.
    void showNow(const QString &text);
    // A line that tells the user what the window did (the window's status), rather
    // than one read when asked for (a file's name): a screen reader speaks what it
    // announces.
    void setNotification(bool on) { notification_ = on; }
    bool isNotification() const { return notification_; }
    // Has a screen reader speak the line's text now: the end of a run.
    void announceNow();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void scheduleRepaint();
    void announce(const QString &old);

    QString text_;
    QElapsedTimer sincePaint_;
    QTimer *repaintLater_ = nullptr;
    bool notification_ = false;
};

} // namespace quiffle
