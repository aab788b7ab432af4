"""The package as a user finds it: its version, and `python3 -m quiffle`."""

import subprocess
import sys

import quiffle


def module(*args, data=b""):
    return subprocess.run([sys.executable, "-m", "quiffle", *args], input=data,
                          capture_output=True, check=False)


def test_the_version_is_the_programs(cli):
    assert cli("--version").stdout.decode().splitlines()[0] == f"quiffle-cli {quiffle.__version__}"


def test_icu_version_is_dotted_numbers():
    assert all(part.isdigit() for part in quiffle.ICU_VERSION.split("."))


def test_running_the_package_runs_quiffle_cli(cli):
    text = b"Hello wonderful world of scrambled letters\n"
    ran = module("--seed", "7", "--mode=swap", data=text)
    assert ran.returncode == 0
    assert ran.stdout == cli("--seed", "7", "--mode=swap", data=text).stdout


def test_running_the_package_passes_the_exit_status_and_message_on():
    ran = module("--gap=9")
    assert ran.returncode == 2
    assert ran.stderr.startswith(b"quiffle-cli: invalid gap '9'")
