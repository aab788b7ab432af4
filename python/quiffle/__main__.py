"""python3 -m quiffle ARGS: runs quiffle-cli with the same arguments."""

import os
import shutil
import sys

from . import _cli


def _find_cli():
    here = os.path.dirname(os.path.abspath(__file__))
    beside = os.path.normpath(os.path.join(here, _cli.CLI))
    if os.access(beside, os.X_OK):
        return beside
    return shutil.which("quiffle-cli")


def main():
    cli = _find_cli()
    if cli is None:
        sys.exit("quiffle: quiffle-cli is neither beside the package nor on PATH "
                 "(Debian package quiffle)")
    os.execv(cli, [cli, *sys.argv[1:]])


if __name__ == "__main__":
    main()
