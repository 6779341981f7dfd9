"""What every block of rooms has in the same form, whatever it looks like: where its staircases
climb, how they sort, where one floor leads to the next, the handrail up each flight, the galleries'
decks and railings, and the shell that holds a block's pictures and its lights."""

from typing import Callable, NamedTuple

from art import rooms, structures
from districts.plan import BAY, BAYS, GALLERY_ORDER, ROOM, STAIR_BAYS, STOREY, floor_of, moved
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


def covered(bay):
    """Whether the bays in front hide both faces below a bay."""
    return (bay[0], bay[1] + 1) in BAYS and (bay[0] + 1, bay[1]) in BAYS


def base_faces(scene, bay):
    """The two faces below an upper bay, each with the bay in front of it, near face first."""
    return ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
            (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1])))


def planked_deck(trim, top):
    """A deck of planks on a slab in the trim's colour, the planks across its length: what gallery()
    and landing() draw with."""
    def deck(scene, x, y, width, depth):
        with scene.together():
            scene.box(x, y, -rooms.SLAB, width, depth, rooms.SLAB, shade(trim, 0.9), top=top)
            scene.floor(0, [line([(x + 0.1, y + j), (x + width - 0.1, y + j)], shade(top, 0.9), 1)
                            for j in range(1, depth)] if width > depth else
                        [line([(x + i, y + 0.1), (x + i, y + depth - 0.1)], shade(top, 0.9), 1)
                         for i in range(1, width)])
    return deck


def gallery(deck):
    """A bay's gallery: a deck along the room's side and one along its front. Each deck is drawn by
    deck(scene, x, y, width, depth)."""
    scene = Iso()
    deck(scene, ROOM, 0, 2, ROOM)
    deck(scene, 0, ROOM, BAY, 2)
    return scene.drawing()


def landing(deck):
    """The deck that joins a bay's gallery to the next bay's to the right."""
    scene = Iso()
    deck(scene, BAY, 0, 2, 2)
    return scene.drawing()


def railings(bay, rail):
    """The railing round a bay's gallery, each straight run drawn by rail(scene, a, b)."""
    edge = BAY - 0.12
    corners = [(2 - 0.12, edge)] if (bay[0] - 1, bay[1] + 1) in BAYS else [(0.1, ROOM), (0.1, edge)]
    corners.append((edge, edge))
    if has_bridge(bay):
        corners += [(edge, 1.88), (edge + 2, 1.88)]
        if (bay[0] + 1, bay[1]) not in STAIR_BAYS:
            corners.append((edge + 2, -0.12))
    else:
        corners += [(edge, 0.1), (ROOM, 0.1)]
    scene = Iso()
    for a, b in zip(corners, corners[1:]):
        rail(scene, min(a, b), max(a, b))
    return scene.drawing()


def behind(block, size):
    """The far corner of a building of size cells a side behind the block's top floor."""
    return moved(block.bay_origin((-1, -1)), -size - 1, -size - 1, -2 * STOREY)


class Dress(NamedTuple):
    """How a district draws what each bay of its blocks has. Each is a function of the bay."""
    gallery: Callable
    lights: tuple  # The name of the gallery's lights and how to draw them.
    landing: Callable
    forecourt: Callable
    walls: Callable
    wall_lights: Callable
    railing: Callable
    stairs: Callable


def bay_parts(block, dress):
    """Each part of a block's bays as (name, where, picture's name, how to draw it, floor, order,
    lit), the lights unlit."""
    lights, draw_lights = dress.lights
    for number, bay in enumerate(BAYS):
        origin = block.bay_origin(bay)
        floor = floor_of(bay)
        yield "Gallery", origin, "Gallery", lambda bay=bay: dress.gallery(bay), floor, 2, True
        yield lights, origin, lights, lambda bay=bay: draw_lights(bay), floor, 3, False
        if has_bridge(bay):
            yield "Landing", origin, "Landing", lambda bay=bay: dress.landing(bay), floor, 4, True
        if floor == 1:
            yield ("Forecourt", origin, f"Forecourt{number}", lambda bay=bay: dress.forecourt(bay),
                   1, RAIL_ORDER, True)
        else:
            yield ("Walls", origin, f"Walls{number}", lambda bay=bay: dress.walls(bay), 1,
                   2 - floor, True)
            if not covered(bay):
                yield ("WallLights", origin, f"WallLights{number}",
                       lambda bay=bay: dress.wall_lights(bay), 1, 3 - floor, False)
            yield ("Railing", origin, f"Railing{number}", lambda bay=bay: dress.railing(bay),
                   floor, RAIL_ORDER, True)
        if bay in STAIR_BAYS:
            yield "Stairs", origin, "Stairs", lambda bay=bay: dress.stairs(bay), floor, 5, True
            yield ("Handrail", origin, "RailLow", lambda: handrail(block, 0, HEADROOM), floor,
                   STAIR_ORDER + 1, True)
            yield ("Handrail", origin, "RailHigh", lambda: handrail(block, HEADROOM, 1),
                   floor + 1, UPPER_STAIR_ORDER + 1, True)


def _sprite(folder, name, position, picture, floor, order, lit):
    return Element("SpriteRenderer", name=name, sprite=f"{folder}/{picture}", position=position,
                   layer=f"Floor{floor}", order=order, **({} if lit else {"lit": False}))


def shell_object(folder, parts):
    """A block's shell from its parts, its pictures in folder. Its lights are lamps: they come on at
    nightfall."""
    shell = Element("Object", name="Shell")
    lights = Element("Object", name="Lights")
    for name, position, picture, _, floor, order, lit in parts:
        if lit:
            shell.append(_sprite(folder, name, position, picture, floor, order, lit))
        else:
            lights.append(Element("Object", _sprite(folder, "Light", position, picture, floor,
                                                    order, lit).set(active=False),
                                  name=name, with_="Lamp"))
    return shell.append(lights)


def draw_parts(out, folder, parts):
    """Each picture of a block's parts once, in folder."""
    drawn = set()
    for _, _, picture, draw, _, _, _ in parts:
        if picture not in drawn:
            drawn.add(picture)
            out.picture(f"{folder}/{picture}", draw())
