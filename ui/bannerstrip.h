// The strip at the top of the main window: six banners built from one table, of
// which one is in view. The main window decides which one and when.
#pragma once

#include <array>
#include <functional>

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "core/windows/bannerrules.h"

class QFrame;

namespace quiffle {

// A banner's link: a label that a screen reader announces as a link and can press,
// as the pointer can click it.
class BannerLink : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onPress;
};

// The controls of one banner.
struct Banner
{
    QFrame *panel = nullptr;
    QLabel *tagline = nullptr;
    QLabel *icon = nullptr;
    BannerLink *link = nullptr;
    QString address;
};

class BannerStrip : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(BannerStrip)

public:
    explicit BannerStrip(QWidget *parent);

    const Banner &banner(std::size_t n) const { return banners_.at(n); }
    std::size_t count() const { return banners_.size(); }

    // Hides all six in table order, then shows banner n.
    void showOnly(std::size_t n);
    // Places banner n's contents for its panel's width.
    void centre(std::size_t n);
    // The link's style under the pointer: bold and underlined, or underlined only.
    // It keeps its left edge and sizes itself to its text.
    void setLinkBold(std::size_t n, bool bold);

    // What happens to banner n: its panel resized, its icon or link clicked, the
    // pointer entering or leaving its link.
    std::function<void(std::size_t)> onResize;
    std::function<void(std::size_t)> onClick;
    std::function<void(std::size_t)> onLinkEnter;
    std::function<void(std::size_t)> onLinkLeave;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Banner createBanner(std::size_t n);

    std::array<Banner, BannerCount> banners_;
};

} // namespace quiffle
