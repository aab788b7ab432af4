// Threads that scramble the items of a batch with the interpreter lock released,
// while the calling thread makes the Python objects of the batch before. Waiting
// for a batch, the calling thread takes the lock now and then to let Python's
// signal handlers run (Ctrl+C).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quiffle::python {

class WorkerPool
{
public:
    using Task = std::function<void(unsigned, std::size_t)>;

    // With no workers, wait() does a batch's work on the calling thread.
    explicit WorkerPool(unsigned workers);
    // Stops a batch under way after the items being scrambled, and ends the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // Starts task(worker, i) for every i below `count`; `task` outlives wait().
    void start(std::size_t count, const Task &task);
    // Waits for the started batch with the lock released (called with it held).
    // Throws error_already_set when a signal handler raised, the items not yet
    // started being left, and what a task threw.
    void wait();

    // The runs the tasks may use, one for each: the workers, or the caller.
    unsigned lanes() const { return workers_.empty() ? 1 : static_cast<unsigned>(workers_.size()); }

private:
    void work(unsigned worker);
    void take(unsigned worker);
    void fail(std::exception_ptr error);
    // Whether a signal handler raised; the caller is then to stop.
    bool interrupted();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    std::uint64_t batch_ = 0;
    bool quit_ = false;
    unsigned busy_ = 0;
    const Task *task_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::exception_ptr error_;
};

} // namespace quiffle::python
