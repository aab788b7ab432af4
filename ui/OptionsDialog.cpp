/*
 * Builds the options form, fills it from a set of options and a seed, and hands the edited values
 * back on request. The controls themselves hold the values being edited: show() writes them, and
 * options(), seed() and blocks() read them afresh at each call. Changes that bear on other
 * controls lead to updateEnabled(), which works out again what may be used and whether OK can be
 * pressed. A word list is read once for checking, but what the form keeps and returns is its path.
 */
#include "ui/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>

#include "core/dataset/blocksformat.h"
#include "core/engine/recipefields.h"
#include "core/engine/scramblerun.h"
#include "platform/coretexts.h"
#include "platform/dialogs.h"
#include "ui/fieldshortcut.h"
#include "ui/keepbox.h"

namespace quiffle {

namespace {

// Digits only, and no number past the generator's largest seed.
class SeedValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // QLineEdit refuses an edit that validates as Invalid, so a letter typed after "12" never
    // appears.
    State validate(QString &input, int &) const override
    {
        // An empty field has to pass as unfinished, or the user could not delete the last digit to
        // type another seed.
        if (input.isEmpty())
            return Intermediate;
        return parseSeedText(input.toStdString()) ? Acceptable : Invalid;
    }
};

// One row of the Change box. The text is only marked for translation here and goes through tr()
// when the box is filled, so the context named in the table has to stay OptionsDialog, the one
// tr() looks in.
struct ModeItem
{
    ChangeMode mode;
    const char *text;
};

// The rows appear in this order, but each carries its mode as item data, so reordering them does
// not change what is chosen. A mode without a row would not be found by show(): findData gives -1,
// the box is left without a choice, and options() then reads the mode as 0.
constexpr ModeItem modeItems[] = {
    {ChangeMode::shuffle,
     QT_TRANSLATE_NOOP("OptionsDialog", "Shuffle the inner letters (the rule)")},
    {ChangeMode::swap, QT_TRANSLATE_NOOP("OptionsDialog", "Swap two inner letters")},
    {ChangeMode::swapStart, QT_TRANSLATE_NOOP("OptionsDialog", "Swap the first two letters")},
    {ChangeMode::swapEnd, QT_TRANSLATE_NOOP("OptionsDialog", "Swap the last two letters")},
    {ChangeMode::substitute,
     QT_TRANSLATE_NOOP("OptionsDialog", "Substitute the letters a swap would move")},
};

struct OnlyItem
{
    MovableLetters only;
    const char *text;
};

// Works as modeItems does: the enum value travels as item data, and a value without a row could
// not be shown.
constexpr OnlyItem onlyItems[] = {
    {MovableLetters::any, QT_TRANSLATE_NOOP("OptionsDialog", "Any letter")},
    {MovableLetters::consonants, QT_TRANSLATE_NOOP("OptionsDialog", "Consonants only")},
    {MovableLetters::vowels, QT_TRANSLATE_NOOP("OptionsDialog", "Vowels only")},
};

// A spin box takes the bounds the recipe's table gives its field.
void setRangeOf(QSpinBox *box, std::string_view flag)
{
    // The flag must name a field of the recipe's table, because the result is dereferenced at
    // once.
    const engine::RecipeField &field = *engine::recipeFieldByFlag(flag);
    // The range has to be set before a value: a new QSpinBox spans 0 to 99, so a share of 100 put
    // in first would be cut to 99.
    box->setRange(field.least, field.most);
}

} // namespace

