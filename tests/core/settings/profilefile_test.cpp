/*
 * Puts exact bytes into a file in a temporary folder, lets a ProfileFile read or write keys in it,
 * and compares the value, the error or the file's bytes with what is expected. Three tables drive
 * the rules for reading, for writing and for the size limit; single tests cover failures, locks
 * and paths that are not regular files. The bytes on disk and the value read back are checked
 * apart because they can differ: a file over the limit stays as it is while the object that was
 * written to keeps the change in memory. A second ProfileFile on the same path shows what the disk
 * alone says.
 */
#include "core/settings/profilefile.h"

#include <chrono>
#include <future>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

struct ProfileReadRow
{
    const char *name;
    // A std::string because some rows hold NUL bytes, at which a C string would end.
    std::string file;
    std::string expected; // read("Main", "Key", "default")
};

// Replaces q.ini with content and reads it through a new ProfileFile. The fallback is the word
// "default" rather than an empty string, so a key that is missing can be told from a key whose
// value is empty.
std::string readFrom(const TempFolder &temp, std::string_view content, std::string_view section,
                     std::string_view key)
{
    writeFile(temp / "q.ini", content);
    return ProfileFile(temp / "q.ini").read(section, key, "default");
}

struct ProfileWriteRow
{
    const char *name;
    // Empty means that no file is made at all, so the write has to create it.
    std::string before;
    std::string key;
    std::string value;
    // The whole file, byte for byte, line ends included.
    std::string after;
};

} // namespace

class ProfileReading : public ::testing::TestWithParam<ProfileReadRow>
{
};

TEST_P(ProfileReading, FindsTheValueByTheReadingRules)
{
    TempFolder temp;
    EXPECT_EQ(readFrom(temp, GetParam().file, "Main", "Key"), GetParam().expected);
}

// Blanks go from around names and values but stay inside them: "  a b \t" gives "a b". One
// matching pair of quotes goes after that, so ""x"" gives "x" with its inner quotes, and blanks
// inside the quotes survive. The first of two equal keys wins, yet a section that appears again is
// searched too: Key is found under [MAIN] even though [Other] stands between it and the first
// [Main]. A line that opens a bracket without closing it leaves the current section in force.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileReading,
    ::testing::Values(
        ProfileReadRow{"PlainValue", "[Main]\r\nKey=value\r\n", "value"},
        ProfileReadRow{"NamesIgnoreCase", "[mAIN]\r\nkEY=value\r\n", "value"},
        ProfileReadRow{"SpacesAndTabsAroundNamesAndValues",
                       " \t[ Main\t]  \r\n\t Key \t=  a b \t\r\n", "a b"},
        ProfileReadRow{"LineFeedLineEnds", "[Main]\nOther=1\nKey=lf\n", "lf"},
        ProfileReadRow{"CarriageReturnLineEnds", "[Main]\rOther=1\rKey=cr\r", "cr"},
        ProfileReadRow{"LastLineWithoutLineEnd", "[Main]\r\nKey=end", "end"},
        ProfileReadRow{"DoubleQuotesStripped", "[Main]\r\nKey=\" a b \"\r\n", " a b "},
        ProfileReadRow{"SingleQuotesStripped", "[Main]\r\nKey='x'\r\n", "x"},
        ProfileReadRow{"OnlyOnePairOfQuotesStripped", "[Main]\r\nKey=\"\"x\"\"\r\n", "\"x\""},
        ProfileReadRow{"UnmatchedQuotesKept", "[Main]\r\nKey=\"x'\r\n", "\"x'"},
        ProfileReadRow{"LoneQuoteKept", "[Main]\r\nKey=\"\r\n", "\""},
        ProfileReadRow{"EmptyQuotesGiveEmptyValue", "[Main]\r\nKey=\"\"\r\n", ""},
        ProfileReadRow{"EmptyValueIsNotTheDefault", "[Main]\r\nKey=\r\n", ""},
        ProfileReadRow{"EqualsSignInTheValue", "[Main]\r\nKey=a=b\r\n", "a=b"},
        ProfileReadRow{"FirstOfDuplicatedKeys", "[Main]\r\nKey=first\r\nKey=second\r\n", "first"},
        ProfileReadRow{"KeyInARepeatedSection",
                       "[Main]\r\nA=1\r\n[Other]\r\nKey=o\r\n[MAIN]\r\nKey=m\r\n", "m"},
        ProfileReadRow{"MissingSection", "[Other]\r\nKey=value\r\n", "default"},
        ProfileReadRow{"MissingKey", "[Main]\r\nKeys=value\r\nKe=value\r\n", "default"},
        ProfileReadRow{"KeyBeforeAnySection", "Key=value\r\n[Main]\r\n", "default"},
        ProfileReadRow{"LineWithoutEqualsIsNoKey", "[Main]\r\nKey\r\n", "default"},
        ProfileReadRow{"BracketWithoutCloseIsNoHeader", "[Main]\r\n[Other\r\nKey=still main\r\n",
                       "still main"},
        ProfileReadRow{"EmptyFile", "", "default"},
        ProfileReadRow{"NulBytesInTheValueAreKept", bytes("[Main]\r\nKey=a\0b\r\n"), bytes("a\0b")},
        ProfileReadRow{"ByteOrderMarkBeforeTheFirstSection", "\xEF\xBB\xBF[Main]\r\nKey=bom\r\n",
                       "bom"},
        ProfileReadRow{"ByteOrderMarkAfterTheStartIsText", "\r\n\xEF\xBB\xBF[Main]\r\nKey=v\r\n",
                       "default"},
        ProfileReadRow{"BinaryGarbageAround",
                       bytes("\xff\xfe\0\0[\x01]\n\x80=\x81\n[Main]\nKey=v\n\0\0\xff"), "v"}),
    rowName);

