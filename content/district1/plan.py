"""The site plan of the first district: where everything stands.

The parts are those of every district (districts/plan.py). The three zones lie one above another,
each behind a zigzag street.
"""

from districts.plan import (
    BAY, BAYS, BEND, DOOR_X, GALLERY_ORDER, ROOM, STAIR_BAYS, STOREY, STREET_ORDER, STREET_WIDTH,
    Block, Plot, RoomSite, Zone, floor_of, grid_point, moved)

DISTRICT = 1  # Its BigScene row, which every row that belongs to it names.

ZONES = (
    Zone(1, -50, -16, ((-26, -28), (14, -37)), view=(-58, -58, 58, 18), focus=(-22, -12)),
    Zone(2, 8, -14, ((-40, 24), (19, 26)), view=(-58, -58, 58, 62), focus=(-18, 36)),
    Zone(3, 54, 14, ((-10, 68), (42, 70)), view=(-58, -58, 58, 106), focus=(22, 82)),
)

BLOCKS = (
    Block("BlockA", 1, 10000, (-22, -10), "#FFF3DC", "#EF8F6B"),
    Block("BlockB", 1, 10008, (22, -10), "#FFF0C9", "#6FB7A0"),
    Block("BlockC", 2, 10016, (-24, 36), "#EAF2FA", "#6C9FD8"),
    Block("BlockD", 3, 10024, (28, 82), "#FFE9E6", "#B58FD6"),
)

ROOMS = tuple(room for block in BLOCKS for room in block.rooms)
WATER_ROOM = RoomSite(10104, 1, (-45, -27), 8, 8)
ELECTRIC_ROOM = RoomSite(10105, 1, (-34, -24), 8, 8)

SHOPS = (
    Plot(1, 1, (-3, -24), 16),
    Plot(2, 1, (17, -26), 16),
    Plot(3, 2, (9, 33), 20),
    Plot(4, 2, (32, 31), 16),
    Plot(5, 2, (0, 20), 16),
    Plot(6, 3, (-26, 78), 16),
    Plot(7, 3, (-44, 71), 16),
)

AMENITIES = {
    "SquareDance": Plot(1, 1, (0, -38), 16),
    "Park": Plot(2, 1, (38, -28), 20),
    "Gym": Plot(3, 2, (22, 44), 16),
    "Pool": Plot(4, 3, (-3, 78), 20),
}

# Footpaths, each through world positions. Between two of them a path makes one square turn.
PATHS = (
    ((-16, -18), (-15, -27), (-16, -38)),
    ((-34, -18), (-28, -26), (-28, -35)),
    ((-14, -31), (-4, -32), (8, -32), (12, -40)),
    ((-9, -20), (0, -17), (9, -19)),
    ((28, -18), (28, -24), (26, -34)),
    ((-18, 28), (-14, 19)),
    ((-11, 27), (2, 27), (22, 31), (24, 38)),
    ((-26, 72), (-24, 70)),
    ((-44, 66), (-40, 61)),
    ((-38, 73), (-30, 75)),
    ((-16, 78), (-10, 78)),
    ((-3, 72), (2, 66), (4, 60)),
    ((2, 74), (14, 73)),
)

# Garden walks that lead straight up the screen from one zone to the next: x, from y, to y.
WALKS = ((0, -18, 5), (0, 34, 51))
FOUNTAINS = ((-15, -27), (0, 63), (46, 20))
# A paved square of lawn for each zone's landmarks, by far corner, width and depth in cells.
LANDMARK_SQUARES = (((-41, -19), 12, 12), ((-18, 52), 12, 12), ((22, 98), 12, 12))
PONDS = (((-47, -37), 11, 8), ((44, 46), 14, 10), ((-20, 96), 14, 9))
