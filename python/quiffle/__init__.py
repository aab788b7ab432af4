"""Shuffles the inner letters of every word of a text, as quiffle-cli does.

The first and last letters of every word and every character that is not a letter
stay where they are, so the text stays readable. The same seed, options and text
give the same result here, in quiffle-cli and in the window program, on every
machine::

    >>> import quiffle
    >>> quiffle.scramble("Reading scrambled words is easy", seed=7)
    'Raneidg scamlerbd wrods is esay'

A Scrambler checks its options once, then scrambles texts into Result objects,
which carry the seed that repeats them and the words that changed::

    >>> s = quiffle.Scrambler(mode="swap")
    >>> [r.text for r in s.variants("Scrambled letters", 3, seed=1)]
    ['Scrmabled lteters', 'Scrambeld lettres', 'Scrambeld letetrs']
    >>> results = list(s.map(["A prompt", "and another"], variants=20, seed=1))
    >>> len(results), results[20].record, results[20].variant
    (40, 1, 0)

str in gives str out; bytes in gives bytes out, byte for byte what quiffle-cli
writes for the same bytes, bytes that are not UTF-8 included.
"""

from . import _quiffle
from ._key import Change
from ._quiffle import ICU_VERSION, Result, derived_seed

__version__ = _quiffle.VERSION

#: The algorithms a result depends on, by name and version: where they are the
#: same, the same seed, options and text give the same result.
ALGORITHMS = {"derived_seed": _quiffle.DERIVED_SEED_ALGORITHM}

__all__ = ["ALGORITHMS", "Change", "ICU_VERSION", "Result", "Scrambler", "__version__",
           "derived_seed", "scramble"]


def scramble(text, /, **options):
    return _quiffle.scramble(text, **options)


class Scrambler(_quiffle.Scrambler):
    __slots__ = ()

    def map(self, texts, *, variants=1, seed, jobs=None):
        """Scrambles every text of `texts`, `variants` times each, on `jobs` threads.

        texts may be any iterable of str and bytes, a generator as well: it is read
        a batch at a time, so memory stays bounded. The results come in the order of
        the texts, each text's variants in a row, and are the same for every number
        of jobs (None: every processor this process may use): record r's variant v
        is scrambled from derived_seed(seed, r, v), which its Result.seed records
        (seed None: a new one, from the system's random source). The threads run
        with the interpreter lock released; Ctrl+C stops them within a second.
        """
        # The arguments are checked now, not at the first result.
        return _results(self._map_run(texts, variants, seed, jobs))


def _results(run):
    while batch := run.next_batch():
        yield from batch


def _option_lines():
    """The options, documented from the engine's table with quiffle-cli's help."""
    lines = []
    for name, kind, default, help_text in _quiffle.arguments():
        if kind == "bool":
            shown = str(default == "yes")
        else:
            shown = "None" if default == "" else (default if kind == "int" else repr(default))
        first, *rest = help_text.rstrip("\n").split("\n")
        flag, _, words = first.strip().partition("  ")
        flag = flag.split(", ")[-1]
        lines.append(f"  {name}={shown} ({kind}; quiffle-cli {flag}):")
        lines.append("      " + words.strip())
        lines.extend("      " + line.strip() for line in rest)
    return "\n".join(lines)


_OPTIONS = f"""
Options, each as quiffle-cli's flag of the same name ("_" for "-"), with its values
and default; None leaves an option at its default, and a list gives it once for each
item, as a flag repeated on the command line:

{_option_lines()}

seed None is a new seed from the system's random source for each call (a Result
records it). A value the option does not take raises ValueError with quiffle-cli's
message, a value of the wrong type TypeError; a word_list that is missing, a folder
or unreadable raises FileNotFoundError, IsADirectoryError or PermissionError.
"""

scramble.__doc__ = f"""scramble(text, /, **options) -> str | bytes

The text scrambled: str for a str, bytes for bytes (and other buffers), what
quiffle-cli writes for the same bytes and options. A str is scrambled as its
UTF-8 form: one with lone surrogates raises UnicodeEncodeError at their position.
For many texts with the same options, a Scrambler checks them (and reads a
word list) once.
{_OPTIONS}"""

Scrambler.__doc__ = f"""Scrambler(**options)

The options checked once (and a word list read once), then:

  scramble(text, seed=None) -> Result
  variants(text, n, seed) -> list[Result]: n variants of one text, variant v
      scrambled from derived_seed(seed, 0, v)
  map(texts, *, variants=1, seed, jobs=None) -> Iterator[Result]: many texts on
      every processor, see map()

A Scrambler may be used from several threads at once, and pickled (its options
are; a word list is read again where it is unpickled).
{_OPTIONS}"""
