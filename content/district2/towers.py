"""Neon Heights' blocks of rooms: glass galleries and steel stairs on a podium of shops' windows,
with an office tower rising behind each block and its name in lights on the roof."""

from art import city, rooms, structures
from art.furniture.parts import inlay
from district2 import plan
from districts.blocks import (FOOT, HEADROOM, RAIL_ORDER, STAIR_ORDER, TOP, UPPER_STAIR_ORDER,
                              handrail, has_bridge)
from districts.plan import BAY, BAYS, ROOM, STAIR_BAYS, STOREY, floor_of, moved
from drawing import Gradient, Iso, line, rect, shade, tint
from drawing.palette import STEEL
from markup import Element

TOWER = 7  # Cells along each side of the tower behind a block.
_GLASS = "#BFE3F2"


def _podium(tower, bay):
    """The two faces below an upper bay: bands of glass between the block's own colours."""
    block = tower.block
    scene = Iso()
    faces = ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
             (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1])))
    for (face, in_front), light in zip(faces, (0.97, 0.88)):
        height = STOREY if in_front in BAYS else STOREY * (floor_of(bay) - 1)
        with face.together():
            face.front(0, rect(0, -height, BAY, height, shade(block.wall, light)),
                       inlay(0, -height, BAY, 0.3, shade(block.trim, light), 0))
            if in_front in BAYS:
                continue
            for storey in range(floor_of(bay) - 1):
                z = -height + storey * STOREY
                face.front(0, rect(0.5, z + 0.6, BAY - 1, 1.7, shade(tower.glass, light),
                                   stroke=shade(tower.glass, 0.7), width=1.2),
                           [line([(x, z + 0.6), (x, z + 2.3)], shade(tower.glass, 0.7), 1.2)
                            for x in range(2, BAY - 1, 2)],
                           inlay(0, z + STOREY - 0.18, BAY, 0.18, block.trim, 0))
    return scene.drawing()


def _covered(bay):
    """Whether the bays in front hide both faces below a bay."""
    return (bay[0], bay[1] + 1) in BAYS and (bay[0] + 1, bay[1]) in BAYS


def _podium_lights(tower, bay):
    """The windows of the podium, lit after dark."""
    scene = Iso()
    lit = Gradient(city.WINDOW_LIGHT, tint(city.WINDOW_LIGHT, 0.5), True, 0)
    for face, in_front in ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
                           (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1]))):
        if in_front in BAYS:
            continue
        height = STOREY * (floor_of(bay) - 1)
        face.front(0, [rect(0.6 + 2 * i, -height + storey * STOREY + 0.7, 1.7, 1.5, lit,
                            stroke=None, opacity=0.85)
                       for storey in range(floor_of(bay) - 1) for i in range(6)
                       if (i + storey + bay[0]) % 3])
    return scene.drawing()


def _deck(scene, block, x, y, width, depth):
    top = tint(block.wall, 0.4)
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


def _gallery_neon(tower):
    """A tube of light along the outer edges of a gallery's deck, lit after dark."""
    scene = Iso()
    edge = [(0, BAY, -0.12), (BAY, BAY, -0.12), (BAY, 0, -0.12)]
    scene.rod(edge, tint(tower.neon, 0.2), 9, stroke=None)
    scene.rod(edge, tint(tower.neon, 0.75), 3, stroke=None)
    return scene.drawing()


def _glass_rail(scene, a, b, trim):
    """A balustrade of glass with a steel handrail."""
    (x0, y0), (x1, y1) = a, b
    scene.sheet([(x0, y0, 0), (x1, y1, 0), (x1, y1, 0.8), (x0, y0, 0.8)], _GLASS, opacity=0.55)
    scene.rod([(x0, y0, 0.85), (x1, y1, 0.85)], trim, 4)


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
        _glass_rail(scene, min(a, b), max(a, b), block.trim)
    return scene.drawing()


def _stairs(block):
    scene = Iso()
    scene.box(0, 0, 0, TOP, 2, STOREY - rooms.SLAB, shade(block.wall, 0.95))
    structures.stairs(scene.at(x=TOP, facing="right"), 2, FOOT - TOP, STOREY, STEEL,
                      tint(block.trim, 0.6), rails=())
    return scene.drawing()


