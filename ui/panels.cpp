/*
 * Lays out a bar's children by anchors and paints a one-line status text at a limited rate. In the
 * panel, a stored record per child is the source of its geometry: a resize moves the records, then
 * apply() copies them to the widgets. In the status line, a new text is stored first, then
 * announced to a screen reader, then painted at once or after a short timer. The paint itself
 * restarts the clock from which the next delay is worked out.
 */
#include "panels.h"

#include <utility>

#include <QAccessible>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include "ui/statuslineaccessible.h"

namespace quiffle {

AnchorPanel::AnchorPanel(int designWidth, QWidget *parent) : QFrame(parent), lastWidth_(designWidth)
{
    resize(designWidth, height());
}

void AnchorPanel::place(QWidget *child, int left, int top, int width, int height, Anchors anchors)
{
    child->setParent(this);
    placed_.push_back({child, BarControl{left, width, anchors}, top, height});
    apply(placed_.back());
}

BarControl AnchorPanel::control(const QWidget *child) const
{
    const Placed *p = find(child);
    return p ? p->bar : BarControl{};
}

void AnchorPanel::setControl(QWidget *child, const BarControl &control)
{
    if (Placed *p = find(child)) {
        p->bar = control;
        apply(*p);
    }
}

void AnchorPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int width = event->size().width();
    if (width == lastWidth_)
        return;
    for (Placed &p : placed_) {
        // Moves the stored bar on from where the last resize left it, not from the design
        // position, so lastWidth_ must match the records.
        followAnchors(p.bar, lastWidth_, width);
        apply(p);
    }
    // Stored before onResize runs: a handler that resizes the panel again must find the width the
    // records now stand for.
    lastWidth_ = width;
    if (onResize)
        onResize();
}

AnchorPanel::Placed *AnchorPanel::find(const QWidget *child)
{
    for (Placed &p : placed_)
        if (p.widget == child)
            return &p;
    return nullptr;
}

const AnchorPanel::Placed *AnchorPanel::find(const QWidget *child) const
{
    return const_cast<AnchorPanel *>(this)->find(child);
}

void AnchorPanel::apply(const Placed &p)
{
    // The record keeps its width even below zero: a bar at -5 is shown 0 wide, but the next resize
    // still counts from -5.
    p.widget->setGeometry(p.bar.left, p.top, std::max(0, p.bar.width), p.height);
}

namespace {

constexpr int frameMilliseconds = 20;

} // namespace

StatusLine::StatusLine(QWidget *parent) : QFrame(parent)
{
    installStatusLineAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    repaintLater_ = new QTimer(this);
    repaintLater_->setSingleShot(true);
    connect(repaintLater_, &QTimer::timeout, this, [this] { update(); });
}

StatusLine::~StatusLine() = default;

void StatusLine::setText(const QString &text)
{
    if (text == text_)
        return;
    // text_ must hold the new text before the announcement, which passes both old and new.
    const QString old = std::exchange(text_, text);
    announce(old);
    scheduleRepaint();
}

void StatusLine::showNow(const QString &text)
{
    setText(text);
    // repaint() shows the text right away, so a pending timer would only paint the same text
    // again.
    repaintLater_->stop();
    repaint();
}

void StatusLine::announceNow()
{
    // Qt's bridge to the Linux screen readers passes no alert on, but they speak a
    // notification that is shown: the line, a notification, shows itself anew.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void StatusLine::scheduleRepaint()
{
    // The pending paint reads text_ when it happens, so it shows the latest text without being
    // restarted.
    if (repaintLater_->isActive())
        return;
    // A line painted 5 ms ago waits 15 ms more; one painted 20 ms ago, or not yet painted, is
    // updated at once.
    const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : frameMilliseconds;
    if (since >= frameMilliseconds)
        update();
    else
        repaintLater_->start(static_cast<int>(frameMilliseconds - since));
}

void StatusLine::announce(const QString &old)
{
    // Cheap when no screen reader listens: a run changes the status many times.
    if (!QAccessible::isActive())
        return;
    if (accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    QAccessibleTextUpdateEvent textChanged(this, 0, old, text_);
    QAccessible::updateAccessibility(&textChanged);
}

QSize StatusLine::sizeHint() const
{
    return {100, fontMetrics().height() + 4};
}

void StatusLine::paintEvent(QPaintEvent *event)
{
    // Started on every paint, also those the window system asks for, so these count towards the
    // interval too.
    sincePaint_.start();
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(2, 0, -2, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

} // namespace quiffle
