/*
 * Pins down where the settings file lies and how its path is put together from strings. The
 * location is either beside the executable or in a quiffle folder under the user's config folder,
 * depending on a flag for write access and on whether the program sits in a system folder. The
 * config folder is itself worked out from two environment-style values. The last tests cover the
 * two path helpers, for the file name and for the folder part.
 */
#include "core/settings/settingslocation.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

struct LocationRow
{
    const char *name;
    const char *executable;
    // Handed in as a fact about the executable's folder, so rows can describe places such as
    // /usr/bin without touching them.
    bool folderWritable;
    const char *settings;
};

// Passed with every row, including those that expect a file beside the executable, where it must
// have no effect.
constexpr const char *config = "/home/me/.config";

} // namespace

class SettingsLocation : public ::testing::TestWithParam<LocationRow>
{
};

TEST_P(SettingsLocation, FileLiesHere)
{
    const LocationRow &row = GetParam();
    EXPECT_EQ(settingsFileLocation(row.executable, row.folderWritable, config), row.settings);
}

// The file lies beside the program only if the folder is writable and is not a system folder; a
// writable /usr/bin still leads to the config folder. System folders are matched by whole path
// parts, so /usrdata does not count as /usr. In both places the last extension is replaced:
// quiffle.app.x86 becomes quiffle.app.ini. The subfolder stays quiffle even for a renamed copy,
// whose file is quiffle-old.ini.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsLocation,
    ::testing::Values(LocationRow{"PortableCopyWritesBesideItself", "/home/me/quiffle/quiffle",
                                  true, "/home/me/quiffle/quiffle.ini"},
                      LocationRow{"PortableCopyKeepsItsExtensionRule",
                                  "/home/me/bin/quiffle.app.x86", true,
                                  "/home/me/bin/quiffle.app.ini"},
                      LocationRow{"ReadOnlyFolderUsesTheConfigFolder", "/media/cd/quiffle", false,
                                  "/home/me/.config/quiffle/quiffle.ini"},
                      LocationRow{"ReadOnlyFolderKeepsTheNameRule", "/media/cd/quiffle.bin", false,
                                  "/home/me/.config/quiffle/quiffle.ini"},
                      LocationRow{"RenamedCopyKeepsItsOwnName", "/media/cd/quiffle-old", false,
                                  "/home/me/.config/quiffle/quiffle-old.ini"},
                      LocationRow{"InstalledCopyUsesTheConfigFolder", "/usr/bin/quiffle", false,
                                  "/home/me/.config/quiffle/quiffle.ini"},
                      // Root can write there, but nothing may change the system's program folders.
                      LocationRow{"InstalledCopyRunByRootStaysOutOfUsr", "/usr/bin/quiffle", true,
                                  "/home/me/.config/quiffle/quiffle.ini"},
                      LocationRow{"LocalInstallRunByRootStaysOutOfUsrLocal",
                                  "/usr/local/bin/quiffle", true,
                                  "/home/me/.config/quiffle/quiffle.ini"},
                      LocationRow{"UnmergedBinFolderIsASystemFolder", "/bin/quiffle", true,
                                  "/home/me/.config/quiffle/quiffle.ini"},
                      LocationRow{"FolderMerelyStartingLikeUsrIsNot", "/usrdata/quiffle", true,
                                  "/usrdata/quiffle.ini"}),
    rowName);

struct ConfigHomeRow
{
    const char *name;
    // An empty string stands for an unset variable.
    const char *xdgConfigHome;
    const char *home;
    const char *folder;
};

class ConfigHome : public ::testing::TestWithParam<ConfigHomeRow>
{
};

TEST_P(ConfigHome, IsThisFolder)
{
    const ConfigHomeRow &row = GetParam();
    EXPECT_EQ(configHome(row.xdgConfigHome, row.home), row.folder);
}

// A final slash is dropped so that a subfolder can be joined on uniformly, but "/" must stay, as
// dropping it would leave an empty path. A relative value falls back to .config in the home
// folder.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigHome,
    ::testing::Values(
        ConfigHomeRow{"UnsetDefaultsToDotConfigInHome", "", "/home/me", "/home/me/.config"},
        ConfigHomeRow{"SetToAnAbsoluteFolderIsUsed", "/tmp/cfg", "/home/me", "/tmp/cfg"},
        ConfigHomeRow{"FinalSlashIsDropped", "/tmp/cfg/", "/home/me", "/tmp/cfg"},
        ConfigHomeRow{"RelativeValueIsIgnored", "cfg", "/home/me", "/home/me/.config"},
        ConfigHomeRow{"RootFolderStaysRoot", "/", "/home/me", "/"}),
    rowName);

// The extension is looked for after the last slash, so the dot in flarb.d is left alone. A name
// ending in a dot loses that dot before .ini is added, and a bare name gives a path without a
// folder.
TEST(SettingKeys, SettingsFileLiesBesideTheExecutable)
{
    const struct
    {
        const char *executable;
        const char *settings;
    } rows[] = {
        {"/opt/flarb/quiffle", "/opt/flarb/quiffle.ini"},
        {"/opt/flarb/quiffle.bin", "/opt/flarb/quiffle.ini"},
        {"/opt/flarb/quiffle.app.x86", "/opt/flarb/quiffle.app.ini"},
        {"/opt/flarb.d/quiffle", "/opt/flarb.d/quiffle.ini"}, // a dot in a folder does not count
        {"/opt/flarb/quiffle.", "/opt/flarb/quiffle.ini"},
        {"/home/me/my programs/quiffle", "/home/me/my programs/quiffle.ini"},
        {"/opt/C:/quiffle", "/opt/C:/quiffle.ini"},
        {"quiffle", "quiffle.ini"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(settingsFilePath(row.executable), row.settings) << row.executable;
}

// The slash stays on the result, so a file name can be appended directly. A path without a slash
// gives an empty string, not ".", and one that ends in a slash comes back whole.
TEST(SettingKeys, FolderPartEndsAtTheLastSlash)
{
    const struct
    {
        const char *path;
        const char *folder;
    } rows[] = {
        {"/home/me/Docs/story.txt", "/home/me/Docs/"},
        {"/story.txt", "/"},
        {"story.txt", ""},
        {"", ""},
        {"/home/me/Docs/", "/home/me/Docs/"},
        {"Docs/story.txt", "Docs/"},
        {"/mnt/C:story.txt", "/mnt/"}, // a colon is an ordinary character
        {"C:\\Texts\\a.txt", ""},      // and so is a backslash
    };
    for (const auto &row : rows)
        EXPECT_EQ(folderOf(row.path), row.folder) << row.path;
}
