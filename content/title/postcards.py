"""A postcard of each district, for the list of districts and the loading panel."""

import random

from art import scenery, structures, vehicles
from drawing import Gradient, Iso, Picture, circle, clip, group, polygon, rect, star, stroke
from drawing.palette import (BLUE, CREAM, GLASS, LEAF, NAVY, ORANGE, PAVING, PINK, PURPLE, RED,
                             SLATE, TEAL, WATER, WHITE, WOOD, YELLOW)
from title.diorama import at, flat, plinth, road, standing

WIDTH, HEIGHT, SIDE = 820, 520, 22
SNOW = "#F4F9FF"


def _disc(x, y, radius, color):
    return circle(x, y, radius, color, stroke=None)


def _specks(count, radius):
    return [_disc(random.uniform(20, WIDTH - 20), random.uniform(20, HEIGHT - 20),
                  random.uniform(radius / 2, radius), WHITE) for _ in range(count)]


def _suburb():
    return ("#8FD3F4", "#EAF8E4"), _disc(700, 96, 52, YELLOW), group(
        plinth(SIDE), flat(rect(0, 13.5, SIDE, 2, PAVING, stroke=None)), road(SIDE),
        at(4, 2, structures.house(8, 7, 2, CREAM, RED)),
        at(14.5, 3, structures.house(6, 6, 1, "#FFF0C9", TEAL)),
        standing((1.5, 11, scenery.tree()), (20, 12, scenery.tree(PINK, WHITE)),
                 (12, 12.5, scenery.bush(LEAF, PINK)), (10, 18.5, vehicles.taxi("right"))))


def _tower(width, storeys, color):
    s = Iso()
    height = storeys * 1.1 + 0.5
    with s.together():
        s.box(0, 0, 0, width, width, height, color)
        s.box(0.6, 0.6, height, width - 1.2, width - 1.2, 0.3, SLATE)
        for face in (s.at(y=width), s.at(x=width, facing="right")):
            face.front(0, [rect(0.55 + 1.5 * i, 0.5 + 1.1 * j, 0.9, 0.65,
                                random.choice((YELLOW, YELLOW, GLASS, NAVY)), stroke=None)
                           for i in range(int(width / 1.5)) for j in range(storeys)])
    return s.drawing()


def _city():
    return ("#2E3566", "#9A74B8"), group(_specks(36, 3), _disc(120, 96, 44, CREAM)), group(
        plinth(SIDE, "#B9BCD0", SLATE), road(SIDE), at(2, 1, _tower(6.5, 6, PURPLE)),
        at(1, 9.5, _tower(5, 4, TEAL)), at(13.5, 1, _tower(6.5, 7, BLUE)),
        at(10, 9.5, _tower(5, 3, PINK)),
        standing((19.5, 14, scenery.street_lamp()), (6, 18.5, vehicles.neon_taxi("right")),
                 (16, 17, vehicles.car("back_left"))))


def _boat():
    return group(polygon([(0, -40), (0, -330), (150, -60)], WHITE),
                 polygon([(-16, -60), (-16, -260), (-120, -60)], ORANGE),
                 polygon([(-150, -40), (170, -40), (110, 24), (-105, 24)], RED, 10))


def _bay():
    ripples = [at(x, y, stroke("M-50 0Q-25 -16 0 0Q25 16 50 0", WHITE, 9))
               for x, y in ((3, 17), (8, 20), (19, 20), (19, 16))]
    return ("#F59A8B", "#FFE6A8"), _disc(660, 190, 104, "#FFF3C4"), group(
        plinth(SIDE, "#F7E3B0"), flat(rect(0.4, 13.5, SIDE - 0.8, 8.1, WATER, 1.3, stroke=WHITE)),
        ripples, at(2, 2, structures.house(7, 6, 2, WHITE, BLUE)),
        at(12.5, 1.5, structures.house(6, 5, 1, CREAM, ORANGE)),
        standing((19.5, 10, scenery.parasol_table()), (12, 11, scenery.parasol_table(TEAL)),
                 (1.5, 11, scenery.tree(LEAF, ORANGE)), (13, 18.5, _boat())))


def _valley():
    # The two slopes overlap at their feet, or the pale sky shows through a notch between them.
    peaks = [group(polygon([(x - 330, 540), (x, y), (x + 330, 540)], "#7C95C4", 14, stroke=None),
                   polygon([(x - 52, y + 78), (x, y), (x + 52, y + 78), (x + 16, y + 62),
                            (x - 10, y + 84)], WHITE, 10, stroke=None))
             for x, y in ((130, 90), (690, 70))]
    snowman = group(circle(0, -60, 66, WHITE), circle(0, -156, 46, WHITE),
                    rect(-44, -124, 88, 20, RED, 10), star(0, -60, 14, ORANGE, stroke=None),
                    _disc(-16, -164, 6, SLATE).paired())
    return ("#7FA6D9", "#EAF2FA"), group(peaks, _specks(60, 5)), group(
        plinth(SIDE, SNOW, "#A9B4C8"), road(SIDE),
        at(3, 2, structures.house(8, 7, 2, WOOD, SNOW)),
        at(14, 2.5, structures.house(6, 6, 1, "#DB8468", SNOW)),
        standing((1.5, 11.5, scenery.conifer()), (4.5, 13.5, scenery.conifer()),
                 (20.3, 11.5, scenery.conifer()), (14, 13, snowman),
                 (9, 18.5, vehicles.van("right", RED))))


def _postcard(sky, backdrop, land):
    window = rect(14, 14, WIDTH - 28, HEIGHT - 28, Gradient(*sky), 26, stroke=None)
    return Picture(group(rect(3, 3, WIDTH - 6, HEIGHT - 6, WHITE, 36, width=5), window,
                         clip(backdrop, window), land.fit(40, 26, WIDTH - 80, HEIGHT - 52)),
                   size=(WIDTH, HEIGHT), line=1.8)


def build(out):
    for name, view in (("Suburb", _suburb), ("City", _city), ("Bay", _bay), ("Valley", _valley)):
        out.picture(f"Scene1/SceneIcon/{name}", _postcard(*view()))
