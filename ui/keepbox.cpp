/*
 * Carries the keep settings between a ScrambleOptions and a group of controls: show() loads them,
 * fill() writes them back. User changes to the controls lead to changed(), which updates the Clear
 * button and calls the owner's callback. Edits to the patterns pass through checkPatterns() first,
 * so valid() is already up to date when the owner asks from that callback. The word list is kept
 * as a path alone, set after the file has been read successfully.
 */
#include "ui/keepbox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/engine/scramblerun.h"
#include "platform/coretexts.h"
#include "platform/dialogs.h"

namespace quiffle {

namespace {

struct KindItem
{
    KeepKind kind;
    const char *text;
};

// The order here is the order in the grid. The texts are only marked for translation; addKinds()
// looks them up with tr() when the box is built.
constexpr KindItem kindItems[] = {
    {KeepKind::urls, QT_TRANSLATE_NOOP("KeepBox", "Web &addresses")},
    {KeepKind::emails, QT_TRANSLATE_NOOP("KeepBox", "E-&mail addresses")},
    {KeepKind::handles, QT_TRANSLATE_NOOP("KeepBox", "Han&dles (@name)")},
    {KeepKind::hashtags, QT_TRANSLATE_NOOP("KeepBox", "Hashta&gs (#tag)")},
    {KeepKind::code, QT_TRANSLATE_NOOP("KeepBox", "C&ode in backticks")},
    {KeepKind::placeholders, QT_TRANSLATE_NOOP("KeepBox", "&Placeholders ({name}, %s)")},
};

// The patterns the box holds: one a line, empty lines left out.
std::vector<std::string> patternLines(const QString &text)
{
    // Since empty lines are dropped, patterns typed with a gap between them come back without it
    // when the options are shown again.
    std::vector<std::string> lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

} // namespace

KeepBox::KeepBox(QWidget *parent, Dialogs &dialogs)
    : QGroupBox(tr("Kept as written"), parent), dialogs_(dialogs)
{
    auto *layout = new QVBoxLayout(this);
    addKinds(layout);
    auto *patternsLabel = new QLabel(tr("Patterns (RE2), one a l&ine:"), this);
    patterns = new QPlainTextEdit(this);
    patterns->setTabChangesFocus(true);
    patterns->setLineWrapMode(QPlainTextEdit::NoWrap);
    patterns->setAccessibleName(tr("Patterns to keep"));
    // Room for three lines, the frame above and below, and 8 pixels to spare: a line spacing of 16
    // and a frame of 1 give 48 + 2 + 8 = 58.
    patterns->setFixedHeight(patterns->fontMetrics().lineSpacing() * 3 +
                             2 * patterns->frameWidth() + 8);
    patternsLabel->setBuddy(patterns);
    patternProblem = new QLabel(this);
    patternProblem->setWordWrap(true);
    patternProblem->hide();
    layout->addWidget(patternsLabel);
    layout->addWidget(patterns);
    layout->addWidget(patternProblem);
    addWords(layout);
    capitalised = new QCheckBox(tr("Keep &words that start with a capital"), this);
    layout->addWidget(capitalised);
    layout->addStretch(1);

    for (const auto &[kind, box] : kinds)
        connect(box, &QCheckBox::toggled, this, [this] { changed(); });
    connect(capitalised, &QCheckBox::toggled, this, [this] { changed(); });
    connect(patterns, &QPlainTextEdit::textChanged, this, [this] {
        checkPatterns();
        changed();
    });
    connect(chooseWords, &QPushButton::clicked, this, [this] { chooseWordsClick(); });
    connect(clearWords, &QPushButton::clicked, this, [this] {
        // The path has no signal connected, so whoever sets or clears it must call changed() as
        // well.
        wordsPath->clear();
        changed();
    });
}

void KeepBox::addKinds(QVBoxLayout *layout)
{
    auto *grid = new QGridLayout;
    int at = 0;
    for (const KindItem &item : kindItems) {
        auto *box = new QCheckBox(tr(item.text), this);
        kinds.emplace_back(item.kind, box);
        // Two boxes a row, filled from the left: the third item, at 2, lands in row 1, column 0.
        grid->addWidget(box, at / 2, at % 2);
        ++at;
    }
    layout->addLayout(grid);
}

void KeepBox::addWords(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    wordsPath = new QLineEdit(this);
    wordsPath->setReadOnly(true);
    wordsPath->setPlaceholderText(tr("No words to keep"));
    wordsPath->setAccessibleName(tr("File of words to keep"));
    chooseWords = new QPushButton(tr("Words to &Keep..."), this);
    clearWords = new QPushButton(tr("Clear"), this);
    clearWords->setAccessibleName(tr("Clear the words to keep"));
    row->addWidget(wordsPath, 1);
    row->addWidget(chooseWords);
    row->addWidget(clearWords);
    layout->addLayout(row);
}

QCheckBox *KeepBox::kindBox(KeepKind kind) const
{
    for (const auto &[k, box] : kinds)
        if (k == kind)
            return box;
    // Reached when no box stands for the kind, so callers must be ready for null.
    return nullptr;
}

// Setting the controls fires their signals, so the owner's callback can run while only some of the
// options are shown. The closing changed() runs once they are all in place, and also covers the
// path, which signals nothing.
void KeepBox::show(const ScrambleOptions &options)
{
    for (const auto &[kind, box] : kinds)
        box->setChecked(options.keeps(kind));
    QStringList lines;
    for (const std::string &pattern : options.keepPatterns)
        lines << QString::fromStdString(pattern);
    patterns->setPlainText(lines.join(QLatin1Char('\n')));
    wordsPath->setText(QString::fromStdString(options.keepWords));
    capitalised->setChecked(options.keepCapitalised);
    checkPatterns();
    changed();
}

void KeepBox::fill(ScrambleOptions &options) const
{
    // Starts from zero so that a kind no longer ticked loses its bit; each KeepKind value is used
    // as a bit mask.
    options.keepKinds = 0;
    for (const auto &[kind, box] : kinds)
        if (box->isChecked())
            options.keepKinds |= static_cast<unsigned>(kind);
    options.keepPatterns = patternLines(patterns->toPlainText());
    options.keepWords = wordsPath->text().toStdString();
    options.keepCapitalised = capitalised->isChecked();
}

// Stops at the first pattern that fails, because valid_ is also the loop's condition, and hides
// the message when none does.
void KeepBox::checkPatterns()
{
    valid_ = true;
    const QStringList lines = patterns->toPlainText().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size() && valid_; ++i) {
        if (lines[i].isEmpty())
            continue;
        const std::string why = keepPatternError(lines[i].toStdString());
        if (!why.empty()) {
            valid_ = false;
            patternProblem->setText(tr("Line %1 cannot be used: %2").arg(i + 1).arg(coreText(why)));
        }
    }
    patternProblem->setVisible(!valid_);
}

void KeepBox::changed()
{
    clearWords->setEnabled(!wordsPath->text().isEmpty());
    if (changed_)
        changed_();
}

void KeepBox::chooseWordsClick()
{
    FileDialogRequest request;
    request.title = tr("Words to Keep");
    request.folder =
        wordsPath->text().isEmpty() ? QString() : QFileInfo(wordsPath->text()).absolutePath();
    request.filters = {tr("Word Lists (*.dic *.txt)"), tr("All Files (*)")};
    const std::optional<QString> path = dialogs_.openFileName(this, request);
    if (!path)
        return;
    // Read here only to test the file; the list itself is let go and the path is what stays.
    const engine::Result<std::shared_ptr<const WordList>> list =
        engine::readList(path->toStdString());
    // An unreadable file and one without words both end here, leaving the earlier path as it was.
    if (!list || (*list)->size() == 0) {
        MessageRequest message;
        message.kind = MessageKind::Warning;
        message.text = list ? tr("The file holds no words.") : coreText(list.message());
        dialogs_.message(message);
        return;
    }
    wordsPath->setText(*path);
    changed();
}

} // namespace quiffle