TEST(ProfileFile, MissingOrUnreadableFileGivesTheDefault)
{
    TempFolder temp;
    EXPECT_EQ(ProfileFile(temp / "none.ini").read("Main", "Key", "dflt"), "dflt");
    // Here the folder is missing as well as the file.
    EXPECT_EQ(ProfileFile(temp / "no" / "folder.ini").read("Main", "Key", "dflt"), "dflt");
    // The path names the folder itself, which exists but has no text to read.
    EXPECT_EQ(ProfileFile(temp.path()).read("Main", "Key", "dflt"), "dflt");
    // A plain open of a FIFO for reading blocks until a writer comes, and none does here, so a
    // read that waited would hang this test.
    ASSERT_EQ(::mkfifo((temp / "fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(ProfileFile(temp / "fifo.ini").read("Main", "Key", "dflt"), "dflt");
}

TEST(ProfileFile, ValuesAreCutTo2047Bytes)
{
    TempFolder temp;
    // Each call overwrites the file. The Next line behind the value is there to show that the rest
    // of a cut value is not taken for a line of its own.
    const auto stored = [&](const std::string &value) {
        writeFile(temp / "q.ini", "[Main]\r\nKey=" + value + "\r\nNext=1\r\n");
        return ProfileFile(temp / "q.ini").readValue("Main", "Key", "");
    };
    const ProfileValue exact = stored(std::string(2047, 'x'));
    EXPECT_EQ(exact.text.size(), 2047u);
    EXPECT_FALSE(exact.cut);
    const ProfileValue longer = stored(std::string(2048, 'x'));
    EXPECT_EQ(longer.text, std::string(2047, 'x'));
    EXPECT_TRUE(longer.cut);
    // The text after the equals sign is 2049 bytes long, but 2047 once the quotes are gone, so
    // nothing is cut.
    const ProfileValue quoted = stored("\"" + std::string(2047, 'q') + "\"");
    EXPECT_EQ(quoted.text, std::string(2047, 'q')) << "quotes go before the limit applies";
    EXPECT_FALSE(quoted.cut);
    // A two-byte character across the limit is left out whole rather than split.
    const ProfileValue split = stored(std::string(2046, 'x') + "\xc3\xa9" + "tail");
    // 2046 letters and the two-byte character make 2048, one over the limit. The result stops at
    // 2046, and "tail" does not move up into the free byte.
    EXPECT_EQ(split.text, std::string(2046, 'x'));
    EXPECT_TRUE(split.cut);
    // Reads the file left by the last call of stored, the one with the split character.
    EXPECT_EQ(ProfileFile(temp / "q.ini").read("Main", "Next", ""), "1");
}

class ProfileWriting : public ::testing::TestWithParam<ProfileWriteRow>
{
};

TEST_P(ProfileWriting, ChangesOnlyTheKeyItWrites)
{
    TempFolder temp;
    const fs::path file = temp / "q.ini";
    if (!GetParam().before.empty())
        writeFile(file, GetParam().before);
    ProfileFile profile(file);
    const FileError error = profile.write("Main", GetParam().key, GetParam().value);
    ASSERT_TRUE(error.ok()) << error.reason;
    // Comparing the whole file catches a changed comment, blank line or line end as well as a
    // wrong value.
    EXPECT_EQ(contentsOf(file), GetParam().after);
    // For the row with an empty value this must give "" and not "default": the key is still there.
    EXPECT_EQ(profile.read("Main", GetParam().key, "default"), GetParam().value);
}

// A replaced line is written anew, so "  KEY = old " becomes "Key=new" with the caller's spelling
// and no blanks. An added line takes the line end the file already uses, and CR LF when it has
// none: "junk" is first ended with CR LF, then come a blank line, the header and the key. A new
// key goes before the blank lines that close its section, so the gap before the next header stays.
// A byte order mark stays in front and does not hide the section behind it.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileWriting,
    ::testing::Values(
        ProfileWriteRow{"NewFileGetsSectionAndKeyWithCrLf", "", "Key", "v", "[Main]\r\nKey=v\r\n"},
        ProfileWriteRow{"ReplacesTheValueInPlace", "[Main]\r\nA=1\r\nKey=old\r\nB=2\r\n", "Key",
                        "new", "[Main]\r\nA=1\r\nKey=new\r\nB=2\r\n"},
        ProfileWriteRow{"ReplacesOnlyTheFirstDuplicate", "[Main]\nKey=1\nKey=2\n", "Key", "3",
                        "[Main]\nKey=3\nKey=2\n"},
        ProfileWriteRow{"ReplacesAKeyWrittenInAnotherCase", "[MAIN]\r\n  KEY = old \r\n", "Key",
                        "new", "[MAIN]\r\nKey=new\r\n"},
        ProfileWriteRow{"EmptyValueKeepsTheKey", "[Main]\r\nKey=old\r\n", "Key", "",
                        "[Main]\r\nKey=\r\n"},
        ProfileWriteRow{"AddsAtTheSectionEndBeforeItsBlankLines",
                        "; comment\n[Main]\nA=1\n\n[Other]\nKey=x\n", "Key", "v",
                        "; comment\n[Main]\nA=1\nKey=v\n\n[Other]\nKey=x\n"},
        ProfileWriteRow{"AddsToAnEmptySection", "[Main]\r\n[Other]\r\nX=1\r\n", "Key", "v",
                        "[Main]\r\nKey=v\r\n[Other]\r\nX=1\r\n"},
        ProfileWriteRow{"AddsAfterALastLineWithoutLineEnd", "[Main]\nA=1", "Key", "v",
                        "[Main]\nA=1\nKey=v\n"},
        ProfileWriteRow{"AddsTheSectionAfterOthers", "[Other]\nX=1\n", "Key", "v",
                        "[Other]\nX=1\n\n[Main]\nKey=v\n"},
        ProfileWriteRow{"AddsTheSectionAfterTextWithoutLineEnds", "junk", "Key", "v",
                        "junk\r\n\r\n[Main]\r\nKey=v\r\n"},
        ProfileWriteRow{"KeepsCarriageReturnLineEnds", "[Main]\rA=1\r", "Key", "v",
                        "[Main]\rA=1\rKey=v\r"},
        ProfileWriteRow{"KeepsAByteOrderMarkAndItsSection", "\xEF\xBB\xBF[Main]\r\nKey=old\r\n",
                        "Key", "new", "\xEF\xBB\xBF[Main]\r\nKey=new\r\n"},
        ProfileWriteRow{"AddsToTheSectionAfterAByteOrderMark", "\xEF\xBB\xBF[Main]\nA=1\n", "Key",
                        "v", "\xEF\xBB\xBF[Main]\nA=1\nKey=v\n"},
        ProfileWriteRow{"KeepsAByteOrderMarkBeforeOtherSections", "\xEF\xBB\xBF[Other]\nX=1\n",
                        "Key", "v", "\xEF\xBB\xBF[Other]\nX=1\n\n[Main]\nKey=v\n"},
        ProfileWriteRow{"KeepsUnknownKeysAndOddLines",
                        "[Main]\r\nUnknown = \"x\" \r\n; note\r\nno equals\r\nKey=1\r\n", "Key",
                        "2", "[Main]\r\nUnknown = \"x\" \r\n; note\r\nno equals\r\nKey=2\r\n"}),
    rowName);

TEST(ProfileFile, WriteKeepsBinaryGarbageByteForByte)
{
    TempFolder temp;
    std::string garbage;
    // A fixed seed gives the same garbage on each run, as the standard lays down the numbers
    // mt19937 yields.
    std::mt19937 draw(7);
    for (int i = 0; i < 100000; ++i)
        garbage += static_cast<char>(draw() & 0xFF);
    const std::string before = garbage + "\r\n[Main]\r\nKey=old\r\n" + garbage;
    writeFile(temp / "q.ini", before);
    ProfileFile profile(temp / "q.ini");
    ASSERT_TRUE(profile.write("Main", "Key", "new").ok());
    const std::string after = contentsOf(temp / "q.ini");
    // "old" and "new" are equally long, so the size and every offset after the value must stay the
    // same; the comparisons below rely on this.
    ASSERT_EQ(after.size(), before.size());
    const std::size_t at = before.find("Key=old");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(after.substr(0, at), before.substr(0, at));
    EXPECT_EQ(after.substr(at, 7), "Key=new");
    // The second copy of the garbage follows the section, so bytes behind the replaced line are
    // checked as well as those before it.
    EXPECT_EQ(after.substr(at + 7), before.substr(at + 7));
}

TEST(ProfileFile, HugeLinesCostLinearTime)
{
    TempFolder temp;
    // Lines up to the read limit that each look like a header, a key or a blank line.
    std::string content = "[Main]\n";
    // With no closing bracket this is no header, so the lines below still belong to [Main].
    content.append(400 << 10, '[');
    content += "\n";
    content.append(400 << 10, '=');
    content += "\n";
    // A run of blanks tempts a trimming loop to start over at each one.
    content.append(200 << 10, ' ');
    content += "\nKey=found\n";
    // The 8 is the length of "Other=1\n", added by the write below: 1,024,020 bytes before it and
    // 1,024,028 after it must both fit the limit.
    ASSERT_LE(content.size() + 8, maxProfileFileBytes);
    writeFile(temp / "q.ini", content);
    ProfileFile profile(temp / "q.ini");
    // A quadratic scan shows as a run that never ends (ctest's time-out); a limit on
    // the clock would fail a correct scan on a loaded or instrumented build.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(profile.read("Main", "Key", ""), "found");
    ASSERT_TRUE(profile.write("Main", "Other", "1").ok());
    // The new key lands at the very end, since [Main] is the only section and has no blank line
    // after Key.
    EXPECT_EQ(contentsOf(temp / "q.ini"), content + "Other=1\n");
}

namespace {

// A settings file of at least `size` bytes: "[Main]", filler lines, then `tail`.
std::string profileOfSize(std::size_t size, std::string_view tail)
{
    // These 30 bytes are the least that size may be: a smaller one would make the subtraction
    // below wrap round to a huge count.
    std::string content = "[Main]\r\nFirst=near the start\r\n";
    const std::string filler = "; " + std::string(98, '-') + "\r\n";
    // Adds whole filler lines of 102 bytes as long as they fit.
    while (content.size() + filler.size() <= size)
        content += filler;
    // Fills the gap that is left, 101 bytes at most, so the tail starts exactly at offset size.
    // The padding has no line end, so a tail that holds a key must begin with a line break or the
    // key would be part of this line.
    content.append(size - content.size(), ';');
    content += tail;
    return content;
}

struct ProfileLimitRow
{
    const char *name;
    std::size_t size; // where the tail starts
    const char *tail;
    std::size_t longValue; // this many letters and a line break after the tail
    const char *expected;  // read("Main", "Key", "default")
};

} // namespace

class ProfileReadLimit : public ::testing::TestWithParam<ProfileLimitRow>
{
};

// A file far bigger than any settings file (corrupt, or something else saved under
// its name) is read only up to the limit, and a value cut by the limit is not read.
TEST_P(ProfileReadLimit, OnlyWholeLinesWithinTheLimitCount)
{
    TempFolder temp;
    std::string content = profileOfSize(GetParam().size, GetParam().tail);
    if (GetParam().longValue > 0)
        content.append(GetParam().longValue, 'v').append("\n");
    writeFile(temp / "q.ini", content);
    const ProfileFile profile(temp / "q.ini");
    EXPECT_EQ(profile.read("Main", "Key", "default"), GetParam().expected);
    // Text past the limit must not make the whole file unreadable: the key near the start still
    // counts.
    EXPECT_EQ(profile.read("Main", "First", ""), "near the start");
}

// In the first row "\nKey=last\n" is 10 bytes, so its line break is the last byte within the limit
// and the value counts. In the second, the 9 bytes left hold "\nKey=cut ", which would read as
// "cut" if a line without its end were accepted there. In the last, the value starts near the
// front but runs for twice the limit, so its line end is out of reach.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileReadLimit,
    ::testing::Values(ProfileLimitRow{"KeyEndingAtTheLimit", maxProfileFileBytes - 10,
                                      "\nKey=last\nmore", 0, "last"},
                      ProfileLimitRow{"KeyCutByTheLimit", maxProfileFileBytes - 9,
                                      "\nKey=cut off here\n", 0, "default"},
                      ProfileLimitRow{"KeyPastTheLimit", 3 * maxProfileFileBytes, "\r\nKey=far\r\n",
                                      0, "default"},
                      ProfileLimitRow{"LineOverTheWholeLimit", 40,
                                      "\nKey=", 2 * maxProfileFileBytes, "default"}),
    rowName);

TEST(ProfileFile, FileOverTheLimitIsNeverRewrittenAndKeepsWritesInMemory)
{
    TempFolder temp;
    // The tail begins right at the limit, so the file is 11 bytes too long.
    const std::string before = profileOfSize(maxProfileFileBytes, "\r\nKey=old\r\n");
    writeFile(temp / "q.ini", before);
    ProfileFile profile(temp / "q.ini");

    const FileError first = profile.write("Main", "First", "changed");
    EXPECT_EQ(first.kind, FileErrorKind::CannotCreate);
    EXPECT_EQ(first.reason, profileTooLargeReason);
    // Both names differ in case from those read below, and the value has quotes, to show that a
    // value held in memory is found and stripped like one in the file.
    EXPECT_TRUE(profile.write("MAIN", "other", "\"new\"").ok()) << "the user is told once";
    EXPECT_TRUE(profile.write("Main", "First", "again").ok());

    EXPECT_EQ(contentsOf(temp / "q.ini"), before);
    // No temporary file may stay behind either.
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"q.ini"}));
    EXPECT_EQ(profile.read("Main", "First", ""), "again");
    EXPECT_EQ(profile.read("main", "OTHER", ""), "new") << "read by the reading rules";
    // The changes belong to the object that took them; another one sees just the disk.
    EXPECT_EQ(ProfileFile(temp / "q.ini").read("Main", "First", ""), "near the start");

    // Once the file is small again, writes go to it.
    writeFile(temp / "q.ini", "[Main]\r\nFirst=small\r\n");
    ASSERT_TRUE(profile.write("Main", "First", "written").ok());
    EXPECT_EQ(contentsOf(temp / "q.ini"), "[Main]\r\nFirst=written\r\n");
    // Other was not carried into the small file, as the bytes above show, yet the object still
    // answers with the value it holds.
    EXPECT_EQ(profile.read("Main", "Other", ""), "new");
}

