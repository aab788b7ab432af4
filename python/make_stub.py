"""Writes the package's type stub: the template with the engine's options put in.

usage: python3 -P make_stub.py TEMPLATE OUTPUT  (the built package on PYTHONPATH; -P keeps
the source folder, whose quiffle has no engine in it, off the path)
"""

import sys

from quiffle import _quiffle

TYPES = {"int": "int", "str": "str", "path": "_Path", "bool": "bool"}


def option(name, kind, default):
    shown = _quiffle_default(kind, default)
    kind = TYPES[kind]
    return f"{name}: {kind} | Sequence[{kind}] | None = {shown}"


def _quiffle_default(kind, default):
    """The default as Python writes it; the flag writes it as quiffle-cli takes it."""
    if kind == "bool":
        return str(default == "yes")
    if default == "":
        return "None"
    return default if kind == "int" else repr(default)


def main():
    template, output = sys.argv[1:3]
    options = ", ".join(option(name, kind, default)
                        for name, kind, default, _ in _quiffle.arguments())
    with open(template, encoding="utf-8") as f:
        text = f.read().replace("@OPTIONS@", options)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


main()
