// The Presets dialog: the built-in presets with their sources and the user's own;
// Use takes one's options for the next runs, Save keeps the current options under a
// name, Delete removes one of the user's. What is saved or deleted is written to the
// settings at once.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDialog>

#include "core/engine/presets.h"
#include "platform/failure.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace quiffle {

class Dialogs;

class PresetsDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(PresetsDialog)

public:
    // `current` is the recipe the window's next run takes; `store` writes the user's
    // presets to the settings.
    using Store = std::function<Result<>(const std::vector<engine::Preset> &)>;
    PresetsDialog(QWidget *parent, Dialogs &dialogs, const engine::Recipe &current,
                  std::vector<engine::Preset> saved, Store store);

    // The preset Use took; none when the dialog was closed.
    const std::optional<engine::Preset> &chosen() const { return chosen_; }

    // The controls, for the window's tests.
    QTreeWidget *list = nullptr;
    QPushButton *useButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QLineEdit *name = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *closeButton = nullptr;

    void useClick();
    void deleteClick();
    void saveClick();

private:
    void fill();
    std::optional<engine::Preset> selected() const;
    void updateEnabled();
    bool refused(const QString &text);

    Dialogs &dialogs_;
    engine::Recipe current_;
    std::vector<engine::Preset> saved_;
    Store store_;
    std::optional<engine::Preset> chosen_;
};

using PresetsDialogRunner = std::function<void(PresetsDialog &)>;

} // namespace quiffle
