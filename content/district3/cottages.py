"""Sunset Bay's terraces of cottages: plank galleries with white wooden balustrades and open stairs,
on a base of painted weatherboards with portholes, a string of bulbs along each gallery, and a
gabled villa with a pennant rising behind each terrace."""

from art import bay as seaside
from art import rooms, structures
from art.furniture.parts import inlay
from district3 import plan
from districts.blocks import (FOOT, HEADROOM, RAIL_ORDER, STAIR_ORDER, TOP, UPPER_STAIR_ORDER,
                              has_bridge)
from districts.plan import BAY, BAYS, ROOM, STAIR_BAYS, STOREY, floor_of, moved
from drawing import Gradient, Iso, circle, line, rect, shade, tint
from drawing.palette import INK, WHITE
from markup import Element

TOWER = 7  # Cells along each side of the villa behind a block.
_WINDOW_LIGHT = "#FFE2A6"
_BULB = "#FFD98A"


def _podium(terrace, bay):
    """The two faces below an upper bay: painted weatherboards with a porthole to each storey."""
    block = terrace.block
    scene = Iso()
    faces = ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
             (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1])))
    for (face, in_front), light in zip(faces, (0.97, 0.88)):
        height = STOREY if in_front in BAYS else STOREY * (floor_of(bay) - 1)
        wall = shade(block.wall, light)
        with face.together():
            face.front(0, rect(0, -height, BAY, height, wall),
                       [line([(0.1, -height + z), (BAY - 0.1, -height + z)], shade(wall, 0.9), 1)
                        for z in (0.4 + 0.45 * i for i in range(int(height / 0.45)))],
                       inlay(0, -height, BAY, 0.3, shade(block.trim, light), 0))
            if in_front in BAYS:
                continue
            for storey in range(floor_of(bay) - 1):
                z = -height + storey * STOREY
                face.front(0, [circle(x, z + 1.5, 0.55, shade(terrace.shutters, light), width=2.4)
                               for x in (3.2, 6.5, 9.8)],
                           inlay(0, z + STOREY - 0.18, BAY, 0.18, block.trim, 0))
    return scene.drawing()


def _covered(bay):
    """Whether the bays in front hide both faces below a bay."""
    return (bay[0], bay[1] + 1) in BAYS and (bay[0] + 1, bay[1]) in BAYS


def _podium_lights(terrace, bay):
    """The portholes of the base, lit after dark."""
    scene = Iso()
    lit = Gradient(_WINDOW_LIGHT, tint(_WINDOW_LIGHT, 0.5), True, 0)
    for face, in_front in ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
                           (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1]))):
        if in_front in BAYS:
            continue
        height = STOREY * (floor_of(bay) - 1)
        face.front(0, [circle(x, -height + storey * STOREY + 1.5, 0.42, lit, stroke=None,
                              opacity=0.9)
                       for storey in range(floor_of(bay) - 1)
                       for i, x in enumerate((3.2, 6.5, 9.8)) if (i + storey + bay[0]) % 3])
    return scene.drawing()


def _deck(scene, block, x, y, width, depth):
    top = seaside.PLANK
    with scene.together():
        scene.box(x, y, -rooms.SLAB, width, depth, rooms.SLAB, shade(block.trim, 0.9), top=top)
        scene.floor(0, [line([(x + 0.1, y + j), (x + width - 0.1, y + j)], shade(top, 0.9), 1)
                        for j in range(1, depth)] if width > depth else
                    [line([(x + i, y + 0.1), (x + i, y + depth - 0.1)], shade(top, 0.9), 1)
                     for i in range(1, width)])


def _gallery(block):
    scene = Iso()
    _deck(scene, block, ROOM, 0, 2, ROOM)
    _deck(scene, block, 0, ROOM, BAY, 2)
    return scene.drawing()


def _bridge(block):
    scene = Iso()
    _deck(scene, block, BAY, 0, 2, 2)
    return scene.drawing()


def _gallery_bulbs(terrace):
    """A string of bulbs along the outer edges of a gallery, lit after dark."""
    scene = Iso()
    edge = [(0, BAY, 0.9), (BAY, BAY, 0.9), (BAY, 0, 0.9)]
    scene.rod(edge, tint(_BULB, 0.3), 10, stroke=None)
    for x in range(1, BAY, 2):
        scene.ball(x, BAY, 0.86, 0.14, _BULB)
        scene.ball(BAY, x, 0.86, 0.14, _BULB)
    return scene.drawing()


def _wooden_rail(scene, a, b, trim):
    """A white balustrade of wooden posts, with a rail painted in the block's trim."""
    structures.railing(scene, (*a, 0), (*b, 0), WHITE, trim, 0.85)


def _railings(block, bay):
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
        _wooden_rail(scene, min(a, b), max(a, b), block.trim)
    return scene.drawing()


def _stairs(block):
    scene = Iso()
    scene.box(0, 0, 0, TOP, 2, STOREY - rooms.SLAB, shade(block.wall, 0.95))
    structures.stairs(scene.at(x=TOP, facing="right"), 2, FOOT - TOP, STOREY, WHITE, seaside.PLANK,
                      rails=())
    return scene.drawing()


