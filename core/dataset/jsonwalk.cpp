/*
 * Reads a parsed record in one forward pass, checking every value and picking out the strings at
 * the wanted paths. JsonWalk carries a list of partly matched paths down the tree: value() chooses
 * by type, members() and elements() advance the matches by a step, and target() records a string.
 * Once no path can match, checkValue() reads the rest for faults only. The collect functions make
 * a similar pass without wanted paths, and note the path of each string they meet.
 */
#include "core/dataset/jsonwalk.h"

#include <algorithm>

#include "core/text/jsonstring.h"

namespace quiffle::dataset {

namespace od = simdjson::ondemand;
using simdjson::error_code;
using simdjson::SUCCESS;

namespace {

// A number is read as a double: an integer too large for 64 bits is still JSON.
error_code checkNumber(od::value value)
{
    double number = 0;
    return value.get_double().get(number);
}

// The type is judged from a value's first character alone, so the value still has to be read: only
// then does a malformed number, a misspelt literal or a bad escape show up.
error_code checkScalar(od::value value, od::json_type type)
{
    switch (type) {
    case od::json_type::string: {
        std::string_view text;
        return value.get_string().get(text);
    }
    case od::json_type::number:
        return checkNumber(value);
    case od::json_type::boolean: {
        bool truth = false;
        return value.get_bool().get(truth);
    }
    case od::json_type::null: {
        bool isNull = false;
        const error_code error = value.is_null().get(isNull);
        // A value typed as null that turns out not to be null is a misspelt literal, hence the
        // atom error.
        return error ? error : isNull ? SUCCESS : simdjson::N_ATOM_ERROR;
    }
    default:
        return simdjson::INCORRECT_TYPE;
    }
}

// An object's member: its key, read for its escapes, and its value.
error_code memberOf(simdjson::simdjson_result<od::field> &member, std::string_view &key,
                    od::value &value)
{
    if (const error_code error = member.unescaped_key().get(key))
        return error;
    return member.value().get(value);
}

} // namespace

error_code checkValue(od::value value)
{
    od::json_type type;
    if (const error_code error = value.type().get(type))
        return error;
    if (type == od::json_type::object) {
        od::object object;
        if (const error_code error = value.get_object().get(object))
            return error;
        // Each child is read in full before the loop goes on; the parser would pass over an unread
        // one without checking what it holds.
        for (auto member : object) {
            std::string_view key;
            od::value item;
            if (const error_code error = memberOf(member, key, item))
                return error;
            if (const error_code error = checkValue(item))
                return error;
        }
        return SUCCESS;
    }
    if (type == od::json_type::array) {
        od::array array;
        if (const error_code error = value.get_array().get(array))
            return error;
        for (auto element : array) {
            od::value item;
            if (const error_code error = element.get(item))
                return error;
            if (const error_code error = checkValue(item))
                return error;
        }
        return SUCCESS;
    }
    return checkScalar(value, type);
}

// Sets up the state for one record; strings are appended to targets, so the caller empties the
// list first. Every path starts at step 0, with none of its steps matched.
error_code JsonWalk::targets(od::object object, const char *line, RecordTargets &targets)
{
    targets_ = &targets;
    line_ = line;
    name_.clear();
    refusedName_.clear();
    std::vector<Match> matches;
    matches.reserve(paths_.size());
    for (const FieldPath &path : paths_)
        matches.push_back({&path, 0});
    // Marks the next members() call as the record's own object.
    top_ = true;
    return members(object, matches);
}

error_code JsonWalk::value(od::value value, const std::vector<Match> &matches)
{
    // No path leads here or below, so neither a target nor a name is needed.
    if (matches.empty())
        return checkValue(value);
    od::json_type type;
    if (const error_code error = value.type().get(type))
        return error;
    // A path is complete when all its steps are used up. For "a.b" the string in {"a":"x"} has
    // matched one step of two, so it is only checked. Several complete matches on the same string
    // still list it once.
    const bool complete = std::any_of(matches.begin(), matches.end(), [](const Match &m) {
        return m.step == m.path->steps.size();
    });
    if (type == od::json_type::string && complete)
        return target(value);
    if (type == od::json_type::object) {
        od::object object;
        if (const error_code error = value.get_object().get(object))
            return error;
        return members(object, matches);
    }
    if (type == od::json_type::array) {
        od::array array;
        if (const error_code error = value.get_array().get(array))
            return error;
        return elements(array, matches);
    }
    return checkScalar(value, type);
}

error_code JsonWalk::members(od::object object, const std::vector<Match> &matches)
{
    // The flag is taken and cleared before any value is read, so nested objects neither refuse
    // names nor touch the separator.
    const bool top = top_;
    top_ = false;
    std::vector<Match> next;
    for (auto member : object) {
        std::string_view key;
        od::value item;
        if (const error_code error = memberOf(member, key, item))
            return error;
        // refusedName_ is what tells this failure from a genuine type error, which has the same
        // code.
        if (top && std::find(refused_.begin(), refused_.end(), key) != refused_.end()) {
            refusedName_ = std::string(key);
            return simdjson::INCORRECT_TYPE;
        }
        next.clear();
        // A path already complete, or waiting for an array element, drops out here. A key that
        // occurs twice in an object is matched both times.
        for (const Match &m : matches)
            if (m.step < m.path->steps.size() && !m.path->steps[m.step].everyElement &&
                m.path->steps[m.step].key == key)
                next.push_back({m.path, m.step + 1});
        // The name grows only along matching paths, the only ones that can reach target(), and is
        // cut back to mark afterwards so that the next member starts from the same parent.
        const std::size_t mark = name_.size();
        if (!next.empty())
            name_.append(mark ? "." : "").append(key);
        const error_code error = value(item, next);
        name_.resize(mark);
        if (error)
            return error;
        // With a member before them, the variant's fields need a comma.
        if (top)
            targets_->variantNeedsSeparator = true;
    }
    return SUCCESS;
}

// All elements share the same advanced matches, so these are worked out once before the loop.
error_code JsonWalk::elements(od::array array, const std::vector<Match> &matches)
{
    std::vector<Match> next;
    for (const Match &m : matches)
        if (m.step < m.path->steps.size() && m.path->steps[m.step].everyElement)
            next.push_back({m.path, m.step + 1});
    std::size_t index = 0;
    for (auto element : array) {
        od::value item;
        if (const error_code error = element.get(item))
            return error;
        const std::size_t mark = name_.size();
        if (!next.empty())
            name_.append("[").append(std::to_string(index)).append("]");
        const error_code error = value(item, next);
        name_.resize(mark);
        if (error)
            return error;
        // Elements that are not strings are counted too: for the path "a[]", {"a":["x",1,"y"]}
        // gives the names a[0] and a[2].
        ++index;
    }
    return SUCCESS;
}

error_code JsonWalk::target(od::value value)
{
    // The raw token runs on over the spaces that follow it to the next token.
    std::string_view raw = value.raw_json_token();
    while (!raw.empty() && isJsonSpace(raw.back()))
        raw.remove_suffix(1);
    std::string_view text;
    // Reading the string consumes the value, so the raw token is taken first. The decoded text is
    // a view that lasts until the parser's next record.
    if (const error_code error = value.get_string().get(text))
        return error;
    // Both pointers lie in the parser's copy of the line, so their difference is also the offset
    // in the record itself. In {"a":"x\n"}, with the line feed written as an escape, the span is 5
    // to 10, quotes included, while the text has two characters.
    const auto begin = static_cast<std::size_t>(raw.data() - line_);
    targets_->strings.push_back({name_, begin, begin + raw.size(), text});
    return SUCCESS;
}

// Works in turn with collectStringPaths(), which calls back here for each nested object. The name
// is one shared buffer, cut back to the parent's length after each member.
error_code collectMemberPaths(od::object object, std::string &name, std::vector<std::string> &paths)
{
    const std::size_t mark = name.size();
    for (auto member : object) {
        std::string_view key;
        od::value item;
        if (const error_code error = memberOf(member, key, item))
            return error;
        name.append(mark ? "." : "").append(key);
        const error_code error = collectStringPaths(item, name, paths);
        name.resize(mark);
        if (error)
            return error;
    }
    return SUCCESS;
}

error_code collectStringPaths(od::value value, std::string &name, std::vector<std::string> &paths)
{
    od::json_type type;
    if (const error_code error = value.type().get(type))
        return error;
    if (type == od::json_type::object) {
        od::object object;
        if (const error_code error = value.get_object().get(object))
            return error;
        return collectMemberPaths(object, name, paths);
    }
    if (type == od::json_type::array) {
        od::array array;
        if (const error_code error = value.get_array().get(array))
            return error;
        const std::size_t mark = name.size();
        // All elements share one "[]" instead of an index, so {"turns":[{"q":"x"},{"q":"y"}]}
        // yields turns[].q a single time.
        name += "[]";
        for (auto element : array) {
            od::value item;
            if (const error_code error = element.get(item))
                return error;
            if (const error_code error = collectStringPaths(item, name, paths))
                return error;
        }
        name.resize(mark);
        return SUCCESS;
    }
    // The search through paths keeps them unique and in the order first met. The string is still
    // read below, so a bad escape in it fails the record.
    if (type == od::json_type::string && std::find(paths.begin(), paths.end(), name) == paths.end())
        paths.push_back(name);
    return checkScalar(value, type);
}

} // namespace quiffle::dataset
