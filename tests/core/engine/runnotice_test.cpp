// A run that changes nothing, or leaves the letters of another alphabet alone, says
// why; a run that changed what it could says nothing more. The watch gives the same
// answer however the text is cut into pieces.
#include "core/engine/runnotice.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/engine/scramblerun.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

// One text and recipe with the notice expected. An empty kind means that no notice may come, and
// the script is then not looked at.
struct NoticeRow
{
    const char *name;
    std::string text;
    void (*change)(Recipe &);
    std::optional<RunNotice::Kind> kind;
    const char *script;
};

class Notice : public ::testing::TestWithParam<NoticeRow>
{
};

TEST_P(Notice, TellsWhyNothingOrNotAllChanged)
{
    const NoticeRow &row = GetParam();
    Recipe recipe;
    // A fixed seed gives the same output each time.
    recipe.seed = 3;
    row.change(recipe);
    const std::string out = ScrambleRun(recipe).scramble(row.text);
    const std::optional<RunNotice> whole = runNotice(row.text, out, recipe);
    // Fatal, because the lines below dereference both values. Rows without a notice end at the
    // return.
    ASSERT_EQ(whole.has_value(), row.kind.has_value());
    if (!whole)
        return;
    EXPECT_EQ(whole->kind, *row.kind);
    EXPECT_EQ(whole->script, row.script);
    EXPECT_FALSE(noticeText(*whole, recipe).empty());
    // In pieces of three bytes, the output a piece behind its input, as a stream has it.
    NoticeWatch watch(recipe);
    // Counts the output bytes already handed over.
    std::size_t given = 0;
    // Three bytes at a time cut two-byte Cyrillic and Arabic letters in half, so the watch has to
    // join letters across pieces.
    for (std::size_t at = 0; at < row.text.size(); at += 3) {
        watch.sawInput(std::string_view(row.text).substr(at, 3));
        // The first input piece has no output yet. For the 16 bytes of "2027-01-04 12:00" there
        // are six input pieces and five output pieces here, 15 bytes in all.
        if (at >= 3) {
            watch.sawOutput(std::string_view(out).substr(given, 3));
            given += 3;
        }
    }
    // Hands over the rest, the last single byte in that example, before the notice is asked for.
    watch.sawOutput(std::string_view(out).substr(given));
    const std::optional<RunNotice> pieces = watch.notice();
    ASSERT_TRUE(pieces.has_value());
    EXPECT_EQ(pieces->kind, whole->kind);
}

using Kind = RunNotice::Kind;
// Leaves the recipe as it is, with the default rule for letters.
void rule(Recipe &) {}
void unicode(Recipe &r)
{
    r.letters = LetterRule::unicode;
}

// The same kind of text appears on both sides of a condition. Russian gets a notice under the
// default rule and none under unicode; Arabic alongside English gives otherAlphabetLeft, where a
// text wholly in another alphabet gives otherAlphabet. The longest word of the tooShort row has
// three letters.
INSTANTIATE_TEST_SUITE_P(
    Table, Notice,
    ::testing::Values(
        NoticeRow{"english_changes_and_says_nothing", "Reading scrambled sentences", rule,
                  std::nullopt, ""},
        NoticeRow{"russian_under_the_default_rule",
                  "\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e "
                  "\u0444\u0438\u043b\u043e\u0441\u043e\u0444\u0438\u044e",
                  rule, Kind::otherAlphabet, "Cyrillic"},
        NoticeRow{"thai_under_the_default_rule", "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22", rule,
                  Kind::otherAlphabet, "Thai"},
        NoticeRow{"english_beside_arabic",
                  "Reading \u0627\u0644\u0639\u0631\u0628\u064a\u0629 sentences", rule,
                  Kind::otherAlphabetLeft, "Arabic"},
        NoticeRow{"russian_under_every_alphabet",
                  "\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e", unicode,
                  std::nullopt, ""},
        NoticeRow{"digits_only", "2027-01-04 12:00", rule, Kind::noLetters, ""},
        NoticeRow{"short_words_only", "the cat sat on a mat", rule, Kind::tooShort, ""},
        NoticeRow{"five_letters_and_a_gap_of_two", "house mouse",
                  [](Recipe &r) {
                      r.options.mode = ChangeMode::swap;
                      r.options.gap = 2;
                  },
                  Kind::noRoomForGap, ""},
        NoticeRow{"share_of_none", "Reading scrambled sentences",
                  [](Recipe &r) { r.options.sharePercent = 0; }, Kind::noShare, ""}),
    quiffle::testing::rowName);

} // namespace
