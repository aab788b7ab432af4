// Reading and writing the documents' text files, with the failures the user sees.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/files/filestamp.h"
#include "core/text/textfile.h"
#include "platform/failure.h"
#include "platform/panetext.h"

namespace quiffle {

struct TextFileContent
{
    Utf8Pieces text; // UTF-8 with "\n" line breaks
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::CrLf;
    std::vector<LineBreak> lineBreakForms; // more than one: a save changes some of them
    QString changedByPane;                 // characters a pane cannot hold (CharactersPaneBreaks)
    // The file as it stood just before it was read: a change during the read shows
    // as a change since.
    std::optional<FileStamp> stamp;
};

// The file at path as it stands now (stampOfFile).
std::optional<FileStamp> stampOfTextFile(const QString &path);

// Whether path names an existing file (a folder does not count).
bool isExistingFile(const QString &path);

// The whole file decoded, ready for SetPaneTextFromUtf8; failed with
// "Cannot open file <path>.\r<reason>" when it cannot be read and with
// "Text exceeds memo capacity" when it is too large for a pane.
Result<TextFileContent> readTextFile(const QString &path);

struct EncodedFile
{
    std::string bytes;
    QString unencodable; // characters the encoding cannot hold; then bytes is empty
};

// The text as a file's bytes, in the encoding and line-break form given.
EncodedFile encodeTextFile(const QString &text, TextEncoding encoding, LineBreak lineBreak);

// Replaces the file with the bytes; the previous file is intact on failure, which
// says "Cannot create file <path>.\r<reason>" or, when the file could not be
// written in full, "Stream write error.\r<path>: <reason>".
Result<> writeTextFile(const QString &path, const std::string &bytes);

struct PaneFileWrite
{
    Result<> written;
    QString unencodable; // characters the encoding cannot hold; then nothing is written
};

// Replaces the file with the pane's text in the encoding and line-break form given,
// as encodeTextFile() and writeTextFile() would for paneText(), but a piece at a
// time: the memory it takes is bounded by a piece and the pane's longest
// paragraph, whatever the text's size. The previous file is intact on failure,
// which writeTextFile() names, and when a character cannot be encoded.
PaneFileWrite writePaneTextFile(const QString &path, const QPlainTextEdit *pane,
                                TextEncoding encoding, LineBreak lineBreak);

// The largest text a pane takes, in bytes.
inline constexpr qint64 MaxPaneBytes = 2147483645;

} // namespace quiffle
