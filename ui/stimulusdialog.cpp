/*
 * Turns a list of words and a set of choices into a list of experimental stimuli, shows it in a
 * sortable table with a methods paragraph, and exports it. The controls are gathered into a
 * request, the words are parsed on the window's thread, and the set is then made on a second
 * thread. A timer polls that thread's future and a shared watch object, which carries the count of
 * finished items one way and the stop flag the other. When the future is ready its outcome
 * replaces the finished set, from which the table, the methods text and the exported files are
 * taken. A failed or cancelled run leaves the previous set in place. The controls must exist
 * before they are connected, and their enabled state is worked out again when a run starts or
 * ends.
 */
#include "ui/stimulusdialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/engine/recipefields.h"
#include "core/stimuli/conditions.h"
#include "core/stimuli/items.h"
#include "core/stimuli/listfiles.h"
#include "core/stimuli/listmaking.h"
#include "core/stimuli/methods.h"
#include "platform/coretexts.h"
#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/qtstrings.h"

namespace quiffle {

using stimuli::Format;

namespace {

// One entry of the format box. The texts are kept untranslated and go through tr() when they are
// shown, so the static table does not fix a language.
struct FormatItem
{
    Format format;
    const char *text;
    // The file types it is written as: the first is the default.
    std::vector<std::pair<const char *, const char *>> types; // filter, suffix
};

const char *const csvFilter = QT_TRANSLATE_NOOP("StimulusDialog", "CSV Files (*.csv)");
const char *const xlsxFilter = QT_TRANSLATE_NOOP("StimulusDialog", "Excel Workbooks (*.xlsx)");
const char *const jsonFilter = QT_TRANSLATE_NOOP("StimulusDialog", "JSON Files (*.json)");
const char *const scriptFilter = QT_TRANSLATE_NOOP("StimulusDialog", "JavaScript Files (*.js)");

// The format box is filled in this order, and exportClick() uses the box's current index to look
// up the entry here. Reordering the entries is harmless as long as both keep reading this one
// table.
const std::vector<FormatItem> &formatItems()
{
    static const std::vector<FormatItem> items{
        {Format::long_,
         QT_TRANSLATE_NOOP("StimulusDialog", "Long: a row per stimulus"),
         {{csvFilter, "csv"}}},
        {Format::wide,
         QT_TRANSLATE_NOOP("StimulusDialog", "Wide: a row per item"),
         {{csvFilter, "csv"}}},
        {Format::psychopy,
         QT_TRANSLATE_NOOP("StimulusDialog", "PsychoPy conditions"),
         {{csvFilter, "csv"}, {xlsxFilter, "xlsx"}}},
        {Format::jspsych,
         QT_TRANSLATE_NOOP("StimulusDialog", "jsPsych timeline variables"),
         {{jsonFilter, "json"}, {scriptFilter, "js"}}},
        {Format::pcibex, QT_TRANSLATE_NOOP("StimulusDialog", "PCIbex"), {{csvFilter, "csv"}}},
        {Format::gorilla,
         QT_TRANSLATE_NOOP("StimulusDialog", "Gorilla spreadsheet"),
         {{csvFilter, "csv"}, {xlsxFilter, "xlsx"}}},
    };
    return items;
}

// An entry of the position box; its kind travels as an int in the item's data, so the order of the
// entries carries no meaning.
struct PositionItem
{
    const char *text;
    stimuli::Position::Kind kind;
};

constexpr PositionItem positionItems[] = {
    {QT_TRANSLATE_NOOP("StimulusDialog", "Middle"), stimuli::Position::Kind::middle},
    {QT_TRANSLATE_NOOP("StimulusDialog", "Inner initial (from letter 2)"),
     stimuli::Position::Kind::innerInitial},
    {QT_TRANSLATE_NOOP("StimulusDialog", "Inner final (to the last but one)"),
     stimuli::Position::Kind::innerFinal},
    {QT_TRANSLATE_NOOP("StimulusDialog", "From letter number"), stimuli::Position::Kind::letter},
};

// Like PositionItem, for the box that limits which letters may move: request() casts the item's
// data back to the enum.
struct MovableItem
{
    const char *text;
    MovableLetters letters;
};

constexpr MovableItem movableItems[] = {
    {QT_TRANSLATE_NOOP("StimulusDialog", "Any letters"), MovableLetters::any},
    {QT_TRANSLATE_NOOP("StimulusDialog", "Consonants (CC)"), MovableLetters::consonants},
    {QT_TRANSLATE_NOOP("StimulusDialog", "Vowels (VV)"), MovableLetters::vowels},
};

// How often the window looks at a list being made.
constexpr int watchMilliseconds = 50;

// Encodes the path as the platform's file functions expect it, which need not be UTF-8. Paths go
// through here before they reach the core, which takes std::string.
std::string stimulusLocalPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// In a QDialog a push button is an auto-default one unless told otherwise, and Enter in a line
// edit would then press it. Turning that off keeps Enter in the seed or lexicon field from
// starting something. The button gets its parent when it is added to a layout.
QPushButton *stimulusButton(const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setAutoDefault(false);
    return b;
}

// Turns the core's verdict on a request into a message; an empty string means that there is no
// fault. The three lexicon faults share one text. With 4 lists and 3 conditions ticked, the Latin
// square message reads 4, 4 and 3, since %1 stands in it twice.
QString requestFaultText(const stimuli::Request &request)
{
    using stimuli::RequestFault;
    switch (stimuli::requestFault(request)) {
    case RequestFault::none:
        break;
    case RequestFault::noCondition:
        return StimulusDialog::tr("Tick at least one condition.");
    case RequestFault::ambiguityWithoutLexicon:
    case RequestFault::bigramsWithoutLexicon:
    case RequestFault::frequencyWithoutLexicon:
        return StimulusDialog::tr("The constraints and the frequency column need a lexicon.");
    case RequestFault::listsNotConditions:
        return StimulusDialog::tr("A Latin square of %1 lists needs %1 conditions, and %2 are "
                                  "ticked.")
            .arg(request.lists)
            .arg(request.conditions.size());
    case RequestFault::orderWithoutLists:
        return StimulusDialog::tr("A random order within each list needs lists.");
    }
    return {};
}

// The same convention as requestFaultText(): empty means that the format can hold the set. The
// faults concern lists, which are fixed when the set is made, so the messages ask for a new list
// rather than another setting of the export.
QString formatFaultText(stimuli::FormatFault fault)
{
    switch (fault) {
    case stimuli::FormatFault::none:
        break;
    case stimuli::FormatFault::groupsNeedLists:
        return StimulusDialog::tr(
            "A PCIbex file needs lists: its Group column is the list. Make the list again with "
            "lists.");
    case stimuli::FormatFault::wideWithLists:
        return StimulusDialog::tr("The wide layout has a row per item and no room for lists. "
                                  "Make the list again without lists.");
    }
    return {};
}

} // namespace

// The table is swapped between the two reset calls, so that attached views and the sort model drop
// their old indexes and read the new size. Changing table_ outside such a pair would leave them
// with stale rows.
void StimulusTableModel::setTable(stimuli::Table table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

// Gives the first column with exactly this name, or -1; finishMaking() checks for -1 before it
// moves a column.
int StimulusTableModel::columnOf(const std::string &name) const
{
    for (std::size_t c = 0; c < table_.header.size(); ++c)
        if (table_.header[c] == name)
            return static_cast<int>(c);
    return -1;
}

// The table is flat, so a valid parent, which is a cell, has no rows under it. columnCount()
// follows the same rule.
int StimulusTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int StimulusTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.header.size());
}

