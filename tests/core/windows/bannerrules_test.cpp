/*
 * Tests the decisions behind the changing banner without a window or a real timer. A tick takes
 * the current state and two callbacks, one for the random draw and one for the pointer, and
 * returns the next state and whether to change the banner. Further tables cover the icon's hit
 * box, the centring of the parts and the link text, and a last test checks the built-in banner
 * contents.
 */
#include "core/windows/bannerrules.h"

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/windows/aboutrules.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

using State = BannerTimerState;

struct TickRow
{
    const char *name;
    State state;
    // Handed out by the draw callback; the resting row carries 42 to show that the value is not
    // even asked for.
    std::uint32_t draw;
    std::optional<PointerOnBanner> pointer; // nullopt: no banner in view yet
    State next;
    bool change;
    int drawsMade;
    bool pointerAsked;
};

class BannerTimer : public ::testing::TestWithParam<TickRow>
{
};

// Off the link and, at x 200 and y -40 from the icon's corner, outside its 32-pixel square.
constexpr PointerOnBanner away{false, 200, -40};

} // namespace

TEST_P(BannerTimer, FollowsTheStateTable)
{
    const TickRow &row = GetParam();
    int draws = 0;
    bool asked = false;
    // The callbacks record their use, as the lazy order is part of the rule: no draw while
    // resting, and no look at the pointer unless the draw is 42.
    const BannerTick tick = timerChangeAdTick(
        row.state,
        [&] {
            ++draws;
            return row.draw;
        },
        [&] {
            asked = true;
            return row.pointer;
        });
    EXPECT_EQ(tick.next, row.next);
    EXPECT_EQ(tick.change, row.change);
    EXPECT_EQ(draws, row.drawsMade);
    EXPECT_EQ(asked, row.pointerAsked);
}

// A change needs a draw of 42 while watching, a banner in view, and a pointer off both link and
// icon. The icon covers 0 to 31 each way, so 31, 31 holds the banner and 32, 5 lets it change. A
// held banner stays in Watching, so the next tick can draw again.
INSTANTIATE_TEST_SUITE_P(
    Rows, BannerTimer,
    ::testing::Values(TickRow{"RestingTickMakesNoDrawAndReturnsToWatching", State::Resting, 42,
                              away, State::Watching, false, 0, false},
                      TickRow{"WatchingDrawOtherThan42StaysWithoutLookingAtThePointer",
                              State::Watching, 41, away, State::Watching, false, 1, false},
                      TickRow{"Draw42WithThePointerAwayChangesAndRests", State::Watching, 42, away,
                              State::Resting, true, 1, true},
                      TickRow{"Draw42WithThePointerOnTheLinkHolds", State::Watching, 42,
                              PointerOnBanner{true, 200, 5}, State::Watching, false, 1, true},
                      TickRow{"Draw42AtTheIconsTopLeftCornerHolds", State::Watching, 42,
                              PointerOnBanner{false, 0, 0}, State::Watching, false, 1, true},
                      TickRow{"Draw42AtTheIconsBottomRightPixelHolds", State::Watching, 42,
                              PointerOnBanner{false, 31, 31}, State::Watching, false, 1, true},
                      TickRow{"Draw42JustRightOfTheIconChanges", State::Watching, 42,
                              PointerOnBanner{false, 32, 5}, State::Resting, true, 1, true},
                      TickRow{"Draw42JustBelowTheIconChanges", State::Watching, 42,
                              PointerOnBanner{false, 5, 32}, State::Resting, true, 1, true},
                      TickRow{"Draw42JustLeftOfTheIconChanges", State::Watching, 42,
                              PointerOnBanner{false, -1, 5}, State::Resting, true, 1, true},
                      TickRow{"Draw42BeforeAnyBannerIsInViewDoesNothing", State::Watching, 42,
                              std::nullopt, State::Watching, false, 1, true}),
    rowName);

// Both states map to their own interval and back, so the timer's interval is enough to tell the
// state.
TEST(BannerTimerState, TheIntervalIsTheState)
{
    EXPECT_EQ(intervalOf(State::Watching), 1000);
    EXPECT_EQ(intervalOf(State::Resting), 60000);
    EXPECT_EQ(stateOfInterval(60000), State::Resting);
    EXPECT_EQ(stateOfInterval(1000), State::Watching);
}

namespace {

struct BoxRow
{
    const char *name;
    int x;
    int y;
    bool inside;
};

class IconBox : public ::testing::TestWithParam<BoxRow>
{
};

} // namespace

