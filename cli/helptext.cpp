// The --help text; cli/quiffle-cli.1 says the same as a manual page.
#include "commandline.h"
#include "core/engine/recipefields.h"
#include "datasetoptions.h"

namespace quiffle::cli {

// Builds the whole --help text as one string: four raw literals, written by hand, with three
// passages between them that engine::fieldsHelp() and datasetOptionsHelp() supply. The function
// reads no state and takes no arguments, so the text is the same whatever else the command line
// holds; run() prints it through an OutputFile, and the worksheet program writes it to std::cout.
// The literals repeat facts that live in other code and that nothing here ties to it: the 1 MiB
// block is defaultBufferBytes (1 << 20, or 1048576 bytes) in cli/run.cpp, and the statuses 0, 1
// and 2 are the constants of cli/run.h. A change there needs the same change here.
std::string helpText()
{
    // The std::string around the first literal puts a string on the left of each +, since + groups
    // from the left. In a raw literal, line breaks, quotes and backslashes stand as typed, so the
    // indentation is what the user sees, and a closing parenthesis directly followed by a double
    // quote would end the text early. Each literal before a supplied passage ends with a line
    // break, so the passage starts in the first column. The literals after fieldsHelp(false) and
    // datasetOptionsHelp() open with a line break of their own; the one after fieldsHelp(true)
    // does not, so --key relies on that passage ending its last line.
    return std::string(R"(Usage: quiffle-cli [OPTION]... [FILE]
Shuffle the inner letters of every word of FILE, or of standard input when FILE
is absent or '-', and write the result to standard output.

By default a word is a run of the ASCII letters A-Z and a-z. Its first and
last letters stay in place and the letters between them are shuffled; words of
one to three letters never change, and a small 's' ending a word of five or
more letters usually stays at the end. Every other byte is copied unchanged where it stands:
digits, punctuation, spaces, tabs, line breaks and every byte from 0x80 up, so
accented letters and other UTF-8 characters pass through whole and split words
("don't" holds "don" and "t"). The output has exactly as many bytes as the
input; no encoding or line break is converted.

With --letters=unicode a letter is a letter of any alphabet, read as UTF-8: a
character of Unicode's category Letter together with the accents and joiners
that follow it (an extended grapheme cluster), which moves as one; a Thai or
Lao vowel moves with its consonant, a Khmer or Burmese stacked consonant with
the one above it, and a Japanese small kana, the long vowel mark and the
iteration marks with the kana before them. A character with a numeric value (Han numerals such as
一九四九, Roman numerals) is not a letter. A word is a
run of such letters of one script (Han, Hiragana and Katakana count as one),
cut where the script changes and where ICU finds a word boundary; Thai, Lao,
Khmer, Burmese, Chinese and Japanese are cut into words with ICU's
dictionaries.
Digits, punctuation, the apostrophe, spaces, emoji, symbols and every byte
that is not well-formed UTF-8 stay where they are. ASCII text comes out the
same under both rules for the same seed.

Options:
  -o, --output=OUT  write to OUT instead of standard output ('-' is standard
                    output). A regular file, new or existing, is replaced
                    only when the run has succeeded: the result is written to
                    a temporary file beside OUT, flushed to disk and renamed
                    over OUT, so after a failure or an interruption (Ctrl+C,
                    SIGTERM, SIGHUP) OUT is as it was and no temporary file
                    remains. OUT keeps its permissions, and a symbolic link
                    is followed as the kernel lets you follow it: the file
                    it points to is replaced and the link stays; a link the
                    kernel refuses to follow (another user's link in a
                    sticky shared folder such as /tmp) is refused. A file
                    you may not write is refused, as by the shell. So is
                    another user's file that you may write but not read
                    ("cannot keep a copy of the old text"): such a file is
                    rewritten in place, and its old text is kept meanwhile.
                    A device, FIFO or terminal (/dev/null, say) is
                    opened and written directly, never replaced. OUT may be
                    FILE itself.
)") + engine::fieldsHelp(false) +
           R"(
  -v, --verbose     print the seed on standard error ("quiffle-cli: seed N"),
                    so that the run can be repeated with --seed.
  -q, --quiet       draw no progress bar.
  -h, --help        show this help and exit.
  -V, --version     show the version and exit.

Which words change, and how (the defaults are the rule above):
)" + engine::fieldsHelp(true) +
           R"(      --key=FILE    write the answer key to FILE: CSV (RFC 4180, UTF-8) that
                    starts with lines of two fields, '# NAME' and its value
                    (a value a spreadsheet could take for a formula gets a '
                    before it): the program, the names of the algorithms,
                    the versions, the seed and every option, and the line
                    that repeats the run. Then the header
                    'line,column,original,scrambled,distance,displaced,
                    max_shift,open_bigrams' and a row for each word that
                    changed. line is 1-based (a line ends at LF, CR LF or
                    CR); column is the word's 1-based character position in
                    its line (a character is a UTF-8 code point, or one byte
                    that is not part of one). The measures count letters
                    as the rule does (under --letters=unicode a letter with
                    its accents is one): distance is the Damerau-Levenshtein
                    distance (optimal string alignment; left empty for a
                    word of more than 1000 letters), displaced the letters
                    not at their old place, max_shift the largest move of
                    one letter (the k-th of a letter taken to be the k-th
                    in the result), open_bigrams the share of the word's
                    open bigrams (ordered pairs of letters with at most two
                    letters between them) that the result keeps.
                    '-' is standard output, when --output names a file;
                    a reader that stops early (| head) ends the key there,
                    and OUT is still written whole. The key is never the
                    input or the output: such a --key is refused.

Reproducibility:
  The same seed, options and input give the same output, and the same key, in
  every release that names the same algorithms: --version and the key's header
  name the one for each mode (shuffle/1, swap/1...), for the letter rule
  (ascii/1, unicode/1, the latter with the versions of ICU and Unicode), for
  the kept spans (keep/1) and for the seeds of a dataset's records
  (splitmix64/1). A release that changes what a seed gives takes a new number.

Datasets and variants (a name ending in .jsonl, .ndjson, .csv or .tsv chooses
the format):
)" + datasetOptionsHelp() +
           R"(
  Only the strings named change; every other byte of a record stays. A JSON
  string is decoded first (an escape or a surrogate pair is one character) and
  written back with only the escapes JSON needs. A record that cannot be read
  stops the run (status 1, with its line) unless --skip-bad is given.
  The seed of record r, variant v (from 0; a CSV header and blank lines are no
  records) is derived from the run's seed S by SplitMix64 (splitmix64/1): the
  high 32 bits of s(s(s(S) xor r) xor v), s(z) being z + 0x9E3779B97F4A7C15,
  then z ^= z >> 30, z *= 0xBF58476D1CE4E5B9, z ^= z >> 27,
  z *= 0x94D049BB133111EB, z ^= z >> 31 (modulo 2^64); a run without
  --variants takes v = 0. Each string starts afresh from its record's seed, so
  --format=text --seed=THAT SEED on the string's text gives its variant. The
  key's rows then start with record, variant and field (the path with its
  indexes, or the column), and line and column count inside that string; -v
  tells at the end the records, strings, words and words changed.

