"""The hobby corner: music, paint, games, sport, sewing and fish. Lacquered black and cherry wood
for the instruments, bright plastics for the games, with a sunny yellow that runs through all."""

import math

from art import props
from decor import face_star, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WATER, WHITE
from house.sets.joinery import peg_legs, tripod, turned_legs
from house.sets.kit import chest, glow, pieces, planter, write

EBONY, CHERRY, SUNNY, CANVAS = "#2F3038", "#A8553A", "#F4C04E", "#F6F1E4"
TEAL, CORAL, GRAPE, IVORY = "#4FB3B0", "#EE7D6B", "#8E6FC1", "#F7F2E2"
CHROME, RUBBER, WEED = "#B8C2CB", "#3C4048", "#6FB36A"
FLOOR, LOW, WALL = "floor", "low", "wall"
SEAT, TABLE, APPLIANCE, ART, RUG, ORNAMENT, STORE = 1, 2, 5, 7, 10, 13, 4


def _easel(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 0.8, 0.7, 0.3)
    for x, y in ((0.15, 0.8), (0.85, 0.8)):
        v.rod([(x, y, 0), (0.5, 0.45, 1.9)], CHERRY, 6)
    v.rod([(0.5, 0.15, 0), (0.5, 0.4, 1.8)], CHERRY, 6)
    v.rod([(0.1, 0.72, 0.7), (0.9, 0.72, 0.7)], CHERRY, 6)
    v.sheet([(0.1, 0.7, 0.74), (0.9, 0.7, 0.74), (0.9, 0.52, 1.6), (0.1, 0.52, 1.6)], CANVAS,
            stroke=INK, width=2)
    v.front(0.72, circle(0.35, 1.3, 0.12, SUNNY, stroke=None),
            path("M0.15 0.85Q0.4 1.15 0.6 1.0Q0.75 0.9 0.85 1.1V0.82H0.15Z", TEAL, stroke=None),
            path("M0.5 0.85Q0.65 1.2 0.85 1.05V0.85Z", WEED, stroke=None))
    v.sprite(0.3, 0.8, 0.72, path("M-16 0Q-20 -10 -6 -12Q14 -14 16 -4Q12 4 -16 0Z", "#E8C9A0",
                                  width=1.4),
             circle(-8, -6, 2.5, CORAL, stroke=None), circle(0, -8, 2.5, TEAL, stroke=None),
             circle(8, -6, 2.5, SUNNY, stroke=None))


def _upright_piano(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 1.3)
    v.box(0.1, 0.1, 0, 2.8, 0.7, 1.35, EBONY, 0.03, top=tint(EBONY, 0.15))
    v.box(0.15, 0.8, 0.6, 2.7, 0.45, 0.1, EBONY, 0.02)
    v.floor(0.7, rect(0.2, 0.85, 2.6, 0.3, IVORY, stroke=INK, width=1))
    v.floor(0.7, [rect(0.28 + i * 0.19, 0.85, 0.09, 0.17, INK, stroke=None)
                  for i in range(13) if i % 7 not in (2, 6)])
    for x in (0.2, 2.7):
        v.box(x, 1.05, 0, 0.1, 0.1, 0.6, EBONY)
    v.front(0.8, rect(0.35, 0.9, 2.3, 0.35, shade(EBONY, 1.3), 0.02, stroke=None),
            rect(1.2, 0.95, 0.6, 0.25, CANVAS, stroke=None),
            [line([(1.25, 1.0 + i * 0.05), (1.75, 1.0 + i * 0.05)], INK, 0.8) for i in range(4)])
    v.sprite(0.6, 0.45, 1.35, props.candle())
    v.sprite(2.4, 0.4, 1.35, props.vase(CANVAS, CORAL).scale(0.8))


