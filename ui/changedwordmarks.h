// The words the last run changed, marked in the processed pane (View > Highlight
// Changed Words). Nothing is worked out while the marks are off: the run only leaves
// a way to find its words, and the pane's edits are noted. Once on, the words are
// found again by a run of the same recipe from the same seed, and only those the
// pane shows are marked (as extra selections, which leave the text and its undo
// history alone), so a text of any length costs the same to mark. A word an edit
// touches loses its mark; the marks after it move with the text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QPalette>

class QPlainTextEdit;

namespace quiffle {

// One changed word in the pane: its first character and its length, in UTF-16 units.
struct PaneMark
{
    int position = 0;
    int length = 0;
    bool operator==(const PaneMark &) const = default;
};

// The marks of the changed words of a run's text (its bytes, as the pane got them),
// from the line and column the run reported for each.
struct WordPlace
{
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::uint64_t characters = 0; // the scrambled word's characters
};
std::vector<PaneMark> paneMarks(const std::string &text, const std::vector<WordPlace> &places);

class ChangedWordMarks : public QObject
{
public:
    // Gives the run's text and the places of its changed words.
    struct Found
    {
        std::string text;
        std::vector<WordPlace> places;
    };
    using Finder = std::function<Found()>;

    explicit ChangedWordMarks(QPlainTextEdit *pane);

    void setShown(bool shown);
    bool shown() const { return shown_; }
    // A run's text is now in the pane (null: a text that is no run's).
    void runShown(Finder finder);

    // Every mark, as the pane's text now stands; the marks laid on the visible part.
    const std::vector<PaneMark> &marks();
    std::vector<PaneMark> laidMarks() const;

    // The mark's colours for a palette: a light or a dark one, each with its text
    // colour kept readable.
    static QColor markColor(const QPalette &palette);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Edit
    {
        int position;
        int removed;
        int added;
    };
    void edited(int position, int removed, int added);
    void apply(const Edit &edit);
    void find();
    void lay();

    QPlainTextEdit *pane_;
    bool shown_ = false;
    Finder finder_;
    bool found_ = false;
    std::vector<PaneMark> marks_;
    std::vector<Edit> edits_; // since the run, while its words are not found yet
};

} // namespace quiffle
