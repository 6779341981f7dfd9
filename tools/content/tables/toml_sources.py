"""Reads the hand-edited rows and texts, in the shape in which units give theirs."""

import re
import tomllib

from compiler.errors import ContentError, shown


def _load(path):
    source = path.read_text(encoding="utf-8")
    try:
        return source, tomllib.loads(source)
    except tomllib.TOMLDecodeError as error:
        raise ContentError(f"{shown(path)}: error: {error}") from None


def _rows(path):
    source, tables = _load(path)
    for table, records in tables.items():
        records = records if isinstance(records, list) else [records]
        # The parser keeps no positions, but rows that have headers can be counted off.
        lines = [number for number, line in enumerate(source.splitlines(), 1)
                 if line.strip() in (f"[[{table}]]", f"[{table}]")]
        for index, record in enumerate(records):
            line = f":{lines[index]}" if len(lines) == len(records) else ""
            yield shown(path) + line, table, [record]


def _texts(path):
    source, texts = _load(path)
    lines = {match[1]: number for number, line in enumerate(source.splitlines(), 1)
             if (match := re.match(r'"?(.+?)"? *=', line))}
    for key, value in texts.items():
        where = shown(path) + (f":{lines[key]}" if key in lines else "")
        if isinstance(value, str) and not key.isascii():
            value = [key, value]  # A Chinese phrase is its own key.
        if not is_text_pair(value):
            raise ContentError(f'{where}: error: text {key}: write ["Chinese", "English"]')
        yield where, key, *value


def is_text_pair(value):
    return isinstance(value, list) and [type(each) for each in value] == [str, str]


def read(source_dir):
    def files(folder):
        return sorted((source_dir / folder).rglob("[!.#]*.toml"))

    return ([entry for path in files("tables") for entry in _rows(path)],
            [entry for path in files("texts") for entry in _texts(path)])