QVariant StimulusTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= table_.rows.size())
        return {};
    const std::vector<stimuli::Cell> &row = table_.rows[static_cast<std::size_t>(index.row())];
    // A row may hold fewer cells than the header has names; the cells it lacks read as empty.
    if (static_cast<std::size_t>(index.column()) >= row.size())
        return {};
    const stimuli::Cell &cell = row[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return toQString(cell.text);
    case sortRole:
        // A number is handed over as a double, so that 9 sorts before 10, where text would put
        // \"10\" first. An empty numeric cell gives an invalid variant rather than 0, and
        // lessThan() counts that as empty.
        if (cell.number)
            return cell.text.empty() ? QVariant() : QVariant(toQString(cell.text).toDouble());
        return toQString(cell.text);
    case Qt::TextAlignmentRole:
        return cell.number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant StimulusTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 for the reader, while section counts from 0.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || static_cast<std::size_t>(section) >= table_.header.size())
        return {};
    return toQString(table_.header[static_cast<std::size_t>(section)]);
}

// Orders two cells by their sort role: numbers by value, other pairs as text in the user's locale.
// Empty cells stay at the bottom whichever way the column is sorted.
bool StimulusSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    const bool aEmpty =
        !a.isValid() || (a.typeId() == QMetaType::QString && a.toString().isEmpty());
    const bool bEmpty =
        !b.isValid() || (b.typeId() == QMetaType::QString && b.toString().isEmpty());
    // For a descending sort Qt calls this with the operands the other way round, so an empty cell
    // must then count as the smallest to land last. Ascending, it must count as the largest. Two
    // empty cells are equal, so neither is less than the other; answering true both ways would
    // break the strict order that sorting needs.
    if (aEmpty || bEmpty)
        return aEmpty != bEmpty && (sortOrder() == Qt::AscendingOrder ? bEmpty : aEmpty);
    // Both sides must be doubles. A mixed pair is compared as text below.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

