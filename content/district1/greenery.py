"""What dresses the first district's streets and lawns: trees, lamps, benches and neighbours."""

import random

from art import ground as ground_art
from art import scenery, structures
from district1 import ground, plan
from district1.ground import Area
from districts.plan import STREET_ORDER, grid_point
from drawing import Iso, circle, ellipse, group, line, rect, shade, tint
from drawing.palette import (BLUE, CREAM, GLASS, GRASS, LEAF, NAVY, ORANGE, PINK, PURPLE, RED,
                             SLATE, STONE, TEAL, WHITE, YELLOW)
from markup import Element


def _station():
    """A metro entrance of 4 x 5 cells, open towards +y."""
    scene = Iso()
    with scene.together():
        scene.box(0, 0, 0, 4, 5, 0.06, STONE)
        scene.floor(0.06, [rect(0.4, 0.3 + 0.66 * i, 3.2, 0.66, tint(SLATE, 0.11 * i), width=1.2)
                           for i in range(7)])
        scene.box(0, 0, 0, 4, 0.35, 0.7, CREAM, top=BLUE)
        for x in (0, 3.65):
            scene.box(x, 0.35, 0, 0.35, 4.65, 0.7, CREAM, top=BLUE)
        for x in (0.18, 3.82):
            for y in (0.2, 4.8):
                scene.rod([(x, y, 0.7), (x, y, 2.6)], NAVY, 8)
        scene.box(-0.2, -0.2, 2.6, 4.4, 5.4, 0.22, BLUE, top=GLASS)
        train = group(circle(0, 0, 44, NAVY), rect(-22, -27, 44, 48, WHITE, 11, stroke=None),
                      rect(-16, -19, 32, 18, NAVY, 4, stroke=None),
                      circle(-11, 10, 4, NAVY, stroke=None).paired(),
                      line([(-12, 20), (-19, 30)], WHITE, 5).paired())
        scene.hang(2, 5.2, 3, train)
    return scene.drawing()


def _pond(width, depth):
    scene = Iso()
    scene.floor(0, ground_art.pond(0, 0, width, depth))
    return scene.drawing()


def _patch(color):
    return group(ellipse(0, 0, 130, 58, color, stroke=None),
                 ellipse(110, 30, 80, 36, color, stroke=None))


TREES = {
    "Tree": scenery.tree, "TreeWide": lambda: scenery.tree(shade(LEAF, 0.93), variant=1),
    "TreePale": lambda: scenery.tree(tint(LEAF, 0.15), variant=2),
    "Blossom": lambda: scenery.tree(PINK, WHITE), "OrangeTree": lambda: scenery.tree(fruit=ORANGE),
    "Conifer": scenery.conifer}
SHRUBS = {
    "Bush": scenery.bush, "RoseBush": lambda: scenery.bush(flower=PINK), "Rock": scenery.rock}
FLOWERS = {
    "Tuft": scenery.tuft, "Pinks": scenery.flowers, "Daisies": lambda: scenery.flowers(WHITE),
    "Buttercups": lambda: scenery.flowers(YELLOW)}
PATCHES = {"LightGrass": lambda: _patch(tint(GRASS, 0.12)),
           "DarkGrass": lambda: _patch(shade(GRASS, 0.975))}
HOUSES = {
    "RedHouse": lambda: structures.house(9, 7, 1, CREAM, RED),
    "TealHouse": lambda: structures.house(9, 7, 2, WHITE, TEAL),
    "LilacHouse": lambda: structures.house(9, 7, 1, tint(YELLOW, 0.7), PURPLE)}
FURNITURE = {
    "Lamp": scenery.street_lamp, "LampGlow": scenery.lamp_glow, "Bench": scenery.bench,
    "Fountain": scenery.fountain, "Station": _station, "Bin": scenery.litter_bin,
    "PostBox": scenery.post_box,
    **{f"Pond{i}": lambda size=pond[1:]: _pond(*size) for i, pond in enumerate(plan.PONDS)}}

NEIGHBOURS = {
    (-24, -48): "RedHouse", (-34, -54): "LilacHouse", (-13, -55): "LilacHouse",
    (23, -48): "LilacHouse", (34, -55): "RedHouse", (13, -54): "RedHouse", (-51, -6): "RedHouse",
    (50, -6): "TealHouse", (-52, 40): "LilacHouse", (24, 57): "RedHouse", (-46, 92): "TealHouse",
    (-35, 96): "LilacHouse", (-4, 98): "RedHouse", (53, 98): "TealHouse"}


