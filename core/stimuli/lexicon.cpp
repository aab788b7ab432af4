/*
 * Builds a lexicon from a word list or file and answers how a letter string stands to it: whether
 * it is a word, how heavy its bigrams are, how many neighbours it has and how near the closest
 * words lie. Words pass through addWord, which folds them and turns their letters into numbers;
 * index then puts the numbers into buckets by length and sums the bigram weights. of and load do
 * both before they hand out a const lexicon. symbols gives a query's letters the same numbers,
 * which the distance and bigram questions work on.
 */
#include "core/stimuli/lexicon.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>

#include "core/letters/unicodeletters.h"
#include "core/stimuli/csvtable.h"
#include "core/stimuli/listfiles.h"
#include "core/text/englishtexts.h"

namespace quiffle::stimuli {

namespace {

// Only 20 words count however many lie nearer.
constexpr std::size_t nearestCount = 20;

// The order of the letters counts: (1, 2) gives 2^32 + 2 and (2, 1) gives 2^33 + 1, and no two
// pairs share a key.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b)
{
    return (std::uint64_t{a} << 32) | b;
}

bool endsWith(const std::string &path, std::string_view ending)
{
    if (path.size() < ending.size())
        return false;
    std::string tail = path.substr(path.size() - ending.size());
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; });
    return tail == ending;
}

using LexiconResult = engine::Result<std::shared_ptr<const Lexicon>>;

// A file that is no text at all, or too large to be a lexicon, is refused before
// it is read.
std::string checkFile(const std::string &path, std::string &bytes)
{
    // Returns the reason for a refusal, or an empty string with the content moved to `bytes`. load
    // parses those bytes for a CSV; for other lists this is just the check, and readWordList takes
    // the path.
    engine::Result<std::string> read = readListFile(path);
    if (!read)
        return read.message();
    if (read->find('\0') != std::string::npos)
        return texts::withParts(texts::cannotReadBecause, {path, texts::notATextFile});
    bytes = std::move(*read);
    return {};
}

std::optional<double> parseWeight(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    // from_chars reads up to `end`, not to a terminator.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so an empty field, 12x or +5 is refused while 1e3 is 1000.
    // Written as !(value >= 0), the test turns away NaN along with negative values.
    if (ec != std::errc() || ptr != end || !(value >= 0))
        return std::nullopt;
    return value;
}

std::ptrdiff_t columnNamed(const CsvRow &header, std::string_view name)
{
    const auto at = std::find(header.begin(), header.end(), name);
    return at == header.end() ? -1 : at - header.begin();
}

} // namespace

std::uint32_t Lexicon::symbolOf(std::string_view letter)
{
    if (rule_ == LetterRule::ascii)
        return static_cast<unsigned char>(letter[0]);
    // A known letter gives back its number; a new one takes the next free number, alphabet_, which
    // then grows by one.
    const auto [at, added] =
        letterNumbers_.try_emplace(std::string(letter), static_cast<std::uint32_t>(alphabet_));
    if (added)
        ++alphabet_;
    return at->second;
}

// The letters are views into `folded`, which must outlive them. Under the ascii rule a letter is
// one byte; otherwise the breaker gives end offsets, and ends 1 and 3 make the letters [0, 1) and
// [1, 3).
void Lexicon::split(std::string_view folded, std::vector<std::string_view> &letters) const
{
    letters.clear();
    if (rule_ == LetterRule::ascii || folded.empty()) {
        for (std::size_t i = 0; i < folded.size(); ++i)
            letters.push_back(folded.substr(i, 1));
        return;
    }
    thread_local unicode::RunBreaker breaker;
    thread_local std::vector<std::size_t> ends;
    breaker.clustersOnly(folded.data(), folded.size(), ends);
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        letters.push_back(folded.substr(start, end - start));
        start = end;
    }
}

void Lexicon::symbols(std::string_view text, std::vector<std::uint32_t> &out) const
{
    thread_local std::string folded;
    thread_local std::vector<std::string_view> letters;
    foldCase(text, folded);
    split(folded, letters);
    out.clear();
    for (const std::string_view l : letters) {
        if (rule_ == LetterRule::ascii) {
            out.push_back(static_cast<unsigned char>(l[0]));
            continue;
        }
        // A letter the lexicon has not seen gets alphabet_, one past the highest number given out,
        // so it equals no letter of a lexicon word.
        const auto at = letterNumbers_.find(std::string(l));
        out.push_back(at == letterNumbers_.end() ? static_cast<std::uint32_t>(alphabet_)
                                                 : at->second);
    }
}

