/*
 * Follows line and column through text that arrives in blocks, and builds an answer key as CSV
 * text. answerKeyHeader() writes the settings and a command to repeat the run as "#" lines, then
 * the column names; appendAnswerKeyRow() adds one row a call. TextPosition keeps a character cut
 * off at a block's end, and a carriage return seen last, in its fields, so blocks must reach
 * advance() in text order.
 */
#include "core/scramble/answerkey.h"

namespace quiffle {

namespace {

// A comment stays one line: a path may hold line breaks and other control bytes.
std::string oneLine(std::string text)
{
    for (char &c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

} // namespace

void TextPosition::newLine()
{
    ++line_;
    column_ = 0;
    pending_ = 0;
    need_ = 0;
}

void TextPosition::advance(const char *data, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (need_ > 0) {
            // A narrowed range applies to the second byte alone; after it, any continuation byte
            // will do.
            if (b >= low_ && b <= high_) {
                ++pending_;
                low_ = 0x80;
                high_ = 0xBF;
                if (--need_ == 0) {
                    ++column_;
                    pending_ = 0;
                }
                continue;
            }
            // Each byte of a character cut short stands for itself.
            column_ += pending_;
            // The byte b is not used up: it goes on below as a new start. C3 41 counts two
            // columns, one for the lone C3 and one for "A".
            pending_ = 0;
            need_ = 0;
        }
        if (b == '\n') {
            // A line feed right after a carriage return ends no second line, even when a block
            // ends between them.
            if (!afterCr_)
                newLine();
            afterCr_ = false;
            continue;
        }
        afterCr_ = false;
        if (b == '\r') {
            newLine();
            afterCr_ = true;
            continue;
        }
        low_ = 0x80;
        high_ = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need_ = 2;
            // The narrower second bytes keep out overlong forms (E0, F0), surrogates (ED) and
            // values above U+10FFFF (F4).
            if (b == 0xE0)
                low_ = 0xA0;
            else if (b == 0xED)
                high_ = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need_ = 3;
            if (b == 0xF0)
                low_ = 0x90;
            else if (b == 0xF4)
                high_ = 0x8F;
        }
        if (need_ > 0)
            pending_ = 1;
        else
            ++column_; // ASCII, or a byte that starts no character
    }
}

std::string answerKeyHeader(std::string_view program, std::uint32_t seed, LetterRule rule,
                            const ScrambleOptions &options)
{
    std::string text = "# program: " + std::string(program) + "\r\n";
    if (rule == LetterRule::unicode)
        text += "# icu: " + icuVersionText() + "\r\n";
    text += "# seed: " + std::to_string(seed) + "\r\n";
    text += "# letters: " + std::string(letterRuleName(rule)) + "\r\n";
    text += "# mode: " + std::string(changeModeName(options.mode)) + "\r\n";
    text += "# gap: " + std::to_string(options.gap) + "\r\n";
    text += "# min-length: " + std::to_string(options.minimumLength) + "\r\n";
    text += "# share: " + std::to_string(options.sharePercent) + "\r\n";
    text += "# only: " + std::string(movableLettersName(options.only)) + "\r\n";
    text += "# word-list: " + oneLine(options.wordList) + "\r\n";
    text +=
        "# repeat with: quiffle-cli " + oneLine(optionsCommandLine(seed, rule, options)) + "\r\n";
    text += "line,column,original,scrambled\r\n";
    return text;
}

void appendCsvField(std::string &out, std::string_view field)
{
    // Only a field with a comma, quote or line break needs quoting; its own quotes are doubled, so
    // a"b becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendAnswerKeyRow(std::string &out, std::uint64_t line, std::uint64_t column,
                        std::string_view original, std::string_view scrambled)
{
    out += std::to_string(line);
    out += ',';
    out += std::to_string(column);
    out += ',';
    appendCsvField(out, original);
    out += ',';
    appendCsvField(out, scrambled);
    out += "\r\n";
}

} // namespace quiffle
