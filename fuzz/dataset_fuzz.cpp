// A dataset run on any bytes, as JSON Lines, CSV or TSV, with bad records skipped:
// it never fails but on a header it cannot read, its output is the same however the
// input arrives and on however many threads, and a CSV run without variants keeps
// every record's length (a field's quotes are its own, and only letters move).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/dataset/datasetrequest.h"
#include "core/dataset/datasetrun.h"
#include "fuzz/check.h"

using namespace quiffle;
using namespace quiffle::dataset;

namespace {

// Hands out the text at most step bytes a call, so that records, quotes and multi-byte characters
// can be cut at read boundaries. It refers to the text without copying it, so the string must
// outlive it.
class Input : public DatasetInput
{
public:
    Input(const std::string &text, std::size_t step) : text_(text), step_(step) {}
    std::size_t read(std::span<char> buffer) override
    {
        // at_ never passes the end, so the subtraction cannot wrap. With step at least 1 and room
        // in the buffer, 0 comes back only at the end of the text.
        const std::size_t n = std::min({buffer.size(), step_, text_.size() - at_});
        std::copy_n(text_.data() + at_, n, buffer.data());
        at_ += n;
        return n;
    }

private:
    const std::string &text_;
    std::size_t step_;
    std::size_t at_ = 0;
};

class Output : public DatasetOutput
{
public:
    void write(std::string_view bytes) override { text += bytes; }
    void writeKey(std::string_view rows) override { key += rows; }
    std::string text;
    std::string key;
};

struct Made
{
    DatasetResult result;
    Output output;
};

// Builds a new format, input and output for each run, so that two results can be compared without
// one run's objects reaching the next.
Made runOnce(const DatasetRequest &request, const DatasetRun &run, const std::string &text,
             std::size_t step)
{
    auto format = makeRecordFormat(request);
    FUZZ_CHECK(format.ok());
    Input input(text, step);
    Made made;
    made.result = runDataset(run, **format, input, made.output);
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const auto kind = provider.ConsumeIntegralInRange<int>(0, 2);
    const std::size_t step = provider.ConsumeIntegralInRange<std::size_t>(1, 64);
    DatasetRun run;
    run.recipe.seed = provider.ConsumeIntegral<std::uint32_t>();
    run.recipe.letters = provider.ConsumeBool() ? LetterRule::unicode : LetterRule::ascii;
    run.variants = provider.ConsumeIntegralInRange<std::uint64_t>(1, 3);
    run.variantFields = run.variants > 1;
    run.skipBad = true;
    run.key = true;
    // Small batches let even a short input span several of them.
    run.batchBytes = provider.ConsumeIntegralInRange<std::size_t>(1, 300);
    const std::string text = provider.ConsumeRemainingBytesAsString();

    DatasetRequest request;
    request.format = kind == 0   ? DatasetFormat::jsonl
                     : kind == 1 ? DatasetFormat::csv
                                 : DatasetFormat::tsv;
    request.fields = {"p", "a[].b", "t[][]"};
    if (kind != 0)
        request.columns = {"1"};
    request.variantFields = run.variantFields;

    // The reference run: a step past the text's size lets one read take all that the buffer holds,
    // and the 1 keeps the step above zero for an empty text.
    const Made whole = runOnce(request, run, text, text.size() + 1);
    FUZZ_CHECK(whole.result.stop != DatasetResult::Stop::usage);
    // JSON Lines has no header to reject, and bad records are skipped, so this format must run to
    // the end.
    FUZZ_CHECK(kind != 0 || whole.result.stop == DatasetResult::Stop::none);
    if (whole.result.stop != DatasetResult::Stop::none)
        return 0;
    if (kind != 0 && run.variants == 1)
        FUZZ_CHECK(whole.output.text.size() == text.size());
    const Made pieces = runOnce(request, run, text, step);
    FUZZ_CHECK(pieces.output.text == whole.output.text);
    FUZZ_CHECK(pieces.output.key == whole.output.key);
    // Set after the first two runs, which keep the default. The step stays that of the second, so
    // a difference here comes from the job count.
    run.jobs = 3;
    const Made threads = runOnce(request, run, text, step);
    FUZZ_CHECK(threads.output.text == whole.output.text);
    FUZZ_CHECK(threads.output.key == whole.output.key);
    return 0;
}
