"""An icon for each furniture type, for each piece that a later district draws in its own style,
and for each level of a supply machine."""

from art.furniture import PIECES
from art.themes import THEMES
from districts.homes import STANDS_FOR
from districts.kinds import FIRST_MACHINE, KINDS, MACHINE_GRADES, machine_icon

# A level that shows off the kind.
SHOWN_LEVEL = 4


def build(out):
    for name in (*KINDS, *STANDS_FOR):
        out.picture(f"Common/FurnitureTypeIcon/{name}",
                    PIECES[name].icon(SHOWN_LEVEL, THEMES["Honey"], 128))
    for name, kind in KINDS.items():
        if kind.number >= FIRST_MACHINE:
            for level in range(1, len(MACHINE_GRADES) + 1):
                out.picture(f"Common/FurnitureTypeIcon/{machine_icon(name, level)}",
                            PIECES[name].icon(level, THEMES["Honey"], 128))
