"""An icon for each furniture type, and for each level of a supply machine."""

from art.furniture import PIECES
from art.themes import THEMES
from districts.kinds import FIRST_MACHINE, KINDS, MACHINE_GRADES, machine_icon

# A level that shows off the kind.
SHOWN_LEVEL = 4


def build(out):
    for name, kind in KINDS.items():
        piece = PIECES[name]
        out.picture(f"Common/FurnitureTypeIcon/{name}", piece.icon(SHOWN_LEVEL, THEMES["Honey"], 128))
        if kind.number >= FIRST_MACHINE:
            for level in range(1, len(MACHINE_GRADES) + 1):
                out.picture(f"Common/FurnitureTypeIcon/{machine_icon(name, level)}",
                            piece.icon(level, THEMES["Honey"], 128))
