/*
 * Turns options into lines of flags under a name, and such lines back into options. The built-in
 * table sets fields on a default recipe, and presetFlags() writes that recipe out through
 * recipeFields(); applyPreset() goes the other way, splitting the line with wordsOf() and giving
 * each value to its field's parser. Presets from the settings file pass the same checks of name
 * and flags as they are read. findPreset() looks among the built-in presets first, which is why
 * refusedPresetName() keeps their names from being taken.
 */
#include "core/engine/presets.h"

#include "core/engine/recipefields.h"
#include "core/text/asciicase.h"

namespace quiffle::engine {

namespace {

struct BuiltIn
{
    const char *name;
    const char *source;
    void (*set)(ScrambleOptions &);
};

// Rayner, White, Johnson and Liversedge (2006), "Raeding wrods with jubmled
// lettres: there is a cost", Psychological Science 17(3); Perea and Lupker (2004),
// "Can CANISO activate CASINO? Transposed-letter similarity effects with
// nonadjacent letter positions", Journal of Memory and Language 51(2).
constexpr BuiltIn builtIns[] = {
    {"rayner2006-internal",
     "Rayner et al. 2006: internal transpositions of 40 % of the words of five or more letters",
     [](ScrambleOptions &o) {
         o.mode = ChangeMode::swap;
         o.minimumLength = 5;
         o.sharePercent = 40;
     }},
    {"rayner2006-final", "Rayner et al. 2006: final transpositions (the last two letters)",
     [](ScrambleOptions &o) {
         o.mode = ChangeMode::swapEnd;
         o.minimumLength = 5;
         o.sharePercent = 40;
     }},
    {"rayner2006-initial", "Rayner et al. 2006: initial transpositions (the first two letters)",
     [](ScrambleOptions &o) {
         o.mode = ChangeMode::swapStart;
         o.minimumLength = 5;
         o.sharePercent = 40;
     }},
    {"perea2004-consonants",
     "Perea and Lupker 2004: two consonants transposed, one letter between them (caniso)",
     [](ScrambleOptions &o) {
         o.mode = ChangeMode::swap;
         o.gap = 1;
         o.only = MovableLetters::consonants;
     }},
    {"perea2004-vowels",
     "Perea and Lupker 2004: two vowels transposed, one letter between them (anamil)",
     [](ScrambleOptions &o) {
         o.mode = ChangeMode::swap;
         o.gap = 1;
         o.only = MovableLetters::vowels;
     }},
    {"perea2004-substituted",
     "Perea and Lupker 2004: the substituted-letter control, the consonants a transposition "
     "would move replaced by others (caviro)",
     [](ScrambleOptions &o) {
         o.mode = ChangeMode::substitute;
         o.gap = 1;
         o.only = MovableLetters::consonants;
     }},
};

// The words of a line of flags, undoing engine::shellQuoted(): single quotes group, a backslash
// outside them takes the next character as it is.
std::optional<std::vector<std::string>> wordsOf(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word.empty(), so that a quoted empty string, '', still counts as a word.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            // The string may just have been moved from, which leaves its content unspecified;
            // clear() makes it empty for the next word.
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\'') {
            // No escape works inside single quotes, so the next quote ends the group. 'it'\''s' is
            // read as three pieces, it, an escaped quote and s, which join into it's because no
            // blank parts them.
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            word += line.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::vector<Preset> makeBuiltIns()
{
    std::vector<Preset> presets;
    for (const BuiltIn &builtIn : builtIns) {
        // A new recipe each round, so that nothing one preset sets carries over to the next.
        Recipe recipe;
        builtIn.set(recipe.options);
        presets.push_back({builtIn.name, presetFlags(recipe), builtIn.source, true});
    }
    return presets;
}

std::string presetKey(int index)
{
    return "Preset" + std::to_string(index);
}

} // namespace

std::span<const Preset> builtInPresets()
{
    // Made on the first call and kept until the program ends, so the span handed out stays valid.
    static const std::vector<Preset> presets = makeBuiltIns();
    return presets;
}

std::string presetFlags(const Recipe &recipe)
{
    std::string line;
    for (const RecipeField &field : recipeFields()) {
        // Seed and letter rule have changesWords false and stay out of a preset; repeated() drops
        // a field with nothing to say, such as an empty word list.
        if (!field.changesWords || !field.repeated(recipe))
            continue;
        if (field.isSwitch) {
            line += (line.empty() ? "--" : " --") + std::string(field.flag);
            continue;
        }
        for (const std::string &value : fieldValues(field, recipe))
            line +=
                (line.empty() ? "--" : " --") + std::string(field.flag) + "=" + shellQuoted(value);
    }
    return line;
}

Result<Recipe> applyPreset(const Preset &preset, Recipe recipe)
{
    const std::optional<std::vector<std::string>> words = wordsOf(preset.flags);
    if (!words)
        return Result<Recipe>::failed("preset " + preset.name + ": a quote is not closed");
    ScrambleOptions defaults;
    // The reset on the next line would lose the caller's word list, so it is carried over first.
    defaults.wordList = recipe.options.wordList;
    recipe.options = defaults;
    for (const std::string &word : *words) {
        const std::size_t equals = word.find('=');
        // In --gap=1 the sign is at 5, so three characters from 2 on give gap. Without a sign,
        // npos - 2 is still larger than the word and substr() takes the rest.
        const RecipeField *field =
            word.starts_with("--") ? recipeFieldByFlag(word.substr(2, equals - 2)) : nullptr;
        // A switch is given without a value, every other field with one.
        if (!field || !field->changesWords || field->isSwitch != (equals == std::string::npos))
            return Result<Recipe>::failed("preset " + preset.name + ": '" + word +
                                          "' is not an option of which words change");
        // A switch has no text to parse, so its parser is given yes. The fields set so far are in
        // this function's own copy, which a failure discards.
        if (!field->parse(field->isSwitch ? "yes" : word.substr(equals + 1), recipe))
            return Result<Recipe>::failed("preset " + preset.name + ": " +
                                          invalidValueMessage(*field, word.substr(equals + 1)));
    }
    return recipe;
}

std::string refusedPresetName(std::string_view name)
{
    if (name.empty())
        return "a preset needs a name";
    if (name.size() > 64)
        return "a preset's name has at most 64 characters";
    // The cast keeps bytes from 0x80 up, as in UTF-8 letters, from comparing as negative where
    // char is signed and being refused. A space must be refused because readSavedPresets() ends
    // the name at the first one.
    for (const char c : name)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\'' || c == '"' || c == '\\' || c == 0x7F)
            return "a preset's name has no spaces, quotes or backslashes";
    for (const Preset &builtIn : builtInPresets())
        if (equalsIgnoringCase(builtIn.name, name))
            return "'" + std::string(name) + "' is the name of a built-in preset (" +
                   builtIn.source + "); choose another name";
    return {};
}

std::optional<Preset> findPreset(std::string_view name, std::span<const Preset> saved)
{
    for (const auto &list : {builtInPresets(), saved})
        for (const Preset &preset : list)
            if (equalsIgnoringCase(preset.name, name))
                return preset;
    return std::nullopt;
}

std::vector<Preset> readSavedPresets(const ProfileFile &file)
{
    std::vector<Preset> presets;
    for (int index = 1; index <= mostSavedPresets; ++index) {
        const std::string entry = file.read(presetsSection, presetKey(index), "");
        // An entry with no space is all name, and its empty flags then stand for the default
        // options.
        const std::size_t space = entry.find(' ');
        Preset preset{entry.substr(0, space),
                      space == std::string::npos ? std::string() : entry.substr(space + 1), "",
                      false};
        // The search covers the built-in presets and the entries read so far, so of two entries
        // with one name the first is kept.
        const bool known = findPreset(preset.name, presets).has_value();
        // An empty key does not end the loop, since later ones may hold presets. Applying the
        // preset to a default recipe is a trial of its flags; the result is thrown away.
        if (entry.empty() || !refusedPresetName(preset.name).empty() || known ||
            !applyPreset(preset, Recipe{}).ok())
            continue;
        presets.push_back(std::move(preset));
    }
    return presets;
}

FileError writeSavedPresets(ProfileFile &file, const std::vector<Preset> &presets)
{
    for (int index = 1; index <= mostSavedPresets; ++index) {
        const auto at = static_cast<std::size_t>(index - 1);
        const bool kept = at < presets.size();
        // With two presets left of three, Preset3 still holds a value and is emptied, while the
        // keys that are already empty are not written.
        if (!kept && file.read(presetsSection, presetKey(index), "").empty())
            continue;
        const std::string value = kept ? presets[at].name + " " + presets[at].flags : "";
        if (FileError error = file.write(presetsSection, presetKey(index), value); !error.ok())
            return error;
    }
    return {};
}

Result<std::vector<Preset>> withPreset(std::vector<Preset> saved, Preset preset)
{
    if (std::string why = refusedPresetName(preset.name); !why.empty())
        return Result<std::vector<Preset>>::failed(std::move(why));
    // The settings file stores neither field, so both are set to what readSavedPresets() will give
    // back.
    preset.builtIn = false;
    preset.source.clear();
    for (Preset &old : saved)
        if (equalsIgnoringCase(old.name, preset.name)) {
            // Replacing keeps the preset's place and comes before the check for room, so it works
            // in a full list too. The return must follow at once, as the loop compares with
            // preset.name, which is now moved from.
            old = std::move(preset);
            return saved;
        }
    if (saved.size() >= static_cast<std::size_t>(mostSavedPresets))
        return Result<std::vector<Preset>>::failed("there is room for " +
                                                   std::to_string(mostSavedPresets) +
                                                   " presets of your own: delete one first");
    saved.push_back(std::move(preset));
    return saved;
}

std::vector<Preset> withoutPreset(std::vector<Preset> saved, std::string_view name)
{
    // A name that is not there leaves the list as it was.
    std::erase_if(saved,
                  [&](const Preset &preset) { return equalsIgnoringCase(preset.name, name); });
    return saved;
}

std::string presetLines(std::span<const Preset> saved)
{
    std::string lines;
    for (const auto &list : {builtInPresets(), saved})
        for (const Preset &preset : list)
            lines += preset.name + "\t" + preset.flags + "\t" +
                     (preset.builtIn ? preset.source : std::string("saved in the settings")) + "\n";
    return lines;
}

} // namespace quiffle::engine
