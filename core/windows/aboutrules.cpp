/*
 * Decides what a key press or a timer tick leads to and builds the texts to show, without touching
 * a window. Nothing is remembered here between calls: the caller keeps the typed letters and the
 * blink phase and hands them back each time. Chance comes from RandomInt, so a title tick also
 * advances that generator.
 */
#include "core/windows/aboutrules.h"

#include "core/scramble/random.h"

namespace quiffle {

bool countTypedKey(std::string &typedLetters, std::uint16_t virtualKey)
{
    const char c = static_cast<char>(virtualKey & 0xFF);
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    // Other keys leave the letters as they were, so B R 5 I S K still matches. A lower-case letter
    // is stored and breaks the word, since the search is case-sensitive.
    if (upper || lower) {
        typedLetters.push_back(c);
        // One letter is added per call, so dropping the oldest one is enough to hold the limit.
        if (typedLetters.size() > TypedLettersMax)
            typedLetters.erase(0, 1);
    }
    if (typedLetters.find(TriggerWord) == std::string::npos)
        return false;
    // Without this the word would stay in the buffer and the next key, even a non-letter, would
    // report it again.
    typedLetters.clear();
    return true;
}

// The phases run 0, 1, 0; any phase other than 0 goes back to 0.
BlinkStep nextBlink(int phase)
{
    if (phase == 0)
        return {1, true};
    return {0, false};
}

std::optional<std::string_view> titleAfterTick()
{
    // The second draw is made only when this one gives 7, so a tick that leaves the title alone
    // makes a single RandomInt call.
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
        return "Version number not available.";
    // Reached only with numbers present; 1, 2, 3, 4 reads "Version 1.2 Release 3.4".
    const auto &[major, minor, release, build] = *numbers;
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + " Release " +
           std::to_string(release) + "." + std::to_string(build);
}

std::string_view quotation()
{
    // The view refers to a string literal, so it stays valid for the whole run.
    return "\"TAKE CARE OF THE SENSE,\r\n"
           "AND THE SOUNDS\r\n"
           "WILL TAKE CARE\r\n"
           "OF THEMSELVES.\"\r\n"
           "          Lewis Carroll";
}

std::string_view instructionsText()
{
    return "FLARB Quiffle Program\r\n"
           "\r\n"
           "A small application to randomly mix \r\n"
           "up the letters in words leaving the \r\n"
           "first and last letters in place.\r\n"
           "\r\n"
           "Being able to read this kind of text \r\n"
           "is sometimes lightheartedly called \r\n"
           "typoglycemia.\r\n"
           "\r\n"
           "Simply open a source file in the left \r\n"
           "window, click the \"Quiffle\" button \r\n"
           "and the processed text appears in \r\n"
           "the right window.\r\n"
           "\r\n"
           "Simple editing is possible and the \r\n"
           "files can be opened, saved, and \r\n"
           "printed from the menu.\r\n"
           "\r\n"
           "More usefully the text can be copied \r\n"
           "from this application to a word \r\n"
           "processor or email client for more \r\n"
           "complex formating.  Right click on \r\n"
           "the text and use the popup menu to \r\n"
           "copy and past text.";
}

std::string_view instructionsLettersNote()
{
    return "Letters of All Alphabets, in the \r\n"
           "Options menu, shuffles the letters \r\n"
           "of every alphabet: Russian, Greek, \r\n"
           "Hindi, Thai and the others. Without \r\n"
           "it only the letters A to Z are \r\n"
           "shuffled.";
}

} // namespace quiffle