def _handrail(block, start, end):
    def at(share):
        return FOOT - 0.3 + (TOP - FOOT + 0.3) * share, 1.88, 0.25 + (STOREY - 0.25) * share

    scene = Iso()
    structures.railing(scene, at(end), at(start), WHITE, block.trim, 0.6)
    return scene.drawing()


def _post():
    """A short mooring post with a loop of rope."""
    return [rect(-9, -70, 18, 70, seaside.DRIFTWOOD, 4), rect(-11, -50, 22, 8, seaside.ROPE, 3,
                                                         stroke=INK, width=1.4)]


def _forecourt(bay_at):
    """Mooring posts along a ground-floor bay, leaving the way in free."""
    scene = Iso()
    for x in range(6 if bay_at in ((1, -1), (0, 0)) else 2, BAY - 1, 5):
        scene.sprite(x, BAY + 1.2, 0, _post())
    for y in range(6 if bay_at == (0, 0) else 2, BAY - 1, 5):
        scene.sprite(BAY + 1.2, y, 0, _post())
    return scene.drawing()


def _villa_origin(block):
    """The far corner of the villa, behind the block's top floor."""
    return moved(block.bay_origin((-1, -1)), -TOWER - 1, -TOWER - 1, -2 * STOREY)


def _villa(terrace):
    """A tall gabled villa with a pennant on its ridge."""
    block = terrace.block
    scene = Iso()
    structures.storeys(scene, TOWER, TOWER, 4, block.wall, terrace.roof)
    structures.tiled_roof(scene.at(z=12), TOWER, TOWER, terrace.roof)
    scene.rod([(TOWER / 2, TOWER / 2, 13.5), (TOWER / 2, TOWER / 2, 16)], WHITE, 3)
    scene.sheet([(TOWER / 2, TOWER / 2, 16), (TOWER / 2, TOWER / 2 + 1.4, 15.6),
                 (TOWER / 2, TOWER / 2, 15.2)], terrace.flag)
    return scene.drawing()


def parts(terrace):
    """Each part of a block as (name, where, picture's name, how to draw it, floor, order, lit)."""
    block = terrace.block
    yield "Villa", _villa_origin(block), "Top", lambda: _villa(terrace), 1, -10, True
    for number, bay in enumerate(BAYS):
        origin = block.bay_origin(bay)
        floor = floor_of(bay)
        yield "Gallery", origin, "Gallery", lambda: _gallery(block), floor, 2, True
        yield "GalleryBulbs", origin, "GalleryBulbs", lambda: _gallery_bulbs(terrace), floor, 3, False
        if has_bridge(bay):
            yield "Landing", origin, "Landing", lambda: _bridge(block), floor, 4, True
        if floor == 1:
            yield ("Forecourt", origin, f"Forecourt{number}", lambda bay=bay: _forecourt(bay), 1,
                   RAIL_ORDER, True)
        else:
            yield ("Walls", origin, f"Walls{number}", lambda bay=bay: _podium(terrace, bay), 1,
                   2 - floor, True)
            if not _covered(bay):
                yield ("WallLights", origin, f"WallLights{number}",
                       lambda bay=bay: _podium_lights(terrace, bay), 1, 3 - floor, False)
            yield ("Railing", origin, f"Railing{number}", lambda bay=bay: _railings(block, bay),
                   floor, RAIL_ORDER, True)
        if bay in STAIR_BAYS:
            yield "Stairs", origin, "Stairs", lambda: _stairs(block), floor, 5, True
            yield ("Handrail", origin, "RailLow", lambda: _handrail(block, 0, HEADROOM), floor,
                   STAIR_ORDER + 1, True)
            yield ("Handrail", origin, "RailHigh", lambda: _handrail(block, HEADROOM, 1),
                   floor + 1, UPPER_STAIR_ORDER + 1, True)


def _sprite(terrace, name, position, picture, floor, order, lit):
    return Element("SpriteRenderer", name=name, sprite=f"Scene3/{terrace.block.name}/{picture}",
                   position=position, layer=f"Floor{floor}", order=order,
                   **({} if lit else {"lit": False}))


def shell_object(terrace):
    """The block's shell. Its lights are lamps: they come on at nightfall."""
    shell = Element("Object", name="Shell")
    lights = Element("Object", name="Lights")
    for name, position, picture, _, floor, order, lit in parts(terrace):
        if lit:
            shell.append(_sprite(terrace, name, position, picture, floor, order, lit))
        else:
            lights.append(Element("Object", _sprite(terrace, "Light", position, picture, floor,
                                                    order, lit).set(active=False),
                                  name=name, with_="Lamp"))
    return shell.append(lights)


def build(out):
    for terrace in plan.TERRACES:
        drawn = set()
        for _, _, picture, draw, _, _, _ in parts(terrace):
            if picture not in drawn:
                drawn.add(picture)
                out.picture(f"Scene3/{terrace.block.name}/{picture}", draw())

