/*
 * Cuts plain text at line breaks into large blocks and treats each block as one record with a
 * single string to replace. The splitter gives back an empty cut when it needs more input to
 * decide. The codec names the whole block as its target and writes the replacement as it comes,
 * without quoting or variant fields.
 */
#include "core/dataset/blocksformat.h"

#include <algorithm>

namespace quiffle::dataset {

namespace {

class BlockSplitter : public RecordSplitter
{
public:
    Cut next(std::string_view pending, bool atEnd) override
    {
        Cut cut;
        std::size_t end = pending.size();
        if (pending.size() > blockBytes) {
            // The search starts at index blockBytes, so every block but the last is longer than
            // that: a line feed at index 1048576 ends a block of 1048577 bytes.
            const std::size_t found = pending.find_first_of("\r\n", blockBytes);
            if (found != std::string_view::npos) {
                // A CR may be the first half of a CR LF: the cut waits to see.
                if (pending[found] == '\r' && found + 1 == pending.size() && !atEnd)
                    return cut;
                // The condition adds 1 for the line feed of a CR LF, which keeps the pair in one
                // block.
                end = found + 1 +
                      (pending[found] == '\r' && found + 1 < pending.size() &&
                       pending[found + 1] == '\n');
            } else if (!atEnd) {
                return cut;
            }
        } else if (!atEnd) {
            return cut;
        }
        cut.length = end;
        cut.lines = static_cast<std::size_t>(
            std::count(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        return cut;
    }
};

class BlockCodec : public RecordCodec
{
public:
    bool read(std::string_view record, RecordTargets &targets, std::string &) override
    {
        targets.strings.clear();
        // The target runs from 0 to the record's size, so the block's own line end is part of the
        // string.
        targets.strings.push_back({std::string(), 0, record.size(), record});
        targets.variantAt = record.size();
        targets.variantNeedsSeparator = false;
        targets.missingFields = 0;
        return true;
    }
    void write(std::string_view, const TargetString &, std::string_view text,
               std::string &out) const override
    {
        out.append(text);
    }
    void writeVariant(const RecordTargets &, std::uint64_t, std::uint32_t,
                      std::string &) const override
    {
    }
};

class BlocksFormat : public RecordFormat
{
public:
    std::unique_ptr<RecordSplitter> splitter() const override
    {
        return std::make_unique<BlockSplitter>();
    }
    bool hasHeader() const override { return false; }
    FirstRecordProblem takeFirstRecord(std::string_view, std::string &) override { return {}; }
    std::unique_ptr<RecordCodec> codec() const override { return std::make_unique<BlockCodec>(); }
};

} // namespace

std::unique_ptr<RecordFormat> makeBlocksFormat()
{
    return std::make_unique<BlocksFormat>();
}

} // namespace quiffle::dataset
