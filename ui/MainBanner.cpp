// The banner strip on the main window: its first choice, the rotation timer, and
// the handlers of the six banners' panels, icons and links.
#include "Main.h"

#include <array>
#include <optional>

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/engine/generator.h"
#include "core/windows/bannerrules.h"
#include "ui/bannerstrip.h"
#include "util/UTILSGEN.h"

namespace quiffle {

namespace {

// The main window's names for each banner's controls and handlers, in the order of
// the banners' table.
struct BannerNames
{
    // These are pointers to members, not to widgets: they hold nothing until applied to a form
    // with ->*, so the table can be constexpr.
    QFrame *TFormMain::*panel;
    QLabel *TFormMain::*tagline;
    QLabel *TFormMain::*icon;
    QLabel *TFormMain::*link;
    void (TFormMain::*click)();
    void (TFormMain::*resize)();
    void (TFormMain::*enter)();
    void (TFormMain::*leave)();
};

using F = TFormMain;
// Row n must describe the banner that bannerStrip_->banner(n) returns. A row too many fails to
// compile, but a missing one compiles and leaves null member pointers for createBanners to use.
constexpr std::array<BannerNames, BannerCount> bannerNames{{
    {&F::PanelAd1Korrin, &F::LabelAd1Korrin1, &F::ImageAd1Korrin, &F::LabelAd1Korrin2,
     &F::LabelAd1Korrin2Click, &F::PanelAd1KorrinResize, &F::LabelAd1Korrin2MouseEnter,
     &F::LabelAd1Korrin2MouseLeave},
    {&F::PanelAd1Dravo, &F::LabelAd1Dravo1, &F::ImageAd1Dravo, &F::LabelAd1Dravo2,
     &F::LabelAd1Dravo2Click, &F::PanelAd1DravoResize, &F::LabelAd1Dravo2MouseEnter,
     &F::LabelAd1Dravo2MouseLeave},
    {&F::PanelAd1Fennoch, &F::LabelAd1Fennoch1, &F::ImageAd1Fennoch, &F::LabelAd1Fennoch2,
     &F::LabelAd1Fennoch2Click, &F::PanelAd1FennochResize, &F::LabelAd1Fennoch2MouseEnter,
     &F::LabelAd1Fennoch2MouseLeave},
    {&F::PanelAd2Korrin, &F::LabelAd2Korrin1, &F::ImageAd2Korrin, &F::LabelAd2Korrin2,
     &F::LabelAd2Korrin2Click, &F::PanelAd2KorrinResize, &F::LabelAd2Korrin2MouseEnter,
     &F::LabelAd2Korrin2MouseLeave},
    {&F::PanelAd2Dravo, &F::LabelAd2Dravo1, &F::ImageAd2Dravo, &F::LabelAd2Dravo2,
     &F::LabelAd2Dravo2Click, &F::PanelAd2DravoResize, &F::LabelAd2Dravo2MouseEnter,
     &F::LabelAd2Dravo2MouseLeave},
    {&F::PanelAd2Fennoch, &F::LabelAd2Fennoch1, &F::ImageAd2Fennoch, &F::LabelAd2Fennoch2,
     &F::LabelAd2Fennoch2Click, &F::PanelAd2FennochResize, &F::LabelAd2Fennoch2MouseEnter,
     &F::LabelAd2Fennoch2MouseLeave},
}};

} // namespace

// Must run before showBanner or the timer handler, which use the strip and timer made here. The
// central widget must already have a QVBoxLayout, since the cast below is unchecked.
void TFormMain::createBanners()
{
    bannerStrip_ = new BannerStrip(centralWidget());
    // Above everything else in the client area, across its full width.
    static_cast<QVBoxLayout *>(centralWidget()->layout())->insertWidget(0, bannerStrip_);
    // The form's named members become second pointers to the strip's own controls; no widget is
    // created here.
    for (std::size_t n = 0; n < BannerCount; ++n) {
        const Banner &b = bannerStrip_->banner(n);
        this->*bannerNames[n].panel = b.panel;
        this->*bannerNames[n].tagline = b.tagline;
        this->*bannerNames[n].icon = b.icon;
        this->*bannerNames[n].link = b.link;
    }
    // Takes a column of bannerNames and returns a callback that picks the row when the event
    // arrives: with the click column and n = 1 it calls LabelAd1Dravo2Click. The handler is
    // captured by value because route's parameter is gone by then.
    const auto route = [this](void (TFormMain::*BannerNames::*handler)()) {
        return [this, handler](std::size_t n) {
            guarded([this, handler, n] { (this->*(bannerNames[n].*handler))(); });
        };
    };
    bannerStrip_->onClick = route(&BannerNames::click);
    bannerStrip_->onResize = route(&BannerNames::resize);
    bannerStrip_->onLinkEnter = route(&BannerNames::enter);
    bannerStrip_->onLinkLeave = route(&BannerNames::leave);

    TimerChangeAd = new QTimer(this);
    // The interval doubles as the rotation's state: each tick reads it back through
    // stateOfInterval, so it must only be set to a value from intervalOf.
    TimerChangeAd->setInterval(intervalOf(BannerTimerState::Watching));
    connect(TimerChangeAd, &QTimer::timeout, this,
            [this] { guarded([this] { TimerChangeAdTimer(); }); });
    TimerChangeAd->start();
}

void TFormMain::ChangeBanner()
{
    SeedRandom();
    // The draw does not exclude the banner already showing, so a change can pick the same one
    // again.
    showBanner(RandomInt(BannerCount));
}

void TFormMain::showBanner(std::size_t n)
{
    bannerStrip_->showOnly(n);
    // The next tick measures the pointer against this icon; while it is null, the tick gets no
    // pointer position.
    CurrentBannerImage = bannerStrip_->banner(n).icon;
    // PanelMain takes what the banner leaves at once, not at the next layout pass.
    centralWidget()->layout()->activate();
}

void TFormMain::TimerChangeAdTimer()
{
    // Stopped here and started again at the end, so the next wait counts from the end of this
    // handler.
    TimerChangeAd->stop();
    // The random draw and the pointer reading are passed as functions, so each happens only if the
    // tick's rules call for it.
    const BannerTick tick = timerChangeAdTick(
        stateOfInterval(TimerChangeAd->interval()), [] { return RandomInt(BannerDrawRange); },
        [this]() -> std::optional<PointerOnBanner> {
            // Before the first showing there is no banner to hold or to change.
            if (!CurrentBannerImage)
                return std::nullopt;
            // Relative to the icon's top left corner, so negative to its left or above: an icon at
            // (100, 40) and a cursor at (90, 50) give (-10, 10).
            const QPoint at = CurrentBannerImage->mapFromGlobal(QCursor::pos());
            return PointerOnBanner{OverBannerLink, at.x(), at.y()};
        });
    if (tick.change)
        ChangeBanner();
    TimerChangeAd->setInterval(intervalOf(tick.next));
    TimerChangeAd->start();
}

void TFormMain::bannerClick(std::size_t n)
{
    ShellOpen(services_.opener, bannerStrip_->banner(n).address);
}

void TFormMain::bannerResize(std::size_t n)
{
    bannerStrip_->centre(n);
}

void TFormMain::bannerLinkHover(std::size_t n, bool over)
{
    // One flag serves all the banners, and the next timer tick reads it.
    OverBannerLink = over;
    bannerStrip_->setLinkBold(n, over);
}

} // namespace quiffle