StimulusDialog::StimulusDialog(QWidget *parent, Dialogs &dialogs, LetterRule letters,
                               const QString &folder)
    : QDialog(parent), dialogs_(dialogs), letters_(letters), folder_(folder)
{
    setWindowTitle(tr("Stimulus List"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // This size holds when there is no screen to ask.
    resize(1240, 820);
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // As wide as the screen allows, for the table's measures.
        const QRect room = screen->availableGeometry();
        // The margins leave room for the window frame. On a free area of 1280 by 720 the window
        // becomes 1260 by 680; on a large screen it stops at 1380 by 860.
        resize(std::min(1380, room.width() - 20), std::min(860, room.height() - 40));
    }
    createControls();
    connectControls();
    updateEnabled();
}

// A list still being made is stopped and waited for: its thread reads this
// window's request and lexicon no more once the window is gone.
StimulusDialog::~StimulusDialog()
{
    // The flag goes first: waiting without it would last until the whole list is made. watch_ is
    // null until the first list is started.
    if (watch_)
        watch_->stop = true;
    // finishMaking() takes the result with get(), which leaves the future without a state, and
    // waiting on such a future is undefined. Hence the test.
    if (making_.valid())
        making_.wait();
}

// Runs a handler through runGuarded() with this window's dialogs. The button clicks and the timer
// come in this way, because an exception must not leave a slot and pass into Qt's event loop.
void StimulusDialog::guarded(const std::function<void()> &handler)
{
    runGuarded(dialogs_, handler);
}

QWidget *StimulusDialog::createWordsBox()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    words = new QPlainTextEdit(box);
    words->setAccessibleName(tr("Words"));
    words->setAccessibleDescription(
        tr("A word a line, or a CSV whose first line names the columns, one of them 'word'"));
    words->setPlaceholderText(tr("A word a line"));
    // Tab leaves the box instead of typing a tab character, so the keyboard can reach the controls
    // after it.
    words->setTabChangesFocus(true);
    // Eight lines of text stay visible however small the window; beyond that the column scrolls.
    words->setMinimumHeight(8 * words->fontMetrics().lineSpacing());
    auto *label = new QLabel(tr("&Words:"), box);
    label->setBuddy(words);
    column->addWidget(label);
    column->addWidget(words, 1);
    openWordsButton = stimulusButton(tr("Open F&ile..."));
    openWordsButton->setAccessibleName(tr("Open a file of words"));
    csvWords = new QCheckBox(tr("Fir&st line names the columns (CSV)"), box);
    csvWords->setToolTip(tr("A CSV with a 'word' column; its other columns are carried into "
                            "the list"));
    csvWords->setAccessibleName(tr("First line names the columns (CSV)"));
    auto *row = new QHBoxLayout;
    row->addWidget(openWordsButton);
    row->addWidget(csvWords, 1);
    column->addLayout(row);
    return box;
}

QWidget *StimulusDialog::createSettings()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto *conditions = new QGroupBox(tr("Co&nditions"), box);
    conditions->setAccessibleName(tr("Conditions"));
    auto *grid = new QGridLayout(conditions);
    const std::span<const stimuli::Condition> vocabulary = stimuli::conditionVocabulary();
    // The boxes are made in the vocabulary's order and stored in it, since request() pairs box i
    // with condition i. A box skipped or reordered here would make it ask for the wrong
    // conditions.
    for (std::size_t i = 0; i < vocabulary.size(); ++i) {
        const QString name = toQString(vocabulary[i].name());
        auto *check = new QCheckBox(name, conditions);
        // The condition's name doubles as the object name, by which conditionBox() finds the box.
        check->setObjectName(name);
        check->setAccessibleName(tr("Condition %1").arg(name));
        for (const stimuli::Condition &c : stimuli::defaultConditions())
            if (c == vocabulary[i])
                check->setChecked(true);
        // base alone, then TL's five beside SL's five, then shuffle.
        const stimuli::Family family = vocabulary[i].family;
        // The row follows from the index: base is at 0, the transposed ones at 1 to 5, the
        // substituted ones at 6 to 10. Index 7 is a substituted one and goes to row 7 - 5 = 2 of
        // the second column, beside index 2. A change in the vocabulary's order or in the size of
        // a family needs new numbers here.
        const int at = static_cast<int>(i);
        if (family == stimuli::Family::transposed)
            grid->addWidget(check, at, 0);
        else if (family == stimuli::Family::substituted)
            grid->addWidget(check, at - 5, 1);
        else
            grid->addWidget(check, family == stimuli::Family::base ? 0 : 6, 0);
        conditionBoxes.push_back(check);
    }
    column->addWidget(conditions);

    auto *where = new QFormLayout;
    // Adds a labelled row. When the control shares its row with another, holder is the layout that
    // goes into the form, while the label's shortcut still leads to widget. The position row uses
    // this: its shortcut focuses the box, not the letter number.
    const auto field = [&](const QString &caption, QWidget *widget, QLayout *holder = nullptr) {
        auto *label = new QLabel(caption, box);
        label->setBuddy(widget);
        if (holder)
            where->addRow(label, holder);
        else
            where->addRow(label, widget);
    };
    position = new QComboBox(box);
    for (const PositionItem &item : positionItems)
        position->addItem(tr(item.text), static_cast<int>(item.kind));
    position->setAccessibleName(tr("Position"));
    positionLetter = new QSpinBox(box);
    // Letters are counted from 1. The number is read only when the position box stands on the
    // letter kind, and updateEnabled() greys it out otherwise.
    positionLetter->setRange(1, 999);
    positionLetter->setValue(2);
    positionLetter->setAccessibleName(tr("Letter number"));
    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(position, 1);
    positionRow->addWidget(positionLetter);
    field(tr("&Position:"), position, positionRow);
    only = new QComboBox(box);
    for (const MovableItem &item : movableItems)
        only->addItem(tr(item.text), static_cast<int>(item.letters));
    only->setAccessibleName(tr("Only"));
    field(tr("&Only:"), only);
    keepShape = new QCheckBox(tr("SL letters keep the s&hape (ascending, descending)"), box);
    keepShape->setAccessibleName(tr("SL letters keep the shape"));
    where->addRow(keepShape);
    column->addLayout(where);

    auto *constraints = new QGroupBox(tr("Lexicon and constraints"), box);
    auto *form = new QFormLayout(constraints);
    lexicon = new QLineEdit(constraints);
    lexicon->setAccessibleName(tr("Lexicon"));
    lexicon->setAccessibleDescription(
        tr("A word list or a Hunspell .dic; no stimulus but the base is one of its words"));
    lexicon->setPlaceholderText(tr("none"));
    browseLexiconButton = stimulusButton(tr("&Browse..."));
    browseLexiconButton->setAccessibleName(tr("Choose the lexicon"));
    auto *lexiconRow = new QHBoxLayout;
    lexiconRow->addWidget(lexicon, 1);
    lexiconRow->addWidget(browseLexiconButton);
    auto *lexiconLabel = new QLabel(tr("&Lexicon:"), constraints);
    lexiconLabel->setBuddy(lexicon);
    form->addRow(lexiconLabel, lexiconRow);
    noAmbiguous = new QCheckBox(tr("No &ambiguous TL stimuli (trial and trail)"), constraints);
    noAmbiguous->setAccessibleName(tr("No ambiguous TL stimuli"));
    legalBigrams = new QCheckBox(tr("Only bi&grams of the lexicon's words"), constraints);
    legalBigrams->setAccessibleName(tr("Only bigrams of the lexicon's words"));
    form->addRow(noAmbiguous);
    form->addRow(legalBigrams);
    frequency = new QLineEdit(constraints);
    frequency->setAccessibleName(tr("Frequency column"));
    frequency->setAccessibleDescription(
        tr("A column of a CSV lexicon whose numbers weigh its words' bigrams"));
    frequency->setPlaceholderText(tr("none"));
    auto *frequencyLabel = new QLabel(tr("Fre&quency column:"), constraints);
    frequencyLabel->setBuddy(frequency);
    form->addRow(frequencyLabel, frequency);
    column->addWidget(constraints);

    auto *rest = new QFormLayout;
    lists = new QSpinBox(box);
    lists->setRange(0, 12);
    // The spin box shows this text at its minimum, so 0 lists reads as \"none\".
    lists->setSpecialValueText(tr("none"));
    lists->setAccessibleName(tr("Lists"));
    lists->setAccessibleDescription(
        tr("A Latin square: as many lists as conditions, each item once in each list"));
    auto *listsLabel = new QLabel(tr("Lis&ts (Latin square):"), box);
    listsLabel->setBuddy(lists);
    rest->addRow(listsLabel, lists);
    orderBySeed = new QCheckBox(tr("&Random order within each list"), box);
    orderBySeed->setAccessibleName(tr("Random order within each list"));
    rest->addRow(orderBySeed);
    seed = new QLineEdit(box);
    seed->setAccessibleName(tr("Seed"));
    seed->setAccessibleDescription(tr("The same seed and words make the same list"));
    // An empty field asks for a new seed; request() then writes the seed it drew into the field.
    seed->setPlaceholderText(tr("a new one"));
    auto *seedLabel = new QLabel(tr("S&eed:"), box);
    seedLabel->setBuddy(seed);
    rest->addRow(seedLabel, seed);
    column->addLayout(rest);
    return box;
}

