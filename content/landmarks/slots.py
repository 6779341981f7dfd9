"""Where landmarks stand in a district: its slots, two to a zone, and the stroll points that every
landmark brings to its foot; and the pair that flanks the middle of a paved square.

A district's landmark_slots.py gives SLOTS, slot id -> (zone id, the world position of the foot);
its scene places them and checks that their stroll points can be walked to."""

from districts.plan import moved
from markup import Element

# Where strollers stop before a landmark, in world units from its foot.
STROLL_POINTS = ((-1.7, -0.7), (1.7, -0.7), (0, -1.3))
# The two feet on a square, from its middle: a landmark is some five units wide, and its
# visitors stand before it, clear of the street that runs along the square's near side.
FLANKS = ((-3.5, 1), (3.5, 1))


def on_square(square):
    """The two feet on a paved square given by far corner, width and depth in cells."""
    corner, width, depth = square
    middle = moved(corner, width / 2, depth / 2)
    return [(round(middle[0] + dx, 2), round(middle[1] + dy, 2)) for dx, dy in FLANKS]


def pairs(zones_and_squares):
    """SLOTS for (zone id, square) in zone order: slots 1 and 2 on the first zone's, and so on."""
    slots = {}
    for zone, square in zones_and_squares:
        for foot in on_square(square):
            slots[len(slots) + 1] = zone, foot
    return slots


def slots_object(slots):
    """The district's slots: a landmark is made under its Stand, where its effects show too."""
    return Element("Object", (
        Element("LandMarkSlot", Element("Object", name="Stand", active=False),
                name=f"LandMarkSlot{slot}", SlotId=slot, Parent="Stand", CDShowPos="Stand",
                position=foot)
        for slot, (_, foot) in slots.items()), name="LandMarks")


def places(slots):
    """Each stroll point of each slot by name, for the walking grid's check."""
    return {f"landmark slot {slot} point {n}": (foot[0] + x, foot[1] + y)
            for slot, (_, foot) in slots.items() for n, (x, y) in enumerate(STROLL_POINTS)}
