"""Winter Valley's blocks built as chalets: log walls with shuttered square windows that glow warm
after dark, timber galleries with carved balustrades capped in snow, open stairs, drifts and ski
racks before the ground floor, and a tall chalet under a deep roof of snow behind each block."""

from art import rooms, structures, valley
from art.furniture.parts import inlay
from district4 import plan
from districts.blocks import (FOOT, HEADROOM, RAIL_ORDER, STAIR_ORDER, TOP, UPPER_STAIR_ORDER,
                              has_bridge)
from districts.plan import BAY, BAYS, ROOM, STAIR_BAYS, STOREY, floor_of, moved
from drawing import Gradient, Iso, line, rect, shade, tint
from drawing.palette import INK
from markup import Element

TOWER = 7  # Cells along each side of the chalet behind a block.
_WINDOWS = (2.6, 6.5, 10.4)


def _podium(chalet, bay):
    """The two faces below an upper bay: round logs, and a shuttered window to each storey."""
    block = chalet.block
    scene = Iso()
    faces = ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
             (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1])))
    for (face, in_front), light in zip(faces, (0.97, 0.86)):
        height = STOREY if in_front in BAYS else STOREY * (floor_of(bay) - 1)
        wall = shade(block.wall, light)
        with face.together():
            face.front(0, rect(0, -height, BAY, height, wall),
                       [line([(0.05, -height + z), (BAY - 0.05, -height + z)], shade(wall, 0.78),
                             2) for z in (0.38 * i for i in range(1, int(height / 0.38)))],
                       inlay(0, -0.3, BAY, 0.3, valley.STONE, 0))
            if in_front in BAYS:
                continue
            for storey in range(floor_of(bay) - 1):
                z = -height + storey * STOREY
                for x in _WINDOWS:
                    face.front(0, rect(x - 0.55, z + 0.9, 1.1, 1.2, "#3A4A66", 0.05,
                                       stroke=INK, width=1.6),
                               rect(x - 1.0, z + 0.9, 0.4, 1.2, shade(chalet.shutters, light)),
                               rect(x + 0.6, z + 0.9, 0.4, 1.2, shade(chalet.shutters, light)),
                               inlay(x - 0.7, z + 0.75, 1.4, 0.16, valley.SNOW, 0.03))
    return scene.drawing()


def _covered(bay):
    return (bay[0], bay[1] + 1) in BAYS and (bay[0] + 1, bay[1]) in BAYS


def _podium_lights(bay):
    """The base's windows, lit warm after dark: most of them, for someone is always home."""
    scene = Iso()
    lit = Gradient(valley.WARM, tint(valley.WARM, 0.45), True, 0)
    for face, in_front in ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
                           (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1]))):
        if in_front in BAYS:
            continue
        height = STOREY * (floor_of(bay) - 1)
        face.front(0, [rect(x - 0.5, -height + storey * STOREY + 0.95, 1.0, 1.1, lit, 0.05,
                            stroke=None, opacity=0.95)
                       for storey in range(floor_of(bay) - 1)
                       for i, x in enumerate(_WINDOWS) if (i + storey + bay[0]) % 4])
    return scene.drawing()