def _grand_piano(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 3.8, 3.0, 0.8)
    body = [(0.2, 0.2), (2.4, 0.2), (3.7, 0.9), (3.8, 1.9), (3.2, 2.6), (2.2, 2.2), (0.2, 2.2)]
    for x, y in ((0.35, 0.35), (0.35, 2.05), (3.3, 1.6)):
        v.cylinder(x, y, 0, 0.07, 0.62, EBONY, 0.09)
    v.prism(body, 0.62, 0.3, EBONY, top=tint(EBONY, 0.12))
    # The lid stands open on its prop.
    v.sheet([(2.2, 2.2, 0.92), (3.2, 2.6, 0.92), (3.4, 1.8, 2.1), (2.6, 0.5, 1.7)],
            tint(EBONY, 0.1), stroke=INK, width=2)
    v.rod([(2.6, 1.4, 0.92), (2.8, 1.2, 1.7)], EBONY, 3)
    v.box(0.05, 0.3, 0.7, 0.2, 1.8, 0.12, EBONY)
    v.floor(0.83, rect(0.06, 0.35, 0.18, 1.7, IVORY, stroke=INK, width=1),
            [rect(0.06, 0.42 + i * 0.22, 0.1, 0.1, INK, stroke=None) for i in range(7)])
    v.box(-0.0, 0.75, 0, 0.0 + 0.01, 0.01, 0.01, EBONY)
    v.sprite(0.35, 1.25, 0.92, rect(-18, -24, 36, 24, CANVAS, width=1.4))


