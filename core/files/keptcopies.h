// The copies of a file's previous text that a write in place keeps while it
// overwrites the file. Each copy, once complete, is recorded in the user's own state
// folder for as long as the file is being overwritten; a process that dies meanwhile
// leaves the record, so that the next start of either program can tell the user that
// the file may be half-written and where its previous text is.
#pragma once

#include <string>
#include <vector>

namespace quiffle {

struct KeptCopy
{
    std::string file; // the file that was being overwritten
    std::string copy; // the complete copy of its previous text
};

// The record of one copy, removed when the object goes. Without a state folder
// nothing is recorded: the copy is kept all the same.
class KeptCopyRecord
{
public:
    KeptCopyRecord() = default;
    KeptCopyRecord(const std::string &file, const std::string &copy);
    ~KeptCopyRecord();
    KeptCopyRecord(const KeptCopyRecord &) = delete;
    KeptCopyRecord &operator=(const KeptCopyRecord &) = delete;

private:
    int folder_ = -1;
    int fd_ = -1; // locked while the record is alive, so that no reader takes it
    std::string name_;
};

// The copies recorded by writes that never finished and still on disk. Each record
// is removed as it is read, so every copy is told of once; a record still locked by
// a running write is left alone.
std::vector<KeptCopy> takeKeptCopies();

} // namespace quiffle
