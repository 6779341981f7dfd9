"""Reads the part of the FlatBuffers schema language that content/schemas/ uses."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from compiler.errors import ContentError, shown

SCALARS = {"int": 0, "float": 0.0, "double": 0.0, "bool": False}

_DEFINITION = re.compile(
    r"(?P<comment>(?:^//.*\n)*)^(?P<kind>enum|struct|table) (?P<name>\w+)(?: : int)?"
    r"(?: \((?P<attributes>.*?)\))? \{(?P<body>(?: .*?|\n[\s\S]*?\n))\}$", re.M)
_FIELD = re.compile(
    r"(?P<name>\w+):(?P<list>\[)?(?P<type>\w+)\]?(?: = (?P<default>-?\d+))?"
    r"(?: \((?P<attributes>.*?)\))?;(?: +// (?P<comment>.*))?")


@dataclass
class Field:
    name: str
    type: str
    is_list: bool
    default: int
    attributes: dict
    comment: str


@dataclass
class Record:
    """A table type or a struct. Its fields are in slot order."""
    name: str
    is_struct: bool
    attributes: dict
    comment: str
    fields: dict = field(default_factory=dict)


@dataclass
class Enum:
    name: str
    comment: str
    values: dict


@dataclass
class Table:
    """One table file."""
    name: str
    row: Record
    getter: str

    @property
    def is_language(self):
        return self.row.name == "LanguageRow"


@dataclass
class Schema:
    folder: Path
    enums: dict = field(default_factory=dict)
    records: dict = field(default_factory=dict)
    tables: dict = field(default_factory=dict)


def _attributes(text):
    found = {}
    for name, value in re.findall(r'(\w+)(?:: ("[^"]*"|-?\d+))?', text or ""):
        found[name] = value.strip('"') if value.startswith('"') else int(value) if value else True
    return found


def _enum(match):
    values, number = {}, -1
    for name, given in re.findall(r"(\w+)(?: = (-?\d+))?", match["body"]):
        values[name] = number = int(given) if given else number + 1
    return Enum(match["name"], match["comment"], values)


def _record(path, match):
    record = Record(match["name"], match["kind"] == "struct", _attributes(match["attributes"]),
                    match["comment"])
    for line in map(str.strip, match["body"].splitlines()):
        if not line or line.startswith("//"):
            continue
        part = _FIELD.fullmatch(line)
        if not part:
            raise ContentError(f"{shown(path)}: error: {record.name}: cannot read '{line}'")
        record.fields[part["name"]] = Field(
            part["name"], part["type"], bool(part["list"]), int(part["default"] or 0),
            _attributes(part["attributes"]), part["comment"] or "")
    return record


def load(folder):
    schema = Schema(Path(folder))
    for path in sorted(schema.folder.glob("*.fbs")):
        for match in _DEFINITION.finditer(path.read_text(encoding="utf-8")):
            if match["kind"] == "enum":
                schema.enums[match["name"]] = _enum(match)
            else:
                schema.records[match["name"]] = _record(path, match)

    for root_name in [name for name in schema.records if name.endswith("List")]:
        root = schema.records.pop(root_name)
        name = root_name.removesuffix("List")
        getter = root.attributes.get("getter", name.replace("_", "") + "Reps")
        schema.tables[name] = Table(name, schema.records[root.fields[name + "s"].type], getter)
    return schema
