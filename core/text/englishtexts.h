// Every English text of core that a window may show, written once: core says and
// composes its messages with these, and the window shows each in the user's
// language (platform/coretexts.cpp looks it up in the catalogues by this text).
// lupdate reads the marks below as Qt's own QT_TRANSLATE_NOOP (the build tells it so),
// in the context "CoreText"; a new text of core that a window shows goes here.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of core for translation and gives it as it is: core has no Qt.
#define QUIFFLE_TRANSLATE_NOOP(context, text) text

namespace quiffle::texts {

// The program's title; the About box shows it and, rarely, its shuffled form.
inline constexpr const char *applicationTitle =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "FLARB quiffle program");
inline constexpr const char *swappedTitle =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "FALRB qfifule porgarm");
inline constexpr const char *noticeOfRights =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Copyright © 2026 FLARB. All rights reserved.");
inline constexpr const char *noVersionNumber =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Version number not available.");
// The quotation the hidden word brings up: five lines joined by CR LF.
inline constexpr const char *quotation =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "\"TAKE CARE OF THE SENSE,\r\nAND THE SOUNDS\r\nWILL TAKE "
                                       "CARE\r\nOF THEMSELVES.\"\r\n          Lewis Carroll");
// The Instructions window's text: 25 lines joined by CR LF.
inline constexpr const char *instructions =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "FLARB Quiffle Program\r\n"
                                       "\r\n"
                                       "A small application to randomly mix \r\n"
                                       "up the letters in words leaving the \r\n"
                                       "first and last letters in place.\r\n"
                                       "\r\n"
                                       "Being able to read this kind of text \r\n"
                                       "is sometimes lightheartedly called \r\n"
                                       "typoglycemia.\r\n"
                                       "\r\n"
                                       "Simply open a source file in the left \r\n"
                                       "window, click the \"Quiffle\" button \r\n"
                                       "and the processed text appears in \r\n"
                                       "the right window.\r\n"
                                       "\r\n"
                                       "Simple editing is possible and the \r\n"
                                       "files can be opened, saved, and \r\n"
                                       "printed from the menu.\r\n"
                                       "\r\n"
                                       "More usefully the text can be copied \r\n"
                                       "from this application to a word \r\n"
                                       "processor or email client for more \r\n"
                                       "complex formatting.  Right click on \r\n"
                                       "the text and use the popup menu to \r\n"
                                       "copy and paste text.");
// The Instructions window's note on the letter rule, after its text.
inline constexpr const char *instructionsLettersNote =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Letters of All Alphabets, in the \r\n"
                                       "Options menu, shuffles the letters \r\n"
                                       "of every alphabet: Russian, Greek, \r\n"
                                       "Hindi, Thai and the others. Without \r\n"
                                       "it only the letters A to Z are \r\n"
                                       "shuffled.");
// The Instructions window's notes on the keys, the options, the seed, the answer key
// and quiffle-cli, after the note on the letter rule.
inline constexpr const char *instructionsOptionsNote =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "The \"Quiffle\" button also answers \r\n"
                                       "Alt+Q, Ctrl+R and F5.\r\n"
                                       "\r\n"
                                       "Scramble Options..., in the Options \r\n"
                                       "menu, chooses which words change \r\n"
                                       "(the shortest, and what share of \r\n"
                                       "them), how (shuffle, swap two \r\n"
                                       "letters, or put other letters in \r\n"
                                       "their place), which letters may \r\n"
                                       "move, and a word list of real words \r\n"
                                       "the scrambled words must not become.\r\n"
                                       "\r\n"
                                       "Every run starts from a seed, a \r\n"
                                       "number from 0 to 4294967295. The \r\n"
                                       "Options show the last run's seed; \r\n"
                                       "choose Fixed to start every run \r\n"
                                       "from one seed: the same text and \r\n"
                                       "options then give the same result.\r\n"
                                       "\r\n"
                                       "Save Answer Key..., in the File \r\n"
                                       "menu, writes each word the last run \r\n"
                                       "changed beside its original, as a \r\n"
                                       "CSV file for a spreadsheet.\r\n"
                                       "\r\n"
                                       "quiffle-cli does the same in a \r\n"
                                       "terminal or a script, with the same \r\n"
                                       "options, and the same seed gives the \r\n"
                                       "same text in both: see \r\n"
                                       "quiffle-cli --help.");

