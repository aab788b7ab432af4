#!/usr/bin/env python3
"""Checks an answer key against the text it was made from and the text made.

Usage: checkkey.py INPUT OUTPUT KEY

Each row's word must stand at its line and column in INPUT (the original) and in
OUTPUT (the scrambled form), lines ending at LF, CR LF or CR and columns counting
code points, with one for each byte that is not part of one. Exit status 0 when all
rows match and there is at least one.
"""
import csv
import io
import re
import sys


def lines_of(path):
    with open(path, 'rb') as f:
        data = f.read()
    return [part.decode('utf-8', 'surrogateescape') for part in re.split(rb'\r\n|\r|\n', data)]


def main():
    source, made, key = sys.argv[1:4]
    before, after = lines_of(source), lines_of(made)
    with open(key, 'rb') as f:
        text = f.read().decode('utf-8')
    body = ''.join(line for line in io.StringIO(text, newline='') if not line.startswith('#'))
    rows = list(csv.reader(io.StringIO(body, newline='')))
    if rows[0] != ['line', 'column', 'original', 'scrambled']:
        sys.exit('bad header: %r' % rows[0])
    checked = 0
    for line, column, original, scrambled in rows[1:]:
        l, c = int(line) - 1, int(column) - 1
        if before[l][c:c + len(original)] != original:
            sys.exit('row %s,%s: %r is not in the input' % (line, column, original))
        if after[l][c:c + len(scrambled)] != scrambled:
            sys.exit('row %s,%s: %r is not in the output' % (line, column, scrambled))
        if original == scrambled:
            sys.exit('row %s,%s: unchanged' % (line, column))
        checked += 1
    if checked == 0:
        sys.exit('no rows')
    print(checked)


main()