Worksheets for the classroom:
      --worksheet=FILE  instead of a scrambled copy, write a worksheet into FILE,
                    a PDF (a name ending in .pdf) or an OpenDocument text
                    (.odt): a title, a line for the pupil's name and the date,
                    an instruction and the scrambled text, then, on pages of
                    their own, the answer key: each changed word's number,
                    scrambled form and original, and the original text with
                    those words marked. Each page's footer gives the version,
                    the worksheet's seed and the flags that make the version's
                    text again with quiffle-cli. FILE is replaced only once it
                    is written whole; -o and --key do not apply. The sheet is
                    laid out by quiffle-worksheet, installed beside
                    quiffle-cli, without a display.
      --versions=N  N versions, A to Z (1 to 26, default 1), each with its key,
                    so that neighbours cannot copy. Version v (0 for A) is
                    scrambled from the seed derived from the worksheet's seed
                    S as the seeds of records are: the high 32 bits of
                    s(s(s(S) xor 0) xor v), s being SplitMix64's step
                    (splitmix64/1). Version B is the same however many
                    versions are made.
      --title=TEXT  the sheet's title (default "Mixed-up words"); a title too
                    long for one line is wrapped, never cut.
      --instruction=TEXT  the line under it, telling the pupil what to do.
      --layout=L    'normal' (the default), 'large' (large print: 18 points,
                    lines 1.5 apart) or 'dyslexia' (a plain sans serif, letters
                    35 % of a letter's width apart and words 3.5 times that,
                    left-aligned, no italics).
      --no-name-line  leave out the line for the name and the date.
      --numbered-lines  number the text's lines as they stand on the page.
      --word-bank   list the changed words' originals below the text, each
                    once, in alphabetical order.

