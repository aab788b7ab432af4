#include "core/windows/aboutrules.h"

#include "core/scramble/random.h"

namespace quiffle {

bool countTypedKey(std::string &typedLetters, std::uint16_t virtualKey)
{
    const char c = static_cast<char>(virtualKey & 0xFF);
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (upper || lower) {
        typedLetters.push_back(c);
        if (typedLetters.size() > TypedLettersMax)
            typedLetters.erase(0, 1);
    }
    if (typedLetters.find(TriggerWord) == std::string::npos)
        return false;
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
    const auto &[major, minor, release, build] = *numbers;
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + " Release " +
           std::to_string(release) + "." + std::to_string(build);
}

std::string_view quotation()
{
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
           "complex formatting.  Right click on \r\n"
           "the text and use the popup menu to \r\n"
           "copy and paste text.";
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

std::string_view instructionsOptionsNote()
{
    return "The \"Quiffle\" button also answers \r\n"
           "Alt+Q, Ctrl+R and F5.\r\n"
           "\r\n"
           "Scramble Options..., in the Options \r\n"
           "menu, chooses which words change \r\n"
           "(the shortest, and what share of \r\n"
           "them), how (shuffle, swap two \r\n"
           "letters, or put other letters in \r\n"
           "their place), which letters may \r\n"
           "move, and a word list of real words \r\n"
           "the scrambled words must not become.\r\n"
           "\r\n"
           "Every run starts from a seed, a \r\n"
           "number from 0 to 4294967295. The \r\n"
           "Options show the last run's seed; \r\n"
           "choose Fixed to start every run \r\n"
           "from one seed: the same text and \r\n"
           "options then give the same result.\r\n"
           "\r\n"
           "Save Answer Key..., in the File \r\n"
           "menu, writes each word the last run \r\n"
           "changed beside its original, as a \r\n"
           "CSV file for a spreadsheet.\r\n"
           "\r\n"
           "quiffle-cli does the same in a \r\n"
           "terminal or a script, with the same \r\n"
           "options, and the same seed gives the \r\n"
           "same text in both: see \r\n"
           "quiffle-cli --help.";
}

} // namespace quiffle