def _guitar(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    tripod(v, ((0.25, 0.7), (0.75, 0.7), (0.5, 0.25)), 0.35, RUBBER)
    v.rod([(0.5, 0.4, 0.3), (0.5, 0.4, 1.2)], RUBBER, 4)
    v.sprite(0.5, 0.55, 0.05, group(
        path("M0 -130V-60", None, stroke=CHERRY, width=9),
        rect(-7, -150, 14, 24, shade(CHERRY, 0.7), 3, width=1.6),
        path("M0 -70C-26 -70 -24 -42 -14 -36C-34 -28 -30 0 0 0C30 0 34 -28 14 -36"
             "C24 -42 26 -70 0 -70Z", SUNNY, width=2.5),
        circle(0, -38, 9, INK, stroke=None), rect(-10, -16, 20, 5, CHERRY, 1, width=1),
        [line([(x, -130), (x, -14)], CANVAS, 0.8) for x in (-2, 0, 2)]))


def _drums(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 1.8, 0.6)
    v.cylinder(1.5, 1.0, 0, 0.5, 0.55, CORAL, top=IVORY)
    v.front(1.5, circle(1.5, 0.3, 0.25, IVORY, width=1.6), face_star(1.5, 0.3, 0.1, SUNNY,
                                                                 stroke=None))
    for x, y, r, z in ((0.65, 1.3, 0.3, 0.45), (2.35, 1.3, 0.3, 0.45)):
        for d in (-0.2, 0.2):
            v.rod([(x + d, y + 0.2, 0), (x, y, z)], CHROME, 3)
        v.cylinder(x, y, z, r, 0.28, CORAL, top=IVORY)
    v.cylinder(1.15, 0.6, 0.6, 0.22, 0.2, CORAL, top=IVORY)
    v.cylinder(1.85, 0.6, 0.6, 0.22, 0.2, CORAL, top=IVORY)
    for x, y, z in ((0.3, 0.4, 1.15), (2.7, 0.4, 1.05)):
        v.rod([(x, y, 0), (x, y, z)], CHROME, 3)
        v.cylinder(x, y, z, 0.34, 0.03, SUNNY, 0.05)
    v.sprite(1.5, 1.6, 0.55, line([(-30, 0), (-6, -40)], CHERRY, 4), line([(30, 0), (6, -40)],
                                                                       CHERRY, 4))


def _console(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 2.9, 0.95)
    chest(v, 0.05, 0.1, 2.9, 0.8, 0.5, CANVAS, GRAPE, 3, 1, GRAPE, "cup", foot=0.08)
    v.box(0.4, 0.3, 0.5, 2.2, 0.12, 0.1, RUBBER)
    v.box(0.25, 0.34, 0.6, 2.5, 0.08, 1.05, RUBBER, 0.02)
    v.front(0.42, rect(0.32, 0.67, 2.36, 0.91, "#3B2F6B", stroke=None),
            rect(0.45, 0.75, 0.3, 0.1, WEED, stroke=None),
            rect(0.85, 0.95, 0.3, 0.1, WEED, stroke=None),
            rect(1.3, 0.78, 0.3, 0.1, WEED, stroke=None),
            face_star(1.9, 1.3, 0.12, SUNNY, stroke=None),
            rect(1.6, 0.86, 0.12, 0.16, CORAL, 0.03, stroke=None),
            [circle(0.5 + i * 0.12, 1.45, 0.03, WHITE, stroke=None) for i in range(3)])
    v.box(1.9, 0.25, 0.5, 0.6, 0.4, 0.1, WHITE, 0.05)
    v.sprite(0.8, 0.7, 0.5, path("M-16 -2Q-18 -12 -8 -12H8Q18 -12 16 -2Q14 4 8 0H-8Q-14 4 -16 -2Z",
                                 TEAL, width=1.6),
             circle(-8, -7, 2.5, WHITE, stroke=None), circle(8, -7, 2.5, CORAL, stroke=None))


def _arcade(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.1, 0.9, 0.9)
    v.box(0.1, 0.15, 0, 0.8, 0.7, 0.95, GRAPE, 0.02)
    v.extrude([(0.15, 0.95), (0.75, 0.95), (0.8, 1.05), (0.25, 1.05)], 0.15, 0.7, RUBBER)
    v.box(0.1, 0.15, 1.05, 0.8, 0.45, 0.85, GRAPE, 0.02)
    v.box(0.1, 0.15, 1.9, 0.8, 0.55, 0.2, SUNNY, 0.02)
    v.front(0.6, rect(0.18, 1.15, 0.64, 0.62, "#152238", 0.03, width=2),
            face_star(0.5, 1.5, 0.1, SUNNY, stroke=None), rect(0.3, 1.25, 0.1, 0.1, CORAL, stroke=None),
            rect(0.62, 1.3, 0.08, 0.08, TEAL, stroke=None))
    v.front(0.85, rect(0.25, 0.2, 0.5, 0.5, shade(GRAPE, 0.8), 0.04, width=1.4),
            rect(0.42, 0.45, 0.16, 0.08, SUNNY, 0.02, stroke=None),
            face_star(0.5, 0.8, 0.06, SUNNY, stroke=None))
    v.sprite(0.35, 0.95, 1.05, line([(0, 0), (0, -12)], INK, 3), circle(0, -14, 5, CORAL,
                                                                        width=1.4))
    v.sprite(0.65, 0.95, 1.05, circle(-5, -3, 4, TEAL, width=1.2), circle(6, -3, 4, SUNNY,
                                                                         width=1.2))


def _bike(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 1.8, 0.6, 0.2)
    v.rod([(0.2, 0.5, 0.02), (0.6, 0.5, 0.02)], RUBBER, 8)
    v.rod([(1.4, 0.5, 0.02), (1.8, 0.5, 0.02)], RUBBER, 8)
    v.rod([(0.4, 0.5, 0.02), (0.7, 0.5, 0.55), (0.6, 0.5, 0.85)], TEAL, 7)
    v.rod([(1.6, 0.5, 0.02), (1.3, 0.5, 0.5), (1.4, 0.5, 1.15)], TEAL, 7)
    v.rod([(0.7, 0.5, 0.55), (1.3, 0.5, 0.5)], TEAL, 7)
    v.front(0.5, circle(1.05, 0.45, 0.28, CHROME, width=2), circle(1.05, 0.45, 0.1, TEAL,
                                                                    width=1.4))
    v.box(0.45, 0.4, 0.85, 0.35, 0.2, 0.08, RUBBER, 0.06)
    v.rod([(1.4, 0.3, 1.15), (1.4, 0.7, 1.15)], RUBBER, 6)
    v.box(1.3, 0.42, 1.15, 0.2, 0.16, 0.12, "#152238", 0.02)
    v.rod([(1.05, 0.6, 0.45), (1.0, 0.7, 0.3)], CHROME, 3)


def _yoga_mat(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.3, 0.2, w - 0.6, h - 0.4, TEAL, 0.08, width=2),
            rect(0.45, 0.35, w - 0.9, h - 0.7, None, 0.05, stroke=tint(TEAL, 0.3), width=2),
            circle(0.75, h / 2, 0.15, tint(TEAL, 0.3), stroke=None))
    v.cylinder(w - 0.35, h / 2, 0, 0.16, 0.3, CORAL)
    v.sprite(0.9, h / 2 + 0.3, 0, props.bottle(WHITE))


