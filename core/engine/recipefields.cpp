/*
 * Keeps the options of a recipe in one table, so that parsing a flag, reading or writing a
 * setting, printing help and repeating a run all work from the same rows. The small functions at
 * the top turn text into a field of the recipe and back, and a row points to the ones it needs.
 * The functions after the table look a row up or walk the rows in order, calling through those
 * pointers. A new option therefore needs a row and its functions, and no change to the loops.
 */
#include "core/engine/recipefields.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/engine/keepfields.h"

namespace quiffle::engine {

namespace {

// A word for a POSIX shell: as it is when it holds only safe characters, otherwise
// in single quotes.
std::string shellWord(std::string_view text)
{
    // Empty text is not safe as it is: a shell drops a bare empty word, so it comes out as ''.
    bool safe = !text.empty();
    for (const char c : text) {
        // The ranges do not depend on the locale. A character not listed, such as a space, $, ~, *
        // or a byte of a UTF-8 letter, puts the whole word in quotes, where a shell takes it
        // literally.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '_' || c == '-' ||
                           c == '+' || c == ',' || c == ':' || c == '@';
        safe = safe && plain;
    }
    if (safe)
        return std::string(text);
    std::string quoted = "'";
    for (const char c : text) {
        // A single quote cannot stand within single quotes, so the group is closed, an escaped
        // quote added and a new group opened: it's becomes 'it'\''s'. wordsOf() in presets.cpp
        // reads this form back and must change with it.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The `repeated` test of fields that are written out whatever their value, so that a line of flags
// names even a default and does not depend on what the defaults are.
bool always(const Recipe &)
{
    return true;
}

// Each use in the table is a plain function of its own, with the signature of the other parsers.
// The option is assigned only after Parse has accepted the text, so a refused text leaves the
// recipe as it was.
template <auto Parse, auto Member> bool parseInto(std::string_view text, Recipe &recipe)
{
    const auto value = Parse(text);
    if (!value)
        return false;
    recipe.options.*Member = *value;
    return true;
}

template <auto Member> std::string numberOf(const Recipe &recipe)
{
    return std::to_string(recipe.options.*Member);
}

bool parseSeed(std::string_view text, Recipe &recipe)
{
    const std::optional<std::uint32_t> seed = parseSeedText(text);
    if (!seed)
        return false;
    recipe.seed = seed;
    return true;
}

std::string formatSeed(const Recipe &recipe)
{
    // No seed gives empty text, which parseSeedSetting() reads as no seed again. repeatFlags()
    // fills the seed in first, so its line never has an empty one.
    return recipe.seed ? std::to_string(*recipe.seed) : std::string();
}

// A seed left empty in the settings is a new seed for every run.
bool parseSeedSetting(std::string_view text, Recipe &recipe)
{
    if (text.empty()) {
        recipe.seed.reset();
        return true;
    }
    return parseSeed(text, recipe);
}

bool parseLetters(std::string_view text, Recipe &recipe)
{
    const std::optional<LetterRule> rule = letterRuleNamed(text);
    if (!rule)
        return false;
    recipe.letters = *rule;
    return true;
}

std::string formatLetters(const Recipe &recipe)
{
    return std::string(letterRuleName(recipe.letters));
}

// The settings file keeps the rule as a check box: "1" for every alphabet. Anything
// else is the default rule, as older copies read it.
bool parseLettersSetting(std::string_view text, Recipe &recipe)
{
    // Never refuses: 0, an empty text and even the name unicode all give ascii here, since only
    // the exact text 1 selects every alphabet.
    recipe.letters = text == "1" ? LetterRule::unicode : LetterRule::ascii;
    return true;
}

std::string formatLettersSetting(const Recipe &recipe)
{
    return recipe.letters == LetterRule::unicode ? "1" : "0";
}

bool parseMode(std::string_view text, Recipe &recipe)
{
    // A mode is read by changeModeNamed() and written by changeModeName(), so it survives being
    // saved or repeated only while the two agree on its name.
    const std::optional<ChangeMode> mode = changeModeNamed(text);
    if (!mode)
        return false;
    recipe.options.mode = *mode;
    return true;
}

std::string formatMode(const Recipe &recipe)
{
    return std::string(changeModeName(recipe.options.mode));
}

bool parseOnly(std::string_view text, Recipe &recipe)
{
    const std::optional<MovableLetters> only = movableLettersNamed(text);
    if (!only)
        return false;
    // One kind holds for the whole recipe: given again, the later one replaces the earlier.
    recipe.options.only = *only;
    return true;
}

std::string formatOnly(const Recipe &recipe)
{
    return std::string(movableLettersName(recipe.options.only));
}

bool parseWordList(std::string_view text, Recipe &recipe)
{
    // An empty value is an error for the flag, while the settings use it for no list. The path is
    // only stored here and the file not opened, so a missing file does not fail at this point.
    if (text.empty())
        return false;
    recipe.options.wordList = std::string(text);
    return true;
}

// An empty path in the settings is no list.
bool parseWordListSetting(std::string_view text, Recipe &recipe)
{
    recipe.options.wordList = std::string(text);
    return true;
}

std::string formatWordList(const Recipe &recipe)
{
    return recipe.options.wordList;
}

using Options = ScrambleOptions;

// Rows stand in the order in which help and repeated flags come out. A row gives the parser and
// formatter of the flag, then those of the settings file, where nullptr means that the flag's own
// serve there too. The next function tells whether the field goes into a line of flags: gap only
// for a mode that uses it, a path only when there is one. Keep the array's size equal to the
// number of rows: too many do not compile, but too few do, and the loops below would reach rows
// that were never filled in.
constexpr std::array<RecipeField, 12> fields{{
    {"seed", 's', scrambleSeedKey,
     R"(  -s, --seed=N      start the random generator at N, a whole number from 0 to
                    4294967295. The same seed and the same input give the
                    same output, whatever the input's size or how it arrives.
                    Without this option the seed is the time of day in
                    milliseconds (UTC).
)",
     "invalid seed", " (a whole number from 0 to 4294967295)", 0, 0, parseSeed, formatSeed,
     parseSeedSetting, nullptr, always, false, false},
    {"letters", '\0', lettersOfAllAlphabetsKey,
     R"(      --letters=RULE  what counts as a letter: 'ascii' (the default), the 52
                    ASCII letters, or 'unicode', the letters of every
                    alphabet (see above).
)",
     "invalid letter rule", " (ascii or unicode)", 0, 0, parseLetters, formatLetters,
     parseLettersSetting, formatLettersSetting, always, false, false},
    {"mode", '\0', scrambleModeKey,
     R"(      --mode=MODE   'shuffle' (the default) shuffles the inner letters as
                    above; 'swap' trades two inner letters with --gap letters
                    between them, at a random place; 'swap-start' and
                    'swap-end' trade the first two or the last two letters
                    (an outer letter moves); 'substitute' replaces the two
                    letters that 'swap' with the same seed would trade by
                    other letters of the same kind (consonant for consonant,
                    vowel for vowel), of the same case and alphabet, and
                    letters the word does not hold where the alphabet has
                    them.
)",
     "invalid mode", " (shuffle, swap, swap-start, swap-end or substitute)", 0, 0, parseMode,
     formatMode, nullptr, nullptr, always, false, true},
    {"gap", '\0', scrambleGapKey,
     R"(      --gap=G       with swap and substitute: 0 (the default: neighbours), 1
                    or 2 letters between the two letters.
)",
     "invalid gap", " (0, 1 or 2 letters between the two that trade places)", 0, Options::widestGap,
     parseInto<parseGap, &Options::gap>, numberOf<&Options::gap>, nullptr, nullptr,
     [](const Recipe &r) { return r.options.usesGap(); }, false, true},
    {"min-length", '\0', scrambleMinimumLengthKey,
     R"(      --min-length=N  change only words of at least N letters (1 to 999;
                    default 4: shorter words never change under the rule).
)",
     "invalid minimum length", " (a whole number of letters from 1 to 999)", 1,
     Options::longestMinimumLength, parseInto<parseMinimumLength, &Options::minimumLength>,
     numberOf<&Options::minimumLength>, nullptr, nullptr, always, false, true},
    {"share", '\0', scrambleShareKey,
     R"(      --share=P     change P percent of the words long enough (0 to 100,
                    default 100), each chosen by the seeded generator; 0
                    changes nothing.
)",
     "invalid share", " (a whole percentage from 0 to 100)", 0, 100,
     parseInto<parseSharePercent, &Options::sharePercent>, numberOf<&Options::sharePercent>,
     nullptr, nullptr, always, false, true},
    {"only", '\0', scrambleOnlyKey,
     R"(      --only=KIND   'consonants' or 'vowels': only letters of that kind
                    move; 'any' (the default) lets every letter move.
                    Vowels are a e i o u of the Latin alphabet, with their
                    accented forms and ae, o-slash and oe; alpha, epsilon,
                    eta, iota, omicron, upsilon and omega in Greek; a, e, yo,
                    i, o, u, yery, e, yu, ya, i, yi and ye in Cyrillic. Every
                    other letter of these alphabets is a consonant, except y
                    (neither: it can be either) and the Cyrillic hard and soft
                    signs. Letters of other scripts are neither kind: with
                    --only they never move, and 'substitute' leaves them.
)",
     "invalid letters to move", " (consonants, vowels or any)", 0, 0, parseOnly, formatOnly,
     nullptr, nullptr, always, false, true},
    {"word-list", '\0', scrambleWordListKey,
     R"(      --word-list=FILE  a result that is a word of FILE (compared without
                    case) is drawn again, up to ten tries, after which the
                    word stays as it was. FILE holds one word a line, or is a
                    Hunspell dictionary (a name ending in .dic), whose
                    affix flags are ignored: only its stems count. FILE must
                    be a regular file of at most 256 MiB (not a folder, a
                    pipe or a device); one that cannot be read ends the run
                    with status 1 before anything is written.
)",
     "", "", 0, 0, parseWordList, formatWordList, parseWordListSetting, nullptr,
     [](const Recipe &r) { return !r.options.wordList.empty(); }, true, true},
    {"keep", '\0', scrambleKeepKey,
     R"(      --keep=LIST   keep as written every word that overlaps a span of these
                    kinds, a list joined by commas ('all': every kind);
                    given again, the lists add up. A kept word takes no
                    draw of the generator. The kinds:
                    urls: an address that starts with a scheme and :// or
                      with www. (https://example.com/a?b=1), up to a space,
                      a quote, < or >;
                    emails: name@example.org;
                    handles: @name or @name@example.social, after no
                      letter, digit, '.' or '@';
                    hashtags: # and letters, digits or _, with a letter,
                      after no letter, digit, '&' or '#';
                    code: text between runs of as many backticks on one
                      line (`x`, ``x``), and fenced blocks: from a line
                      that starts with ``` or ~~~ to the line that closes
                      it, or to the end;
                    placeholders: {name}, {{ name }}, ${NAME}, printf's
                      %s, %1$d, %-5.2f and %(name)s, %1, and tags such as
                      <b>, </b>, <a href="x">, <mask> or <|name|>.
)",
     "invalid kinds to keep",
     " (a list of urls, emails, handles, hashtags, code and placeholders, or all)", 0, 0,
     keepfields::parseKeep, keepfields::formatKeep, keepfields::parseKeepSetting,
     keepfields::formatKeepSetting, [](const Recipe &r) { return r.options.keepKinds != 0; }, false,
     true, false, true},
    {"keep-pattern", '\0', scrambleKeepPatternsKey,
     R"(      --keep-pattern=REGEX  keep as written every word that overlaps a
                    match of REGEX, in RE2's syntax, matched within each line
                    (without its line break); it may be given more than once.
                    RE2 takes time linear in the text for any pattern, and a
                    line is searched 512 bytes at a time, so no pattern can
                    hang the run; a match longer than 256 bytes may be cut.
)",
     "invalid pattern", "", 0, 0, keepfields::parsePattern, keepfields::formatPatterns,
     keepfields::parsePatternsSetting, keepfields::formatPatternsSetting,
     [](const Recipe &r) { return !r.options.keepPatterns.empty(); }, false, true, false, true,
     keepfields::patternValues, keepfields::explainPattern},
    {"keep-words", '\0', scrambleKeepWordsKey,
     R"(      --keep-words=FILE  a word of FILE (compared without case) never
                    changes: a stop-list of function words or names, read
                    as --word-list reads its FILE.
)",
     "", "", 0, 0, keepfields::parseKeepWords, keepfields::formatKeepWords,
     keepfields::parseKeepWordsSetting, nullptr,
     [](const Recipe &r) { return !r.options.keepWords.empty(); }, true, true},
    {"keep-capitalised", '\0', scrambleKeepCapitalisedKey,
     R"(      --keep-capitalised  a word that starts with a capital letter never
                    changes.
)",
     "", "", 0, 0, keepfields::parseCapitalised, keepfields::formatCapitalised,
     keepfields::parseCapitalisedSetting, keepfields::formatCapitalisedSetting,
     [](const Recipe &r) { return r.options.keepCapitalised; }, false, true, true},
}};

} // namespace

std::span<const RecipeField> recipeFields()
{
    // The table lasts as long as the program, so spans and pointers into it stay valid.
    return fields;
}

// Takes the name without its dashes and matches it exactly: no abbreviations, and case counts. An
// unknown name gives nullptr, which the caller must test before using the field.
const RecipeField *recipeFieldByFlag(std::string_view flag)
{
    for (const RecipeField &field : fields)
        if (field.flag == flag)
            return &field;
    return nullptr;
}

const RecipeField *recipeFieldByShortFlag(char flag)
{
    // Fields without a short flag hold '\0'; without the test, asking for '\0' would return the
    // first of them, letters.
    for (const RecipeField &field : fields)
        if (flag != '\0' && field.shortFlag == flag)
            return &field;
    return nullptr;
}

// The letter rule shows the difference: every alphabet is written as 1 here and as
// --letters=unicode in a line of flags.
std::string settingValue(const RecipeField &field, const Recipe &recipe)
{
    return field.formatSetting ? field.formatSetting(recipe) : field.format(recipe);
}

bool readSetting(const RecipeField &field, std::string_view text, Recipe &recipe)
{
    // Parsed into a copy, so that a parser that fails half way cannot leave the caller's recipe
    // partly changed.
    Recipe read = recipe;
    if (!(field.parseSetting ? field.parseSetting(text, read) : field.parse(text, read)))
        return false;
    recipe = read;
    return true;
}

// Each element becomes a flag of its own. keep-pattern has a `values` function because it may be
// given more than once; another field gives exactly one element, its formatted value, even if that
// is empty.
std::vector<std::string> fieldValues(const RecipeField &field, const Recipe &recipe)
{
    if (field.values)
        return field.values(recipe);
    return {field.format(recipe)};
}

std::string invalidValueMessage(const RecipeField &field, std::string_view value)
{
    // For the gap field and the value 9 this gives: invalid gap '9' (0, 1 or 2 letters between the
    // two that trade places). `expected` brings its own leading space. Where a field has
    // `explain`, as keep-pattern does, the second half is made from the value instead.
    return std::string(field.invalid) + " '" + std::string(value) + "'" +
           (field.explain ? field.explain(value) : std::string(field.expected));
}

std::string repeatFlags(const Recipe &recipe, std::uint32_t seed)
{
    // The recipe may have no seed, so the one passed in is put into a copy and the line always
    // fixes it. For seed 7 and the default letter rule it starts --seed=7 --letters=ascii.
    Recipe run = recipe;
    run.seed = seed;
    std::string line;
    for (const RecipeField &field : fields) {
        if (!field.repeated(run))
            continue;
        if (field.isSwitch) {
            line += (line.empty() ? "--" : " --") + std::string(field.flag);
            continue;
        }
        for (const std::string &value : fieldValues(field, run))
            line +=
                (line.empty() ? "--" : " --") + std::string(field.flag) + "=" + shellWord(value);
    }
    return line;
}

// Called with false it gives the help of seed and letters, with true that of the other ten fields.
// Each text ends in a line break of its own, so they join with nothing between.
std::string fieldsHelp(bool changesWords)
{
    std::string help;
    for (const RecipeField &field : fields)
        if (field.changesWords == changesWords)
            help += field.help;
    return help;
}

} // namespace quiffle::engine

namespace quiffle::engine {

// Lends shellWord(), which is local to this file, to other files: presetFlags() quotes its values
// with it.
std::string shellQuoted(std::string_view text)
{
    return shellWord(text);
}

} // namespace quiffle::engine
