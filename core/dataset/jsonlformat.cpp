/*
 * Cuts the input into lines, finds the strings to scramble in each JSON record and writes new text
 * and variant fields back as JSON. The format object keeps the setup and hands out splitters and
 * codecs. A codec first copies and opens the record with simdjson, then lets JsonWalk read it
 * through and list the targets, and last checks that nothing follows the object. Without field
 * paths the first record is only searched for its strings, and the run stops with a message that
 * lists them.
 */
#include "core/dataset/jsonlformat.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <simdjson.h>

#include "core/dataset/jsonwalk.h"
#include "core/text/jsonstring.h"
#include "core/text/utf8.h"

namespace quiffle::dataset {

namespace od = simdjson::ondemand;
using simdjson::error_code;

namespace {

bool isBlank(std::string_view line)
{
    for (const char c : line)
        if (!isJsonSpace(c))
            return false;
    return true;
}

// Nothing follows the value the walk has read.
bool atEnd(od::document &document)
{
    // simdjson reports OUT_OF_BOUNDS once every token is consumed; a location, or another error,
    // counts as not being at the end.
    const char *at = nullptr;
    return document.current_location().get(at) == simdjson::OUT_OF_BOUNDS;
}

// A record is a line: JSON holds no raw line feed inside a string.
class LineSplitter : public RecordSplitter
{
public:
    Cut next(std::string_view pending, bool atEnd) override
    {
        // The search resumes where the last one stopped, so a long line that arrives in many
        // blocks is not searched again from its start.
        const std::size_t lf = pending.find('\n', scanned_);
        if (lf == std::string_view::npos && !atEnd) {
            scanned_ = pending.size();
            return {};
        }
        // The next call starts at a new record, where the old search position would skip bytes.
        scanned_ = 0;
        Cut cut;
        // The line feed belongs to the record. For "{}\n{}" the first cut has length 3 and one
        // line end; at the end of input the second has length 2 and none.
        cut.length = lf == std::string_view::npos ? pending.size() : lf + 1;
        cut.lines = lf == std::string_view::npos ? 0 : 1;
        cut.record = !isBlank(pending.substr(0, cut.length));
        return cut;
    }

private:
    std::size_t scanned_ = 0; // bytes already looked through for the line feed
};

// The 1-based column of byte `offset`, in characters as the key counts them.
std::size_t columnOf(std::string_view line, std::size_t offset)
{
    std::size_t column = 1;
    // Each pass steps over one character, so in "é1" the byte offset 2 gives column 2. A byte that
    // starts no valid sequence counts as one column, which also keeps the loop moving.
    for (std::size_t at = 0; at < offset && at < line.size(); ++column) {
        char32_t c = 0;
        const std::size_t length = utf8Sequence(line, at, c);
        at += length ? length : 1;
    }
    return column;
}

// Returns the line's size when every sequence is well formed.
std::size_t firstBadUtf8(std::string_view line)
{
    for (std::size_t at = 0; at < line.size();) {
        char32_t c = 0;
        const std::size_t length = utf8Sequence(line, at, c);
        if (length == 0)
            return at;
        at += length;
    }
    return line.size();
}

// INCORRECT_TYPE can be worded as "not a JSON object" because read() answers a refused member
// name, which carries the same code, without coming here.
std::string faultText(error_code error)
{
    switch (error) {
    case simdjson::UTF8_ERROR:
        return "the record is not well-formed UTF-8";
    case simdjson::STRING_ERROR:
        return "a string holds an escape that JSON does not have, or half of a surrogate pair";
    case simdjson::UNESCAPED_CHARS:
        return "a string holds a control character that is not escaped";
    case simdjson::UNCLOSED_STRING:
        return "a string is not closed";
    case simdjson::NUMBER_ERROR:
        return "a number is not written as JSON writes numbers, or is too large for a double";
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
        return "a value is not true, false, null, a number, a string, an array or an object";
    case simdjson::DEPTH_ERROR:
        return "the record nests arrays and objects too deeply";
    case simdjson::CAPACITY:
        return "the record is too large";
    case simdjson::MEMALLOC:
        return "not enough memory for the record";
    case simdjson::INCORRECT_TYPE:
        return "the record is not a JSON object";
    case simdjson::TRAILING_CONTENT:
        return "something follows the record's object on its line";
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
    case simdjson::TAPE_ERROR:
        return "the record's brackets do not close, or something follows its object";
    case simdjson::EMPTY:
        return "the line holds no JSON value";
    default:
        return std::string("the record is not valid JSON (") + simdjson::error_message(error) + ")";
    }
}

// One parse at a time: each thread has its own parser and its own copy of the line
// with the padding the parser reads past the end.
class JsonParse
{
public:
    // The document points into copy_ and decoded strings lie in the parser's own buffer, so
    // whatever was taken from one record is valid only until the next open().
    error_code open(std::string_view line)
    {
        copy_.assign(line);
        copy_.append(simdjson::SIMDJSON_PADDING, ' ');
        // The length passed is the line's alone; the added spaces count as capacity, not as JSON.
        return parser_
            .iterate(simdjson::padded_string_view(copy_.data(), line.size(), copy_.size()))
            .get(document_);
    }
    od::document &document() { return document_; }
    const char *start() const { return copy_.data(); }
    // Where the parser stood when it failed, when it can tell.
    std::optional<std::size_t> location()
    {
        const char *at = nullptr;
        if (document_.current_location().get(at))
            return std::nullopt;
        return static_cast<std::size_t>(at - copy_.data());
    }

private:
    od::parser parser_;
    std::string copy_;
    od::document document_;
};

// The column where the parser says it stands is the fault's own for a number or a
// literal; for a string it has gone on past it, and for a bracket it may be anywhere.
std::string faultAt(JsonParse &parse, std::string_view line, error_code error, bool opened)
{
    std::optional<std::size_t> at;
    // Malformed UTF-8 is located by scanning the line itself, because open() may already have
    // failed on it. The parser's position is asked for only when a document was opened.
    if (error == simdjson::UTF8_ERROR)
        at = firstBadUtf8(line);
    else if (opened && (error == simdjson::NUMBER_ERROR || error == simdjson::T_ATOM_ERROR ||
                        error == simdjson::F_ATOM_ERROR || error == simdjson::N_ATOM_ERROR))
        at = parse.location();
    const std::string text = faultText(error);
    return at ? "column " + std::to_string(columnOf(line, *at)) + ": " + text : text;
}

class JsonCodec : public RecordCodec
{
public:
    explicit JsonCodec(const JsonLinesSetup &setup) : setup_(setup), walk_(setup_.fields)
    {
        // The variant's names are refused as top-level members, since writing them beside existing
        // ones would give the object duplicate keys. The keys are escaped once here, colon
        // included, and reused for every variant.
        if (setup_.variantFields) {
            walk_.refuse({setup_.variantField, setup_.seedField});
            appendJsonString(variantKey_, setup_.variantField);
            variantKey_ += ':';
            appendJsonString(seedKey_, setup_.seedField);
            seedKey_ += ':';
        }
    }

