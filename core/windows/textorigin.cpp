/*
 * Keeps two origins side by side, of the text held now and of the text in the file, and answers by
 * comparing them. beginNewText and copyOf change the first alone, so the file's origin outlives
 * them and a mismatch can show. fileHolds copies the first into the second, and reloaded copies it
 * back. fileHolds therefore has to follow the call that changed the text, or it would record the
 * previous one.
 */
#include "core/windows/textorigin.h"

#include <atomic>

namespace quiffle {

namespace {

std::uint64_t nextTextNumber()
{
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// The path up to the extension's "." (or its end), and the extension with its ".".
std::pair<std::string_view, std::string_view> splitExtension(std::string_view path)
{
    const std::size_t nameStart = path.rfind('/') + 1; // npos + 1 is 0
    const std::size_t dot = path.rfind('.');
    // A dot in a directory name or leading the file name starts no extension: in "/a.b/c" the dot
    // is at 2 and the name at 5, so the whole path is the stem.
    if (dot == std::string_view::npos || dot <= nameStart)
        return {path, {}};
    return {path.substr(0, dot), path.substr(dot)};
}

} // namespace

bool sameText(const TextOrigin &a, const TextOrigin &b)
{
    // Texts without a path match by number alone, or all of them would count as one.
    return a.text == b.text || (!a.path.empty() && a.path == b.path);
}

void OriginRecord::beginNewText()
{
    text_ = TextOrigin{nextTextNumber(), {}};
    copied_ = false;
}

void OriginRecord::copyOf(const TextOrigin &source)
{
    text_ = source;
    copied_ = true;
}

void OriginRecord::fileHolds(const std::string &path)
{
    // A copy keeps naming its source; a text of the pane's own is known by its file.
    if (!copied_)
        text_.path = path;
    inFile_.reset();
    if (!path.empty())
        inFile_ = text_;
}

void OriginRecord::reloaded()
{
    if (inFile_)
        text_ = *inFile_;
}

bool OriginRecord::fileHoldsAnotherText() const
{
    return inFile_ && !sameText(*inFile_, text_);
}

std::optional<std::string> OriginRecord::proposedCopyName() const
{
    if (!copied_ || text_.path.empty() || (inFile_ && sameText(*inFile_, text_)))
        return std::nullopt;
    return scrambledFileName(text_.path);
}

std::string scrambledFileName(std::string_view sourcePath)
{
    if (sourcePath.empty())
        return {};
    const auto [stem, extension] = splitExtension(sourcePath);
    return std::string(stem) + "-scrambled" + std::string(extension);
}

std::string answerKeyFileName(std::string_view sourcePath)
{
    if (sourcePath.empty())
        return {};
    return std::string(splitExtension(sourcePath).first) + "-key.csv";
}

} // namespace quiffle
