// Every key of the settings file with its default, read and written through one table.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/settings/profilefile.h"

namespace quiffle {

inline constexpr std::string_view settingsSection = "Main";

struct SettingKey
{
    std::string_view name;
    std::string_view defaultValue;
    // The default is the executable's folder (with its final "/") instead.
    bool defaultsToExecutableFolder = false;
};

inline constexpr SettingKey inFileNameKey{"InFileName", ""};
inline constexpr SettingKey outFileNameKey{"OutFileName", ""};
inline constexpr SettingKey lastSourceFolderKey{"LastSourceFolder", "", true};
inline constexpr SettingKey lastProcessedFolderKey{"LastProcessedFolder", "", true};
inline constexpr SettingKey reopenListKey{"ReOpenList", "[]"};
inline constexpr SettingKey sourceFontKey{"SourceFont", ""};
inline constexpr SettingKey processedFontKey{"ProcessedFont", ""};
// "1" when letters of every alphabet count as letters; older copies ignore the key.
inline constexpr SettingKey lettersOfAllAlphabetsKey{"LettersOfAllAlphabets", "0"};

// The scramble options, in the forms quiffle-cli's flags take; a value that is not
// one of them reads as the default. An empty seed: a new one for every run.
inline constexpr SettingKey scrambleSeedKey{"ScrambleSeed", ""};
inline constexpr SettingKey scrambleMinimumLengthKey{"ScrambleMinimumLength", "4"};
inline constexpr SettingKey scrambleShareKey{"ScrambleShare", "100"};
inline constexpr SettingKey scrambleModeKey{"ScrambleMode", "shuffle"};
inline constexpr SettingKey scrambleGapKey{"ScrambleGap", "0"};
inline constexpr SettingKey scrambleOnlyKey{"ScrambleOnly", "any"};
inline constexpr SettingKey scrambleWordListKey{"ScrambleWordList", ""};
// What is kept as written: the kinds as a list ("urls,code"), the patterns as comma
// text, the path of the words to keep, and "1" to keep capitalised words.
inline constexpr SettingKey scrambleKeepKey{"ScrambleKeep", ""};
inline constexpr SettingKey scrambleKeepPatternsKey{"ScrambleKeepPatterns", ""};
inline constexpr SettingKey scrambleKeepWordsKey{"ScrambleKeepWords", ""};
inline constexpr SettingKey scrambleKeepCapitalisedKey{"ScrambleKeepCapitalised", "0"};

// "1" when a run scrambles the text as independent blocks on every processor (the
// cut and seeds of quiffle-cli --blocks); "0": one chain through the text.
inline constexpr SettingKey scrambleBlocksKey{"ScrambleBlocks", "0"};

// "1" when View > Highlight Changed Words marks the last run's changed words.
inline constexpr SettingKey highlightChangedWordsKey{"HighlightChangedWords", "0"};

inline constexpr std::array<SettingKey, 21> allSettingKeys{
    inFileNameKey,
    outFileNameKey,
    lastSourceFolderKey,
    lastProcessedFolderKey,
    reopenListKey,
    sourceFontKey,
    processedFontKey,
    lettersOfAllAlphabetsKey,
    scrambleSeedKey,
    scrambleMinimumLengthKey,
    scrambleShareKey,
    scrambleModeKey,
    scrambleGapKey,
    scrambleOnlyKey,
    scrambleWordListKey,
    scrambleKeepKey,
    scrambleKeepPatternsKey,
    scrambleKeepWordsKey,
    scrambleKeepCapitalisedKey,
    scrambleBlocksKey,
    highlightChangedWordsKey,
};

std::string defaultSettingValue(const SettingKey &key, std::string_view executablePath);

// Reads key from the "Main" section with its default.
std::string readSetting(const ProfileFile &file, const SettingKey &key,
                        std::string_view executablePath);

// A value holding a line break or NUL, which the file cannot hold, is not written:
// the key keeps the value it had.
FileError writeSetting(ProfileFile &file, const SettingKey &key, std::string_view value);

} // namespace quiffle
