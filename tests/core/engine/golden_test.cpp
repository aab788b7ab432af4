// Golden vectors: seeded outputs written down as they are, so that any change to what a
// seed gives fails here. A deliberate change takes a new version of the algorithm's
// name (core/engine/algorithms.h) and new vectors, and the README says so.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/csvkey.h"
#include "core/engine/recipefields.h"
#include "core/engine/scramblerun.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

// Plain ASCII. In every row of this text the words of up to three letters stay as they are; those
// of four, such as text, can change. The apostrophe of letters' is no part of the word: it stays
// last while the letters before it move.
const char *const goldenEnglish =
    "Reading a scrambled text is easier than it looks, says the research from Cambridge "
    "University: the letters' order hardly matters.";
// Cyrillic, Greek, accented Latin, Hindi and Thai in one text. The third word writes its accented
// letters as e and U+0301, two code points that must move as one: swap-end turns its last pair, d
// and the accented e, round with the accent still on the e. U+00EF and U+00E7 further on are
// single code points. The Thai at the end has no spaces and comes out unchanged in each row of
// this text.
const char *const goldenAlphabets =
    "\u041F\u0440\u0438\u0432\u0435\u0441\u0442\u0432\u0443\u044E "
    "\u0444\u0438\u043B\u043E\u0441\u043E\u0444\u0438\u044E, "
    "\u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC \u03B3\u03C1\u03AC\u03BC\u03BC\u03B1"
    "\u03C4\u03B1, e\u0301tude\u0301 na\u00EFve fa\u00E7ade, "
    "\u092D\u093E\u0930\u0924\u0940\u092F \u092D\u093E\u0937\u093E\u090F\u0901, "
    "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22\u0E21\u0E32\u0E01";
// Letters here move in clusters. In the shuffle row's Hindi, U+0926 U+094D U+092F U+093E goes
// whole to the second place of its word, ahead of U+0936 U+094D U+0935; a cut at the joining sign
// U+094D would break the syllable. In the Thai, U+0E23 U+0E30 and U+0E0A U+0E32 trade places as
// pairs, and a vowel written before its consonant, as in U+0E40 U+0E17, stays with it.
const char *const goldenThaiAndHindi =
    "\u0E1B\u0E23\u0E30\u0E40\u0E17\u0E28\u0E44\u0E17\u0E22\u0E21\u0E35\u0E1B\u0E23\u0E30"
    "\u0E0A\u0E32\u0E01\u0E23\u0E1B\u0E23\u0E30\u0E21\u0E32\u0E13\u0E2B\u0E01\u0E2A\u0E34"
    "\u0E1A\u0E25\u0E49\u0E32\u0E19\u0E04\u0E19 \u0E41\u0E25\u0E30 "
    "\u0935\u093F\u0936\u094D\u0935\u0935\u093F\u0926\u094D\u092F\u093E\u0932\u092F "
    "\u0905\u0928\u0941\u0938\u0902\u0927\u093E\u0928";
// Spans that --keep=all leaves alone, inline and fenced code among them, with ordinary words
// around them that still change. GoldenKey expects lines and columns counted in this text, so an
// edit here shifts its rows too.
const char *const goldenWithSpans =
    "Visit https://example.com/index.html and call `foo_bar()` now\nPlease write to "
    "research.team@example.org, @someone #hashtag {name} %1$d <mask>\n```\ncode stays "
    "exactly\n```\nCambridge University: the letters order hardly matters.";
// Spans with Cyrillic inside. Its rows keep different sets: with urls,emails,code the words after
// @ and # are substituted; with handles,hashtags,placeholders those stay, and the mail address and
// the URL change instead, even https to httsp.
const char *const goldenWithSpansOfAlphabets =
    "\u041F\u0438\u0448\u0438\u0442\u0435 \u043D\u0430 "
    "\u043F\u043E\u0447\u0442\u0430@\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444, "
    "@\u041C\u0430\u0440\u0438\u044F #\u043F\u0440\u0438\u0432\u0435\u0442 "
    "{\u0438\u043C\u044F} `\u043A\u043E\u0434 "
    "\u043E\u0441\u0442\u0430\u0451\u0442\u0441\u044F` https://\u043F\u0440\u0438\u043C"
    "\u0435\u0440.\u0440\u0444/\u043F\u0443\u0442\u044C\n\u041F\u0440\u0438\u0432\u0435"
    "\u0442\u0441\u0442\u0432\u0443\u044E \u0444\u0438\u043B\u043E\u0441\u043E\u0444\u0438"
    "\u044E \u0438 \u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC "
    "\u03B3\u03C1\u03AC\u03BC\u03BC\u03B1\u03C4\u03B1";

