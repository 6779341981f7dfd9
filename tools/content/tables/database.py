"""Every row and text of the game, held as the game will read them."""

import difflib
import json

from tables.schema import SCALARS
from tables.toml_sources import is_text_pair


class _Mistake(Exception):
    pass


def _suggestion(name, names):
    close = difflib.get_close_matches(str(name), names, 1)
    return f"; did you mean {close[0]}?" if close else ""


class Values:
    """A row, or a record within one. Fields are attributes; one left out reads as its default."""

    def __init__(self, record, written):
        self.record = record
        self.written = written

    def __getattr__(self, name):
        if name in self.written:
            return self.written[name]
        field = self.record.fields.get(name)
        if not field:
            raise AttributeError(f"{self.record.name} has no field {name}")
        if field.is_list:
            return []
        return "" if field.type == "string" else field.default


class Row(Values):
    """A row, with where it was written and its neighbours in id order (None at the ends)."""

    def __init__(self, table, where, written):
        super().__init__(table.row, written)
        self.table = table.name
        self.where = where
        self.field_places = {}  # For a row that several files write.
        self.previous = self.next = None


class Rows:
    """One table. Iterate it for its rows in id order, or index it by id."""

    def __init__(self):
        self.by_id = {}

    def __iter__(self):
        return iter(self.by_id.values())

    def __len__(self):
        return len(self.by_id)

    def __contains__(self, row_id):
        return row_id in self.by_id

    def __getitem__(self, row_id):
        return self.by_id[row_id]

    def chain(self, row_id, link="NextLevel"):
        """This row and those that follow it through a field."""
        rows = [self[row_id]]
        while (row_id := getattr(rows[-1], link)) > 0:
            rows.append(self[row_id])
        return rows


class Database:
    """Tables are attributes, such as db.Room. Mistakes gather in `errors`."""

    def __init__(self, schema):
        self.schema = schema
        self.tables = {name: Rows() for name, table in schema.tables.items()
                       if not table.is_language}
        self.__dict__.update(self.tables)
        self.texts = {}  # Key: (where, Chinese, English).
        self.errors = []

    def enum(self, name):
        """An enumeration's numbers by name."""
        return self.schema.enums[name].values

    def wordings(self, key):
        """A key's text in each language."""
        return self.texts[key][1:] if key else ()

    def fail(self, row, message, field=None):
        where = row.field_places.get(field, row.where)
        self.errors.append(f"{where}: error: {row.table} {row.id}: {message}")

    def add_text(self, where, key, chinese, english):
        if self.texts.setdefault(key, (where, chinese, english))[1:] != (chinese, english):
            self.errors.append(f"{where}: error: text {key}: "
                               f"already written differently at {self.texts[key][0]}")

    def add_rows(self, where, name, records):
        if name not in self.tables:
            hint = _suggestion(name, self.tables)
            self.errors.append(f"{where}: error: there is no table {name}{hint}")
            return
        for record in records:
            self._add_row(where, self.schema.tables[name], record)

    def sort(self):
        for table in self.tables.values():
            table.by_id = dict(sorted(table.by_id.items()))
            rows = list(table)
            for before, after in zip(rows, rows[1:]):
                before.next, after.previous = after, before

    def records_of(self, name):
        """A table's rows as plain data. Languages without texts of their own carry the English."""
        if self.schema.tables[name].is_language:
            column = 1 if name == "Language_CHS" else 2
            return [{"id": key, "Content": text[column]} for key, text in self.texts.items()]
        return list(self.tables[name])

    def _add_row(self, where, table, record):
        single = "single" in table.row.attributes
        if single and isinstance(record, dict):
            record = {"id": 1, **record}
        named = table.row.fields["id"].type == "string"  # a row that the code asks for by name
        if not isinstance(record, dict) or not isinstance(record.get("id"), str if named else int):
            kind = "a name for its id" if named else "a whole-number id"
            self.errors.append(f"{where}: error: {table.name}: a row needs {kind}")
            return
        try:
            written = self._record(table.row, record, where, f"{table.name}_{record['id']}")
        except _Mistake as mistake:
            self.errors.append(f"{where}: error: {table.name} {record['id']}: {mistake}")
            return

        row = Row(table, where, written)
        first = self.tables[table.name].by_id.setdefault(row.id, row)
        if first is row:
            return
        if not single:
            self.fail(row, f"the id is already used at {first.where}")
            return
        for name in sorted(written.keys() - {"id"}):
            if name in first.written:
                place = first.field_places.get(name, first.where)
                self.fail(row, f"{name} is already written at {place}")
            first.written[name] = written[name]
            first.field_places[name] = where

    def _record(self, record, source, where, key):
        """Checks a record's types. `key` is the stem of the keys made for its inline texts."""
        if record.is_struct and isinstance(source, list) and len(source) == len(record.fields):
            source = dict(zip(record.fields, source))
        if not isinstance(source, dict) or record.is_struct and len(source) != len(record.fields):
            raise _Mistake(f"{source!r} is not a whole {record.name}")
        written = {}
        for name, value in source.items():
            field = record.fields.get(name)
            if not field:
                raise _Mistake(f"there is no field {name}{_suggestion(name, record.fields)}")
            if value is None:
                continue
            if not field.is_list:
                written[name] = self._value(field, value, where, f"{key}_{name}")
            elif not isinstance(value, list):
                raise _Mistake(f"{name} is a list, not {value!r}")
            elif value:
                written[name] = [self._value(field, each, where, f"{key}_{name}_{index}")
                                 for index, each in enumerate(value)]
        return written

    def _value(self, field, value, where, key):
        if field.type == "string":
            if isinstance(value, str):
                return value
            if "text" in field.attributes and is_text_pair(value):
                self.add_text(where, key, *value)
                return key
            if "json" in field.attributes:
                return json.dumps(value, ensure_ascii=False, separators=(",", ":"))
        elif field.type in SCALARS:
            kind = type(SCALARS[field.type])
            if isinstance(value, (int, kind)) and (kind is not int or -2**31 <= value < 2**31):
                return kind(value)
        elif field.type in self.schema.enums:
            numbers = self.enum(field.type)
            if isinstance(value, str) and value in numbers:
                return numbers[value]
            if value in numbers.values():
                return int(value)
            raise _Mistake(f"{field.name}: {field.type} has no {value}"
                           f"{_suggestion(value, numbers)}")
        else:
            record = self.schema.records[field.type]
            return Values(record, self._record(record, value, where, key))
        raise _Mistake(f"{field.name} takes {field.type}, not {value!r}")
