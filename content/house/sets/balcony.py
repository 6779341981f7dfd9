"""The balcony garden: weathered teak, wrought iron painted bottle green, terracotta pots and
canvas striped teal and cream, for a balcony or a garden corner. The small ones stand on the deck
tiles."""

import math

from decor import floor_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WATER, WHITE
from house.sets.joinery import tripod
from house.sets.kit import GLOW, SOIL, glow, pieces, write

TEAK, IRON, TERRACOTTA, CANVAS = "#B98A5E", "#2F5446", "#D9794F", "#F4EEDC"
TEAL, STONE, LEAF, BLOOM = "#3FA3A0", "#CFC8BA", "#6FA35A", "#E8475A"
FLOOR, LOW = "floor", "low"
SEAT, TABLE, APPLIANCE, PLANT, RUG, LAMP, ORNAMENT = 1, 2, 5, 6, 10, 12, 13


def _flowers(v, x, y, z, spread, colors, count=5, leaf=LEAF):
    """A mound of leaves and blooms on a pot or a box."""
    v.sprite(x, y, z, [ellipse(spread * 100 * (i / (count - 1) - 0.5), -8 - 6 * (i % 2),
                               spread * 26, 10, leaf, width=1.2) for i in range(count)],
             [circle(spread * 100 * (i / (count - 1) - 0.5) * 0.9, -16 - 8 * (i % 2), 6,
                     colors[i % len(colors)], width=1.2) for i in range(count)],
             [circle(spread * 100 * (i / (count - 1) - 0.5) * 0.9, -16 - 8 * (i % 2), 2,
                     "#F8E08A", stroke=None) for i in range(count)])


def _bench(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.15, w - 0.2, 0.75)
    # Scrolled iron ends, the slatted seat and the back.
    for x in (0.2, w - 0.3):
        v.box(x, 0.2, 0, 0.1, 0.6, 0.04, IRON)
        v.side(x + 0.1, path("M0.25 0.04Q0.3 0.25 0.2 0.45L0.75 0.45Q0.62 0.25 0.7 0.04",
                             None, stroke=IRON, width=5),
               path("M0.22 0.45Q0.2 0.7 0.28 0.95Q0.36 1.0 0.36 0.9", None, stroke=IRON,
                    width=5),
               path("M0.68 0.45q0.14 0.08 0.06 0.2q-0.08 0.06 -0.12 -0.02", None, stroke=IRON,
                    width=4))
    for i in range(4):
        v.box(0.2, 0.3 + i * 0.12, 0.45, w - 0.4, 0.1, 0.04, TEAK, 0.01)
    for i in range(3):
        v.sheet([(0.22, 0.26 - i * 0.03, 0.58 + i * 0.12), (w - 0.22, 0.26 - i * 0.03,
                                                           0.58 + i * 0.12),
                 (w - 0.22, 0.24 - i * 0.03, 0.66 + i * 0.12), (0.22, 0.24 - i * 0.03,
                                                              0.66 + i * 0.12)], TEAK,
                stroke=INK, width=1.4)
    v.sprite(0.75, 0.45, 0.5, rect(-18, -24, 36, 24, TEAL, 7, width=1.6),
             line([(-18, -12), (18, -12)], CANVAS, 3))


def _geranium(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5)
    v.cylinder(0.5, 0.5, 0, 0.16, 0.3, TERRACOTTA, 0.22)
    v.cylinder(0.5, 0.5, 0.28, 0.24, 0.06, tint(TERRACOTTA, 0.15))
    _flowers(v, 0.5, 0.5, 0.34, 0.42, (BLOOM, "#F06E7E", BLOOM), 5)
    v.sprite(0.5, 0.5, 0.5, [circle(x, y, 7, BLOOM, width=1.2) for x, y in ((-8, -14), (8, -18),
                                                                           (0, -26))])