    // The steps run in order and each is skipped once error is set, so the first fault is the one
    // reported. After a failure the targets may be partly filled and must not be used.
    bool read(std::string_view record, RecordTargets &targets, std::string &fault) override
    {
        targets.strings.clear();
        // Stays false for an empty object; the walk sets it once it has passed a top-level member.
        targets.variantNeedsSeparator = false;
        error_code error = parse_.open(record);
        const bool opened = !error;
        od::object object;
        if (!error)
            error = parse_.document().get_object().get(object);
        if (!error)
            error = walk_.targets(object, parse_.start(), targets);
        // On-Demand parsing stops at the object's end, so a line such as {"a":1}{"b":2} would
        // otherwise pass with its second object unread.
        if (!error && !atEnd(parse_.document()))
            error = simdjson::TRAILING_CONTENT;
        if (error) {
            fault = walk_.refusedName().empty()
                        ? faultAt(parse_, record, error, opened)
                        : "the record has a field \"" + walk_.refusedName() +
                              "\" already; name the variant's fields otherwise with "
                              "--variant-field and --seed-field";
            return false;
        }
        // The record still has its line end, and the checks above leave only white space after the
        // object. For {"a":1} followed by CR LF, end goes from 9 to 7 and variantAt becomes 6.
        std::size_t end = record.size();
        while (end > 0 && isJsonSpace(record[end - 1]))
            --end;
        targets.variantAt = end - 1; // the object's closing brace
        return true;
    }

