// The one way both programs replace a file, so that whatever happens while it is
// written (a full disk, a kill, a power cut) the file holds either its old or its new
// contents, never a mix or nothing:
// - the new contents go into a temporary file in the target's folder, flushed to
//   disk before it takes the target's name, and the folder is flushed after;
// - the temporary file is unnamed (O_TMPFILE) where the file system allows, so not
//   even SIGKILL can leave it behind; elsewhere it is named and removed on failure
//   and, through removePendingTempFile(), by a termination signal's handler;
// - a replaced file keeps its permission bits, and its owner and group where the
//   process may set them;
// - a file with more than one hard link is written in place, so that every link
//   sees the new contents. A copy of the old contents, flushed to disk, stands beside
//   it meanwhile; should the process die while the file is half-written, that copy
//   (".<name>.quiffle-XXXXXX") is left for the user and holds the previous text.
// Symbolic links are followed: the file they lead to is replaced, the links stay.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "core/files/fileerror.h"
#include "core/files/systemcalls.h"

namespace quiffle {

class FileWriter
{
public:
    // Starts replacing the file at path; error() tells whether that worked.
    explicit FileWriter(const std::filesystem::path &path, SystemCalls &calls = realSystemCalls());
    // Without a successful commit() the file stays as it was and the writer's
    // temporary files are removed.
    ~FileWriter();
    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    const FileError &error() const { return error_; }

    // Adds bytes to the new contents. Fails with CannotWrite (a full disk).
    FileError write(std::string_view bytes);

    // Makes the written bytes the file's contents, on disk.
    FileError commit();

private:
    FileError start(const std::filesystem::path &path);
    FileError openFolder(const std::filesystem::path &folder);
    FileError checkTarget();
    FileError openTemp();
    FileError adoptOwnerAndMode();
    FileError commitByRename();
    FileError commitInPlace();
    FileError restoreFrom(int backup, const std::string &backupName);
    int linkUnnamed(const std::string &name);
    int createNamed(std::string &name, int flags, mode_t mode);
    FileError copy(int from, int to, off_t size);
    FileError failed(FileErrorKind kind, int error);
    void removeNamedTemp();
    void closeAll();

    SystemCalls &calls_;
    FileError error_;
    std::string folderPath_;
    int folder_ = -1;
    int temp_ = -1;
    int target_ = -1;      // open only for a file written in place
    std::string name_;     // the target's name in its folder
    std::string tempName_; // empty while the temporary file is unnamed or gone
    bool exists_ = false;
    struct ::stat old_ = {};
    off_t written_ = 0;
};

// Replaces the file with bytes through a FileWriter: on failure the file is as it was.
FileError writeFileAtomically(const std::filesystem::path &path, std::string_view bytes,
                              SystemCalls &calls = realSystemCalls());

// Removes the named temporary file of the writer at work, if any. Only for a
// termination signal's handler: it calls nothing but unlink().
void removePendingTempFile();

} // namespace quiffle
