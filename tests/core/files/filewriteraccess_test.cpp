// The file writer keeps who may do what with a file: its extended attributes and
// ACL, its owner, and the user's right to write a file they may write, wherever it
// lies.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/files/filewriter.h"
#include "core/files/keptcopies.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

const std::string earlierText = "the previous text\n";
const std::string laterText = "the new text\n";

using Attributes = std::map<std::string, std::string>;

Attributes attributesOf(const fs::path &file)
{
    Attributes found;
    std::string names(65536, '\0');
    const ssize_t size = ::llistxattr(file.c_str(), names.data(), names.size());
    for (std::size_t begin = 0; size > 0 && begin < static_cast<std::size_t>(size);) {
        const std::string name(names.c_str() + begin);
        std::string value(65536, '\0');
        const ssize_t length = ::lgetxattr(file.c_str(), name.c_str(), value.data(), value.size());
        value.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        found[name] = value;
        begin += name.size() + 1;
    }
    return found;
}

// A POSIX access ACL as the kernel keeps it in system.posix_acl_access: a version,
// then (tag, permissions, id) entries sorted by tag and id.
struct AclEntry
{
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id;
};
constexpr std::uint16_t aclUserObj = 0x01, aclUser = 0x02, aclGroupObj = 0x04, aclMask = 0x10,
                        aclOther = 0x20;
constexpr std::uint32_t aclNoId = 0xFFFFFFFF;

