"""Turns rows and texts into the table files that the game reads. See docs/content.md."""

from compiler.errors import ContentError, shown
from tables import checks, flatc, rules, schema, toml_sources
from tables.database import Database

_MOST_SHOWN = 40


def check(source_dir, rows, texts):
    """Gathers a source folder's rows and texts and the units'. Raises if they break a rule."""
    db = Database(schema.load(source_dir / "schemas"))
    hand_rows, hand_texts = toml_sources.read(source_dir)
    for text in [*hand_texts, *texts]:
        db.add_text(*text)
    for where, table, records in [*hand_rows, *rows]:
        db.add_rows(where, table, records)
    db.sort()

    # Each pass may rely on the one before: a rule never meets a dangling reference.
    for run_pass in (checks.run, rules.run):
        if not db.errors:
            run_pass(db)
    if db.errors:
        more = len(db.errors) - _MOST_SHOWN
        lines = db.errors[:_MOST_SHOWN] + ([f"... and {more} more"] if more > 0 else [])
        raise ContentError("\n".join(lines))
    return db


def link(source_dir, rows, texts, output):
    if not (source_dir / "schemas").is_dir():
        raise ContentError(f"{shown(source_dir)}: error: an overlay cannot have rows or texts; "
                           "a test makes its own with UseTable and UseTexts")
    db = check(source_dir, rows, texts)
    contents = {name: db.records_of(name) for name in db.schema.tables}
    for name, data in flatc.compile_tables(db.schema, contents).items():
        output.file(f"Configs/FbsPoData/{name}.{name}.bytes", data)
