"""The city centre's venues: grills, screens, booths, a bar and a stage, lit in neon.

Made like the fittings in fittings.py: functions of a scene `s` and a VenueLook `k`. The first
stage is plain, the second adds light strips and the third gold and glass; the neon is the venue's
accent, so that it glows against the darker walls of the city's themes.
"""

from art.furniture import parts
from art.venues import premises
from art.furniture.city import NEON_CYAN, NEON_LIME, NEON_PINK, NEON_VIOLET, NIGHT
from art.furniture.parts import patch, stud
from art.furniture.piece import DESK, SEAT
from art.venues.fittings import BAY, _good
from art.venues.goods import standing
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import (CREAM, GLASS, GOLD, INK, ORANGE, RED, SLATE, STEEL, WHITE, WOOD,
                             YELLOW)

EMBER = "#FF7A3D"


def _strip(s, k, y, x, w, z=0.04):
    """The light strip along a front, from the second stage."""
    if k.stage > 1:
        s.front(y, patch(x, z, w, 0.06, tint(k.accent, 0.3), 0.03))


# Goods and emblems: flat drawings, like those in goods.py.

def skewer(meat=EMBER, veg=None):
    pieces = [rect(-14 + 0 * i, -46 + 24 * i, 28, 20, veg if veg and i % 2 else meat, 6)
              for i in range(3)]
    return group(line([(0, -58), (0, 40)], WOOD, 5), pieces)


def skewers(*colors):
    return group(skewer(color).rotate(angle) for angle, color in zip((-20, 0, 20), colors))


def can(color, mark=WHITE):
    return group(rect(-20, -34, 40, 68, color, 6), ellipse(0, -34, 20, 5, STEEL),
                 star(0, 2, 12, mark, stroke=None))


def cup_noodles(color=RED):
    return group(polygon([(-30, -28), (30, -28), (22, 34), (-22, 34)], WHITE),
                 rect(-27, -10, 54, 14, color, 2, stroke=None),
                 ellipse(0, -30, 32, 8, color, width=2.5))


def headset(color=NEON_CYAN):
    return group(path("M-34 10 C-34 -48 34 -48 34 10", None, stroke=INK, width=8),
                 rect(-44, -4, 20, 36, color, 8), rect(24, -4, 20, 36, color, 8),
                 line([(-34, 24), (-10, 40)], INK, 4), circle(-8, 40, 5, SLATE))


def microphone(color=GOLD):
    return group(rect(-9, -6, 18, 60, SLATE, 6), circle(0, -24, 22, color),
                 [line([(-16, -24 + d), (16, -24 + d)], tint(color, 0.4), 2) for d in (-8, 0, 8)])


def cocktail(color=NEON_PINK, fruit=YELLOW):
    return group(polygon([(-34, -34), (34, -34), (0, 8)], tint(GLASS, 0.3)),
                 polygon([(-24, -26), (24, -26), (0, 0)], color, stroke=None),
                 line([(0, 8), (0, 40)], INK, 4), line([(-18, 40), (18, 40)], INK, 4),
                 circle(26, -36, 10, fruit))


def popcorn():
    return group(polygon([(-28, -12), (28, -12), (20, 42), (-20, 42)], WHITE),
                 [rect(-20 + 16 * i, -12, 8, 54, RED, stroke=None) for i in range(3)],
                 [circle(x, y, 11, CREAM) for x, y in ((-16, -18), (0, -26), (16, -18), (8, -14))])


def film_reel(color=SLATE):
    return group(circle(0, 0, 44, color), circle(0, 0, 9, CREAM),
                 [circle(0, -25, 10, INK).rotate(72 * i) for i in range(5)])


def guitar(color=NEON_PINK):
    body = path("M-10 8 C-40 4 -40 48 -6 46 C10 46 20 40 22 28 C36 22 34 0 16 2 Z", color)
    return group(line([(8, 10), (40, -44)], WOOD, 7), body, circle(-4, 26, 7, INK),
                 rect(34, -58, 14, 18, INK, 3).rotate(30, (40, -48)))


