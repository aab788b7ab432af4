/*
 * Starts a program as a child process, feeds it, collects what it prints and reports how it ended.
 * The Child constructor prepares streams, arguments and environment, forks, and keeps the parent's
 * ends of the pipes; finish() then moves data both ways until every pipe is closed, and reaps the
 * child. writeInput(), readSomeOutput() and closeOutput() are for tests that act while the child
 * runs, so they come before finish(). A descriptor of -1 is closed or was not a pipe, and a pid_
 * of -1 leaves nothing to reap. The remaining helpers supply test text and expected results.
 */
#include "clirunner.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"

extern char **environ;

namespace clitest {

namespace {

// Reads errno, so it must directly follow the call whose outcome it tests.
void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

int openOrDie(const std::filesystem::path &path, int flags)
{
    const int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
    check(fd >= 0, "open");
    return fd;
}

std::vector<std::string> environment(const ChildOptions &setup)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const auto &[name, value] : setup.env)
        env.push_back(std::string(name).append("=").append(value));
    return env;
}

// The pointers lead into the strings, which must outlive the result and stay unchanged; exec needs
// the closing null.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    result.reserve(strings.size() + 1);
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// In the child, between fork and exec.
[[noreturn]] void becomeChild(const ChildOptions &setup, int in, int out, int err,
                              std::vector<char *> &argv, std::vector<char *> &envp)
{
    // dup2 leaves close-on-exec off in its copies, so the three standard streams survive exec
    // while the pipe ends close.
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // Status 126 marks a failed chdir and 127 a failed exec. _exit skips the exit handlers and
    // unflushed buffers inherited from the test.
    if (!setup.cwd.empty() && chdir(setup.cwd.c_str()) != 0)
        _exit(126);
    for (const auto &[resource, bytes] :
         {std::pair{RLIMIT_FSIZE, setup.fileSizeLimit}, std::pair{RLIMIT_AS, setup.memoryLimit}}) {
        if (bytes) {
            const rlimit limit{*bytes, *bytes};
            setrlimit(resource, &limit);
        }
    }
    // The test runner may ignore signals that the program is expected to handle.
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ})
        signal(s, SIG_DFL);
    // Looks up a bare name such as python3 in PATH.
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

} // namespace

std::string cliPath()
{
    return QUIFFLE_CLI_PATH;
}

