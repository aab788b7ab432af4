/*
 * Turns one text into a sheet of separately scrambled versions. makeWorksheet checks the request,
 * prepares the recipe once and hands the result to makeVersion for each index. makeVersion derives
 * the version's seed, runs the scrambler with a KeyCollector listening, and builds the spans, key
 * and word bank from what the collector gathered. The versions differ by their index and the seed
 * derived from it, so asking for more of them leaves the earlier ones as they were.
 */
#include "core/worksheet/worksheet.h"

#include <algorithm>
#include <array>
#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/engine/recipefields.h"
#include "core/engine/scramblerun.h"

namespace quiffle::worksheet {

namespace {

// The words of one run, as the run reports them.
class KeyCollector : public KeySink
{
public:
    explicit KeyCollector(std::string_view input) : spans_(input) {}
    void changedWord(const ChangedWord &word) override
    {
        spans_.changedWord(word);
        // Numbered before the push, so the first entry is 1.
        key_.push_back({key_.size() + 1, std::string(word.scrambled), std::string(word.original)});
    }
    std::vector<KeyEntry> &key() { return key_; }
    engine::WordSpanSink &spans() { return spans_; }

private:
    engine::WordSpanSink spans_;
    std::vector<KeyEntry> key_;
};

Version makeVersion(std::string_view text, const engine::Recipe &recipe, std::uint32_t seed,
                    int index, const engine::Prepared &prepared)
{
    Version version;
    version.letter = versionLetter(index);
    version.seed = versionSeed(seed, index);
    engine::Recipe run = recipe;
    run.seed = version.seed;
    engine::ScrambleRun scrambler(run, prepared);
    KeyCollector collector(text);
    // The collector has to be attached before the run, since its spans and key are filled by the
    // run's reports and collected afterwards.
    scrambler.setKeySink(&collector);
    version.text = scrambler.scramble(text);
    version.changed = collector.spans().takeSpans();
    version.key = std::move(collector.key());
    // Copied, not moved: the key still needs its originals after alphabetical has sorted and
    // thinned out the list.
    std::vector<std::string> originals;
    originals.reserve(version.key.size());
    for (const KeyEntry &entry : version.key)
        originals.push_back(entry.original);
    version.wordBank = alphabetical(std::move(originals));
    version.repeatFlags = engine::repeatFlags(recipe, version.seed);
    return version;
}

} // namespace

namespace {

constexpr std::array<std::pair<Layout, std::string_view>, 3> layoutNames{{
    {Layout::normal, "normal"},
    {Layout::large, "large"},
    {Layout::dyslexia, "dyslexia"},
}};

} // namespace

std::string_view layoutName(Layout layout)
{
    for (const auto &[value, name] : layoutNames)
        if (value == layout)
            return name;
    // A value outside the enum is shown as "normal".
    return layoutNames.front().second;
}

std::optional<Layout> layoutNamed(std::string_view name)
{
    for (const auto &[value, text] : layoutNames)
        if (text == name)
            return value;
    return std::nullopt;
}

char versionLetter(int index)
{
    // An index out of range is held to the ends: -1 gives 'A' and 30 gives 'Z'.
    return static_cast<char>('A' + std::clamp(index, 0, mostVersions - 1));
}

std::vector<std::string> alphabetical(std::vector<std::string> words)
{
    // unique drops neighbours alone, so equal words must be sorted together first. The comparison
    // is by bytes: "The" and "the" both stay.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !collator)
        return words; // without ICU's data: in the order of their bytes
    std::vector<std::pair<icu::UnicodeString, std::string>> keyed;
    keyed.reserve(words.size());
    // std::move here is just a cast; the word is moved from when the pair is built, after fromUTF8
    // has read it.
    for (std::string &word : words)
        keyed.emplace_back(icu::UnicodeString::fromUTF8(word), std::move(word));
    // Words the collation holds equal keep the order of their bytes.
    std::sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
        UErrorCode order = U_ZERO_ERROR;
        const UCollationResult result = collator->compare(a.first, b.first, order);
        return result == UCOL_LESS || (result == UCOL_EQUAL && a.second < b.second);
    });
    words.clear();
    for (auto &[unicode, word] : keyed)
        words.push_back(std::move(word));
    return words;
}

engine::Result<Worksheet> makeWorksheet(std::string_view text, const engine::Recipe &recipe,
                                        std::uint32_t seed, const Request &request,
                                        std::shared_ptr<const WordList> list)
{
    if (request.versions < fewestVersions || request.versions > mostVersions)
        return engine::Result<Worksheet>::failed(
            "a worksheet has from 1 to 26 versions (A to Z), not " +
            std::to_string(request.versions));
    // Spaces, tabs and line breaks alone count as no text, like the empty string, for which
    // find_first_not_of also gives npos.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return engine::Result<Worksheet>::failed("there is no text to make a worksheet of");
    if (text.size() > longestText)
        return engine::Result<Worksheet>::failed(
            "the text is too long for a worksheet: " + std::to_string(text.size()) +
            " bytes, at most " + std::to_string(longestText));
    // The word list given is not read again; the words to keep are read here.
    engine::Recipe toPrepare = recipe;
    // Cleared in the copy alone: the sheet keeps the caller's recipe with its word list setting.
    if (list)
        toPrepare.options.wordList.clear();
    engine::Result<engine::Prepared> prepared = engine::prepare(toPrepare);
    if (!prepared)
        return engine::Result<Worksheet>::failed(prepared.message());
    if (list)
        prepared->wordList = std::move(list);
    Worksheet sheet;
    sheet.title = request.title;
    sheet.instruction = request.instruction;
    sheet.parts = request.parts;
    sheet.seed = seed;
    sheet.recipe = recipe;
    // The seed is kept in sheet.seed instead; makeVersion puts each version's own seed into a copy
    // of the recipe.
    sheet.recipe.seed.reset();
    sheet.original = std::string(text);
    for (int index = 0; index < request.versions; ++index)
        sheet.versions.push_back(makeVersion(text, sheet.recipe, seed, index, *prepared));
    return sheet;
}

} // namespace quiffle::worksheet
