/*
 * Pins down how ShortenPathToWidth cuts a path to a pixel width by trying a fixed sequence of
 * shorter forms. Each row lists those forms, and the parameterised tests use them twice: once for
 * the answer at a range of widths, once for the order in which forms are measured. The text
 * measure is passed in as a callback, so the tests replace a real font with simple arithmetic or a
 * recorder. Separate tests cover empty paths, the exact text handed to the measure and odd runs of
 * slashes.
 */
#include "core/windows/pathshorten.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// With one pixel per byte a width is simply a byte count, so expectedAt can compare it with
// form.size() directly.
int onePixelPerByte(std::string_view text)
{
    return static_cast<int>(text.size());
}

struct ShorteningRow
{
    const char *name;
    std::string path;
    std::vector<std::string> forms; // longest first, each shorter form used once the
                                    // longer one no longer fits
};

// What the shortening must give at a width, from the row's forms.
std::string expectedAt(const ShorteningRow &row, int width)
{
    // The first form that fits wins, not the longest. For "/.a/b/c.txt" the second form has 12
    // bytes against 11 for the first, so it is skipped at width 12 and is too wide at 10.
    for (const std::string &form : row.forms)
        if (static_cast<int>(form.size()) <= width)
            return form;
    // The last form is the answer even when it is too wide, as at negative widths. The list must
    // therefore hold at least one form.
    return row.forms.back();
}

} // namespace

class PathShortening : public ::testing::TestWithParam<ShorteningRow>
{
};

TEST_P(PathShortening, GivesTheLongestFormThatFitsAtEveryWidth)
{
    const ShorteningRow &row = GetParam();
    // The range starts 3 above the full length, where nothing needs cutting, and runs through 0 to
    // -3, where even an empty name does not fit.
    for (int width = static_cast<int>(row.path.size()) + 3; width >= -3; --width)
        EXPECT_EQ(ShortenPathToWidth(row.path, width, onePixelPerByte), expectedAt(row, width))
            << "width " << width;
}

// A form longer than the one before it is never the answer at any width, so only
// the order of the forms tried shows whether one was skipped.
TEST_P(PathShortening, TriesEveryFormInTurn)
{
    const ShorteningRow &row = GetParam();
    std::vector<std::string> measured;
    // The recorder reports 1 pixel for whatever it is given, which is over the width of 0 passed
    // below, so each measured form is rejected and the next one follows.
    const TextWidth neverFits = [&](std::string_view text) {
        measured.emplace_back(text);
        return 1;
    };
    EXPECT_EQ(ShortenPathToWidth(row.path, 0, neverFits), row.forms.back());
    // The last form is returned without being measured, since there is nothing shorter to fall
    // back on. For "story.txt", which has a single form, the measure is not called at all.
    const std::vector<std::string> triedBeforeTheLast(row.forms.begin(), row.forms.end() - 1);
    EXPECT_EQ(measured, triedBeforeTheLast);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PathShortening,
    ::testing::Values(
        ShorteningRow{"AbsolutePathKeepsItsLeadingSlash",
                      "/home/me/Docs/story.txt",
                      {"/home/me/Docs/story.txt", "/.../me/Docs/story.txt", "/.../Docs/story.txt",
                       "/.../story.txt", ".../story.txt", "story.txt"}},
        ShorteningRow{"RelativePath",
                      "me/Docs/story.txt",
                      {"me/Docs/story.txt", ".../Docs/story.txt", ".../story.txt", "story.txt"}},
        ShorteningRow{"NameWithoutFoldersIsShownWhole", "story.txt", {"story.txt"}},
        ShorteningRow{"FileAtTheRoot", "/story.txt", {"/story.txt", "story.txt"}},
        ShorteningRow{"DotFoldersAreOrdinaryFolders",
                      "/home/me/.config/app/settings.txt",
                      {"/home/me/.config/app/settings.txt", "/.../me/.config/app/settings.txt",
                       "/.../.config/app/settings.txt", "/.../app/settings.txt",
                       "/.../settings.txt", ".../settings.txt", "settings.txt"}},
        ShorteningRow{"ShortDotFolderFirst",
                      "/.a/b/c.txt",
                      {"/.a/b/c.txt", "/.../b/c.txt", "/.../c.txt", ".../c.txt", "c.txt"}},
        ShorteningRow{"ParentFolderPrefix",
                      "../up/x.txt",
                      {"../up/x.txt", ".../up/x.txt", ".../x.txt", "x.txt"}},
        ShorteningRow{"ColonIsAnOrdinaryCharacter",
                      "/media/C:/x.txt",
                      {"/media/C:/x.txt", "/.../C:/x.txt", "/.../x.txt", ".../x.txt", "x.txt"}},
        ShorteningRow{"PathEndingInASlashHasAnEmptyName",
                      "/home/me/",
                      {"/home/me/", "/.../me/", "/.../", ".../", ""}}),
    rowName);

TEST(PathShortening, EmptyPathGivesEmptyText)
{
    EXPECT_EQ(ShortenPathToWidth("", 100, onePixelPerByte), "");
    EXPECT_EQ(ShortenPathToWidth("", -1, onePixelPerByte), "");
}

TEST(PathShortening, MeasuresTheWholeDisplayedText)
{
    // At 10 pixels per byte, "/.../Docs/story.txt" needs 190 and "/.../story.txt" exactly 140. A
    // width equal to the measure counts as fitting, so the search stops there and measures nothing
    // shorter.
    std::vector<std::string> measured;
    const TextWidth tenPixelsPerByte = [&](std::string_view text) {
        measured.emplace_back(text);
        return static_cast<int>(text.size()) * 10;
    };
    EXPECT_EQ(ShortenPathToWidth("/home/me/Docs/story.txt", 140, tenPixelsPerByte),
              "/.../story.txt");
    EXPECT_EQ(measured,
              (std::vector<std::string>{"/home/me/Docs/story.txt", "/.../me/Docs/story.txt",
                                        "/.../Docs/story.txt", "/.../story.txt"}));
}

TEST(PathShortening, OddSlashRunsEndInTheName)
{
    // Width 0 forces the search to its end, the text after the last slash. That is empty for "//"
    // and "////". Paths that already contain "..." and a folder of 5000 characters must also
    // finish there.
    for (const std::string &path :
         std::vector<std::string>{"//", "///a//b//c.txt", "/.../x.txt", "a/.../b/x.txt", "////",
                                  "/" + std::string(5000, 'a') + "/x.txt"})
        EXPECT_EQ(ShortenPathToWidth(path, 0, onePixelPerByte), path.substr(path.rfind('/') + 1))
            << path;
}
