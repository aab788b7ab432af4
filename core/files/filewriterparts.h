// What the parts of the file writer (filewriter*.cpp) share: the names of its work
// files, the record of a named temporary file for a termination signal's handler, and
// the signals held out while files change names. Not for use outside the writer.
#pragma once

#include <csignal>
#include <string>
#include <string_view>

#include <pthread.h>

namespace quiffle::writerparts {

inline constexpr std::string_view tempMarker = ".quiffle-";
// A complete copy of the previous text: a name of its own, so that a copy cut short
// (under the temporary name) is never taken for one.
inline constexpr std::string_view keptMarker = ".quiffle-previous-";

// ".<name>.quiffle-XXXXXX", the name cut (at a whole UTF-8 character) so that the
// temporary name fits the file system's limit however long the target's name is.
std::string tempNameFor(const std::string &name, long nameMax,
                        std::string_view marker = tempMarker);

// Records the named temporary file folder/name for removePendingTempFile(), unless
// another writer's file is recorded already; forgets it again once it is gone.
void recordPending(const std::string &folder, const std::string &name);
void forgetPending(const std::string &folder, const std::string &name);

// Keeps termination signals out while a named temporary file and its record in
// pendingPath change together, and while a commit moves files into place.
class TerminationSignalsHeld
{
public:
    TerminationSignalsHeld()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&set, signal);
        pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    TerminationSignalsHeld(const TerminationSignalsHeld &) = delete;
    TerminationSignalsHeld &operator=(const TerminationSignalsHeld &) = delete;

private:
    sigset_t previous_;
};

} // namespace quiffle::writerparts