struct GoldenRow
{
    const char *name;
    const char *text;
    // The full 32 bits are in use: ascii_shuffle_other_seed takes 4294967295, the largest value
    // that fits.
    std::uint32_t seed;
    // Written as on the command line: --name=value, or --name alone for a switch. An empty list
    // leaves the recipe's defaults, so such a row records what the defaults give.
    std::vector<std::string> flags; // quiffle-cli's, read through the recipe's table
    const char *expected;
};

// The recipe of a row; "LIST" in a flag is the fixture list of words to keep.
Recipe goldenRecipeOf(const GoldenRow &row)
{
    Recipe recipe;
    recipe.seed = row.seed;
    // A copy, because the list's name may be written into it and the row is const.
    for (std::string flag : row.flags) {
        // Other flags pass unchanged, since find gives npos for them; 4 is the length of LIST.
        if (const std::size_t at = flag.find("LIST"); at != std::string::npos)
            flag.replace(at, 4, QUIFFLE_TEST_KEEP_WORDS);
        // The first = divides name from value, so a value may hold more of them.
        const std::size_t equals = flag.find('=');
        // Drops the leading -- and stops before the =: in --gap=2 equals is 5, and substr(2, 3)
        // gives gap. A switch has no =, so equals is npos; npos - 2 is still far past the flag's
        // length and substr runs to the end, which makes --keep-capitalised keep-capitalised.
        const RecipeField *field = recipeFieldByFlag(flag.substr(2, equals - 2));
        EXPECT_NE(field, nullptr) << flag;
        // EXPECT does not leave the function, so an unknown flag needs this check as well before
        // field is used.
        if (field) {
            // A switch carries no value and is parsed from "yes"; other fields get what follows
            // the =, so --mode=swap-end passes swap-end. parse writes into recipe, and a false
            // result fails the test with the flag shown.
            EXPECT_TRUE(field->parse(field->isSwitch ? "yes" : flag.substr(equals + 1), recipe))
                << flag;
        }
    }
    return recipe;
}

class GoldenVector : public ::testing::TestWithParam<GoldenRow>
{
};

TEST_P(GoldenVector, GivesTheRecordedOutput)
{
    // Each row opens a run of its own, so nothing drawn for one row carries over to the next, and
    // rows can be run alone or in any order.
    const Result<std::unique_ptr<ScrambleRun>> run = ScrambleRun::open(goldenRecipeOf(GetParam()));
    // ASSERT, since the next line dereferences run; when open fails, its message is shown.
    ASSERT_TRUE(run.ok()) << run.message();
    // The whole text is compared, with its spaces, punctuation and kept spans, so a byte lost or
    // moved outside the words fails too.
    EXPECT_EQ((*run)->scramble(GetParam().text), GetParam().expected);
}

