"""The rent panel's maps: for each zone a toy town, with a landmark for each of its areas."""

from art import ground, scenery, structures, vehicles
from art.structures import storeys, tiled_roof
from districts.area_maps import WIDTH, Maps, write
from drawing import circle, line, path, rect, star, tint
from drawing.palette import (BLUE, BRICK, COIN, CREAM, GRASS, GREEN, INK, NAVY, ORANGE, PINK, PURPLE,
                             RED, SLATE, STONE, TEAL, WATER, WHITE, WOOD, YELLOW)


def _house(s, x, y, w, d, count, wall, roof):
    storeys(s.at(x, y), w, d, count, wall, tint(roof, 0.15), height=2.6, entrance=0)
    tiled_roof(s.at(x, y, 2.6 * count), w, d, roof)


def _flats(s, x, y, w, d, count, wall, trim):
    storeys(s.at(x, y), w, d, count, wall, trim, height=2.6, entrance=0)
    s.box(x - 0.2, y - 0.2, 2.6 * count, w + 0.4, d + 0.4, 0.25, trim, top=STONE)


def _stall(s, x, y, color):
    s.box(x, y, 0, 3, 2, 0.9, WOOD)
    for u in (0.1, 2.7):
        s.box(x + u, y + 1.7, 0.9, 0.2, 0.2, 1, WHITE)
    for stripe in range(5):
        s.roof(x - 0.25 + stripe * 0.7, y - 0.3, 1.9, 0.7, 2.6, 0.5, (color, WHITE)[stripe % 2])


def _clock():
    return circle(0, 0, 62, WHITE) + line([(0, -40), (0, 0), (28, 12)], INK, 10)


def school(s):
    _house(s, 1, 1, 11, 5, 1, CREAM, RED)
    s.box(5, 6.6, 0, 3, 2.4, 4.2, BRICK)
    s.roof(4.6, 6.2, 4.2, 3.8, 3.2, 1.1, NAVY, hip=1.8)
    s.hang(6.5, 9, 3.2, _clock().scale(0.8))
    s.hang(6.5, 9, 0, rect(-36, -130, 72, 130, WOOD, (36, 36, 0, 0)))
    s.sprite(1.5, 10.5, 0, scenery.tree().scale(0.8))
    s.sprite(11.5, 10, 0, scenery.bush(flower=PINK))


def lodgings(s):
    _flats(s, 1, 1, 5, 6, 2, "#CFE6F7", BLUE)
    _flats(s, 7, 1, 5, 6, 1, "#FFE9A8", ORANGE)
    s.sprite(7, 10.5, 0, vehicles.van("left"))
    s.sprite(1.5, 10.5, 0, scenery.tree().scale(0.8))


def shops(s):
    _flats(s, 1, 1, 6, 5, 2, "#F9D3E0", PURPLE)
    _flats(s, 7.6, 1, 4.4, 5, 1, CREAM, TEAL)
    s.sprite(9.8, 3.5, 2.85, star(0, -90, 100, COIN, r=8))
    for x, color in ((1.5, RED), (5.3, ORANGE), (9.1, TEAL)):
        _stall(s, x, 9.5, color)


def alley(s):
    _house(s, 1, 1, 5, 5, 1, WHITE, SLATE)
    _house(s, 7.4, 1, 5, 5, 1, STONE, SLATE)
    for x, y in ((1, 11), (11.5, 9)):
        s.sprite(x, y, 0, scenery.tree(GREEN).scale(1.15))
    s.sprite(5, 10, 0, scenery.bench())


def market(s):
    _house(s, 1, 1, 10, 4, 1, CREAM, TEAL)
    for x, color in ((1.5, GREEN), (5.3, RED), (9.1, YELLOW)):
        _stall(s, x, 7.2, color)
    s.box(0.5, 10.6, 0, 12, 2, 0.08, STONE, r=0.8, top=WATER)


def clinic(s):
    _flats(s, 1, 1, 6, 6, 2, WHITE, TEAL)
    s.sprite(4, 4, 5.45, circle(0, -60, 74, WHITE), line([(-40, -60), (40, -60)], GREEN, 28),
             line([(0, -100), (0, -20)], GREEN, 28))
    _house(s, 8, 2, 4, 5, 1, "#FCD0DC", RED)
    s.sprite(7, 10.3, 0, scenery.fountain().scale(0.8))


def observatory(s):
    with s.together():
        s.cylinder(4, 6.5, 0, 3.8, 0.5, STONE, top=GRASS)
        s.cylinder(4, 6.5, 0.5, 2.8, 2.2, CREAM)
        dome = path("M-198 0C-198 -270 198 -270 198 0C198 130 -198 130 -198 0Z", NAVY)
        s.sprite(4, 6.5, 2.7, rect(-30, -190, 60, 190, WHITE, 10).rotate(40).move(70, -110), dome,
                 star(-50, -40, 56, COIN, r=4), star(70, 10, 30, WHITE, r=3),
                 rect(-40, 170, 80, 146, WOOD, (40, 40, 0, 0)))
    _house(s, 8.4, 1, 4, 4, 1, "#FFE9A8", PURPLE)
    s.sprite(11, 10.5, 0, scenery.conifer().scale(0.8))


# By zone, in the order of its areas: the landmark, and its block of the town.
AREAS = {
    1: ((school, (-1, -1)), (lodgings, (-1, 0)), (shops, (0, -1))),
    2: ((alley, (-1, 0)), (market, (0, -1))),
    3: ((clinic, (-1, 0)), (observatory, (0, -1))),
}
FOLIAGE = {1: (GREEN, GREEN, PINK), 2: (GREEN, ORANGE, YELLOW), 3: (TEAL, PINK, GREEN)}


def _park(scene, corner, block, zone):
    """A free block: a pond in two of them, and trees."""
    i, j = block
    if block in ((0, 0), (-1, -1)):
        scene.floor(0, ground.pond(corner[0] + 3, corner[1] + 3, 7, 7))
        spots = ((1.5, 11), (11, 1.5))
    else:
        spots = ((3, 3), (10, 4.5), (4, 10))
    return [(corner[0] + u, corner[1] + v,
             scenery.tree(FOLIAGE[zone][(i + 2 * j + n) % 3]).scale(0.8))
            for n, (u, v) in enumerate(spots)]


MAPS = Maps(AREAS, {1: (WIDTH / 2, 530), 2: (WIDTH / 2, 460), 3: (WIDTH / 2, 460)}, _park)


def build(out):
    write(out, MAPS)
