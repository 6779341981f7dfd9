"""The child's room: painted white wood in mint, peach and lemon, with round corners and little
stars on everything."""

import math

from art import props
from decor import face_star, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import INK, WHITE
from house.sets.joinery import doors, knob, peg_legs
from house.sets.kit import bed, books_row, chest, headboard, pieces, pillow, shade_cone, sparkle
from house.sets.kit import write

MINT, PEACH, LEMON, SKY = "#BFE3D0", "#F6C3A6", "#F7E08A", "#A9D3F0"
CHALK, BERRY, GRASS, COCOA = "#F4EEE4", "#E58CA0", "#8CC77A", "#A8774F"
FLOOR, LOW, WALL = "floor", "low", "wall"
SEAT, TABLE, BED, STORE, PLANT, ART, RUG, LAMP, ORNAMENT = 1, 2, 3, 4, 6, 7, 10, 12, 13


def stars(v, y, x, z, w, color, count=3):
    """The set's motif along a front: a few five-pointed stars."""
    v.front(y, [face_star(x + w * (i + 0.5) / count, z, 0.07, color, stroke=None)
                for i in range(count)])


def _bunk(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.05, 2.0, 3.9, 0.2)
    for x in (0.1, 2.0):
        for y in (0.1, 3.85):
            v.box(x, y, 0, 0.12, 0.12, 2.35, CHALK, 0.03)
    for z, quilt in ((0.2, MINT), (1.35, PEACH)):
        v.box(0.15, 0.15, z, 1.9, 3.75, 0.14, CHALK, 0.03)
        v.box(0.2, 0.2, z + 0.14, 1.8, 3.65, 0.14, WHITE, 0.05)
        pillow(v, 1.1, 0.4, z + 0.3, WHITE, 60, 20)
        v.box(0.2, 1.0, z + 0.2, 1.8, 2.85, 0.12, quilt, 0.04, top=tint(quilt, 0.1))
    # The top bunk's guard rail, and the ladder up its foot.
    v.box(0.15, 0.1, 1.6, 1.9, 0.1, 0.5, CHALK, 0.03)
    v.box(0.15, 3.85, 1.6, 1.1, 0.1, 0.4, CHALK, 0.03)
    for x in (1.35, 1.95):
        v.rod([(x, 4.0, 0), (x, 4.0, 1.9)], LEMON, 6)
    for i in range(4):
        v.rod([(1.35, 4.0, 0.35 + i * 0.4), (1.95, 4.0, 0.35 + i * 0.4)], LEMON, 5)
    stars(v, 3.95, 0.2, 1.8, 1.0, LEMON, 2)


def _cot(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 2.8, 0.2)
    for x in (0.1, 1.8):
        for y in (0.1, 2.8):
            v.box(x, y, 0, 0.1, 0.1, 1.0, CHALK, 0.03)
            v.ball(x + 0.05, y + 0.05, 1.06, 0.06, SKY)
    v.box(0.15, 0.15, 0.3, 1.7, 2.7, 0.16, WHITE, 0.05)
    v.box(0.2, 1.2, 0.46, 1.6, 1.6, 0.06, SKY, 0.05)
    for y in (0.1, 2.8):
        v.box(0.15, y, 0.95, 1.7, 0.1, 0.06, CHALK)
        for i in range(8):
            v.rod([(0.3 + i * 0.2, y + 0.05, 0.3), (0.3 + i * 0.2, y + 0.05, 0.95)], CHALK, 3)
    for x in (0.1, 1.8):
        v.box(x, 0.15, 0.95, 0.1, 2.7, 0.06, CHALK)
    v.sprite(1.0, 0.8, 0.46, props.teddy(PEACH).scale(0.9))


def _car_bed(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.9, 3.9, 0.4)
    v.box(0.1, 0.1, 0.08, 1.8, 3.8, 0.42, BERRY, 0.4, top=tint(BERRY, 0.1))
    for y in (0.6, 3.2):
        for x in (0.1, 1.9):
            v.sprite(x, y, 0.16, circle(0, 0, 17, "#444A55", width=2), circle(0, 0, 7, CHALK))
    v.box(0.25, 0.6, 0.5, 1.5, 2.6, 0.12, WHITE, 0.05)
    v.box(0.25, 1.4, 0.55, 1.5, 1.8, 0.1, SKY, 0.05)
    pillow(v, 1.0, 0.85, 0.64, WHITE, 70, 20)
    v.slab(0.1, 0.1, 0.5, 1.8, 0.45, 0.5, BERRY, 0.3)
    v.front(0.55, rect(0.35, 0.6, 1.3, 0.28, SKY, 0.1, width=2))
    v.front(3.9, circle(0.45, 0.3, 0.1, LEMON, width=2), circle(1.55, 0.3, 0.1, LEMON, width=2),
            rect(0.75, 0.2, 0.5, 0.14, CHALK, 0.04, width=1.6))