QWidget *StimulusDialog::createResults()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *makeRow = new QHBoxLayout;
    makeButton = stimulusButton(tr("&Make List"));
    makeButton->setAccessibleName(tr("Make the list"));
    progress = new QProgressBar(box);
    progress->setAccessibleName(tr("Progress"));
    progress->setTextVisible(false);
    QSizePolicy busyPolicy = progress->sizePolicy();
    busyPolicy.setRetainSizeWhenHidden(true); // the Make button keeps its size and place
    progress->setSizePolicy(busyPolicy);
    progress->setVisible(false);
    makeRow->addWidget(makeButton);
    makeRow->addWidget(progress, 1);
    column->addLayout(makeRow);
    notice = new QLabel(box);
    notice->setWordWrap(true);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notice->setAccessibleName(tr("Notice"));
    column->addWidget(notice);

    auto *splitter = new QSplitter(Qt::Vertical, box);
    auto *tableBox = new QWidget(splitter);
    auto *tableColumn = new QVBoxLayout(tableBox);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    table = new QTableView(tableBox);
    // The view reads the sort model, which reads this one. Sorting reorders the proxy's rows only:
    // the model's table and the set behind it keep the order in which they were made.
    model = new StimulusTableModel(this);
    sorted = new StimulusSortModel(this);
    sorted->setSourceModel(model);
    sorted->setSortRole(StimulusTableModel::sortRole);
    table->setModel(sorted);
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder); // the file's order until a header is clicked
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->verticalHeader()->hide(); // the item column numbers the rows
    table->setAccessibleName(tr("Stimuli"));
    table->setAccessibleDescription(
        tr("Every stimulus with its measures; a column's header sorts by it"));
    auto *tableLabel = new QLabel(tr("Stim&uli:"), tableBox);
    tableLabel->setBuddy(table);
    tableColumn->addWidget(tableLabel);
    tableColumn->addWidget(table, 1);

    auto *methodsBox = new QWidget(splitter);
    auto *methodsColumn = new QVBoxLayout(methodsBox);
    methodsColumn->setContentsMargins(0, 0, 0, 0);
    methods = new QPlainTextEdit(methodsBox);
    methods->setReadOnly(true);
    methods->setTabChangesFocus(true);
    methods->setAccessibleName(tr("Methods paragraph"));
    auto *methodsLabel = new QLabel(tr("Metho&ds paragraph:"), methodsBox);
    methodsLabel->setBuddy(methods);
    methodsColumn->addWidget(methodsLabel);
    methodsColumn->addWidget(methods, 1);
    splitter->addWidget(tableBox);
    splitter->addWidget(methodsBox);
    // Extra height is shared four to one between the table and the methods text.
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);

    auto *buttons = new QHBoxLayout;
    copyMethodsButton = stimulusButton(tr("Cop&y Methods"));
    copyMethodsButton->setAccessibleName(tr("Copy the methods paragraph"));
    format = new QComboBox(box);
    // One box entry per format, in the table's order, because exportClick() goes by the index.
    for (const FormatItem &item : formatItems())
        format->addItem(tr(item.text), static_cast<int>(item.format));
    format->setAccessibleName(tr("Format"));
    auto *formatLabel = new QLabel(tr("&Format:"), box);
    formatLabel->setBuddy(format);
    exportButton = stimulusButton(tr("E&xport..."));
    exportButton->setAccessibleName(tr("Export the list"));
    closeButton = stimulusButton(tr("Close"));
    closeButton->setAccessibleName(tr("Close the window"));
    buttons->addWidget(copyMethodsButton);
    buttons->addStretch(1);
    buttons->addWidget(formatLabel);
    buttons->addWidget(format);
    buttons->addWidget(exportButton);
    buttons->addSpacing(16);
    buttons->addWidget(closeButton);
    column->addLayout(buttons);
    return box;
}

