"""Sunset Bay's terraces of cottages: plank galleries with white wooden balustrades and open stairs,
on a base of painted weatherboards with portholes, a string of bulbs along each gallery, and a
gabled villa with a pennant rising behind each terrace."""

from art import bay as seaside
from art import rooms, structures
from art.furniture.parts import inlay
from district3 import plan
from districts import blocks
from districts.blocks import (FOOT, TOP, Dress, base_faces, bay_parts, behind, gallery, landing,
                              planked_deck, railings)
from districts.plan import BAY, BAYS, STOREY, floor_of
from drawing import Gradient, Iso, circle, line, rect, shade, tint
from drawing.palette import INK, WHITE

TOWER = 7  # Cells along each side of the villa behind a block.
_WINDOW_LIGHT = "#FFE2A6"
_BULB = "#FFD98A"


def _podium(terrace, bay):
    """The two faces below an upper bay: painted weatherboards with a porthole to each storey."""
    block = terrace.block
    scene = Iso()
    for (face, in_front), light in zip(base_faces(scene, bay), (0.97, 0.88)):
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


def _podium_lights(terrace, bay):
    """The portholes of the base, lit after dark."""
    scene = Iso()
    lit = Gradient(_WINDOW_LIGHT, tint(_WINDOW_LIGHT, 0.5), True, 0)
    for face, in_front in base_faces(scene, bay):
        if in_front in BAYS:
            continue
        height = STOREY * (floor_of(bay) - 1)
        face.front(0, [circle(x, -height + storey * STOREY + 1.5, 0.42, lit, stroke=None,
                              opacity=0.9)
                       for storey in range(floor_of(bay) - 1)
                       for i, x in enumerate((3.2, 6.5, 9.8)) if (i + storey + bay[0]) % 3])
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


def _wooden_rail(trim):
    """A white balustrade of wooden posts, with a rail painted in the block's trim."""
    return lambda scene, a, b: structures.railing(scene, (*a, 0), (*b, 0), WHITE, trim, 0.85)


def _stairs(block):
    scene = Iso()
    scene.box(0, 0, 0, TOP, 2, STOREY - rooms.SLAB, shade(block.wall, 0.95))
    structures.stairs(scene.at(x=TOP, facing="right"), 2, FOOT - TOP, STOREY, WHITE, seaside.PLANK,
                      rails=())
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
    yield "Villa", behind(block, TOWER), "Top", lambda: _villa(terrace), 1, -10, True
    deck = planked_deck(block.trim, seaside.PLANK)
    yield from bay_parts(block, Dress(
        gallery=lambda bay: gallery(deck),
        lights=("GalleryBulbs", lambda bay: _gallery_bulbs(terrace)),
        landing=lambda bay: landing(deck),
        forecourt=_forecourt,
        walls=lambda bay: _podium(terrace, bay),
        wall_lights=lambda bay: _podium_lights(terrace, bay),
        railing=lambda bay: railings(bay, _wooden_rail(block.trim)),
        stairs=lambda bay: _stairs(block)))


def shell_object(terrace):
    """The block's shell. Its lights are lamps: they come on at nightfall."""
    return blocks.shell_object(f"Scene3/{terrace.block.name}", parts(terrace))


def build(out):
    for terrace in plan.TERRACES:
        blocks.draw_parts(out, f"Scene3/{terrace.block.name}", parts(terrace))