// ascii_shuffle and unicode_ascii_text expect the same output, so for this text the choice of
// letters must make no difference. ascii_keep_words_of_a_list differs from ascii_swap_start only
// in letters', which the list keeps. The modes show in Reading: swap exchanges neighbours
// (Redaing), --gap=2 two letters with two between them (Riadeng), swap-start the first pair,
// swap-end the last, and substitute puts o for a and k for d (Reoking). With --only=vowels the
// consonants hold their places: Reidang.
INSTANTIATE_TEST_SUITE_P(
    Recorded, GoldenVector,
    ::testing::Values(
        GoldenRow{"ascii_shuffle",
                  goldenEnglish,
                  42u,
                  {},
                  "Ranedig a scebrmlad txet is esiaer tahn it looks, syas the rcaeserh form "
                  "Cbiargmde Uivrnestiy: the letetrs' oredr hldray mteatrs."},
        GoldenRow{"ascii_shuffle_other_seed",
                  goldenEnglish,
                  4294967295u,
                  {},
                  "Rnedaig a secmlrbad txet is eeaisr tahn it looks, syas the rrseceah form "
                  "Crbagidme Uiitenvsry: the lteetrs' oedrr hadrly matetrs."},
        GoldenRow{"ascii_swap",
                  goldenEnglish,
                  42u,
                  {"--mode=swap"},
                  "Redaing a scrambeld txet is esaier tahn it lokos, syas the rseearch form "
                  "Cmabridge Univeristy: the lettres' odrer hadrly mattres."},
        GoldenRow{"ascii_swap_gap_two",
                  goldenEnglish,
                  42u,
                  {"--mode=swap", "--gap=2"},
                  "Riadeng a scraeblmd text is eesiar than it looks, says the raseerch from "
                  "Crmbaidge Ueivnrsity: the lertets' order hlrday martets."},
        GoldenRow{"ascii_swap_start",
                  goldenEnglish,
                  42u,
                  {"--mode=swap-start"},
                  "eRading a csrambled etxt is aesier htan it oloks, asys the ersearch rfom "
                  "aCmbridge nUiversity: the eltters' roder ahrdly amtters."},
        GoldenRow{"ascii_swap_end",
                  goldenEnglish,
                  42u,
                  {"--mode=swap-end"},
                  "Readign a scramblde tetx is easire thna it loosk, sasy the researhc frmo "
                  "Cambrideg Universiyt: the lettesr' ordre hardyl mattesr."},
        GoldenRow{"ascii_substitute",
                  goldenEnglish,
                  42u,
                  {"--mode=substitute"},
                  "Reoking a scrambzid tost is eozier tfon it louqs, seys the rixearch ftem "
                  "Cuqbridge Univergoty: the lettozs' obwer hajvly mattizs."},
        GoldenRow{"ascii_share_and_length",
                  goldenEnglish,
                  7u,
                  {"--share=40", "--min-length=5"},
                  "Rnaiedg a srblcemad text is easier than it looks, says the rcsraeeh from "
                  "Cdiarmbge Uiirnvsety: the letters' order hdalry meartts."},
        GoldenRow{"ascii_shuffle_vowels",
                  goldenEnglish,
                  7u,
                  {"--only=vowels"},
                  "Reidang a scremblad text is easeir than it looks, says the raseerch from "
                  "Cimbradge Univirsety: the letters' order hardly mettars."},
        GoldenRow{"unicode_shuffle",
                  goldenAlphabets,
                  42u,
                  {"--letters=unicode"},
                  "\u041F\u0432\u0443\u0438\u0440\u0435\u0432\u0442\u0441\u044E "
                  "\u0444\u0438\u043E\u0438\u0441\u043E\u043B\u0444\u044E, "
                  "\u03B5\u03BB\u03BA\u03BD\u03B9\u03BB\u03B7\u03AC "
                  "\u03B3\u03C1\u03C4\u03B1\u03BC\u03AC\u03BC\u03B1, e\u0301udte\u0301 "
                  "nv\u00EFae faad\u00E7e, \u092D\u093E\u0924\u0940\u0930\u092F "
                  "\u092D\u093E\u0937\u093E\u090F\u0901, \u0E20\u0E32\u0E29\u0E32\u0E44\u0E17"
                  "\u0E22\u0E07\u0E48\u0E32\u0E22\u0E21\u0E32\u0E01"},
        GoldenRow{"unicode_swap_gap_one",
                  goldenAlphabets,
                  42u,
                  {"--letters=unicode", "--mode=swap", "--gap=1"},
                  "\u041F\u0440\u0435\u0432\u0438\u0441\u0442\u0432\u0443\u044E "
                  "\u0444\u0438\u043B\u043E\u0441\u0438\u0444\u043E\u044E, "
                  "\u03B5\u03B7\u03BB\u03BB\u03BD\u03B9\u03BA\u03AC "
                  "\u03B3\u03BC\u03AC\u03C1\u03BC\u03B1\u03C4\u03B1, e\u0301dute\u0301 "
                  "nv\u00EFae fada\u00E7e, \u092D\u093E\u0930\u0924\u0940\u092F "
                  "\u092D\u093E\u0937\u093E\u090F\u0901, \u0E20\u0E32\u0E29\u0E32\u0E44\u0E17"
                  "\u0E22\u0E07\u0E48\u0E32\u0E22\u0E21\u0E32\u0E01"},
        GoldenRow{"unicode_swap_start",
                  goldenAlphabets,
                  42u,
                  {"--letters=unicode", "--mode=swap-start"},
                  "\u0440\u041F\u0438\u0432\u0435\u0441\u0442\u0432\u0443\u044E "
                  "\u0438\u0444\u043B\u043E\u0441\u043E\u0444\u0438\u044E, "
                  "\u03BB\u03B5\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC "
                  "\u03C1\u03B3\u03AC\u03BC\u03BC\u03B1\u03C4\u03B1, te\u0301ude\u0301 "
                  "an\u00EFve af\u00E7ade, \u0930\u092D\u093E\u0924\u0940\u092F "
                  "\u092D\u093E\u0937\u093E\u090F\u0901, \u0E20\u0E32\u0E29\u0E32\u0E44\u0E17"
                  "\u0E22\u0E07\u0E48\u0E32\u0E22\u0E21\u0E32\u0E01"},
        GoldenRow{"unicode_swap_end",
                  goldenAlphabets,
                  42u,
                  {"--letters=unicode", "--mode=swap-end"},
                  "\u041F\u0440\u0438\u0432\u0435\u0441\u0442\u0432\u044E\u0443 "
                  "\u0444\u0438\u043B\u043E\u0441\u043E\u0444\u044E\u0438, "
                  "\u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03AC\u03BA "
                  "\u03B3\u03C1\u03AC\u03BC\u03BC\u03B1\u03B1\u03C4, e\u0301tue\u0301d "
                  "na\u00EFev fa\u00E7aed, \u092D\u093E\u0930\u092F\u0924\u0940 "
                  "\u092D\u093E\u0937\u093E\u090F\u0901, \u0E20\u0E32\u0E29\u0E32\u0E44\u0E17"
                  "\u0E22\u0E07\u0E48\u0E32\u0E22\u0E21\u0E32\u0E01"},
        GoldenRow{"unicode_substitute",
                  goldenAlphabets,
                  42u,
                  {"--letters=unicode", "--mode=substitute"},
                  "\u041F\u0440\u0438\u043A\u044D\u0441\u0442\u0432\u0443\u044E "
                  "\u0444\u0438\u043B\u043E\u0441\u043E\u045F\u044B\u044E, "
                  "\u03B5\u03BB\u03C0\u03CC\u03BD\u03B9\u03BA\u03AC "
                  "\u03B3\u03BB\u03CE\u03BC\u03BC\u03B1\u03C4\u03B1, e\u0301gide\u0301 "
                  "na\u0173qe fa\u00E7ice, \u092D\u093E\u0930\u0924\u0940\u092F "
                  "\u092D\u093E\u0937\u093E\u090F\u0901, \u0E20\u0E32\u0E29\u0E32\u0E44\u0E17"
                  "\u0E22\u0E07\u0E48\u0E32\u0E22\u0E21\u0E32\u0E01"},
        GoldenRow{"unicode_shuffle_consonants_half",
                  goldenAlphabets,
                  99u,
                  {"--letters=unicode", "--only=consonants", "--share=50"},
                  "\u041F\u0440\u0438\u0442\u0435\u0432\u0432\u0441\u0443\u044E "
                  "\u0444\u0438\u043B\u043E\u0441\u043E\u0444\u0438\u044E, "
                  "\u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC "
                  "\u03B3\u03C1\u03AC\u03BC\u03BC\u03B1\u03C4\u03B1, e\u0301tude\u0301 "
                  "na\u00EFve fa\u00E7ade, \u092D\u093E\u0930\u0924\u0940\u092F "
                  "\u092D\u093E\u0937\u093E\u090F\u0901, \u0E20\u0E32\u0E29\u0E32\u0E44\u0E17"
                  "\u0E22\u0E07\u0E48\u0E32\u0E22\u0E21\u0E32\u0E01"},
        GoldenRow{"unicode_thai_and_hindi",
                  goldenThaiAndHindi,
                  5u,
                  {"--letters=unicode"},
                  "\u0E1B\u0E23\u0E30\u0E40\u0E17\u0E44\u0E17\u0E28\u0E22\u0E21\u0E35\u0E1B"
                  "\u0E0A\u0E32\u0E23\u0E30\u0E01\u0E23\u0E1B\u0E21\u0E32\u0E23\u0E30\u0E13"
                  "\u0E2B\u0E01\u0E2A\u0E34\u0E1A\u0E25\u0E49\u0E32\u0E19\u0E04\u0E19 "
                  "\u0E41\u0E25\u0E30 \u0935\u093F\u0926\u094D\u092F\u093E\u0936\u094D\u0935"
                  "\u0932\u0935\u093F\u092F \u0905\u0927\u093E\u0928\u0941\u0938\u0902\u0928"},
        GoldenRow{"unicode_thai_and_hindi_swap",
                  goldenThaiAndHindi,
                  5u,
                  {"--letters=unicode", "--mode=swap"},
                  "\u0E1B\u0E40\u0E17\u0E23\u0E30\u0E28\u0E44\u0E17\u0E22\u0E21\u0E35\u0E1B"
                  "\u0E0A\u0E32\u0E23\u0E30\u0E01\u0E23\u0E1B\u0E21\u0E32\u0E23\u0E30\u0E13"
                  "\u0E2B\u0E01\u0E2A\u0E34\u0E1A\u0E25\u0E49\u0E32\u0E19\u0E04\u0E19 "
                  "\u0E41\u0E25\u0E30 \u0935\u093F\u0936\u094D\u0935\u0926\u094D\u092F\u093E"
                  "\u0935\u093F\u0932\u092F \u0905\u0928\u0941\u0927\u093E\u0938\u0902\u0928"},
        GoldenRow{"unicode_ascii_text",
                  goldenEnglish,
                  42u,
                  {"--letters=unicode"},
                  "Ranedig a scebrmlad txet is esiaer tahn it looks, syas the rcaeserh form "
                  "Cbiargmde Uivrnestiy: the letetrs' oredr hldray mteatrs."},
        GoldenRow{"ascii_keep_every_kind",
                  goldenWithSpans,
                  42u,
                  {"--keep=all"},
                  "Viist https://example.com/index.html and clal `foo_bar()` now\nPalsee "
                  "wtire to research.team@example.org, @someone #hashtag {name} %1$d "
                  "<mask>\n```\ncode stays exactly\n```\nCrbagidme Uentirvisy: the leterts "
                  "oedrr hdalry mtaters."},
        GoldenRow{"ascii_keep_swap_capitals_and_a_pattern",
                  goldenWithSpans,
                  42u,
                  {"--keep=all", "--mode=swap", "--keep-capitalised", "--keep-pattern=hard\\w+"},
                  "Visit https://example.com/index.html and clal `foo_bar()` now\nPlease "
                  "wirte to research.team@example.org, @someone #hashtag {name} %1$d "
                  "<mask>\n```\ncode stays exactly\n```\nCambridge University: the lettres "
                  "odrer hardly mtaters."},
        GoldenRow{"ascii_keep_words_of_a_list",
                  goldenEnglish,
                  42u,
                  {"--mode=swap-start", "--keep-words=LIST"},
                  "eRading a csrambled etxt is aesier htan it oloks, asys the ersearch rfom "
                  "aCmbridge nUiversity: the letters' roder ahrdly amtters."},
        GoldenRow{"unicode_keep_every_kind",
                  goldenWithSpansOfAlphabets,
                  7u,
                  {"--letters=unicode", "--keep=all"},
                  "\u041F\u0438\u0442\u0448\u0438\u0435 \u043D\u0430 "
                  "\u043F\u043E\u0447\u0442\u0430@\u043F\u0440\u0438\u043C\u0435\u0440.\u0440"
                  "\u0444, @\u041C\u0430\u0440\u0438\u044F "
                  "#\u043F\u0440\u0438\u0432\u0435\u0442 {\u0438\u043C\u044F} "
                  "`\u043A\u043E\u0434 \u043E\u0441\u0442\u0430\u0451\u0442\u0441\u044F` "
                  "https://\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444/\u043F\u0443"
                  "\u0442\u044C\n\u041F\u0442\u0440\u0432\u0435\u0432\u0441\u0438\u0443\u0442"
                  "\u044E \u0444\u043E\u043E\u043B\u0444\u0441\u0438\u0438\u044E \u0438 "
                  "\u03B5\u03BB\u03B9\u03BA\u03BD\u03B7\u03BB\u03AC "
                  "\u03B3\u03C4\u03AC\u03BC\u03C1\u03B1\u03BC\u03B1"},
        GoldenRow{"unicode_keep_substitute",
                  goldenWithSpansOfAlphabets,
                  7u,
                  {"--letters=unicode", "--keep=urls,emails,code", "--mode=substitute"},
                  "\u041F\u0451\u045C\u0438\u0442\u0435 \u043D\u0430 "
                  "\u043F\u043E\u0447\u0442\u0430@\u043F\u0440\u0438\u043C\u0435\u0440.\u0440"
                  "\u0444, @\u041C\u0430\u0437\u0454\u044F "
                  "#\u043F\u043B\u043E\u0432\u0435\u0442 {\u0438\u043C\u044F} "
                  "`\u043A\u043E\u0434 \u043E\u0441\u0442\u0430\u0451\u0442\u0441\u044F` "
                  "https://\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444/\u043F\u0443"
                  "\u0442\u044C\n\u041F\u0440\u0438\u0432\u0435\u0442\u043D\u043C\u0432\u0443"
                  "\u044E \u0444\u0435\u0434\u043E\u0441\u043E\u0444\u0438\u044E \u0438 "
                  "\u03B5\u03BB\u03C0\u03AD\u03BD\u03B9\u03BA\u03AC "
                  "\u03B3\u03B6\u03CA\u03BC\u03BC\u03B1\u03C4\u03B1"},
        GoldenRow{"unicode_keep_swap_end_half",
                  goldenWithSpansOfAlphabets,
                  7u,
                  {"--letters=unicode", "--keep=handles,hashtags,placeholders", "--mode=swap-end",
                   "--share=50"},
                  "\u041F\u0438\u0448\u0438\u0435\u0442 \u043D\u0430 "
                  "\u043F\u043E\u0447\u0442\u0430@\u043F\u0440\u0438\u043C\u0440\u0435.\u0440"
                  "\u0444, @\u041C\u0430\u0440\u0438\u044F "
                  "#\u043F\u0440\u0438\u0432\u0435\u0442 {\u0438\u043C\u044F} "
                  "`\u043A\u043E\u0434 \u043E\u0441\u0442\u0430\u0451\u0442\u0441\u044F` "
                  "httsp://\u043F\u0440\u0438\u043C\u0440\u0435.\u0440\u0444/\u043F\u0443"
                  "\u044C\u0442\n\u041F\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443"
                  "\u044E \u0444\u0438\u043B\u043E\u0441\u043E\u0444\u0438\u044E \u0438 "
                  "\u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03AC\u03BA "
                  "\u03B3\u03C1\u03AC\u03BC\u03BC\u03B1\u03C4\u03B1"}),
    quiffle::testing::rowName);

