// The banner strip in the main window: one banner in view above the panes, the
// rotation timer's holds, centring, hovering and clicks.
#include <algorithm>
#include <array>
#include <string>

#include <QAccessible>
#include <QCursor>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "core/scramble/random.h"
#include "core/windows/bannerrules.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/bannerstrip.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// A seed whose next draw from 0 to 119 is the one that changes the banner.
std::uint32_t seedDrawingTheChange()
{
    // Runs until a seed fits. The matching draw has already moved the generator on, so the
    // returned seed must be set again just before the tick that is to use it.
    for (std::uint32_t seed = 1;; ++seed) {
        setRandomSeed(seed);
        if (RandomInt(BannerDrawRange) == BannerChangeDraw)
            return seed;
    }
}

// Base of all the banner tests. They call the timer's handler directly instead of waiting for it,
// and place the pointer and the random seed beforehand, so that each tick's outcome is known.
class BannerTest : public MainWindowTest
{
protected:
    // The pointer starts off the screen: where an earlier test left it, it could
    // rest on a link and hold the banner.
    void SetUp() override
    {
        parkPointer();
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        // Parked while the window still exists, so that the leave event this may cause reaches it
        // before the base class clears up.
        parkPointer();
        MainWindowTest::TearDown();
    }
    static void parkPointer()
    {
        QCursor::setPos(QPoint(5000, 5000));
        QCoreApplication::processEvents();
    }

    // Looked up by object name on each call; the tests rely on the strip keeping exactly that
    // name.
    BannerStrip &strip() const
    {
        return *dynamic_cast<BannerStrip *>(
            form->findChild<QWidget *>(QStringLiteral("BannerStrip")));
    }

    // The order is the banner's number as used by BannerStrip, bannerContents() and the rows at
    // the end of the file: the three Ad1 panels are 0 to 2 and the three Ad2 panels 3 to 5.
    std::array<QFrame *, BannerCount> panels() const
    {
        return {form->PanelAd1Korrin, form->PanelAd1Dravo, form->PanelAd1Fennoch,
                form->PanelAd2Korrin, form->PanelAd2Dravo, form->PanelAd2Fennoch};
    }

    // isVisible() is also false while a parent is hidden, so this counts banners only in a window
    // that is itself showing.
    int visibleCount() const
    {
        int visible = 0;
        for (QFrame *panel : panels())
            visible += panel->isVisible() ? 1 : 0;
        return visible;
    }

    // With no banner in view this gives BannerCount, which is no banner's number, so callers need
    // one in view.
    std::size_t inViewNumber() const
    {
        const auto all = panels();
        return static_cast<std::size_t>(std::find(all.begin(), all.end(), inView()) - all.begin());
    }

    // The first visible panel in number order, or null when none is.
    QFrame *inView() const
    {
        for (QFrame *panel : panels())
            if (panel->isVisible())
                return panel;
        return nullptr;
    }

    // One banner across the top of the client area; PanelMain from its lower edge
    // down to the gauge.
    void expectOneBannerAbovePanelMain()
    {
        // Stops the helper before inView() could return null. ASSERT leaves only this function, so
        // the calling test goes on after a failure.
        ASSERT_EQ(visibleCount(), 1);
        QWidget *client = form->centralWidget();
        QFrame *panel = inView();
        // Mapped to the client area because the panel's own position is relative to its parent.
        const QRect banner(panel->mapTo(client, QPoint(0, 0)), panel->size());
        EXPECT_EQ(banner.topLeft(), QPoint(0, 0));
        EXPECT_EQ(banner.width(), client->width());
        EXPECT_EQ(banner.height(), 67);
        // QRect::bottom() is the last row inside: a banner of height 67 at 0 ends at row 66, and
        // PanelMain starts at 67. The gauge below is checked in the same way.
        EXPECT_EQ(form->PanelMain->y(), banner.bottom() + 1);
        EXPECT_EQ(form->PanelMain->geometry().bottom() + 1, form->PanelGauge->y());
        EXPECT_EQ(form->CurrentBannerImage, strip().banner(inViewNumber()).icon);
    }

