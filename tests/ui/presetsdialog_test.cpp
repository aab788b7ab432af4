// Options > Presets...: a user's preset is saved to the settings file and is there in
// the next session, Use takes a preset's options for the next runs (and keeps them),
// Delete removes one, and the name of a built-in preset is refused.
#include "ui/presetsdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "core/engine/presets.h"
#include "tests/ui/mainfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Works on the main window and the settings file of MainWindowTest. The dialog is not operated by
// a user: the window hands it to the runPresetsDialog hook, and the script installed there fills
// in fields and clicks buttons.
class Presets : public MainWindowTest
{
protected:
    void withDialog(const std::function<void(PresetsDialog &)> &script)
    {
        // The hook refers to script, which lives only as long as this call, so a later trigger
        // needs a hook of its own.
        form->runPresetsDialog = [&](PresetsDialog &dialog) { script(dialog); };
        form->Presets1->trigger();
    }
    static void select(PresetsDialog &dialog, const QString &name)
    {
        const QList<QTreeWidgetItem *> found = dialog.list->findItems(name, Qt::MatchExactly, 0);
        // A failed assertion leaves only select, not the script that called it.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        dialog.list->setCurrentItem(found.front());
    }
    std::unique_ptr<TFormMain> nextSession()
    {
        // The old window goes before the new one is built, so the two sessions never overlap and
        // the new one starts from what was stored.
        form.reset();
        return std::make_unique<TFormMain>(Services{dialogs, opener, printer},
                                           program.executable());
    }
};

TEST_F(Presets, ASavedOneIsThereInTheNextSessionAndGivesItsOptions)
{
    engine::Recipe mine;
    mine.options.sharePercent = 30;
    mine.options.mode = ChangeMode::swapEnd;
    form->runOptionsDialog = [&](OptionsDialog &dialog) {
        dialog.share->setValue(30);
        // Index 3 has to give ChangeMode::swapEnd, since the recipe is compared with mine.options
        // below.
        dialog.mode->setCurrentIndex(3);
        return true;
    };
    form->ScrambleOptions1->trigger();
    ASSERT_EQ(form->recipe().options, mine.options);
    withDialog([](PresetsDialog &dialog) {
        dialog.name->setText(QStringLiteral("ends-30"));
        dialog.saveButton->click();
        EXPECT_EQ(dialog.list->findItems(QStringLiteral("ends-30"), Qt::MatchExactly, 0).size(), 1);
    });
    // Using a built-in with a share of 40 replaces the 30 set above, so the 30 seen at the end can
    // come only from the saved preset.
    withDialog([](PresetsDialog &dialog) {
        select(dialog, QStringLiteral("rayner2006-internal"));
        dialog.useButton->click();
    });
    EXPECT_EQ(form->recipe().options.sharePercent, 40);

    form = nextSession();
    EXPECT_EQ(form->recipe().options.sharePercent, 40) << "the preset used is kept";
    form->runPresetsDialog = [](PresetsDialog &dialog) {
        select(dialog, QStringLiteral("ends-30"));
        dialog.useButton->click();
    };
    form->Presets1->trigger();
    EXPECT_EQ(form->recipe().options, mine.options);
}

TEST_F(Presets, TheNameOfABuiltInIsRefusedWithAMessage)
{
    dialogs.answer(Ok);
    withDialog([](PresetsDialog &dialog) {
        dialog.name->setText(QStringLiteral("Perea2004-Vowels"));
        dialog.saveButton->click();
    });
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked.front().text.contains(QStringLiteral("built-in preset")))
        << dialogs.asked.front().text.toStdString();
    // The file is read afresh, because a message alone would not show that nothing was written.
    EXPECT_TRUE(
        engine::readSavedPresets(ProfileFile(program.settingsFile().toStdString())).empty());
}

TEST_F(Presets, DeleteRemovesOneOfYourOwnFromTheSettings)
{
    withDialog([](PresetsDialog &dialog) {
        for (const char *name : {"first", "second"}) {
            dialog.name->setText(QString::fromLatin1(name));
            dialog.saveButton->click();
        }
        // The Delete button follows the selection: it is disabled on a built-in, and a click on a
        // disabled button does nothing, so one of the user's own is selected before the click.
        select(dialog, QStringLiteral("rayner2006-final"));
        EXPECT_FALSE(dialog.deleteButton->isEnabled()) << "a built-in stays";
        select(dialog, QStringLiteral("first"));
        dialog.deleteButton->click();
    });
    const std::vector<engine::Preset> left =
        engine::readSavedPresets(ProfileFile(program.settingsFile().toStdString()));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().name, "second");
}

} // namespace
