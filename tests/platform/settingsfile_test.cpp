// Where the settings file of a real Settings object lands: beside a portable copy,
// in the user's configuration folder for an installed one.
#include "platform/settingsfile.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

// WritableFolder is handed to the unprivileged user, ReadOnlyFolder stays with the user running
// the test, and SystemFolder is just a path under /usr/bin.
enum class ProgramPlace { WritableFolder, ReadOnlyFolder, SystemFolder };
enum class ConfigVariable { Set, Unset };

struct LocationRow
{
    const char *name;
    ProgramPlace place;
    ConfigVariable config;
    // Where the file must land, relative to the program's folder (beside) or to the
    // configuration base ($XDG_CONFIG_HOME, or $HOME/.config when unset).
    bool besideProgram;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable
{
public:
    // Keeps the name as a pointer, so it must outlive the object, as the literals used here do.
    // The old value is copied before the change, because setenv() may invalidate what getenv()
    // returned.
    ScopedVariable(const char *name, const std::optional<std::string> &value) : name_(name)
    {
        if (const char *old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not left empty: the two are different
    // states, and old_ tells them apart.
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char *name_;
    std::optional<std::string> old_;
};

// A folder the unprivileged user owns, so that it can write below it.
fs::path ownedByUnprivileged(const fs::path &folder)
{
    fs::create_directories(folder);
    if (::chown(folder.c_str(), unprivilegedUid(), unprivilegedGid()) != 0)
        throw std::runtime_error("chown failed");
    return folder;
}

QString qpath(const fs::path &path)
{
    return QFile::decodeName(path.c_str());
}

} // namespace

class SettingsPlace : public ::testing::TestWithParam<LocationRow>
{
};

TEST_P(SettingsPlace, WrittenValueLandsThereAndReadsBackOnTheNextStart)
{
    const LocationRow &row = GetParam();
    TempFolder temp;
    // Mode 0711: the unprivileged user can pass through to the folders below, but cannot list this
    // one or create anything in it.
    fs::permissions(temp.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path home = ownedByUnprivileged(temp / "home");
    const fs::path xdg = ownedByUnprivileged(temp / "xdg");
    fs::path program = ownedByUnprivileged(temp / "program");
    // Points program at a folder that is never handed over, so the unprivileged user can enter it
    // but not write there.
    if (row.place == ProgramPlace::ReadOnlyFolder)
        fs::create_directories(program = temp / "readonly");
    // No program is created at either path; SettingsFile is just given the name.
    const QString executable = row.place == ProgramPlace::SystemFolder
                                   ? QStringLiteral("/usr/bin/quiffle-location-test")
                                   : qpath(program / "quiffle");
    const ScopedVariable homeVariable("HOME", home.string());
    const ScopedVariable xdgVariable("XDG_CONFIG_HOME", row.config == ConfigVariable::Set
                                                            ? std::optional(xdg.string())
                                                            : std::nullopt);
    const fs::path configBase = row.config == ConfigVariable::Set ? xdg : home / ".config";
    // The file takes the executable's name, while the folder below the configuration base is
    // "quiffle" for both names. With the variable unset, the read-only copy gives
    // home/.config/quiffle/quiffle.ini.
    const std::string fileName =
        row.place == ProgramPlace::SystemFolder ? "quiffle-location-test.ini" : "quiffle.ini";
    const fs::path expected =
        row.besideProgram ? program / fileName : configBase / "quiffle" / fileName;

    // Root may write anywhere: the read-only case only means something for a user.
    const auto outcome = runUnprivileged([&] {
        SettingsFile first(executable);
        const bool written =
            first.write(lastSourceFolderKey, QStringLiteral("/home/me/Texts/")).ok();
        // A second object, made after the write, stands for the next start: the value has to come
        // from the file, not from what the first one remembers.
        const SettingsFile second(executable);
        return written && first.path() == qpath(expected) && fs::exists(expected) &&
               second.read(lastSourceFolderKey) == QStringLiteral("/home/me/Texts/");
    });
    // An empty outcome means that the checks did not run, which must stop the test before the
    // value is read below.
    ASSERT_TRUE(outcome.has_value()) << "could not run as an unprivileged user";
    EXPECT_TRUE(*outcome) << "expected the settings in " << expected;
    if (!row.besideProgram) {
        EXPECT_FALSE(fs::exists(program / fileName));
        // Looks at the "quiffle" folder that the write created. The mask drops bits such as
        // setgid, leaving the plain mode to compare with 0700.
        const auto mode = fs::status(expected.parent_path()).permissions();
        EXPECT_EQ(mode & fs::perms::all, fs::perms::owner_all) << "the new folder is private";
    }
}

// The first row also sets XDG_CONFIG_HOME to a writable folder, so it shows that the place beside
// the program comes first. The second and third differ just in that variable.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsPlace,
    ::testing::Values(LocationRow{"PortableCopyKeepsItBesideItself", ProgramPlace::WritableFolder,
                                  ConfigVariable::Set, true},
                      LocationRow{"CopyInAReadOnlyFolderUsesTheConfigFolder",
                                  ProgramPlace::ReadOnlyFolder, ConfigVariable::Set, false},
                      LocationRow{"CopyInAReadOnlyFolderDefaultsToDotConfig",
                                  ProgramPlace::ReadOnlyFolder, ConfigVariable::Unset, false},
                      LocationRow{"InstalledCopyUsesTheConfigFolder", ProgramPlace::SystemFolder,
                                  ConfigVariable::Set, false}),
    rowName);

// Run without dropping rights: root could write to /usr/bin, so a check for write access alone
// would not keep the file out of there.
TEST(SettingsPlace, InstalledCopyRunByRootLeavesTheSystemFolderAlone)
{
    TempFolder temp;
    const ScopedVariable xdgVariable("XDG_CONFIG_HOME", temp.path().string());
    SettingsFile settings(QStringLiteral("/usr/bin/quiffle-location-test"));
    EXPECT_TRUE(settings.write(inFileNameKey, QStringLiteral("/tmp/a.txt")));
    EXPECT_EQ(settings.path(), qpath(temp / "quiffle" / "quiffle-location-test.ini"));
    EXPECT_TRUE(fs::exists(temp / "quiffle" / "quiffle-location-test.ini"));
    EXPECT_FALSE(fs::exists("/usr/bin/quiffle-location-test.ini"));
}

TEST(SettingsPlace, ConfigFolderThatCannotBeCreatedIsReportedOnWrite)
{
    TempFolder temp;
    // A plain file where a folder is needed makes creating the folder below it fail even for root.
    writeFile(temp / "blocked", "a file where the folder should be");
    const ScopedVariable xdgVariable("XDG_CONFIG_HOME", (temp / "blocked").string());
    // Making the object does not report the problem; it is the write that has to return it.
    SettingsFile settings(QStringLiteral("/usr/bin/quiffle-location-test"));
    const Result<> written = settings.write(inFileNameKey, QStringLiteral("/tmp/a.txt"));
    ASSERT_FALSE(written) << "the write reported success";
    EXPECT_TRUE(written.message().startsWith(QStringLiteral("Unable to write to ")))
        << written.message().toStdString();
}
