"""Rules that a schema attribute cannot express. Every module in this folder is loaded.

    @rule("Room")
    def open_time(room, db):
        '''OpenTime is -1 or above 0'''
        return room.OpenTime == -1 or room.OpenTime > 0

A rule is asked about each row of its tables and answers whether the row is sound; its docstring is
the error message. It may answer with none_of(offenders) to have them named. By the time rules run,
every reference resolves and every chain ends.
"""

import importlib
import pkgutil

_RULES = []


class _Offenders(list):
    def __bool__(self):
        return len(self) == 0


def none_of(offenders):
    """A rule's answer that holds only if there are no offenders."""
    return _Offenders(offenders)


def rule(*tables):
    def register(test):
        _RULES.extend((table, test) for table in tables)
        return test

    return register


def distinct(values):
    values = list(values)
    return len(set(values)) == len(values)


def run(db):
    for module in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{module.name}")
    for table, test in _RULES:
        for row in db.tables[table]:
            if not (answer := test(row, db)):
                named = f" ({', '.join(map(str, answer))})" if isinstance(answer, list) else ""
                db.fail(row, " ".join(test.__doc__.split()) + named)
