"""What the tests of the package share: quiffle-cli to compare with, and texts."""

import glob
import os
import subprocess

import pytest
from hypothesis import HealthCheck, settings

CLI = os.environ.get("QUIFFLE_CLI", "quiffle-cli")

# No example database in the source tree; no deadline and no complaint of slow
# examples on a busy machine (the suite runs many tests at once).
settings.register_profile("quiffle", database=None, deadline=None,
                          suppress_health_check=[HealthCheck.too_slow])
settings.load_profile("quiffle")


def run_cli(*args, data=b"", check=True):
    """quiffle-cli run on `data` as its standard input."""
    done = subprocess.run([CLI, *args], input=data, capture_output=True, check=False)
    if check and done.returncode != 0:
        raise AssertionError(f"quiffle-cli {args}: {done.returncode} {done.stderr!r}")
    return done


def cli_flags(options):
    """quiffle-cli's flags for the keyword arguments `options`."""
    flags = []
    for name, value in options.items():
        for item in value if isinstance(value, (list, tuple)) else [value]:
            shown = item if isinstance(item, int) else os.fsdecode(item)
            flags.append(f"--{name.replace('_', '-')}={shown}")
    return flags


@pytest.fixture
def cli():
    return run_cli


@pytest.fixture(scope="session")
def licences():
    """A real text: every licence Debian ships, about a quarter of a megabyte."""
    parts = []
    for path in sorted(glob.glob("/usr/share/common-licenses/*")):
        if os.path.isfile(path):
            with open(path, "rb") as f:
                parts.append(f.read())
    if not parts:
        pytest.skip("no /usr/share/common-licenses")
    return b"".join(parts)
