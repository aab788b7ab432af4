"""The rows of an answer key as Change objects, whatever columns the key has."""

import csv
import io
import re

_WHOLE = re.compile(r"-?[0-9]+\Z")
_FRACTION = re.compile(r"-?[0-9]+\.[0-9]+\Z")
# The words themselves; every other column is a number where it reads as one.
_WORDS = ("original", "scrambled")


class Change:
    """One word that changed, with the answer key's columns as attributes.

    line and column are 1-based; a line ends at LF, CR LF or CR, and a column counts
    characters (code points, and one for each byte that is not part of one), so for
    a str ``text.splitlines()[line - 1][column - 1:]`` starts with ``original``.
    original and scrambled are str for a str text, bytes for bytes. Measures that
    the key gains are attributes too; ``_fields`` names them all in the key's order.
    """

    __slots__ = ("_fields", "__dict__")

    def __init__(self, fields, values):
        self._fields = tuple(fields)
        self.__dict__.update(zip(fields, values))

    def _asdict(self):
        """The columns and their values, in the key's order."""
        return {name: getattr(self, name) for name in self._fields}

    def __eq__(self, other):
        if not isinstance(other, Change):
            return NotImplemented
        return self._asdict() == other._asdict()

    def __hash__(self):
        return hash(tuple(self._asdict().items()))

    def __repr__(self):
        shown = ", ".join(f"{name}={getattr(self, name)!r}" for name in self._fields)
        return f"Change({shown})"


def _value(name, text, as_str):
    if name in _WORDS:
        return text if as_str else text.encode("utf-8", "surrogateescape")
    if _WHOLE.match(text):
        return int(text)
    if _FRACTION.match(text):
        return float(text)
    return text


def changes(columns, rows, as_str):
    """The Change of each row of `rows` (CSV bytes) under the header `columns`."""
    fields = columns.split(",")
    text = rows.decode("utf-8", "surrogateescape")
    return tuple(Change(fields, [_value(name, value, as_str) for name, value in zip(fields, row)])
                 for row in csv.reader(io.StringIO(text, newline="")))
