/*
 * Holds the fixed vocabulary of conditions and turns conditions and positions into text and back.
 * One table drives it all: a row's index is the condition's number, and its name is what parsing
 * accepts and printing gives. Position works out which letter a pair starts at for a given word
 * length and gap. requestFault() finds the first contradiction in a request, and requestProblem()
 * puts that into words.
 */
#include "core/stimuli/conditions.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quiffle::stimuli {

namespace {

struct Named
{
    std::string_view name;
    Condition condition;
};

// The order is the conditions' numbers: a condition's draws never depend on which
// others are asked for.
constexpr std::array<Named, 12> vocabulary{{
    {"base", {Family::base, Anchor::positioned, 0}},
    {"TL", {Family::transposed, Anchor::positioned, 0}},
    {"TL-gap1", {Family::transposed, Anchor::positioned, 1}},
    {"TL-gap2", {Family::transposed, Anchor::positioned, 2}},
    {"TL-start", {Family::transposed, Anchor::start, 0}},
    {"TL-end", {Family::transposed, Anchor::end, 0}},
    {"SL", {Family::substituted, Anchor::positioned, 0}},
    {"SL-gap1", {Family::substituted, Anchor::positioned, 1}},
    {"SL-gap2", {Family::substituted, Anchor::positioned, 2}},
    {"SL-start", {Family::substituted, Anchor::start, 0}},
    {"SL-end", {Family::substituted, Anchor::end, 0}},
    {"shuffle", {Family::shuffled, Anchor::positioned, 0}},
}};

// The table's conditions without their names, laid out side by side so that a span can cover them.
// The array is static, so spans from conditionVocabulary() stay valid after the call.
const std::array<Condition, 12> &conditions()
{
    static const std::array<Condition, 12> all = [] {
        std::array<Condition, 12> c{};
        for (std::size_t i = 0; i < vocabulary.size(); ++i)
            c[i] = vocabulary[i].condition;
        return c;
    }();
    return all;
}

} // namespace

// Found by comparing the whole condition with each row, so family, anchor and gap must all match.
// A combination that has no row gets 0, the same number as base.
std::size_t Condition::number() const
{
    for (std::size_t i = 0; i < vocabulary.size(); ++i)
        if (vocabulary[i].condition == *this)
            return i;
    return 0;
}

std::string_view Condition::name() const
{
    return vocabulary[number()].name;
}

// For a positioned pair the sum is two letters, the gap between them and one letter on each side.
// TL needs 4 letters, TL-gap1 needs 5 and TL-gap2 needs 6.
int Condition::shortestWord() const
{
    switch (family) {
    case Family::base:
        return 1;
    case Family::shuffled:
        return 4;
    case Family::transposed:
    case Family::substituted:
        break;
    }
    // An inner pair leaves a letter before and after it; one at an edge needs a
    // third letter so that the start and the end pair differ.
    return anchor == Anchor::positioned ? gap + 4 : 3;
}

std::span<const Condition> conditionVocabulary()
{
    return conditions();
}

std::optional<Condition> conditionNamed(std::string_view name)
{
    for (const Named &named : vocabulary)
        if (named.name == name)
            return named.condition;
    return std::nullopt;
}

// Keeps the order in which the names are given. Names must match exactly, with no spaces trimmed,
// so an empty list, a doubled comma or a trailing comma fails as an unknown condition with an
// empty name.
engine::Result<std::vector<Condition>> parseConditions(std::string_view list)
{
    using R = engine::Result<std::vector<Condition>>;
    std::vector<Condition> result;
    while (true) {
        const std::size_t comma = list.find(',');
        // Without a comma the count is npos, and substr() then takes all that is left, which is
        // the last name.
        const std::string_view name = list.substr(0, comma);
        const std::optional<Condition> condition = conditionNamed(name);
        if (!condition)
            return R::failed("unknown condition '" + std::string(name) +
                             "' (base, TL, TL-gap1, TL-gap2, TL-start, TL-end, SL, SL-gap1, "
                             "SL-gap2, SL-start, SL-end or shuffle)");
        if (std::find(result.begin(), result.end(), *condition) != result.end())
            return R::failed("condition '" + std::string(name) + "' is named twice");
        result.push_back(*condition);
        if (comma == std::string_view::npos)
            return result;
        list.remove_prefix(comma + 1);
    }
}

std::string conditionList(std::span<const Condition> list)
{
    std::string text;
    for (const Condition &c : list)
        text.append(text.empty() ? "" : ",").append(c.name());
    return text;
}