def _forecourt(bay):
    """Planters and bollards along a ground-floor bay, leaving the way in free."""
    scene = Iso()
    left = range(6 if bay in ((1, -1), (0, 0)) else 2, BAY - 1, 5)
    for x in left:
        scene.sprite(x, BAY + 1.2, 0, city.bollard())
    right = range(6 if bay == (0, 0) else 2, BAY - 1, 5)
    for y in right:
        scene.sprite(BAY + 1.2, y, 0, city.bollard())
    return scene.drawing()


def _tower_origin(block):
    """The far corner of the tower, behind the block's top floor."""
    return moved(block.bay_origin((-1, -1)), -TOWER - 1, -TOWER - 1, -2 * STOREY)


def parts(tower):
    """Each part of a block as (name, where, picture's name, how to draw it, floor, order, lit)."""
    block = tower.block
    height = tower.height + 3 * STOREY
    yield ("Tower", _tower_origin(block), "Top",
           lambda: city.tower(TOWER, TOWER, height, block.wall, tower.glass, crown=tower.neon),
           1, -10, True)
    yield ("TowerLights", _tower_origin(block), "TopLights",
           lambda: city.tower_lights(TOWER, TOWER, height, seed=block.first_room,
                                     crown=tower.neon), 1, -9, False)
    for number, bay in enumerate(BAYS):
        origin = block.bay_origin(bay)
        floor = floor_of(bay)
        yield "Gallery", origin, "Gallery", lambda: _gallery(block), floor, 2, True
        yield "GalleryNeon", origin, "GalleryNeon", lambda: _gallery_neon(tower), floor, 3, False
        if has_bridge(bay):
            yield "Landing", origin, "Landing", lambda: _bridge(block), floor, 4, True
        if floor == 1:
            yield ("Forecourt", origin, f"Forecourt{number}", lambda bay=bay: _forecourt(bay), 1,
                   RAIL_ORDER, True)
        else:
            yield ("Walls", origin, f"Walls{number}", lambda bay=bay: _podium(tower, bay), 1,
                   2 - floor, True)
            if not _covered(bay):
                yield ("WallLights", origin, f"WallLights{number}",
                       lambda bay=bay: _podium_lights(tower, bay), 1, 3 - floor, False)
            yield ("Railing", origin, f"Railing{number}", lambda bay=bay: _railings(block, bay),
                   floor, RAIL_ORDER, True)
        if bay in STAIR_BAYS:
            yield "Stairs", origin, "Stairs", lambda: _stairs(block), floor, 5, True
            yield ("Handrail", origin, "RailLow", lambda: handrail(block, 0, HEADROOM), floor,
                   STAIR_ORDER + 1, True)
            yield ("Handrail", origin, "RailHigh", lambda: handrail(block, HEADROOM, 1),
                   floor + 1, UPPER_STAIR_ORDER + 1, True)


def _sprite(tower, name, position, picture, floor, order, lit):
    return Element("SpriteRenderer", name=name, sprite=f"Scene2/{tower.block.name}/{picture}",
                   position=position, layer=f"Floor{floor}", order=order,
                   **({} if lit else {"lit": False}))


def shell_object(tower):
    """The block's shell. Its lights are lamps: they come on at nightfall."""
    shell = Element("Object", name="Shell")
    lights = Element("Object", name="Lights")
    for name, position, picture, _, floor, order, lit in parts(tower):
        if lit:
            shell.append(_sprite(tower, name, position, picture, floor, order, lit))
        else:
            lights.append(Element("Object", _sprite(tower, "Light", position, picture, floor, order,
                                                    lit).set(active=False),
                                  name=name, with_="Lamp"))
    return shell.append(lights)


def build(out):
    for tower in plan.TOWERS:
        drawn = set()
        for _, _, picture, draw, _, _, _ in parts(tower):
            if picture not in drawn:
                drawn.add(picture)
                out.picture(f"Scene2/{tower.block.name}/{picture}", draw())