def _thing(name, position, **more):
    look = {"layer": "Floor0", "order": STREET_ORDER, **more}
    return Element("SpriteRenderer", name=name, sprite=f"Scene1/Scenery/{name}", position=position,
                   **look)


def _lamp_positions(zone):
    """At the back of each street's far pavement, between the bends."""
    return [zone.street_at(x, -ground.HALF - ground.PAVEMENT + 0.5) for x in range(-54, 55, 12)]


def _under_blocks():
    """The points that a block covers on the screen."""
    return ground.points_of(
        Area.at(block.bay_origin(bay), plan.BAY, plan.BAY) for block in plan.BLOCKS
        for bay in plan.BAYS) | ground.points_of(
        Area.at(plan.moved(block.origin, bay[0] * plan.BAY, bay[1] * plan.BAY), plan.BAY, plan.BAY)
        for block in plan.BLOCKS for bay in plan.BAYS)


def _scatter(chance, names, count, spacing, height, taken, keep_clear):
    """Things on free lawn. `keep_clear` must not be hidden by something so many units tall."""
    left, bottom, right, top = plan.ZONES[-1].view
    for _ in range(count):
        position = chance.uniform(left - 1, right + 1), chance.uniform(bottom - 3, top)
        x, y = grid_point(position)
        spot = Area(x, y, x, y)
        crown = Area(x - 2 * height, y - 2 * height, x, y)
        if (x, y) in taken or spot.grown(1).points() & taken or crown.points() & keep_clear:
            continue
        taken |= spot.grown(spacing).points()
        yield chance.choice(names), (round(position[0], 2), round(position[1], 2))


def lamps_object():
    """The street lamps, a group for each zone, so that a closed zone's stay dark."""
    lamps = Element("Object", name="Lamps")
    for zone in plan.ZONES:
        group = lamps.add("Object", name=f"Zone{zone.id}")
        for position in _lamp_positions(zone):
            lamp = _thing("Lamp", position, with_="Lamp")
            lamp.add("SpriteRenderer", name="Light", sprite="Scene1/Scenery/LampGlow",
                     layer="Floor0", order=STREET_ORDER + 1, lit=False, active=False)
            group.append(lamp)
    return lamps


def scenery_object():
    root = Element("Object", name="Scenery")
    for zone in plan.ZONES:
        root.append(_thing("Station", corner, sortOffset=-1.2) for corner in zone.stations)
        root.append(_thing("Bin", plan.moved(corner, 5, 1)) for corner in zone.stations)
        root.append(_thing("PostBox", zone.street_at(-4, -ground.HALF - ground.PAVEMENT - 0.5)))
    for centre in plan.FOUNTAINS:
        root.append(_thing("Fountain", centre),
                    _thing("Bench", plan.moved(centre, -1.5, -6), sortOffset=-0.4),
                    _thing("Bench", plan.moved(centre, -6, -1.5), sortOffset=-0.4, flipX=True))
    for i, (corner, _, _) in enumerate(plan.PONDS):
        root.append(_thing(f"Pond{i}", corner, layer="Ground", order=20))
    root.append(_thing(house, corner, sortOffset=-2) for corner, house in NEIGHBOURS.items())

    built = ground.PLOTS + ground.SUPPLY_ROOMS + ground.STATIONS + ground.PONDS
    houses = [Area.at(corner, 9, 7).grown(1) for corner in NEIGHBOURS]
    solid = ground.PAVED_POINTS | ground.points_of(built + houses) | _under_blocks()
    keep_clear = ground.points_of(built + ground.STREETS + ground.FOUNTAINS + ground.SQUARES)
    chance = random.Random(7)
    trees = ["Tree", "TreeWide", "TreePale"] * 2 + list(TREES)
    taken = set(solid)
    for names, count, spacing, height in ((trees, 1100, 3, 3), (list(SHRUBS), 500, 1, 1),
                                          (list(FLOWERS), 1600, 1, 0)):
        root.append(_thing(*each) for each in
                    _scatter(chance, names, count, spacing, height, taken, keep_clear))
    root.append(_thing(*each, layer="Ground", order=-1) for each in
                _scatter(chance, list(PATCHES), 700, 3, 0, set(solid), set()))
    return root


def build(out):
    for pictures in (TREES, SHRUBS, FLOWERS, PATCHES, HOUSES, FURNITURE):
        for name, draw in pictures.items():
            out.picture(f"Scene1/Scenery/{name}", draw())
