/*
 * Loads text files as decoded UTF-8 and saves text in a chosen encoding and line-break form.
 * Loading checks the size, takes the file's stamp, reads and decodes; a file too large or
 * unreadable ends it with a message for the user. Saving either writes ready-made bytes in one
 * call or encodes a pane piece by piece into a writer that is committed last. Both ways turn the
 * writer's error into a message through textWriteResult.
 */
#include "textfiles.h"

#include <filesystem>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/files/filereader.h"
#include "core/files/filewriter.h"
#include "platform/coretexts.h"
#include "platform/failure.h"
#include "platform/panetext.h"
#include "platform/qtstrings.h"

namespace quiffle {

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

std::optional<FileStamp> stampOfTextFile(const QString &path)
{
    return stampOfFile(QFile::encodeName(path).toStdString());
}

bool isExistingFile(const QString &path)
{
    // QFileInfo follows symbolic links, so a link whose target is gone does not count as existing.
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

Result<TextFileContent> readTextFile(const QString &path)
{
    // Refuse what no pane can hold before reading it into memory.
    if (QFileInfo(path).size() > MaxPaneBytes)
        return Result<TextFileContent>::failed(
            QCoreApplication::translate("TextFiles", "Text exceeds memo capacity"));
    std::optional<FileStamp> stamp = stampOfTextFile(path);
    DecodedText decoded;
    {
        // The file's bytes go as soon as they are decoded: a big file is held once
        // in memory, not twice.
        const FileRead read = readWholeFile(fsPath(path));
        if (!read.error.ok())
            return Result<TextFileContent>::failed(
                withReason(QCoreApplication::translate("TextFiles", "Cannot open file %1")
                               .arg(shownPath(path)),
                           read.error.reason));
        decoded = decodeTextFile(read.bytes);
    }
    // Worked out before the return below moves decoded.text away.
    QString changed = charactersPaneBreaks(decoded.text);
    return TextFileContent{
        utf8Pieces(std::move(decoded.text)), decoded.encoding,   decoded.lineBreak,
        std::move(decoded.lineBreakForms),   std::move(changed), stamp};
}

EncodedFile encodeTextFile(const QString &text, TextEncoding encoding, LineBreak lineBreak)
{
    // The std::string argument picks the core function of the same name, so this is no recursion.
    EncodedText encoded = encodeTextFile(text.toStdString(), encoding, lineBreak);
    EncodedFile file{std::move(encoded.bytes), {}};
    for (char32_t c : encoded.unencodable)
        file.unencodable += QString::fromUcs4(&c, 1);
    return file;
}

namespace {

Result<> textWriteResult(const QString &path, const FileError &error)
{
    switch (error.kind) {
    case FileErrorKind::None:
        return {};
    case FileErrorKind::CannotWrite:
        return Result<>::failed(
            withReason(QCoreApplication::translate("TextFiles", "Stream write error"),
                       path.toStdString() + ": " + coreText(error.reason).toStdString()));
    default:
        return Result<>::failed(withReason(
            QCoreApplication::translate("TextFiles", "Cannot create file %1").arg(shownPath(path)),
            error.reason));
    }
}

// What a save hands the file writer at once: large enough that a write costs little
// beside the encoding.
constexpr std::size_t savePieceBytes = std::size_t{1} << 20;

} // namespace

Result<> writeTextFile(const QString &path, const std::string &bytes)
{
    return textWriteResult(path, writeFileAtomically(fsPath(path), bytes));
}

PaneFileWrite writePaneTextFile(const QString &path, const QPlainTextEdit *pane,
                                TextEncoding encoding, LineBreak lineBreak)
{
    FileWriter writer(fsPath(path));
    FileError error = writer.error();
    TextFileEncoder encoder(encoding, lineBreak);
    std::string bytes;
    // The buffer is emptied even when nothing is written: once a write fails or a character proves
    // unencodable, its bytes are of no use.
    const auto write = [&] {
        if (error.ok() && encoder.ok() && !bytes.empty())
            error = writer.write(bytes);
        bytes.clear();
    };
    if (error.ok()) {
        forEachPaneUtf8Piece(pane, [&](std::string_view piece) {
            // Past a character it cannot hold, the encoder only looks for more.
            if (!error.ok())
                return;
            encoder.encode(piece, bytes);
            // Pieces gather until the buffer holds 1,048,576 bytes: two that encode to 600,000
            // bytes each go out as one write of 1,200,000.
            if (bytes.size() >= savePieceBytes)
                write();
        });
        // The encoder may still add bytes here, and the rest of the buffer is below the threshold,
        // so one more write must follow.
        encoder.finish(bytes);
        write();
    }
    PaneFileWrite result;
    // Checked before any write error. The written member keeps its default, the same value
    // textWriteResult gives for success, so a caller must look at unencodable first.
    if (!encoder.ok()) {
        for (const char32_t c : encoder.unencodable())
            result.unencodable += QString::fromUcs4(&c, 1);
        return result; // the writer goes without a commit: the file stays as it was
    }
    // Only a save without an error so far is committed, and a failed commit is reported like a
    // failed write.
    if (error.ok())
        error = writer.commit();
    result.written = textWriteResult(path, error);
    return result;
}

} // namespace quiffle
