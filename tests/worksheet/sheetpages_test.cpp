// The worksheet on paper: a PDF read back with pdftotext holds the title, the
// instruction, every scrambled word in order, the key's pairs on pages of their own
// and the footer's seeds; the large print is large, the dyslexia-friendly layout
// has no italics, and an ODT file holds the same parts a page each.
#include "platform/worksheet/sheetpages.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/worksheet/sheetdocument.h"
#include "tests/support/cupsserver.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

std::string story()
{
    return contentsOf(fs::path(QUIFFLE_WORKSHEET_DATA_DIR) / "lighthouse.txt");
}

// Makes a worksheet from fixed options and the seed 2027, so each run gets the same scrambled
// words and the tests can look for that seed in the footer.
worksheet::Worksheet sheetOf(const std::string &text, int versions, worksheet::SheetParts parts,
                             std::string title = "Mixed-up words")
{
    engine::Recipe recipe;
    recipe.options.minimumLength = 5;
    recipe.options.sharePercent = 40;
    recipe.options.mode = ChangeMode::swap;
    worksheet::Request request;
    request.title = std::move(title);
    request.instruction = "Read the story, then write each mixed-up word correctly.";
    request.parts = parts;
    request.versions = versions;
    engine::Result<worksheet::Worksheet> sheet =
        worksheet::makeWorksheet(text, recipe, 2027, request);
    EXPECT_TRUE(sheet.ok()) << sheet.message();
    return std::move(*sheet);
}

// pdftotext closes each page with a form feed, so splitting at `\f` gives one string for each
// page, in page order.
std::vector<std::string> pagesOf(const fs::path &pdf)
{
    std::vector<std::string> pages;
    std::stringstream text(pdfText(pdf));
    for (std::string page; std::getline(text, page, '\f');)
        pages.push_back(page);
    return pages;
}

std::vector<std::string> wordsOf(const std::string &text)
{
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Every word of `text` stands in `pages`, in its order.
::testing::AssertionResult inOrder(const std::string &pages, const std::string &text)
{
    // The search goes on behind the last match, so a word standing only before it counts as
    // missing. Text in between, such as titles and footers, is allowed.
    std::size_t at = 0;
    for (const std::string &word : wordsOf(text)) {
        const std::size_t found = pages.find(word, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "missing or out of order: " << word;
        at = found + word.size();
    }
    return ::testing::AssertionSuccess();
}

struct SheetRow
{
    const char *name;
    SheetLayout layout;
    worksheet::SheetParts parts;
};

class SheetPdf : public ::testing::TestWithParam<SheetRow>
{
protected:
    TempFolder folder;
};

// Walks through the pages once with a single index: for each version it gathers the sheet's pages
// up to the key's heading, then the key's pages up to the next sheet's title, and checks the two
// texts apart.
TEST_P(SheetPdf, HoldsTheTextInOrderAndEachKeyOnPagesOfItsOwn)
{
    const worksheet::Worksheet sheet = sheetOf(story(), 3, GetParam().parts);
    const fs::path pdf = folder / "sheet.pdf";
    ASSERT_TRUE(exportSheetPdf(sheet, GetParam().layout, defaultSheetPage(), pdf.string()).ok());
    const std::vector<std::string> pages = pagesOf(pdf);
    std::size_t page = 0;
    for (const worksheet::Version &version : sheet.versions) {
        const std::string letter(1, version.letter);
        std::string sheetText;
        // The heading is sought with this version's letter, so the key of another version does not
        // end the sheet but is caught by the check for "Answer key" below.
        for (; page < pages.size() &&
               pages[page].find("Answer key, version " + letter) == std::string::npos;
             ++page)
            sheetText += pages[page];
        // Without this stop, a missing key would let the index run past the last page.
        ASSERT_LT(page, pages.size()) << "no key for version " << letter;
        EXPECT_NE(sheetText.find("Mixed-up words"), std::string::npos);
        EXPECT_NE(sheetText.find("write each mixed-up word correctly."), std::string::npos);
        // Compares two truths, so the row without a name line also proves that "Name:" is absent.
        EXPECT_EQ(sheetText.find("Name:") != std::string::npos, GetParam().parts.nameLine);
        EXPECT_TRUE(inOrder(sheetText, version.text)) << letter;
        EXPECT_EQ(sheetText.find("Answer key"), std::string::npos) << "a key on the pupil's page";
        std::string keyText;
        // The first page is taken whatever it holds, since it carries the key's heading. After
        // that, a page with the title at the end of a line starts the next version, and the last
        // version's key runs to the end of the document.
        for (; page < pages.size() &&
               (keyText.empty() || pages[page].find("Mixed-up words\n") == std::string::npos);
             ++page)
            keyText += pages[page];
        for (const worksheet::KeyEntry &entry : version.key) {
            // A row must fill a line of its own: number, scrambled word, original. Only blanks may
            // stand before the number, so entry 3 is not found in the row of entry 13.
            const std::regex row("\\n *" + std::to_string(entry.number) + " +" + entry.scrambled +
                                 " +" + entry.original + " *\\n");
            EXPECT_TRUE(std::regex_search(keyText, row))
                << letter << ": no row " << entry.number << " " << entry.scrambled;
        }
        const std::string footer = "worksheet seed 2027";
        // Each version has a seed of its own in its flags, besides the worksheet seed that the
        // versions share. Sheet and key must both show it, so either page alone is enough to make
        // the version again.
        const std::string seed = "--seed=" + std::to_string(version.seed);
        EXPECT_NE(keyText.find(seed), std::string::npos) << letter;
        EXPECT_NE(sheetText.find(seed), std::string::npos) << letter;
        EXPECT_NE(sheetText.find(footer), std::string::npos) << letter;
    }
    EXPECT_EQ(page, pages.size() - (pages.back().empty() ? 1 : 0)) << "pages after the last key";
}

// Empty braces take the default parts; the other rows set the three switches themselves, so that
// the name line is checked both present and absent.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SheetPdf,
    ::testing::Values(
        SheetRow{"large_print", SheetLayout::large, {}},
        SheetRow{"normal_with_every_part", SheetLayout::normal, {true, true, true}},
        SheetRow{"large_print_without_a_name_line", SheetLayout::large, {false, false, true}},
        SheetRow{"large_print_numbered", SheetLayout::large, {true, true, false}}),
    quiffle::testing::rowName);

struct WordBox
{
    double height;
    double top;
};

// The words pdftotext finds on the first page, with their heights in points.
std::vector<WordBox> wordBoxes(const fs::path &pdf)
{
    // `-bbox` lists each word with its box, `-f 1 -l 1` keeps to the first page and the final `-`
    // sends the result to standard output.
    const std::string html =
        runAndRead({"pdftotext", "-bbox", "-f", "1", "-l", "1", pdf.string(), "-"});
    const std::regex word(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)")re");
    std::vector<WordBox> boxes;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it)
        boxes.push_back({std::stod((*it)[2]) - std::stod((*it)[1]), std::stod((*it)[1])});
    return boxes;
}