TEST(ProfileFile, FileOfExactlyTheLimitIsRewritten)
{
    TempFolder temp;
    // "\nKey=old\n" is 9 bytes, which brings the file to the limit exactly: the limit itself is
    // still allowed.
    const std::string before = profileOfSize(maxProfileFileBytes - 9, "\nKey=old\n");
    ASSERT_EQ(before.size(), maxProfileFileBytes);
    writeFile(temp / "q.ini", before);
    ProfileFile profile(temp / "q.ini");
    ASSERT_TRUE(profile.write("Main", "Key", "new").ok());
    // The last four bytes, "old\n", give way to "new\n", so the file stays at the limit.
    EXPECT_EQ(contentsOf(temp / "q.ini"), before.substr(0, before.size() - 4) + "new\n");
}

TEST(ProfileFile, RefusesValuesThatWouldBreakTheLine)
{
    TempFolder temp;
    writeFile(temp / "q.ini", "[Main]\r\nKey=old\r\n");
    ProfileFile profile(temp / "q.ini");
    // The first value would add a line of its own, read later as a key named Injected. NUL is
    // refused here although reading keeps one that is already in a file.
    for (const std::string &value :
         {std::string("a\nInjected=1"), std::string("a\rb"), bytes("a\0b")})
        EXPECT_EQ(profile.write("Main", "Key", value).kind, FileErrorKind::CannotWrite);
    // A written name has to be found again under the same name: " Key" would lose its blank when
    // read, and "K=y" would read as the key K.
    for (const std::string key : {"", " Key", "K=y", "[Main]", "K\ny"})
        EXPECT_FALSE(profile.write("Main", key, "v").ok()) << key;
    EXPECT_FALSE(profile.write("", "Key", "v").ok());
    EXPECT_EQ(contentsOf(temp / "q.ini"), "[Main]\r\nKey=old\r\n");
}

