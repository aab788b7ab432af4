"""The package's interface: its options, texts of either kind, results, variants,
batches and the seeds they record."""

import ast
import csv
import doctest
import os
import pickle
import re

import pytest

import quiffle
from conftest import run_cli

TEXT = ("Scrambled prompts test how well a model reads text that people still read "
        "easily.\r\nA second line, with punctuation: don't stop!\nThird line here.")


def splitmix64(z):
    z = (z + 0x9E3779B97F4A7C15) % 2**64
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) % 2**64
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) % 2**64
    return z ^ (z >> 31)


BAD_VALUES = {
    "negative_seed": ({"seed": -1}, "--seed=-1"),
    "seed_past_32_bits": ({"seed": 2**32}, "--seed=4294967296"),
    "unknown_mode": ({"mode": "twist"}, "--mode=twist"),
    "unknown_rule": ({"letters": "greek"}, "--letters=greek"),
    "share_past_100": ({"share": 101}, "--share=101"),
    "min_length_0": ({"min_length": 0}, "--min-length=0"),
    "gap_3": ({"mode": "swap", "gap": 3}, "--gap=3"),
    "only_y": ({"only": "y"}, "--only=y"),
}


@pytest.mark.parametrize("name", BAD_VALUES)
def test_a_bad_value_raises_value_error_with_quiffle_clis_message(name):
    options, flag = BAD_VALUES[name]
    stderr = run_cli(flag, check=False).stderr.decode()
    message = re.match(r"quiffle-cli: (.*); try 'quiffle-cli --help'\n", stderr).group(1)
    with pytest.raises(ValueError) as raised:
        quiffle.Scrambler(**options)
    assert str(raised.value) == message
    with pytest.raises(ValueError):
        quiffle.scramble(TEXT, **options)


WRONG_TYPES = {
    "str_for_a_number": {"gap": "1", "mode": "swap"},
    "float_seed": {"seed": 1.5},
    "bool_seed": {"seed": True},
    "number_for_a_name": {"mode": 1},
    "number_for_a_path": {"word_list": 3},
}


@pytest.mark.parametrize("name", WRONG_TYPES)
def test_a_value_of_the_wrong_type_raises_type_error(name):
    with pytest.raises(TypeError):
        quiffle.Scrambler(**WRONG_TYPES[name])


def python_value(kind, default):
    if kind == "bool":
        return default == "yes"
    if default == "":
        return None
    return int(default) if kind == "int" else default


def test_every_option_of_the_engine_takes_its_default_as_python_writes_it():
    base = {"mode": "swap"}  # a mode that takes every option, the gap too
    for name, kind, default, _ in quiffle._quiffle.arguments():
        value = python_value(kind, default)
        if value is not None and name not in base:
            assert quiffle.scramble(TEXT, seed=1, **base, **{name: value}) == quiffle.scramble(
                TEXT, seed=1, **base), name


def test_an_unknown_option_raises_type_error_naming_it():
    with pytest.raises(TypeError, match="unexpected keyword argument 'moed'"):
        quiffle.scramble(TEXT, moed="swap")


def test_a_gap_without_a_mode_that_uses_it_is_refused_as_quiffle_cli_refuses_it():
    assert run_cli("--gap=1", check=False).returncode == 2
    with pytest.raises(ValueError, match="gap"):
        quiffle.Scrambler(gap=1)


def test_none_leaves_an_option_at_its_default_and_a_list_repeats_it():
    assert quiffle.scramble(TEXT, seed=3, mode=None) == quiffle.scramble(TEXT, seed=3)
    assert (quiffle.scramble(TEXT, seed=3, mode=["swap", "swap-end"])
            == quiffle.scramble(TEXT, seed=3, mode="swap-end"))


@pytest.mark.parametrize("kind", [bytes, bytearray, memoryview])
def test_bytes_of_any_buffer_come_back_bytes(kind):
    made = quiffle.scramble(kind(TEXT.encode()), seed=4)
    assert type(made) is bytes
    assert made == quiffle.scramble(TEXT, seed=4).encode()


def test_a_text_that_is_neither_str_nor_bytes_raises_type_error():
    with pytest.raises(TypeError, match="str or bytes"):
        quiffle.scramble(42)


def test_a_result_records_the_seed_that_repeats_it():
    scrambler = quiffle.Scrambler(mode="swap")
    first = scrambler.scramble(TEXT)
    again = scrambler.scramble(TEXT, seed=first.seed)
    assert (again.text, again.seed, again.variant, again.record) == (first.text, first.seed, 0, 0)
    assert again == first


def test_a_scramblers_own_seed_is_its_default():
    assert quiffle.Scrambler(seed=8).scramble(TEXT).text == quiffle.scramble(TEXT, seed=8)
    assert quiffle.Scrambler(seed=8).scramble(TEXT, seed=9).seed == 9


def test_the_derived_seed_is_splitmix64_over_the_run_record_and_variant():
    for seed, record, variant in [(0, 0, 0), (1, 2, 3), (2**32 - 1, 10**12, 99999)]:
        expected = splitmix64(splitmix64(splitmix64(seed) ^ record) ^ variant) >> 32
        assert quiffle.derived_seed(seed, record, variant) == expected
    assert quiffle.ALGORITHMS["derived_seed"] == "splitmix64/1"


