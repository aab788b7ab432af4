// Writers of one file in place take turns: two writing a hard-linked file at once
// leave one's whole text, never a mix, and one kept waiting too long gives up and
// leaves the file as it was.
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/files/filewriter.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

const std::string previousText = "the previous text\n";

// One thread says something happened; others wait until it has.
class Signal
{
public:
    void give()
    {
        {
            const std::lock_guard lock(mutex_);
            given_ = true;
        }
        changed_.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return given_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool given_ = false;
};

// The real calls, stopping after the first piece of the new text has gone into the
// file written in place, until the test lets the writer go on.
class PausingCalls : public SystemCalls
{
public:
    Signal paused;
    Signal resume;

    int openAt(int folder, const char *path, int flags, mode_t mode) override
    {
        const int fd = SystemCalls::openAt(folder, path, flags, mode);
        const bool plainOpen = (flags & (O_CREAT | O_DIRECTORY | O_PATH)) == 0;
        if (plainOpen && (flags & O_ACCMODE) == O_RDWR)
            target_ = fd;
        return fd;
    }
    ssize_t pwrite(int fd, const void *data, std::size_t size, off_t offset) override
    {
        const ssize_t written = SystemCalls::pwrite(fd, data, size, offset);
        if (fd == target_ && !stopped_) {
            stopped_ = true;
            paused.give();
            resume.wait();
        }
        return written;
    }

private:
    int target_ = -1;
    bool stopped_ = false;
};

// The real calls, telling when the writer first asks for the file's lock.
class AskingCalls : public SystemCalls
{
public:
    Signal asked;

    int lockFile(int fd) override
    {
        asked.give();
        return SystemCalls::lockFile(fd);
    }
};

// A text of runs of one letter, told as its runs ("65536 x S, 134464 x F"), so that a
// failure shows a mix without printing it.
std::string runsOf(const std::string &text)
{
    std::string told;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_not_of(text[begin], begin), text.size());
        told += (told.empty() ? "" : ", ") + std::to_string(end - begin) + " x " + text[begin];
        begin = end;
    }
    return told;
}

struct TurnsCase
{
    const char *name;
    const char *firstName;  // the link the writer stopped half-way writes through
    const char *secondName; // the link the other writer writes through meanwhile
    std::size_t firstSize;
    std::size_t secondSize;
};

class TwoWritersInPlace : public ::testing::TestWithParam<TurnsCase>
{
};

TEST_P(TwoWritersInPlace, LeaveOneWholeTextNeverAMix)
{
    const TurnsCase &row = GetParam();
    TempFolder temp;
    writeFile(temp / "doc.txt", previousText);
    fs::create_hard_link(temp / "doc.txt", temp / "link.txt");
    // Each text past one piece of the copy, so that a mix would show.
    const std::string firstText(row.firstSize, 'F');
    const std::string secondText(row.secondSize, 'S');

    PausingCalls stopping;
    FileError firstError;
    std::thread first([&] {
        firstError = writeFileAtomically(temp / row.firstName, firstText, stopping);
        stopping.paused.give(); // should it end before its pause
    });
    stopping.paused.wait();
    AskingCalls asking;
    FileError secondError;
    std::thread second([&] {
        secondError = writeFileAtomically(temp / row.secondName, secondText, asking);
        asking.asked.give(); // should it never ask for the lock
    });
    asking.asked.wait();
    stopping.resume.give();
    first.join();
    second.join();

    EXPECT_TRUE(firstError.ok()) << firstError.reason;
    EXPECT_TRUE(secondError.ok()) << secondError.reason;
    const std::string result = contentsOf(temp / "link.txt");
    EXPECT_TRUE(result == firstText || result == secondText) << "a mix: " << runsOf(result);
    EXPECT_EQ(runsOf(result), runsOf(secondText)) << "the writer that waited writes last";
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"doc.txt", "link.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoWritersInPlace,
    ::testing::Values(TurnsCase{"ThroughOneName", "doc.txt", "doc.txt", 200000, 100000},
                      TurnsCase{"ThroughTwoLinks", "doc.txt", "link.txt", 200000, 100000},
                      TurnsCase{"ShorterTextStoppedHalfWay", "link.txt", "doc.txt", 100000,
                                200000}),
    rowName);

// A lock that another program holds on the file (an OFD lock, or a POSIX lock, which
// excludes it as well) for as long as the object lives.
class HeldLock
{
public:
    explicit HeldLock(const fs::path &file) : fd_(::open(file.c_str(), O_RDWR | O_CLOEXEC))
    {
        struct ::flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    }
    ~HeldLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

TEST(InPlaceLock, HeldPastTheTimeoutFailsAndLeavesTheFileAsItWas)
{
    TempFolder temp;
    writeFile(temp / "doc.txt", previousText);
    fs::create_hard_link(temp / "doc.txt", temp / "link.txt");
    {
        const HeldLock lock(temp / "doc.txt");
        ASSERT_TRUE(lock.held());
        FileWriter writer(temp / "link.txt", realSystemCalls(), std::chrono::milliseconds(30));
        ASSERT_TRUE(writer.error().ok()) << writer.error().reason;
        ASSERT_TRUE(writer.write("the new text\n").ok());
        const FileError error = writer.commit();
        EXPECT_EQ(error.kind, FileErrorKind::CannotCreate);
        EXPECT_EQ(error.reason, "The file is locked by another process");
    }
    EXPECT_EQ(contentsOf(temp / "doc.txt"), previousText);
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"doc.txt", "link.txt"}));
    // Once the lock is gone, the same write goes through.
    ASSERT_TRUE(writeFileAtomically(temp / "link.txt", "the new text\n").ok());
    EXPECT_EQ(contentsOf(temp / "doc.txt"), "the new text\n");
}

} // namespace