// Goes in three steps: the controls are made, then connected, then filled by show(). The widgets
// end up owned by the dialog through their Qt parents, so nothing here is deleted by hand.
OptionsDialog::OptionsDialog(QWidget *parent, Dialogs &dialogs, const ScrambleOptions &options,
                             std::optional<std::uint32_t> seed,
                             std::optional<std::uint32_t> lastSeed)
    : QDialog(parent), dialogs_(dialogs)
{
    setWindowTitle(tr("Scramble Options"));
    auto *whole = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    auto *layout = new QVBoxLayout;
    columns->addLayout(layout);
    whole->addLayout(columns);

    auto *seedBox = new QGroupBox(tr("Seed"), this);
    auto *seedLayout = new QFormLayout(seedBox);
    randomSeed = new QRadioButton(tr("&New for every run"), seedBox);
    fixedSeed = new QRadioButton(tr("&Fixed:"), seedBox);
    seedText = new QLineEdit(seedBox);
    seedText->setValidator(new SeedValidator(seedText));
    seedText->setPlaceholderText(tr("0 to 4294967295"));
    // Both radio buttons join one group so that a single connection below hears either of them.
    auto *group = new QButtonGroup(this);
    group->addButton(randomSeed);
    group->addButton(fixedSeed);
    seedLayout->addRow(randomSeed);
    seedLayout->addRow(fixedSeed, seedText);
    leadAccessKeyToField(fixedSeed, seedText);
    lastSeedText = new QLabel(seedBox);
    lastSeedText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    useLastSeed = new QPushButton(tr("&Use It"), seedBox);
    useLastSeed->setAccessibleDescription(tr("Puts the seed of the last run into the Fixed field"));
    auto *lastRow = new QHBoxLayout;
    lastRow->addWidget(lastSeedText, 1);
    lastRow->addWidget(useLastSeed);
    seedLayout->addRow(lastRow);
    if (lastSeed) {
        lastSeedText->setText(tr("Seed of the last run: %1").arg(*lastSeed));
        // The seed is captured by value, since the constructor's parameter is gone by the time the
        // button is clicked.
        connect(useLastSeed, &QPushButton::clicked, this, [this, lastSeed] {
            fixedSeed->setChecked(true);
            seedText->setText(QString::number(*lastSeed));
            updateEnabled();
        });
    } else {
        lastSeedText->setText(tr("No run yet."));
        useLastSeed->setEnabled(false);
    }
    layout->addWidget(seedBox);

    auto *wordsBox = new QGroupBox(tr("Which words"), this);
    auto *wordsLayout = new QFormLayout(wordsBox);
    minimumLength = new QSpinBox(wordsBox);
    setRangeOf(minimumLength, "min-length");
    minimumLength->setSuffix(tr(" letters"));
    share = new QSpinBox(wordsBox);
    setRangeOf(share, "share");
    share->setSuffix(tr(" %"));
    wordsLayout->addRow(tr("&Shortest word changed:"), minimumLength);
    wordsLayout->addRow(tr("S&hare of those words:"), share);
    layout->addWidget(wordsBox);

    auto *changeBox = new QGroupBox(tr("Kind of change"), this);
    auto *changeLayout = new QFormLayout(changeBox);
    mode = new QComboBox(changeBox);
    for (const ModeItem &item : modeItems)
        mode->addItem(tr(item.text), static_cast<int>(item.mode));
    gap = new QSpinBox(changeBox);
    setRangeOf(gap, "gap");
    changeLayout->addRow(tr("&Change:"), mode);
    changeLayout->addRow(tr("Letters &between the two:"), gap);
    layout->addWidget(changeBox);

    auto *lettersBox = new QGroupBox(tr("Which letters may move"), this);
    auto *lettersLayout = new QFormLayout(lettersBox);
    only = new QComboBox(lettersBox);
    for (const OnlyItem &item : onlyItems)
        only->addItem(tr(item.text), static_cast<int>(item.only));
    lettersLayout->addRow(tr("&Letters:"), only);
    layout->addWidget(lettersBox);

    auto *listBox = new QGroupBox(tr("No real words"), this);
    auto *listLayout = new QHBoxLayout(listBox);
    wordListPath = new QLineEdit(listBox);
    wordListPath->setReadOnly(true);
    wordListPath->setPlaceholderText(tr("No word list"));
    chooseWordList = new QPushButton(tr("Word Lis&t..."), listBox);
    clearWordList = new QPushButton(tr("Cl&ear"), listBox);
    listLayout->addWidget(wordListPath, 1);
    listLayout->addWidget(chooseWordList);
    listLayout->addWidget(clearWordList);
    layout->addWidget(listBox);

    auto *runBox = new QGroupBox(tr("Big texts"), this);
    auto *runLayout = new QVBoxLayout(runBox);
    independentBlocks = new QCheckBox(tr("Independent blocks on e&very processor"), runBox);
    // The shift turns bytes into whole MiB for the text: 4194304 bytes, for example, would read as
    // 4.
    blocksExplained = new QLabel(
        tr("The text is cut at the first line break after every %1 MiB, and each block is "
           "scrambled from a seed of its own, all at once. The result differs from the one "
           "chain of draws without this, and is what quiffle-cli --blocks gives for the same "
           "seed, whatever the number of processors.")
            .arg(dataset::blockBytes >> 20),
        runBox);
    blocksExplained->setWordWrap(true);
    // The explanation is a separate label, so a screen reader would not tie it to the check box
    // without this.
    independentBlocks->setAccessibleDescription(blocksExplained->text());
    runLayout->addWidget(independentBlocks);
    runLayout->addWidget(blocksExplained);
    keep = new KeepBox(this, dialogs_);
    // Beside the kept spans, whose column has room for the explanation's lines.
    auto *right = new QVBoxLayout;
    right->addWidget(keep, 1);
    right->addWidget(runBox);
    columns->addLayout(right);

    // Beside the box, not in it: Qt's box lets Tab reach either its reset button or
    // the others, never all, and a reader announces it as an unnamed panel.
    restoreDefaultsButton = new QPushButton(tr("&Restore Defaults"), this);
    // Push buttons in a dialog are auto-default. The focus stays on this one after a click, so
    // Enter would then restore the defaults again.
    restoreDefaultsButton->setAutoDefault(false);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(restoreDefaultsButton);
    bottom->addWidget(buttons, 1);
    whole->addLayout(bottom);

    // Connected only now that the controls exist. Filling the mode box already moves its index
    // from -1 to 0, and an earlier connection would run updateEnabled while keep and buttons are
    // still null.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The focus stays where the user acted, not in a field the defaults disable.
    connect(restoreDefaultsButton, &QPushButton::clicked, this, [this] {
        restoreDefaults();
        restoreDefaultsButton->setFocus(Qt::OtherFocusReason);
    });
    connect(chooseWordList, &QPushButton::clicked, this, [this] { chooseWordListClick(); });
    connect(clearWordList, &QPushButton::clicked, this, [this] {
        wordListPath->clear();
        // No signal of the path field is connected, so the Clear button is brought up to date by
        // hand, as chooseWordListClick also does.
        updateEnabled();
    });
    // Switching between the two toggles both buttons, so this runs twice. The later call settles
    // the state.
    connect(group, &QButtonGroup::buttonToggled, this, [this] { updateEnabled(); });
    connect(seedText, &QLineEdit::textChanged, this, [this] { updateEnabled(); });
    connect(mode, &QComboBox::currentIndexChanged, this, [this] { updateEnabled(); });
    keep->onChange([this] { updateEnabled(); });

    show(options, seed);
}