def _dumbbells(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.15, 0.8, 0.7)
    for x in (0.12, 0.82):
        v.box(x, 0.2, 0, 0.06, 0.1, 0.8, CHROME)
        v.box(x, 0.7, 0, 0.06, 0.1, 0.5, CHROME)
    # Two sloping shelves, each with a pair of dumbbells lying across.
    for z, y, color, r in ((0.75, 0.3, TEAL, 0.07), (0.45, 0.7, CORAL, 0.1)):
        v.box(0.12, y - 0.1, z - 0.04, 0.76, 0.25, 0.04, RUBBER)
        for dy in (-0.04, 0.08):
            v.rod([(0.3, y + dy, z + r), (0.7, y + dy, z + r)], CHROME, 4)
            for x in (0.3, 0.7):
                v.ball(x, y + dy, z + r, r, color)


def _sewing(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 1.0)
    turned_legs(v, 0.15, 0.15, 1.7, 0.8, 0.72, CHERRY)
    v.box(0.1, 0.1, 0.72, 1.8, 0.9, 0.06, CHERRY, 0.03, top=tint(CHERRY, 0.15))
    # The machine: an arm over its plate, a wheel on the right.
    v.box(0.45, 0.35, 0.78, 1.0, 0.35, 0.1, IVORY, 0.04)
    v.box(1.25, 0.35, 0.88, 0.2, 0.3, 0.4, IVORY, 0.04)
    v.box(0.45, 0.38, 1.18, 1.0, 0.24, 0.14, IVORY, 0.06)
    v.box(0.45, 0.42, 0.9, 0.12, 0.16, 0.28, IVORY, 0.03)
    v.front(0.72, circle(1.5, 1.15, 0.1, CHROME, width=1.4))
    v.sheet([(0.3, 0.75, 0.79), (0.9, 0.75, 0.79), (0.95, 1.0, 0.79), (0.25, 1.0, 0.79)], CORAL,
            stroke=INK, width=1.2)
    v.sprite(1.65, 0.8, 0.78, ellipse(0, -6, 6, 8, SUNNY, width=1.2),
             line([(-6, -6), (6, -6)], INK, 0.8))