std::vector<Condition> defaultConditions()
{
    // These indexes follow the order of the vocabulary, so moving its rows would change the
    // defaults.
    const std::array<Condition, 12> &all = conditions();
    return {all[0], all[1], all[6]}; // base, TL, SL
}

// middle: the pair's centre at the word's centre or, when they cannot meet, half a
// letter before it. inner-initial: from letter 2. inner-final: to letter n - 1.
int Position::firstLetter(int length, int gap) const
{
    const int span = gap + 1; // from the pair's first letter to its second
    switch (kind) {
    case Kind::middle:
        // Letters count from 1. Seven letters with gap 0 give (7 - 1 + 1) / 2 = 3, the pair 3 and
        // 4, half a letter before the centre at 4. With gap 1 the result is (7 - 2 + 1) / 2 = 3,
        // the pair 3 and 5, centred exactly.
        return (length - span + 1) / 2;
    case Kind::innerInitial:
        return 2;
    case Kind::innerFinal:
        // The second letter lands on length - 1: seven letters with gap 1 give 7 - 1 - 2 = 4, the
        // pair 4 and 6.
        return length - 1 - span;
    case Kind::letter:
        // A fixed letter is returned without regard to length or gap, so whether the pair fits the
        // word has to be checked elsewhere.
        return letter;
    }
    return 2;
}

std::string Position::text() const
{
    switch (kind) {
    case Kind::middle:
        return "middle";
    case Kind::innerInitial:
        return "inner-initial";
    case Kind::innerFinal:
        return "inner-final";
    case Kind::letter:
        return std::to_string(letter);
    }
    return "middle";
}

std::optional<Position> positionNamed(std::string_view text)
{
    if (text == "middle")
        return Position{Position::Kind::middle, 0};
    if (text == "inner-initial")
        return Position{Position::Kind::innerInitial, 0};
    if (text == "inner-final")
        return Position{Position::Kind::innerFinal, 0};
    int letter = 0;
    const char *end = text.data() + text.size();
    // The digit test refuses a minus sign, which from_chars would accept. A number too large for
    // int leaves letter at 0, so the range test below refuses it too. Leading zeros pass: "007"
    // gives letter 7.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    // from_chars reads up to `end`, not to a terminator.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    if (!digits || std::from_chars(text.data(), end, letter).ptr != end || letter < 1 ||
        letter > 999)
        return std::nullopt;
    return Position{Position::Kind::letter, letter};
}

// The checks run in a fixed order and the first that fails is the one reported, so a request with
// several faults shows them one at a time.
RequestFault requestFault(const Request &request)
{
    if (request.conditions.empty())
        return RequestFault::noCondition;
    if (request.lexicon.empty()) {
        if (request.noAmbiguous)
            return RequestFault::ambiguityWithoutLexicon;
        if (request.legalBigrams)
            return RequestFault::bigramsWithoutLexicon;
        if (!request.frequencyColumn.empty())
            return RequestFault::frequencyWithoutLexicon;
    }
    // Zero means no lists were asked for. Otherwise there must be one list per condition: base, TL
    // and SL go with 3 lists, not 2. A negative count becomes a huge unsigned number and is
    // refused as well.
    if (request.lists != 0 && static_cast<std::size_t>(request.lists) != request.conditions.size())
        return RequestFault::listsNotConditions;
    if (request.orderBySeed && request.lists == 0)
        return RequestFault::orderWithoutLists;
    return RequestFault::none;
}

// An empty string means that the request is consistent.
std::string requestProblem(const Request &request)
{
    switch (requestFault(request)) {
    case RequestFault::none:
        break;
    case RequestFault::noCondition:
        return "no condition is asked for";
    case RequestFault::ambiguityWithoutLexicon:
        return "--no-ambiguous needs a --lexicon";
    case RequestFault::bigramsWithoutLexicon:
        return "--legal-bigrams needs a --lexicon";
    case RequestFault::frequencyWithoutLexicon:
        return "--frequency needs a --lexicon";
    case RequestFault::listsNotConditions:
        return "--lists=" + std::to_string(request.lists) + " needs as many conditions, and " +
               std::to_string(request.conditions.size()) + " are asked for";
    case RequestFault::orderWithoutLists:
        return "--order=seed shuffles the trials of each list and needs --lists";
    }
    return {};
}

} // namespace quiffle::stimuli