Presets, the options of studies people repeat:
      --preset=NAME  start from the options of a preset, built in or saved from
                    the window's Options > Presets; the options of which words
                    change and how that it does not name take their defaults,
                    and those the line gives win over it. A name has no
                    spaces. The built-in presets are named after their source:
                    rayner2006-internal, rayner2006-final and
                    rayner2006-initial (transpositions of 40 % of the words of
                    five or more letters, after Rayner et al. 2006),
                    perea2004-consonants, perea2004-vowels and
                    perea2004-substituted (after Perea and Lupker 2004).
      --list-presets  print every preset, one a line: its name, the options it
                    sets and its source, separated by tabs; then exit.
      --settings=FILE  read the saved presets from FILE instead of the window
                    program's settings file (quiffle.ini beside quiffle, which
                    is looked for beside quiffle-cli, or in
                    $XDG_CONFIG_HOME/quiffle/ for an installed copy).

Short options may be grouped (-vq) and take a value attached or as the next
argument (-s42, -s 42); '--' ends the options.

Progress:
  A progress bar with the percentage done and the throughput is drawn on
  standard error while standard error is a terminal, the input is a regular
  file (so its size is known) and the output does not go to a terminal.

Memory:
  The input is read and written in blocks of 1 MiB, so memory use stays the
  same for a file of any size. A word cut by the end of a block is carried
  whole into the next one. A single word longer than a block (letters with no
  other byte between them) has to be held whole: memory then grows to up to
  about three times that word's length while it is handled, and shrinks back
  after it. Under --letters=unicode the same holds for any single word,
  with or without combining marks; a run of several words with nothing else
  between them (a line of Thai, Chinese or Japanese) is cut where its words
  are settled and needs no more memory than other text. With scramble
  options (--share, --mode, --key...), a long word that ICU must read (Hangul,
  letters with combining accents) needs up to about eight times its length.
  The output is the same either way. With --keep or --keep-pattern the kept
  spans are found a line at a time, so a line is held whole, however long
  it is. A --word-list and the --keep-words are read once
  and held in memory for the whole run; the --key is written as the output
  is, a piece at a time. When memory runs out, the run
  ends with status 1 and a message, and OUT is left as it was.

Exit status:
  0  success; also when the reader of the output stops reading (for example
     'quiffle-cli big.txt | head'), which ends the run without a message
  1  the input could not be read or the output could not be written; the
     message names the file and the reason
  2  the command line is wrong

Examples:
  quiffle-cli story.txt                      print a scrambled story.txt
  quiffle-cli -v story.txt -o out.txt        write out.txt, tell the seed
  quiffle-cli --seed 42 < in.txt > out.txt   the same out.txt on every run
  quiffle-cli --letters=unicode roman.txt    scramble Russian, Greek, Hindi...
  quiffle-cli -s 7 --min-length=5 --share=40 --mode=swap-end --key=key.csv \
      story.txt -o stimuli.txt               40 % of the longer words, the
                                             last two letters traded
  quiffle-cli -s 7 --field=prompt --variants=20 --key=key.csv \
      prompts.jsonl -o variants.jsonl        20 variants of every prompt
  quiffle-cli --column=text data.csv         scramble a CSV file's column
  quiffle-cli --variants=5 story.txt -o story-{n}.txt
                                             five copies, story-0 to story-4
  quiffle-cli -s 3 --keep=urls,code,placeholders prompts.txt
                                             addresses, code and {name}
                                             as written
  zcat book.txt.gz | quiffle-cli | less      scramble a stream
  quiffle-cli --worksheet=sheet.pdf --versions=3 --layout=large story.txt
                                             three large-print versions, each
                                             with its answer key
)";
}

} // namespace quiffle::cli
