"""What every block of rooms has in the same form, whatever it looks like: where its staircases
climb, how they sort, where one floor leads to the next, and the handrail up each flight."""

from art import structures
from art import rooms
from districts.plan import BAY, BAYS, GALLERY_ORDER, ROOM, STAIR_BAYS, STOREY, moved
from drawing import Iso, line, shade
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


def deck(scene, x, y, width, depth, side, top):
    """A gallery's floor of boards laid across its length, on a slab of the `side` colour."""
    with scene.together():
        scene.box(x, y, -rooms.SLAB, width, depth, rooms.SLAB, side, top=top)
        scene.floor(0, [line([(x + 0.1, y + j), (x + width - 0.1, y + j)], shade(top, 0.9), 1)
                        for j in range(1, depth)] if width > depth else
                    [line([(x + i, y + 0.1), (x + i, y + depth - 0.1)], shade(top, 0.9), 1)
                     for i in range(1, width)])


def gallery(side, top):
    """The gallery along a room's two open sides."""
    scene = Iso()
    deck(scene, ROOM, 0, 2, ROOM, side, top)
    deck(scene, 0, ROOM, BAY, 2, side, top)
    return scene.drawing()


def landing(side, top):
    """Where a gallery crosses to the next bay."""
    scene = Iso()
    deck(scene, BAY, 0, 2, 2, side, top)
    return scene.drawing()


def railing_corners(bay):
    """The corners, in order, of the balustrade round an upper bay's gallery and its landing."""
    edge = BAY - 0.12
    corners = [(2 - 0.12, edge)] if (bay[0] - 1, bay[1] + 1) in BAYS else [(0.1, ROOM), (0.1, edge)]
    corners.append((edge, edge))
    if has_bridge(bay):
        corners += [(edge, 1.88), (edge + 2, 1.88)]
        if (bay[0] + 1, bay[1]) not in STAIR_BAYS:
            corners.append((edge + 2, -0.12))
    else:
        corners += [(edge, 0.1), (ROOM, 0.1)]
    return corners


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