TEST_P(IconBox, HoldsOnlyInsideTheFixedSquare)
{
    EXPECT_EQ(insideIconBox(GetParam().x, GetParam().y), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Corners, IconBox,
                         ::testing::Values(BoxRow{"TopLeftCorner", 0, 0, true},
                                           BoxRow{"BottomRightPixel", 31, 31, true},
                                           BoxRow{"FirstColumnRightOfIt", 32, 5, false},
                                           BoxRow{"FirstRowBelowIt", 5, 32, false},
                                           BoxRow{"LastColumnLeftOfIt", -1, 5, false},
                                           BoxRow{"LastRowAboveIt", 5, -1, false}),
                         rowName);

namespace {

struct CentreRow
{
    const char *name;
    int panel;
    int tagline;
    int link;
    BannerPlaces expected;
};

class BannerCentring : public ::testing::TestWithParam<CentreRow>
{
};

} // namespace

TEST_P(BannerCentring, CentresTheTaglineAndTheIconWithItsLink)
{
    const CentreRow &row = GetParam();
    const BannerPlaces places = centreBanner(row.panel, row.tagline, 32, row.link);
    EXPECT_EQ(places.tagline, row.expected.tagline);
    EXPECT_EQ(places.icon, row.expected.icon);
    EXPECT_EQ(places.link, row.expected.link);
}

// The icon (32), a gap of 24 and the link are centred as one block: 32 + 24 + 150 = 206, so the
// icon starts at (700 - 206) / 2 = 247 and the link at 247 + 56 = 303. Integer division cuts
// toward zero, so (100 - 203) / 2 is -51, not -52.
INSTANTIATE_TEST_SUITE_P(
    Widths, BannerCentring,
    ::testing::Values(CentreRow{"WidePanel", 700, 300, 150, {200, 247, 303}},
                      CentreRow{
                          "PanelNarrowerThanTheTaglineGoesNegative", 101, 200, 150, {-49, -52, 4}},
                      CentreRow{"OddRemaindersTruncateTowardZero", 100, 203, 47, {-51, -1, 55}}),
    rowName);

namespace {

struct LinkRow
{
    const char *name;
    const char *address;
    const char *shown;
};

class LinkTexts : public ::testing::TestWithParam<LinkRow>
{
};

} // namespace

TEST_P(LinkTexts, ShowTheAddressWithoutSchemeOrAHomePagesSlash)
{
    EXPECT_EQ(linkText(GetParam().address), GetParam().shown);
}

// The closing slash goes only when nothing but the host precedes it; after a path such as /tools
// it is part of the address and stays.
INSTANTIATE_TEST_SUITE_P(
    Addresses, LinkTexts,
    ::testing::Values(LinkRow{"HomePageLosesSchemeAndSlash", "https://dravo.example.net/",
                              "dravo.example.net"},
                      LinkRow{"PageKeepsItsPath", "https://quiffle.example.org/anagrammer.html",
                              "quiffle.example.org/anagrammer.html"},
                      LinkRow{"FolderPageKeepsItsSlash", "http://quiffle.example.org/tools/",
                              "quiffle.example.org/tools/"},
                      LinkRow{"HostWithoutSlashStaysAsItIs", "https://example.com", "example.com"}),
    rowName);

TEST(BannerContents, TaglinesLeadOnToReservedAddressesWithTheSharedIcons)
{
    const auto &banners = bannerContents();
    for (const BannerContent &b : banners) {
        // Fatal, because back() on an empty text is undefined.
        ASSERT_FALSE(b.tagline.empty());
        EXPECT_TRUE(b.tagline.back() == ':' || b.tagline.back() == '@') << b.tagline;
        // Without a slash find gives npos, and substr then returns the whole text as the host.
        const std::string host = linkText(b.address).substr(0, linkText(b.address).find('/'));
        EXPECT_TRUE(host.ends_with(".example.com") || host.ends_with(".example.net") ||
                    host.ends_with(".example.org"))
            << b.address;
    }
    EXPECT_EQ(banners[0].address, WebAddress) << "the maker's page, as in the About box";
    // Banners 4 and 5 reuse the pictures and the addresses of 1 and 2, so a change to one of a
    // pair has to be made to the other.
    EXPECT_EQ(banners[1].picture, banners[4].picture);
    EXPECT_EQ(banners[2].picture, banners[5].picture);
    const std::set<std::string_view> own{banners[0].picture, banners[1].picture, banners[2].picture,
                                         banners[3].picture};
    EXPECT_EQ(own.size(), 4u) << "four pictures: 0 and 3 have their own";
    EXPECT_EQ(banners[1].address, banners[4].address);
    EXPECT_EQ(banners[2].address, banners[5].address);
}
