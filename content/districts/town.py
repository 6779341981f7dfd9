"""The site that Neon Heights, Sunset Bay and Winter Valley are each laid out on: three zones one
above another, each behind its street, with its block of rooms, its lots for shops and for an
amenity, the same footpaths, and walks that lead up from one zone to the next. Each district names
what stands on it and dresses it in a look of its own."""

from districts.plan import Plot, Zone


def zones(ids, bottom=-74, **first):
    """The three zones, by id in order; the camera sees down to `bottom`, and `first` adds to the
    first zone's fields."""
    near, middle, far = ids
    return (
        Zone(near, -50, 16, ((26, -28), (-14, -37)), view=(-58, bottom, 58, 18), focus=(22, -12),
             **first),
        Zone(middle, 20, 14, ((40, 36), (-19, 38)), view=(-58, bottom, 58, 74), focus=(18, 48)),
        Zone(far, 78, -14, ((10, 92), (-42, 94)), view=(-58, bottom, 58, 130), focus=(-22, 106)),
    )


# Each lot by slot: the zone's place in the district, the plot's middle and its size in cells.
SHOP_LOTS = ((0, (3, -24), 16), (0, (-17, -26), 16), (1, (-9, 45), 20), (1, (-32, 43), 16),
             (2, (26, 102), 16))
AMENITY_LOTS = ((0, (-36, -35), 16), (1, (-22, 58), 16), (2, (3, 102), 20))


def plots(zones_, kinds, lots):
    """The plots of these kinds, slots from 1 in order, each on the lot of its slot."""
    return {kind: Plot(slot, zones_[place].id, middle, size)
            for slot, (kind, (place, middle, size)) in enumerate(zip(kinds, lots, strict=True), 1)}


# Footpaths, each through world positions. Between two of them a path makes one square turn.
PATHS = (
    ((16, -18), (15, -27), (16, -38)),
    ((-9, -20), (0, -17), (9, -19)),
    ((-28, -18), (-28, -24), (-26, -34)),
    ((18, 40), (14, 31)),
    ((11, 39), (-2, 39), (-22, 43), (-24, 50), (-22, 53)),
    ((26, 96), (24, 94)),
    ((16, 102), (10, 102)),
    ((3, 96), (-2, 90), (-4, 84)),
)

# Walks that lead straight up the screen from one zone to the next: x, from y, to y.
WALKS = ((0, -18, 17), (0, 46, 75))
