"""What tells one person from another."""

from typing import NamedTuple

from drawing.palette import DARK_WOOD, SLATE, WHITE

WOMAN, MAN = 0, 1

FAIR, PEACH, TAN, DEEP = "#FFE6D0", "#FFD9B8", "#EDB98C", "#C48A5F"
BLACK, BROWN, CHESTNUT, GINGER = "#45404F", "#7A5238", "#A2643C", "#DE8F4A"
BLONDE, SILVER, ROSE, PLUM = "#F1CF7E", "#DAD9DE", "#F0A0B4", "#7C5A8C"


class Look(NamedTuple):
    """A person in a line. The names are those of heads.py and clothes.py."""

    gender: int
    hair: str
    hair_color: str
    top: str
    color: str
    accent: str = WHITE  # Of the collar, the tie, the apron or what is worn underneath.
    legs: str | None = SLATE  # None for bare legs.
    shoes: str = DARK_WOOD
    skin: str = PEACH
    wears: str = ""  # Hats, glasses and the like, separated by spaces.
    trim: str | None = None  # Their colour, if it is not the accent.
    prop: str | None = None  # What the portrait holds.

    @property
    def extras(self):
        return self.wears.split()


def woman(*values, **named):
    return Look(WOMAN, *values, **named)


def man(*values, **named):
    return Look(MAN, *values, **named)
