"""The table rows and the texts of the rooms of Neon Heights and their furniture.

`write(out)` adds them; the district's scene calls it (see district2/__init__.py).
"""

from district1.homes import remarks
from district2.homes import economy, names
from district2.homes.catalogue import BY_ID, HOMES, WATER_ROOM
from districts.kinds import KINDS, MACHINE_GRADES
from districts.room_rows import RoomRows

DISTRICT = 2  # Its BigScene row.
ROOMS_TO_A_BLOCK = 8
ABOUT_WATER = ("为整个新城供水。", "Supplies the whole city centre with water.")


def _block(home):
    zone = [other.id for other in HOMES if other.zone == home.zone]
    return 1 + zone.index(home.id) // ROOMS_TO_A_BLOCK


def _name(item):
    """The key of a piece's name without its grade."""
    return f"Furniture_{item.piece if item.piece in names.CITY_PIECES else item.kind}"


ROWS = RoomRows(DISTRICT, HOMES, {WATER_ROOM: (6, ABOUT_WATER)}, economy, build_unit=_block,
                name=lambda item, level: f"City_{item.piece}_{level}", type_name=_name,
                remarks=remarks.pools())


def _texts(out):
    for home in BY_ID.values():
        out.text(f"Room_{home.id}", *home.name)
    for piece, (chinese, english, about_chinese, about_english) in names.CITY_PIECES.items():
        out.text(f"Furniture_{piece}", chinese, english)
        out.text(f"Furniture_{piece}_About", about_chinese, about_english)
    items = {item.piece: item for home in BY_ID.values() for item in home.items}
    for piece, item in sorted(items.items()):
        kind = KINDS[item.kind]
        chinese, english = names.CITY_PIECES[piece][:2] if piece in names.CITY_PIECES else kind[1:3]
        for level, grade in enumerate(MACHINE_GRADES if kind.number >= 100 else names.GRADES, 1):
            out.text(f"City_{piece}_{level}", grade[0] + chinese, f"{grade[1]} {english}")


def write(out):
    ROWS.write(out)
    _texts(out)
