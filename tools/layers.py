#!/usr/bin/env python3
"""Fails on an #include that reaches up the game's layers, naming its file and line.

The layers, from the bottom: the engine (platform/, and wire/, the codec that the server
shares), the panel kit (ui/), the game's base (core/, config/, save/ and the tables made from
content/schemas), the features (every other folder), the shell (shell/), the play scripts
(playtest/), and the programs (apps/, and server/, which only a program starts). A file may
include its own layer and those below.

Among the features, a rule (a file outside any panels/ folder) includes no other feature's panels/:
a feature that wants another's panel open asks that feature's rules, or emits a signal that the
panel hears. A feature is a top folder of src/.

The includes of today that break either rule are listed in tools/layer_exceptions.txt, each with why, to be burned
down. A line there is a file or folder of src/ (a folder ends in "/"), then the includes it may
make: paths or their beginnings. One that nothing needs any more is named, but does not fail.

    tools/layers.py [--src FOLDER] [--exceptions FILE]
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

LAYERS = (
    ("engine", {"platform", "wire"}),
    ("kit", {"ui"}),
    ("base", {"core", "config", "save", "tables"}),
    ("features", None),  # every folder that no other layer names
    ("shell", {"shell"}),
    ("play scripts", {"playtest"}),
    ("programs", {"apps", "server"}),
)

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(folder):
    """The index and the name of the layer of a top folder of src/."""
    for index, (name, folders) in enumerate(LAYERS):
        if folders is not None and folder in folders:
            return index, name
    return next((index, name) for index, (name, folders) in enumerate(LAYERS) if folders is None)


def read_exceptions(path):
    """(line number, the file or folder, the includes it may make) for each line of the list."""
    entries = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if len(words) == 1:
            raise SystemExit(f"{path}:{number}: a file or folder, then what it may include")
        if words:
            entries.append((number, words[0], words[1:]))
    return entries


def allowed_by(entry, file, header):
    _, source, targets = entry
    covers = file.startswith(source) if source.endswith("/") else file == source
    return covers and any(header.startswith(target) for target in targets)


FEATURES = layer_of("")[0]


def is_panel(path):
    return "panels" in path.split("/")[:-1]


def why_not(file, header):
    """Why the file may not include the header, or None where it may."""
    here_folder, there_folder = file.split("/")[0], header.split("/")[0]
    here, here_name = layer_of(here_folder)
    there, there_name = layer_of(there_folder)
    if there > here:
        return f"the {here_name} may not include the {there_name}"
    if (here == there == FEATURES and here_folder != there_folder and is_panel(header)
            and not is_panel(file)):
        return f"a rule of {here_folder}/ may not include a panel of {there_folder}/"
    return None


def forbidden_includes(src):
    """(file below src/, line number, included path, why) for each include that breaks a rule."""
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        file = path.relative_to(src).as_posix()
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            header = match.group(1)
            why = why_not(file, header)
            if why:
                yield file, number, header, why


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, default=ROOT / "src")
    parser.add_argument("--exceptions", type=Path, default=ROOT / "tools/layer_exceptions.txt")
    args = parser.parse_args()

    entries = read_exceptions(args.exceptions) if args.exceptions.exists() else []
    used = set()
    failed = False
    for file, number, header, why in forbidden_includes(args.src):
        entry = next((entry for entry in entries if allowed_by(entry, file, header)), None)
        if entry:
            used.add(entry[0])
            continue
        failed = True
        print(f"src/{file}:{number}: includes \"{header}\": {why}", file=sys.stderr)
    for number, source, targets in entries:
        if number not in used:
            print(f"{args.exceptions.name}:{number}: {source} no longer needs an exception: "
                  "remove the line", file=sys.stderr)
    if failed:
        print("An include reaches up the layers, or a rule into another feature's panels "
              "(docs/architecture.md): move the code, have the lower layer or the rule emit a "
              "signal that the other hears, or ask the owning feature's rules to open its panel.",
              file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
