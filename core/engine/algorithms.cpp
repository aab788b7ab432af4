/*
 * Gives the versioned names of the algorithms behind a seeded output, and joins them with the ICU
 * and Unicode versions into one text. algorithmsText() takes each name from the same function or
 * constant that other callers use, so a version is changed in one place.
 */
#include "core/engine/algorithms.h"

#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include "core/engine/derivedseed.h"

namespace quiffle::engine {

std::string_view modeAlgorithm(ChangeMode mode)
{
    switch (mode) {
    case ChangeMode::shuffle:
        return "shuffle/1";
    case ChangeMode::swap:
        return "swap/1";
    case ChangeMode::swapStart:
        return "swap-start/1";
    case ChangeMode::swapEnd:
        return "swap-end/1";
    case ChangeMode::substitute:
        return "substitute/1";
    }
    // Reached only by a value that is none of the modes above.
    return "shuffle/1";
}

std::string_view lettersAlgorithm(LetterRule rule)
{
    return rule == LetterRule::unicode ? "unicode/1" : "ascii/1";
}

std::string unicodeVersionText()
{
    UVersionInfo version;
    u_getUnicodeVersion(version);
    // ICU writes a terminated string here, and the return copies it before the array goes.
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return text;
}

std::string algorithmsText()
{
    std::string modes;
    // A new mode has to be added to this list as well as to the switch in modeAlgorithm().
    for (const ChangeMode mode : {ChangeMode::shuffle, ChangeMode::swap, ChangeMode::swapStart,
                                  ChangeMode::swapEnd, ChangeMode::substitute})
        modes += (modes.empty() ? "" : " ") + std::string(modeAlgorithm(mode));
    return "modes: " + modes + "\n" +
           "letters: " + std::string(lettersAlgorithm(LetterRule::ascii)) + " " +
           std::string(lettersAlgorithm(LetterRule::unicode)) + " (ICU " + icuVersionText() +
           ", Unicode " + unicodeVersionText() + ")\n" +
           "kept spans: " + std::string(keptSpansAlgorithm) + "\n" +
           "seed derivation: " + derivedSeedAlgorithm + "\n";
}

} // namespace quiffle::engine
