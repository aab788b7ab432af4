"""Writes the package's type stub: the template with the engine's options put in.

usage: python3 -P make_stub.py TEMPLATE OUTPUT  (the built package on PYTHONPATH; -P keeps
the source folder, whose quiffle has no engine in it, off the path)
"""

import sys

from quiffle import _quiffle

TYPES = {"int": "int", "str": "str", "path": "_Path"}


def option(name, kind, default):
    kind = TYPES[kind]
    shown = "None" if default == "" else (default if kind == "int" else repr(default))
    return f"{name}: {kind} | Sequence[{kind}] | None = {shown}"


def main():
    template, output = sys.argv[1:3]
    options = ", ".join(option(name, kind, default)
                        for name, kind, default, _ in _quiffle.arguments())
    with open(template, encoding="utf-8") as f:
        text = f.read().replace("@OPTIONS@", options)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


main()
