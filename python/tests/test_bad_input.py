"""Bad input gets Python's own exceptions and loses nothing; an interrupt stops a
long map() at once; many calls leave no memory behind."""

import os
import signal
import subprocess
import sys
import textwrap
import time

import pytest

import quiffle


@pytest.mark.parametrize("where", ["scramble", "Scrambler.scramble", "map"])
def test_a_lone_surrogate_raises_unicode_encode_error_at_its_position(where):
    text = "Perfectly fine words, then \ud800 a lone half"
    with pytest.raises(UnicodeEncodeError) as raised:
        if where == "scramble":
            quiffle.scramble(text, seed=1)
        elif where == "Scrambler.scramble":
            quiffle.Scrambler().scramble(text, seed=1)
        else:
            list(quiffle.Scrambler().map(["fine", text], seed=1))
    assert (raised.value.start, raised.value.end) == (27, 28)
    assert "position 27" in str(raised.value)


def test_a_missing_word_list_raises_file_not_found_error_naming_it(tmp_path):
    missing = tmp_path / "no such list.txt"
    with pytest.raises(FileNotFoundError) as raised:
        quiffle.Scrambler(word_list=missing)
    assert raised.value.filename == missing


def test_a_folder_as_word_list_raises_is_a_directory_error(tmp_path):
    with pytest.raises(IsADirectoryError):
        quiffle.scramble("some text", word_list=str(tmp_path))


@pytest.mark.skipif(os.geteuid() == 0, reason="root reads every file")
def test_an_unreadable_word_list_raises_permission_error(tmp_path):
    locked = tmp_path / "locked.txt"
    locked.write_text("word\n")
    locked.chmod(0)
    with pytest.raises(PermissionError):
        quiffle.Scrambler(word_list=locked)


@pytest.mark.parametrize("name", [b"words\0.txt", "", "words\0"])
def test_a_word_list_name_that_names_no_file_is_refused(name):
    with pytest.raises(ValueError):
        quiffle.Scrambler(word_list=name)


def test_a_word_list_that_is_not_text_raises_value_error_with_the_engines_reason(tmp_path):
    binary = tmp_path / "words.txt"
    binary.write_bytes(b"caf\xe9\nword\n")
    with pytest.raises(ValueError, match="not UTF-8"):
        quiffle.Scrambler(word_list=binary)


def test_a_word_list_is_read_once_and_refuses_its_words(tmp_path):
    words = tmp_path / "words.txt"
    words.write_text("wrod\nwodr\n")
    scrambler = quiffle.Scrambler(word_list=words)
    words.unlink()  # read already: the Scrambler goes on without the file
    for seed in range(200):
        assert scrambler.scramble("word", seed=seed).text not in ("wrod", "wodr")


INTERRUPTED = textwrap.dedent("""
    import sys, quiffle
    jobs, size = int(sys.argv[1]), int(sys.argv[2])
    def texts():
        i = 0
        while True:
            yield ("Scrambled prompts go on and on, " * size) + str(i)
            i += 1
    print("started", flush=True)
    try:
        for result in quiffle.Scrambler().map(texts(), variants=20, seed=1, jobs=jobs):
            pass
    except KeyboardInterrupt:
        print("interrupted", flush=True)
""")


@pytest.mark.parametrize("jobs,size", [(1, 5), (4, 5), (1, 30000), (4, 30000)],
                         ids=["one_thread", "four_threads", "one_thread_long_texts",
                              "four_threads_long_texts"])
def test_an_interrupt_stops_a_long_map_within_a_second(jobs, size):
    child = subprocess.Popen([sys.executable, "-c", INTERRUPTED, str(jobs), str(size)],
                             stdout=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline() == "started\n"
        time.sleep(0.5)
        sent = time.monotonic()
        child.send_signal(signal.SIGINT)
        assert child.stdout.readline() == "interrupted\n"
        took = time.monotonic() - sent
        assert child.wait(timeout=10) == 0
    finally:
        child.kill()
        child.wait()
    assert took < 1.0


def resident_bytes():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def calls(count):
    scrambler = quiffle.Scrambler(mode="swap")
    text = "A prompt of about a hundred characters, scrambled over and over to see memory stay."
    data = text.encode()
    for i in range(count // 4):
        quiffle.scramble(text, seed=i)
        quiffle.scramble(data, mode="swap-end")
        scrambler.scramble(text)
    for result in scrambler.map((text for _ in range(count // 4)), seed=1, jobs=2):
        pass
    for i in range(count // 100):
        result = scrambler.scramble(text if i % 2 else data, seed=i)
        result.changes
        result.key_csv()


def test_a_million_calls_leave_resident_memory_flat():
    calls(100_000)
    before = resident_bytes()
    calls(1_000_000)
    assert resident_bytes() - before < 4 << 20
