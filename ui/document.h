// One pane's text as a document: the file it belongs to and how that file is written.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "core/files/filestamp.h"
#include "core/text/textfile.h"
#include "core/windows/textorigin.h"

namespace quiffle {

// How a document's file is written back: in the encoding and the line-break form it
// was read with (UTF-8 and CR LF for a text that has no file yet).
struct FileForm
{
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::CrLf;

    bool operator==(const FileForm &) const = default;
};

class TextDocument
{
public:
    // The file, empty while the text has none.
    const QString &path() const { return path_; }
    // The file's folder; after a close, the folder of the file just closed.
    const QString &folder() const { return folder_; }
    FileForm form() const { return form_; }
    bool modified() const { return modified_; }
    // Characters of the file that the pane shows as line breaks: the next save asks
    // before it writes line breaks in their place.
    const QString &changedByPane() const { return changedByPane_; }
    // Which text the pane holds, and which its file was saved from.
    const OriginRecord &origin() const { return origin_; }

    void markModified() { modified_ = true; }
    // A scrambled copy is written in its source's form, and is not saved yet.
    void holdCopyOf(const TextDocument &source)
    {
        form_ = source.form_;
        modified_ = true;
        origin_.copyOf(source.origin_.text());
    }
    // The pane is about to hold a text of its own: a file opened into it, or nothing
    // after a close.
    void beginNewText() { origin_.beginNewText(); }

    // The pane now holds exactly what the file at path holds (empty: no file, after a
    // close), which stood as stamp when it was read or written. Called only once an
    // open, a save or a close has succeeded, so a failed one leaves the document as
    // it was.
    void setCurrentFile(const QString &path, FileForm form, QString changedByPane,
                        std::optional<FileStamp> stamp);
    // The same, after the pane was read again from its file.
    void reloaded(FileForm form, QString changedByPane, std::optional<FileStamp> stamp);

    // How the file differs from what the pane was read from or saved as (DiskRecord).
    DiskChange checkDisk();
    bool diskChangedSinceTold();

private:
    std::string diskPath() const;

    QString path_;
    QString folder_;
    FileForm form_;
    bool modified_ = false;
    QString changedByPane_;
    DiskRecord disk_;
    OriginRecord origin_;
};

} // namespace quiffle
