"""The rule's invariants hold for random texts and options, and a text scrambled as
str and as bytes gives the same result."""

import re
import unicodedata

from hypothesis import given, settings, strategies as st

import quiffle
from conftest import cli_flags, run_cli

ASCII_WORD = re.compile(rb"[A-Za-z]+")
VOWELS = set(b"aeiouAEIOU")
LETTERS = set(b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")

words = st.text(alphabet="abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", min_size=1,
                max_size=20)
separators = st.text(alphabet=" ,.;:!?'-\r\n\t0123456789\"()é€😀", min_size=1, max_size=4)
texts = st.lists(st.tuples(words, separators), max_size=30).map(
    lambda pairs: "".join(w + s for w, s in pairs))


@st.composite
def options(draw):
    chosen = {"mode": draw(st.sampled_from(["shuffle", "swap", "swap-start", "swap-end",
                                            "substitute"]))}
    if chosen["mode"] in ("swap", "substitute"):
        chosen["gap"] = draw(st.integers(0, 2))
    chosen["min_length"] = draw(st.integers(1, 8))
    chosen["share"] = draw(st.sampled_from([0, 30, 100]))
    chosen["only"] = draw(st.sampled_from(["any", "consonants", "vowels"]))
    return chosen


seeds = st.integers(0, 2**32 - 1)


@given(texts, options(), seeds)
def test_str_and_bytes_agree(text, chosen, seed):
    assert quiffle.scramble(text, seed=seed, **chosen).encode() == quiffle.scramble(
        text.encode(), seed=seed, **chosen)


@given(texts, options(), seeds)
def test_only_letters_change_within_words_of_their_length(text, chosen, seed):
    before = text.encode()
    after = quiffle.scramble(before, seed=seed, **chosen)
    assert len(after) == len(before)
    for old, new in zip(before, after):
        if old not in LETTERS:
            assert new == old
        elif chosen["mode"] == "substitute":  # a letter of the same case takes its place
            assert new in LETTERS and chr(new).isupper() == chr(old).isupper()
        else:
            assert new in LETTERS
    for word in ASCII_WORD.finditer(before):
        made = after[word.start():word.end()]
        if len(word.group()) < chosen["min_length"] or chosen["share"] == 0:
            assert made == word.group()
        if chosen["mode"] != "substitute":
            assert sorted(made) == sorted(word.group())


@given(texts, st.integers(1, 8), seeds)
def test_the_rule_keeps_the_first_and_last_letters(text, min_length, seed):
    before = text.encode()
    after = quiffle.scramble(before, seed=seed, min_length=min_length)
    for word in ASCII_WORD.finditer(before):
        made = after[word.start():word.end()]
        assert (made[0], made[-1]) == (word.group()[0], word.group()[-1])


@given(texts, st.sampled_from(["consonants", "vowels"]), seeds)
def test_letters_of_the_other_kind_stay_where_they_are(text, only, seed):
    before = text.encode()
    after = quiffle.scramble(before, seed=seed, only=only)
    for old, new in zip(before, after):
        moves = old in LETTERS and chr(old) not in "yY" and ((old in VOWELS) == (only == "vowels"))
        if not moves:
            assert new == old


@given(texts, options(), seeds)
def test_the_changes_turn_the_text_into_its_result(text, chosen, seed):
    result = quiffle.Scrambler(**chosen).scramble(text, seed=seed)
    lines = re.split(r"(\r\n|\r|\n)", text)
    for change in result.changes:
        i = 2 * (change.line - 1)
        start = change.column - 1
        line = lines[i]
        assert line[start:start + len(change.original)] == change.original
        lines[i] = line[:start] + change.scrambled + line[start + len(change.scrambled):]
    assert "".join(lines) == result.text


every_alphabet = st.text(st.characters(blacklist_categories=("Cs",)), max_size=60)


@given(every_alphabet, seeds)
def test_every_alphabet_moves_letters_only_and_str_and_bytes_agree(text, seed):
    after = quiffle.scramble(text, seed=seed, letters="unicode")
    assert after.encode() == quiffle.scramble(text.encode(), seed=seed, letters="unicode")
    assert sorted(after) == sorted(text)
    for old, new in zip(text, after):
        if unicodedata.category(old)[0] in "ZPSC" and unicodedata.category(old) != "Cf":
            assert new == old


@settings(max_examples=40)
@given(st.binary(max_size=300), options(), seeds)
def test_any_bytes_come_out_as_quiffle_cli_writes_them(data, chosen, seed):
    expected = run_cli(f"--seed={seed}", *cli_flags(chosen), data=data).stdout
    assert quiffle.scramble(data, seed=seed, **chosen) == expected