void Lexicon::addWord(std::string_view word, double weight)
{
    std::string folded;
    foldCase(word, folded);
    // The first entry wins: when two fold to the same word, the later one is dropped with its
    // weight. Otherwise the word would count twice among neighbours and bigrams.
    if (folded.empty() || words_->contains(folded))
        return;
    words_->add(folded);
    std::vector<std::string_view> letters;
    split(folded, letters);
    std::vector<std::uint32_t> numbers;
    numbers.reserve(letters.size());
    for (const std::string_view l : letters)
        numbers.push_back(symbolOf(l));
    pending_.emplace_back(std::move(numbers), weight);
}

// Runs once, after the last addWord: until then neighbours, old20 and bigramWeight see nothing of
// the words waiting in pending_.
void Lexicon::index()
{
    if (rule_ == LetterRule::ascii)
        alphabet_ = 256;
    std::vector<std::uint64_t> pairs;
    for (const auto &[numbers, weight] : pending_) {
        if (byLength_.size() <= numbers.size())
            byLength_.resize(numbers.size() + 1);
        // Bucket n strings together the numbers of the words of n letters without separators: two
        // words of 3 letters fill 6 places, and the second starts at 3.
        byLength_[numbers.size()].insert(byLength_[numbers.size()].end(), numbers.begin(),
                                         numbers.end());
        pairs.clear();
        for (std::size_t i = 1; i < numbers.size(); ++i)
            pairs.push_back(pairKey(numbers[i - 1], numbers[i]));
        // A pair counts once a word, however often it occurs: banana adds its weight to ba, an and
        // na a single time each. A bigram's weight is thus the sum over the words that hold it.
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        for (const std::uint64_t key : pairs)
            bigrams_[key] += weight;
    }
    pending_.clear();
    pending_.shrink_to_fit();
}

std::shared_ptr<const Lexicon> Lexicon::of(const std::vector<std::string> &words, LetterRule rule)
{
    std::shared_ptr<Lexicon> lexicon(new Lexicon(rule));
    lexicon->name_ = "a list of " + std::to_string(words.size()) + " words";
    for (const std::string &w : words)
        lexicon->addWord(w, 1);
    lexicon->index();
    return lexicon;
}

LexiconResult Lexicon::load(const std::string &path, LetterRule rule,
                            const std::string &frequencyColumn)
{
    std::string bytes;
    if (std::string why = checkFile(path, bytes); !why.empty())
        return LexiconResult::failed(why);
    std::shared_ptr<Lexicon> lexicon(new Lexicon(rule));
    lexicon->name_ = std::filesystem::path(path).filename().string();
    const bool csv = endsWith(path, ".csv");
    if (!frequencyColumn.empty() && !csv)
        return LexiconResult::failed("--frequency names a column of a CSV lexicon, and '" + path +
                                     "' is not one (its name does not end in .csv)");
    if (csv) {
        engine::Result<std::vector<CsvRow>> rows = parseCsv(bytes);
        if (!rows)
            return LexiconResult::failed(
                texts::withParts(texts::cannotReadBecause, {path, rows.message()}));
        if (rows->empty())
            return LexiconResult::failed(
                texts::withParts(texts::inputHoldsNoWords, {"'" + path + "'"}));
        const std::ptrdiff_t word = columnNamed(rows->front(), "word");
        const std::ptrdiff_t weight =
            frequencyColumn.empty() ? -1 : columnNamed(rows->front(), frequencyColumn);
        if (word < 0)
            return LexiconResult::failed(
                texts::withParts(texts::inputHasNoColumn, {"'" + path + "'", "word"}));
        if (!frequencyColumn.empty() && weight < 0)
            return LexiconResult::failed(
                texts::withParts(texts::inputHasNoColumn, {"'" + path + "'", frequencyColumn}));
        for (std::size_t r = 1; r < rows->size(); ++r) {
            const CsvRow &row = (*rows)[r];
            // weight is -1 without a frequency column, so max() asks just for the columns in use.
            // Shorter rows are passed over, whereas an unreadable frequency below fails the whole
            // load.
            if (row.size() <= static_cast<std::size_t>(std::max(word, weight)))
                continue;
            const std::optional<double> w =
                weight >= 0 ? parseWeight(row[static_cast<std::size_t>(weight)]) : 1.0;
            if (!w)
                return LexiconResult::failed("'" + path + "' row " + std::to_string(r + 1) + ": '" +
                                             row[static_cast<std::size_t>(weight)] +
                                             "' is not a frequency");
            lexicon->addWord(row[static_cast<std::size_t>(word)], *w);
        }
    } else {
        WordList list;
        if (std::string why = readWordList(path, list); !why.empty())
            return LexiconResult::failed(why);
        for (const std::string_view w : list.words())
            lexicon->addWord(w, 1);
        // The affixed forms widen contains() alone; neighbours, bigramWeight and old20 work from
        // the listed words.
        if (endsWith(path, ".dic")) {
            engine::Result<std::unique_ptr<AffixedForms>> affixes = AffixedForms::beside(path);
            if (!affixes)
                return LexiconResult::failed(affixes.message());
            lexicon->affixes_ = std::move(*affixes);
        }
    }
    if (lexicon->size() == 0)
        return LexiconResult::failed(
            texts::withParts(texts::inputHoldsNoWords, {"'" + path + "'"}));
    lexicon->index();
    return std::shared_ptr<const Lexicon>(std::move(lexicon));
}

