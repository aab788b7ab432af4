// The Options dialog of the scramble run: the seed, which words change, how, which
// letters may move and the word list, grouped, with the defaults one click away.
// Beside the recipe, how a run goes: one chain through the text, or independent
// blocks on every processor (quiffle-cli --blocks).
// Only valid values can be entered: the seed field takes digits up to 4294967295
// and OK waits for one when a fixed seed is chosen; a word list is taken only once
// it has been read.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QDialog>
#include <QString>

#include "core/engine/recipe.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quiffle {

class Dialogs;
class KeepBox;

class OptionsDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(OptionsDialog)

public:
    // lastSeed: the seed of the window's last run, shown and offered; none before one.
    OptionsDialog(QWidget *parent, Dialogs &dialogs, const ScrambleOptions &options,
                  std::optional<std::uint32_t> seed, std::optional<std::uint32_t> lastSeed);

    ScrambleOptions options() const;
    // None: a new seed for every run.
    std::optional<std::uint32_t> seed() const;
    // Whether a run scrambles the text as independent blocks on every processor.
    bool blocks() const;
    void setBlocks(bool on);

    void restoreDefaults();

    // The controls, for the window's tests.
    QRadioButton *randomSeed = nullptr;
    QRadioButton *fixedSeed = nullptr;
    QLineEdit *seedText = nullptr;
    QLabel *lastSeedText = nullptr;
    QPushButton *useLastSeed = nullptr;
    QSpinBox *minimumLength = nullptr;
    QSpinBox *share = nullptr;
    QComboBox *mode = nullptr;
    QSpinBox *gap = nullptr;
    QComboBox *only = nullptr;
    QLineEdit *wordListPath = nullptr;
    QPushButton *chooseWordList = nullptr;
    QPushButton *clearWordList = nullptr;
    KeepBox *keep = nullptr;
    QCheckBox *independentBlocks = nullptr;
    QLabel *blocksExplained = nullptr;
    QDialogButtonBox *buttons = nullptr;
    QPushButton *restoreDefaultsButton = nullptr;

    // Picks a word list through the file dialog and reads it to check it.
    void chooseWordListClick();

private:
    void show(const ScrambleOptions &options, std::optional<std::uint32_t> seed);
    void updateEnabled();

    Dialogs &dialogs_;
};

// Runs the dialog; true when the user accepted it. Tests put a scripted one in.
using OptionsDialogRunner = std::function<bool(OptionsDialog &)>;

} // namespace quiffle
