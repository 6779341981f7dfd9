"""Winter Valley's blocks built as chalets: log walls with shuttered square windows that glow warm
after dark, timber galleries with carved balustrades capped in snow, open stairs, drifts and ski
racks before the ground floor, and a tall chalet under a deep roof of snow behind each block, icicles
at its eaves and smoke from its chimney."""

from art import rooms, structures, valley
from art.furniture.parts import inlay
from district4 import plan
from districts import blocks
from districts.blocks import (FOOT, TOP, Dress, base_faces, bay_parts, behind, gallery, landing,
                              planked_deck, railings)
from districts.plan import BAY, BAYS, STOREY, floor_of
from drawing import Gradient, Iso, line, rect, shade, tint
from drawing.palette import INK

TOWER = 7  # Cells along each side of the chalet behind a block.
_WINDOWS = (2.6, 6.5, 10.4)


def _podium(chalet, bay):
    """The two faces below an upper bay: round logs, and a shuttered window to each storey."""
    block = chalet.block
    scene = Iso()
    for (face, in_front), light in zip(base_faces(scene, bay), (0.97, 0.86)):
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


def _podium_lights(bay):
    """The base's windows, lit warm after dark: most of them, for someone is always home."""
    scene = Iso()
    lit = Gradient(valley.WARM, tint(valley.WARM, 0.45), True, 0)
    for face, in_front in base_faces(scene, bay):
        if in_front in BAYS:
            continue
        height = STOREY * (floor_of(bay) - 1)
        face.front(0, [rect(x - 0.5, -height + storey * STOREY + 0.95, 1.0, 1.1, lit, 0.05,
                            stroke=None, opacity=0.95)
                       for storey in range(floor_of(bay) - 1)
                       for i, x in enumerate(_WINDOWS) if (i + storey + bay[0]) % 4])
    return scene.drawing()


def _eave_lights():
    """A string of warm lanterns under the gallery's edge, lit after dark."""
    scene = Iso()
    for x in range(1, BAY, 3):
        scene.ball(x, BAY, 0.9, 0.16, valley.WARM)
        scene.ball(BAY, x, 0.9, 0.16, valley.WARM)
    return scene.drawing()


def _rail(block):
    """A timber balustrade with a cap of snow along its rail."""
    return lambda scene, a, b: structures.railing(scene, (*a, 0), (*b, 0), shade(block.wall, 1.1),
                                                  valley.SNOW, 0.85)


def _stairs(block):
    scene = Iso()
    scene.box(0, 0, 0, TOP, 2, STOREY - rooms.SLAB, shade(block.wall, 0.9))
    structures.stairs(scene.at(x=TOP, facing="right"), 2, FOOT - TOP, STOREY, valley.SNOW,
                      tint(valley.TIMBER, 0.25), rails=())
    return scene.drawing()


def _forecourt(bay_at):
    """Drifts and a ski rack along a ground-floor bay, leaving the way in free."""
    scene = Iso()
    for x in range(6 if bay_at in ((1, -1), (0, 0)) else 2, BAY - 1, 5):
        scene.sprite(x, BAY + 1.2, 0, valley.snow_bank(1.4))
    if bay_at == (-1, 1):
        scene.sprite(BAY + 1.4, 3, 0, valley.ski_rack())
    return scene.drawing()


def _tall(chalet):
    """A tall chalet of four storeys under a steep roof of snow, its chimney smoking."""
    block = chalet.block
    scene = Iso()
    structures.storeys(scene, TOWER, TOWER, 4, block.wall, chalet.gable)
    structures.tiled_roof(scene.at(z=12), TOWER, TOWER, valley.SNOW, pitch=0.4)
    valley.icicles(scene, TOWER, TOWER, 12.1)
    # Over the chimney that tiled_roof puts a little behind the ridge.
    scene.sprite(TOWER * 0.35 + 0.45, TOWER * 0.6 + 0.45, 12 + (TOWER + 1) * 0.4 * 0.8 + 1.1,
                 valley.smoke())
    return scene.drawing()


def parts(chalet):
    """Each part of a block as (name, where, picture's name, how to draw it, floor, order, lit)."""
    block = chalet.block
    yield "Tall", behind(block, TOWER), "Top", lambda: _tall(chalet), 1, -10, True
    deck = planked_deck(shade(block.wall, 0.94), tint(valley.TIMBER, 0.25))
    yield from bay_parts(block, Dress(
        gallery=lambda bay: gallery(deck),
        lights=("EaveLights", lambda bay: _eave_lights()),
        landing=lambda bay: landing(deck),
        forecourt=_forecourt,
        walls=lambda bay: _podium(chalet, bay),
        wall_lights=_podium_lights,
        railing=lambda bay: railings(bay, _rail(block)),
        stairs=lambda bay: _stairs(block)))


def shell_object(chalet):
    """The block's shell. Its lights are lamps: they come on at nightfall."""
    return blocks.shell_object(f"Scene4/{chalet.block.name}", parts(chalet))


def build(out):
    for chalet in plan.CHALETS:
        blocks.draw_parts(out, f"Scene4/{chalet.block.name}", parts(chalet))
