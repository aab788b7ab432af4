// Our own INI (profile) file. Every call reads the file, up to its limit, and scans it
// once, so a corrupt file costs time in proportion to its size, never more.
#include "core/settings/profilefile.h"

#include <algorithm>
#include <new>
#include <optional>

#include "core/files/filelock.h"
#include "core/files/filewriter.h"
#include "core/text/asciicase.h"
#include "core/text/englishtexts.h"
#include "core/text/textfile.h"
#include "core/text/utf8.h"

namespace quiffle {

namespace {

struct Line
{
    std::size_t begin = 0; // content is [begin, end)
    std::size_t end = 0;
    std::size_t next = 0; // end of the line break
};

// CR LF, a lone CR and a lone LF each end a line, as in text files.
Line lineAt(std::string_view text, std::size_t pos)
{
    Line line{pos, text.find_first_of("\r\n", pos), 0};
    if (line.end == std::string_view::npos) {
        line.end = line.next = text.size();
    } else {
        line.next = line.end + 1;
        if (text[line.end] == '\r' && line.next < text.size() && text[line.next] == '\n')
            ++line.next;
    }
    return line;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// "[name]" with the name between the "[" and the last "]" of the line.
std::optional<std::string_view> sectionHeader(std::string_view content)
{
    content = trimmed(content);
    if (content.empty() || content.front() != '[')
        return std::nullopt;
    const std::size_t close = content.rfind(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed(content.substr(1, close - 1));
}

// What one scan of the file finds for one section and key.
struct Location
{
    std::optional<Line> key;      // first occurrence of the key in a matching section
    std::optional<Line> lastLine; // last non-blank line of the first matching section
    std::string_view lineBreak;   // the file's first line break
    bool endsWithBlankLine = false;
};

Location locate(std::string_view text, std::string_view section, std::string_view key)
{
    Location found;
    bool inSection = false;
    bool inFirstSection = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = lineAt(text, pos);
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        if (found.lineBreak.empty() && line.next > line.end)
            found.lineBreak = text.substr(line.end, line.next - line.end);
        const bool blank = trimmed(content).empty();
        found.endsWithBlankLine = blank;
        if (const auto name = sectionHeader(content)) {
            inSection = equalsIgnoringCase(*name, section);
            inFirstSection = inSection && !found.lastLine;
            if (inFirstSection)
                found.lastLine = line;
        } else if (inSection) {
            const std::size_t equals = content.find('=');
            if (equals != std::string_view::npos &&
                equalsIgnoringCase(trimmed(content.substr(0, equals)), key)) {
                found.key = line;
                return found;
            }
            if (inFirstSection && !blank)
                found.lastLine = line;
        }
        pos = line.next;
    }
    return found;
}

// Cuts to the limit without splitting a UTF-8 sequence, so the text stays valid for
// the window's string conversion.
ProfileValue limited(std::string_view value)
{
    if (value.size() <= maxProfileValueLength)
        return ProfileValue{std::string(value), false};
    return ProfileValue{std::string(completeUtf8Prefix(value.substr(0, maxProfileValueLength))),
                        true};
}

std::string_view unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Names that the reader could not find again once written are refused.
const char *invalidNames(std::string_view section, std::string_view key, std::string_view value)
{
    if (holdsLineBreakOrNul(section) || holdsLineBreakOrNul(key) || holdsLineBreakOrNul(value))
        return texts::valueBreaksLine;
    if (section.empty() || trimmed(section) != section)
        return texts::invalidSectionName;
    if (key.empty() || trimmed(key) != key || key.find('=') != std::string_view::npos ||
        key.front() == '[')
        return texts::invalidKeyName;
    return nullptr;
}

// An editor may have saved the file with a UTF-8 byte-order mark. It belongs to no
// line, so that a "[Main]" right after it is still found.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view byteOrderMarkOf(std::string_view text)
{
    return text.starts_with(byteOrderMark) ? byteOrderMark : std::string_view();
}

// The file's text without a byte-order mark; of a file cut at the read limit, only
// its whole lines, since the value on a cut line is not the one stored.
std::string_view readableText(const FilePrefix &file)
{
    std::string_view text = std::string_view(file.bytes).substr(byteOrderMarkOf(file.bytes).size());
    if (!file.whole) {
        const std::size_t lastBreak = text.find_last_of("\r\n");
        text = lastBreak == std::string_view::npos ? std::string_view() : text.substr(0, lastBreak);
    }
    return text;
}

std::string rewritten(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const Location found = locate(text, section, key);
    const std::string_view lineBreak = found.lineBreak.empty() ? "\r\n" : found.lineBreak;
    std::string entry = std::string(key) + "=" + std::string(value);
    std::string out;
    out.reserve(text.size() + entry.size() + section.size() + 8);
    if (found.key) {
        out.append(text.substr(0, found.key->begin)).append(entry);
        out.append(text.substr(found.key->end));
    } else if (found.lastLine) {
        const Line &last = *found.lastLine;
        out.append(text.substr(0, last.next));
        if (last.next == last.end) // the file's last line, without a line break
            out.append(lineBreak);
        out.append(entry).append(lineBreak).append(text.substr(last.next));
    } else {
        out.append(text);
        if (!text.empty() && text.back() != '\n' && text.back() != '\r')
            out.append(lineBreak);
        if (!text.empty() && !found.endsWithBlankLine)
            out.append(lineBreak);
        out.append("[").append(section).append("]").append(lineBreak);
        out.append(entry).append(lineBreak);
    }
    return out;
}

} // namespace

std::string ProfileFile::read(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const
{
    return readValue(section, key, defaultValue).text;
}

ProfileValue ProfileFile::readValue(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const
{
    if (const KeptValue *value = kept(section, key))
        return limited(unquoted(trimmed(value->value)));
    const FilePrefix file = readFileUpTo(path_, maxProfileFileBytes);
    if (!file.error.ok())
        return limited(defaultValue);
    const std::string_view text = readableText(file);
    const Location found = locate(text, section, key);
    if (!found.key)
        return limited(defaultValue);
    const std::string_view content =
        text.substr(found.key->begin, found.key->end - found.key->begin);
    return limited(unquoted(trimmed(content.substr(content.find('=') + 1))));
}

FileError ProfileFile::write(std::string_view section, std::string_view key, std::string_view value)
{
    if (const char *problem = invalidNames(section, key, value))
        return FileError{FileErrorKind::CannotWrite, problem};
    const FileLock lock(path_, lockTimeout_);
    if (!lock.error().ok())
        return lock.error();
    const FilePrefix file = readFileUpTo(path_, maxProfileFileBytes);
    if (!file.error.ok() && file.error.kind != FileErrorKind::NotFound)
        return FileError{FileErrorKind::CannotCreate, file.error.reason};
    if (!file.whole)
        return keep(section, key, value);
    try {
        const std::string_view mark = byteOrderMarkOf(file.bytes);
        const std::string_view text = std::string_view(file.bytes).substr(mark.size());
        FileError written =
            writeFileAtomically(path_, std::string(mark) + rewritten(text, section, key, value));
        if (written.ok())
            forget(section, key);
        return written;
    } catch (const std::bad_alloc &) {
        return FileError{FileErrorKind::CannotWrite, texts::notEnoughMemory};
    }
}

const ProfileFile::KeptValue *ProfileFile::kept(std::string_view section,
                                                std::string_view key) const
{
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const KeptValue &v) {
        return equalsIgnoringCase(v.section, section) && equalsIgnoringCase(v.key, key);
    });
    return found == kept_.end() ? nullptr : &*found;
}

FileError ProfileFile::keep(std::string_view section, std::string_view key, std::string_view value)
{
    forget(section, key);
    kept_.push_back(KeptValue{std::string(section), std::string(key), std::string(value)});
    if (toldOfKeeping_)
        return {};
    toldOfKeeping_ = true;
    return FileError{FileErrorKind::CannotCreate, std::string(profileTooLargeReason)};
}

void ProfileFile::forget(std::string_view section, std::string_view key)
{
    std::erase_if(kept_, [&](const KeptValue &v) {
        return equalsIgnoringCase(v.section, section) && equalsIgnoringCase(v.key, key);
    });
}

} // namespace quiffle
