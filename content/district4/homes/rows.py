"""The table rows and the texts of the rooms of Winter Valley and their furniture.

`write(out)` adds them; the district's scene calls it (see district4/__init__.py).
"""

from district1.homes import remarks
from district4.homes import economy, names
from district4.homes.catalogue import BY_ID, ELECTRIC_ROOM, HOMES, WATER_ROOM
from districts.kinds import KINDS, MACHINE_GRADES
from districts.room_rows import RoomRows

DISTRICT = 4  # Its BigScene row.
ROOMS_TO_A_BLOCK = 8
ABOUT_WATER = ("山泉化开的雪水，供整个山谷。", "Snowmelt from the springs, for the whole valley.")
ABOUT_ELECTRIC = ("雪水推着水轮，灯就亮着。", "Meltwater turns the wheel, and keeps the lights on.")


def _block(home):
    zone = [other.id for other in HOMES if other.zone == home.zone]
    return 1 + zone.index(home.id) // ROOMS_TO_A_BLOCK


def _name(item):
    """The key of a piece's name without its grade."""
    return f"Furniture_{item.piece if item.piece in names.VALLEY_PIECES else item.kind}"


SUPPLY = {WATER_ROOM: (6, ABOUT_WATER), ELECTRIC_ROOM: (7, ABOUT_ELECTRIC)}
ROWS = RoomRows(DISTRICT, HOMES, SUPPLY, economy, build_unit=_block,
                name=lambda item, level: f"Valley_{item.piece}_{level}", type_name=_name,
                remarks=remarks.pools())


def _texts(out):
    for home in BY_ID.values():
        out.text(f"Room_{home.id}", *home.name)
    for piece, (chinese, english, about_chinese, about_english) in names.VALLEY_PIECES.items():
        out.text(f"Furniture_{piece}", chinese, english)
        out.text(f"Furniture_{piece}_About", about_chinese, about_english)
    items = {item.piece: item for home in BY_ID.values() for item in home.items}
    for piece, item in sorted(items.items()):
        kind = KINDS[item.kind]
        own = names.VALLEY_PIECES.get(piece)
        chinese, english = own[:2] if own else kind[1:3]
        for level, grade in enumerate(MACHINE_GRADES if kind.number >= 100 else names.GRADES, 1):
            out.text(f"Valley_{piece}_{level}", grade[0] + chinese, f"{grade[1]} {english}")


def write(out):
    ROWS.write(out)
    _texts(out)
