#include "core/settings/settingslocation.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

using namespace quiffle;

namespace {

struct LocationRow
{
    const char *name;
    const char *executable;
    bool folderWritable;
    const char *settings;
};

void PrintTo(const LocationRow &row, std::ostream *out)
{
    *out << row.name;
}

std::string locationRowName(const ::testing::TestParamInfo<LocationRow> &info)
{
    return info.param.name;
}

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
    locationRowName);

struct ConfigHomeRow
{
    const char *name;
    const char *xdgConfigHome;
    const char *home;
    const char *folder;
};

void PrintTo(const ConfigHomeRow &row, std::ostream *out)
{
    *out << row.name;
}

std::string configHomeRowName(const ::testing::TestParamInfo<ConfigHomeRow> &info)
{
    return info.param.name;
}

class ConfigHome : public ::testing::TestWithParam<ConfigHomeRow>
{
};

TEST_P(ConfigHome, IsThisFolder)
{
    const ConfigHomeRow &row = GetParam();
    EXPECT_EQ(configHome(row.xdgConfigHome, row.home), row.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigHome,
    ::testing::Values(
        ConfigHomeRow{"UnsetDefaultsToDotConfigInHome", "", "/home/me", "/home/me/.config"},
        ConfigHomeRow{"SetToAnAbsoluteFolderIsUsed", "/tmp/cfg", "/home/me", "/tmp/cfg"},
        ConfigHomeRow{"FinalSlashIsDropped", "/tmp/cfg/", "/home/me", "/tmp/cfg"},
        ConfigHomeRow{"RelativeValueIsIgnored", "cfg", "/home/me", "/home/me/.config"},
        ConfigHomeRow{"RootFolderStaysRoot", "/", "/home/me", "/"}),
    configHomeRowName);
