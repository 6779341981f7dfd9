#!/usr/bin/env python3
"""Compiles the sources in content/ into the files that the game loads. See docs/content.md."""

import sys

sys.dont_write_bytecode = True

import argparse
import os
from pathlib import Path

from compiler.errors import ContentError
from compiler.sources import Sources
from compiler.state import State


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the folder of sources")
    parser.add_argument("--out", type=Path, required=True, help="the folder to write")
    parser.add_argument("--verbose", action="store_true", help="name each unit that is run")
    args = parser.parse_args()
    if not args.source.is_dir():
        parser.error(f"{args.source} is not a folder")

    sources = Sources(args.source)
    state = State(args.out)
    if state.is_current(sources):
        return 0

    # Sets of strings must be walked in the same order on every run.
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.execve(sys.executable, [sys.executable, *sys.argv],
                  {**os.environ, "PYTHONHASHSEED": "0"})

    from compiler.driver import compile_content  # Too slow to load for a run with no work.

    try:
        compile_content(sources, state, args.verbose)
    except ContentError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
