"""The fabric of a shop or an amenity: floor, walls or fence, awning, signs and the waiting line.

`k` is a VenueLook. A room runs from (0, 0) to (width, depth), with its gate in the side y = depth.
"""

from art import props, rooms, scenery, structures
from art.furniture.parts import carton, inlay, patch
from art.ui import people, things, treasure
from art.venues.goods import standing
from drawing import Iso, circle, clip, ellipse, group, line, path, rect, shade, star, tint
from drawing.palette import (CREAM, DARK_WOOD, DISABLED, GO, GOLD, NAVY, PALE_WOOD, PAVING, RED,
                             STEEL, STONE, WHITE, WOOD, YELLOW)

HEIGHT = 3.3
GATE = 3  # Cells, at the near end of the front.
_KERB = 0.25


def forecourt(s, k, size, depth):
    """The paving between a room's front, at y = depth, and the street."""
    color = tint(k.theme.fabric, 0.72)
    s.floor(0, rect(0, depth, size, size - depth, shade(PAVING, 0.98), 0.3, stroke=STONE),
            [patch(x + 0.08, y + 0.08, 0.84, 0.84, color, 0.1) for x in range(size)
             for y in range(depth, size) if k.stage > 1 and (x + y) % 2],
            inlay(size - GATE + 0.3, depth + 0.4, GATE - 0.6, (1.3, 1.3, 3.4)[k.stage - 1],
                  (WOOD, k.fabric, RED)[k.stage - 1], 0.15))


def floor(s, k, width, depth):
    area = rect(0, 0, width, depth, k.theme.floor)
    flooring = "planks" if k.stage == 1 else k.theme.flooring
    s.floor(0, area, clip(rooms.FLOORINGS[flooring](width, depth, k.theme.floor), area))
    if k.stage == 3:
        s.floor(0, rect(1.7, 1.7, width - 2.4, depth - 2.4, None, 0.4, stroke=k.fabric, width=9),
                rect(2, 2, width - 3, depth - 3, None, 0.3, stroke=GOLD, width=3))


def kerbs(s, k, width, depth):
    """The stumps of the two front walls."""
    s.box(width - _KERB, 0, 0, _KERB, depth, 0.24, k.fabric, top=CREAM)
    s.box(0, depth - _KERB, 0, width - GATE, _KERB, 0.24, k.fabric, top=CREAM)


def _awning(s, k, start, end):
    count = round(end - start)
    step = (end - start) / count
    top, low, reach = HEIGHT, HEIGHT - 0.42, 1.15
    for i in range(count):
        x = start + i * step
        color = WHITE if i % 2 else k.theme.fabric
        s.sheet([(x, 0, top), (x + step, 0, top), (x + step, reach, low), (x, reach, low)], color,
                width=2)
        hem = 0.3 if k.stage > 1 else 0.02
        s.front(reach, rect(x, low - 0.24, step, 0.24, shade(color, 0.92), (hem, hem, 0, 0),
                            width=2))
    if k.stage == 3:
        s.rod([(start, reach, low), (end, reach, low)], GOLD, 5)


def _board(k):
    """The sign, with the middle of its lower edge at the origin: the emblem among the goods."""
    half = (150, 175, 200)[k.stage - 1]
    frame = (WOOD, WHITE, GOLD)[k.stage - 1]
    beside = [standing(good, 58).move(side * x, -20)
              for good, x in zip(k.goods[::-1], (150, 98) if k.stage == 3 else (half - 50, ))
              for side in (-1, 1)]
    bulbs = [circle(x, y, 5, "#FFF6C2", width=1.5) for x in range(-half + 16, half, 23)
             for y in (-94, -6)]
    return group(rect(-half, -100, 2 * half, 100, frame, 18),
                 rect(-half + 11, -89, 2 * half - 22, 78, k.theme.fabric, 10, width=2),
                 k.stage == 3 and bulbs, beside)


def sign(s, k, x, z):
    s.hang(x, 0, z, _board(k))
    stars = [star(0, -88, 15, YELLOW, r=2, width=2).rotate(26 * (i - (k.stage - 1) / 2))
             for i in range(k.stage)]
    medal = group(stars, circle(0, 0, 72, (WOOD, WHITE, GOLD)[k.stage - 1]),
                  circle(0, 0, 62, CREAM, width=2), k.emblem.fit(-46, -46, 92, 92))
    s.sprite(x, 0, z + 0.72, medal)


def walls(s, k, width, depth):
    left = s.at(facing="right")
    left.box(-rooms.WALL, -rooms.WALL, 0, depth + rooms.WALL, rooms.WALL, HEIGHT, k.fabric,
             top=CREAM)
    s.box(0, -rooms.WALL, 0, width, rooms.WALL, HEIGHT, k.fabric, top=CREAM)
    for side, length, light in ((left, depth, 0.95), (s, width, 1)):
        rooms.papered_wall(side, k.theme, length, HEIGHT, light)
        dado = (0.45, 0.9, 0.9)[k.stage - 1]
        side.front(0, inlay(0, 0, length, dado, shade(tint(k.fabric, 0.4), light), 0),
                   inlay(0, dado, length, 0.08, GOLD if k.stage == 3 else WHITE, 0))
    rooms.window(left, 2.7, 1.1, 110, 120)
    for i, good in enumerate(k.goods[:3] if depth > 12 else k.goods[:2]):
        left.hang(6.2 + 4 * i, 0, 2.3, circle(0, -30, 32, k.fabric, width=2),
                  circle(0, -30, 26, CREAM, width=1.5), standing(good, 38).move(0, -13))
    if k.stage > 1:
        for x in range(4, depth - 3, 4):
            left.hang(x + 2, 0, 3.25, props.bunting(220).move(-110, 0))
    sign(s, k, width / 2, HEIGHT)
    _awning(s, k, 1.2, width)


