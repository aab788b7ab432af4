// A private CUPS print server for tests: its own configuration, spool and socket
// in a temporary folder, so that test programs running side by side (and a
// desktop's own server) never meet. One queue, "QUIFFLE", keeps the PDF that Qt
// wrote in a file of the test's folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quiffle::testing {

class CupsServer
{
public:
    static constexpr const char *queue = "QUIFFLE";

    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer &) = delete;
    CupsServer &operator=(const CupsServer &) = delete;

    // Empty when the server runs; else why it could not start.
    const std::string &failure() const { return failure_; }
    // Where the queue writes each job (every job replaces the file).
    std::filesystem::path output() const { return folder_ / "out" / "job.pdf"; }
    // Jobs the server knows of, finished and cancelled ones included.
    int jobCount() const;
    // Waits until no job is pending or printing; false after the timeout.
    bool waitIdle(int seconds = 30) const;
    // Removes the queue, as when a printer goes away.
    bool removeQueue() const;
    // The server's process, for tests that stop or kill it.
    pid_t pid() const { return pid_; }

private:
    bool start();
    void stop();
    bool addQueue();

    std::filesystem::path folder_;
    std::string socket_;
    pid_t pid_ = -1;
    std::string failure_;
};

// Runs a program with its arguments (no shell) and returns what it wrote to its
// standard output; empty when it could not run.
std::string runAndRead(const std::vector<std::string> &args, int *status = nullptr);

// The number of pages pdfinfo finds in a PDF file, or -1.
int pdfPages(const std::filesystem::path &pdf);

// The text of a PDF file as pdftotext reads it, pages separated by form feeds.
std::string pdfText(const std::filesystem::path &pdf);

} // namespace quiffle::testing
