"""Neon Heights' blocks of rooms: glass galleries and steel stairs on a podium of shops' windows,
with an office tower rising behind each block and its name in lights on the roof."""

from art import city, rooms, structures
from art.furniture.parts import inlay
from district2 import plan
from districts import blocks
from districts.blocks import (FOOT, TOP, Dress, base_faces, bay_parts, behind, gallery, landing,
                              planked_deck, railings)
from districts.plan import BAY, BAYS, STOREY, floor_of
from drawing import Gradient, Iso, line, rect, shade, tint
from drawing.palette import STEEL

TOWER = 7  # Cells along each side of the tower behind a block.
_GLASS = "#BFE3F2"


def _podium(tower, bay):
    """The two faces below an upper bay: bands of glass between the block's own colours."""
    block = tower.block
    scene = Iso()
    for (face, in_front), light in zip(base_faces(scene, bay), (0.97, 0.88)):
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


def _podium_lights(tower, bay):
    """The windows of the podium, lit after dark."""
    scene = Iso()
    lit = Gradient(city.WINDOW_LIGHT, tint(city.WINDOW_LIGHT, 0.5), True, 0)
    for face, in_front in base_faces(scene, bay):
        if in_front in BAYS:
            continue
        height = STOREY * (floor_of(bay) - 1)
        face.front(0, [rect(0.6 + 2 * i, -height + storey * STOREY + 0.7, 1.7, 1.5, lit,
                            stroke=None, opacity=0.85)
                       for storey in range(floor_of(bay) - 1) for i in range(6)
                       if (i + storey + bay[0]) % 3])
    return scene.drawing()


def _gallery_neon(tower):
    """A tube of light along the outer edges of a gallery's deck, lit after dark."""
    scene = Iso()
    edge = [(0, BAY, -0.12), (BAY, BAY, -0.12), (BAY, 0, -0.12)]
    scene.rod(edge, tint(tower.neon, 0.2), 9, stroke=None)
    scene.rod(edge, tint(tower.neon, 0.75), 3, stroke=None)
    return scene.drawing()


def _glass_rail(trim):
    """A balustrade of glass with a steel handrail."""
    def rail(scene, a, b):
        (x0, y0), (x1, y1) = a, b
        scene.sheet([(x0, y0, 0), (x1, y1, 0), (x1, y1, 0.8), (x0, y0, 0.8)], _GLASS, opacity=0.55)
        scene.rod([(x0, y0, 0.85), (x1, y1, 0.85)], trim, 4)
    return rail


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


def parts(tower):
    """Each part of a block as (name, where, picture's name, how to draw it, floor, order, lit)."""
    block = tower.block
    height = tower.height + 3 * STOREY
    yield ("Tower", behind(block, TOWER), "Top",
           lambda: city.tower(TOWER, TOWER, height, block.wall, tower.glass, crown=tower.neon),
           1, -10, True)
    yield ("TowerLights", behind(block, TOWER), "TopLights",
           lambda: city.tower_lights(TOWER, TOWER, height, seed=block.first_room,
                                     crown=tower.neon), 1, -9, False)
    deck = planked_deck(block.trim, tint(block.wall, 0.4))
    yield from bay_parts(block, Dress(
        gallery=lambda bay: gallery(deck),
        lights=("GalleryNeon", lambda bay: _gallery_neon(tower)),
        landing=lambda bay: landing(deck),
        forecourt=_forecourt,
        walls=lambda bay: _podium(tower, bay),
        wall_lights=lambda bay: _podium_lights(tower, bay),
        railing=lambda bay: railings(bay, _glass_rail(block.trim)),
        stairs=lambda bay: _stairs(block)))


def shell_object(tower):
    """The block's shell. Its lights are lamps: they come on at nightfall."""
    return blocks.shell_object(f"Scene2/{tower.block.name}", parts(tower))


def build(out):
    for tower in plan.TOWERS:
        blocks.draw_parts(out, f"Scene2/{tower.block.name}", parts(tower))
