"""Enforces what the schemas' attributes declare, and that every text is whole."""

import json
import re

from tables.database import Values
from tables.forms import FORMS

_PLACEHOLDER = re.compile(r"\{(\w+)(?::[^}]*)?\}")


def placeholders(text):
    """The names and numbers between braces."""
    return set(_PLACEHOLDER.findall(text))


def _is_json(text):
    try:
        json.loads(text)
    except ValueError:
        return False
    return True


def _value_mistakes(db, field, value):
    rule = field.attributes
    if "ref" in rule and value not in db.tables[rule["ref"]]:
        if "none" not in rule or value > rule["none"]:
            yield f"there is no {rule['ref']} {value}"
    if "text" in rule and value and value not in db.texts:
        yield f"the key {value} has no text"
    if "min" in rule and value < rule["min"]:
        yield f"{value} is below {rule['min']}"
    if "max" in rule and value > rule["max"]:
        yield f"{value} is above {rule['max']}"
    if "json" in rule and value and not _is_json(value):
        yield "is not JSON"
    if "form" in rule:
        matches, example = FORMS[rule["form"]]
        if not matches(value):
            yield f'"{value}" is not of the form "{example}"'
    if isinstance(value, Values):
        yield from (f"{name}: {mistake}" for name, mistake in _mistakes(db, value))


def _field_mistakes(db, values, field):
    rule = field.attributes
    value = getattr(values, field.name)
    if "written" in rule and field.name not in values.written:
        yield "must be written"
        return
    if "filled" in rule and not value:
        yield "must not be empty"
    if "length" in rule and len(value) != rule["length"]:
        yield f"needs {rule['length']} entries, not {len(value)}"
    if other := rule.get("same_length") or rule.get("weights"):
        length = len(getattr(values, other))
        needs_no_draw = "weights" in rule and length < 2 and not value
        if len(value) != length and not needs_no_draw:
            yield f"needs {length} entries, as {other} has, not {len(value)}"
    if "weights" in rule and value and (sum(value) <= 0 or min(value) < 0):
        yield "weights must not be negative, and must sum above 0"
    for each in value if field.is_list else [value]:
        yield from _value_mistakes(db, field, each)


def _mistakes(db, values):
    for field in values.record.fields.values():
        if field.attributes or field.type in db.schema.records:
            yield from ((field.name, mistake) for mistake in _field_mistakes(db, values, field))


def _check_chains(db, rows, link):
    ending = set()
    for row in rows:
        seen = set()
        step = row
        while step and step.id not in ending:
            if step.id in seen:
                db.fail(step, f"{link}: the chain never ends")
                break
            seen.add(step.id)
            step = rows.by_id.get(getattr(step, link)) if getattr(step, link) > 0 else None
        ending |= seen


def _check_table(db, rows, record):
    first_id = 1 if "single" in record.attributes else record.attributes.get("numbered_from")
    if first_id is not None:
        for expected, row in enumerate(rows, first_id):
            if row.id != expected:
                db.fail(row, f"ids run from {first_id} with no gaps, and {expected} is missing")
                break
    for row in rows:
        for name, mistake in _mistakes(db, row):
            db.fail(row, f"{name}: {mistake}", name)
    for field in record.fields.values():
        if "chain" in field.attributes:
            _check_chains(db, rows, field.name)


def _text_mistake(key, chinese, english):
    if not key:
        return "a text needs a key"
    if not chinese or not english:
        return f"has no {'English' if chinese else 'Chinese'}"
    if placeholders(chinese) != placeholders(english):
        return "the two languages have different placeholders"
    return None


def run(db):
    for key, (where, chinese, english) in db.texts.items():
        if mistake := _text_mistake(key, chinese, english):
            db.errors.append(f"{where}: error: text {key}: {mistake}")
    for name, rows in db.tables.items():
        _check_table(db, rows, db.schema.tables[name].row)