// pdftotext's box of a word is the font's full height, a little over its size.
TEST(LargePrint, SetsTheTextInEighteenPointsAtLeastOneAndAHalfLinesApart)
{
    TempFolder folder;
    // One version with no title and no extra parts, so that the first page is mostly running text.
    const worksheet::Worksheet sheet = sheetOf(story(), 1, {false, false, false}, "");
    const fs::path pdf = folder / "large.pdf";
    ASSERT_TRUE(exportSheetPdf(sheet, SheetLayout::large, defaultSheetPage(), pdf.string()).ok());
    std::vector<WordBox> boxes = wordBoxes(pdf);
    // Guards against a page that was hardly read, on which the checks below would pass with little
    // to measure.
    ASSERT_GT(boxes.size(), 50u);
    boxes.pop_back(); // the footer's last word
    std::vector<double> lineTops;
    for (const WordBox &box : boxes) {
        if (box.height < 12)
            continue; // the footer
        EXPECT_GE(box.height, 18.0);
        // Words of one line share their top to within a point, so only a top more than a point
        // lower opens a new line.
        if (lineTops.empty() || box.top > lineTops.back() + 1)
            lineTops.push_back(box.top);
    }
    ASSERT_GT(lineTops.size(), 5u);
    // Starts at 2, so the gap between the first two lines is not measured. From there on,
    // neighbouring tops must be at least 1.5 × 18 = 27 points apart.
    for (std::size_t i = 2; i < lineTops.size(); ++i)
        EXPECT_GE(lineTops[i] - lineTops[i - 1], 1.5 * 18.0) << "line " << i;
}

TEST(DyslexiaFriendly, UsesThePlainSansWithoutItalics)
{
    TempFolder folder;
    const worksheet::Worksheet sheet = sheetOf(story(), 1, {true, true, true});
    const fs::path pdf = folder / "dyslexia.pdf";
    ASSERT_TRUE(
        exportSheetPdf(sheet, SheetLayout::dyslexia, defaultSheetPage(), pdf.string()).ok());
    // pdffonts lists the fonts the PDF uses by name, and a slanted face shows itself there as
    // Italic or Oblique.
    const std::string fonts = runAndRead({"pdffonts", pdf.string()});
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("Italic"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("Oblique"), std::string::npos) << fonts;
}

