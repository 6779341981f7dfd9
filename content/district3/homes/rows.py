"""The table rows and the texts of the rooms of Sunset Bay and their furniture.

`write(out)` adds them; the district's scene calls it (see district3/__init__.py).
"""

from district1.homes import remarks
from district3.homes import economy, names
from district3.homes.catalogue import BY_ID, ELECTRIC_ROOM, HOMES, WATER_ROOM
from districts.kinds import KINDS, MACHINE_GRADES
from districts.room_rows import RoomRows

DISTRICT = 3  # Its BigScene row.
ROOMS_TO_A_BLOCK = 8
ABOUT_WATER = ("为整个海湾供水。", "Supplies the whole bay with water.")
ABOUT_ELECTRIC = ("潮起潮落，灯就亮着。", "The tide comes and goes, and keeps the lights on.")


def _block(home):
    zone = [other.id for other in HOMES if other.zone == home.zone]
    return 1 + zone.index(home.id) // ROOMS_TO_A_BLOCK


def _name(item):
    """The key of a piece's name without its grade."""
    return f"Furniture_{item.piece if item.piece in names.BAY_PIECES else item.kind}"


def _about(item):
    """The key of the line about a piece: the bay's own where it has one."""
    return f"Bay_{item.kind}_About" if item.kind in names.BAY_ABOUT else f"{_name(item)}_About"


def _pet_slots(home):
    """Three slots for pet furniture: the first opens with the room, the others a few levels on."""
    first = max(economy.PRICING.room_prosperity(home), economy.PRICING.zone_prosperity[home.zone])
    return [min(first + step, economy.PRICING.top_prosperity) for step in PET_SLOT_STEPS]


PET_SLOT_STEPS = (0, 2, 4)  # Levels after a room's own at which its pet slots open.
SUPPLY = {WATER_ROOM: (6, ABOUT_WATER), ELECTRIC_ROOM: (7, ABOUT_ELECTRIC)}
ROWS = RoomRows(DISTRICT, HOMES, SUPPLY, economy, build_unit=_block, name=lambda item, level: f"Bay_{item.piece}_{level}",
                type_name=_name, remarks=remarks.pools(), pet_slots=_pet_slots,
                about=_about)


def _texts(out):
    for home in BY_ID.values():
        out.text(f"Room_{home.id}", *home.name)
    for piece, (chinese, english, about_chinese, about_english) in names.BAY_PIECES.items():
        out.text(f"Furniture_{piece}", chinese, english)
        out.text(f"Furniture_{piece}_About", about_chinese, about_english)
    for kind, about in names.BAY_ABOUT.items():
        out.text(f"Bay_{kind}_About", *about)
    items = {item.piece: item for home in BY_ID.values() for item in home.items}
    for piece, item in sorted(items.items()):
        kind = KINDS[item.kind]
        chinese, english = names.BAY_PIECES[piece][:2] if piece in names.BAY_PIECES else kind[1:3]
        for level, grade in enumerate(MACHINE_GRADES if kind.number >= 100 else names.GRADES, 1):
            out.text(f"Bay_{piece}_{level}", grade[0] + chinese, f"{grade[1]} {english}")


def write(out):
    ROWS.write(out)
    _texts(out)
