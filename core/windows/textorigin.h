// Which text a pane holds and which text its file was saved from, so that a plain
// Save never replaces a copy made from one source with a copy of another unasked;
// and the names the save dialogs propose for what is made from a source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiffle {

struct TextOrigin
{
    std::uint64_t text = 0; // every text opened into a pane, or begun in an empty one
    std::string path;       // its file; empty for a text without one
};

// One text: the same number, or the same file (opened again, it is the same text).
bool sameText(const TextOrigin &a, const TextOrigin &b);

class OriginRecord
{
public:
    OriginRecord() { beginNewText(); }

    // A text of the pane's own begins: a file opened into it, or the pane emptied.
    void beginNewText();
    // The pane holds a copy made from the source's text.
    void copyOf(const TextOrigin &source);
    // The file at path now holds what the pane does (it was opened or saved); an
    // empty path: the pane has no file.
    void fileHolds(const std::string &path);
    // The pane was read again from its file: it holds the text the file was saved from.
    void reloaded();

    const TextOrigin &text() const { return text_; }
    // The file holds a copy of another text than the pane's copy does.
    bool fileHoldsAnotherText() const;
    // The source file the pane's copy was made from; empty when the pane holds no copy
    // or its source has no file.
    std::string sourcePath() const { return copied_ ? text_.path : std::string(); }
    // Where a Save As of the copy is proposed ("<source>-scrambled.<ext>" beside its
    // source) while its file is not one saved from that source; nothing otherwise.
    std::optional<std::string> proposedCopyName() const;

private:
    TextOrigin text_;
    bool copied_ = false;
    std::optional<TextOrigin> inFile_;
};

// "/d/story.txt" gives "/d/story-scrambled.txt" and "/d/story-key.csv"; a name
// without an extension (or one that starts with its only ".") gets none, and an
// empty path gives an empty name.
std::string scrambledFileName(std::string_view sourcePath);
std::string answerKeyFileName(std::string_view sourcePath);

} // namespace quiffle
