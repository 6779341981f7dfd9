"""The small formats that some text fields hold. A schema names one with (form: "...")."""

import re
from datetime import datetime

_TIME = r"(?:(?:[01]?\d|2[0-3])?[0-5]\d|\d|2400)"
_SCHEDULE = rf"(?:{_TIME} {_TIME}(?:\|{_TIME} {_TIME})*)?"


def _pattern(expression):
    return re.compile(expression).fullmatch


def _span(separator, date_format):
    def matches(text):
        try:
            start, end = (datetime.strptime(each, date_format) for each in text.split(separator))
        except ValueError:
            return not text
        return start <= end

    return matches


# Name: (test, an example for the error message).
FORMS = {
    "colour": (_pattern(r"#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?"), "#FFF7E8"),
    "counted_ids": (_pattern(r"(?:\d+ \d+(?:\|\d+ \d+)*)?"), "7 2|9 1"),
    "date_span": (_span(" ", "%Y/%m/%d"), "2027/01/04 2027/01/10"),
    "ids": (_pattern(r"null|\d+(?:\|\d+)*"), "100|200"),
    "opening_hours": (_pattern(rf"{_TIME} {_TIME}"), "800 2200"),
    "price_steps": (_pattern(r"\d+\|\d+"), "20|5"),
    "schedule": (_pattern(_SCHEDULE), "2300 0700|1300 1400"),
    "schedule_or_none": (_pattern(rf"none|{_SCHEDULE}"), "0900 1200|1300 1700"),
    "sign_in_reward": (_pattern(r"(?:diamond|decorationcoin|money|adsskip|furniture):\d+"),
                       "diamond:20"),
    "time_span": (_span("|", "%Y-%m-%d %H:%M:%S"), "2027-01-04 00:00:00|2027-01-10 23:59:59"),
    "weighted_names": (_pattern(r"\w+ \d+(?:\|\w+ \d+)*"), "sofa 3|kitchen 1"),
}


def ids(text):
    return [] if text == "null" else [int(piece) for piece in text.split("|")]


def windows(schedule):
    """A schedule's windows, as (begin, end) in minutes of the day."""
    pieces = [] if schedule in ("", "none") else schedule.split("|")
    return [tuple(int(time) // 100 * 60 + int(time) % 100 for time in piece.split())
            for piece in pieces]


def weighted_names(text):
    return {name: int(weight) for name, weight in map(str.split, text.split("|"))}