def _toy_chest(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 0.9)
    v.box(0.1, 0.15, 0, 1.8, 0.8, 0.5, MINT, 0.08, top=tint(MINT, 0.2))
    v.front(0.95, rect(0.2, 0.08, 1.6, 0.34, tint(MINT, 0.15), 0.08, stroke=shade(MINT, 0.7),
                       width=1.6), face_star(1.0, 0.26, 0.09, LEMON, width=1.2))
    # The lid stands open and toys peep out.
    v.sheet([(0.1, 0.15, 0.5), (1.9, 0.15, 0.5), (1.9, 0.05, 1.0), (0.1, 0.05, 1.0)], PEACH,
            stroke=INK, width=2)
    v.sprite(0.6, 0.5, 0.45, props.teddy(COCOA).scale(0.9))
    v.sprite(1.3, 0.55, 0.45, circle(0, -12, 12, BERRY, width=2),
             path("M-12 -12Q0 -4 12 -12", None, stroke=WHITE, width=2))
    v.sprite(1.6, 0.5, 0.45, rect(-8, -14, 16, 14, SKY, 2, width=1.6))


def _kid_desk(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 1.0)
    for x in (0.15, 1.75):
        v.box(x, 0.15, 0, 0.1, 0.85, 0.55, LEMON, 0.04)
    v.box(0.1, 0.1, 0.55, 1.8, 0.95, 0.06, CHALK, 0.1, top=WHITE)
    v.box(0.3, 0.1, 0.61, 1.4, 0.12, 0.4, CHALK, 0.05)
    v.front(0.22, [circle(0.5 + i * 0.25, 0.85, 0.06, color, stroke=None)
                   for i, color in enumerate((BERRY, SKY, GRASS, LEMON, PEACH))])
    v.sprite(0.6, 0.6, 0.61, rect(-18, -2, 36, 4, WHITE, 1, width=1.4))
    v.sprite(1.4, 0.45, 0.61, props.cup(SKY), [line([(x, -14), (x + 2, -30)], color, 3)
                                               for x, color in ((-3, BERRY), (2, GRASS))])


def _kid_chair(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.2)
    peg_legs(v, 0.2, 0.25, 0.6, 0.6, 0.28, CHALK, 0.03)
    v.box(0.2, 0.25, 0.28, 0.6, 0.6, 0.06, PEACH, 0.12)
    v.slab(0.2, 0.2, 0.34, 0.6, 0.06, 0.42, CHALK, 0.3)
    v.front(0.26, face_star(0.5, 0.55, 0.09, LEMON, width=1.2))


def _rocking_horse(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 1.8, 0.6, 0.3)
    for y in (0.3, 0.7):
        v.rod([(0.1, y, 0.15), (0.5, y, 0.02), (1.5, y, 0.02), (1.9, y, 0.15)], COCOA, 6, 60)
        for x in (0.6, 1.4):
            v.rod([(x, y, 0.03), (x + (0.15 if x < 1 else -0.15), 0.5, 0.45)], CHALK, 5)
    v.box(0.55, 0.38, 0.42, 0.9, 0.24, 0.24, CHALK, 0.12)
    v.sprite(1.0, 0.62, 0.55, path("M-18 -6Q0 -14 18 -6L14 4H-14Z", BERRY, width=2))
    # The head and neck, with a wool mane.
    v.front(0.62, path("M0.55 0.6L0.4 0.95Q0.3 1.1 0.18 1.05L0.12 0.98Q0.25 0.92 0.3 0.85"
                       "L0.4 0.6Z", CHALK, width=2),
            circle(0.28, 1.0, 0.025, INK, stroke=None),
            [circle(0.45 + i * 0.04, 0.75 + i * 0.07, 0.05, PEACH, stroke=None)
             for i in range(3)])
    v.front(0.62, path("M1.45 0.6Q1.7 0.7 1.75 0.45", None, stroke=PEACH, width=5))


