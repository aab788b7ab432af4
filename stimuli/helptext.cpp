// The --help text; stimuli/quiffle-stimuli.1 says the same as a manual page.
#include "commandline.h"

namespace quiffle::stimuli::program {

// Returns the whole text as one literal. run() hands it to writeStandardOutput, which adds
// nothing, so the newline before the closing delimiter is what ends the last line on a terminal.
// Some statements repeat values held elsewhere and have to change with them: the defaults of '-'
// for FILE and OUT and long for --format are those of CommandLine, and the exit statuses 0, 1 and
// 2 are exitSuccess, exitFileFailure and exitUsage. run() answers --help before a seed is drawn or
// a word file opened, so asking for help starts no work on a list.
std::string helpText()
{
    // In a raw string, line breaks, indentation and quotes are printed as typed, so the columns
    // are aligned here with spaces. The text starts directly after the opening parenthesis because
    // a line break there would print an empty first line. A closing parenthesis followed at once
    // by a double quote would end the literal early. Two of the rules in numbers: with K = 3, item
    // 2 in list 1 gets condition (2 + 1) mod 3 = 0; a pair asked for at letter 4 that fails the
    // constraints is tried at 5, 3, 6 and 2, within the inner letters.
    return R"(Usage: quiffle-stimuli [OPTION]... [FILE]
Make the stimuli of a reading experiment from the words of FILE (or standard
input when FILE is absent or '-'): every item in every condition, with its
measures, in a file that experiment software loads.

FILE holds a word a line, or is a CSV file (its name ends in .csv, or --csv is
given) with a 'word' column; its other columns are carried into the output
as they are.

Conditions:
  -c, --conditions=LIST  the conditions, separated by commas (base,TL,SL):
        base      the word itself
        TL        two adjacent inner letters traded
        TL-gap1   two inner letters with one letter between them traded
        TL-gap2   two inner letters with two letters between them traded
        TL-start  letters 1 and 2 traded
        TL-end    the last two letters traded
        SL, SL-gap1, SL-gap2, SL-start, SL-end
                  the letters that the TL condition of the same name trades,
                  each replaced by a letter of the same kind (consonant or
                  vowel) and case that does not occur in the word; where the
                  alphabet has none left, one that is neither of the two, and
                  the row says so. Y is neither kind and is never replaced.
        shuffle   every inner letter in a random order, as quiffle-cli does
      --position=WHERE   where the pair of TL, TL-gap1 and TL-gap2 starts:
                    middle         the pair centred in the word (when it
                                   cannot be, half a letter before the centre)
                    inner-initial  at letter 2
                    inner-final    ending at the last letter but one
                    N              at letter N
                  An SL condition always takes its TL partner's positions.
      --only=KIND        consonants or vowels: the nearest pair of two letters
                  of that kind (CC or VV transpositions); the shuffle moves only
                  letters of that kind.
      --sl-shape         an SL letter also keeps its shape: ascending (b d f h k
                  l t), descending (g j p q y) or neither.
      --letters=RULE     ascii (the default: the 52 letters A-Z and a-z) or
                  unicode (a grapheme cluster of any alphabet is a letter).

Constraints (each needs a lexicon):
      --lexicon=FILE     a word a line, a Hunspell dictionary (.dic, with the
                  forms its .aff makes), or a CSV with a 'word' column; words
                  are compared without case. No stimulus but the base is a
                  word of it.
      --no-ambiguous     no TL stimulus is also the same transposition of
                  another word of the lexicon (as trial and trail).
      --legal-bigrams    every pair of neighbouring letters of a stimulus
                  occurs in some word of the lexicon.
      --frequency=COLUMN the CSV lexicon's column of word frequencies: the
                  bigram measure adds frequencies instead of counting words.
  Where a pair cannot meet the constraints at the asked position, the
  positions outward are tried: one letter later, one earlier, two later, two
  earlier and so on, within the inner letters. A position is taken only where
  the TL stimulus and, when its SL control is asked for, the control too meet
  the constraints. An item that cannot be made is kept, with the reason in the
  problem column and a count on standard error.

Measures (columns): length (letters), positions (the letters changed, as
3-4), pattern (the pair's kinds: CC, VV or CV; X for a letter of neither kind),
distance (Damerau-Levenshtein to the base) and, with a lexicon, bigram_freq (the
mean number of lexicon words holding each of its bigrams), n (Coltheart's N:
lexicon words of the same length one letter different) and old20 (the mean
Levenshtein distance to its 20 nearest lexicon words).

Lists and files:
      --lists=K          counterbalance by a Latin square of K lists (K is the
                  number of conditions): list l holds item i in condition
                  (i + l) mod K. Adds a list column.
      --order=ORDER      input (the default) or seed: the trials of each list in
                  an order drawn from the seed.
  -f, --format=FORMAT    long (the default: a row per item and condition),
                  wide (a row per item, a column per condition), psychopy (a
                  conditions file: CSV, or XLSX when OUT ends in .xlsx),
                  jspsych (a JSON array of timeline variables, or a script
                  defining timeline_variables when OUT ends in .js), pcibex
                  (CSV with the Group column, needs --lists) or gorilla (a
                  spreadsheet with its display column; XLSX when OUT ends in
                  .xlsx).
  -o, --output=OUT       write the list to OUT instead of standard output.
      --methods=FILE     write a paragraph for a Methods section to FILE.
      --csv              read FILE as CSV whatever its name.
  -s, --seed=N           the seed of every random choice (0 to 4294967295);
                  without it one is drawn from the clock and printed. The same
                  seed, options and words give the same bytes.
  -v, --verbose          print the seed on standard error even when given.
  -h, --help             show this help and exit.
  -V, --version          show the version and exit.

Files are replaced only when the whole run has succeeded, never left
half-written.
Exit status: 0 when the list was made (some items may have problems), 1 when a
file could not be read or written, 2 for a command line that cannot be
understood.
)";
}

} // namespace quiffle::stimuli::program