// Wrapping may break the title between words or inside the long last one, so line breaks and
// blanks are taken out of both page and title before comparing. A single letter cut off at the
// margin would then spoil the match.
TEST(SheetTitle, TooLongForALineIsWrappedWhole)
{
    TempFolder folder;
    std::string title;
    for (int i = 0; i < 12; ++i)
        title += "Extraordinarily" + std::to_string(i) + " ";
    // A word wider than the line, which cannot be wrapped at a blank.
    title += "Supercalifragilisticexpialidociouslyunbreakablewordthatnolinecanholdwholeatall";
    const worksheet::Worksheet sheet = sheetOf("Some words to read carefully.", 1, {}, title);
    const fs::path pdf = folder / "title.pdf";
    ASSERT_TRUE(exportSheetPdf(sheet, SheetLayout::large, defaultSheetPage(), pdf.string()).ok());
    // The title has to stand whole on the first page, so the later pages are not searched.
    std::string first = pagesOf(pdf).front();
    first.erase(std::remove(first.begin(), first.end(), '\n'), first.end());
    first.erase(std::remove(first.begin(), first.end(), ' '), first.end());
    std::string whole = title;
    whole.erase(std::remove(whole.begin(), whole.end(), ' '), whole.end());
    EXPECT_NE(first.find(whole), std::string::npos) << first;
}

TEST(SheetExport, IntoAFolderThatIsNotThereFailsAndLeavesTheOldFile)
{
    TempFolder folder;
    const worksheet::Worksheet sheet = sheetOf("Some words to read carefully.", 1, {});
    const fs::path old = folder / "sheet.pdf";
    writeFile(old, "the previous sheet");
    const FileError missing = exportSheetPdf(sheet, SheetLayout::normal, defaultSheetPage(),
                                             (folder / "missing" / "sheet.pdf").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.reason.empty());
    // The path uses the existing file sheet.pdf as if it were a folder, so nothing can be created
    // below it, and the try must not harm that file either.
    const FileError folderInTheWay =
        exportSheetOdt(sheet, SheetLayout::normal, (folder / "sheet.pdf" / "x.odt").string());
    EXPECT_FALSE(folderInTheWay.ok());
    EXPECT_EQ(contentsOf(old), "the previous sheet");
}

TEST(SheetOdt, HoldsEachSheetAndKeyOnPagesOfTheirOwnInTheSans)
{
    TempFolder folder;
    const worksheet::Worksheet sheet = sheetOf(story(), 2, {true, true, true});
    const fs::path odt = folder / "sheet.odt";
    ASSERT_TRUE(exportSheetOdt(sheet, SheetLayout::large, odt.string()).ok());
    const std::string content = runAndRead({"unzip", "-p", odt.string(), "content.xml"});
    ASSERT_FALSE(content.empty());
    // Paragraphs of one format share one style: count the paragraphs of the styles
    // that break the page.
    const std::regex breaking(
        R"re(style:name="([^"]+)" style:family="paragraph">\s*<style:paragraph-properties[^>]*fo:break-before="page")re");
    // Counts page breaks in two steps: the pattern finds the paragraph styles that break before,
    // then the inner loop counts the paragraphs using each one. Counting styles alone would give
    // too few where several paragraphs share one.
    std::size_t breaks = 0;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), breaking);
         it != std::sregex_iterator(); ++it) {
        // The closing quote belongs to the search text, so that style P1 is not also counted at
        // P10.
        const std::string use = "text:style-name=\"" + (*it)[1].str() + "\"";
        for (std::size_t at = 0; (at = content.find(use, at)) != std::string::npos; ++at)
            ++breaks;
    }
    EXPECT_GE(breaks, 3u) << "sheet A, key A, sheet B, key B: three breaks at least";
    EXPECT_NE(content.find("Answer key, version B"), std::string::npos);
    EXPECT_NE(content.find("fo:font-family=\"Liberation Sans\""), std::string::npos);
    EXPECT_NE(content.find("fo:font-size=\"18pt\""), std::string::npos);
    EXPECT_EQ(content.find("fo:font-style=\"italic\""), std::string::npos);
    // A word from the second version's key shows that the later version's own words are in the
    // file, not just its heading.
    EXPECT_NE(content.find(sheet.versions[1].key.front().scrambled), std::string::npos);
}

} // namespace