def _teepee(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 1.8, 0.8)
    v.cylinder(1.0, 1.0, 0, 0.85, 1.7, CHALK, 0.06)
    v.front(1.0, polygon([(0.75, 0), (1.0, 0.9), (1.25, 0)], shade(CHALK, 0.55),
                         stroke=None),
            polygon([(0.55, 0), (0.98, 1.0), (0.75, 0)], MINT, width=1.6),
            polygon([(1.45, 0), (1.02, 1.0), (1.25, 0)], MINT, width=1.6),
            [polygon([(0.55 + i * 0.18, 0.5), (0.64 + i * 0.18, 0.6), (0.73 + i * 0.18, 0.5)],
                     (LEMON, BERRY, SKY, PEACH, LEMON)[i], stroke=None) for i in (0, 1, 3, 4)])
    for dx, dy in ((-0.1, -0.05), (0.1, -0.05), (0, 0.1)):
        v.rod([(1.0, 1.0, 1.7), (1.0 + dx * 2, 1.0 + dy * 2, 2.1)], COCOA, 4)


def _blocks(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.2, 0.7, 0.6, 0.1)
    for x, y, z, color in ((0.2, 0.35, 0, BERRY), (0.55, 0.35, 0, SKY), (0.38, 0.4, 0.3, LEMON),
                           (0.3, 0.5, 0.6, GRASS)):
        v.box(x, y, z, 0.3, 0.3, 0.3, color, 0.02)
    v.front(0.65, face_star(0.35, 0.15, 0.08, WHITE, stroke=None), circle(0.7, 0.15, 0.07, WHITE,
                                                                     stroke=None))


def _teddy(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.3, 0.5, 0.45, 0.25)
    v.sprite(0.5, 0.55, 0, props.teddy(COCOA).scale(1.8))
    v.sprite(0.5, 0.55, 0.28, path("M-8 0L0 -4L8 0L0 4Z", BERRY, width=1.4))


def _bookshelf(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 0.8)
    for x in (0.1, 1.8):
        v.box(x, 0.1, 0, 0.1, 0.8, 1.2, SKY, 0.03)
    # Slings of canvas show the covers, as a child finds a book by its picture.
    for i, z in enumerate((0.15, 0.55, 0.95)):
        v.box(0.2, 0.6 - i * 0.15, z, 1.6, 0.25, 0.05, CHALK)
        v.sheet([(0.2, 0.3 - i * 0.15, z + 0.3), (1.8, 0.3 - i * 0.15, z + 0.3),
                 (1.8, 0.85 - i * 0.15, z + 0.05), (0.2, 0.85 - i * 0.15, z + 0.05)],
                tint(MINT, 0.3), stroke=INK, width=1.5)
        for j, color in enumerate(((BERRY, LEMON, PEACH), (SKY, GRASS, BERRY),
                                   (LEMON, PEACH, SKY))[i]):
            v.sheet([(0.35 + j * 0.5, 0.7 - i * 0.15, z + 0.1), (0.7 + j * 0.5,
                                                                 0.7 - i * 0.15, z + 0.1),
                     (0.7 + j * 0.5, 0.5 - i * 0.15, z + 0.38), (0.35 + j * 0.5,
                                                                  0.5 - i * 0.15, z + 0.38)],
                    color, stroke=INK, width=1.4)


def _road_rug(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.15, 0.15, w - 0.3, h - 0.3, GRASS, 0.2, width=2),
            rect(0.6, 0.6, w - 1.2, h - 1.2, None, 0.5, stroke="#7A7F88", width=14),
            [rect(0.9 + i * 0.45, 0.57, 0.2, 0.06, WHITE, stroke=None)
             for i in range(int((w - 1.6) / 0.45))],
            rect(1.1, 1.0, 0.6, 0.5, BERRY, 0.05, width=1.5),
            polygon([(1.05, 1.5), (1.4, 1.75), (1.75, 1.5)], LEMON, width=1.5),
            circle(w - 1.1, h - 1.2, 0.25, shade(GRASS, 0.8), stroke=None),
            circle(w - 1.4, h - 1.0, 0.18, shade(GRASS, 0.75), stroke=None))


