#!/usr/bin/env python3
"""Checks a scrambled dataset against the one it was made from, with Python's own
json and csv modules.

Usage: checkdataset.py FORMAT INPUT OUTPUT [--field PATH]... [--column NAME]...
           [--variants N] [--variant-field NAME] [--seed-field NAME] [--seed S]
           [--letters ascii|unicode] [--cli PROGRAM [--flag FLAG]...] [--key KEY]

FORMAT is jsonl, csv or tsv. Each record of INPUT must stand in OUTPUT as many times
as there are variants, in order, and each copy must equal the record but for the
strings named (a --field path, with [] for every element of an array; a --column
name), which hold the letter rule: every non-letter where it was, each word with its
first and last letters and the same letters inside. Bytes outside those strings must
be as they were: in JSON Lines every byte between the string tokens and every other
string token; in CSV every byte that is not a letter. With --variants, each copy ends
with its variant number and seed; with --seed, each seed must be the documented
derivation from it; with --cli, the program given --format=text and that seed (and
each --flag) on a string's original text must give that string's copy. With --key, every row of the
key must stand in its string. Exit status 0 when all holds and something changed.
"""
import argparse
import csv
import io
import json
import re
import subprocess
import sys
import unicodedata

MASK = (1 << 64) - 1


def splitmix64(z):
    z = (z + 0x9E3779B97F4A7C15) & MASK
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return z ^ (z >> 31)


def derived_seed(run, record, variant):
    return splitmix64(splitmix64(splitmix64(run) ^ record) ^ variant) >> 32


def fail(message):
    sys.exit(message)


def is_letter(c, rule, after_letter):
    if rule == 'ascii':
        return ('a' <= c <= 'z') or ('A' <= c <= 'Z')
    category = unicodedata.category(c)
    return category.startswith('L') or (after_letter and category in ('Mn', 'Mc', 'Me'))


def words(text, rule):
    """The runs of letters: (start, end) in code points."""
    runs, start, in_word = [], 0, False
    for i, c in enumerate(text + '\0'):
        letter = i < len(text) and is_letter(c, rule, in_word)
        if letter and not in_word:
            start = i
        if in_word and not letter:
            runs.append((start, i))
        in_word = letter
    return runs


def check_rule(original, scrambled, rule, where):
    if len(original) != len(scrambled):
        fail('%s: %r and %r differ in length' % (where, original, scrambled))
    runs = words(original, rule)
    inside = set()
    for start, end in runs:
        inside.update(range(start, end))
        a, b = original[start:end], scrambled[start:end]
        if a[0] != b[0] or a[-1] != b[-1] or sorted(a) != sorted(b):
            fail('%s: word %r became %r' % (where, a, b))
    for i, c in enumerate(original):
        if i not in inside and scrambled[i] != c:
            fail('%s: %r moved in %r' % (where, c, scrambled))


def parse_path(text):
    steps = []
    for part in text.split('.'):
        key = part.split('[]')[0]
        steps.append(key)
        steps.extend(['[]'] * part.count('[]'))
    return steps


class Strings:
    """The target strings found in one copy: (field with indexes, original, copy)."""

    def __init__(self):
        self.pairs = []


def compare(a, b, paths, name, strings, where):
    """a and b parsed with object_pairs_hook=list; `paths` the steps still to match."""
    done = any(len(p) == 0 for p in paths)
    if isinstance(a, str) and done:
        if not isinstance(b, str):
            fail('%s: %s is no longer a string' % (where, name))
        strings.pairs.append((name, a, b))
        return
    if isinstance(a, list) and a and isinstance(a[0], tuple) or a == [] and b == []:
        if not isinstance(b, list) or [k for k, _ in a] != [k for k, _ in b]:
            fail('%s: the keys of %s changed' % (where, name or 'the record'))
        for (key, va), (_, vb) in zip(a, b):
            nxt = [p[1:] for p in paths if p and p[0] == key]
            compare(va, vb, nxt, name + '.' + key if name else key, strings, where)
        return
    if isinstance(a, list):
        if not isinstance(b, list) or len(a) != len(b):
            fail('%s: the array %s changed' % (where, name))
        nxt = [p[1:] for p in paths if p and p[0] == '[]']
        for i, (va, vb) in enumerate(zip(a, b)):
            compare(va, vb, nxt, '%s[%d]' % (name, i), strings, where)
        return
    if a != b or type(a) != type(b):
        fail('%s: %s changed from %r to %r' % (where, name, a, b))


STRING = re.compile(r'"(?:[^"\\]|\\.)*"')


