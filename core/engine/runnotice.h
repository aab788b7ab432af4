// Why a run changed nothing, or left the letters of other alphabets as they were:
// a run that says only "100% processed." over a text it could not change leaves the
// user guessing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/engine/recipe.h"

namespace quiffle::engine {

struct RunNotice
{
    enum class Kind {
        // Nothing changed: the text's letters are of another alphabet than the rule's.
        otherAlphabet,
        // Some words changed; letters of another alphabet were left as they were.
        otherAlphabetLeft,
        noLetters,      // nothing changed: the text has no letters
        noShare,        // nothing changed: the share of words to change is 0
        tooShort,       // nothing changed: no word as long as the shortest changed
        noRoomForGap,   // nothing changed: no word has room for the swap's gap
        nothingChanged, // nothing changed under these options (a word list refused all)
    };
    Kind kind;
    // The alphabet (ICU's script name, "Cyrillic") for the first two kinds.
    std::string script;
};

// Watches a run's text go in and come out, in pieces of any size (the output comes
// after the input it was made from), and tells at the end what the run should say.
class NoticeWatch
{
public:
    explicit NoticeWatch(const Recipe &recipe) : recipe_(recipe) {}

    void sawInput(std::string_view bytes);
    // The caller already knows that a word changed: the text is then read only for
    // letters beyond ASCII.
    void sawChange() { changed_ = true; }
    void sawOutput(std::string_view bytes);
    // The text seen so far ends: a word does not go on into the next one (the
    // strings of a dataset, each scrambled on its own).
    void endText()
    {
        run_ = 0;
        asciiRun_ = 0;
    }
    // Takes in what `later` saw of the texts after those this one saw (the batches
    // of a run on several threads, in input order). Both have seen all the output
    // of the input they saw.
    void merge(const NoticeWatch &later);

    // Nothing when the run changed what it could.
    std::optional<RunNotice> notice() const;

private:
    void scanLetters(std::string_view bytes);

    Recipe recipe_;
    std::string pending_; // input whose output has not come yet
    bool sawText_ = false;
    bool changed_ = false;
    std::size_t run_ = 0;
    std::size_t longest_ = 0;      // letters of the longest word under the recipe's rule
    std::size_t longestAscii_ = 0; // of the longest run of ASCII letters
    std::size_t asciiRun_ = 0;
    std::string script_; // of the first letter beyond ASCII that is not Latin
};

// What a run of `recipe` over `input` that gave `output` (the whole text: a stopped
// run tells nothing) should tell; nothing when it changed what it could.
std::optional<RunNotice> runNotice(std::string_view input, std::string_view output,
                                   const Recipe &recipe);

// quiffle-cli's sentence for the notice.
std::string noticeText(const RunNotice &notice, const Recipe &recipe);

} // namespace quiffle::engine