    // The target's span includes its quotes, so the replacement has to be a complete JSON string,
    // not just the escaped text.
    void write(std::string_view, const TargetString &, std::string_view text,
               std::string &out) const override
    {
        appendJsonString(out, text);
    }

    // The output goes directly before the closing brace. With the names v and s, variant 2 and
    // seed 9, {"a":1} gains ,"v":2,"s":9 while {} gains the same without the leading comma, which
    // would not be valid JSON there.
    void writeVariant(const RecordTargets &targets, std::uint64_t variant, std::uint32_t seed,
                      std::string &out) const override
    {
        if (targets.variantNeedsSeparator)
            out += ',';
        out.append(variantKey_).append(std::to_string(variant)).append(",");
        out.append(seedKey_).append(std::to_string(seed));
    }

private:
    // Declared before walk_, whose constructor argument is read through this reference; members
    // are initialised in the order of declaration.
    const JsonLinesSetup &setup_;
    JsonWalk walk_;
    JsonParse parse_;
    std::string variantKey_;
    std::string seedKey_;
};

class JsonLinesFormat : public RecordFormat
{
public:
    explicit JsonLinesFormat(JsonLinesSetup setup) : setup_(std::move(setup)) {}

    std::unique_ptr<RecordSplitter> splitter() const override
    {
        return std::make_unique<LineSplitter>();
    }
    bool hasHeader() const override { return false; }

    // With field paths set there is no problem to report and the record is left for a codec to
    // read. Without them the result is always a problem: usage is false when the record cannot be
    // read, and true when the user has to name fields.
    FirstRecordProblem takeFirstRecord(std::string_view record, std::string &) override
    {
        if (!setup_.fields.empty())
            return {};
        std::vector<std::string> paths;
        std::string fault;
        if (!stringFieldsOf(record, paths, fault))
            return {false, fault};
        std::string message = "name the strings to scramble with --field=PATH; ";
        if (paths.empty())
            return {true, message + "the first record holds no strings"};
        message += "the first record's strings are";
        for (std::size_t i = 0; i < paths.size(); ++i)
            message += (i ? ", " : " ") + paths[i];
        return {true, message};
    }

    std::unique_ptr<RecordCodec> codec() const override
    {
        // The codec refers to setup_ and does not copy it, so this format must outlive every codec
        // it hands out.
        return std::make_unique<JsonCodec>(setup_);
    }

private:
    JsonLinesSetup setup_;
};

} // namespace

std::unique_ptr<RecordFormat> makeJsonLinesFormat(JsonLinesSetup setup)
{
    return std::make_unique<JsonLinesFormat>(std::move(setup));
}

// Uses a parser of its own, so no codec is needed. Paths found before a fault stay in paths even
// when the result is false.
bool stringFieldsOf(std::string_view record, std::vector<std::string> &paths, std::string &fault)
{
    JsonParse parse;
    error_code error = parse.open(record);
    const bool opened = !error;
    od::object object;
    // Must start empty: the walk puts a dot before a key only when the name already holds
    // something.
    std::string name;
    if (!error)
        error = parse.document().get_object().get(object);
    if (!error)
        error = collectMemberPaths(object, name, paths);
    if (!error && !atEnd(parse.document()))
        error = simdjson::TRAILING_CONTENT;
    if (error)
        fault = faultAt(parse, record, error, opened);
    return !error;
}

// Sixteen bytes at a time where the processor can: a prompt's line breaks and quotes
// are found from one mask, not by a look at every byte.
} // namespace quiffle::dataset