def tokens(line):
    """The bytes between string tokens, and the string tokens."""
    between, found, at = [], [], 0
    for m in STRING.finditer(line):
        between.append(line[at:m.start()])
        found.append(m.group(0))
        at = m.end()
    between.append(line[at:])
    return between, found


def line_records(data):
    lines = data.split(b'\n')
    pieces = [line + b'\n' for line in lines[:-1]]
    if lines[-1]:
        pieces.append(lines[-1])
    return [p.decode('utf-8') for p in pieces]


def variant_suffix(args, variant, seed):
    return ',%s:%d,%s:%d' % (json.dumps(args.variant_field, ensure_ascii=False), variant,
                             json.dumps(args.seed_field, ensure_ascii=False), seed)


def check_json_copy(args, record, copy, number, variant, where):
    """Returns the copy's strings after checking it against its record."""
    body, copy_body = record.rstrip('\r\n'), copy.rstrip('\r\n')
    if record[len(body):] != copy[len(copy_body):] and copy[len(copy_body):] != '\n':
        fail('%s: the line end changed' % where)
    seed = None
    if args.variants:
        m = re.search(r'(,?%s:(\d+),%s:(\d+))}\s*$' % (re.escape(json.dumps(args.variant_field)),
                                                     re.escape(json.dumps(args.seed_field))),
                      copy_body)
        if not m or int(m.group(2)) != variant:
            fail('%s: no variant %d at the end of %r' % (where, variant, copy_body))
        seed = int(m.group(3))
        copy_body = copy_body[:m.start(1)] + copy_body[m.end(1):]
    if args.seed is not None:
        expected = derived_seed(args.seed, number, variant)
        if seed is not None and seed != expected:
            fail('%s: seed %d, not the derivation %d' % (where, seed, expected))
        seed = expected
    strings = Strings()
    compare(json.loads(body, object_pairs_hook=list), json.loads(copy_body, object_pairs_hook=list),
            [parse_path(p) for p in args.field], '', strings, where)
    before, old = tokens(body)
    after, new = tokens(copy_body)
    if before != after:
        fail('%s: bytes outside the strings changed:\n%r\n%r' % (where, body, copy_body))
    changed = {(o, c) for _, o, c in strings.pairs if o != c}
    for a, b in zip(old, new):
        if a != b and (json.loads(a), json.loads(b)) not in changed:
            fail('%s: the string %s became %s' % (where, a, b))
    return seed, strings.pairs


def csv_rows(data, delimiter):
    """Each row with the raw text it was read from (csv's own reading of the lines)."""
    text = data.decode('utf-8')
    lines = io.StringIO(text, newline='')
    consumed = []

    def feed():
        for line in lines:
            consumed.append(line)
            yield line

    rows = []
    for row in csv.reader(feed(), delimiter=delimiter):
        rows.append((row, ''.join(consumed)))
        consumed.clear()
    return rows


def check_csv(args, source, made):
    delimiter = '\t' if args.format == 'tsv' else ','
    rows, copies = csv_rows(source, delimiter), csv_rows(made, delimiter)
    header = rows[0][0]
    extra = [args.variant_field, args.seed_field] if args.variants else []
    if copies[0][0] != header + extra:
        fail('header %r became %r' % (header, copies[0][0]))
    columns = [header.index(c) if c in header else int(c) - 1 for c in args.column]
    found, at, number = [], 1, 0
    for row, raw in rows[1:]:
        if not row:
            if copies[at][1] != raw:
                fail('a blank line became %r' % copies[at][1])
            at += 1
            continue
        for variant in range(args.variants or 1):
            copy, copy_raw = copies[at]
            where = 'record %d variant %d' % (number, variant)
            at += 1
            seed = None
            if args.variants:
                # A short row is filled out, so the variant's columns are its own.
                width = len(header)
                missing = max(width - len(row), 0)
                if copy[width] != str(variant) or copy[len(row):width] != [''] * missing:
                    fail('%s: variant columns of %r' % (where, copy))
                seed = int(copy[width + 1])
                suffix = delimiter * (missing + 1) + '%d%s%d' % (variant, delimiter, seed)
                body = copy_raw.rstrip('\r\n')
                if not body.endswith(suffix):
                    fail('%s: %r does not end with %r' % (where, copy_raw, suffix))
                copy_raw = body[:-len(suffix)] + copy_raw[len(body):]
                copy = copy[:len(row)]
            if args.seed is not None:
                if seed is not None and seed != derived_seed(args.seed, number, variant):
                    fail('%s: seed %d is not the derivation' % (where, seed))
                seed = derived_seed(args.seed, number, variant)
            body, copy_body = raw.rstrip('\r\n'), copy_raw.rstrip('\r\n')
            end, copy_end = raw[len(body):], copy_raw[len(copy_body):]
            if len(copy) != len(row) or len(body) != len(copy_body) or (
                    end != copy_end and not (end == '' and copy_end in ('\n', '\r\n'))):
                fail('%s: %r became %r' % (where, raw, copy_raw))
            for i, (a, b) in enumerate(zip(raw, copy_raw)):
                if a != b and not (is_letter(a, args.letters, False) and
                                   is_letter(b, args.letters, False)):
                    fail('%s: %r changed at %d: %r' % (where, raw, i, copy_raw))
            pairs = []
            for i, (a, b) in enumerate(zip(row, copy)):
                if i in columns:
                    pairs.append((header[i], a, b))
                elif a != b:
                    fail('%s: column %d changed' % (where, i + 1))
            found.append((number, variant, seed, pairs))
        number += 1
    if at != len(copies):
        fail('%d rows more than the records make' % (len(copies) - at))
    return found


