#!/usr/bin/env python3
"""Checks an answer key against the text it was made from and the text made.

Usage: checkkey.py INPUT OUTPUT KEY

Each row's word must stand at its line and column in INPUT (the original) and in
OUTPUT (the scrambled form), lines ending at LF, CR LF or CR and columns counting
code points, with one for each byte that is not part of one. The comment lines are
two CSV fields each, '# NAME' and the value. For a word of ASCII letters (a letter is
a character there) the measures are worked out again here. Exit status 0 when all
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


def osa(a, b):
    d = [[i + j if i * j == 0 else 0 for j in range(len(b) + 1)] for i in range(len(a) + 1)]
    for i in range(1, len(a) + 1):
        for j in range(1, len(b) + 1):
            d[i][j] = min(d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1]))
            if i > 1 and j > 1 and a[i - 1] == b[j - 2] and a[i - 2] == b[j - 1]:
                d[i][j] = min(d[i][j], d[i - 2][j - 2] + 1)
    return d[len(a)][len(b)]


def measures(a, b):
    displaced = sum(x != y for x, y in zip(a, b))
    shift = 0
    for letter in set(a):
        for x, y in zip([i for i, c in enumerate(a) if c == letter],
                        [i for i, c in enumerate(b) if c == letter]):
            shift = max(shift, abs(x - y))
    def bigrams(w):
        return sorted((w[i], w[j]) for i in range(len(w)) for j in range(i + 1, min(i + 4, len(w))))
    before, after = bigrams(a), bigrams(b)
    kept = sum(min(before.count(p), after.count(p)) for p in set(before))
    return [str(osa(a, b)), str(displaced), str(shift), '%.4f' % (kept / len(before))]


def main():
    source, made, key = sys.argv[1:4]
    before, after = lines_of(source), lines_of(made)
    with open(key, 'rb') as f:
        text = f.read().decode('utf-8')
    comments = ''.join(line for line in io.StringIO(text, newline='') if line.startswith('#'))
    for fields in csv.reader(io.StringIO(comments, newline='')):
        if len(fields) != 2 or not fields[0].startswith('# '):
            sys.exit('bad comment line: %r' % fields)
    body = ''.join(line for line in io.StringIO(text, newline='') if not line.startswith('#'))
    rows = list(csv.reader(io.StringIO(body, newline='')))
    if rows[0] != ['line', 'column', 'original', 'scrambled', 'distance', 'displaced',
                   'max_shift', 'open_bigrams']:
        sys.exit('bad header: %r' % rows[0])
    checked = 0
    for line, column, original, scrambled, *measured in rows[1:]:
        if re.fullmatch('[A-Za-z]+', original) and measured != measures(original, scrambled):
            sys.exit('row %s,%s: measures %r, not %r' % (line, column, measured,
                                                         measures(original, scrambled)))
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
