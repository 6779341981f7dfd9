"""The table rows and the texts of the rooms and their furniture."""

from district1 import plan
from district1.homes import economy, remarks
from district1.homes.catalogue import ELECTRIC_ROOM, HOMES, SUPPLY_ROOMS, WATER_ROOM
from districts.kinds import GRADES, KINDS, MACHINE_GRADES
from districts.room_rows import RoomRows

# By the number of places.
ABOUT_HOME = {1: ("一个人住，刚刚好。", "Just right for one."),
              2: ("两个人住，有个伴。", "Room for two, and good company."),
              3: ("三个人住，热热闹闹。", "A lively home for three.")}
SUPPLY = {WATER_ROOM: (6, ("为整个小区供水。", "Supplies the whole district with water.")),
          ELECTRIC_ROOM: (7, ("为整个小区供电。", "Supplies the whole district with power."))}
ROWS = RoomRows(
    plan.DISTRICT, HOMES, SUPPLY, economy,
    build_unit=lambda home: sum(block.first_room <= home.id
                                for block in plan.BLOCKS if block.zone == home.zone),
    name=lambda item, level: f"Furniture_{item.kind}_{level}",
    type_name=lambda item: f"Furniture_{item.kind}", remarks=remarks.pools())


def _texts(out):
    for home in HOMES + SUPPLY_ROOMS:
        out.text(f"Room_{home.id}", *home.name)
    for places, about in ABOUT_HOME.items():
        out.text(f"Room_About{places}", *about)
    for name, kind in KINDS.items():
        out.text(f"Furniture_{name}", kind.chinese, kind.english)
        out.text(f"Furniture_{name}_About", kind.about_chinese, kind.about_english)
        for level, grade in enumerate(MACHINE_GRADES if kind.number >= 100 else GRADES, 1):
            out.text(f"Furniture_{name}_{level}", grade[0] + kind.chinese, f"{grade[1]} {kind.english}")


def build(out):
    ROWS.write(out)
    out.rows("RenterComment", remarks.COMMENT_ROWS)
    _texts(out)
