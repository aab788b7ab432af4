/*
 * Shows built-in and saved presets in one list and lets the user take, delete or save one. The
 * rows hold only text, so an action finds its preset again by the name in the first column.
 * Deleting and saving build a changed copy of the saved presets, hand it to store_, and replace
 * saved_ only once that has succeeded. Then fill() rebuilds the list from saved_, and
 * updateEnabled() sets the buttons to match the selection and the name field.
 */
#include "ui/presetsdialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialogs.h"

namespace quiffle {

namespace {

QPushButton *presetsButton(const QString &caption)
{
    auto *b = new QPushButton(caption);
    // In a dialog Qt makes push buttons auto-default, so Enter in the name field would press one
    // of them.
    b->setAutoDefault(false);
    return b;
}

QString qText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PresetsDialog::PresetsDialog(QWidget *parent, Dialogs &dialogs, const engine::Recipe &current,
                             std::vector<engine::Preset> saved, Store store)
    : QDialog(parent), dialogs_(dialogs), current_(current), saved_(std::move(saved)),
      store_(std::move(store))
{
    setWindowTitle(tr("Presets"));
    resize(760, 420);
    auto *column = new QVBoxLayout(this);
    list = new QTreeWidget(this);
    list->setColumnCount(3);
    list->setHeaderLabels({tr("Name"), tr("Options"), tr("Source")});
    list->setRootIsDecorated(false);
    list->setAccessibleName(tr("Presets"));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *listLabel = new QLabel(tr("&Presets:"), this);
    listLabel->setBuddy(list);
    column->addWidget(listLabel);
    column->addWidget(list, 1);
    auto *listButtons = new QHBoxLayout;
    useButton = presetsButton(tr("&Use"));
    deleteButton = presetsButton(tr("&Delete"));
    listButtons->addWidget(useButton);
    listButtons->addWidget(deleteButton);
    listButtons->addStretch(1);
    column->addLayout(listButtons);
    auto *saveRow = new QHBoxLayout;
    name = new QLineEdit(this);
    name->setPlaceholderText(tr("a name without spaces"));
    auto *nameLabel = new QLabel(tr("Save the current options &as:"), this);
    nameLabel->setBuddy(name);
    saveButton = presetsButton(tr("&Save"));
    saveRow->addWidget(nameLabel);
    saveRow->addWidget(name, 1);
    saveRow->addWidget(saveButton);
    column->addLayout(saveRow);
    // The same flags text that saveClick() stores, so the user sees beforehand what a new preset
    // will hold.
    auto *shown =
        new QLabel(tr("Current options: %1").arg(qText(engine::presetFlags(current_))), this);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(shown);
    closeButton = presetsButton(tr("Close"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    column->addLayout(bottom);
    // deleteClick() and saveClick() throw Failure when storing fails, and an exception must not
    // pass through Qt's signal delivery; hence the click handlers run inside runGuarded().
    const auto guardedClick = [this](QPushButton *b, void (PresetsDialog::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { runGuarded(dialogs_, [this, handler] { (this->*handler)(); }); });
    };
    guardedClick(useButton, &PresetsDialog::useClick);
    guardedClick(deleteButton, &PresetsDialog::deleteClick);
    guardedClick(saveButton, &PresetsDialog::saveClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { updateEnabled(); });
    connect(list, &QTreeWidget::itemActivated, this, [this] { useClick(); });
    connect(name, &QLineEdit::textChanged, this, [this] { updateEnabled(); });
    // Comes last because it ends in updateEnabled(), which reads the list and the name field and
    // sets three buttons: all of them must exist by now.
    fill();
}

// Rebuilds the rows from saved_, so a caller updates saved_ first. The selection goes back to the
// first row, whatever was selected before.
void PresetsDialog::fill()
{
    list->clear();
    for (const auto &presets : {engine::builtInPresets(), std::span<const engine::Preset>(saved_)})
        for (const engine::Preset &preset : presets) {
            auto *item = new QTreeWidgetItem(
                list, {qText(preset.name), qText(preset.flags),
                       preset.builtIn ? qText(preset.source) : tr("saved by you")});
            item->setToolTip(2, item->text(2));
        }
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    // Called here as well because an empty list selects nothing, and the buttons must still be
    // set.
    updateEnabled();
}

std::optional<engine::Preset> PresetsDialog::selected() const
{
    const QTreeWidgetItem *item = list->currentItem();
    if (!item)
        return std::nullopt;
    // Looks the name up afresh and returns a copy, which stays valid when saved_ is replaced. It
    // relies on a name standing for one preset, which is why refused() turns built-in names away.
    return engine::findPreset(item->text(0).toStdString(), saved_);
}

void PresetsDialog::updateEnabled()
{
    const std::optional<engine::Preset> preset = selected();
    useButton->setEnabled(preset.has_value());
    deleteButton->setEnabled(preset && !preset->builtIn);
    // Trimmed as in saveClick(), so a name of blanks leaves Save off. Other bad names leave it on,
    // since refused() can then give the reason.
    saveButton->setEnabled(!name->text().trimmed().isEmpty());
}

void PresetsDialog::useClick()
{
    // Set before accept() closes the dialog, since the caller reads chosen() afterwards. With
    // nothing selected the dialog stays open.
    chosen_ = selected();
    if (chosen_)
        accept();
}

void PresetsDialog::deleteClick()
{
    const std::optional<engine::Preset> preset = selected();
    // Checked here too, although the button is disabled in these cases: the method is public and
    // can be called without it.
    if (!preset || preset->builtIn)
        return;
    std::vector<engine::Preset> left = engine::withoutPreset(saved_, preset->name);
    // Stored before saved_ changes: if storing fails, the throw leaves saved_ and the list as they
    // were.
    if (const Result<> stored = store_(left); !stored)
        throw Failure(stored.message());
    saved_ = std::move(left);
    fill();
}

// A name of a built-in or one that cannot be a name is refused with the reason;
// one of the user's own is replaced when the user agrees.
bool PresetsDialog::refused(const QString &text)
{
    MessageRequest ask;
    ask.kind = MessageKind::Warning;
    const std::optional<engine::Preset> same = engine::findPreset(text.toStdString(), saved_);
    if (same && same->builtIn)
        ask.text = tr("%1 is the name of a built-in preset (%2). Choose another name.")
                       .arg(text, qText(same->source));
    else if (!engine::refusedPresetName(text.toStdString()).empty())
        ask.text = tr("A preset's name has 1 to 64 characters, without spaces, quotes or "
                      "backslashes.");
    // A text set by now means one of the two refusals above applied; an empty one means the name
    // can be used.
    if (!ask.text.isEmpty()) {
        dialogs_.message(ask);
        return true;
    }
    if (!same)
        return false;
    ask.text = tr("Replace your preset %1?").arg(text);
    ask.buttons = Yes | No;
    // Any answer but Yes counts as a refusal, so the old preset is kept unless the user clearly
    // agrees.
    return dialogs_.message(ask) != Yes;
}

void PresetsDialog::saveClick()
{
    const QString text = name->text().trimmed();
    if (refused(text))
        return;
    // Source is left empty and builtIn false; fill() then shows "saved by you" in the source
    // column.
    engine::Preset preset{text.toStdString(), engine::presetFlags(current_), "", false};
    engine::Result<std::vector<engine::Preset>> updated =
        engine::withPreset(saved_, std::move(preset));
    // refused() has already dealt with unfit names, so a failure here is told as a lack of room.
    // The name field keeps its text, so the user can delete a preset and press Save again.
    if (!updated) {
        MessageRequest full;
        full.kind = MessageKind::Warning;
        full.text = tr("There is room for %1 presets of your own: delete one first.")
                        .arg(engine::mostSavedPresets);
        dialogs_.message(full);
        return;
    }
    // As in deleteClick(), a failed store throws before saved_ or the name field is touched.
    if (const Result<> stored = store_(*updated); !stored)
        throw Failure(stored.message());
    saved_ = std::move(*updated);
    // Clearing the field also turns Save off, through textChanged and updateEnabled().
    name->clear();
    fill();
}

} // namespace quiffle