def test_variants_are_record_zeros_of_a_map():
    scrambler = quiffle.Scrambler(mode="substitute")
    variants = scrambler.variants(TEXT, 5, 11)
    assert [r.variant for r in variants] == list(range(5))
    assert variants == list(scrambler.map([TEXT], variants=5, seed=11))
    for result in variants:
        assert result.seed == quiffle.derived_seed(11, 0, result.variant)
        assert result.text == scrambler.scramble(TEXT, seed=result.seed).text


def prompts(count):
    words = TEXT.split()
    return [" ".join(words[i % 7:i % 7 + 3 + i % 11]) + f" {i}" for i in range(count)]


@pytest.mark.parametrize("variants", [1, 3, 5000])
def test_map_gives_the_same_results_in_order_for_every_number_of_jobs(variants):
    texts = prompts(max(12000 // variants, 5))
    texts[3] = texts[3].encode()
    scrambler = quiffle.Scrambler(share=80)
    one = list(scrambler.map(iter(texts), variants=variants, seed=21, jobs=1))
    assert len(one) == len(texts) * variants
    assert [(r.record, r.variant) for r in one[:variants + 1]] == (
        [(0, v) for v in range(variants)] + [(1, 0)])
    assert isinstance(one[3 * variants].text, bytes)
    for jobs in (4, None):
        assert list(scrambler.map((t for t in texts), variants=variants, seed=21, jobs=jobs)) == one


def test_map_hands_out_the_results_before_a_bad_record_then_raises():
    results = quiffle.Scrambler().map(["first text", "second text", 3, "never"], seed=1, jobs=2)
    assert [r.record for r in (next(results), next(results))] == [0, 1]
    with pytest.raises(TypeError, match="record 2"):
        next(results)
    assert list(results) == []


def test_map_passes_on_what_the_iterable_raises():
    def texts():
        yield "a text to scramble"
        raise LookupError("the corpus ended badly")

    results = quiffle.Scrambler().map(texts(), seed=1)
    assert next(results).record == 0
    with pytest.raises(LookupError):
        next(results)


@pytest.mark.parametrize("arguments", [{"variants": 0}, {"jobs": 0}, {"jobs": "4"}])
def test_map_checks_its_arguments_when_called(arguments):
    with pytest.raises((ValueError, TypeError)):
        quiffle.Scrambler().map(["text"], seed=1, **arguments)


def test_changes_are_the_keys_rows_standing_where_the_key_says():
    text = TEXT + "\r\nÜberraschend schöne Wörter bleiben lesbar."
    result = quiffle.Scrambler(letters="unicode").scramble(text, seed=2)
    assert result.changes
    before, after = text.splitlines(), result.text.splitlines()
    for change in result.changes:
        assert change._fields[:4] == ("line", "column", "original", "scrambled")
        at = slice(change.column - 1, change.column - 1 + len(change.original))
        assert before[change.line - 1][at] == change.original
        assert after[change.line - 1][at] == change.scrambled
    last = next(csv.reader([result.key_csv().splitlines()[-1]]))
    assert last[2:4] == [result.changes[-1].original, result.changes[-1].scrambled]


def test_changes_of_bytes_are_bytes():
    result = quiffle.Scrambler().scramble(b"Wonderful \xff bytes everywhere", seed=2)
    assert all(isinstance(c.original, bytes) for c in result.changes)
    assert isinstance(result.key_csv(), bytes)


def test_results_and_scramblers_survive_pickling():
    scrambler = quiffle.Scrambler(mode="swap", gap=1)
    result = scrambler.scramble(TEXT, seed=6)
    back = pickle.loads(pickle.dumps(result))
    assert back == result and back.changes == result.changes
    again = pickle.loads(pickle.dumps(scrambler))
    assert again.options == {"mode": "swap", "gap": 1}
    assert again.scramble(TEXT, seed=6) == result


def test_the_examples_of_the_documentation_hold():
    assert doctest.testmod(quiffle).failed == 0


def test_the_documentation_and_the_stub_name_every_option_of_the_engine():
    stub = os.path.join(os.path.dirname(quiffle.__file__), "__init__.pyi")
    with open(stub, encoding="utf-8") as f:
        tree = ast.parse(f.read())
    signature = next(node for node in ast.walk(tree)
                     if isinstance(node, ast.FunctionDef) and node.name == "scramble")
    names = [name for name, *_ in quiffle._quiffle.arguments()]
    assert [a.arg for a in signature.args.kwonlyargs] == names
    for name in names:
        assert f"  {name}=" in quiffle.scramble.__doc__
        assert f"  {name}=" in quiffle.Scrambler.__doc__


def test_the_module_names_its_versions():
    assert re.fullmatch(r"\d+(\.\d+)+", quiffle.ICU_VERSION)
    assert run_cli("--version").stdout.decode().split()[1] == quiffle.__version__
    assert all(quiffle.ALGORITHMS.values())
