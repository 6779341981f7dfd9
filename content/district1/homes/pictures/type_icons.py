"""An icon for each furniture type."""

from art.furniture import PIECES
from art.themes import THEMES
from districts.kinds import KINDS


def build(out):
    for name in KINDS:
        out.picture(f"Common/FurnitureTypeIcon/{name}", PIECES[name].icon(4, THEMES["Honey"], 128))
