"""What every test of the package shares: quiffle-cli to compare with."""

import os
import subprocess

import pytest

CLI = os.environ.get("QUIFFLE_CLI", "quiffle-cli")


def run_cli(*args, data=b"", check=True):
    """quiffle-cli's standard output for `data` on standard input."""
    done = subprocess.run([CLI, *args], input=data, capture_output=True, check=False)
    if check and done.returncode != 0:
        raise AssertionError(f"quiffle-cli {args}: {done.returncode} {done.stderr!r}")
    return done


@pytest.fixture
def cli():
    return run_cli
