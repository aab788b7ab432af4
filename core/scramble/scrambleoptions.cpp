/*
 * Turns option values into their fixed names and back, and parses the numbers a run takes from
 * text. One table for the modes and one for the movable letters serve both directions, so a name
 * written from them can be read again. The number parsers all go through plainNumber(), which
 * accepts decimal digits up to a bound, and they return nullopt for a value out of range rather
 * than clamping it.
 */
#include "core/scramble/scrambleoptions.h"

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

// Leading zeros pass, so "007" gives 7, as long as the text has at most 20 characters.
std::optional<std::uint64_t> plainNumber(std::string_view text, std::uint64_t most)
{
    // from_chars alone would take a leading minus sign; digits only, none too many.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::uint64_t value = 0;
    // Twenty digits can still exceed 64 bits: 99999999999999999999 passes the checks above and
    // fails here with an error, while 4294967296 parses and is then refused when `most` is
    // 4294967295.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

std::optional<int> numberWithin(std::string_view text, int least, int most)
{
    const std::optional<std::uint64_t> value = plainNumber(text, static_cast<std::uint64_t>(most));
    if (!value || *value < static_cast<std::uint64_t>(least))
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace

bool ScrambleOptions::isDefault() const
{
    // The gap is not compared, as usesGap() is false for a shuffle: options with gap 2 and
    // everything else untouched still count as default, though operator== tells them apart.
    return minimumLength == ruleMinimumLength && sharePercent == 100 &&
           mode == ChangeMode::shuffle && only == MovableLetters::any && wordList.empty();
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

std::optional<int> parseMinimumLength(std::string_view text)
{
    return numberWithin(text, 1, ScrambleOptions::longestMinimumLength);
}

std::optional<int> parseSharePercent(std::string_view text)
{
    // At most one sign is dropped: "50%" gives 50, while "50%%" and a lone "%" are refused by
    // plainNumber().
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
    const std::optional<std::uint64_t> value = plainNumber(text, 0xFFFFFFFFu);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::string icuVersionText()
{
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return text;
}

} // namespace quiffle