def check_jsonl(args, source, made):
    records, copies = line_records(source), line_records(made)
    found, at, number = [], 0, 0
    for record in records:
        if not record.strip():
            if copies[at] != record:
                fail('blank line %r became %r' % (record, copies[at]))
            at += 1
            continue
        for variant in range(args.variants or 1):
            where = 'record %d variant %d' % (number, variant)
            seed, pairs = check_json_copy(args, record, copies[at], number, variant, where)
            found.append((number, variant, seed, pairs))
            at += 1
        number += 1
    if at != len(copies):
        fail('%d lines more than the records make' % (len(copies) - at))
    return found


def reproduce(args, seed, original, copy, where):
    flags = [args.cli, '--format=text', '--seed=%d' % seed, '--letters=' + args.letters]
    flags += args.flag
    done = subprocess.run(flags, input=original.encode('utf-8'), capture_output=True)
    if done.returncode != 0 or done.stdout.decode('utf-8') != copy:
        fail('%s: seed %d gives %r, not %r' % (where, seed, done.stdout, copy))


def check_key(args, found):
    with open(args.key, 'rb') as f:
        text = f.read().decode('utf-8')
    body = ''.join(line for line in io.StringIO(text, newline='') if not line.startswith('#'))
    rows = list(csv.reader(io.StringIO(body, newline='')))
    if rows[0][:7] != ['record', 'variant', 'field', 'line', 'column', 'original', 'scrambled']:
        fail('bad key header: %r' % rows[0])
    strings = {}
    for n, v, _, pairs in found:
        for name, a, b in pairs:
            strings.setdefault((n, v, name), []).append((a, b))

    def stands(text, line, column, word):
        lines = re.split('\r\n|\r|\n', text)
        return line < len(lines) and lines[line][column:column + len(word)] == word

    for row in rows[1:]:
        record, variant, field, line, column, original, scrambled = row[:7]
        l, c = int(line) - 1, int(column) - 1
        # A record may hold a key twice: the row stands in one of its strings.
        if not any(stands(a, l, c, original) and stands(b, l, c, scrambled)
                   for a, b in strings.get((int(record), int(variant), field), [])):
            fail('key row %r is in none of the strings of %s' % (row, field))
    return len(rows) - 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('format')
    parser.add_argument('input')
    parser.add_argument('output')
    parser.add_argument('--field', action='append', default=[])
    parser.add_argument('--column', action='append', default=[])
    parser.add_argument('--variants', type=int)
    parser.add_argument('--variant-field', default='variant')
    parser.add_argument('--seed-field', default='seed')
    parser.add_argument('--seed', type=int)
    parser.add_argument('--letters', default='ascii')
    parser.add_argument('--cli')
    parser.add_argument('--flag', action='append', default=[])
    parser.add_argument('--key')
    args = parser.parse_args()
    source, made = open(args.input, 'rb').read(), open(args.output, 'rb').read()
    found = (check_jsonl if args.format == 'jsonl' else check_csv)(args, source, made)
    changed = 0
    for number, variant, seed, pairs in found:
        for name, original, copy in pairs:
            where = 'record %d variant %d %s' % (number, variant, name)
            check_rule(original, copy, args.letters, where)
            changed += original != copy
            if args.cli and seed is not None:
                reproduce(args, seed, original, copy, where)
    if changed == 0:
        fail('no string changed')
    rows = check_key(args, found) if args.key else 0
    print('%d strings changed, %d key rows' % (changed, rows))


main()