    // A tick whose draw is the changing one, with the pointer at a screen point.
    void changingTickWithPointerAt(QPoint global)
    {
        QCursor::setPos(global);
        // Set last, directly before the tick, since any draw in between would use up the chosen
        // number.
        setRandomSeed(seedDrawingTheChange());
        form->TimerChangeAdTimer();
    }

    // A point on the screen well away from the banner.
    QPoint farAway() const { return form->MemoOut->mapToGlobal(QPoint(40, 200)); }
};

} // namespace

TEST_F(BannerTest, FirstShowingPutsOneBannerAbovePanelMain)
{
    expectOneBannerAbovePanelMain();
    EXPECT_FALSE(form->OverBannerLink);
}

TEST_F(BannerTest, EveryChangeLeavesExactlyOneBannerAbovePanelMain)
{
    // Which banner a change brings is not fixed, so the layout is checked after each of many
    // changes instead of expecting a given banner.
    for (int change = 0; change < 24; ++change) {
        form->ChangeBanner();
        expectOneBannerAbovePanelMain();
    }
}

TEST_F(BannerTest, ChangeRestsAMinuteThenWatchesAgainWithoutADraw)
{
    changingTickWithPointerAt(farAway());
    // The interval doubles as the timer's state: 60000 while a new banner rests, 1000 while each
    // tick may draw for a change.
    EXPECT_EQ(form->TimerChangeAd->interval(), 60000);
    EXPECT_TRUE(form->TimerChangeAd->isActive());
    QFrame *shown = inView();

    // This seed would change the banner if the tick made a draw, so an unchanged seed and an
    // unchanged banner both show that the tick only ended the rest.
    setRandomSeed(seedDrawingTheChange());
    const std::uint32_t seed = randomSeed();
    form->TimerChangeAdTimer();
    EXPECT_EQ(randomSeed(), seed) << "a resting tick makes no draw";
    EXPECT_EQ(form->TimerChangeAd->interval(), 1000);
    EXPECT_TRUE(form->TimerChangeAd->isActive());
    EXPECT_EQ(inView(), shown);
}

TEST_F(BannerTest, AChangeToTheBannerInViewStillRests)
{
    // The draw is seeded from the clock, so the same banner comes again sooner or
    // later (at once, within one millisecond).
    bool sameAgain = false;
    for (int tries = 0; tries < 500 && !sameAgain; ++tries) {
        QFrame *before = inView();
        // Puts the timer back to watching; otherwise every second tick would merely end the rest
        // and make no draw.
        form->TimerChangeAd->setInterval(1000);
        changingTickWithPointerAt(farAway());
        // The long interval proves that a change took place even when the banner looks the same as
        // before.
        ASSERT_EQ(form->TimerChangeAd->interval(), 60000);
        expectOneBannerAbovePanelMain();
        sameAgain = inView() == before;
    }
    EXPECT_TRUE(sameAgain);
}

TEST_F(BannerTest, PointerOnTheLinkHoldsTheBanner)
{
    QLabel *link = strip().banner(inViewNumber()).link;
    // The event is sent by hand, so the link counts as hovered wherever the real pointer is.
    QEnterEvent enter(QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)),
                      link->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(link, &enter);
    ASSERT_TRUE(form->OverBannerLink);
    QFrame *shown = inView();
    // With the pointer far from the icon, only OverBannerLink can hold the banner here, although
    // the draw calls for a change.
    changingTickWithPointerAt(farAway());
    EXPECT_EQ(form->TimerChangeAd->interval(), 1000);
    EXPECT_EQ(inView(), shown);
}