def _play_mat(s, w, h):
    v = floor_view(s, w, h)
    colors = (BERRY, LEMON, SKY, MINT)
    v.floor(0.01, [rect(0.1 + i * (w - 0.2) / 2, 0.1 + j * (h - 0.2) / 2, (w - 0.2) / 2,
                        (h - 0.2) / 2, colors[(i + 2 * j) % 4], 0.04, width=1.6)
                   for i in range(2) for j in range(2)],
            [circle(0.1 + (i + 0.5) * (w - 0.2) / 2, 0.1 + (j + 0.5) * (h - 0.2) / 2, 0.2,
                    WHITE, stroke=None, opacity=0.7) for i in range(2) for j in range(2)])


def _star_mobile(s, w, h):
    v = wall_view(s, w)
    v.rod([(0.2, 0.01, 1.4), (0.6, 0.4, 1.4)], CHALK, 4)
    v.rod([(0.3, 0.4, 1.4), (0.9, 0.4, 1.4)], CHALK, 3)
    for x, drop, color in ((0.32, 0.35, LEMON), (0.6, 0.55, SKY), (0.88, 0.3, BERRY)):
        v.rod([(x, 0.4, 1.4), (x, 0.4, 1.4 - drop)], INK, 1, stroke=None)
        v.sprite(x, 0.4, 1.4 - drop - 0.12, star(0, 0, 12, color, width=1.6))
    v.sprite(0.6, 0.4, 0.62, ellipse(0, 0, 12, 12, WHITE, width=1.6),
             circle(5, -4, 10, SKY, stroke=None))


def _growth_chart(s, w, h):
    """A painted board of rainbow bands with its ticks, the children's heights marked in pencil
    and a giraffe beside it, stretching up to the top."""
    v = wall_view(s, w)
    bands = (BERRY, PEACH, LEMON, GRASS, SKY, "#B9A6E0")
    left, right, low, high = 0.22, 0.8, 0.1, 1.9
    step = (high - low) / len(bands)
    ticks = [line([(left, low + i * 0.15), (left + (0.2 if i % 2 else 0.12), low + i * 0.15)],
                  COCOA, 2) for i in range(1, 12)]
    marks = [group(line([(left, z), (right - 0.1, z)], INK, 1.6),
                   polygon([(right - 0.1, z - 0.05), (right, z), (right - 0.1, z + 0.05)], color,
                           width=1.1)) for z, color in ((0.72, SKY), (1.12, BERRY),
                                                        (1.42, GRASS))]
    spots = [ellipse(x, z, 0.05, 0.04, COCOA, stroke=None)
             for x, z in ((1.2, 0.7), (1.4, 0.76), (1.55, 0.66), (1.3, 0.6), (1.22, 1.0),
                          (1.26, 1.3), (1.3, 1.55))]
    giraffe = group(
        [rect(x, 0.1, 0.07, 0.5, LEMON, 0.02, width=1.4) for x in (1.12, 1.26, 1.48, 1.6)],
        path("M1.08 0.55Q1.08 0.84 1.3 0.84H1.6Q1.72 0.84 1.72 0.64Q1.72 0.52 1.6 0.52H1.12Z",
             LEMON, width=1.8),
        path("M1.14 0.78L1.2 1.72H1.36L1.34 0.78Z", LEMON, width=1.8),
        path("M1.12 1.68Q1.1 1.84 1.26 1.86Q1.48 1.86 1.5 1.74Q1.46 1.64 1.34 1.64Z", LEMON,
             width=1.8),
        line([(1.2, 1.86), (1.18, 1.96)], COCOA, 2.5), line([(1.28, 1.86), (1.3, 1.96)], COCOA,
                                                            2.5),
        circle(1.32, 1.78, 0.018, INK, stroke=None), *spots)
    v.front(0.01, rect(left - 0.04, low - 0.04, right - left + 0.08, high - low + 0.08, CHALK,
                       0.04, width=2),
            [rect(left, low + i * step, right - left, step, color, stroke=None)
             for i, color in enumerate(bands)],
            rect(left, low, right - left, high - low, None, 0.02, stroke=COCOA, width=1.6),
            ticks, marks, giraffe)
    v.front(0.01, face_star((left + right) / 2, high - 0.14, 0.11, WHITE, inner=0.45,
                            width=1.4))



