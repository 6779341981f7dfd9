"""An icon for each furniture type."""

from art.furniture import PIECES
from art.themes import THEMES
from districts.kinds import KINDS

# Furniture is drawn at a level that shows off its kind. A supply machine changes its paint and its
# height with each level, so its icon is the machine that every supply room starts with, the one
# that its card shows beside it.
FURNITURE_LEVEL, MACHINE_LEVEL = 4, 1
FIRST_MACHINE = 100


def build(out):
    for name, kind in KINDS.items():
        level = MACHINE_LEVEL if kind.number >= FIRST_MACHINE else FURNITURE_LEVEL
        out.picture(f"Common/FurnitureTypeIcon/{name}", PIECES[name].icon(level, THEMES["Honey"], 128))