TEST(ProfileFile, FailedWriteLeavesTheFileAsItWas)
{
    TempFolder temp;
    // The missing folder is not made for the caller; the write fails.
    EXPECT_EQ(ProfileFile(temp / "no" / "q.ini").write("Main", "Key", "v").kind,
              FileErrorKind::CannotCreate);
    EXPECT_EQ(ProfileFile(temp.path()).write("Main", "Key", "v").kind, FileErrorKind::CannotCreate);

    SmallTmpfs disk(temp / "disk", "64k");
    // Skipping ends the test here, after the two checks above have run.
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string before = "[Main]\r\nKey=old\r\n; note\r\n";
    writeFile(temp / "disk" / "q.ini", before);
    // The file must be in place before the disk is filled, so that it is the rewriting that runs
    // out of room.
    fillUp(temp / "disk");
    ProfileFile profile(temp / "disk" / "q.ini");
    const FileError error = profile.write("Main", "Key", "new");
    EXPECT_EQ(error.kind, FileErrorKind::CannotWrite);
    EXPECT_EQ(contentsOf(temp / "disk" / "q.ini"), before);
    // "filler" comes from fillUp; a half-written copy beside it would show up here.
    EXPECT_EQ(entriesOf(temp / "disk"), (std::vector<std::string>{"filler", "q.ini"}));
    // Unlike a write to a file over the limit, this one is not kept in memory: the object reads
    // the old value.
    EXPECT_EQ(profile.read("Main", "Key", ""), "old");
}