def _dress_form(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    tripod(v, ((0.2, 0.75), (0.8, 0.75), (0.5, 0.2)), 0.3, CHERRY)
    v.rod([(0.5, 0.5, 0.3), (0.5, 0.5, 0.8)], CHERRY, 4)
    v.sprite(0.5, 0.5, 0.78, path("M-22 0Q-30 -40 -18 -60Q-28 -80 -26 -96Q0 -104 26 -96"
                                  "Q28 -80 18 -60Q30 -40 22 0Z", CORAL, width=2.5),
             path("M-18 -60Q0 -54 18 -60", None, stroke=shade(CORAL, 0.7), width=2),
             path("M-26 -96Q0 -70 26 -96", None, stroke=IVORY, width=3),
             rect(-4, -110, 8, 14, CHERRY, 2, width=1.4), circle(0, -112, 5, CHERRY, width=1.4))


def _aquarium(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 2.9, 1.0)
    chest(v, 0.05, 0.1, 2.9, 0.85, 0.7, EBONY, EBONY, 2, 1, CHROME, "bar", foot=0.06)
    v.box(0.1, 0.15, 0.7, 2.8, 0.75, 0.8, WATER, 0.01, opacity=0.55)
    v.box(0.05, 0.1, 1.5, 2.9, 0.85, 0.1, EBONY, 0.02)
    v.front(0.9, rect(0.12, 0.72, 2.76, 0.12, "#E2CFA0", stroke=None),
            path("M0.4 0.8Q0.3 1.1 0.45 1.3Q0.35 1.1 0.5 0.8Z", WEED, stroke=None),
            path("M2.4 0.8Q2.55 1.2 2.4 1.4Q2.65 1.15 2.55 0.8Z", WEED, stroke=None),
            path("M2.2 0.8Q2.1 1.05 2.25 1.2Q2.2 1.0 2.3 0.8Z", shade(WEED, 0.8), stroke=None),
            [circle(1.9 + i * 0.04, 1.0 + i * 0.12, 0.025, WHITE, width=0.6) for i in range(4)])
    for x, z, color in ((1.0, 1.15, "#F39A3D"), (1.5, 0.95, SUNNY), (1.8, 1.3, CORAL)):
        v.hang(x, 0.9, z, props.fish(color).scale(1.4))


def _fishbowl(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.sprite(0.5, 0.5, 0, props.fishbowl().scale(1.6))


def _telescope(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    tripod(v, ((0.15, 0.8), (0.85, 0.8), (0.5, 0.15)), 0.95, CHERRY, 5)
    v.rod([(0.25, 0.75, 0.85), (0.75, 0.25, 1.35)], CHROME, 16)
    v.rod([(0.75, 0.25, 1.35), (0.85, 0.15, 1.45)], SUNNY, 20)
    v.rod([(0.25, 0.75, 0.85), (0.2, 0.8, 0.8)], RUBBER, 7)


def _potter(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 0.9)
    v.box(0.1, 0.15, 0, 1.0, 0.8, 0.45, TEAL, 0.1)
    v.cylinder(0.6, 0.55, 0.45, 0.4, 0.06, CHROME)
    v.cylinder(0.6, 0.55, 0.51, 0.16, 0.18, "#C98B67", 0.12)
    v.cylinder(0.6, 0.55, 0.69, 0.09, 0.1, "#C98B67", 0.12)
    peg_legs(v, 1.25, 0.35, 0.55, 0.5, 0.35, CHERRY, 0.03)
    v.box(1.25, 0.35, 0.35, 0.55, 0.5, 0.05, CHERRY, 0.2)
    for x, tall in ((1.0, 0.16),):
        v.cylinder(x, 0.25, 0.45, 0.07, tall, "#C98B67", 0.05)


def _darts(s, w, h):
    v = wall_view(s, w)
    x, z = w / 2, 0.8
    rings = [(0.42, EBONY), (0.36, CORAL), (0.3, IVORY), (0.22, WEED), (0.15, IVORY),
             (0.08, CORAL), (0.03, SUNNY)]
    v.front(0.02, [circle(x, z, r, color, width=1.4) for r, color in rings],
            [line([(x, z), (x + 0.36 * math.cos(a), z + 0.36 * math.sin(a))], EBONY, 1)
             for a in (i * math.pi / 5 for i in range(10))])
    v.rod([(x + 0.1, 0.02, z + 0.05), (x + 0.1, 0.22, z + 0.1)], CHROME, 3)
    v.sprite(x + 0.1, 0.22, z + 0.1, polygon([(0, 0), (8, -6), (10, 2)], TEAL, width=1))


def _chess(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 1.6, 1.6, 0.4)
    v.cylinder(1, 1, 0, 0.35, 0.06, CHERRY)
    v.cylinder(1, 1, 0.06, 0.08, 0.55, CHERRY, 0.06)
    v.box(0.3, 0.3, 0.6, 1.4, 1.4, 0.08, CHERRY, 0.03)
    v.floor(0.68, [rect(0.4 + i * 0.15, 0.4 + j * 0.15, 0.15, 0.15,
                        IVORY if (i + j) % 2 else EBONY, stroke=None)
                   for i in range(8) for j in range(8)])
    for x, y, color in ((0.55, 0.55, IVORY), (1.15, 0.7, IVORY), (0.85, 1.3, EBONY),
                        (1.3, 1.3, EBONY)):
        v.sprite(x, y, 0.68, path("M-6 0H6L4 -10Q8 -16 0 -22Q-8 -16 -4 -10Z", color, width=1.4))


def _yarn(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.25, 0.6, 0.5, 0.3)
    planter(v, 0.5, 0.5, 0, 0.3, 0.3, "#D9B98A", "bowl")
    for x, y, color in ((0.4, 0.45, CORAL), (0.62, 0.5, TEAL), (0.5, 0.62, SUNNY)):
        v.ball(x, y, 0.35, 0.12, color)
    v.rod([(0.45, 0.4, 0.4), (0.7, 0.6, 0.65)], CHERRY, 3)
    v.rod([(0.55, 0.4, 0.4), (0.3, 0.6, 0.65)], CHERRY, 3)


def _record_crate(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.15, 0.8, 0.7)
    v.box(0.1, 0.2, 0, 0.8, 0.65, 0.45, "#D9B98A", 0.02)
    for i, color in enumerate((CORAL, TEAL, SUNNY, GRAPE)):
        v.sheet([(0.15, 0.3 + i * 0.12, 0.2), (0.85, 0.3 + i * 0.12, 0.2),
                 (0.85, 0.3 + i * 0.12, 0.7), (0.15, 0.3 + i * 0.12, 0.7)], color, stroke=INK,
                width=1.4)
    v.front(0.85, circle(0.5, 0.62, 0.16, EBONY, stroke=None), circle(0.5, 0.62, 0.05, SUNNY,
                                                                      stroke=None),
            rect(0.15, 0.08, 0.7, 0.08, shade("#D9B98A", 0.75), 0.03, stroke=None))


def _ukulele_wall(s, w, h):
    v = wall_view(s, w)
    v.front(0.02, rect(0.2, 0.2, w - 0.4, 0.08, CHERRY, stroke=None))
    for x, color in ((0.5, SUNNY), (1.5, TEAL)):
        v.hang(x, 0.08, 0.3, group(
            path("M0 -130V-60", None, stroke=CHERRY, width=7),
            rect(-6, -146, 12, 18, shade(CHERRY, 0.7), 3, width=1.4),
            path("M0 -66C-20 -66 -18 -42 -10 -36C-24 -28 -22 0 0 0C22 0 24 -28 10 -36"
                 "C18 -42 20 -66 0 -66Z", color, width=2.2),
            circle(0, -36, 7, INK, stroke=None)).scale(0.9))


ROWS = [
    (265, "写生画架", "Painter's Easel", "画布上是一轮太阳和一座小山，调色板还没干。",
     "A sun and a hill on the canvas, and the palette still wet.", "Hobby", FLOOR, (1, 1), 160,
     3, ORNAMENT, (2, 8), _easel),
    (266, "立式钢琴", "Upright Piano", "谱架上摊着一首练了很久的曲子。",
     "A piece practised for weeks waits open on the stand.", "Hobby", FLOOR, (3, 2), 760, 12,
     APPLIANCE, (5, 12), _upright_piano),
    (267, "三角钢琴", "Grand Piano", "琴盖高高撑起，整栋楼都听得见。",
     "The lid propped high: the whole building can hear it.", "Hobby", FLOOR, (4, 3), 1500, 16,
     APPLIANCE, (13, 5), _grand_piano),
    (268, "吉他与琴架", "Guitar on a Stand", "一把阳光黄的木吉他，随时可以弹一曲。",
     "A sunny yellow guitar, ready for a song at any time.", "Hobby", FLOOR, (1, 1), 220, 5,
     ORNAMENT, (6, 12), _guitar),
    (269, "架子鼓", "Drum Kit", "咚咚锵！邻居可能会来敲门。",
     "Ba-dum-tss! The neighbours may come knocking.", "Hobby", FLOOR, (3, 2), 680, 11, APPLIANCE,
     (6, 7), _drums),
    (270, "游戏机与大屏", "Game Console and Screen", "大屏幕上是冒险游戏，手柄就在矮柜上。",
     "An adventure on the big screen and a controller on the cabinet.", "Hobby", FLOOR, (3, 1),
     580, 7, APPLIANCE, (7, 6), _console),
    (271, "街机", "Arcade Cabinet", "摇杆和按钮一应俱全，投币就能玩。",
     "A joystick and buttons: drop in a coin and play.", "Hobby", FLOOR, (1, 1), 460, 10,
     APPLIANCE, (12, 6), _arcade),
    (272, "动感单车", "Exercise Bike", "一边骑车一边看屏幕，风雨无阻。",
     "Ride while you watch the screen, come rain or shine.", "Hobby", FLOOR, (2, 1), 360, 6,
     APPLIANCE, (7, 3), _bike),
    (273, "瑜伽垫", "Yoga Mat", "青绿色的瑜伽垫，卷枕和水瓶摆在一头。",
     "A teal mat with a bolster and a water bottle at one end.", "Hobby", LOW, (3, 2), 90, 2,
     RUG, (15, 4), _yoga_mat),
    (274, "哑铃架", "Dumbbell Rack", "三对哑铃从重到轻，颜色一眼分清。",
     "Three pairs from heavy to light, told apart by colour.", "Hobby", FLOOR, (1, 1), 200, 5,
     STORE, (17, 7), _dumbbells),
    (275, "缝纫桌", "Sewing Table", "老式缝纫机旁摊着一块珊瑚色的布。",
     "A length of coral cloth beside an old sewing machine.", "Hobby", FLOOR, (2, 1), 320, 8,
     TABLE, (12, 5), _sewing),
    (276, "裁缝人台", "Dress Form", "珊瑚色的人台，下一件衣服就在它身上成形。",
     "A coral dress form where the next outfit takes shape.", "Hobby", FLOOR, (1, 1), 240, 7,
     ORNAMENT, (12, 16), _dress_form),
    (277, "大鱼缸", "Aquarium", "三条小鱼在水草间游来游去。",
     "Three little fish weave between the water plants.", "Hobby", FLOOR, (3, 1), 700, 13,
     APPLIANCE, (9, 4), _aquarium),
    (278, "圆鱼缸", "Goldfish Bowl", "一条金鱼住在玻璃球里，小小的也很开心。",
     "A goldfish in a glass ball, small and content.", "Hobby", FLOOR, (1, 1), 60, 1, ORNAMENT,
     (9, 14), _fishbowl),
    (279, "天文望远镜", "Telescope", "对着窗外，夜里能看见月亮上的坑。",
     "Pointed out of the window: at night you can see the moon's craters.", "Hobby", FLOOR,
     (1, 1), 400, 9, ORNAMENT, (5, 2), _telescope),
    (280, "拉坯机", "Potter's Wheel", "转盘上一只刚成形的小花瓶，手上还沾着泥。",
     "A little vase just shaped on the wheel, and clay still on your hands.", "Hobby", FLOOR,
     (2, 1), 420, 10, APPLIANCE, (8, 2), _potter),
    (281, "飞镖盘", "Dartboard", "正中靶心！一支青色飞镖扎在上面。",
     "Bullseye! A teal dart sticks right in the middle.", "Hobby", WALL, (2, 3), 120, 4, ART,
     (12, 6), _darts),
    (282, "棋桌", "Chess Table", "棋盘就画在桌面上，一局还没下完。",
     "The board is set into the top, and a game is half played.", "Hobby", FLOOR, (2, 2), 340,
     9, TABLE, (5, 2), _chess),
    (283, "毛线篮", "Yarn Basket", "三团毛线和一对棒针，织到哪儿算哪儿。",
     "Three balls of wool and a pair of needles, knitting at its own pace.", "Hobby", FLOOR,
     (1, 1), 60, 2, ORNAMENT, (1, 8), _yarn),
    (284, "唱片箱", "Record Crate", "一箱五颜六色的老唱片，翻一翻总有惊喜。",
     "A crate of colourful old records: flick through and find a surprise.", "Hobby", FLOOR,
     (1, 1), 110, 4, STORE, (12, 6), _record_crate),
    (285, "尤克里里墙架", "Ukulele Wall Rack", "两把小琴挂在墙上，一黄一绿。",
     "Two little ukuleles on the wall, one yellow, one green.", "Hobby", WALL, (2, 3), 180, 6,
     ART, (6, 12), _ukulele_wall),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