Child::Child(const std::vector<std::string> &argvStrings, const ChildOptions &setup)
{
    signal(SIGPIPE, SIG_IGN); // a child that stops reading must not kill the test
    int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    const int childIn = setup.stdinPath ? openOrDie(*setup.stdinPath, O_RDONLY)
                                        : (check(pipe2(inPipe, O_CLOEXEC) == 0, "pipe"), inPipe[0]);
    const int childOut = setup.stdoutPath
                             ? openOrDie(*setup.stdoutPath, O_WRONLY | O_CREAT | O_TRUNC)
                             : (check(pipe2(outPipe, O_CLOEXEC) == 0, "pipe"), outPipe[1]);
    // Made even when stderrFd takes its place: with its write end closed, finish() reads end of
    // file and err stays empty.
    check(pipe2(errPipe, O_CLOEXEC) == 0, "pipe");
    const int childErr = setup.stderrFd >= 0 ? setup.stderrFd : errPipe[1];

    // Built before the fork, so that the child has no strings to allocate.
    std::vector<std::string> argvCopy = argvStrings;
    std::vector<std::string> envStrings = environment(setup);
    std::vector<char *> argv = pointers(argvCopy);
    std::vector<char *> envp = pointers(envStrings);
    pid_ = fork();
    check(pid_ >= 0, "fork");
    if (pid_ == 0)
        becomeChild(setup, childIn, childOut, childErr, argv, envp);

    // While the parent held a write end, the reads in finish() would never reach end of file.
    close(childIn);
    close(childOut);
    close(errPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    err_ = errPipe[0];
    // A blocking write larger than the room in the pipe could hang while the child is itself stuck
    // on a full output pipe.
    if (in_ >= 0)
        fcntl(in_, F_SETFL, O_NONBLOCK);
}

Child::~Child()
{
    for (int fd : {in_, out_, err_})
        if (fd >= 0)
            close(fd);
    // True when finish() has not reaped the child, for instance because an exception left the test
    // early.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void Child::writeInput(const std::string &bytes)
{
    std::size_t at = 0;
    // A full pipe gives EAGAIN and another round; a child that closed its input gives EPIPE, which
    // throws.
    while (at < bytes.size()) {
        pollfd p{in_, POLLOUT, 0};
        poll(&p, 1, -1);
        const ssize_t n = write(in_, bytes.data() + at, bytes.size() - at);
        check(n >= 0 || errno == EAGAIN, "write to child");
        at += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

std::string Child::readSomeOutput(std::size_t count)
{
    std::string bytes(count, '\0');
    // A single read may return fewer than count bytes; an empty result means end of file.
    const ssize_t n = read(out_, bytes.data(), count);
    check(n >= 0, "read from child");
    bytes.resize(static_cast<std::size_t>(n));
    return bytes;
}

void Child::closeOutput()
{
    close(std::exchange(out_, -1));
}

Result Child::finish(const std::string &input)
{
    Result result;
    std::size_t written = 0;
    if (in_ >= 0 && input.empty())
        close(std::exchange(in_, -1));
    while (in_ >= 0 || out_ >= 0 || err_ >= 0) {
        // poll ignores negative descriptors and sets their revents to 0, so closed streams drop
        // out of the round.
        pollfd fds[3] = {{in_, POLLOUT, 0}, {out_, POLLIN, 0}, {err_, POLLIN, 0}};
        check(poll(fds, 3, -1) >= 0 || errno == EINTR, "poll");
        if (fds[0].revents != 0) {
            const ssize_t n = write(in_, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN) || written == input.size())
                close(std::exchange(in_, -1)); // done, or the child stopped reading
        }
        std::string *sinks[2] = {&result.out, &result.err};
        int *fdOf[2] = {&out_, &err_};
        for (int i = 0; i < 2; ++i) {
            if (fds[i + 1].revents == 0)
                continue;
            char buffer[65536];
            // A hang-up sets revents too: leftover bytes are read first, and a read of 0 then
            // closes the stream.
            const ssize_t n = read(*fdOf[i], buffer, sizeof buffer);
            if (n > 0)
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            else
                close(std::exchange(*fdOf[i], -1));
        }
    }
    int status = 0;
    // pid_ is cleared first, so the destructor cannot kill a number that the system has since
    // given to another process.
    check(waitpid(std::exchange(pid_, -1), &status, 0) >= 0, "waitpid");
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

Result runCommand(const std::vector<std::string> &argv, const std::string &input,
                  const ChildOptions &setup)
{
    Child child(argv, setup);
    return child.finish(input);
}

Result runCli(const std::vector<std::string> &args, const std::string &input,
              const ChildOptions &setup)
{
    std::vector<std::string> command;
    command.reserve(args.size() + 1);
    command.push_back(cliPath());
    command.insert(command.end(), args.begin(), args.end());
    return runCommand(command, input, setup);
}

std::string readFile(const std::filesystem::path &path)
{
    if (!std::filesystem::is_regular_file(path))
        throw std::runtime_error("cannot read " + path.string());
    return quiffle::testing::contentsOf(path);
}

std::string corePass(const std::string &text, std::uint32_t seed)
{
    // Seeding directly before the pass keeps earlier random draws from changing the result.
    quiffle::setRandomSeed(seed);
    return quiffle::ScrambleText(
        text, [](double) {}, [] { return false; });
}

std::string coreUnicodePass(const std::string &text, std::uint32_t seed)
{
    quiffle::setRandomSeed(seed);
    return quiffle::scrambleUnicodeText(text);
}

std::string variedText(std::size_t size)
{
    static const char *const pieces[] = {
        "cards ",     "HOUSES, ", "book. ",       "don't ",  "re-enter ",
        "B2B ",       "a ",       "caf\xC3\xA9 ", "\r\n",    "\t",
        "Streaming ", "words ",   "straddle ",    "reads; ", "supercalifragilisticexpialidocious ",
        "x",          "yz ",      "12345 ",       "\n",
    };
    std::string text;
    // The fixed start makes equal sizes give equal text. The first step gives state 3554416254;
    // shifted by 16 that is 54236, and 54236 mod 19 = 10 picks "Streaming ". The last piece may
    // run past size.
    std::uint32_t state = 12345;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        text += pieces[(state >> 16) % std::size(pieces)];
    }
    return text;
}

} // namespace clitest