TEST_F(BannerTest, TickBeforeTheFirstShowingDoesNothing)
{
    // A second main window that is built but never shown, so it has not yet chosen a banner. The
    // seed gives the tick every reason to change one.
    TFormMain hidden(Services{dialogs, opener, printer}, program.executable());
    ASSERT_EQ(hidden.CurrentBannerImage, nullptr);
    setRandomSeed(seedDrawingTheChange());
    hidden.TimerChangeAdTimer();
    EXPECT_EQ(hidden.CurrentBannerImage, nullptr);
    EXPECT_EQ(hidden.TimerChangeAd->interval(), 1000);
    EXPECT_TRUE(hidden.TimerChangeAd->isActive());
    // isVisible() would be false for any child of an unshown window and prove nothing. isHidden()
    // turns false as soon as a panel itself is told to show.
    for (QFrame *panel : {hidden.PanelAd1Korrin, hidden.PanelAd1Dravo, hidden.PanelAd1Fennoch,
                          hidden.PanelAd2Korrin, hidden.PanelAd2Dravo, hidden.PanelAd2Fennoch})
        EXPECT_TRUE(panel->isHidden());
}

namespace {

// A pointer position on or near the icon, and whether a changing draw may then take effect.
struct PointerRow
{
    const char *name;
    QPoint onIcon; // icon coordinates
    bool changes;
};

class IconHold : public BannerTest, public ::testing::WithParamInterface<PointerRow>
{
};

} // namespace

TEST_P(IconHold, PointerInsideTheIconsSquareHoldsTheBanner)
{
    const PointerRow &row = GetParam();
    QFrame *shown = inView();
    changingTickWithPointerAt(form->CurrentBannerImage->mapToGlobal(row.onIcon));
    // In the changing rows the interval is what shows the change, since the draw may bring the
    // same banner again.
    EXPECT_EQ(form->TimerChangeAd->interval(), row.changes ? 60000 : 1000);
    if (!row.changes) {
        EXPECT_EQ(inView(), shown);
    }
    expectOneBannerAbovePanelMain();
}

// The icon's square covers 0 to 31 both ways, so 31 still holds while 32 and -1 are just outside.
INSTANTIATE_TEST_SUITE_P(Points, IconHold,
                         ::testing::Values(PointerRow{"TopLeftCornerHolds", {0, 0}, false},
                                           PointerRow{"BottomRightPixelHolds", {31, 31}, false},
                                           PointerRow{"RightOfTheSquareChanges", {32, 5}, true},
                                           PointerRow{"BelowTheSquareChanges", {5, 32}, true},
                                           PointerRow{"LeftOfTheSquareChanges", {-1, 5}, true}),
                         rowName);

namespace {

struct BannerRow
{
    const char *name;
    std::size_t number;
};

// Runs each test once for every banner, with that banner put in view first.
class EachBanner : public BannerTest, public ::testing::WithParamInterface<BannerRow>
{
protected:
    void SetUp() override
    {
        // The base class comes first because the strip belongs to its form. The events are
        // processed before b is read, so that the chosen panel has been laid out.
        BannerTest::SetUp();
        strip().showOnly(GetParam().number);
        QCoreApplication::processEvents();
        b = strip().banner(GetParam().number);
    }

    // Compares the places on screen with the core rule, fed with the widths the controls have now.
    void expectCentred()
    {
        const BannerPlaces places =
            centreBanner(b.panel->width(), b.tagline->width(), b.icon->width(), b.link->width());
        EXPECT_EQ(b.tagline->x(), places.tagline);
        EXPECT_EQ(b.icon->x(), places.icon);
        EXPECT_EQ(b.link->x(), places.link);
        // right() is the last column inside the icon, hence the extra 1: an icon at 100 with width
        // 32 ends at 131, and a link at 156 leaves 156 - 131 - 1 = 24.
        EXPECT_EQ(b.link->x() - b.icon->geometry().right() - 1, 24);
    }

    Banner b;
};

} // namespace