def hideout():
    """A den of cardboard and boards with a flag on top."""
    return group(polygon([(-44, -6), (0, -40), (44, -6)], WOOD),
                 rect(-38, -6, 76, 46, "#E2B97F", 3), rect(-12, 10, 24, 30, NIGHT, 8),
                 line([(0, -40), (0, -70)], INK, 3), polygon([(0, -70), (24, -62), (0, -54)], RED))


def star_badge(color=GOLD):
    return star(0, 0, 44, color, 5, 0.45)


# Along the walls.

def neon_wall(s, k):
    """A dark panel with the venue's emblem in tubes, and more tubes as it grows."""
    s.slab(0.1, 0, 0.4, BAY - 0.2, 0.1, 2.2, NIGHT, 0.05)
    s.hang(BAY / 2, 0.1, 1.5, circle(0, 0, 58, None, stroke=tint(k.accent, 0.5), width=5,
                                      opacity=0.9), standing(k.emblem, 70))
    # Tubes along the panel, below the emblem and then above it.
    for z, color in ((0.6, k.accent), (2.4, GOLD))[:k.stage - 1]:
        s.front(0.1, patch(0.25, z - 0.04, BAY - 0.5, 0.14, tint(color, 0.7), 0.07),
                patch(0.3, z, BAY - 0.6, 0.06, tint(color, 0.3), 0.03))


def city_glass(s, k):
    """Tall panes on the towers outside, lit windows and all."""
    s.slab(0.1, 0, 0.2, BAY - 0.2, 0.12, 2.6, k.metal, 0.03)
    panes = group(
        rect(-150, -120, 300, 240, "#33407A", 4, width=2),
        [rect(-130 + 70 * i, -70 - 30 * (i % 2), 44, 190 + 30 * (i % 2), "#4A5A9E", 2, stroke=None)
         for i in range(4)],
        [rect(-124 + 70 * i + 14 * (j % 2), -40 + 28 * j, 8, 10,
              (YELLOW, NEON_CYAN, NEON_PINK)[(i + j) % 3], stroke=None)
         for i in range(4) for j in range(5) if (i * 3 + j) % 4],
        line([(0, -120), (0, 120)], k.metal, 4), line([(-150, 10), (150, 10)], k.metal, 3))
    s.hang(BAY / 2, 0.12, 1.5, panes)


def grill_bar(s, k):
    """Where the skewers are grilled: the faster it is, the more of them on the coals."""
    s.shadow(0, 0, BAY + 0.1, 1.1)
    with s.together():
        s.box(0.15, 0.05, 0, BAY - 0.3, 0.9, DESK, k.by(SLATE, STEEL, STEEL), 0.05)
        s.box(0.3, 0.15, DESK, BAY - 0.6, 0.7, 0.12, INK, 0.03)
        s.floor(DESK + 0.13, rect(0.4, 0.25, BAY - 0.8, 0.5, EMBER, 0.05, stroke=None),
                [circle(0.6 + 0.45 * i, 0.5, 0.09, YELLOW, stroke=None) for i in range(5)])
        _strip(s, k, 0.95, 0.2, BAY - 0.4)
    for i in range(2 + k.stage):
        s.sprite(0.6 + 0.5 * i, 0.45, DESK + 0.15, standing(skewer(), 34).rotate(70))
    s.hang(BAY / 2, 0, 2.1, rect(-70, -22, 140, 44, NIGHT, 8),
           standing(skewers(EMBER, RED, ORANGE), 36), star(52, 0, 8, k.accent, stroke=None))


def drinks_wall(s, k):
    """Bottles on lit glass shelves."""
    def fill(row, width):
        return group(standing(cocktail(NEONS_BY_ROW[(row + i) % 4]), 30).move(
            width * (i + 0.5) / 4, -1) for i in range(4))

    s.shadow(0, 0, BAY + 0.1, 1)
    parts.cubbies(s, k, 0, 0, BAY, 0.7, 2.0, 3, fill)
    _strip(s, k, 0.7, 0.1, BAY - 0.2, 2.0)


NEONS_BY_ROW = (NEON_PINK, NEON_CYAN, NEON_VIOLET, NEON_LIME)