TEST(ProfileFile, WritesThroughASymbolicLinkAndKeepsPermissions)
{
    TempFolder temp;
    writeFile(temp / "real.ini", "[Main]\nKey=old\n");
    fs::permissions(temp / "real.ini", fs::perms(0600));
    // The target is relative, so it is looked up from the folder of the link.
    fs::create_symlink("real.ini", temp / "link.ini");
    ProfileFile profile(temp / "link.ini");
    ASSERT_TRUE(profile.write("Main", "Key", "new").ok());
    // Renaming a new file onto the link's own path would have put a regular file in its place and
    // left real.ini old.
    EXPECT_TRUE(fs::is_symlink(temp / "link.ini"));
    EXPECT_EQ(contentsOf(temp / "real.ini"), "[Main]\nKey=new\n");
    EXPECT_EQ(fs::status(temp / "real.ini").permissions(), fs::perms(0600));
}

// Two running copies writing at once: each read-modify-write sees the other's last one.
TEST(ProfileFile, TwoProcessesWritingAtOnceKeepEveryKey)
{
    TempFolder temp;
    const fs::path file = temp / "q.ini";
    constexpr int keysEach = 300;
    // The copy's number is part of the name, as in "Copy1Key7", so the two never write the same
    // key and any key missing at the end is a lost update.
    const auto keyName = [](int copy, int i) {
        return "Copy" + std::to_string(copy) + "Key" + std::to_string(i);
    };
    pid_t copies[2] = {-1, -1};
    for (int copy = 0; copy < 2; ++copy) {
        // Each child makes its own ProfileFile after the fork, so the two have just the file in
        // common.
        copies[copy] = ::fork();
        ASSERT_GE(copies[copy], 0);
        if (copies[copy] == 0) {
            // Each waits for the other as long as it takes: on a loaded machine one
            // write's flush to disk can hold the lock past the window's two seconds,
            // which the test of the timeout covers on its own.
            ProfileFile profile(file, std::chrono::minutes(1));
            // Stays true only if each write succeeds; &= still runs the later writes after one has
            // failed. The result leaves the child as its exit status.
            bool allWritten = true;
            for (int i = 0; i < keysEach; ++i)
                allWritten &= profile.write("Main", keyName(copy, i), std::to_string(i)).ok();
            ::_exit(allWritten ? 0 : 1);
        }
    }
    // Both children must have ended before the file is read, or keys still to come would count as
    // lost.
    for (const pid_t copy : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    const ProfileFile profile(file);
    int kept = 0;
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < keysEach; ++i)
            kept += profile.read("Main", keyName(copy, i), "lost") == std::to_string(i);
    // 600 keys, each with its own value; one write based on stale contents would drop the other
    // copy's last key.
    EXPECT_EQ(kept, 2 * keysEach);
    EXPECT_EQ(entriesOf(temp.path()), std::vector<std::string>{"q.ini"});
}

