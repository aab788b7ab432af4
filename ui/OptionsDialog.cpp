/*
 * Lets the user edit the scramble options and the seed, and turns the controls back into a
 * ScrambleOptions and an optional seed. The constructor builds the controls, connects them and
 * then has show() fill them in; restoring the defaults goes through show() as well. The controls
 * hold the only copy of the values, so options() and seed() read them afresh at each call and the
 * caller asks after the dialog was accepted. Changes that bear on what may be used or accepted
 * lead to updateEnabled().
 */
#include "ui/OptionsDialog.h"

#include <QButtonGroup>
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

#include "core/scramble/wordlist.h"
#include "platform/dialogs.h"

namespace quiffle {

namespace {

// Digits only, and no number past the generator's largest seed.
class SeedValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Empty input has to be Intermediate: Invalid would keep the user from deleting the last
    // digit. Everything else is left to parseSeedText, so 4294967295 can be typed, while the last
    // digit of 4294967296 is refused.
    State validate(QString &input, int &) const override
    {
        if (input.isEmpty())
            return Intermediate;
        return parseSeedText(input.toStdString()) ? Acceptable : Invalid;
    }
};

struct ModeItem
{
    ChangeMode mode;
    const char *text;
};

// The order here is only the order on screen, since the box is read and set by the enum value
// stored with each item. A mode without a row could not be shown: findData() would give -1, the
// box would be blank and options() would read 0 from it.
constexpr ModeItem modeItems[] = {
    {ChangeMode::shuffle, "Shuffle the inner letters (the rule)"},
    {ChangeMode::swap, "Swap two inner letters"},
    {ChangeMode::swapStart, "Swap the first two letters"},
    {ChangeMode::swapEnd, "Swap the last two letters"},
    {ChangeMode::substitute, "Substitute the letters a swap would move"},
};

struct OnlyItem
{
    MovableLetters only;
    const char *text;
};

// Matched by stored value like the modes, so rows may change places but each value needs one.
constexpr OnlyItem onlyItems[] = {
    {MovableLetters::any, "Any letter"},
    {MovableLetters::consonants, "Consonants only"},
    {MovableLetters::vowels, "Vowels only"},
};

} // namespace

// Every control must exist, and both boxes must have their items, before the signals are
// connected: updateEnabled() reads controls from all the groups, and show() already sets it off
// while filling them in.
OptionsDialog::OptionsDialog(QWidget *parent, Dialogs &dialogs, const ScrambleOptions &options,
                             std::optional<std::uint32_t> seed,
                             std::optional<std::uint32_t> lastSeed)
    : QDialog(parent), dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("Scramble Options"));
    auto *layout = new QVBoxLayout(this);

    auto *seedBox = new QGroupBox(QStringLiteral("Seed"), this);
    auto *seedLayout = new QFormLayout(seedBox);
    randomSeed = new QRadioButton(QStringLiteral("&New for every run"), seedBox);
    fixedSeed = new QRadioButton(QStringLiteral("&Fixed:"), seedBox);
    seedText = new QLineEdit(seedBox);
    seedText->setValidator(new SeedValidator(seedText));
    seedText->setPlaceholderText(QStringLiteral("0 to 4294967295"));
    // The group is there for its one buttonToggled signal, which covers both buttons. Changing
    // from one to the other sends it twice, once for each button.
    auto *group = new QButtonGroup(this);
    group->addButton(randomSeed);
    group->addButton(fixedSeed);
    seedLayout->addRow(randomSeed);
    seedLayout->addRow(fixedSeed, seedText);
    lastSeedText = new QLabel(seedBox);
    lastSeedText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    useLastSeed = new QPushButton(QStringLiteral("&Use It"), seedBox);
    auto *lastRow = new QHBoxLayout;
    lastRow->addWidget(lastSeedText, 1);
    lastRow->addWidget(useLastSeed);
    seedLayout->addRow(lastRow);
    if (lastSeed) {
        lastSeedText->setText(QStringLiteral("Seed of the last run: %1").arg(*lastSeed));
        // lastSeed is captured by value, because the constructor's parameter is gone by the time
        // of the click.
        connect(useLastSeed, &QPushButton::clicked, this, [this, lastSeed] {
            fixedSeed->setChecked(true);
            seedText->setText(QString::number(*lastSeed));
            updateEnabled();
        });
    } else {
        lastSeedText->setText(QStringLiteral("No run yet."));
        useLastSeed->setEnabled(false);
    }
    layout->addWidget(seedBox);

    auto *wordsBox = new QGroupBox(QStringLiteral("Which words"), this);
    auto *wordsLayout = new QFormLayout(wordsBox);
    minimumLength = new QSpinBox(wordsBox);
    // A spin box pulls a value outside its range to the nearest end, so options() cannot return
    // one: a share of 150 passed to show() comes back as 100.
    minimumLength->setRange(1, ScrambleOptions::longestMinimumLength);
    minimumLength->setSuffix(QStringLiteral(" letters"));
    share = new QSpinBox(wordsBox);
    share->setRange(0, 100);
    share->setSuffix(QStringLiteral(" %"));
    wordsLayout->addRow(QStringLiteral("&Shortest word changed:"), minimumLength);
    wordsLayout->addRow(QStringLiteral("S&hare of those words:"), share);
    layout->addWidget(wordsBox);

    auto *changeBox = new QGroupBox(QStringLiteral("Kind of change"), this);
    auto *changeLayout = new QFormLayout(changeBox);
    mode = new QComboBox(changeBox);
    for (const ModeItem &item : modeItems)
        mode->addItem(QString::fromUtf8(item.text), static_cast<int>(item.mode));
    gap = new QSpinBox(changeBox);
    gap->setRange(0, ScrambleOptions::widestGap);
    changeLayout->addRow(QStringLiteral("&Change:"), mode);
    changeLayout->addRow(QStringLiteral("Letters &between the two:"), gap);
    layout->addWidget(changeBox);

    auto *lettersBox = new QGroupBox(QStringLiteral("Which letters may move"), this);
    auto *lettersLayout = new QFormLayout(lettersBox);
    only = new QComboBox(lettersBox);
    for (const OnlyItem &item : onlyItems)
        only->addItem(QString::fromUtf8(item.text), static_cast<int>(item.only));
    lettersLayout->addRow(QStringLiteral("&Letters:"), only);
    layout->addWidget(lettersBox);

    auto *listBox = new QGroupBox(QStringLiteral("No real words"), this);
    auto *listLayout = new QHBoxLayout(listBox);
    wordListPath = new QLineEdit(listBox);
    wordListPath->setReadOnly(true);
    wordListPath->setPlaceholderText(QStringLiteral("No word list"));
    chooseWordList = new QPushButton(QStringLiteral("Word &List..."), listBox);
    clearWordList = new QPushButton(QStringLiteral("Cl&ear"), listBox);
    listLayout->addWidget(wordListPath, 1);
    listLayout->addWidget(chooseWordList);
    listLayout->addWidget(clearWordList);
    layout->addWidget(listBox);

    buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This button has the reset role, which sends neither accepted nor rejected, so it needs a
    // connection of its own. It changes the controls only; Cancel still drops everything.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { restoreDefaults(); });
    connect(chooseWordList, &QPushButton::clicked, this, [this] { chooseWordListClick(); });
    connect(clearWordList, &QPushButton::clicked, this, [this] {
        wordListPath->clear();
        updateEnabled();
    });
    connect(group, &QButtonGroup::buttonToggled, this, [this] { updateEnabled(); });
    connect(seedText, &QLineEdit::textChanged, this, [this] { updateEnabled(); });
    connect(mode, &QComboBox::currentIndexChanged, this, [this] { updateEnabled(); });

    show(options, seed);
}

