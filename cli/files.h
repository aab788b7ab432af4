// The input and output files of quiffle-cli, read and written in large blocks with
// the failures turned into one-line messages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quiffle {
class FileWriter;
}

namespace quiffle::cli {

// An input or output failure: a message naming the file and the reason; exit status 1.
struct IoFailure
{
    std::string message;
};

// The reader of the output went away (a closed pipe); the run ends quietly.
struct OutputClosed
{
};

// A name in single quotes, control bytes written as \xNN so a message stays one line.
std::string quoteName(std::string_view name);

class InputFile
{
public:
    // "-" is standard input. Throws IoFailure.
    explicit InputFile(const std::string &path);
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    // Up to buffer.size() bytes; 0 at the end of the input. Throws IoFailure.
    std::size_t read(std::span<char> buffer);

    // The size of a regular file; unknown for pipes, terminals, devices and files
    // that claim to be empty, as those under /proc do.
    std::optional<std::uint64_t> size() const { return size_; }

    // "standard input" or the quoted file name, for messages.
    const std::string &shownName() const { return shownName_; }

    int descriptor() const { return fd_; }

private:
    int fd_ = -1;
    bool ownsFd_ = false;
    std::string shownName_;
    std::optional<std::uint64_t> size_;
};

// Standard output, a device or FIFO written directly, or a regular file replaced by
// commit() through the program's one file writer. Until commit() succeeds a regular
// file is untouched, and the temporary file is gone when the object goes away or a
// termination signal arrives.
class OutputFile
{
public:
    // No path or "-" is standard output. Throws IoFailure.
    explicit OutputFile(const std::optional<std::string> &path);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Throws IoFailure, or OutputClosed when the reader has gone.
    void write(std::span<const char> bytes);

    // Flushes a file that commit() replaces, and makes the copy of the old text a file
    // written in place needs: what can fail for want of room fails here. Throws
    // IoFailure.
    void prepare();

    // Makes the written bytes the file's contents. Throws IoFailure.
    void commit();

    bool isTerminal() const;

    // The descriptor written directly; -1 for a file replaced through commit().
    int directDescriptor() const { return writer_ ? -1 : fd_; }

private:
    [[noreturn]] void fail(int error) const;
    [[noreturn]] void fail(const std::string &reason) const;

    int fd_ = -1;
    bool ownsFd_ = false;
    std::string shownName_;
    std::unique_ptr<FileWriter> writer_; // a regular file's; none when written directly
};

// Refuses, as cat does, to copy a regular file onto itself when that could only grow
// it without end: standard output (or a device or FIFO written directly) is the
// input's own file and the input has bytes left to read. An output replaced through
// -o is read in full before it changes, so it may be the input. Throws IoFailure.
void refuseInputAsOutput(const InputFile &input, const OutputFile &output);

// Refuses a key that would replace the input or the output (named by -o, or the
// regular file standard output writes to): by the file's identity, so that a link or
// another spelling of the same file is caught too. Throws IoFailure.
void refuseKeyOverInputOrOutput(const InputFile &input, const std::optional<std::string> &output,
                                const std::string &key);

// Opens /dev/null on each of the standard descriptors 0-2 that the program was
// started without, so that no file the program opens takes one of those numbers.
// Standard input is opened for writing and the others for reading, so that a read
// or write on them still fails as on a closed descriptor (as coreutils do).
void openClosedStandardDescriptors();

// Lets the temporary file of an OutputFile be removed on SIGINT, SIGTERM and SIGHUP,
// and turns an exceeded file-size limit into a write error instead of a kill.
void installSignalHandlers();

} // namespace quiffle::cli
