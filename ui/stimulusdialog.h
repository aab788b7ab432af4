// The Stimulus List window: the words (typed, pasted or opened from a file), the
// conditions, where their letters are traded, the constraints against a lexicon and
// the lists; the set made off the window's thread, shown in a sortable table, written
// in each format of quiffle-stimuli, and its methods paragraph put on the clipboard.
// The list is made by the same core as the command's: the same seed and words give
// the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialog>
#include <QSortFilterProxyModel>

#include "core/letters/letterrule.h"
#include "core/stimuli/formats.h"
#include "core/stimuli/stimulusset.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace quiffle {

class Dialogs;

// A list's table of cells, a row each; a number cell sorts as a number.
class StimulusTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The role the sorting reads: a number cell's value as a double.
    static constexpr int sortRole = Qt::UserRole;

    void setTable(stimuli::Table table);
    const stimuli::Table &table() const { return table_; }
    int columnOf(const std::string &name) const; // -1: none

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    stimuli::Table table_;
};

// The table sorted by a column: numbers as numbers, text as text, and the cells
// without a value (a stimulus that could not be made) last in either order.
class StimulusSortModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

class StimulusDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(StimulusDialog)

public:
    // `letters`: the letter rule of the main window's runs; `folder`: where the file
    // dialogs open.
    StimulusDialog(QWidget *parent, Dialogs &dialogs, LetterRule letters, const QString &folder);
    ~StimulusDialog() override;

    // The controls, for the window's tests.
    QPlainTextEdit *words = nullptr;
    QPushButton *openWordsButton = nullptr;
    QCheckBox *csvWords = nullptr;
    std::vector<QCheckBox *> conditionBoxes; // in the vocabulary's order
    QComboBox *position = nullptr;
    QSpinBox *positionLetter = nullptr;
    QComboBox *only = nullptr;
    QCheckBox *keepShape = nullptr;
    QLineEdit *lexicon = nullptr;
    QPushButton *browseLexiconButton = nullptr;
    QCheckBox *noAmbiguous = nullptr;
    QCheckBox *legalBigrams = nullptr;
    QLineEdit *frequency = nullptr;
    QSpinBox *lists = nullptr;
    QCheckBox *orderBySeed = nullptr;
    QLineEdit *seed = nullptr;
    QPushButton *makeButton = nullptr; // Cancel while a list is made
    QProgressBar *progress = nullptr;
    QLabel *notice = nullptr; // what went wrong, or what the user should know
    QTableView *table = nullptr;
    StimulusTableModel *model = nullptr;
    StimulusSortModel *sorted = nullptr;
    QPlainTextEdit *methods = nullptr;
    QPushButton *copyMethodsButton = nullptr;
    QComboBox *format = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *closeButton = nullptr;

    QCheckBox *conditionBox(std::string_view name) const;
    bool making() const { return making_.valid(); }
    // The set last made; none before one.
    const stimuli::StimulusSet *set() const { return set_.get(); }

    void openWordsClick();
    void browseLexiconClick();
    // Makes the list, or stops the one being made.
    void makeClick();
    void exportClick();
    void copyMethodsClick();

protected:
    void reject() override;

private:
    // What the making thread hands back: the set, or why there is none.
    struct Outcome
    {
        std::unique_ptr<stimuli::StimulusSet> set;
        std::string lexiconFailure; // core's message, put in the user's language here
        bool stopped = false;
    };
    void createControls();
    QWidget *createWordsBox();
    QWidget *createSettings();
    QWidget *createResults();
    void connectControls();
    void updateEnabled();
    std::optional<stimuli::Request> request();
    void startMaking(stimuli::Request request);
    void watchMaking();
    void finishMaking();
    void setMaking(bool on);
    void tell(const QString &text, bool problem);
    void guarded(const std::function<void()> &handler);

    Dialogs &dialogs_;
    LetterRule letters_;
    QString folder_;
    // The bytes of the file last opened, while the box shows them unedited: the
    // list is made from them as the command would read them.
    std::optional<std::string> openedBytes_;
    QString openedName_;
    bool fillingWords_ = false;
    std::shared_ptr<stimuli::MakingWatch> watch_;
    std::size_t itemsToMake_ = 0;
    std::future<Outcome> making_;
    QTimer *watchTimer_ = nullptr;
    std::unique_ptr<const stimuli::StimulusSet> set_;
};

// Runs the window; tests put a scripted one in.
using StimulusDialogRunner = std::function<void(StimulusDialog &)>;

} // namespace quiffle