// Fills the controls. The signals sent on the way may run updateEnabled on a half-filled form, and
// values that do not change send none, so the call at the end is the one that counts. This name
// hides QWidget::show() for users of the class, who open the dialog with exec().
void OptionsDialog::show(const ScrambleOptions &options, std::optional<std::uint32_t> seed)
{
    (seed ? fixedSeed : randomSeed)->setChecked(true);
    seedText->setText(seed ? QString::number(*seed) : QString());
    // A spin box moves a value outside its range to the nearest bound, so options() can return
    // another number than the one passed in.
    minimumLength->setValue(options.minimumLength);
    share->setValue(options.sharePercent);
    mode->setCurrentIndex(mode->findData(static_cast<int>(options.mode)));
    gap->setValue(options.gap);
    only->setCurrentIndex(only->findData(static_cast<int>(options.only)));
    wordListPath->setText(QString::fromStdString(options.wordList));
    keep->show(options);
    updateEnabled();
}

// Changes the controls and nothing else, so Cancel still drops the result. The blocks box is reset
// apart because it is not part of ScrambleOptions and show() leaves it alone.
void OptionsDialog::restoreDefaults()
{
    show(ScrambleOptions{}, std::nullopt);
    setBlocks(false);
}

bool OptionsDialog::blocks() const
{
    return independentBlocks->isChecked();
}

