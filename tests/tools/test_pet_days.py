"""Checks the bay's pets' days against their tenants': a play with the tenant while it is home, and
two plays left for it whatever the day brought before."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from district3.tenants import careers  # noqa: E402
from people.schedule import schedule_fields  # noqa: E402
from pets.breeds import BREEDS, pet_rows  # noqa: E402

# An angry end bars plays for 10 s of game time, after the 2 s of looking for a piece: two plays
# that spend a life start at least 28 game minutes apart.
_MINUTES_BETWEEN_PLAYS = 28


def _windows(text):
    """The windows of a Pet or Profession field, as (begin, end) in minutes of the day."""
    windows = []
    for part in filter(None, text.split("|")):
        begin, end = (int(value) for value in part.split())
        windows.append((begin // 100 * 60 + begin % 100, end // 100 * 60 + end % 100))
    return windows


# How long a tenant may take to get home and into its room once its time at home begins.
_GETTING_IN = 30


def _within(inner, outer):
    """Whether a window lies in another, once the other's first half hour has passed."""
    (begin, end), (outer_begin, outer_end) = inner, outer
    outer_begin += _GETTING_IN
    if outer_end < outer_begin:  # It wraps midnight.
        return begin >= outer_begin or end <= outer_end
    return outer_begin <= begin < end <= outer_end


class PetDaysTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = {row["PetType"]: row for row in pet_rows()}

    def test_every_pet_has_a_window_with_its_tenant_while_each_tenant_that_brings_it_is_home(self):
        for career in careers._CAREERS:
            breed = careers.PETS.get(career[0])
            if not breed:
                continue
            diary = next(value for value in career if isinstance(value, str) and "sleep" in value)
            home = _windows(schedule_fields(diary)["InHourseTime"])
            together = _windows(self.rows[breed]["InteractiveWithRenterTime"])
            asleep = _windows(self.rows[breed]["SleepTime"])
            self.assertTrue(any(_within(window, at_home) for window in together
                                for at_home in home), f"{career[0]} {breed}")
            for begin, end in together:
                self.assertFalse(any(b <= begin < e or (e < b and (begin >= b or begin < e))
                                     for b, e in asleep), f"{career[0]} {breed}")

    def test_the_plays_alone_leave_two_lives_for_the_play_with_the_tenant(self):
        for breed in BREEDS:
            row = self.rows[breed.name]
            first_together = min(begin for begin, _ in _windows(row["InteractiveWithRenterTime"]))
            alone = [window for window in _windows(row["InteractiveTime"])
                     if window[0] < first_together]
            for begin, end in alone:
                self.assertLessEqual(end - begin, _MINUTES_BETWEEN_PLAYS, breed.name)
            # Two left: a second try when the first finds the tenant not yet in its room.
            self.assertLessEqual(len(alone), row["LifeCount"] - 2, breed.name)


if __name__ == "__main__":
    unittest.main()
