// The steps of making a list that the command and the window share: the words read
// from a file, the lexicon a request names, a new seed, what a user should be told
// of a set that was made, the program the methods paragraph names, and one file of
// the list written safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/result.h"
#include "core/stimuli/conditions.h"
#include "core/stimuli/formats.h"
#include "core/stimuli/items.h"
#include "core/stimuli/lexicon.h"
#include "core/stimuli/stimulusset.h"

namespace quiffle::stimuli {

// The words of a file ("-": standard input); `csv`: a CSV with a header line.
engine::Result<ItemTable> loadItemFile(const std::string &path, bool csv);

// The lexicon the request names, under its letter rule and with its frequency
// column; none when it names none. The message starts with "lexicon: ".
engine::Result<std::shared_ptr<const Lexicon>> loadRequestLexicon(const Request &request);

// A seed for a request that gives none, from the time of day.
std::uint32_t newSeed();

// What a user should know of a set that was made.
struct Shortfalls
{
    std::size_t stimuli = 0; // all the set's stimuli
    std::size_t unmade = 0;  // those that could not be made (the problem column says why)
    std::size_t moved = 0;   // those at other positions than asked
    std::size_t items = 0;
    int lists = 0;
    // More than one list, and a number of items that is not a multiple of them: the
    // conditions are not equally often in each list.
    bool unevenLists() const { return lists > 1 && items % static_cast<std::size_t>(lists) != 0; }
};
Shortfalls shortfallsOf(const StimulusSet &set);
// As the command says them, a line each; none when there is nothing to say.
std::vector<std::string> shortfallLines(const Shortfalls &shortfalls);

// The program the methods paragraph names, whichever face made the list.
std::string methodsProgram();

// The list in `format` at `path` (its name chooses XLSX or a script where the format
// has them): the file whole, or as it was.
engine::Result<> writeListFile(const StimulusSet &set, Format format, const std::string &path);

} // namespace quiffle::stimuli
