/*
 * Runs the numbered items of a batch on worker threads, or on the caller when there are none.
 * start() publishes a batch under the mutex and wakes the workers, which draw indices from a
 * shared atomic counter until it passes the count or a stop is set. wait() returns once the last
 * worker has reported in, then raises what went wrong. A batch must be waited for before the next
 * start(), since its fields are reused.
 */
#include "pool.h"

#include <chrono>

#include <pybind11/pybind11.h>

namespace py = pybind11;

namespace quiffle::python {

namespace {

// How often a waiting caller looks for a signal: often enough that Ctrl+C stops a
// batch well within a second, seldom enough that the lock costs nothing.
constexpr auto signalCheckEvery = std::chrono::milliseconds(20);

} // namespace

WorkerPool::WorkerPool(unsigned workers)
{
    for (unsigned w = 0; w < workers; ++w)
        workers_.emplace_back([this, w] { work(w); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    started_.notify_all();
    for (std::thread &worker : workers_)
        worker.join();
}

void WorkerPool::fail(std::exception_ptr error)
{
    const std::lock_guard lock(mutex_);
    if (!error_)
        error_ = std::move(error);
    stop_ = true;
}

void WorkerPool::take(unsigned worker)
{
    while (!stop_) {
        // Gives an index to one thread only: with count_ 3 and two workers, the draws after 2 are
        // 3 and 4, and each ends a loop.
        const std::size_t i = next_.fetch_add(1);
        if (i >= count_)
            return;
        try {
            (*task_)(worker, i);
        } catch (...) {
            fail(std::current_exception());
        }
    }
}

void WorkerPool::work(unsigned worker)
{
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing numbers lets a worker that was late to wait still find the batch, and
            // keeps one that has finished from taking it twice.
            started_.wait(lock, [&] { return quit_ || batch_ != seen; });
            if (quit_)
                return;
            seen = batch_;
        }
        take(worker);
        bool last = false;
        {
            const std::lock_guard lock(mutex_);
            last = --busy_ == 0;
        }
        if (last)
            finished_.notify_one();
    }
}

void WorkerPool::start(std::size_t count, const Task &task)
{
    {
        const std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_ = 0;
        stop_ = false;
        error_ = nullptr;
        // A worker reports in even if it drew no item, so none still reads the batch's fields once
        // this reaches 0.
        busy_ = static_cast<unsigned>(workers_.size());
        ++batch_;
    }
    started_.notify_all();
}

bool WorkerPool::interrupted()
{
    const py::gil_scoped_acquire locked;
    return PyErr_CheckSignals() != 0;
}

void WorkerPool::wait()
{
    bool signalled = false;
    {
        const py::gil_scoped_release unlocked;
        if (workers_.empty()) {
            auto lastLook = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < count_ && !stop_; ++i) {
                try {
                    (*task_)(0, i);
                } catch (...) {
                    fail(std::current_exception());
                }
                const auto now = std::chrono::steady_clock::now();
                if (now - lastLook >= signalCheckEvery) {
                    lastLook = now;
                    signalled = interrupted();
                    stop_ = stop_ || signalled;
                }
            }
        } else {
            std::unique_lock lock(mutex_);
            while (!finished_.wait_for(lock, signalCheckEvery, [&] { return busy_ == 0; })) {
                if (signalled)
                    continue;
                // The mutex is let go first, so workers can report in while a signal handler runs.
                lock.unlock();
                signalled = interrupted();
                stop_ = stop_ || signalled;
                lock.lock();
            }
        }
    }
    // Thrown outside the block above, because fetching the exception needs the interpreter lock
    // back.
    if (signalled)
        throw py::error_already_set();
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
}

} // namespace quiffle::python
