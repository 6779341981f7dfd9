"""Writes the C++ side of the schemas: a small header for each row type, and the list of tables.

usage: python3 -m tables.cpp SCHEMA_FOLDER OUTPUT_FOLDER
"""

import re
import sys
from pathlib import Path

from tables.schema import load

_SIZES = {"bool": 1, "double": 8}  # Every other scalar takes four bytes.


def _snake(name):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])", "_", name).lower()


def _header(record):
    return _snake(record.name.removesuffix("Row")) + ".h"


def _file(includes, body, is_header=True):
    lines = ["// Generated from content/schemas. Do not edit.", "#pragma once" if is_header else ""]
    lines += [f'#include "{name}"' for name in sorted(set(includes))]
    return "\n".join([*lines, "", "namespace doorstep {", "", *body, "",
                      "}  // namespace doorstep", ""])


def _element_type(schema, field):
    if field.type in schema.enums or field.type in schema.records:
        return f"doorstep::{field.type}"  # Qualified, since a field may be named for its type.
    return "std::string" if field.type == "string" else field.type


def _accessor(schema, slot, field):
    kind = _element_type(schema, field)
    nested = schema.records.get(field.type)
    if field.is_list:
        kind, read = f"FieldList<{kind}>", f"ReadList<{kind}>({slot})"
    elif field.type == "string":
        read = f"ReadText({slot})"
    elif nested and nested.is_struct:
        kind, read = f"std::optional<{kind}>", f"ReadStruct<{kind}>({slot})"
    elif nested:
        read = f"ReadRecord<{kind}>({slot})"
    elif field.type in schema.enums:
        read = f"static_cast<{kind}>(ReadScalar<int>({slot}, {field.default}))"
    else:
        read = f"ReadScalar<{kind}>({slot}, {field.default})"
    return f"{kind} {field.name[0].upper()}{field.name[1:]}() const {{ return {read}; }}"


def _record_header(schema, record):
    fields = record.fields.values()
    includes = ["config/po_repository.h", "tables/enums.h"]
    includes += [f"tables/{_header(schema.records[field.type])}" for field in fields
                 if field.type in schema.records]
    tables = [table for table in schema.tables.values() if table.row is record]

    if record.is_struct:
        body = [f"{record.comment}struct {record.name} {{"]
        members = [f"{_element_type(schema, field)} {_snake(field.name)}{{}};" for field in fields]
    else:
        body = [f"{record.comment}class {record.name} : public TableRecord {{", " public:",
                "  using TableRecord::TableRecord;"]
        if len(tables) == 1:
            body.append(f"  static constexpr TableId kTable = TableId::{tables[0].name};")
        members = [_accessor(schema, slot, field) for slot, field in enumerate(fields)]
    body += [f"  {member}" + (f"  // {field.comment}" if field.comment else "")
             for member, field in zip(members, fields)]
    body.append("};")
    body += [f"\ninline PoRepository<{record.name}> {table.getter}() "
             f"{{ return PoRepository<{record.name}>(TableId::{table.name}); }}"
             for table in tables]
    return _file(includes, body)


def _enums_header(schema):
    body = []
    for enum in schema.enums.values():
        body += [f"{enum.comment}enum class {enum.name} : int {{",
                 *(f"  {name} = {number}," for name, number in enum.values.items()), "};",
                 f"std::span<const EnumEntry> EnumEntries({enum.name});", ""]
    return _file(["config/enum_names.h"], body)


def _enums_source(schema):
    body = []
    for enum in schema.enums.values():
        entries = ", ".join(f'{{"{name}", {number}}}' for name, number in enum.values.items())
        body += [f"std::span<const EnumEntry> EnumEntries({enum.name}) {{",
                 f"  static constexpr EnumEntry kEntries[] = {{{entries}}};",
                 "  return kEntries;", "}"]
    return _file(["tables/enums.h"], body, is_header=False)


def _table_id_header(schema):
    return _file([], ["enum class TableId {", *(f"  {name}," for name in schema.tables), "};", "",
                      f"inline constexpr int kTableCount = {len(schema.tables)};"])


def _field_layout(schema, field):
    nested = schema.records.get(field.type)
    size, fields = _SIZES.get(field.type, 4), "{}"
    if nested and nested.is_struct:
        assert not any(each.type in _SIZES for each in nested.fields.values()), "no padding"
        kind, size = "kInline", 4 * len(nested.fields)
    elif nested:
        kind, fields = "kRecord", f"k{nested.name}"
    else:
        kind = "kText" if field.type == "string" else "kInline"
    return f"{{FieldLayout::{kind}, {str(field.is_list).lower()}, {size}, {fields}}}"


def _table_list_source(schema):
    body = ["namespace {"]
    # Nested records come first, since the layouts of rows name them.
    for record in sorted(schema.records.values(), key=lambda each: each.name.endswith("Row")):
        if not record.is_struct:
            body += [f"constexpr FieldLayout k{record.name}[] = {{",
                     *(f"    {_field_layout(schema, field)}," for field in record.fields.values()),
                     "};"]
    body += ["}  // namespace", "", "const std::array<TableLayout, kTableCount> kTableList = {{",
             *(f'    {{"{name}", k{table.row.name}}},' for name, table in schema.tables.items()),
             "}};"]
    return _file(["config/table_layout.h"], body, is_header=False)


def generate(schema, folder):
    """Touches only the files whose text changes, so that little is recompiled."""
    files = {_header(record): _record_header(schema, record) for record in schema.records.values()}
    files |= {"enums.h": _enums_header(schema), "enums.cpp": _enums_source(schema),
              "table_id.h": _table_id_header(schema), "table_list.cpp": _table_list_source(schema)}
    folder.mkdir(parents=True, exist_ok=True)
    for path in folder.iterdir():
        if path.name not in files:
            path.unlink()
    for name, text in files.items():
        if not (folder / name).exists() or (folder / name).read_text(encoding="utf-8") != text:
            (folder / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    generate(load(sys.argv[1]), Path(sys.argv[2]))