// Builds the two halves, then the tab order, then the timer. The order of steps matters: the tab
// chain needs the widgets of both halves, and connectControls() needs the timer.
void StimulusDialog::createControls()
{
    auto *row = new QHBoxLayout(this);
    // The words above the settings, in one column that scrolls on a small screen,
    // so that the table has the width of its measures.
    auto *inputs = new QWidget;
    auto *inputColumn = new QVBoxLayout(inputs);
    inputColumn->setContentsMargins(0, 0, 6, 0);
    inputColumn->addWidget(createWordsBox(), 1);
    inputColumn->addWidget(createSettings());
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horizontal bar is switched off, so the width must hold the contents and the vertical bar
    // together; without the bar's share it would cover the right edge of the controls when it
    // appears.
    scroll->setFixedWidth(inputs->sizeHint().width() +
                          scroll->verticalScrollBar()->sizeHint().width());
    row->addWidget(scroll);
    row->addWidget(createResults(), 1);
    std::vector<QWidget *> order{words, openWordsButton, csvWords};
    order.insert(order.end(), conditionBoxes.begin(), conditionBoxes.end());
    for (QWidget *w : std::initializer_list<QWidget *>{
             position, positionLetter, only, keepShape, lexicon, browseLexiconButton, noAmbiguous,
             legalBigrams, frequency, lists, orderBySeed, seed, makeButton, table, methods,
             copyMethodsButton, format, exportButton, closeButton})
        order.push_back(w);
    // setTabOrder() links one pair at a time, so the chain is made by walking the list: first to
    // second, second to third and so on. A new control needs a place in this list to be reached in
    // its visual order.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    watchTimer_ = new QTimer(this);
    watchTimer_->setInterval(watchMilliseconds);
}

void StimulusDialog::connectControls()
{
    // An edit by the user makes the opened file's bytes out of date, and startMaking() then reads
    // the box. fillingWords_ marks the change that openWordsClick() makes itself, which must not
    // count as an edit.
    connect(words, &QPlainTextEdit::textChanged, this, [this] {
        if (!fillingWords_)
            openedBytes_.reset();
    });
    connect(position, &QComboBox::currentIndexChanged, this, [this] { updateEnabled(); });
    connect(lexicon, &QLineEdit::textChanged, this, [this] { updateEnabled(); });
    connect(lists, &QSpinBox::valueChanged, this, [this] { updateEnabled(); });
    // Ties a button to a member function through guarded(), so a new button gets the same handling
    // of exceptions by one more line below.
    const auto click = [this](QPushButton *b, void (StimulusDialog::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    click(openWordsButton, &StimulusDialog::openWordsClick);
    click(browseLexiconButton, &StimulusDialog::browseLexiconClick);
    click(makeButton, &StimulusDialog::makeClick);
    click(exportButton, &StimulusDialog::exportClick);
    click(copyMethodsButton, &StimulusDialog::copyMethodsClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(watchTimer_, &QTimer::timeout, this, [this] { guarded([this] { watchMaking(); }); });
}

// Works out the enabled state of the inputs and the export controls from the present state alone,
// so it may be called at any time after the controls exist. While a list is being made the inputs
// are locked. The Make button is left out, as it serves as Cancel then and setMaking() and
// makeClick() look after it.
void StimulusDialog::updateEnabled()
{
    const bool idle = !making();
    const bool hasLexicon = !lexicon->text().isEmpty();
    for (QWidget *w :
         std::initializer_list<QWidget *>{words, openWordsButton, csvWords, position, only,
                                          keepShape, lexicon, browseLexiconButton, lists, seed})
        w->setEnabled(idle);
    for (QCheckBox *c : conditionBoxes)
        c->setEnabled(idle);
    positionLetter->setEnabled(idle && position->currentData().toInt() ==
                                           static_cast<int>(stimuli::Position::Kind::letter));
    // The constraints draw on the lexicon's words, so they are locked while its field is empty.
    // Their ticks stay as they are, and request() ignores them in that case.
    for (QWidget *w : std::initializer_list<QWidget *>{noAmbiguous, legalBigrams, frequency})
        w->setEnabled(idle && hasLexicon);
    orderBySeed->setEnabled(idle && lists->value() > 0);
    // Export and copying need a finished set. One from an earlier run counts too, so they come
    // back after a cancelled run.
    const bool made = idle && set_ != nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{copyMethodsButton, format, exportButton})
        w->setEnabled(made);
}

// Looks a box up by its condition's name and gives nullptr when there is none, so a caller must
// check.
QCheckBox *StimulusDialog::conditionBox(std::string_view name) const
{
    for (QCheckBox *c : conditionBoxes)
        if (c->objectName() == toQString(name))
            return c;
    return nullptr;
}

// Replaces the one notice of the window, in red for a problem. An empty style sheet takes the red
// away again.
void StimulusDialog::tell(const QString &text, bool problem)
{
    notice->setText(text);
    notice->setStyleSheet(problem ? QStringLiteral("QLabel { color: #b00020; }") : QString());
}

// Reads a file of words, tests that it parses, and only then changes the box and the remembered
// file. Each early return leaves words, name and folder as they were.
void StimulusDialog::openWordsClick()
{
    FileDialogRequest ask;
    ask.title = tr("Open Words");
    ask.folder = folder_;
    ask.filters = {tr("Word Lists (*.txt *.csv)"), tr("All Files (*)")};
    const std::optional<QString> path = dialogs_.openFileName(this, ask);
    if (!path)
        return;
    const std::string local = stimulusLocalPath(*path);
    engine::Result<std::string> bytes = stimuli::readListFile(local);
    const bool csv = stimuli::isCsvName(local);
    // Read as the list will be, so that a file without words says so now and the
    // words in the box stay as they were.
    if (bytes) {
        const engine::Result<stimuli::ItemTable> items =
            stimuli::readItems(*bytes, csv, stimuli::shownName(local));
        if (!items) {
            tell(tr("The words cannot be read.\n%1").arg(coreText(items.message())), true);
            return;
        }
    } else {
        tell(tr("The words cannot be read.\n%1").arg(coreText(bytes.message())), true);
        return;
    }
    // setPlainText() emits textChanged before it returns, so the mark has to be set around the
    // call and cleared straight after.
    fillingWords_ = true;
    words->setPlainText(QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())));
    fillingWords_ = false;
    // The file's own bytes are kept beside the text in the box, because decoding is not
    // reversible: bytes that are not UTF-8 are replaced in the box. The move comes after the box
    // is filled, since it empties bytes.
    openedBytes_ = std::move(*bytes);
    openedName_ = *path;
    // The file's name decides the first state of this box, but startMaking() reads the box, so the
    // user may still change how the file is taken.
    csvWords->setChecked(csv);
    folder_ = QFileInfo(*path).absolutePath();
    tell(tr("Words from %1").arg(*path), false);
}