// The key of a run is seeded output too: its rows and their measures.
TEST(GoldenKey, GivesTheRecordedRows)
{
    Recipe recipe;
    recipe.seed = 42;
    // A mask with the kinds joined by |. Code and URLs are left alone and have no rows; mail
    // addresses, hashtags and placeholders are not in the mask, which is why team, hashtag and
    // name are scrambled below.
    recipe.options.keepKinds =
        static_cast<unsigned>(KeepKind::code) | static_cast<unsigned>(KeepKind::urls);
    // Words that the share passes over, such as Please and Cambridge, get no row in the key.
    recipe.options.sharePercent = 50;
    ScrambleRun run(recipe);
    CsvKeySink sink;
    // The sink has to be set before scramble, or the rows would have nowhere to go. It is passed
    // by address, so it must live through that call.
    run.setKeySink(&sink);
    (void)run.scramble(goldenWithSpans);
    // A row is line, column, original, scrambled, distance, displaced, max_shift and open_bigrams;
    // lines and columns count from 1. From write to witre, r moves two places right and i and t
    // one left: three letters displaced, a largest shift of 2, and a distance of 2, as two swaps
    // of neighbours do it. The last figure agrees with counting ordered pairs of letters at most
    // three places apart: write has nine, seven are still such pairs in witre, and 7/9 is 0.7778.
    EXPECT_EQ(sink.rows(),
              "1,1,Visit,Viist,1,2,1,0.8889\r\n1,42,call,clal,1,2,1,0.8333\r\n2,8,write,wi"
              "tre,2,3,2,0.7778\r\n2,26,team,taem,1,2,1,0.8333\r\n2,54,hashtag,haathsg,3,4"
              ",3,0.6000\r\n2,63,name,nmae,1,2,1,0.8333\r\n6,35,order,oerdr,2,3,2,0.7778\r"
              "\n6,48,matters,meattrs,2,3,3,0.6000\r\n");
}

} // namespace