def _strawberries(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, w - 0.2, 0.6)
    for x in (0.2, w - 0.25):
        for y in (0.3, 0.7):
            v.rod([(x, y, 0), (x, y, 0.4)], IRON, 5)
    v.box(0.12, 0.22, 0.4, w - 0.24, 0.56, 0.26, TEAK, 0.02, top=SOIL)
    for i in range(4):
        v.front(0.78, line([(0.15 + i * (w - 0.3) / 3, 0.42), (0.15 + i * (w - 0.3) / 3, 0.64)],
                           shade(TEAK, 0.8), 1.2))
    for i in range(4):
        x = 0.3 + i * (w - 0.6) / 3
        v.sprite(x, 0.5, 0.66, [ellipse(u, -8, 11, 7, LEAF, width=1.2) for u in (-8, 8)],
                 ellipse(0, -14, 10, 7, shade(LEAF, 0.85), width=1.2),
                 circle(-2, -20, 4, WHITE, width=1) if i % 2 else None)
        v.sprite(x + 0.08, 0.78, 0.6, path("M-5 0Q-6 10 0 14Q6 10 5 0Z", BLOOM, width=1.2),
                 line([(-3, 0), (3, 0)], LEAF, 2),
                 [circle(u, t, 0.8, "#F8E08A", stroke=None) for u, t in ((-2, 5), (2, 8),
                                                                         (0, 4))])


def _wheelbarrow(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, w - 0.2, 0.65)
    v.rod([(0.2, 0.35, 0), (0.35, 0.35, 0.25)], IRON, 4)
    v.rod([(0.2, 0.65, 0), (0.35, 0.65, 0.25)], IRON, 4)
    v.loft([(0.35, 0.32, 0.22), (1.45, 0.32, 0.22), (1.45, 0.68, 0.22), (0.35, 0.68, 0.22)],
           [(0.2, 0.2, 0.55), (1.7, 0.2, 0.55), (1.7, 0.8, 0.55), (0.2, 0.8, 0.55)], TEAK,
           top=SOIL)
    v.front(0.78, [line([(0.3 + i * 0.35, 0.3), (0.25 + i * 0.37, 0.52)], shade(TEAK, 0.8), 1.2)
                   for i in range(4)])
    for y in (0.28, 0.72):
        v.rod([(0.25, y, 0.45), (0.0, y, 0.5)], TEAK, 5)
    v.side(1.8, circle(0.5, 0.18, 0.18, "#3A3D44", width=1.6),
           circle(0.5, 0.18, 0.07, STONE, width=1))
    _flowers(v, 0.75, 0.5, 0.55, 0.5, ("#F4C04E", "#E9A3C8", WHITE), 5)
    _flowers(v, 1.3, 0.5, 0.55, 0.45, ("#8AA4D6", BLOOM, "#F4C04E"), 5)


