"""What every block of rooms has in the same form, whatever it looks like: where its staircases
climb, how they sort, where one floor leads to the next, and the handrail up each flight."""

from art import structures
from districts.plan import BAY, BAYS, GALLERY_ORDER, ROOM, STAIR_BAYS, STOREY, moved
from drawing import Iso
from drawing.palette import WHITE
from markup import Element

FOOT, TOP = ROOM, 2  # The x between which a staircase climbs.
STAIR_ORDER = 10  # Of those on the foot of a staircase: behind the room beside it.
RAIL_ORDER = GALLERY_ORDER + 10
# From this share of the way up, a head is in front of the gallery above and of its railing.
HEADROOM = 0.3
UPPER_STAIR_ORDER = RAIL_ORDER + 2


def has_bridge(bay):
    """Whether a landing joins this bay's gallery to that of the next bay to the right."""
    return (bay[0] + 1, bay[1] - 1) in BAYS


def stair_points(block):
    """For each floor from the street up: where one arrives on it, and where one leaves it upward."""
    yield block.entrance, block.entrance
    yield moved(block.origin, BAY + 1, 1), moved(block.origin, FOOT + 1, 1)
    first, second = (block.bay_origin(bay) for bay in STAIR_BAYS)
    yield moved(first, 1, 1, STOREY), moved(second, FOOT + 1, 1)
    yield moved(second, 1, 1, STOREY), None


def handrail(block, start, end):
    """The handrail of a staircase, from one share of the way up to another, in the block's trim."""
    def at(share):
        return FOOT - 0.3 + (TOP - FOOT + 0.3) * share, 1.88, 0.25 + (STOREY - 0.25) * share

    scene = Iso()
    structures.railing(scene, at(end), at(start), WHITE, block.trim, 0.6)
    return scene.drawing()


# A block's shell is drawn as parts: (name, where, picture's name, how to draw it, floor, order,
# lit), the lights among them unlit, lamps that come on at nightfall.

def _part_sprite(folder, name, position, picture, floor, order, lit):
    return Element("SpriteRenderer", name=name, sprite=f"{folder}/{picture}", position=position,
                   layer=f"Floor{floor}", order=order, **({} if lit else {"lit": False}))


def shell_object(folder, parts):
    """The block's shell, its pictures in `folder`."""
    shell = Element("Object", name="Shell")
    lights = Element("Object", name="Lights")
    for name, position, picture, _, floor, order, lit in parts:
        if lit:
            shell.append(_part_sprite(folder, name, position, picture, floor, order, lit))
        else:
            lights.append(Element("Object", _part_sprite(folder, "Light", position, picture, floor,
                                                         order, lit).set(active=False),
                                  name=name, with_="Lamp"))
    return shell.append(lights)


def write_parts(out, folder, parts):
    """Each picture of a block's parts, once."""
    drawn = set()
    for _, _, picture, draw, _, _, _ in parts:
        if picture not in drawn:
            drawn.add(picture)
            out.picture(f"{folder}/{picture}", draw())