def _deck(scene, block, x, y, width, depth):
    top = tint(valley.TIMBER, 0.25)
    with scene.together():
        scene.box(x, y, -rooms.SLAB, width, depth, rooms.SLAB, shade(block.wall, 0.85), top=top)
        scene.floor(0, [line([(x + 0.1, y + j), (x + width - 0.1, y + j)], shade(top, 0.88), 1)
                        for j in range(1, depth)] if width > depth else
                    [line([(x + i, y + 0.1), (x + i, y + depth - 0.1)], shade(top, 0.88), 1)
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


def _eave_lights():
    """A string of warm lanterns under the gallery's edge, lit after dark."""
    scene = Iso()
    for x in range(1, BAY, 3):
        scene.ball(x, BAY, 0.9, 0.16, valley.WARM)
        scene.ball(BAY, x, 0.9, 0.16, valley.WARM)
    return scene.drawing()


def _rail(scene, a, b, block):
    """A timber balustrade with a cap of snow along its rail."""
    structures.railing(scene, (*a, 0), (*b, 0), shade(block.wall, 1.1), valley.SNOW, 0.85)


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
        _rail(scene, min(a, b), max(a, b), block)
    return scene.drawing()


def _stairs(block):
    scene = Iso()
    scene.box(0, 0, 0, TOP, 2, STOREY - rooms.SLAB, shade(block.wall, 0.9))
    structures.stairs(scene.at(x=TOP, facing="right"), 2, FOOT - TOP, STOREY, valley.SNOW,
                      tint(valley.TIMBER, 0.25), rails=())
    return scene.drawing()


def _handrail(block, start, end):
    def at(share):
        return FOOT - 0.3 + (TOP - FOOT + 0.3) * share, 1.88, 0.25 + (STOREY - 0.25) * share

    scene = Iso()
    structures.railing(scene, at(end), at(start), shade(block.wall, 1.1), valley.SNOW, 0.6)
    return scene.drawing()


def _forecourt(bay_at):
    """Drifts and a ski rack along a ground-floor bay, leaving the way in free."""
    scene = Iso()
    for x in range(6 if bay_at in ((1, -1), (0, 0)) else 2, BAY - 1, 5):
        scene.sprite(x, BAY + 1.2, 0, valley.snow_bank(1.4))
    if bay_at == (-1, 1):
        scene.sprite(BAY + 1.4, 3, 0, valley.ski_rack())
    return scene.drawing()


def _tall_origin(block):
    """The far corner of the tall chalet, behind the block's top floor."""
    return moved(block.bay_origin((-1, -1)), -TOWER - 1, -TOWER - 1, -2 * STOREY)


def _tall(chalet):
    """A tall chalet of four storeys under a steep roof of snow, smoke-blackened chimney and all."""
    block = chalet.block
    scene = Iso()
    structures.storeys(scene, TOWER, TOWER, 4, block.wall, chalet.gable)
    structures.tiled_roof(scene.at(z=12), TOWER, TOWER, valley.SNOW, pitch=0.4)
    return scene.drawing()


def parts(chalet):
    """Each part of a block as (name, where, picture's name, how to draw it, floor, order, lit)."""
    block = chalet.block
    yield "Tall", _tall_origin(block), "Top", lambda: _tall(chalet), 1, -10, True
    for number, bay in enumerate(BAYS):
        origin = block.bay_origin(bay)
        floor = floor_of(bay)
        yield "Gallery", origin, "Gallery", lambda: _gallery(block), floor, 2, True
        yield "EaveLights", origin, "EaveLights", _eave_lights, floor, 3, False
        if has_bridge(bay):
            yield "Landing", origin, "Landing", lambda: _bridge(block), floor, 4, True
        if floor == 1:
            yield ("Forecourt", origin, f"Forecourt{number}", lambda bay=bay: _forecourt(bay), 1,
                   RAIL_ORDER, True)
        else:
            yield ("Walls", origin, f"Walls{number}", lambda bay=bay: _podium(chalet, bay), 1,
                   2 - floor, True)
            if not _covered(bay):
                yield ("WallLights", origin, f"WallLights{number}",
                       lambda bay=bay: _podium_lights(bay), 1, 3 - floor, False)
            yield ("Railing", origin, f"Railing{number}", lambda bay=bay: _railings(block, bay),
                   floor, RAIL_ORDER, True)
        if bay in STAIR_BAYS:
            yield "Stairs", origin, "Stairs", lambda: _stairs(block), floor, 5, True
            yield ("Handrail", origin, "RailLow", lambda: _handrail(block, 0, HEADROOM), floor,
                   STAIR_ORDER + 1, True)
            yield ("Handrail", origin, "RailHigh", lambda: _handrail(block, HEADROOM, 1),
                   floor + 1, UPPER_STAIR_ORDER + 1, True)


def _sprite(chalet, name, position, picture, floor, order, lit):
    return Element("SpriteRenderer", name=name, sprite=f"Scene4/{chalet.block.name}/{picture}",
                   position=position, layer=f"Floor{floor}", order=order,
                   **({} if lit else {"lit": False}))


def shell_object(chalet):
    """The block's shell. Its lights are lamps: they come on at nightfall."""
    shell = Element("Object", name="Shell")
    lights = Element("Object", name="Lights")
    for name, position, picture, _, floor, order, lit in parts(chalet):
        if lit:
            shell.append(_sprite(chalet, name, position, picture, floor, order, lit))
        else:
            lights.append(Element("Object", _sprite(chalet, "Light", position, picture, floor,
                                                    order, lit).set(active=False),
                                  name=name, with_="Lamp"))
    return shell.append(lights)


def build(out):
    for chalet in plan.CHALETS:
        drawn = set()
        for _, _, picture, draw, _, _, _ in parts(chalet):
            if picture not in drawn:
                drawn.add(picture)
                out.picture(f"Scene4/{chalet.block.name}/{picture}", draw())
