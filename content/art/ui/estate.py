"""What the room panel and the build list use: tiles, badges, rows and small pictures of rooms."""

from art import rooms, structures
from art.furniture import PIECES
from art.themes import THEMES
from art.ui import glyphs, things
from art.ui.icons import icon
from drawing import Picture, circle, clip, ellipse, group, rect, star, tint, union
from drawing.palette import COIN, DISABLED, GO, GRASS, INSET, LEAF, TAB, TRIM, WATER, WHITE, WOOD


def _tile(fill, edge, lip=6):
    face = rect(2, 2, 148, 118, edge, 26, stroke=None) + rect(6, 6, 140, 110 - lip, fill, 22, stroke=None)
    return Picture(face, (152, 122))


def _badge(color, *sign):
    return Picture(group(circle(26, 26, 23, color), sign), (52, 52), line=4)


def _stretched(fill, radius, *extras):
    side = 2 * radius + 24
    return Picture(group(rect(0, 0, side, side, fill, radius, stroke=None), extras), (side, side),
                   slice=radius + 8)


def _row_frame():
    """White, for code to tint."""
    return _stretched("#D9D9D9", 34, rect(2, 2, 88, 82, WHITE, 32, stroke=None))


def _room(places, theme):
    """A corner of a room, with a bed for as many as it houses."""
    bed = PIECES["BED1" if places == 1 else f"BED1x{places}"]
    side = max(bed.width, bed.depth) + 1
    shell = rooms.shell(THEMES[theme], side, side, height=1.7)
    corner = shell + bed.drawing(3, THEMES[theme]).move(25, 12.5)
    return Picture(corner.fit(4, 4, 152, 152), (160, 160))


def _tree(x, y, size):
    crown = union(circle(-14, -52, 22, LEAF), circle(14, -52, 22, LEAF), circle(0, -72, 24, LEAF))
    return (rect(-5, -36, 10, 36, WOOD, 3) + crown).scale(size).move(x, y)


def _amenity():
    return Picture(group(ellipse(80, 116, 72, 32, GRASS), ellipse(102, 120, 34, 14, WATER),
                         _tree(58, 118, 1.1)), (160, 160), line=4)


def _next_zone():
    """Houses on a lawn, under a clear sky."""
    frame = rect(0, 0, 900, 240, tint(WATER, 0.55), 26, stroke=None)
    houses = [structures.house(5, 4, storeys, roof=roof).fit(x, 226 - height, 220, height)
              for x, storeys, height, roof in ((120, 1, 150, TAB), (340, 2, 210, "#EF6F61"),
                                               (560, 1, 160, "#6FB1E0"))]
    clouds = [union(ellipse(x, y, 46, 16, WHITE), circle(x - 6, y - 14, 22, WHITE), color=WHITE)
              for x, y in ((110, 56), (620, 40), (810, 72))]
    trees = [_tree(x, y, size) for x, y, size in ((70, 206, 1), (330, 220, 0.7), (830, 210, 1.1))]
    lawn = clip(ellipse(450, 290, 720, 140, GRASS, stroke=None), frame)
    return Picture(group(frame, clouds, lawn, houses, trees), (900, 240))


def build(out):
    for name, picture in {
        "TileNew": _tile(INSET, TRIM, lip=0),
        "TileBuilt": _tile(WHITE, TRIM),
        "TileChosen": _tile("#FFF1C2", TAB),
        "BadgeNew": _badge(GO, glyphs.plus().scale(0.42).move(26, 26)),
        "BadgeBuilt": _badge(tint(GO, 0.6)),
        "BadgeChosen": _badge(COIN),
        "BadgeLocked": _badge(tint(DISABLED, 0.4)),
        "BadgeTop": Picture(star(31, 31, 29, COIN, 10, 0.78, 3), (62, 62), line=4),
        "PriceTag": _stretched("#FFFDF6", 20),
        "RowFrame": _row_frame(),
        "RowFace": _stretched("#FFFFFF", 25),
        "RowPlate": _stretched(WHITE, 22),
        **{f"Room{places}": _room(places, theme) for places, theme in enumerate(list(THEMES)[:3], 1)},
        "Amenity": _amenity(),
        "NextZone": _next_zone(),
    }.items():
        out.picture(f"UI/Rooms/{name}", picture)
    out.picture("Common/FurnitureTypeIcon/tb_mmjd_1", icon(things.shop()))  # A shop's stage.