// The banners' taglines.
inline constexpr const char *bannerFreeSoftware =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "quiffle is free software, with the compliments of FLARB:");
inline constexpr const char *bannerWordGames =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Word games, crosswords and a fresh riddle every day at:");
inline constexpr const char *bannerTypingLessons =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Learn to type faster with free ten-minute lessons at:");
inline constexpr const char *bannerAnagrammer =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Like quiffle? Untangle any jumble with FLARB Anagrammer:");
inline constexpr const char *bannerPuzzlers =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Stuck on a clue? Friendly puzzlers are waiting for you @");
inline constexpr const char *bannerTypingPractice =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Typing practice for every keyboard, free of charge @");

// Why a file could not be read or written.
inline constexpr const char *isFifo =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Is a FIFO (named pipe), not a regular file");
inline constexpr const char *isSocket =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Is a socket, not a regular file");
inline constexpr const char *isDevice =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Is a device, not a regular file");
inline constexpr const char *notRegularFile =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Not a regular file");
inline constexpr const char *inputOutputError =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Input/output error");
inline constexpr const char *readError = QUIFFLE_TRANSLATE_NOOP("CoreText", "Read error");
inline constexpr const char *cannotOpenFile =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Cannot open file");
inline constexpr const char *notEnoughMemory =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Not enough memory");
inline constexpr const char *emptyFileName =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "The file name is empty");
inline constexpr const char *alreadyWritten =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "The file is already written");
inline constexpr const char *fileLocked =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "The file is locked by another process");
inline constexpr const char *fileMoved =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "The file was moved while it was being opened");
inline constexpr const char *linkTargetLost =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot find the file the symbolic link leads to");
inline constexpr const char *valueBreaksLine =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "The value holds a line break or a NUL character");
inline constexpr const char *invalidSectionName =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Invalid section name");
inline constexpr const char *invalidKeyName =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Invalid key name");
inline constexpr const char *settingsFileTooLarge =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "The file is larger than 1 MiB, so it is left as it is; "
                                       "settings changed now are kept until the program ends");

// The font descriptor reader's complaints.
inline constexpr const char *lineTooLong = QUIFFLE_TRANSLATE_NOOP("CoreText", "Line too long");
inline constexpr const char *invalidStringConstant =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Invalid string constant");
inline constexpr const char *identifierExpected =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Identifier expected");
inline constexpr const char *stringExpected = QUIFFLE_TRANSLATE_NOOP("CoreText", "String expected");
inline constexpr const char *numberExpected = QUIFFLE_TRANSLATE_NOOP("CoreText", "Number expected");
inline constexpr const char *invalidBinaryValue =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Invalid binary value");
inline constexpr const char *invalidPropertyValue =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Invalid property value");
inline constexpr const char *invalidPropertyPath =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Invalid property path");

// Why a pattern of kept spans cannot be used, where RE2 finds nothing wrong.
inline constexpr const char *emptyPattern =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "an empty pattern keeps nothing");
inline constexpr const char *patternOverLines = QUIFFLE_TRANSLATE_NOOP(
    "CoreText", "a pattern is matched within a line and cannot hold a line break");

// Core's composed texts: %1, %2 ... stand for the parts core puts in (withParts()).
inline constexpr const char *versionRelease =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Version %1.%2 Release %3.%4");
// Which of a run's lists cannot be read, before why.
inline constexpr const char *wordListProblem = QUIFFLE_TRANSLATE_NOOP("CoreText", "word list: %1");
inline constexpr const char *keepWordsProblem =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "words to keep: %1");
// Why a word list cannot be read; the most particular first.
inline constexpr const char *wordListEncoding =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot read '%1': its words are in %2, and only UTF-8 and "
                                       "ISO8859-1 dictionaries are read");
inline constexpr const char *wordListNotUtf8 =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot read '%1': it is not UTF-8 text");
inline constexpr const char *wordListTooLarge = QUIFFLE_TRANSLATE_NOOP(
    "CoreText", "cannot read '%1': it is larger than 256 MiB, the most a word list may hold");
