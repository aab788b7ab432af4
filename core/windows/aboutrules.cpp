/*
 * Rules of the About box as plain functions whose state the caller keeps: the typed letters are
 * changed in place, and the blink phase goes in and comes back toggled. Only the title draw
 * depends on chance.
 */
#include "core/windows/aboutrules.h"

#include "core/scramble/random.h"
#include "core/text/englishtexts.h"

namespace quiffle {

bool countTypedKey(std::string &typedLetters, std::uint16_t virtualKey)
{
    const char c = static_cast<char>(virtualKey & 0xFF);
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (upper || lower) {
        // A 21st letter pushes out the oldest one.
        typedLetters.push_back(c);
        if (typedLetters.size() > TypedLettersMax)
            typedLetters.erase(0, 1);
    }
    // The word is upper case, so a lower-case letter breaks it up, while a key that gives no
    // letter leaves the run intact.
    if (typedLetters.find(TriggerWord) == std::string::npos)
        return false;
    // Otherwise the next key would find the word again.
    typedLetters.clear();
    return true;
}

BlinkStep nextBlink(int phase)
{
    if (phase == 0)
        return {1, true};
    return {0, false};
}

std::optional<std::string_view> titleAfterTick()
{
    // The second draw follows only a hit, so most ticks take one number from the generator.
    if (RandomInt(42) != 7)
        return std::nullopt;
    return RandomInt(2) == 1 ? ApplicationTitle : AboutSwappedTitle;
}

std::string mailtoText(std::string_view address)
{
    std::string text = "mailto:";
    text += ApplicationTitle;
    text += " <";
    text += address;
    text += '>';
    return text;
}

std::string versionCaption(std::optional<std::array<int, 4>> numbers)
{
    if (!numbers)
        return texts::noVersionNumber;
    const auto &[major, minor, release, build] = *numbers;
    return texts::withParts(texts::versionRelease,
                            {std::to_string(major), std::to_string(minor), std::to_string(release),
                             std::to_string(build)});
}

std::string_view quotation()
{
    return texts::quotation;
}

std::string_view instructionsText()
{
    return texts::instructions;
}

std::string_view instructionsLettersNote()
{
    return texts::instructionsLettersNote;
}

std::string_view instructionsOptionsNote()
{
    return texts::instructionsOptionsNote;
}

} // namespace quiffle
