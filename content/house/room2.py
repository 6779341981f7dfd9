"""Room 2 of the landlord's house, the scene "Scene_BuildingSystem_2": a lakeside flat bought in
the room panel with decoration coins once the district reaches prosperity level 8. It is built as
room 1 is (see room.py), larger, with no fireplace, so that its left wall has cells from its front
end; its first layout is a kitchen and a dining corner on the shell's own check floor."""

from house.room import RoomPlan, build_room, layout_records

ROOM2 = RoomPlan(2, "Lagoon", size=24, camera=11.2, backdrop="#DCEFF3")


def default_layout():
    # The shell's own check floor shows until a covering is laid.
    return layout_records(None, ROOM2.size, [
        (7, 0, 4, 22),  # the kitchen counter against the left wall
        (8, 0, 1, 22),
        (9, 0, 9, 22),
        (3, 0, 10, 10),  # the dining table and its chairs
        (2, 0, 7, 10),
        (2, 0, 14, 10),
        (18, 0, 15, 16),
        (11, 0, 16, 23),
        (12, 0, 21, 21),
        (12, 0, 2, 2),
        (16, 1, 12 + 2, 2),  # a window over the corner, 12 along and 2 up
        (15, 1, 17 + 4, 4),
    ])


def room_row():
    return {
        "id": ROOM2.landlord_id,
        "Name": ["湖景公寓", "Lakeside Flat"],
        "LandlordIcon": "Room2",
        "NeedProsperityLv": 8,
        "NeedDecoration": 3000,
        "GridFurnitureList": default_layout(),
        "SchemeLockDescoration": [0, 0, 500, 1000, 2000],
        "Describe": ["湖边的宽敞公寓，阳光从早照到晚。",
                     "A roomy flat by the lake, in the sun from morning to evening."],
        "BrightSpot": ["窗外就是湖", "The lake outside the window"],
        "Layout": ["开放式厨房和餐厅", "Open kitchen and dining room"],
        "SquareMeters": ["72平方米", "72 square metres"],
        "Address": ["湖滨路8号", "8 Lakeside Road"],
    }


def build(out):
    build_room(out, ROOM2, room_row(), "Scene_BuildingSystem_2", roof="#4E7FA8")