void StimulusDialog::browseLexiconClick()
{
    FileDialogRequest ask;
    ask.title = tr("Choose the Lexicon");
    // Starts beside the lexicon already chosen, or in the folder last used when there is none.
    ask.folder = lexicon->text().isEmpty() ? folder_ : QFileInfo(lexicon->text()).absolutePath();
    ask.filters = {tr("Word Lists and Hunspell Dictionaries (*.dic *.txt *.csv)"),
                   tr("All Files (*)")};
    const std::optional<QString> path = dialogs_.openFileName(this, ask);
    // Setting the text fires textChanged, which unlocks the constraints. Cancelling leaves the
    // field alone.
    if (path)
        lexicon->setText(*path);
}

// Collects the controls into a request, or tells what is wrong and gives nothing. The file of the
// lexicon is not opened here; that happens on the making thread.
std::optional<stimuli::Request> StimulusDialog::request()
{
    stimuli::Request r;
    r.recipe.letters = letters_;
    for (std::size_t i = 0; i < conditionBoxes.size(); ++i)
        if (conditionBoxes[i]->isChecked())
            r.conditions.push_back(stimuli::conditionVocabulary()[i]);
    r.position.kind = static_cast<stimuli::Position::Kind>(position->currentData().toInt());
    if (r.position.kind == stimuli::Position::Kind::letter)
        r.position.letter = positionLetter->value();
    r.only = static_cast<MovableLetters>(only->currentData().toInt());
    r.keepShape = keepShape->isChecked();
    r.lexicon = stimulusLocalPath(lexicon->text());
    // Without a lexicon these keep the request's defaults, though the boxes may still be ticked
    // from before. Copying the ticks would bring up a fault about controls that are greyed out.
    if (!r.lexicon.empty()) {
        r.noAmbiguous = noAmbiguous->isChecked();
        r.legalBigrams = legalBigrams->isChecked();
        r.frequencyColumn = frequency->text().trimmed().toStdString();
    }
    r.lists = lists->value();
    // The tick may remain after the lists are set back to none, so it counts only together with
    // lists.
    r.orderBySeed = r.lists > 0 && orderBySeed->isChecked();
    // The faults are looked for before the seed, so that a refused request does not write a new
    // seed into the field.
    if (const QString fault = requestFaultText(r); !fault.isEmpty()) {
        tell(fault, true);
        return std::nullopt;
    }
    const QString seedText = seed->text().trimmed();
    if (seedText.isEmpty()) {
        r.recipe.seed = stimuli::newSeed();
        // The drawn seed is shown so that the list can be made again. It also stays for the next
        // run: until the field is cleared, a further click uses the same seed.
        seed->setText(QString::number(*r.recipe.seed));
    } else if (!engine::recipeFieldByFlag("seed")->parse(seedText.toStdString(), r.recipe)) {
        tell(tr("The seed is a whole number from 0 to 4294967295."), true);
        return std::nullopt;
    }
    return r;
}