def big_screen(s, k):
    """A screen across a bay, with something bright on it."""
    wide = 1.4 + 0.3 * k.stage
    s.slab(BAY / 2 - wide, 0, 0.5, 2 * wide, 0.1, 1.9, INK, 0.05)
    s.hang(BAY / 2, 0.1, 1.45, rect(-wide * 46, -42, wide * 92, 84, "#3B5BA8", 3, stroke=None),
           circle(-wide * 14, 10, 30, tint(k.accent, 0.3), stroke=None),
           star(wide * 18, -6, 20, GOLD, stroke=None))
    if k.stage == 3:
        s.hang(BAY / 2, 0.1, 1.45, rect(-wide * 50, -46, wide * 100, 92, None, 6, stroke=GOLD,
                                        width=3))


def speaker_stack(s, k):
    """A tower of speakers, lit from the second stage."""
    for i in range(1 + k.stage):
        s.box(0.9, 0.2, 0.7 * i, 1.7, 0.8, 0.7, k.by(SLATE, INK, INK), 0.05)
        z = 0.35 + 0.7 * i
        s.front(1.0, stud(1.75, z, k.metal, 0.22), stud(1.75, z, INK, 0.1))
        if k.stage > 1:
            s.front(1.0, patch(0.95, 0.05 + 0.7 * i, 1.6, 0.05, tint(k.accent, 0.3), 0.02))


# Standing free.

def grill_table(s, k):
    """A table with a grill let into it."""
    s.shadow(-0.9, -0.9, 1.9, 1.9, 0.95)
    with s.together():
        s.cylinder(0, 0, 0, 0.35, DESK - 0.1, k.by(SLATE, STEEL, k.metal), 0.1)
        s.cylinder(0, 0, DESK - 0.1, 0.95, 0.1, k.top)
        s.cylinder(0, 0, DESK, 0.45, 0.06, INK)
        s.floor(DESK + 0.07, circle(0, 0, 0.38, EMBER, stroke=None),
                [line([(-0.35, d), (0.35, d)], STEEL, 1.5) for d in (-0.2, 0, 0.2)])
    s.sprite(0.45, 0.5, DESK, standing(can(k.accent), 22))
    if k.stage > 1:
        s.sprite(-0.55, 0.4, DESK, standing(k.goods[-1], 28))


def stool(s, k):
    with s.together():
        s.cylinder(0, 0, 0, 0.12, SEAT - 0.1, k.by(SLATE, STEEL, k.metal))
        s.cylinder(0, 0, SEAT - 0.1, 0.4, 0.1, k.fabric)


def net_desk(s, k):
    """A desk with a bright monitor, and more monitors as the place grows."""
    s.shadow(-1.3, -0.5, 2.7, 1.2)
    with s.together():
        parts.table(s, k, -1.25, -0.45, 2.5, 1, DESK)
        _strip(s, k, 0.55, -1.2, 2.4, DESK - 0.1)
    for i in range(min(k.stage, 2)):
        x = -0.5 + (i - (k.stage > 1) * 0.5) * 1.1 + 0.5 * (k.stage == 1)
        s.box(x - 0.45, -0.3, DESK + 0.05, 0.9, 0.1, 0.6, INK, 0.04)
        s.front(-0.2, patch(x - 0.4, DESK + 0.1, 0.8, 0.5, tint(k.accent, 0.2 + 0.2 * i), 0.03))
    s.box(-0.4, 0.15, DESK, 0.8, 0.25, 0.04, SLATE, 0.02)
    if k.stage == 3:
        s.sprite(0.9, 0.1, DESK, standing(headset(k.accent), 24))


def gaming_chair(s, k):
    with s.together():
        s.cylinder(0, 0, 0, 0.4, 0.08, INK)
        s.box(-0.45, -0.45, SEAT - 0.15, 0.9, 0.9, 0.15, k.fabric, 0.12)
        s.slab(-0.45, 0.35, SEAT, 0.9, 0.15, 0.9 + 0.1 * k.stage, k.fabric, 0.3)
        if k.stage > 1:
            s.front(0.5, patch(-0.1, SEAT + 0.2, 0.2, 0.6, k.accent, 0.05))