std::string aclValue(const std::vector<AclEntry> &entries)
{
    std::string value;
    const auto put = [&value](std::uint64_t number, int bytes) {
        for (int i = 0; i < bytes; ++i)
            value += static_cast<char>((number >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const AclEntry &entry : entries) {
        put(entry.tag, 2);
        put(entry.perm, 2);
        put(entry.id, 4);
    }
    return value;
}

// user::rw- user:nobody:rw- group::r-- mask::rw- other::r--, as in the fault report:
// a copy that keeps only the mode widens the owning group to rw-.
Attributes namedUserAcl()
{
    return {{"system.posix_acl_access", aclValue({{aclUserObj, 6, aclNoId},
                                                  {aclUser, 6, unprivilegedUid()},
                                                  {aclGroupObj, 4, aclNoId},
                                                  {aclMask, 6, aclNoId},
                                                  {aclOther, 4, aclNoId}})}};
}

Attributes userAttribute()
{
    return {{"user.comment", "keepme"}};
}

Attributes aclAndAttributes()
{
    Attributes all = namedUserAcl();
    all.merge(userAttribute());
    return all;
}

// Many attributes, binary values with NUL bytes, one empty.
Attributes manyAttributes()
{
    Attributes all;
    for (int i = 0; i < 12; ++i)
        all["user.a" + std::to_string(i)] = std::string(static_cast<std::size_t>(i * 20), '\0') +
                                            std::string(static_cast<std::size_t>(i), 'x');
    return all;
}

// Sets the attributes, or tells why the file system refuses them.
std::optional<std::string> give(const fs::path &file, const Attributes &attributes)
{
    for (const auto &[name, value] : attributes)
        if (::lsetxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) != 0)
            return "the file system under " + file.parent_path().string() + " refuses " + name +
                   ": " + std::strerror(errno);
    return std::nullopt;
}

// The real calls, except for the attribute writes a test makes fail.
class AttributeRefusingCalls : public SystemCalls
{
public:
    int refusal = 0; // errno for every attribute write; 0 lets them through
    int setAttribute(int fd, const char *name, const void *value, std::size_t size) override
    {
        if (refusal != 0) {
            errno = refusal;
            return -1;
        }
        return SystemCalls::setAttribute(fd, name, value, size);
    }
};

struct AttributeCase
{
    const char *name;
    Attributes (*attributes)();
    bool hardLinked; // written in place anyway
    int refusal;     // the new copy cannot take attributes: written in place
};

class KeptAttributes : public ::testing::TestWithParam<AttributeCase>
{
};

TEST_P(KeptAttributes, SurviveTheWriteWithModeAndContents)
{
    TempFolder temp;
    const fs::path file = temp / "doc.txt";
    writeFile(file, earlierText);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    if (GetParam().hardLinked)
        fs::create_hard_link(file, temp / "link.txt");
    if (const auto refused = give(file, GetParam().attributes()))
        GTEST_SKIP() << *refused;
    struct ::stat before = {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const Attributes attributes = attributesOf(file);

    AttributeRefusingCalls calls;
    calls.refusal = GetParam().refusal;
    const FileError error = writeFileAtomically(file, laterText, calls);
    ASSERT_TRUE(error.ok()) << error.reason;

    struct ::stat after = {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(contentsOf(file), laterText);
    EXPECT_EQ(attributesOf(file), attributes);
    EXPECT_EQ(after.st_mode, before.st_mode) << "the group bits are the ACL's mask";
    if (GetParam().refusal != 0 || GetParam().hardLinked) {
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
    }
    EXPECT_EQ(entriesOf(temp.path()).size(), GetParam().hardLinked ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptAttributes,
    ::testing::Values(AttributeCase{"UserAttribute", userAttribute, false, 0},
                      AttributeCase{"NamedUserAcl", namedUserAcl, false, 0},
                      AttributeCase{"AclAndUserAttribute", aclAndAttributes, false, 0},
                      AttributeCase{"ManyBinaryAttributes", manyAttributes, false, 0},
                      AttributeCase{"AclOfAHardLinkedFile", aclAndAttributes, true, 0},
                      AttributeCase{"AclRefusedByTheNewCopy", aclAndAttributes, false, EPERM},
                      AttributeCase{"AttributesUnsupportedForTheNewCopy", userAttribute, false,
                                    ENOTSUP}),
    rowName);

// A folder ACL's default entries must not reach a file that had no ACL.
TEST(KeptAttributes, NoAclIsGainedFromTheFolder)
{
    TempFolder temp;
    const fs::path file = temp / "doc.txt";
    writeFile(file, earlierText);
    // A named entry, so that the inherited ACL is more than the mode bits.
    const std::string inherited = aclValue({{aclUserObj, 7, aclNoId},
                                            {aclUser, 7, unprivilegedUid()},
                                            {aclGroupObj, 7, aclNoId},
                                            {aclMask, 7, aclNoId},
                                            {aclOther, 7, aclNoId}});
    if (::setxattr(temp.path().c_str(), "system.posix_acl_default", inherited.data(),
                   inherited.size(), 0) != 0)
        GTEST_SKIP() << "no default ACLs here: " << std::strerror(errno);
    const Attributes attributes = attributesOf(file);
    ASSERT_TRUE(writeFileAtomically(file, laterText).ok());
    EXPECT_EQ(attributesOf(file), attributes);
}

// Where the unprivileged user's save must not fail, nor give the file to them.
struct ForeignCase
{
    const char *name;
    mode_t folderMode;
    bool rootOwnedFile; // else the user's own, in a folder of root's
    bool rootGroup;     // the file's group is root's, which the user is not in
};

// Points XDG_STATE_HOME at a folder of the test's for the life of the object. The
// unprivileged user's records of kept copies can also lie in its private folder in
// /var/tmp, which every test process shares: one test at a time (whatever runs
// the test programs side by side) keeps and takes them, or one would take
// another's record.
class StateHome
{
public:
    explicit StateHome(const fs::path &folder)
        : turn_(::open("/var/tmp/quiffle-kept-copy-tests.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (turn_ >= 0)
            ::flock(turn_, LOCK_EX);
        if (const char *old = std::getenv("XDG_STATE_HOME"))
            previous_ = old;
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    ~StateHome()
    {
        if (previous_)
            ::setenv("XDG_STATE_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
        if (turn_ >= 0)
            ::close(turn_); // and its lock with it
    }
    StateHome(const StateHome &) = delete;
    StateHome &operator=(const StateHome &) = delete;

private:
    int turn_;
    std::optional<std::string> previous_;
};

class ForeignFile : public ::testing::TestWithParam<ForeignCase>
{
protected:
    TempFolder temp;
    fs::path folder = temp / "folder";
    fs::path file = folder / "doc.txt";
    fs::path state = temp / "state";

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can hand files to another user";
        fs::create_directory(folder);
        fs::create_directory(state);
        writeFile(file, earlierText);
        ASSERT_EQ(::chmod(file.c_str(), GetParam().rootGroup ? 0664 : 0666), 0);
        const uid_t owner = GetParam().rootOwnedFile ? 0 : unprivilegedUid();
        ASSERT_EQ(::chown(file.c_str(), owner, GetParam().rootGroup ? 0 : unprivilegedGid()), 0);
        ASSERT_EQ(::chown(state.c_str(), unprivilegedUid(), unprivilegedGid()), 0);
        ASSERT_EQ(::chmod(folder.c_str(), GetParam().folderMode), 0);
        // The temporary folder is root's 0700: let the user through to the file.
        ASSERT_EQ(::chmod(temp.path().c_str(), 0755), 0);
    }
};

TEST_P(ForeignFile, IsWrittenAndKeepsOwnerGroupAndMode)
{
    struct ::stat before = {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    StateHome home(state);
    const std::optional<bool> written = runUnprivileged([this] {
        const FileError error = writeFileAtomically(file, laterText);
        if (!error.ok())
            std::fprintf(stderr, "write failed: %s\n", error.reason.c_str());
        return error.ok();
    });
    ASSERT_TRUE(written.has_value()) << "could not become another user";
    EXPECT_TRUE(*written);
    struct ::stat after = {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(contentsOf(file), laterText);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"doc.txt"});
    EXPECT_TRUE(!fs::exists(state / "quiffle") || entriesOf(state / "quiffle").empty())
        << "the copy of the old text is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignFile,
    ::testing::Values(ForeignCase{"RootsFileInStickyFolder", 01777, true, false},
                      ForeignCase{"RootsFileInReadOnlyFolder", 0555, true, false},
                      ForeignCase{"OwnFileInReadOnlyFolder", 0555, false, false},
                      ForeignCase{"RootsFileInWritableFolder", 0777, true, false},
                      ForeignCase{"OwnFileOfRootsGroup", 0777, false, true}),
    rowName);

// Kills the process half-way through the first write into the file itself, or into
// the copy of its old text.
class CrashingCalls : public SystemCalls
{
public:
    bool inTheCopy = false;
    int targetFd = -1;
    int copyFd = -1;
    int openAt(int folder, const char *path, int flags, mode_t mode) override
    {
        const int fd = SystemCalls::openAt(folder, path, flags, mode);
        if (std::string(path) == "doc.txt" && (flags & O_ACCMODE) == O_RDWR)
            targetFd = fd;
        else if (std::string(path).rfind(".doc.txt.", 0) == 0 && (flags & O_CREAT))
            copyFd = fd; // the temporary file is unnamed, so this is the copy
        return fd;
    }
    ssize_t pwrite(int fd, const void *data, std::size_t size, off_t offset) override
    {
        if (fd == (inTheCopy ? copyFd : targetFd)) {
            SystemCalls::pwrite(fd, data, size / 2, offset);
            ::_exit(9);
        }
        return SystemCalls::pwrite(fd, data, size, offset);
    }
};

// The copies of the old text, wherever the writer kept them: complete ones under
// their own name, and those cut short.
struct Copies
{
    std::vector<fs::path> complete;
    std::vector<fs::path> partial;
};

Copies copiesOfTheOldText(const std::vector<fs::path> &folders)
{
    Copies found;
    for (const fs::path &folder : folders)
        for (const std::string &name : entriesOf(folder)) {
            if (name.rfind(".doc.txt.quiffle-previous-", 0) == 0)
                found.complete.push_back(folder / name);
            else if (name.rfind(".doc.txt.quiffle-", 0) == 0)
                found.partial.push_back(folder / name);
        }
    return found;
}

// Runs a write of the file as the unprivileged user that dies where calls says.
bool crashedWriting(const fs::path &file, bool inTheCopy)
{
    return runUnprivileged([&] {
               const pid_t child = ::fork();
               if (child == 0) {
                   CrashingCalls calls;
                   calls.inTheCopy = inTheCopy;
                   writeFileAtomically(file, std::string(100000, 'n'), calls);
                   ::_exit(0); // never reached where the file is written in place
               }
               int status = 0;
               return ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                      WEXITSTATUS(status) == 9;
           })
        .value_or(false);
}

TEST_P(ForeignFile, CrashWhileWritingInPlaceLeavesACopyOfThePreviousTextAndSaysWhere)
{
    StateHome home(state);
    ASSERT_TRUE(crashedWriting(file, false)) << "the file was not written in place";
    EXPECT_NE(contentsOf(file), earlierText);
    std::vector<fs::path> places{folder};
    if (fs::exists(state / "quiffle"))
        places.push_back(state / "quiffle");
    const Copies copies = copiesOfTheOldText(places);
    ASSERT_EQ(copies.complete.size(), 1u);
    EXPECT_EQ(contentsOf(copies.complete[0]), earlierText);
    EXPECT_TRUE(copies.partial.empty());

    // The records are the user's own: read as the user.
    const std::optional<bool> toldOnce = runUnprivileged([&] {
        const std::vector<KeptCopy> told = takeKeptCopies();
        return told.size() == 1 && told[0].file == file.native() &&
               told[0].copy == copies.complete[0].native() && takeKeptCopies().empty();
    });
    EXPECT_EQ(toldOnce, std::optional<bool>(true)) << "the copy is told of, once";
}

TEST_P(ForeignFile, CrashWhileCopyingTheOldTextLeavesNoCopyThatLooksComplete)
{
    StateHome home(state);
    ASSERT_TRUE(crashedWriting(file, true)) << "the copy of the old text was not written";
    EXPECT_EQ(contentsOf(file), earlierText);
    std::vector<fs::path> places{folder};
    if (fs::exists(state / "quiffle"))
        places.push_back(state / "quiffle");
    const Copies copies = copiesOfTheOldText(places);
    EXPECT_TRUE(copies.complete.empty());
    EXPECT_EQ(copies.partial.size(), 1u);
    EXPECT_EQ(runUnprivileged([] { return takeKeptCopies().empty(); }), std::optional<bool>(true))
        << "the file itself was never touched";
}

// Without a state folder of the user's own, a copy goes to /var/tmp, where every user
// can list the folder: the document's name must not show there.
TEST(KeptCopy, InVarTmpIsInAPrivateFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hand the file's folder to another user";
    TempFolder temp;
    ASSERT_EQ(::chmod(temp.path().c_str(), 0755), 0);
    const fs::path folder = temp / "folder";
    const fs::path file = folder / "doc.txt";
    fs::create_directory(folder);
    writeFile(file, earlierText);
    ASSERT_EQ(::chown(file.c_str(), unprivilegedUid(), unprivilegedGid()), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    StateHome home(temp / "no-state-here"); // root's folder: the user cannot make it
    const fs::path spare = "/var/tmp/quiffle-" + std::to_string(unprivilegedUid());
    ASSERT_TRUE(crashedWriting(file, false)) << "the file was not written in place";

    const Copies inVarTmp = copiesOfTheOldText({"/var/tmp"});
    const Copies inSpare = fs::exists(spare) ? copiesOfTheOldText({spare}) : Copies{};
    struct ::stat st = {};
    const bool found = ::lstat(spare.c_str(), &st) == 0;
    const std::string expectedCopy =
        inSpare.complete.size() == 1 ? inSpare.complete[0].native() : std::string();
    const std::optional<bool> told = runUnprivileged([&] {
        const std::vector<KeptCopy> kept = takeKeptCopies();
        return kept.size() == 1 && kept[0].file == file.native() && kept[0].copy == expectedCopy;
    });
    for (const Copies &copies : {inVarTmp, inSpare})
        for (const std::vector<fs::path> &kind : {copies.complete, copies.partial})
            for (const fs::path &copy : kind)
                fs::remove(copy);
    std::error_code ignored;
    fs::remove(spare, ignored); // only when empty
    EXPECT_TRUE(inVarTmp.complete.empty() && inVarTmp.partial.empty())
        << "a copy in /var/tmp itself names the document";
    ASSERT_EQ(inSpare.complete.size(), 1u);
    EXPECT_EQ(told, std::optional<bool>(true)) << "the next start says where the copy is";
    ASSERT_TRUE(found);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, unprivilegedUid());
}

// Another user's file we may write but not read (mode 622) is refused: its old text
// cannot be kept while it is overwritten. The message says so.
TEST(ForeignWriteOnlyFile, IsRefusedSayingNoCopyCanBeKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hand a file to another user";
    TempFolder temp;
    ASSERT_EQ(::chmod(temp.path().c_str(), 0777), 0);
    const fs::path file = temp / "doc.txt";
    writeFile(file, earlierText);
    ASSERT_EQ(::chmod(file.c_str(), 0622), 0);
    const std::optional<bool> refused = runUnprivileged([&] {
        const FileError error = writeFileAtomically(file, laterText);
        if (error.reason != "cannot keep a copy of the old text: Permission denied")
            std::fprintf(stderr, "the reason given: %s\n", error.reason.c_str());
        return error.kind == FileErrorKind::CannotCreate &&
               error.reason == "cannot keep a copy of the old text: Permission denied";
    });
    ASSERT_TRUE(refused.has_value()) << "could not become another user";
    EXPECT_TRUE(*refused);
    EXPECT_EQ(contentsOf(file), earlierText);
    EXPECT_EQ(entriesOf(temp.path()), std::vector<std::string>{"doc.txt"});
}

// A symbolic link is followed only as the kernel lets the user follow it. With
// fs.protected_symlinks=1 the kernel refuses, to root too, a link in a sticky
// world-writable folder whose owner is neither the follower nor the folder's owner.
struct LinkCase
{
    const char *name;
    mode_t folderMode; // of the folder holding the link
    bool foreignLink;  // the link is another user's
    bool dangling;     // it leads to no file yet
    bool refused;
};

class PlantedLink : public ::testing::TestWithParam<LinkCase>
{
};

bool symlinksProtected()
{
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 0;
    return setting >> value && value != 0;
}

TEST_P(PlantedLink, IsFollowedOnlyWhereTheKernelAllows)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can plant a link owned by another user";
    if (GetParam().refused && !symlinksProtected())
        GTEST_SKIP() << "fs.protected_symlinks is 0 here: the kernel follows every link, "
                        "so there is no refusal to check";
    TempFolder temp;
    const fs::path shared = temp / "shared";
    const fs::path victim = temp / "victim.txt";
    const fs::path link = shared / "report.txt";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), GetParam().folderMode), 0);
    if (!GetParam().dangling)
        writeFile(victim, earlierText);
    fs::create_symlink(victim, link);
    if (GetParam().foreignLink) {
        ASSERT_EQ(::lchown(link.c_str(), unprivilegedUid(), unprivilegedGid()), 0);
    }

    const FileError error = writeFileAtomically(link, laterText);
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(entriesOf(shared), std::vector<std::string>{"report.txt"});
    if (GetParam().refused) {
        EXPECT_EQ(error.kind, FileErrorKind::CannotCreate);
        EXPECT_EQ(error.reason, "cannot follow the symbolic link: Permission denied");
        if (GetParam().dangling) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(victim))) << "no file is created";
        } else {
            EXPECT_EQ(contentsOf(victim), earlierText);
        }
    } else {
        ASSERT_TRUE(error.ok()) << error.reason;
        EXPECT_EQ(contentsOf(victim), laterText);
    }
    const std::vector<std::string> made = GetParam().refused && GetParam().dangling
                                              ? std::vector<std::string>{"shared"}
                                              : std::vector<std::string>{"shared", "victim.txt"};
    EXPECT_EQ(entriesOf(temp.path()), made);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedLink,
    ::testing::Values(LinkCase{"OthersLinkInStickyFolder", 01777, true, false, true},
                      LinkCase{"OthersLinkToNothingInStickyFolder", 01777, true, true, true},
                      LinkCase{"OwnLinkInStickyFolder", 01777, false, false, false},
                      LinkCase{"OwnLinkToNothingInStickyFolder", 01777, false, true, false},
                      LinkCase{"OthersLinkInOrdinaryFolder", 0755, true, false, false},
                      LinkCase{"OthersLinkToNothingInOrdinaryFolder", 0755, true, true, false}),
    rowName);

} // namespace
