#!/usr/bin/python3
"""Figures for the Python package quiffle, printed, not asserted.

usage: PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [BUILD_DIR]

- scramble() of a 1 MB str beside quiffle-cli on the same bytes (the whole process
  on that file, and streaming 64 MB of it);
- 10,000 prompts of about 200 characters, 20 variants each, with Scrambler.map() on
  one thread and on every processor, beside a plain pure-Python scrambler (a regular
  expression and random.shuffle) on the same prompts;
- what a call on a 100-character prompt costs beyond its scrambling (the engine's
  own time for the same text, measured in the module without Python around it).

Each figure is the best of several runs: other work on the machine only slows a run.
"""

import glob
import os
import random
import re
import subprocess
import sys
import tempfile
import time

import quiffle
from quiffle import _quiffle


def best(run, repeat=5):
    """The shortest of `repeat` runs of run(), in seconds."""
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        run()
        times.append(time.perf_counter() - start)
    return min(times)


def licences():
    parts = [open(p, "rb").read() for p in sorted(glob.glob("/usr/share/common-licenses/*"))
             if os.path.isfile(p)]
    return b"".join(parts).decode("utf-8", "replace")


def megabyte_of(text):
    return (text * (1_000_000 // len(text) + 1))[:1_000_000]


def prompts_from(text, count, size=200):
    """`count` pieces of English of about `size` characters, cut at spaces."""
    words = text.split()
    made, i = [], 0
    while len(made) < count:
        piece = []
        while sum(len(w) + 1 for w in piece) < size:
            piece.append(words[i % len(words)])
            i += 1
        made.append(" ".join(piece))
    return made


WORD = re.compile(r"[A-Za-z]+")


def plain_scramble(text, rng):
    """What one writes without a package: each word's inner letters shuffled."""
    def one(match):
        word = match.group()
        if len(word) < 4:
            return word
        inner = list(word[1:-1])
        rng.shuffle(inner)
        return word[0] + "".join(inner) + word[-1]
    return WORD.sub(one, text)


def cli_seconds(cli, path):
    def run():
        with open(path, "rb") as source:
            subprocess.run([cli, "--seed=1"], stdin=source, stdout=subprocess.DEVNULL, check=True)
    return best(run)


def whole_text(cli, text):
    data = megabyte_of(text).encode()
    one = megabyte_of(text)
    mb = len(data) / 1e6
    ours = best(lambda: quiffle.scramble(one, seed=1), 10)
    ours_bytes = best(lambda: quiffle.scramble(data, seed=1), 10)
    with tempfile.TemporaryDirectory() as folder:
        small = os.path.join(folder, "1mb.txt")
        with open(small, "wb") as f:
            f.write(data)
        big = os.path.join(folder, "64mb.txt")
        with open(big, "wb") as f:
            for _ in range(64):
                f.write(data)
        cli_small = cli_seconds(cli, small)
        cli_big = cli_seconds(cli, big) / 64
    print(f"== a 1 MB text ({len(data)} bytes of the licences)")
    print(f"scramble(str)            {mb / ours:8.0f} MB/s")
    print(f"scramble(bytes)          {mb / ours_bytes:8.0f} MB/s")
    print(f"quiffle-cli, 1 MB file   {mb / cli_small:8.0f} MB/s  (the whole process)")
    print(f"quiffle-cli, 64 MB       {mb / cli_big:8.0f} MB/s  (streaming)")
    print(f"scramble(str) / CLI      {cli_small / ours * 100:8.0f} %  ({cli_big / ours * 100:.0f} % of streaming)")


def batches(text):
    prompts = prompts_from(text, 10_000)
    variants = 20
    scrambler = quiffle.Scrambler()
    processors = _quiffle.processors()
    print(f"\n== {len(prompts)} prompts of {sum(map(len, prompts)) // len(prompts)} characters, "
          f"{variants} variants each")
    rates = {}
    for jobs in sorted({1, 2, 4, processors}):
        def run():
            for _ in scrambler.map(prompts, variants=variants, seed=1, jobs=jobs):
                pass
        rates[jobs] = len(prompts) / best(run, 3)
        print(f"map(jobs={jobs:<3})              {rates[jobs]:10.0f} prompts/s "
              f"({rates[jobs] * variants / 1e6:.2f} M variants/s)")
    rng = random.Random(1)
    sample = prompts[:1000]

    def plain():
        for prompt in sample:
            for _ in range(variants):
                plain_scramble(prompt, rng)
    plain_rate = len(sample) / best(plain, 3)
    print(f"regex + random.shuffle      {plain_rate:10.0f} prompts/s")
    for jobs, rate in rates.items():
        print(f"map(jobs={jobs}) / plain Python {rate / plain_rate:8.1f} x")


def per_call(text):
    prompt = prompts_from(text, 1, 100)[0][:100]
    data = prompt.encode()
    calls = 200_000
    engine = min(_quiffle._engine_seconds(data, calls) for _ in range(5))
    scrambler = quiffle.Scrambler()

    def each(call):
        def run():
            for i in range(calls):
                call(i)
        return best(run) / calls

    print(f"\n== one call on a {len(prompt)}-character prompt")
    print(f"the engine alone                    {engine * 1e6:6.2f} us")
    for name, call in [("quiffle.scramble(text, seed=i)", lambda i: quiffle.scramble(prompt, seed=i)),
                       ("Scrambler.scramble(text, seed=i)", lambda i: scrambler.scramble(prompt, seed=i)),
                       ("Scrambler.scramble(bytes, seed=i)", lambda i: scrambler.scramble(data, seed=i))]:
        took = each(call)
        print(f"{name:35} {took * 1e6:6.2f} us, {(took - engine) * 1e6:5.2f} us beyond the engine")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    cli = os.path.join(build, "cli", "quiffle-cli")
    text = licences()
    print(f"quiffle {quiffle.__version__} from {os.path.dirname(quiffle.__file__)}, "
          f"{_quiffle.processors()} processors")
    whole_text(cli, text)
    batches(text)
    per_call(text)


main()