// Fills in the controls and does not open the window; that is left to exec(). The name hides
// QWidget::show() in this class.
void OptionsDialog::show(const ScrambleOptions &options, std::optional<std::uint32_t> seed)
{
    (seed ? fixedSeed : randomSeed)->setChecked(true);
    seedText->setText(seed ? QString::number(*seed) : QString());
    minimumLength->setValue(options.minimumLength);
    share->setValue(options.sharePercent);
    mode->setCurrentIndex(mode->findData(static_cast<int>(options.mode)));
    gap->setValue(options.gap);
    only->setCurrentIndex(only->findData(static_cast<int>(options.only)));
    wordListPath->setText(QString::fromStdString(options.wordList));
    updateEnabled();
}

void OptionsDialog::restoreDefaults()
{
    show(ScrambleOptions{}, std::nullopt);
}

// OK is held back in one case, a fixed seed whose text does not parse: with "Fixed" chosen, "12"
// enables it and an empty field disables it. Under "New for every run" the text is not looked at,
// so it can stay in the field for a change back.
void OptionsDialog::updateEnabled()
{
    seedText->setEnabled(fixedSeed->isChecked());
    // Asked of the options as they stand in the controls, so the rule of which modes use the gap
    // stays in ScrambleOptions. A disabled gap keeps its number and is still returned.
    gap->setEnabled(options().usesGap());
    clearWordList->setEnabled(!wordListPath->text().isEmpty());
    buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(randomSeed->isChecked() || parseSeedText(seedText->text().toStdString()));
}

ScrambleOptions OptionsDialog::options() const
{
    ScrambleOptions o;
    o.minimumLength = minimumLength->value();
    o.sharePercent = share->value();
    o.mode = static_cast<ChangeMode>(mode->currentData().toInt());
    o.gap = gap->value();
    o.only = static_cast<MovableLetters>(only->currentData().toInt());
    o.wordList = wordListPath->text().toStdString();
    return o;
}

// None can mean a new seed for every run or a text that does not parse. OK is disabled in the
// second case, so after an accepted dialog it means the first.
std::optional<std::uint32_t> OptionsDialog::seed() const
{
    if (randomSeed->isChecked())
        return std::nullopt;
    return parseSeedText(seedText->text().toStdString());
}

// The list read here serves only as a check and is dropped; the dialog keeps the path, and
// prepareScrambleRun() reads the file again for the run. If the user cancels or the file is
// refused, the earlier path stays.
void OptionsDialog::chooseWordListClick()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Word List");
    // Without a list the search starts where Linux systems usually keep Hunspell dictionaries,
    // otherwise in the folder of the present list.
    request.folder = wordListPath->text().isEmpty()
                         ? QStringLiteral("/usr/share/hunspell")
                         : QFileInfo(wordListPath->text()).absolutePath();
    request.filters = {QStringLiteral("Word Lists (*.dic *.txt)"), QStringLiteral("All Files (*)")};
    const std::optional<QString> path = dialogs_.openFileName(this, request);
    if (!path)
        return;
    WordList list;
    const std::string why = readWordList(path->toStdString(), list);
    // Two cases end here: a file that could not be read, with the reason in why, and one that was
    // read but gave no words, with why empty.
    if (!why.empty() || list.size() == 0) {
        MessageRequest message;
        message.kind = MessageKind::Warning;
        message.text =
            why.empty() ? QStringLiteral("The file holds no words.") : QString::fromStdString(why);
        dialogs_.message(message);
        return;
    }
    wordListPath->setText(*path);
    updateEnabled();
}

} // namespace quiffle
