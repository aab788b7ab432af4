// The one way both programs replace a file, so that whatever happens while it is
// written (a full disk, a kill, a power cut) the file holds either its old or its new
// contents, never a mix or nothing:
// - the new contents go into a temporary file in the target's folder, flushed to
//   disk before it takes the target's name, and the folder is flushed after;
// - the temporary file is unnamed (O_TMPFILE) where the file system allows, so not
//   even SIGKILL can leave it behind; elsewhere it is named and removed on failure
//   and, through removePendingTempFile(), by a termination signal's handler;
// - a replaced file keeps its permission bits, its owner and group, and every
//   extended attribute (its POSIX ACL among them);
// - a file whose new copy could not keep all of that (another user's file, a group
//   we are not in, an attribute only a privileged process may set), a file in a
//   folder that takes no new file, and a file with more than one hard link are
//   written in place, so that the file itself, its links and its access stay. The
//   new contents are staged first (beside it, or in a spare folder); a copy of the
//   old contents, flushed to disk, stands beside it (or in the spare folder)
//   meanwhile; should the process die while the file is half-written, that copy
//   (".<name>.quiffle-previous-XXXXXX", a name it takes only once it is whole) is
//   left for the user, and a record of it tells the next start (keptcopies.h).
//   Writers in place take turns on the file (an advisory lock for the commit), so
//   two of them, through two of its links, leave one's whole text, never a mix; one
//   kept waiting longer than its lock timeout fails and leaves the file as it was.
// Symbolic links are followed as the kernel follows them for the user, so that the
// machine's protections hold: the file they lead to is replaced, the links stay.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "core/files/fileerror.h"
#include "core/files/systemcalls.h"

namespace quiffle {

// How long a write in place waits for another writer's commit to the same file: long
// enough for a large file's commit, short enough for someone waiting on a save.
inline constexpr std::chrono::milliseconds inPlaceLockTimeout{5000};

class FileWriter
{
public:
    // Starts replacing the file at path; error() tells whether that worked.
    explicit FileWriter(const std::filesystem::path &path, SystemCalls &calls = realSystemCalls(),
                        std::chrono::milliseconds lockTimeout = inPlaceLockTimeout);
    // Without a successful commit() the file stays as it was and the writer's
    // temporary files are removed.
    ~FileWriter();
    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    const FileError &error() const { return error_; }

    // Adds bytes to the new contents. Fails with CannotWrite (a full disk).
    FileError write(std::string_view bytes);

    // Flushes the new contents to disk, so that what can still fail (a full disk, an
    // input/output error) fails now and the commit that follows has only the new
    // name to give. Two files that must change together (a text and its key) are
    // both prepared before either is committed. On failure the file stays as it was.
    FileError prepare();

    // Makes the written bytes the file's contents, on disk.
    FileError commit();

private:
    // A file created beside the target or in a spare folder: the copy of the old text.
    struct Backup
    {
        int fd = -1;
        int folder = -1;
        bool ownsFolder = false;
        std::string folderPath;
        std::string name;
    };

    // The target found and checked, the commit and the clean-up (filewriter.cpp).
    FileError start(const std::filesystem::path &path);
    FileError followLinks(std::filesystem::path &path);
    FileError openFolder(const std::filesystem::path &folder);
    FileError checkTarget();
    FileError failed(FileErrorKind kind, int error);
    void removeCreated();
    void closeAll();
    // The temporary file and the commit by rename (filewritertemp.cpp).
    FileError openTemp();
    bool openTempIn(int folder, const std::string &folderPath, mode_t mode);
    int createNamed(int folder, std::string &name, int flags, mode_t mode);
    FileError commitByRename();
    int linkUnnamed(const std::string &name);
    void removeNamedTemp();
    int stageFolder() const { return stageFolder_ >= 0 ? stageFolder_ : folder_; }
    const std::string &stageFolderPath() const
    {
        return stageFolder_ >= 0 ? stageFolderPath_ : folderPath_;
    }
    // The owner, attributes and mode the new copy keeps (filewriterattributes.cpp).
    FileError keepOwnerModeAndAttributes();
    // The commit in place (filewriterinplace.cpp), keeping a copy of the previous
    // text meanwhile (filewriterbackup.cpp).
    FileError prepareInPlace();
    FileError commitInPlace();
    FileError lockTarget();
    FileError copy(int from, int to, off_t size);
    bool createBackup(Backup &backup);
    FileError completeBackup(Backup &backup);
    void discard(Backup &backup);
    FileError restoreFrom(Backup &backup, off_t size);

    SystemCalls &calls_;
    std::chrono::milliseconds lockTimeout_;
    FileError error_;
    std::string folderPath_;
    int folder_ = -1;
    int stageFolder_ = -1; // a spare folder holding the temporary file; -1: folder_
    std::string stageFolderPath_;
    int temp_ = -1;
    int target_ = -1;      // open only for a file written in place
    bool inPlace_ = false; // the file is overwritten, not replaced
    std::string name_;     // the target's name in its folder
    std::string tempName_; // empty while the temporary file is unnamed or gone
    bool exists_ = false;
    bool linked_ = false;         // the path was a symbolic link, followed to followed_
    bool created_ = false;        // followed_ was created through a link to nothing
    struct ::stat followed_ = {}; // the file the kernel found through the links
    struct ::stat old_ = {};
    off_t written_ = 0;
    bool prepared_ = false;
    Backup backup_; // of a file written in place, made by prepare()
    off_t oldSize_ = 0;
};

// Replaces the file with bytes through a FileWriter: on failure the file is as it was.
FileError writeFileAtomically(const std::filesystem::path &path, std::string_view bytes,
                              SystemCalls &calls = realSystemCalls());

// Removes the named temporary file of the writer at work, if any. Only for a
// termination signal's handler: it calls nothing but unlink().
void removePendingTempFile();

} // namespace quiffle
