// A settings file far bigger than any the program writes is read only up to its
// limit and never rewritten: the window keeps its settings in memory and says so once.
#include <QDir>
#include <QFile>

#include "core/settings/profilefile.h"
#include "tests/ui/documentfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

class OversizedSettingsTest : public DocumentTest
{
protected:
    // Three megabytes: the letter rule first, then comment lines.
    static std::string oversizedSettings()
    {
        std::string content = "[Main]\r\nLettersOfAllAlphabets=1\r\n";
        while (content.size() < 3 * maxProfileFileBytes)
            content += "; " + std::string(96, '#') + "\r\n";
        return content;
    }
};

TEST_F(OversizedSettingsTest, AreKeptInMemoryAndTheFileIsLeftAsItIs)
{
    // A program of its own: the fixture's window, closed at the end, would be told too.
    const ProgramFolder other;
    const std::string before = oversizedSettings();
    writeFile(QFile::encodeName(other.settingsFile()).toStdString(), before);
    // The start writes the pane fonts: the first write tells, as for a file that
    // cannot be written.
    dialogs.answer(Ok);
    TFormMain window(servicesWith(dialogs), other.executable());
    EXPECT_EQ(window.letterRule(), LetterRule::unicode) << "what lies within the limit is read";
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.asked[0].text.toStdString(),
              "Unable to write to " + other.settingsFile().toStdString() +
                  ".\rThe file is larger than 1 MiB, so it is left as it is; settings changed "
                  "now are kept until the program ends.");

    QDir(program.dir.path()).mkdir(QStringLiteral("texts"));
    const QString first = put(QStringLiteral("texts/one.txt"), "one");
    window.OpenSourceFile(first);
    window.OpenSourceFile(put(QStringLiteral("two.txt"), "two"));
    window.OpenSourceFile(first);
    EXPECT_EQ(dialogs.asked.size(), 1u) << "told once";
    EXPECT_EQ(window.ReopenList,
              (RecentFiles{program.file(QStringLiteral("two.txt")).toStdString()}));

    // The folder of the last file opened is remembered in memory for the next Open.
    dialogs.chooseFile(std::nullopt);
    window.Open1->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].folder, program.file(QStringLiteral("texts/")));

    window.close();
    EXPECT_EQ(dialogs.asked.size(), 1u) << "the closing writes say nothing more";
    EXPECT_EQ(contents(other.settingsFile()), before);
}

} // namespace