TEST_P(EachBanner, ContentsStayCentredAsTheWindowIsResized)
{
    EXPECT_EQ(b.panel->width(), form->centralWidget()->width());
    expectCentred();
    for (int width : {560, 640}) {
        form->resize(width, form->height());
        QCoreApplication::processEvents();
        // Makes sure that the panel has followed the window; at its old width the contents would
        // still be centred and the check would say nothing about resizing.
        ASSERT_EQ(b.panel->width(), form->centralWidget()->width());
        expectCentred();
    }
}

TEST_P(EachBanner, HoverMakesTheLinkBoldWithoutMovingIt)
{
    const QPoint linkAt = b.link->pos();
    const QPoint iconAt = b.icon->pos();
    const int plainWidth = b.link->width();
    QEnterEvent enter(QPointF(2, 2), b.link->mapToGlobal(QPointF(2, 2)),
                      b.link->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(b.link, &enter);
    EXPECT_TRUE(form->OverBannerLink);
    EXPECT_TRUE(b.link->font().bold());
    EXPECT_TRUE(b.link->font().underline());
    // The link is resized for its bold text, but nothing is centred again: that would shift the
    // link under the pointer.
    EXPECT_EQ(b.link->pos(), linkAt);
    EXPECT_EQ(b.icon->pos(), iconAt);
    // QFont only repeats what was asked for; QFontInfo tells which face is really used.
    EXPECT_TRUE(QFontInfo(b.link->font()).bold()) << "a bold face is found for the link";
    EXPECT_EQ(b.link->width(), b.link->sizeHint().width()) << "sized to its bold text";

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(b.link, &leave);
    EXPECT_FALSE(form->OverBannerLink);
    EXPECT_FALSE(b.link->font().bold());
    EXPECT_TRUE(b.link->font().underline());
    EXPECT_EQ(b.link->pos(), linkAt);
    // Leaving must undo the resizing as well as the bold face, or the label would stay sized for
    // its bold text.
    EXPECT_EQ(b.link->width(), plainWidth);
}

TEST_P(EachBanner, IconAndLinkOpenTheSameAddress)
{
    QTest::mouseClick(b.icon, Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseClick(b.link, Qt::LeftButton, {}, QPoint(3, 3));
    // The expected address comes from the core table by banner number, not from the strip, so a
    // banner wired to another's address is caught.
    const QString address = QString::fromUtf8(bannerContents()[GetParam().number].address.data());
    EXPECT_EQ(opener.opened, (QStringList{address, address}));
    EXPECT_TRUE(dialogs.unexpected.empty()) << "nothing is reported";
}

TEST_P(EachBanner, NoHandlerForTheAddressIsNotReported)
{
    opener.handled = false;
    QTest::mouseClick(b.link, Qt::LeftButton, {}, QPoint(3, 3));
    // The click did reach the opener; the failure is simply not shown to the user.
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(dialogs.unexpected.empty());
}

TEST_P(EachBanner, AScreenReaderReadsTheTaglineIconAndLink)
{
    const auto name = [](QWidget *w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(b.tagline), b.tagline->text());
    EXPECT_EQ(name(b.link), b.link->text());
    // The icon shows only a picture, so its name has to say where it leads by including the link's
    // text.
    EXPECT_TRUE(name(b.icon).contains(b.link->text())) << name(b.icon).toStdString();

    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(b.link);
    EXPECT_EQ(link->role(), QAccessible::Link);
    ASSERT_NE(link->actionInterface(), nullptr);
    // Presses the link as assistive software would, with no mouse event, and must have the same
    // effect as a click.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opener.opened, QStringList{b.address}) << "pressing the link opens its address";
}

// The numbers follow the order of panels(); a name paired with the wrong number would test another
// banner than the one it reports.
INSTANTIATE_TEST_SUITE_P(Banners, EachBanner,
                         ::testing::Values(BannerRow{"Ad1Korrin", 0}, BannerRow{"Ad1Dravo", 1},
                                           BannerRow{"Ad1Fennoch", 2}, BannerRow{"Ad2Korrin", 3},
                                           BannerRow{"Ad2Dravo", 4}, BannerRow{"Ad2Fennoch", 5}),
                         rowName);