// The constructor takes no value for this box, which starts unchecked: a caller with a stored
// choice sets it after constructing the dialog.
void OptionsDialog::setBlocks(bool on)
{
    independentBlocks->setChecked(on);
}

// Derives each state from the controls as they are now and remembers nothing, so it may be called
// at any time and repeatedly.
void OptionsDialog::updateEnabled()
{
    seedText->setEnabled(fixedSeed->isChecked());
    // Asks the options whether the gap counts instead of listing modes here. A disabled gap keeps
    // its number, and options() still returns it.
    gap->setEnabled(options().usesGap());
    clearWordList->setEnabled(!wordListPath->text().isEmpty());
    // With a new seed for every run the text in the seed field does not matter. With Fixed it must
    // parse as a seed. Either way the kept spans must be valid too.
    buttons->button(QDialogButtonBox::Ok)
        ->setEnabled((randomSeed->isChecked() || parseSeedText(seedText->text().toStdString())) &&
                     keep->valid());
}

// The seed and the blocks choice are not included and have their own getters. The casts undo the
// ones made when the boxes were filled from the tables.
ScrambleOptions OptionsDialog::options() const
{
    ScrambleOptions o;
    o.minimumLength = minimumLength->value();
    o.sharePercent = share->value();
    o.mode = static_cast<ChangeMode>(mode->currentData().toInt());
    o.gap = gap->value();
    o.only = static_cast<MovableLetters>(only->currentData().toInt());
    o.wordList = wordListPath->text().toStdString();
    keep->fill(o);
    return o;
}

// None can also mean that Fixed is chosen but the text is no seed. The disabled OK button keeps
// that case out of an accepted dialog, so ask after acceptance.
std::optional<std::uint32_t> OptionsDialog::seed() const
{
    if (randomSeed->isChecked())
        return std::nullopt;
    return parseSeedText(seedText->text().toStdString());
}

// The path field changes only at the end, so cancelling, a failed read or an empty list leaves the
// earlier choice in place.
void OptionsDialog::chooseWordListClick()
{
    FileDialogRequest request;
    request.title = tr("Word List");
    request.folder = wordListPath->text().isEmpty()
                         ? QStringLiteral("/usr/share/hunspell")
                         : QFileInfo(wordListPath->text()).absolutePath();
    request.filters = {tr("Word Lists (*.dic *.txt)"), tr("All Files (*)")};
    const std::optional<QString> path = dialogs_.openFileName(this, request);
    if (!path)
        return;
    // The loader takes a recipe, so a throwaway one carries the path. The list it gives is used
    // for this check and then dropped.
    engine::Recipe recipe;
    recipe.options.wordList = path->toStdString();
    const engine::Result<std::shared_ptr<const WordList>> list = engine::loadWordList(recipe);
    // The failure test has to come first, because the list may be dereferenced only after a
    // successful read. A file that reads well but holds no words is turned down too, with a
    // message of its own.
    if (!list || (*list)->size() == 0) {
        MessageRequest message;
        message.kind = MessageKind::Warning;
        message.text = list ? tr("The file holds no words.") : coreText(list.message());
        dialogs_.message(message);
        return;
    }
    wordListPath->setText(*path);
    updateEnabled();
}

} // namespace quiffle
