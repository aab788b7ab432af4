// The Options dialog's box of what is kept as written: a tick for each kind of span,
// the patterns (one a line, in RE2's syntax), a list of words to keep and the words
// that start with a capital. It edits exactly those fields of the options.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QGroupBox>

#include "core/engine/recipe.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace quiffle {

class Dialogs;

class KeepBox : public QGroupBox
{
    Q_DECLARE_TR_FUNCTIONS(KeepBox)

public:
    KeepBox(QWidget *parent, Dialogs &dialogs);

    void show(const ScrambleOptions &options);
    // Puts the box's choices into the keep fields of `options`.
    void fill(ScrambleOptions &options) const;
    // Every pattern can be used; the first that cannot is told under them.
    bool valid() const { return valid_; }
    // Called whenever a choice changes.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

    QCheckBox *kindBox(KeepKind kind) const;
    // Picks the file of words to keep through the file dialog and reads it to check it.
    void chooseWordsClick();

    // The controls, for the window's tests.
    std::vector<std::pair<KeepKind, QCheckBox *>> kinds;
    QPlainTextEdit *patterns = nullptr;
    QLabel *patternProblem = nullptr;
    QLineEdit *wordsPath = nullptr;
    QPushButton *chooseWords = nullptr;
    QPushButton *clearWords = nullptr;
    QCheckBox *capitalised = nullptr;

private:
    void addKinds(QVBoxLayout *layout);
    void addWords(QVBoxLayout *layout);
    void checkPatterns();
    void changed();

    Dialogs &dialogs_;
    bool valid_ = true;
    std::function<void()> changed_;
};

} // namespace quiffle
