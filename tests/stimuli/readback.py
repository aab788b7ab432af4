#!/usr/bin/env python3
"""Loads a file that quiffle-stimuli wrote, with the reader its software would use.

Usage: readback.py FORMAT FILE

FORMAT is csv, json, js or xlsx. Prints the header's names joined by commas on the
first line, then the value of every row's 'stimulus' column (or 'TL' for a wide
file without one), one a line, as the reader gives them. Exit status 1 when the
file does not load.
"""
import csv
import io
import json
import sys


def rows_of(kind, path):
    if kind == 'csv':
        with open(path, newline='', encoding='utf-8') as f:
            rows = list(csv.DictReader(f))
            return list(rows[0].keys()) if rows else [], rows
    if kind in ('json', 'js'):
        with open(path, encoding='utf-8') as f:
            text = f.read()
        if kind == 'js':
            prefix = 'var timeline_variables = '
            if not text.startswith(prefix) or not text.rstrip().endswith(';'):
                raise ValueError('not a script that defines timeline_variables')
            text = text[len(prefix):].rstrip()[:-1]
        rows = json.loads(text)
        return (list(rows[0].keys()) if rows else []), rows
    if kind == 'xlsx':
        import openpyxl
        sheet = openpyxl.load_workbook(path).active
        values = list(sheet.iter_rows(values_only=True))
        header = list(values[0])
        return header, [dict(zip(header, row)) for row in values[1:]]
    raise ValueError('unknown kind ' + kind)


def shown(value):
    if value is None:
        return ''
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


def main():
    kind, path = sys.argv[1:3]
    try:
        header, rows = rows_of(kind, path)
    except Exception as error:  # the test prints what the reader said
        print('does not load:', error, file=sys.stderr)
        return 1
    print(','.join(header))
    column = 'stimulus' if 'stimulus' in header else 'TL'
    for row in rows:
        print(shown(row[column]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
