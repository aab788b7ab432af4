/*
 * Runs a private CUPS server in a scratch folder, so printing tests can send jobs to a PDF queue
 * without touching the system's own server. The constructor starts cupsd, waits until it answers
 * and adds the queue; if a step fails it records the reason and cleans up. While the object lives,
 * the CUPS calls of the whole process go to this server, and the destructor undoes that. The other
 * helpers run command-line tools and read page counts and text from the resulting PDFs.
 */
#include "tests/support/cupsserver.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quiffle::testing {

namespace fs = std::filesystem;

namespace {

// The pointers lead into the strings of args, so args must outlive the result and stay unchanged.
// The exec calls need the closing null pointer.
std::vector<char *> argvOf(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    argv.reserve(args.size() + 1);
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void writeText(const fs::path &file, const std::string &text)
{
    std::ofstream(file) << text;
}

bool isExecutable(const char *path)
{
    return ::access(path, X_OK) == 0;
}

} // namespace

// Returns the child's standard output and discards its errors. A program that cannot be started
// yields empty text and status 127, one ended by a signal -1. If no pipe can be made, status is
// left untouched, so callers that check it set it to a failure value first.
std::string runAndRead(const std::vector<std::string> &args, int *status)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDERR_FILENO);
        ::close(pipeEnds[0]);
        auto argv = argvOf(args);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    // The read reports the end only once the writing end is closed everywhere, which is why the
    // parent closed its copy first. Reading comes before waitpid because a child with much output
    // would block on a full pipe and not exit.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int waited = 0;
    ::waitpid(child, &waited, 0);
    if (status)
        *status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    return out;
}

// Gives -1 when the output has no "Pages:" entry, which includes pdfinfo not being installed. The
// 6 skips that word, and strtol passes over the blanks before the number.
int pdfPages(const fs::path &pdf)
{
    const std::string info = runAndRead({"pdfinfo", pdf.string()});
    const auto at = info.find("Pages:");
    return at == std::string::npos
               ? -1
               : static_cast<int>(std::strtol(info.c_str() + at + 6, nullptr, 10));
}

std::string pdfText(const fs::path &pdf)
{
    // The final "-" sends the text to standard output, where runAndRead collects it.
    return runAndRead({"pdftotext", "-layout", pdf.string(), "-"});
}

CupsServer::CupsServer()
{
    if (start() && addQueue())
        return;
    // A failed start can leave a running cupsd and a folder behind. The destructor calls stop()
    // again later, so stop() has to bear being run twice.
    stop();
}

CupsServer::~CupsServer()
{
    stop();
}

bool CupsServer::start()
{
    if (!isExecutable("/usr/sbin/cupsd")) {
        failure_ = "cupsd is not installed (Debian package cups)";
        return false;
    }
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string. The
    // folder it makes is open to its owner only, hence the chmod calls below.
    std::string pattern = (fs::temp_directory_path() / "quiffle-cups-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        failure_ = "no temporary folder for cupsd";
        return false;
    }
    folder_ = pattern;
    for (const char *sub : {"conf", "state", "cache", "spool", "tmp", "log", "out"})
        fs::create_directories(folder_ / sub);
    // The filters run as an unprivileged user: they need the scratch and output folders.
    ::chmod(folder_.c_str(), 0755);
    ::chmod((folder_ / "tmp").c_str(), 01777);
    ::chmod((folder_ / "out").c_str(), 01777);
    // Listening on a socket in the scratch folder needs no network port, so it cannot collide with
    // a CUPS server already running.
    socket_ = (folder_ / "cups.sock").string();
    const fs::path conf = folder_ / "conf";
    writeText(conf / "cupsd.conf", "Listen " + socket_ +
                                       "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                       "ErrorPolicy abort-job\nLogLevel warn\n"
                                       "<Location />\n  Order allow,deny\n  Allow all\n"
                                       "</Location>\n");
    const std::string f = folder_.string();
    writeText(conf / "cups-files.conf",
              "FileDevice Yes\nSystemGroup root\nServerRoot " + conf.string() + "\nStateDir " + f +
                  "/state\nCacheDir " + f + "/cache\nRequestRoot " + f + "/spool\nTempDir " + f +
                  "/tmp\nAccessLog " + f + "/log/access_log\nErrorLog " + f +
                  "/log/error_log\nPageLog " + f + "/log/page_log\n");
    // The -f option keeps cupsd in the foreground. Otherwise it would detach, and pid_ would no
    // longer name the server.
    const std::vector<std::string> args{"/usr/sbin/cupsd",
                                        "-f",
                                        "-c",
                                        (conf / "cupsd.conf").string(),
                                        "-s",
                                        (conf / "cups-files.conf").string()};
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setpgid(0, 0);
        auto argv = argvOf(args);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Every libcups call of this process, Qt's included, goes to this server.
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // The environment variable alone does not reach a libcups that has already chosen its server,
    // so the library is told directly as well.
    cupsSetServer(socket_.c_str());
    // Up to 100 attempts with a pause of 100 ms give about 10 s. A successful connection is closed
    // at once, as it only proves that the server answers.
    for (int i = 0; i < 100; ++i) {
        if (http_t *http = httpConnect2(socket_.c_str(), 0, nullptr, AF_LOCAL,
                                        HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr)) {
            httpClose(http);
            return true;
        }
        int status = 0;
        // WNOHANG makes this a check without waiting. Once the child is reaped its number may be
        // reused, so pid_ is cleared to keep stop() from signalling another process.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            failure_ = "cupsd exited at once (is this user allowed to run it?)";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    failure_ = "cupsd did not answer within 10 s";
    return false;
}

bool CupsServer::addQueue()
{
    // The -1 stands if runAndRead cannot even make its pipe; a missing lpadmin shows as 127. Both
    // count as failure.
    int status = -1;
    runAndRead({"lpadmin", "-p", queue, "-v", "file://" + output().string(), "-m",
                "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd", "-E"},
               &status);
    if (status != 0) {
        failure_ = "lpadmin could not add the PDF queue (package cups-filters)";
        return false;
    }
    // Makes this queue the default, so jobs sent without a printer name land here.
    runAndRead({"lpadmin", "-d", queue});
    return true;
}

bool CupsServer::removeQueue() const
{
    int status = -1;
    runAndRead({"lpadmin", "-x", queue}, &status);
    return status == 0;
}

int CupsServer::jobCount() const
{
    cups_job_t *jobs = nullptr;
    // Asks for the jobs of all users, finished ones included, so the number does not drop when a
    // job completes. The list belongs to the caller and is freed before returning.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

bool CupsServer::waitIdle(int seconds) const
{
    // Ten polls per second, so seconds = 3 means 30 polls. With 0 the server is not asked and the
    // answer is false. An error is reported as -1 jobs, which does not count as idle, so polling
    // goes on.
    for (int i = 0; i < seconds * 10; ++i) {
        cups_job_t *jobs = nullptr;
        const int active =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        if (active == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void CupsServer::stop()
{
    // Waiting for cupsd to exit matters before the folder is removed, since it could still be
    // writing there. Clearing pid_ lets a second call skip this part.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    // A null server returns libcups to its default choice.
    cupsSetServer(nullptr);
    ::unsetenv("CUPS_SERVER");
    if (!folder_.empty()) {
        // With an error code remove_all does not throw, which matters because the destructor comes
        // through here. A folder already gone is no error.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
}

} // namespace quiffle::testing
