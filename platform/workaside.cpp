/*
 * Runs a callback on a new thread while a nested event loop holds the caller, then carries its
 * exception back.
 */
#include "workaside.h"

#include <atomic>
#include <exception>
#include <thread>

#include <QCursor>
#include <QEventLoop>

#include "platform/busycursor.h"

namespace quiffle {

void runAside(const std::function<void()> &work)
{
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    {
        const BusyCursor busy;
        // A quit of the whole application ends every loop: this one waits on.
        while (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // After setting done the thread still posts to loop, so it must end before loop is destroyed
    // and before failure is read.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace quiffle
