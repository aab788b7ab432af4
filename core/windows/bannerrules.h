// The banner strip's rules that need no window: the six banners' contents, the
// rotation timer's two states, the pointer's hold on the banner in view and the
// centring of a banner's contents.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quiffle {

// What one banner shows and where its icon and link lead.
struct BannerContent
{
    std::string_view tagline;
    std::string_view address;
    std::string_view picture; // a file name among the program's pictures
};

inline constexpr std::size_t BannerCount = 6;

// The six banners, numbered by the draw that selects them.
const std::array<BannerContent, BannerCount> &bannerContents();

// The address as its link shows it: without its scheme and, for a home page (an
// address that is only a host), without the final slash.
std::string linkText(std::string_view address);

// The timer's interval is its state: watching for a moment to change, or resting
// after a change so that two changes are never less than a minute apart.
enum class BannerTimerState { Watching, Resting };
inline constexpr int WatchingMilliseconds = 1000;
inline constexpr int RestingMilliseconds = 60000;
int intervalOf(BannerTimerState state);
BannerTimerState stateOfInterval(int milliseconds);

// One draw in this many attempts a change; the draw that does.
inline constexpr std::uint32_t BannerDrawRange = 120;
inline constexpr std::uint32_t BannerChangeDraw = 42;

// Where the pointer is, as far as the banner in view cares: over its link, and its
// position relative to the icon's top-left corner.
struct PointerOnBanner
{
    bool overLink = false;
    int iconX = 0;
    int iconY = 0;
};

// True when icon coordinates lie in the icon's fixed 32 x 32 square, whatever
// window is under the pointer there.
bool insideIconBox(int x, int y);

struct BannerTick
{
    BannerTimerState next = BannerTimerState::Watching;
    bool change = false;
};

// One tick of the rotation timer. `draw` gives a number from 0 to 119 and is only
// asked while watching; `pointer` is only asked after the changing draw and has no
// value while no banner is in view yet (a tick before the window's first showing),
// in which case nothing changes.
BannerTick timerChangeAdTick(BannerTimerState state, const std::function<std::uint32_t()> &draw,
                             const std::function<std::optional<PointerOnBanner>()> &pointer);

// The left edges of a banner's contents in a panel `panelWidth` wide (its outer
// width): the tagline centred alone, the icon and the link centred as one group with
// a 24-pixel gap between them.
struct BannerPlaces
{
    int tagline = 0;
    int icon = 0;
    int link = 0;
};
inline constexpr int IconLinkGap = 24;
BannerPlaces centreBanner(int panelWidth, int taglineWidth, int iconWidth, int linkWidth);

} // namespace quiffle