def _cloud_shelf(s, w, h):
    v = wall_view(s, w)
    v.front(0.01, path("M0.2 0.35Q0.1 0.7 0.45 0.7Q0.55 1.0 0.9 0.85Q1.2 1.05 1.45 0.8"
                       "Q1.85 0.8 1.8 0.35Z", WHITE, width=2.5))
    v.box(0.15, 0, 0.3, 1.7, 0.25, 0.06, CHALK)
    v.sprite(0.55, 0.12, 0.36, props.teddy(PEACH).scale(0.6))
    books_row(v, 1.3, 0.12, 0.36, 30, 18, 5)


def _nightlight(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.3, 0.5, 0.4, 0.2)
    v.box(0.3, 0.4, 0, 0.4, 0.2, 0.06, CHALK, 0.06)
    v.sprite(0.5, 0.5, 0.06, circle(0, -26, 30, "#FFF3B8", stroke=None, opacity=0.35),
             path("M-4 -40Q-26 -30 -18 -10Q-8 4 14 -2Q-6 -6 -8 -22Q-8 -34 -4 -40Z", LEMON,
                  width=2), circle(-12, -20, 1.6, INK, stroke=None))


def _stacker(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.cylinder(0.5, 0.5, 0, 0.24, 0.05, COCOA)
    for i, color in enumerate((BERRY, PEACH, LEMON, GRASS, SKY)):
        v.cylinder(0.5, 0.5, 0.05 + i * 0.08, 0.22 - i * 0.03, 0.08, color,
                   0.2 - i * 0.03)
    v.ball(0.5, 0.5, 0.5, 0.07, BERRY)


def _dollhouse(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 0.8)
    v.box(0.15, 0.15, 0, 1.7, 0.7, 1.1, PEACH, 0.02)
    v.roof(0.1, 0.1, 1.1, 1.8, 0.8, 0.5, BERRY)
    v.front(0.85, rect(0.25, 0.05, 0.65, 0.45, shade(PEACH, 0.75), 0.02, stroke=None),
            rect(1.05, 0.05, 0.7, 0.45, shade(PEACH, 0.75), 0.02, stroke=None),
            rect(0.25, 0.6, 1.5, 0.42, shade(PEACH, 0.75), 0.02, stroke=None),
            rect(0.3, 0.05, 0.25, 0.16, MINT, 0.02, width=1.2),
            rect(1.15, 0.05, 0.18, 0.3, SKY, 0.02, width=1.2),
            rect(0.5, 0.62, 0.4, 0.12, LEMON, 0.03, width=1.2),
            rect(1.35, 0.62, 0.25, 0.3, WHITE, 0.02, width=1.2))


def _train(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.3, 1.8, 0.45, 0.2)
    for x, color, tall in ((0.15, BERRY, 0.32), (0.75, LEMON, 0.22), (1.3, SKY, 0.22)):
        v.box(x, 0.35, 0.08, 0.5, 0.35, tall, color, 0.04)
        for u in (x + 0.12, x + 0.38):
            v.sprite(u, 0.7, 0.06, circle(0, 0, 6, INK, stroke=None))
    v.box(0.2, 0.38, 0.4, 0.25, 0.3, 0.2, BERRY, 0.03)
    v.cylinder(0.55, 0.52, 0.4, 0.05, 0.12, INK)
    v.sprite(0.8, 0.5, 0.3, props.teddy(COCOA).scale(0.4))


ROWS = [
    (225, "星星双层床", "Starry Bunk Bed", "上铺下铺，小梯子爬上去，再也不抢床了。",
     "Top bunk, bottom bunk and a little ladder: no more fights over the bed.", "BedRoom", FLOOR,
     (2, 4), 520, 7, BED, (6, 14), _bunk),
    (226, "婴儿床", "Baby Cot", "围栏圆滚滚的，小熊陪着宝宝睡午觉。",
     "Round-topped bars, and a teddy keeping baby company at nap time.", "BedRoom", FLOOR,
     (2, 3), 300, 4, BED, (14, 3), _cot),
    (227, "小汽车床", "Race Car Bed", "睡前先开一圈，再钻进被窝。",
     "One lap round the room before diving under the covers.", "BedRoom", FLOOR, (2, 4), 480,
     9, BED, (6, 14), _car_bed),
    (228, "玩具箱", "Toy Chest", "盖子一掀，小熊、皮球、积木全跑出来了。",
     "Lift the lid and out tumble the bear, the ball and the blocks.", "BedRoom", FLOOR, (2, 1),
     140, 2, STORE, (14, 6), _toy_chest),
    (229, "儿童书桌", "Little Desk", "桌上有一排彩色圆点和一杯蜡笔。",
     "A row of coloured dots along the back and a cup of crayons.", "Hobby", FLOOR, (2, 1), 160,
     3, TABLE, (14, 3), _kid_desk),
    (230, "星星小椅", "Star Chair", "小小的椅子，靠背上有一颗星。",
     "A little chair with a star on its back.", "BedRoom", FLOOR, (1, 1), 60, 1, SEAT, (14, 15),
     _kid_chair),
    (231, "摇摇木马", "Rocking Horse", "前后摇一摇，就到了很远的地方。",
     "Rock to and fro and off you go, far away.", "Hobby", FLOOR, (2, 1), 260, 5, ORNAMENT,
     (12, 14), _rocking_horse),
    (232, "印第安帐篷", "Play Tent", "三根木杆撑起的小帐篷，里面是秘密基地。",
     "Three poles and a canvas: a secret den inside.", "Hobby", FLOOR, (2, 2), 340, 8,
     ORNAMENT, (6, 8), _teepee),
    (233, "积木塔", "Block Tower", "四块积木摞得歪歪的，别碰倒了。",
     "Four blocks stacked a bit crooked: careful not to knock them.", "Hobby", FLOOR, (1, 1),
     40, 1, ORNAMENT, (6, 14), _blocks),
    (234, "领结小熊", "Bow-Tie Bear", "系着红领结的棕色小熊，最会保守秘密。",
     "A brown bear in a red bow tie, very good at keeping secrets.", "Decoration", FLOOR,
     (1, 1), 50, 2, ORNAMENT, (14, 1), _teddy),
    (235, "封面书架", "Picture Book Rack", "书的封面朝外，一眼就找到最爱的那本。",
     "Covers face out, so the favourite is found at a glance.", "Hobby", FLOOR, (2, 1), 220, 6,
     STORE, (14, 3), _bookshelf),
    (236, "小镇马路毯", "Town Road Rug", "一圈马路绕着小房子，玩具车开上去正好。",
     "A road loops round a little house: just right for toy cars.", "Decoration", LOW, (4, 3),
     180, 3, RUG, (6, 4), _road_rug),
    (237, "四色拼图垫", "Puzzle Play Mat", "四块软垫拼在一起，摔倒也不疼。",
     "Four soft tiles fitted together, so tumbles never hurt.", "Decoration", LOW, (2, 2), 70,
     1, RUG, (6, 3), _play_mat),
    (238, "星星风铃", "Star Mobile", "三颗星星和一弯月亮，风一吹就慢慢转。",
     "Three stars and a moon that turn slowly in a breeze.", "Decoration", WALL, (2, 3), 110,
     4, ART, (14, 6), _star_mobile),
    (239, "身高尺", "Growth Chart", "每年生日在上面画一道，看看又长高了多少。",
     "A mark on every birthday, to see how much taller you have grown.", "Decoration", WALL,
     (2, 4), 80, 3, ART, (14, 2), _growth_chart),
    (240, "云朵搁板", "Cloud Shelf", "一朵白云托着小熊和几本故事书。",
     "A white cloud holding a bear and a few storybooks.", "Decoration", WALL, (4, 2), 130, 5,
     STORE, (14, 3), _cloud_shelf),
    (241, "月亮小夜灯", "Moon Night-Light", "整夜亮着淡淡的光，怕黑的孩子也睡得香。",
     "A faint glow all night, so even those afraid of the dark sleep well.", "BedRoom", FLOOR,
     (1, 1), 60, 2, LAMP, (14, 1), _nightlight),
    (242, "彩虹套圈", "Rainbow Stacker", "五个彩色圆环，从大到小套上去。",
     "Five coloured rings to stack from big to small.", "Hobby", FLOOR, (1, 1), 30, 1,
     ORNAMENT, (6, 14), _stacker),
    (243, "娃娃屋", "Dollhouse", "两层楼的小房子，每个房间都布置好了。",
     "A two-storey house with every room furnished.", "Hobby", FLOOR, (2, 1), 380, 10,
     ORNAMENT, (14, 5), _dollhouse),
    (244, "木头小火车", "Wooden Train", "红车头拉着两节车厢，小熊坐在里面。",
     "A red engine pulling two carriages, with a bear on board.", "Hobby", FLOOR, (2, 1), 120,
     4, ORNAMENT, (2, 6), _train),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