// One button starts and cancels. During a run a click raises the stop flag and returns at once;
// the timer notices the end of the thread and finishMaking() makes the button usable again.
void StimulusDialog::makeClick()
{
    if (making()) {
        watch_->stop = true;
        makeButton->setEnabled(false); // until the thread has seen it
        return;
    }
    // An opened file passes without this test, as its words were parsed when it was opened.
    if (!openedBytes_ && words->toPlainText().trimmed().isEmpty()) {
        tell(tr("There are no words to make a list of: type or paste a word a line, or open a "
                "file of them."),
             true);
        return;
    }
    std::optional<stimuli::Request> r = request();
    if (r)
        startMaking(std::move(*r));
}

// Parses the words, hands request and items to a second thread, and starts the timer that watches
// it. A parse failure returns before any state of a run is touched.
void StimulusDialog::startMaking(stimuli::Request request)
{
    // The words are read here, as the command reads its file: a message at once, and
    // the count the progress is measured against.
    const std::string bytes =
        openedBytes_ ? *openedBytes_ : words->toPlainText().toUtf8().toStdString();
    const std::string shown = openedBytes_ ? stimuli::shownName(stimulusLocalPath(openedName_))
                                           : tr("the text typed").toStdString();
    engine::Result<stimuli::ItemTable> items =
        stimuli::readItems(bytes, csvWords->isChecked(), shown);
    if (!items) {
        tell(tr("The words cannot be read.\n%1").arg(coreText(items.message())), true);
        return;
    }
    // The count has to be taken before the items are moved into the thread's function.
    itemsToMake_ = items->items.size();
    // Each run gets a fresh watch, so a stop or a count left by the run before cannot reach this
    // one. The thread holds a second reference to it.
    watch_ = std::make_shared<stimuli::MakingWatch>();
    // The thread has its own copies of all it reads, and the watch is shared: the
    // window may close (and wait for it) at any moment.
    making_ = std::async(std::launch::async,
                         [request = std::move(request), items = std::move(*items),
                          watch = watch_]() mutable -> Outcome {
                             Outcome outcome;
                             engine::Result<std::shared_ptr<const stimuli::Lexicon>> lexicon =
                                 stimuli::loadRequestLexicon(request);
                             // A lexicon that cannot be read is a normal outcome, carried back as
                             // a message. The thread itself must not touch the widgets, so
                             // finishMaking() shows it.
                             if (!lexicon) {
                                 outcome.lexiconFailure = lexicon.message();
                                 return outcome;
                             }
                             // Counted before the items are moved into the call below, which
                             // leaves them empty.
                             const std::size_t count = items.items.size();
                             auto set =
                                 std::make_unique<stimuli::StimulusSet>(stimuli::makeStimulusSet(
                                     request, std::move(items), *lexicon, 0, watch.get()));
                             // A stop that comes too late does not throw the work away. With 40
                             // items, a stop seen at 39 done drops the set, while one that comes
                             // when all 40 are done keeps it.
                             outcome.stopped = watch->stop && watch->itemsDone < count;
                             if (!outcome.stopped)
                                 outcome.set = std::move(set);
                             return outcome;
                         });
    // The future is in place by now, and from here the click handler takes a click as a cancel.
    // The timer starts last, when there is something for it to watch.
    setMaking(true);
    tell(tr("Making the list of %1 items...").arg(itemsToMake_), false);
    watchTimer_->start();
}

// Switches the button between its two roles and shows or hides the progress bar. It also enables
// the button again after a cancel had disabled it.
void StimulusDialog::setMaking(bool on)
{
    makeButton->setText(on ? tr("&Cancel") : tr("&Make List"));
    makeButton->setAccessibleName(on ? tr("Cancel the list") : tr("Make the list"));
    makeButton->setEnabled(true);
    progress->setVisible(on);
    // Equal ends of the range make Qt draw a moving busy bar. It lasts while the lexicon is
    // loaded, until watchMaking() sees the first finished item.
    progress->setRange(0, 0); // busy until the words are counted
    updateEnabled();
}

// Runs at each tick of the timer, every 50 milliseconds. It never blocks: a wait of zero seconds
// only asks whether the thread has ended.
void StimulusDialog::watchMaking()
{
    // A tick that comes with no run under way has nothing to look at, and waiting on an empty
    // future is undefined.
    if (!making_.valid())
        return;
    if (making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const std::size_t done = watch_->itemsDone;
        if (done > 0) {
            tell(tr("Making the list: %1 of %2 items made").arg(done).arg(itemsToMake_), false);
            // The real range replaces the busy one once there is a count to show, such as 12 of
            // 40.
            progress->setRange(0, static_cast<int>(itemsToMake_));
            progress->setValue(static_cast<int>(done));
        }
        return;
    }
    finishMaking();
}