bool Lexicon::contains(std::string_view word) const
{
    return words_->contains(word) || (affixes_ && affixes_->spells(word));
}

double Lexicon::bigramWeight(std::uint32_t first, std::uint32_t second) const
{
    // find, unlike operator[], adds no entry for a pair that no word holds; such a pair weighs 0.
    const auto at = bigrams_.find(pairKey(first, second));
    return at == bigrams_.end() ? 0.0 : at->second;
}

int Lexicon::neighbours(Symbols word) const
{
    const std::size_t m = word.size();
    // byLength_ ends at the longest word, so a longer query has no bucket.
    if (m == 0 || m >= byLength_.size())
        return 0;
    const std::vector<std::uint32_t> &bucket = byLength_[m];
    int n = 0;
    for (std::size_t at = 0; at < bucket.size(); at += m) {
        int differ = 0;
        // Stops at the second difference. Exactly one counts: for cat, cot adds 1, while cat
        // itself and dog add nothing.
        for (std::size_t i = 0; i < m && differ < 2; ++i)
            differ += bucket[at + i] != word[i] ? 1 : 0;
        n += differ == 1 ? 1 : 0;
    }
    return n;
}

// The words are visited by length, nearest lengths first: a word whose length
// differs by d is at least d edits away, so once 20 words are found no farther than
// d, no longer or shorter word can take a place among them.
std::optional<double> Lexicon::old20(Symbols word, BitParallelDistance &distance) const
{
    distance.setPattern(word);
    std::array<int, nearestCount> nearest{}; // a max-heap of the distances found
    std::size_t found = 0;
    const auto offer = [&](int d) {
        if (found < nearestCount) {
            nearest[found++] = d;
            std::push_heap(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(found));
        } else if (d < nearest.front()) {
            std::pop_heap(nearest.begin(), nearest.end());
            nearest.back() = d;
            std::push_heap(nearest.begin(), nearest.end());
        }
    };
    const auto m = static_cast<std::ptrdiff_t>(word.size());
    const auto longest = static_cast<std::ptrdiff_t>(byLength_.size()) - 1;
    for (std::ptrdiff_t d = 0; m - d >= 1 || m + d <= longest; ++d) {
        // With 20 words kept and the farthest at 2, lengths differing by 0 and 1 have been visited
        // and the loop ends at d = 2.
        if (found == nearestCount && d >= nearest.front())
            break;
        for (const std::ptrdiff_t length : {m - d, m + d}) {
            if (length < 1 || length > longest)
                continue;
            const std::vector<std::uint32_t> &bucket = byLength_[static_cast<std::size_t>(length)];
            const auto step = static_cast<std::size_t>(length);
            for (std::size_t at = 0; at < bucket.size(); at += step) {
                const int e = distance.to(Symbols(bucket).subspan(at, step));
                // Distance 0 is the word itself, which does not count among its own nearest.
                if (e > 0)
                    offer(e);
            }
            // At d = 0 both lengths are the same, and a second visit would offer its words twice.
            if (d == 0)
                break;
        }
    }
    if (found == 0)
        return std::nullopt;
    double sum = 0;
    for (std::size_t i = 0; i < found; ++i)
        sum += nearest[i];
    // A lexicon with fewer than 20 other words gives the mean of those there are: 1, 1 and 4 give
    // 2.
    return sum / static_cast<double>(found);
}

} // namespace quiffle::stimuli