def _bird_table(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6)
    tripod(v, ((0.25, 0.75), (0.75, 0.75), (0.5, 0.25)), 0.25, TEAK, 5)
    v.box(0.44, 0.44, 0, 0.12, 0.12, 1.1, TEAK)
    v.box(0.2, 0.2, 1.1, 0.6, 0.6, 0.05, TEAK, 0.01)
    for x, y in ((0.3, 0.3), (0.7, 0.3)):
        v.rod([(x, y, 1.15), (x, y, 1.55)], shade(TEAK, 0.9), 4)
    v.floor(1.151, [circle(0.35 + 0.05 * (i % 3), 0.4 + 0.06 * (i // 3), 0.015, "#E9D08A",
                           stroke=None) for i in range(9)])
    v.roof(0.22, 0.2, 1.55, 0.56, 0.3, 0.16, "#A8553A")
    # A robin, come for the seed.
    v.sprite(0.55, 0.72, 1.15, ellipse(0, -10, 10, 8, "#7A5A44", width=1.2),
             ellipse(3, -9, 6, 5, "#E8703A", stroke=None), circle(6, -18, 5, "#7A5A44",
                                                                  width=1.2),
             circle(7, -19, 1.2, INK, stroke=None), polygon([(10, -18), (14, -17), (10, -16)],
                                                            "#F4C04E", stroke=None),
             path("M-9 -10L-16 -14L-14 -8Z", "#7A5A44", width=1))


def _parasol(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, w - 0.3, h - 0.3, 0.8)
    cx, cy = w / 2, h / 2
    v.cylinder(cx, cy, 0, 0.22, 0.04, IRON)
    v.rod([(cx, cy, 0.04), (cx, cy, 0.66)], IRON, 6)
    v.cylinder(cx, cy, 0.66, 0.5, 0.04, "#F2F0EA", top="#F7F5F0")
    for x, y in ((0.3, 1.55), (1.7, 1.55)):
        v.cylinder(x, y, 0.38, 0.2, 0.04, IRON)
        for a in range(0, 360, 120):
            px, py = x + 0.15 * math.cos(math.radians(a)), y + 0.15 * math.sin(math.radians(a))
            v.rod([(px, py, 0), (px, py, 0.38)], IRON, 3)
        v.rod([(x - 0.15, y - 0.15, 0.42), (x - 0.15, y - 0.15, 0.8), (x + 0.15, y - 0.15, 0.8),
               (x + 0.15, y - 0.15, 0.42)], IRON, 3, 10)
    v.rod([(cx, cy, 0.7), (cx, cy, 1.95)], TEAK, 5)
    ribs = 8
    ring = [(cx + 0.95 * math.cos(math.radians(a)), cy + 0.95 * math.sin(math.radians(a)),
             1.6) for a in range(0, 360, 360 // ribs)]
    for i in range(ribs):
        a, b = ring[i], ring[(i + 1) % ribs]
        v.sheet([a, b, (cx, cy, 2.0)], TEAL if i % 2 else CANVAS, stroke=INK, width=1.4)
    v.ball(cx, cy, 2.02, 0.05, TEAK)
    v.sprite(cx + 0.2, cy + 0.2, 0.7, path("M-8 0Q-8 -14 0 -14Q8 -14 8 0Z", "#F4C04E",
                                           width=1.2))


def _hammock(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, w - 0.2, h - 0.4, 0.5)
    # The frame is a long teak bow on two feet; the hammock swings from its tips.
    v.box(0.1, 0.85, 0, w - 0.2, 0.3, 0.08, TEAK, 0.02)
    for x in (0.1, w - 0.3):
        v.box(x, 0.3, 0, 0.2, 1.4, 0.08, TEAK, 0.02)
    v.rod([(0.2, 1.0, 0.08), (0.25, 1.0, 0.9), (0.45, 1.0, 1.4)], TEAK, 8, 30)
    v.rod([(w - 0.2, 1.0, 0.08), (w - 0.25, 1.0, 0.9), (w - 0.45, 1.0, 1.4)], TEAK, 8, 30)
    sag = [(0.6 + (w - 1.2) * t / 10, 1.0, 0.55 - 0.25 * (1 - (2 * t / 10 - 1) ** 2))
           for t in range(11)]
    v.rod([(0.45, 1.0, 1.4), (0.6, 0.75, 0.6)], INK, 1.4, stroke=None)
    v.rod([(0.45, 1.0, 1.4), (0.6, 1.25, 0.6)], INK, 1.4, stroke=None)
    v.rod([(w - 0.45, 1.0, 1.4), (w - 0.6, 0.75, 0.6)], INK, 1.4, stroke=None)
    v.rod([(w - 0.45, 1.0, 1.4), (w - 0.6, 1.25, 0.6)], INK, 1.4, stroke=None)
    for i in range(10):
        (x0, _, z0), (x1, _, z1) = sag[i], sag[i + 1]
        v.sheet([(x0, 0.75, z0 + 0.05), (x1, 0.75, z1 + 0.05), (x1, 1.25, z1 + 0.05),
                 (x0, 1.25, z0 + 0.05)], (TEAL, CANVAS)[i % 2], stroke=None)
    v.front(1.25, path("M0.6 0.6" + "".join(f"L{x} {z + 0.05}" for x, _, z in sag) +
                       f"L{w - 0.6} 0.6", None, stroke=INK, width=1.8),
            [line([(x, z + 0.05), (x, z - 0.05)], CANVAS, 1.4) for x, _, z in sag[1:-1]])
    v.sprite(0.95, 1.0, 0.42, rect(-20, -20, 40, 20, "#F4C04E", 8, width=1.6))


def _fountain(s, w, h):
    v = floor_view(s, w, h)
    cx, cy = w / 2, h / 2
    v.shadow(0.1, 0.1, w - 0.2, h - 0.2, 0.9)
    v.cylinder(cx, cy, 0, 0.9, 0.3, STONE, top=shade(STONE, 0.9))
    v.floor(0.3, ellipse(cx, cy, 0.8, 0.8, WATER, stroke=None),
            ellipse(cx, cy, 0.55, 0.55, None, stroke=tint(WATER, 0.5), width=1.6),
            ellipse(cx, cy, 0.3, 0.3, None, stroke=tint(WATER, 0.5), width=1.4))
    v.cylinder(cx, cy, 0.3, 0.12, 0.5, STONE, 0.08)
    v.cylinder(cx, cy, 0.8, 0.1, 0.08, STONE, 0.42)
    v.cylinder(cx, cy, 0.88, 0.42, 0.06, STONE, top=WATER)
    v.cylinder(cx, cy, 0.94, 0.06, 0.3, STONE, 0.04)
    v.ball(cx, cy, 1.28, 0.08, STONE)
    # Water spills from the top and from the bowl's lip.
    v.sprite(cx, cy, 1.3, [path(f"M0 0Q{s * 22} -10 {s * 30} 20", None, stroke=tint(WATER, 0.2),
                                width=3) for s in (-1, 1)])
    for a in range(0, 360, 45):
        x, y = cx + 0.42 * math.cos(math.radians(a)), cy + 0.42 * math.sin(math.radians(a))
        v.rod([(x, y, 0.9), (x + 0.1 * math.cos(math.radians(a)),
                            y + 0.1 * math.sin(math.radians(a)), 0.32)], tint(WATER, 0.3), 2.5,
              stroke=None)
    v.sprite(cx + 0.5, cy + 0.3, 0.3, ellipse(0, 0, 8, 3, "#F2A33A", stroke=None))


def _lantern_post(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5)
    v.cylinder(0.5, 0.5, 0, 0.16, 0.12, IRON, 0.12)
    v.cylinder(0.5, 0.5, 0.12, 0.05, 1.6, IRON, 0.04)
    v.cylinder(0.5, 0.5, 1.7, 0.1, 0.05, IRON)
    glow(v, 0.5, 0.5, 1.45, 0.4, 0.35)
    v.prism([(0.36, 0.36), (0.64, 0.36), (0.7, 0.7), (0.3, 0.7)], 1.75, 0.35, GLOW, opacity=0.85)
    for x, y in ((0.36, 0.36), (0.64, 0.36), (0.7, 0.7), (0.3, 0.7)):
        v.rod([(x, y, 1.75), (x, y, 2.1)], IRON, 3)
    v.roof(0.28, 0.3, 2.1, 0.44, 0.44, 0.18, IRON, hip=0.22)
    v.ball(0.5, 0.52, 2.3, 0.04, IRON)
    v.rod([(0.5, 0.5, 1.3), (0.8, 0.5, 1.3)], IRON, 3)


def _deck_chair(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 0.8, h - 0.4)
    for x in (0.12, 0.82):
        v.rod([(x, 0.3, 0), (x, 1.6, 0.45)], TEAK, 5)
        v.rod([(x, 1.7, 0), (x, 0.35, 1.1)], TEAK, 5)
    v.rod([(0.12, 1.5, 0.42), (0.88, 1.5, 0.42)], TEAK, 5)
    stripes = 6
    for i in range(stripes):
        a, b = 0.15 + 0.7 * i / stripes, 0.15 + 0.7 * (i + 1) / stripes
        v.sheet([(a, 0.4, 1.05), (b, 0.4, 1.05), (b, 1.1, 0.3), (a, 1.1, 0.3)],
                TEAL if i % 2 else CANVAS, stroke=None)
        v.sheet([(a, 1.1, 0.3), (b, 1.1, 0.3), (b, 1.5, 0.42), (a, 1.5, 0.42)],
                shade(TEAL if i % 2 else CANVAS, 0.9), stroke=None)
    v.rod([(0.15, 0.4, 1.05), (0.85, 0.4, 1.05)], TEAK, 5)


def _watering_can(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.25, 0.7, 0.5)
    zinc = "#9FB0B8"
    v.cylinder(0.45, 0.5, 0, 0.18, 0.3, zinc, top=shade(zinc, 0.8))
    v.rod([(0.55, 0.5, 0.08), (0.85, 0.5, 0.38)], zinc, 5)
    v.cylinder(0.86, 0.5, 0.36, 0.04, 0.05, zinc, 0.06)
    v.rod([(0.32, 0.5, 0.3), (0.4, 0.5, 0.45), (0.55, 0.5, 0.3)], shade(zinc, 0.85), 4, 10)
    # A pair of yellow wellies beside it.
    for i, x in enumerate((0.2, 0.3)):
        v.sprite(x, 0.78 - i * 0.08, 0, path("M-5 0V-26H5V-6H13Q15 0 13 0Z", "#F4C04E",
                                             width=1.4),
                 rect(-6, -28, 12, 4, shade("#F4C04E", 0.85), 1, width=1))


def _gnome(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5)
    v.sprite(0.5, 0.5, 0, ellipse(0, -2, 16, 5, "#8A7258", width=1.2),
             path("M-12 -2Q-14 -20 -8 -28H8Q14 -20 12 -2Z", "#3F7FC8", width=1.6),
             rect(-12, -10, 24, 4, "#6B4A36", stroke=None),
             path("M-10 -28Q-10 -38 0 -34Q10 -38 10 -28Q6 -12 0 -14Q-6 -12 -10 -28Z", WHITE,
                  width=1.4),
             circle(0, -38, 7, "#F6D2B4", width=1.2), circle(0, -35, 2.5, "#F2A3A0", stroke=None),
             [circle(u, -40, 1.1, INK, stroke=None) for u in (-3, 3)],
             path("M-9 -42Q-4 -66 6 -70Q4 -56 9 -42Z", BLOOM, width=1.6),
             ellipse(13, -18, 4, 4, "#F6D2B4", width=1),
             path("M14 -18L20 -4", None, stroke="#8A5A3A", width=2.5))


def _deck(s, w, h):
    v = floor_view(s, w, h)
    v.box(0.05, 0.05, 0, w - 0.1, h - 0.1, 0.06, TEAK, 0.02, top=tint(TEAK, 0.1))
    half = (w - 0.1) / 2
    for qx in range(2):
        for qy in range(2):
            x, y = 0.05 + qx * half, 0.05 + qy * (h - 0.1) / 2
            for i in range(1, 4):
                t = i / 4
                if (qx + qy) % 2:
                    v.floor(0.061, line([(x + half * t, y + 0.03), (x + half * t,
                                                                     y + (h - 0.1) / 2 - 0.03)],
                                        shade(TEAK, 0.8), 1.4))
                else:
                    v.floor(0.061, line([(x + 0.03, y + (h - 0.1) / 2 * t),
                                         (x + half - 0.03, y + (h - 0.1) / 2 * t)],
                                        shade(TEAK, 0.8), 1.4))
            v.floor(0.061, rect(x, y, half, (h - 0.1) / 2, None, stroke=shade(TEAK, 0.65),
                                width=1.4))


def _barbecue(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7)
    kettle = "#C8433A"
    for a in (90, 210, 330):
        x, y = 0.5 + 0.3 * math.cos(math.radians(a)), 0.5 + 0.3 * math.sin(math.radians(a))
        v.rod([(x, y, 0), (0.5 + 0.15 * math.cos(math.radians(a)),
                           0.5 + 0.15 * math.sin(math.radians(a)), 0.45)], "#3A3D44", 4)
    v.side(0.82, circle(0.75, 0.06, 0.06, "#3A3D44", width=1))
    v.cylinder(0.5, 0.5, 0.4, 0.14, 0.16, kettle, 0.3)
    v.cylinder(0.5, 0.5, 0.56, 0.3, 0.2, kettle, 0.16, top=shade(kettle, 0.9))
    v.ball(0.5, 0.5, 0.8, 0.04, "#3A3D44")
    v.rod([(0.3, 0.5, 0.54), (0.18, 0.5, 0.6)], "#3A3D44", 4)
    v.sprite(0.5, 0.5, 0.86, [path(f"M{u} 0q-6 -8 0 -16q6 -8 0 -16", None, stroke=WHITE,
                                   width=2.5, opacity=0.7) for u in (-6, 6)])


ROWS = [
    (367, "铁艺长椅", "Garden Bench", "墨绿铁艺扶手配柚木条，坐下来听鸟叫。",
     "Green iron scrolls and teak slats: sit down and listen to the birds.", "OutDoor", FLOOR,
     (3, 1), 240, 6, SEAT, (2, 8), _bench),
    (368, "天竺葵陶盆", "Geranium Pot", "陶土盆里开满红色天竺葵，阳台马上有了生气。",
     "A terracotta pot brimming with red geraniums wakes up any balcony.", "OutDoor", FLOOR,
     (1, 1), 40, 1, PLANT, (4, 16), _geranium),
    (369, "草莓种植槽", "Strawberry Trough", "高脚木槽里种着草莓，红果子垂在边上。",
     "A trough on iron legs with ripe strawberries dangling over the edge.", "OutDoor", FLOOR,
     (2, 1), 110, 3, PLANT, (4, 8), _strawberries),
    (370, "独轮车花坛", "Wheelbarrow Planter", "退休的旧推车，现在装满了花。",
     "An old wheelbarrow, retired and now full of flowers.", "OutDoor", FLOOR, (2, 1), 220, 8,
     PLANT, (8, 6), _wheelbarrow),
    (371, "喂鸟台", "Bird Table", "小屋顶下撒着谷子，知更鸟一早就来了。",
     "Seed under a little roof, and the robin is here first thing.", "OutDoor", FLOOR, (1, 1),
     130, 5, ORNAMENT, (8, 2), _bird_table),
    (372, "阳伞餐桌", "Parasol Table", "条纹阳伞下一张小圆桌，两把铁椅子，下午茶就在这儿。",
     "A round table and two iron chairs under a striped parasol: tea is served.", "OutDoor",
     FLOOR, (2, 2), 360, 9, TABLE, (9, 3), _parasol),
    (373, "木架吊床", "Hammock Stand", "柚木弯架上挂着条纹吊床，晃着晃着就睡着了。",
     "A striped hammock on a curved teak stand: swing a little and drift off.", "OutDoor", FLOOR,
     (4, 2), 480, 12, SEAT, (9, 1), _hammock),
    (374, "石雕喷泉", "Tiered Fountain", "两层石盆，水声叮咚，池里还有一条小金鱼。",
     "Two stone tiers, a gentle splash, and a goldfish in the pool.", "OutDoor", FLOOR, (2, 2),
     620, 14, ORNAMENT, (5, 13), _fountain),
    (375, "庭院灯柱", "Lantern Post", "铁灯柱顶着玻璃灯，天一黑就亮起来。",
     "An iron post with a glass lantern that lights up as dusk falls.", "OutDoor", FLOOR, (1, 1),
     200, 7, LAMP, (5, 12), _lantern_post),
    (376, "条纹躺椅", "Deck Chair", "蓝白条纹帆布，一躺下就像在海边。",
     "Teal and cream canvas: lie back and you're at the seaside.", "OutDoor", FLOOR, (1, 2), 120,
     4, SEAT, (9, 6), _deck_chair),
    (377, "浇水壶和雨靴", "Can and Wellies", "锌皮浇水壶，旁边站着一双小黄雨靴。",
     "A zinc watering can with a pair of yellow wellies beside it.", "OutDoor", FLOOR, (1, 1), 40,
     2, ORNAMENT, (8, 14), _watering_can),
    (378, "花园小矮人", "Garden Gnome", "红帽子白胡子，扛着鱼竿守着花园。",
     "Red hat, white beard, fishing rod on his shoulder, minding the garden.", "OutDoor", FLOOR,
     (1, 1), 60, 3, ORNAMENT, (6, 14), _gnome),
    (379, "柚木地板块", "Teak Deck Tiles", "四块拼花柚木地板，花盆和小摆件都能放上去。",
     "Four chequered teak tiles for pots and little things to stand on.", "OutDoor", LOW, (2, 2),
     60, 2, RUG, (2, 9), _deck),
    (380, "烧烤炉", "Kettle Barbecue", "红色圆肚烧烤炉，周末的香味从阳台飘出去。",
     "A round red barbecue: the smell of the weekend drifts off the balcony.", "OutDoor", FLOOR,
     (1, 1), 300, 10, APPLIANCE, (17, 8), _barbecue),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