def booth_sofa(s, k):
    """A curved sofa for a party at the microphone."""
    s.shadow(-1.4, -0.6, 2.8, 1.4)
    with s.together():
        s.slab(-1.3, -0.6, 0, 2.6, 0.3, 0.95 + 0.1 * k.stage, k.fabric, 0.4)
        s.box(-1.3, -0.3, 0, 2.6, 0.8, SEAT - 0.05, k.fabric, 0.2, top=k.soft)
        _strip(s, k, 0.5, -1.2, 2.4)
    if k.stage == 3:
        s.sprite(1.1, 0.1, SEAT, standing(star_badge(GOLD), 22))


def low_table(s, k):
    with s.together():
        s.box(-0.6, -0.4, 0, 1.2, 0.8, 0.45, k.by(SLATE, INK, INK), 0.1, top=tint(GLASS, 0.2))
        _strip(s, k, 0.4, -0.5, 1.0, 0.2)
    s.sprite(-0.2, 0, 0.45, standing(microphone(k.accent), 26))
    s.sprite(0.3, 0.1, 0.45, standing(k.goods[-1], 24))


def bar_counter(s, k):
    """The club's bar: a lit front, a glass top and stools."""
    s.shadow(-1.4, -0.5, 2.9, 1.3)
    with s.together():
        s.box(-1.35, -0.45, 0, 2.7, 0.9, DESK + 0.1, k.by(SLATE, NIGHT, NIGHT), 0.08,
              top=tint(GLASS, 0.15))
        s.front(0.45, [patch(-1.25 + 0.45 * i, 0.15, 0.3, DESK - 0.3, tint(
            NEONS_BY_ROW[i % 4] if k.stage > 1 else SLATE, 0.4), 0.05) for i in range(6)],
                k.stage == 3 and patch(-1.35, DESK, 2.7, 0.06, GOLD, 0.02))
    s.sprite(-0.7, 0, DESK + 0.1, standing(cocktail(k.accent), 26))
    s.sprite(0.6, 0.1, DESK + 0.1, standing(_good(k, 0, 26), 26))


def bar_stool(s, k):
    with s.together():
        s.cylinder(0, 0, 0, 0.1, SEAT + 0.2, STEEL)
        s.cylinder(0, 0, SEAT + 0.2, 0.35, 0.1, k.accent if k.stage > 1 else k.fabric)


def disco_tile(s, k):
    """A square of the dance floor that lights up under whoever dances on it."""
    s.floor(0, rect(-0.9, -0.9, 1.8, 1.8, tint(k.accent, 0.4), 0.1, stroke=NIGHT, width=3),
            k.stage > 1 and star(0, 0, 0.5, WHITE, 4, 0.4, stroke=None),
            k.stage == 3 and rect(-0.8, -0.8, 1.6, 1.6, None, 0.1, stroke=GOLD, width=2))


def dj_booth(s, k):
    s.shadow(-1.3, -0.5, 2.6, 1.2)
    with s.together():
        s.box(-1.2, -0.4, 0, 2.4, 0.9, DESK, INK, 0.08)
        s.front(0.5, [patch(-1.1 + 0.5 * i, 0.2, 0.35, 0.5, tint(NEONS_BY_ROW[i % 4], 0.3), 0.05)
                      for i in range(4)])
        for x in (-0.6, 0.6):
            s.cylinder(x, 0.05, DESK, 0.32, 0.05, SLATE)
            s.cylinder(x, 0.05, DESK + 0.05, 0.08, 0.02, k.accent)


def cinema_seat(s, k):
    """A seat of the stalls, red plush, with a cup holder."""
    plush = (RED, RED, k.fabric)[k.stage - 1]
    with s.together():
        s.box(-0.6, -0.45, 0, 1.2, 0.9, SEAT, plush, 0.12, top=tint(plush, 0.3))
        s.slab(-0.6, 0.3, 0, 1.2, 0.25, 1.2 + 0.1 * k.stage, plush, 0.3)
        for x in (-0.7, 0.6):
            s.box(x, -0.45, 0, 0.1, 0.9, 0.6, (SLATE, INK, GOLD)[k.stage - 1], 0.03)
    if k.stage > 1:
        s.sprite(0.55, -0.2, 0.6, standing(popcorn(), 20))