// Takes the thread's outcome and shows it. The steps run from failure to cancel to success, and
// set_ is replaced on success only, so table, methods and export go on working with the last good
// list otherwise.
void StimulusDialog::finishMaking()
{
    // Stopped first, so that no tick comes back here for a result that has been taken.
    watchTimer_->stop();
    Outcome outcome;
    QString failure;
    try {
        // An exception thrown on the thread is kept in the future and thrown again here. bad_alloc
        // is caught ahead of its base class, for its own message.
        outcome = making_.get();
    } catch (const std::bad_alloc &) {
        failure = tr("There is not enough memory for the list.");
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // Comes after get(), which empties the future, and before the early returns, so the controls
    // are unlocked after a failure or a cancel as well.
    setMaking(false);
    if (!outcome.lexiconFailure.empty())
        failure = tr("The lexicon cannot be read.\n%1").arg(coreText(outcome.lexiconFailure));
    if (!failure.isEmpty()) {
        tell(failure, true);
        return;
    }
    if (outcome.stopped || !outcome.set) {
        tell(tr("Cancelled: no list was made, and the last one is kept."), false);
        return;
    }
    set_ = std::move(outcome.set);
    // The table on screen has the long layout whatever the format box says; another layout is made
    // when the set is written.
    model->setTable(stimuli::tableFor(*set_, Format::long_));
    // The problem column beside the stimulus, where it is seen without scrolling.
    const int stimulusColumn = model->columnOf("stimulus");
    const int problemColumn = model->columnOf("problem");
    // Moves the column in the header only. The model's column numbers stay the same, so lookups by
    // number still hold. On a later run the column may already stand there, and the move then
    // changes nothing.
    QHeaderView *header = table->horizontalHeader();
    if (stimulusColumn >= 0 && problemColumn >= 0)
        header->moveSection(header->visualIndex(problemColumn),
                            header->visualIndex(stimulusColumn) + 1);
    // Takes back a sort that the user had chosen for the last list, so the new one appears in the
    // order in which it was made.
    table->sortByColumn(-1, Qt::AscendingOrder);
    sorted->sort(-1);
    table->resizeColumnsToContents();
    // A long word or problem is cut rather than widening its column without end; its
    // tooltip shows it whole.
    const int widest = table->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 24;
    for (int c = 0; c < model->columnCount(); ++c)
        table->setColumnWidth(c, std::min(table->columnWidth(c), widest));
    methods->setPlainText(toQString(stimuli::methodsParagraph(*set_, stimuli::methodsProgram())));
    // The counts of what fell short become one notice. A line appears only for a shortfall that
    // occurred.
    const stimuli::Shortfalls s = stimuli::shortfallsOf(*set_);
    QStringList lines{tr("Items: %1; stimuli: %2.").arg(s.items).arg(s.stimuli)};
    if (s.unmade > 0)
        lines << tr("Not made: %1 (the problem column says why).").arg(s.unmade);
    if (s.moved > 0)
        lines << tr("At other positions than asked: %1.").arg(s.moved);
    if (s.unevenLists())
        lines << tr("The %1 items are not a multiple of the %2 lists, so the conditions are not "
                    "equally often in each.")
                     .arg(s.items)
                     .arg(s.lists);
    // Unmade stimuli and uneven lists turn the notice red; moved positions alone do not. Ten items
    // over 4 lists, for one, cannot show the conditions equally often.
    tell(lines.join(QLatin1Char(' ')), s.unmade > 0 || s.unevenLists());
    // setMaking() ran before set_ was replaced, so for a first list the export controls are still
    // locked. This call unlocks them.
    updateEnabled();
}

// Checks that the format can hold the set, asks for a file, settles its ending and writes the set.
// The rows come from the set, so a sort in the table does not reach the file.
void StimulusDialog::exportClick()
{
    if (!set_)
        return;
    const FormatItem &item = formatItems().at(static_cast<std::size_t>(format->currentIndex()));
    // The request kept in the set is tested, not the present controls, which may have changed
    // since the list was made.
    if (const QString fault = formatFaultText(stimuli::formatFault(set_->request, item.format));
        !fault.isEmpty()) {
        tell(fault, true);
        return;
    }
    FileDialogRequest ask;
    ask.title = tr("Export %1").arg(tr(item.text));
    ask.folder = folder_;
    for (const auto &[filter, suffix] : item.types)
        ask.filters << tr(filter);
    // The first type of the format is its default, so the order within types matters.
    ask.defaultSuffix = QString::fromLatin1(item.types.front().second);
    ask.confirmOverwrite = true;
    std::optional<QString> path = dialogs_.saveFileName(this, ask);
    if (!path)
        return;
    // A name without one of the format's endings takes the chosen type's.
    const QString suffix = QFileInfo(*path).suffix().toLower();
    bool known = false;
    for (const auto &type : item.types)
        known = known || suffix == QLatin1String(type.second);
    if (!known) {
        // The filters were added in the order of types, so the filter's index picks the ending. It
        // is held within the table: -1 becomes 0, and a number too high becomes the last. For
        // PsychoPy with the second filter chosen, \"list.txt\" becomes \"list.txt.xlsx\".
        const std::size_t chosen = std::min(
            item.types.size() - 1, static_cast<std::size_t>(std::max(0, ask.selectedFilter)));
        *path += QLatin1Char('.') + QLatin1String(item.types[chosen].second);
    }
    const engine::Result<> written =
        stimuli::writeListFile(*set_, item.format, stimulusLocalPath(*path));
    if (!written) {
        tell(tr("The list cannot be written.\n%1").arg(coreText(written.message())), true);
        return;
    }
    // The folder is remembered only after the file was written, and the next file dialogs start
    // there.
    folder_ = QFileInfo(*path).absolutePath();
    tell(tr("Written: %1").arg(*path), false);
}

void StimulusDialog::copyMethodsClick()
{
    if (!set_)
        return;
    // Copies the text as the box shows it, which finishMaking() filled from the current set.
    QGuiApplication::clipboard()->setText(methods->toPlainText());
    tell(tr("The methods paragraph is on the clipboard."), false);
}

// The Close button and the Escape key end here. It asks a running list to stop but does not wait
// for it; the waiting is left to the destructor.
void StimulusDialog::reject()
{
    if (watch_)
        watch_->stop = true;
    QDialog::reject();
}

} // namespace quiffle
