/*
 * Decides when the banner changes, what each banner holds and where its parts stand. The timer
 * keeps no state besides its interval, so a tick reads the state back from the milliseconds, asks
 * for the next one and turns that into an interval again. The draw and the pointer come in as
 * callbacks, which lets a tick skip them.
 */
#include "core/windows/bannerrules.h"

#include "core/text/englishtexts.h"
#include "core/windows/aboutrules.h"
#include "core/windows/toplayout.h"

namespace quiffle {

const std::array<BannerContent, BannerCount> &bannerContents()
{
    static const std::array<BannerContent, BannerCount> contents{{
        {texts::bannerFreeSoftware, WebAddress, "banner-flarb.png"},
        {texts::bannerWordGames, "https://dravo.example.net/", "banner-dravo.png"},
        {texts::bannerTypingLessons, "https://fennoch.example.com/", "banner-fennoch.png"},
        {texts::bannerAnagrammer, "https://quiffle.example.org/anagrammer.html",
         "banner-anagrammer.png"},
        {texts::bannerPuzzlers, "https://dravo.example.net/", "banner-dravo.png"},
        {texts::bannerTypingPractice, "https://fennoch.example.com/", "banner-fennoch.png"},
    }};
    return contents;
}

std::string linkText(std::string_view address)
{
    constexpr std::string_view schemeEnd = "://";
    const std::size_t scheme = address.find(schemeEnd);
    if (scheme != std::string_view::npos)
        address.remove_prefix(scheme + schemeEnd.size());
    // True when the first slash is also the last character: "host/" loses it, "host/page.html"
    // keeps its own.
    const bool homePage = address.find('/') == address.size() - 1;
    if (homePage)
        address.remove_suffix(1);
    return std::string(address);
}

int intervalOf(BannerTimerState state)
{
    return state == BannerTimerState::Resting ? RestingMilliseconds : WatchingMilliseconds;
}

BannerTimerState stateOfInterval(int milliseconds)
{
    // Any interval but 60000 counts as watching.
    return milliseconds == RestingMilliseconds ? BannerTimerState::Resting
                                               : BannerTimerState::Watching;
}

bool insideIconBox(int x, int y)
{
    constexpr int iconSide = 32;
    return x >= 0 && x < iconSide && y >= 0 && y < iconSide;
}

BannerTick timerChangeAdTick(BannerTimerState state, const std::function<std::uint32_t()> &draw,
                             const std::function<std::optional<PointerOnBanner>()> &pointer)
{
    const BannerTick stay{BannerTimerState::Watching, false};
    // The order matters: a resting tick ends the rest without using up a draw.
    if (state == BannerTimerState::Resting || draw() != BannerChangeDraw)
        return stay;
    const std::optional<PointerOnBanner> at = pointer();
    // A change held back by the pointer is dropped, not postponed; watching goes on until another
    // draw hits.
    if (!at || at->overLink || insideIconBox(at->iconX, at->iconY))
        return stay;
    return {BannerTimerState::Resting, true};
}

BannerPlaces centreBanner(int panelWidth, int taglineWidth, int iconWidth, int linkWidth)
{
    BannerPlaces places;
    places.tagline = centredLeft(panelWidth, taglineWidth);
    // A 32-pixel icon and a 100-pixel link are centred as one group of 156, the link starting 56
    // after the icon's left edge.
    places.icon = centredLeft(panelWidth, iconWidth + IconLinkGap + linkWidth);
    places.link = places.icon + iconWidth + IconLinkGap;
    return places;
}

} // namespace quiffle