inline constexpr const char *cannotReadBecause =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot read '%1': %2");
inline constexpr const char *cannotReadNamed =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot read '%1'");
inline constexpr const char *cannotOpenNamed =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot open '%1': %2");
// Why a file could not be replaced; the system's reason after the colon.
inline constexpr const char *cannotKeepCopy =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot keep a copy of the old text: %1");
inline constexpr const char *cannotFollowLink =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot follow the symbolic link: %1");
// Why a stimulus list's words or lexicon cannot be used, and why its file cannot be
// written; %1 is the input as its message names it ('a path' in quotes).
inline constexpr const char *stimulusLexiconProblem =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "lexicon: %1");
inline constexpr const char *cannotReadInput =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot read %1: %2");
inline constexpr const char *notATextFile =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "it is not a text file");
inline constexpr const char *inputNotUtf8 =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "%1 is not UTF-8 text");
inline constexpr const char *inputHoldsNoWords =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "%1 holds no words");
inline constexpr const char *inputHasNoColumn =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "%1 has no '%2' column");
inline constexpr const char *inputFieldCount =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "%1 line %2: %3 fields where the header has %4");
inline constexpr const char *inputTooLarge =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "'%1' is larger than %2 MiB");
inline constexpr const char *cannotWriteNamed =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot write '%1': %2");
inline constexpr const char *cannotCreateNamed =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "cannot create '%1': %2");
// The font descriptor reader's composed complaints.
inline constexpr const char *onLine = QUIFFLE_TRANSLATE_NOOP("CoreText", "%1 on line %2");
inline constexpr const char *errorReading =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Error reading %1: %2");
inline constexpr const char *ancestorNotFound =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Ancestor for '%1' not found");
inline constexpr const char *classNotFound =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Class %1 not found");
inline constexpr const char *propertyMissing =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "Property %1 does not exist");
inline constexpr const char *componentExists =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "A component named %1 already exists");
inline constexpr const char *invalidComponentName =
    QUIFFLE_TRANSLATE_NOOP("CoreText", "'%1' is not a valid component name");
inline constexpr const char *quotedExpected = QUIFFLE_TRANSLATE_NOOP("CoreText", "'%1' expected");
inline constexpr const char *expected = QUIFFLE_TRANSLATE_NOOP("CoreText", "%1 expected");

// Every whole text above, for the window's lookup.
inline constexpr std::array wholeTexts{
    applicationTitle,
    swappedTitle,
    noticeOfRights,
    noVersionNumber,
    quotation,
    instructions,
    instructionsLettersNote,
    instructionsOptionsNote,
    bannerFreeSoftware,
    bannerWordGames,
    bannerTypingLessons,
    bannerAnagrammer,
    bannerPuzzlers,
    bannerTypingPractice,
    isFifo,
    isSocket,
    isDevice,
    notRegularFile,
    inputOutputError,
    readError,
    cannotOpenFile,
    notEnoughMemory,
    emptyFileName,
    alreadyWritten,
    fileLocked,
    fileMoved,
    linkTargetLost,
    valueBreaksLine,
    invalidSectionName,
    invalidKeyName,
    settingsFileTooLarge,
    lineTooLong,
    invalidStringConstant,
    identifierExpected,
    stringExpected,
    numberExpected,
    invalidBinaryValue,
    invalidPropertyValue,
    invalidPropertyPath,
    emptyPattern,
    patternOverLines,
    notATextFile,
};

// Every composed text above, the most particular of each kind first: the window
// takes a text apart by the first pattern it matches.
inline constexpr std::array patterns{
    versionRelease,         wordListProblem,      keepWordsProblem,  wordListEncoding,
    wordListNotUtf8,        wordListTooLarge,     cannotReadBecause, cannotReadNamed,
    cannotOpenNamed,        cannotKeepCopy,       cannotFollowLink,  onLine,
    errorReading,           ancestorNotFound,     classNotFound,     propertyMissing,
    componentExists,        invalidComponentName, quotedExpected,    expected,
    stimulusLexiconProblem, cannotReadInput,      inputNotUtf8,      inputHoldsNoWords,
    inputHasNoColumn,       inputFieldCount,      inputTooLarge,     cannotWriteNamed,
    cannotCreateNamed,
};

// The pattern with its parts put in for %1, %2 ..., in one pass, so that a part
// holding "%2" is never filled in again.
std::string withParts(std::string_view pattern, std::initializer_list<std::string_view> parts);

} // namespace quiffle::texts
