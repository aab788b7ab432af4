// A guard for tests of reads that must never wait on a named pipe: should the read
// block on one, the pipe is opened for writing after a while, so that the read ends
// and the test fails instead of hanging.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace quiffle::testing {

// Opens every pipe of the folder for writing once a while has passed without the
// guard being destroyed.
class PipeUnblocker
{
public:
    explicit PipeUnblocker(std::filesystem::path folder)
        : folder_(std::move(folder)), thread_([this] { run(); })
    {
    }
    ~PipeUnblocker()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    PipeUnblocker(const PipeUnblocker &) = delete;
    PipeUnblocker &operator=(const PipeUnblocker &) = delete;

    // Whether a pipe had to be opened for the read to end; call once it has.
    bool hadToUnblock()
    {
        const std::lock_guard lock(mutex_);
        return unblocked_;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
            return;
        unblocked_ = true;
        for (const std::filesystem::directory_entry &entry :
             std::filesystem::directory_iterator(folder_))
            if (entry.is_fifo()) {
                const int fd = ::open(entry.path().c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
    }

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool unblocked_ = false;
    std::thread thread_;
};

} // namespace quiffle::testing
