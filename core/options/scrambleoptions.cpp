/*
 * Turns the option values into text and back, so that a setting can be written out and read in
 * again. Small tables pair each enum value with its name, and the same table serves both
 * directions, so the two can't drift apart. Numbers go through one digits-only reader and then a
 * range check. Readers answer bad input with an empty optional and leave the choice of a fallback
 * or a message to the caller.
 */
#include "core/options/scrambleoptions.h"

#include <array>
#include <charconv>
#include <utility>

#include <unicode/uversion.h>

namespace quiffle {

namespace {

constexpr std::array<std::pair<ChangeMode, std::string_view>, 5> modeNames{{
    {ChangeMode::shuffle, "shuffle"},
    {ChangeMode::swap, "swap"},
    {ChangeMode::swapStart, "swap-start"},
    {ChangeMode::swapEnd, "swap-end"},
    {ChangeMode::substitute, "substitute"},
}};

constexpr std::array<std::pair<MovableLetters, std::string_view>, 3> movableNames{{
    {MovableLetters::any, "any"},
    {MovableLetters::consonants, "consonants"},
    {MovableLetters::vowels, "vowels"},
}};

// The order of the rows is also the order in which keepKindsInOrder and keepKindsText give the
// kinds.
constexpr std::array<std::pair<KeepKind, std::string_view>, 6> keepNames{{
    {KeepKind::urls, "urls"},
    {KeepKind::emails, "emails"},
    {KeepKind::handles, "handles"},
    {KeepKind::hashtags, "hashtags"},
    {KeepKind::code, "code"},
    {KeepKind::placeholders, "placeholders"},
}};

// Twenty digits are enough for the largest 64-bit value, 18446744073709551615; a larger number of
// twenty digits is caught by the error from from_chars. Leading zeros pass, so "007" reads as 7.
std::optional<std::uint64_t> plainNumber(std::string_view text, std::uint64_t most)
{
    // from_chars alone would take a leading minus sign; digits only, none too many.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

std::optional<int> numberWithin(std::string_view text, int least, int most)
{
    // Both limits must be zero or more, since a negative one would turn into a huge unsigned
    // number here. As the value is at most `most`, the cast back to int loses nothing.
    const std::optional<std::uint64_t> value = plainNumber(text, static_cast<std::uint64_t>(most));
    if (!value || *value < static_cast<std::uint64_t>(least))
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace

bool ScrambleOptions::isDefault() const
{
    // The gap is left out because a shuffle doesn't use it: a gap of 2 with everything else
    // untouched still counts as default.
    return minimumLength == ruleMinimumLength && sharePercent == 100 &&
           mode == ChangeMode::shuffle && only == MovableLetters::any && wordList.empty() &&
           !keepsAny();
}

std::string_view changeModeName(ChangeMode mode)
{
    for (const auto &[value, name] : modeNames)
        if (value == mode)
            return name;
    return "shuffle";
}

std::optional<ChangeMode> changeModeNamed(std::string_view name)
{
    for (const auto &[value, text] : modeNames)
        if (text == name)
            return value;
    return std::nullopt;
}

std::string_view movableLettersName(MovableLetters only)
{
    for (const auto &[value, name] : movableNames)
        if (value == only)
            return name;
    return "any";
}

std::optional<MovableLetters> movableLettersNamed(std::string_view name)
{
    for (const auto &[value, text] : movableNames)
        if (text == name)
            return value;
    return std::nullopt;
}

std::string_view letterRuleName(LetterRule rule)
{
    return rule == LetterRule::unicode ? "unicode" : "ascii";
}

std::string_view keepKindName(KeepKind kind)
{
    for (const auto &[value, name] : keepNames)
        if (value == kind)
            return name;
    return "";
}

const std::vector<KeepKind> &keepKindsInOrder()
{
    // Built once, at the first call, so the returned reference stays good for later callers.
    static const std::vector<KeepKind> kinds = [] {
        std::vector<KeepKind> all;
        all.reserve(keepNames.size());
        for (const auto &[value, name] : keepNames)
            all.push_back(value);
        return all;
    }();
    return kinds;
}

std::optional<unsigned> parseKeepKinds(std::string_view text)
{
    unsigned kinds = 0;
    // For "urls,code" the first round adds 1 and the second 16, giving 17. "none" adds nothing but
    // clears nothing either, so "urls,none" is 1. An empty name matches no row, so an empty text
    // or a trailing comma is refused.
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        if (name == "all") {
            kinds |= allKeepKinds;
        } else if (name != "none") {
            unsigned bit = 0;
            for (const auto &[value, known] : keepNames)
                if (known == name)
                    bit = static_cast<unsigned>(value);
            if (bit == 0)
                return std::nullopt;
            kinds |= bit;
        }
        if (comma == std::string_view::npos)
            return kinds;
        text.remove_prefix(comma + 1);
    }
}

std::string keepKindsText(unsigned kinds)
{
    std::string text;
    // Bits without a row in the table are dropped silently.
    for (const auto &[value, name] : keepNames) {
        if ((kinds & static_cast<unsigned>(value)) == 0)
            continue;
        if (!text.empty())
            text += ',';
        text += name;
    }
    return text.empty() ? "none" : text;
}

std::optional<int> parseMinimumLength(std::string_view text)
{
    return numberWithin(text, 1, ScrambleOptions::longestMinimumLength);
}

std::optional<int> parseSharePercent(std::string_view text)
{
    // Only one sign is removed: "50%" gives 50, while "50%%" and a lone "%" are refused.
    if (text.ends_with('%'))
        text.remove_suffix(1);
    return numberWithin(text, 0, 100);
}

std::optional<int> parseGap(std::string_view text)
{
    return numberWithin(text, 0, ScrambleOptions::widestGap);
}

std::optional<std::uint32_t> parseSeedText(std::string_view text)
{
    // The limit makes the cast below lossless: 4294967296 is refused instead of wrapping to 0.
    const std::optional<std::uint64_t> value = plainNumber(text, 0xFFFFFFFFu);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::string icuVersionText()
{
    UVersionInfo version;
    // Asks the ICU library in use at run time, not the headers compiled against.
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return text;
}

} // namespace quiffle