def aisle_light(s, k):
    s.floor(0, rect(-0.15, -0.8, 0.3, 1.6, tint(k.accent, 0.4), 0.1, stroke=None))


def concert_stage(s, k):
    """A platform with a truss, its lights more and brighter by stage."""
    s.shadow(0, 0, BAY + 0.1, 2.2)
    with s.together():
        s.box(0.1, 0.1, 0, BAY - 0.2, 2.0, 0.5, NIGHT, 0.05, top=SLATE)
        _strip(s, k, 2.1, 0.2, BAY - 0.4, 0.2)
    truss = [(0.2, 0.2, 0.5), (0.2, 0.2, 3.2), (BAY - 0.2, 0.2, 3.2), (BAY - 0.2, 0.2, 0.5)]
    s.rod(truss, STEEL, 5)
    for i in range(2 * k.stage):
        s.sprite(0.5 + (BAY - 1) * i / max(1, 2 * k.stage - 1), 0.3, 3.0,
                 circle(0, 0, 9, NEONS_BY_ROW[i % 4], width=1.5))
    s.sprite(BAY / 2, 1.0, 0.5, standing(microphone(k.accent), 40))


def string_lights(s, k):
    """Bulbs on a line between two poles."""
    for x in (0.2, BAY - 0.2):
        s.rod([(x, 0.3, 0), (x, 0.3, 2.6)], SLATE, 4)
    s.hang(BAY / 2, 0.3, 2.3, path("M-160 -20 Q0 40 160 -20", None, stroke=INK, width=2),
           [circle(-140 + 35 * i, -10 + 20 * (1 - ((i - 4) / 4) ** 2), 7,
                   NEONS_BY_ROW[i % 4] if k.stage > 1 else YELLOW, width=1.2) for i in range(9)])


def beanbag(s, k):
    with s.together():
        s.ball(0, 0, 0.25, 0.45, k.fabric)
        s.ball(0.1, 0.25, 0.55, 0.3, k.soft)


def crate_table(s, k):
    """Two crates and a board: the den's table, with its treasures on it."""
    with s.together():
        for x in (-0.9, 0.3):
            parts.crate(s, x, -0.4, 0, 0.6, 0.8, 0.5, WOOD)
        s.box(-1, -0.45, 0.5, 2, 0.9, 0.08, k.wood, 0.04)
    s.sprite(-0.4, 0, 0.58, standing(_good(k, 0, 26), 26))
    if k.stage > 1:
        s.sprite(0.5, 0.1, 0.58, standing(headset(k.accent), 22))


def telescope(s, k):
    with s.together():
        for dx, dy in ((-0.3, -0.2), (0.3, -0.2), (0, 0.3)):
            s.rod([(0, 0, 1.0), (dx, dy, 0)], k.by(WOOD, STEEL, GOLD), 3)
        s.rod([(-0.3, 0.2, 1.0), (0.4, -0.3, 1.5)], k.by(SLATE, NIGHT, GOLD), 9)


def den(s, k):
    """The hideout itself, in a bay of the fence: boards at first, then a lit cabin."""
    s.shadow(0, 0, BAY + 0.1, 1.8)
    with s.together():
        s.box(0.3, 0.1, 0, BAY - 0.6, 1.6, 1.6, k.by("#E2B97F", k.wood, k.wood), 0.05)
        s.roof(0.2, 0, 1.6, BAY - 0.4, 1.8, 0.7, k.by(WOOD, k.fabric, k.fabric))
        s.front(1.7, rect(1.3, 0, 0.9, 1.1, NIGHT, 0.1),
                k.stage > 1 and patch(0.5, 0.8, 0.5, 0.4, tint(YELLOW, 0.3), 0.05))
    s.rod([(BAY - 0.5, 0.4, 2.2), (BAY - 0.5, 0.4, 3.2)], INK, 3)
    s.sprite(BAY - 0.3, 0.4, 2.95, polygon([(-20, -10), (20, 0), (-20, 10)],
                                           k.by(RED, k.accent, GOLD)))


# The building itself.

