/*
 * Shows one banner at a time out of a column of panels, each with a tagline, an icon and a link.
 * The constructor builds all panels hidden and showOnly() brings one up. The strip filters the
 * events of the panels, icons and links and passes the ones that matter to its hooks with the
 * banner's number. Nothing here calls centre() or setLinkBold(), so whoever sets the hooks has to
 * do it in answer to them. A press from a screen reader takes another way, through the link's
 * onPress, but ends in the same onClick.
 */
#include "bannerstrip.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/qtstrings.h"
#include "ui/accessiblefactory.h"
#include "ui/pictures.h"

namespace quiffle {

namespace {

constexpr int panelHeight = 67;
constexpr int panelDesignWidth = 617;
// Heights are fixed offsets within the panel; centre() changes only the horizontal places.
constexpr int taglineTop = 2;
constexpr int iconTop = 26;
constexpr int linkTop = 28;

// The banners' display face, 12 point (16 pixels at the usual 96 dots per inch).
QFont displayFont(bool underline, bool bold)
{
    QFont font(QStringLiteral("Comic Sans MS"), 12);
    font.setUnderline(underline);
    font.setBold(bold);
    return font;
}

// Read as a link by its text, and pressed as a click would.
class BannerLinkAccessible : public QAccessibleWidget
{
public:
    explicit BannerLinkAccessible(BannerLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the link goes first; its visible text stands in only when
        // there is none.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // onPress is empty until createBanner() sets it, and the interface may be asked for before
        // that.
        if (action == pressAction() && link()->onPress)
            link()->onPress();
    }

private:
    // The cast holds because the factory makes this interface only for objects that are a
    // BannerLink.
    BannerLink *link() const { return static_cast<BannerLink *>(widget()); }
};

QFrame *bannerPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    // An etched edge: a lowered outer bevel around a raised inner one.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(1);
    panel->setFixedHeight(panelHeight);
    panel->resize(panelDesignWidth, panelHeight);
    // A child widget does not paint its own background by default, so the white set below would
    // not show without this.
    panel->setAutoFillBackground(true);
    // White, whatever the desktop's colours: so its text is black, not the
    // palette's, which a dark palette makes near-white.
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);
    // Hidden explicitly, so that showing the strip does not bring up every panel with it.
    panel->hide();
    return panel;
}

template <typename Label> Label *textLabel(QWidget *panel, const QString &text, int top)
{
    // The text is set once the label is whole: setting it announces the change, and
    // a screen reader that asked during construction would keep a plain label.
    auto *label = new Label(panel);
    label->setText(text);
    label->setFont(displayFont(false, false));
    label->move(0, top);
    // Needs the text and the font set first; centre() works with the width this gives.
    label->adjustSize();
    return label;
}

} // namespace

BannerStrip::BannerStrip(QWidget *parent) : QWidget(parent)
{
    loadPictures();
    // Must come before the first banner is built, since setting a link's text can already make a
    // screen reader ask for its interface.
    installAccessibleFactory<BannerLink, BannerLinkAccessible>();
    setObjectName(QStringLiteral("BannerStrip"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (std::size_t n = 0; n < BannerCount; ++n) {
        banners_[n] = createBanner(n);
        // A layout gives hidden widgets no room, so the strip is as high as the one panel shown.
        column->addWidget(banners_[n].panel);
    }
}

Banner BannerStrip::createBanner(std::size_t n)
{
    const BannerContent &content = bannerContents()[n];
    Banner b;
    b.address = toQString(content.address);
    b.panel = bannerPanel(this);
    b.tagline = textLabel<QLabel>(b.panel, toQString(content.tagline), taglineTop);

    const QString shown = QString::fromStdString(linkText(content.address));
    b.icon = new QLabel(b.panel);
    b.icon->setPixmap(QPixmap(QStringLiteral(":/pictures/") + toQString(content.picture)));
    b.icon->move(0, iconTop);
    b.icon->adjustSize();
    b.icon->setCursor(Qt::PointingHandCursor);
    // Neither the icon nor the link has a caption beside it: a screen reader names
    // them by where they lead.
    b.icon->setAccessibleName(QStringLiteral("Visit ") + shown);

    b.link = textLabel<BannerLink>(b.panel, shown, linkTop);
    b.link->setFont(displayFont(true, false));
    // Measured again, because textLabel() sized the link for the font without underline.
    b.link->adjustSize();
    QPalette blue = b.link->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    b.link->setPalette(blue);
    b.link->setCursor(Qt::PointingHandCursor);
    b.link->setAccessibleDescription(QStringLiteral("Opens ") + b.address);
    // onClick is looked up at the press, not now, so it can be set after the strip is built.
    b.link->onPress = [this, n] {
        if (onClick)
            onClick(n);
    };

    for (QObject *watched : {static_cast<QObject *>(b.panel), static_cast<QObject *>(b.icon),
                             static_cast<QObject *>(b.link)})
        watched->installEventFilter(this);
    return b;
}

void BannerStrip::showOnly(std::size_t n)
{
    for (Banner &b : banners_)
        b.panel->hide();
    banners_.at(n).panel->show();
}

// Uses the widths of this moment, so it has to run again after the panel is resized or the link
// changes its font.
void BannerStrip::centre(std::size_t n)
{
    const Banner &b = banners_.at(n);
    const BannerPlaces places =
        centreBanner(b.panel->width(), b.tagline->width(), b.icon->width(), b.link->width());
    b.tagline->move(places.tagline, b.tagline->y());
    b.icon->move(places.icon, b.icon->y());
    b.link->move(places.link, b.link->y());
}

void BannerStrip::setLinkBold(std::size_t n, bool bold)
{
    QLabel *link = banners_.at(n).link;
    link->setFont(displayFont(true, bold));
    // The left edge stays where it is, so a link made wider by bold type grows to the right until
    // centre() is called.
    link->adjustSize();
}

bool BannerStrip::eventFilter(QObject *watched, QEvent *event)
{
    for (std::size_t n = 0; n < banners_.size(); ++n) {
        const Banner &b = banners_[n];
        const auto call = [n](const std::function<void(std::size_t)> &hook) {
            if (hook)
                hook(n);
        };
        if (watched == b.panel && event->type() == QEvent::Resize)
            call(onResize);
        else if (watched == b.link && event->type() == QEvent::Enter)
            call(onLinkEnter);
        else if (watched == b.link && event->type() == QEvent::Leave)
            call(onLinkLeave);
        else if ((watched == b.link || watched == b.icon) &&
                 event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const auto *control = static_cast<QWidget *>(watched);
            // The control pressed keeps the mouse until the release, even outside it. The check
            // lets the user drag off to cancel: on a control 32 pixels wide, a release at x = 40
            // does nothing.
            if (mouse->button() == Qt::LeftButton &&
                control->rect().contains(mouse->position().toPoint()))
                call(onClick);
        }
    }
    // The base returns false, so the event still reaches the control: the strip watches and takes
    // nothing away.
    return QWidget::eventFilter(watched, event);
}

} // namespace quiffle
