"""An icon for each furniture type, and for each piece that a later district draws in its own style."""

from art.furniture import PIECES
from art.themes import THEMES
from districts.homes import STANDS_FOR
from districts.kinds import KINDS


def build(out):
    for name in (*KINDS, *STANDS_FOR):
        out.picture(f"Common/FurnitureTypeIcon/{name}", PIECES[name].icon(4, THEMES["Honey"], 128))