// A copy that holds the lock too long (stopped, hung on a network disk) costs the
// other a failed write, reported, never a wait without end or a lost change.
TEST(ProfileFile, WriteGivesUpWhenAnotherCopyHoldsTheLockTooLong)
{
    TempFolder temp;
    const std::string before = "[Main]\r\nKey=old\r\n";
    writeFile(temp / "q.ini", before);
    // flock belongs to the open file description, so this separate open stands in for another
    // process though it is in the same one. Read access is enough for an exclusive lock.
    const int holder = ::open((temp / "q.ini").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // A short wait keeps the test quick; the lock is held for as long as this write tries.
    ProfileFile profile(temp / "q.ini", std::chrono::milliseconds(100));
    const FileError error = profile.write("Main", "Key", "new");
    EXPECT_EQ(error.kind, FileErrorKind::CannotWrite);
    EXPECT_EQ(error.reason, "The file is locked by another process");
    EXPECT_EQ(contentsOf(temp / "q.ini"), before);
    ::close(holder);
    // Closing the only descriptor released the lock. The same object then succeeds, so a timeout
    // does not put it in a lasting failed state.
    EXPECT_TRUE(profile.write("Main", "Key", "new").ok());
    EXPECT_EQ(profile.read("Main", "Key", ""), "new");
}

// A FIFO where the settings file should be: opening it to lock it would wait for a
// writer that never comes, and the window writes its settings while it starts.
TEST(ProfileFile, FifoInPlaceOfTheFileIsRefusedWithoutWaiting)
{
    TempFolder temp;
    const fs::path fifo = temp / "q.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ProfileFile profile(fifo);
    // The write runs on its own thread so that this one can notice when it does not come back.
    auto write =
        std::async(std::launch::async, [&profile] { return profile.write("Main", "Key", "v"); });
    if (write.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Lets the stuck open go on, so that the test can end.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // The thread uses profile by reference, so it has to finish before the test returns. The
        // writing end stays open until then.
        write.wait();
        ::close(writer);
        FAIL() << "the write waited on the FIFO";
    }
    const FileError error = write.get();
    EXPECT_EQ(error.kind, FileErrorKind::CannotCreate);
    EXPECT_EQ(error.reason, "Is a FIFO (named pipe), not a regular file");
    EXPECT_EQ(profile.read("Main", "Key", "default"), "default");
    struct ::stat st = {};
    // lstat looks at the entry without opening it, so this check cannot wait on the FIFO itself.
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is left as it is";
}