def fence(s, k, width, depth):
    """For a place in the open air: pickets, then railings, then a hedge, and the sign on posts."""
    for x in (width / 2 - 1.8, width / 2 + 1.8):
        s.rod([(x, 0, 0), (x, 0, 2.3)], (WOOD, WHITE, GOLD)[k.stage - 1], 10)
    for facing, length in (("right", depth), ("left", width)):
        if k.stage == 2:
            structures.railing(s.at(facing=facing), (0, 0, 0), (length, 0, 0), rail=k.fabric)
        else:
            s.sprite(0, 0, 0, (scenery.fence if k.stage == 1 else scenery.hedge)(length, facing))
    if k.stage > 1:
        s.rod([(0.1, 0.1, 0), (0.1, 0.1, 3)], WHITE, 7)
        s.rod([(width, 0.1, 0), (width, 0.1, 3)], WHITE, 7)
        span = (width / 2 - 2.5) * 56
        for x in (0.1, width / 2 + 2.5):
            s.hang(x, 0, 2.95, props.bunting(span, 26))
    sign(s, k, width / 2, 2.2)


def rope(s, k):
    """One place of the waiting line."""
    post = k.by(PALE_WOOD, WOOD, STEEL, WHITE, GOLD)
    cord = k.by("#D9C7A3", WHITE, k.fabric, k.fabric, k.fabric, RED)
    s.hang(0, 0, 0.56, path("M-56 0Q0 34 56 0", None, stroke=cord,
                            width=k.by(3, 4, 5, 6)).outlined(1.6))
    for x in (-1, 1):
        with s.together():
            if k.level >= 4:
                s.cylinder(x, 0, 0, 0.22, 0.2, k.fabric if k.level < 6 else GOLD, 0.3)
            else:
                s.cylinder(x, 0, 0, 0.22, 0.04, post)
            s.rod([(x, 0, 0.1), (x, 0, 0.6)], post, 6)
            if k.level >= 5:
                s.sprite(x, 0, 0.2, props.blossom(-9, -4, k.accent, 9),
                         props.blossom(9, -2, WHITE, 9))
            if k.level >= 2:
                s.ball(x, 0, 0.65, 0.07, post)


def queue_marker():
    """White, for the game to tint."""
    return group(ellipse(0, 0, 44, 22, WHITE, stroke=None, opacity=0.75),
                 ellipse(0, 0, 44, 22, None, stroke=WHITE, width=5))


def unbuilt_point():
    s = Iso()
    s.floor(0, rect(-1.2, -0.8, 2.4, 1.8, WHITE, 0.3, stroke=DISABLED, opacity=0.5))
    carton(s, -0.8, -0.4, 0, 0.9, 0.8, 0.42)
    carton(s, 0.2, -0.2, 0, 0.7, 0.7, 0.3)
    carton(s, -0.7, -0.3, 0.42, 0.65, 0.6, 0.28)
    return s.drawing()


def door_board(is_open):
    """The board on the pavement: a sun by day and a moon after hours."""
    s = Iso()
    with s.together():
        s.shadow(-0.7, -0.4, 1.5, 0.8)
        s.rod([(0.6, -0.4, 0), (0.6, 0, 0.9)], DARK_WOOD, 5)
        s.box(-0.7, 0, 0, 1.4, 0.1, 1.05, WOOD)
        s.hang(0, 0.1, 0.58, rect(-32, -38, 64, 76, GO if is_open else NAVY, 6, width=2),
               standing(things.sun() if is_open else things.moon(), 50).move(0, 25))
    return s.drawing()


def shut_gate():
    s = Iso()
    structures.barrier(s, -1.2, 0, 2.4)
    return s.drawing()


def balloon(picture):
    """Asks for one more of something, with its tip at the origin."""
    outline = path("M0 0L-18 -26H-46Q-70 -26 -70 -50V-122Q-70 -146 -46 -146H46Q70 -146 70 -122V-50"
                   "Q70 -26 46 -26H18Z", WHITE, width=5)
    plus = line([(-10, 0), (10, 0)], WHITE, 7)
    return group(outline, picture.scale(0.82).move(-4, -86),
                 group(circle(0, 0, 22, GO), plus, plus.rotate(90)).move(42, -54))


def darkness(width, depth):
    return rooms.veil(width, depth, "#2B2F55", 0.3, HEIGHT)


def stage_icon(stage):
    stars = [treasure.gold_star().scale(0.36).move(40 * (i - (stage - 1) / 2), 44)
             for i in range(stage)]
    return group(things.shop().move(0, -10), stars)


def places_icon(emblem, count):
    """An emblem over a row of visitors."""
    row = [
        standing(people.person(props.BRIGHTS[i * 3 % 8]), 36).move(17 * (i - (count - 1) / 2), 66)
        for i in range(count)]
    return group(emblem.fit(-50, -60, 100, 100), row)