def _neon_sign(s, k, x, z):
    """The name board: a dark box on the roof with the emblem in a ring of tubes."""
    wide = 150 + 30 * k.stage
    s.hang(x, 0, z, rect(-wide / 2, -60, wide, 70, NIGHT, 10, width=2.5),
           rect(-wide / 2 + 8, -52, wide - 16, 54, None, 6, stroke=tint(k.accent, 0.45), width=4))
    ring = group(circle(0, 0, 66, NIGHT, stroke=tint(k.accent, 0.5), width=6),
                 circle(0, 0, 54, None, stroke=(SLATE, WHITE, GOLD)[k.stage - 1], width=3),
                 k.emblem.fit(-42, -42, 84, 84),
                 [star(0, -86, 14, GOLD, r=2, width=2).rotate(26 * (i - (k.stage - 1) / 2))
                  for i in range(k.stage)])
    s.sprite(x, 0, z + 0.75, ring)


def city_walls(s, k, width, depth):
    """Glass between steel posts on the street sides of a tower's ground floor, trimmed in neon."""
    left = s.at(facing="right")
    wall = k.by(NIGHT, NIGHT, "#262A52")
    for side, length, light in ((left, depth, 0.9), (s, width, 1)):
        side.box(0, -0.3, 0, length, 0.3, premises.HEIGHT, wall, top=SLATE)
        glass = tint("#4A5A9E", 0.1 * light)
        panes = [rect(x + 0.12, 0.5, 1.76, premises.HEIGHT - 0.9, glass, 0.04, width=1.5)
                 for x in range(0, int(length) - 1, 2)]
        lights = [rect(x + 0.3 + 0.5 * (j % 3), 0.9 + 0.55 * j, 0.18, 0.16,
                       (YELLOW, NEON_CYAN, NEON_PINK)[(x + j) % 3], stroke=None)
                  for x in range(0, int(length) - 1, 2) for j in range(3) if (x + 2 * j) % 5]
        side.front(0, panes, lights,
                   patch(0, 0, length, 0.4, shade(k.fabric, 0.8 * light), 0),
                   patch(0, premises.HEIGHT - 0.35, length, 0.12, tint(k.accent, 0.3), 0),
                   k.stage > 1 and patch(0, 0.4, length, 0.07, tint(k.accent, 0.3), 0),
                   k.stage == 3 and patch(0, premises.HEIGHT - 0.23, length, 0.06, GOLD, 0))
        for x in range(0, int(length) + 1, 2):
            side.front(0, rect(x - 0.06, 0, 0.12, premises.HEIGHT, STEEL, stroke=None))
    _neon_sign(s, k, width / 2, premises.HEIGHT)


def city_fence(s, k, width, depth):
    """For a roof in the open air: a glass balustrade on steel posts, its rail lit from the second
    stage, and the name board on two masts."""
    left = s.at(facing="right")
    high = 1.1
    for side, length in ((left, depth), (s, width)):
        side.front(0, [rect(x + 0.08, 0.1, 1.84, high - 0.2, tint(GLASS, 0.35), 0.04, width=1.5,
                            opacity=0.8) for x in range(0, int(length) - 1, 2)],
                   patch(0, high - 0.08, length, 0.1, (STEEL, tint(k.accent, 0.3), GOLD)[
                       k.stage - 1], 0.04))
        for x in range(0, int(length) + 1, 2):
            side.front(0, rect(x - 0.05, 0, 0.1, high, STEEL, stroke=None))
    for x in (width / 2 - 1.8, width / 2 + 1.8):
        s.rod([(x, 0, 0), (x, 0, 2.3)], (SLATE, STEEL, GOLD)[k.stage - 1], 10)
    _neon_sign(s, k, width / 2, 2.2)


def roof_deck(width, depth, color=SLATE):
    """The roof's floor: tiles of a deck, edged with a lit line from the second stage."""
    def draw(s, k):
        s.floor(0, rect(0, 0, width, depth, tint(color, 0.35), stroke=None),
                [line([(x, 0.2), (x, depth - 0.2)], tint(color, 0.15), 1.5)
                 for x in range(2, width - 1, 2)],
                k.stage > 1 and rect(0.5, 0.5, width - 1, depth - 1, None, 0.2,
                                     stroke=tint(k.accent, 0.4), width=3))
    return draw
