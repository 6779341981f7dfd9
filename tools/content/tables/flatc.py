"""Runs flatc on the tables that it has not compiled before."""

import hashlib
import json
import random
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from compiler.cache import Cache
from compiler.errors import ContentError


def _flatc(*arguments):
    try:
        done = subprocess.run(["flatc", *map(str, arguments)], capture_output=True, text=True)
    except FileNotFoundError:
        raise ContentError("error: flatc is not installed (flatbuffers-compiler)") from None
    if done.returncode:
        raise ContentError(f"error: flatc failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def _rows_json(rows):
    # flatc sorts by key with a quicksort whose worst case is rows that are sorted already.
    rows = random.Random(0).sample(rows, len(rows))
    return json.dumps(rows, ensure_ascii=False, default=lambda values: values.written)


def _compile(schema, name, rows_json):
    with tempfile.TemporaryDirectory() as folder:
        # Each table is declared beside its rows, so flatc reads every schema file.
        root = Path(folder, "root.fbs")
        root.write_text("".join(f'include "{path.name}";\n'
                                for path in sorted(schema.folder.glob("*.fbs"))))
        source = Path(folder, f"{name}.json")
        source.write_text(f'{{"{name}s": {rows_json}}}', encoding="utf-8")
        _flatc("--binary", "--no-warnings", "--root-type", f"{name}List", "-o", folder,
               "-I", schema.folder, root, source)
        return source.with_suffix(".bin").read_bytes()


def compile_tables(schema, contents):
    """The bytes of each table's file, from its rows."""
    cache = Cache()
    tool = hashlib.sha256(_flatc("--version").encode() + Path(__file__).read_bytes())
    for path in sorted(schema.folder.glob("*.fbs")):
        tool.update(path.read_bytes())

    # Tables with the same type of row and the same rows share a key, and one run.
    keys, sources = {}, {}
    for name, rows in contents.items():
        rows_json = _rows_json(rows)
        digest = tool.copy()
        digest.update((schema.tables[name].row.name + rows_json).encode())
        keys[name] = digest.hexdigest()
        sources.setdefault(keys[name], (name, rows_json))

    files = {key: cache.load(key) for key in sources}
    due = [key for key, data in files.items() if not data]
    with ThreadPoolExecutor(4) as pool:
        for key, data in zip(due, pool.map(lambda key: _compile(schema, *sources[key]), due)):
            files[key] = data
            cache.store(key, data)
    return {name: files[key] for name, key in keys.items()}
