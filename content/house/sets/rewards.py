"""Pieces that are never sold: the reward of the follow-us activity (427) and the collection
panel's rewards (428 to 442). Each is a keepsake of the landlord's city: gold, glass and polished
wood, grander than anything in the shop."""

import math

from decor import face_star, flat, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.themes import NEVER_SOLD, pieces, write_set

GOLD, DEEP_GOLD, VELVET, WALNUT = "#F2C24E", "#C8962E", "#8E2F4A", "#7A4B32"
IVORY, SKY, LEAF, CRYSTAL = "#FBF3DF", "#9FD3EC", "#7FB46A", "#DDF3FA"
FLOOR, LOW, WALL = "floor", "low", "wall"


def _dome(v, x, y, z, radius, tall):
    """A glass dome over a keepsake, its highlight on the left."""
    v.sprite(x, y, z, path(f"M{-radius} 0V{-tall + radius}Q{-radius} {-tall} 0 {-tall}Q{radius} "
                           f"{-tall} {radius} {-tall + radius}V0Z", GLASS, width=2,
                           opacity=0.45),
             path(f"M{-radius * 0.7} {-tall * 0.3}V{-tall + radius * 1.1}", None, stroke=WHITE,
                  width=4, opacity=0.8))


def _postcards(width, tall):
    board = [rect(0.15, 0.15, width - 0.3, tall - 0.3, "#D9B27A", 0.04, width=2),
             rect(0.22, 0.22, width - 0.44, tall - 0.44, "#E8C995", 0.02, stroke=None)]
    cards = []
    spots = ((0.35, 0.35, SKY, -6), (0.95, 0.45, "#F6C6D8", 5), (1.55, 0.3, "#CDE6B8", -3),
             (0.55, 0.85, "#FFE9A8", 4), (1.25, 0.9, "#F7B48C", -5))
    for x, z, color, turn in spots:
        card = group(rect(0, 0, 0.42, 0.3, WHITE, 0.01, width=1.2),
                     rect(0.03, 0.03, 0.22, 0.24, color, stroke=None),
                     line([(0.28, 0.08), (0.38, 0.08)], INK, 1),
                     line([(0.28, 0.14), (0.38, 0.14)], INK, 1),
                     rect(0.32, 0.2, 0.06, 0.07, "#EF6F61", stroke=None),
                     circle(0.21, 0.3, 0.03, "#EF6F61", width=0.8))
        cards.append(card.move(x, z))
    heart = path(f"M{width - 0.45} 0.55C{width - 0.45} 0.65 {width - 0.3} 0.7 {width - 0.3} "
                 f"0.6C{width - 0.3} 0.7 {width - 0.15} 0.65 {width - 0.15} 0.55L{width - 0.3} "
                 f"0.4Z", "#EF6F61", width=1.2)
    return [*board, *cards, heart]


def _cup(x, z, size):
    """A gold cup with two handles on a face in (x, z), `size` tall, standing at z."""
    half = size * 0.32
    return group(rect(x - half * 0.8, z, half * 1.6, size * 0.14, DEEP_GOLD, 0.01, width=1),
                 rect(x - size * 0.05, z + size * 0.14, size * 0.1, size * 0.3, DEEP_GOLD,
                      stroke=None),
                 path(f"M{x - half} {z + size}H{x + half}Q{x + half} {z + size * 0.5} {x} "
                      f"{z + size * 0.42}Q{x - half} {z + size * 0.5} {x - half} {z + size}Z",
                      GOLD, width=1.2),
                 path(f"M{x - half} {z + size * 0.92}Q{x - half * 1.7} {z + size * 0.85} "
                      f"{x - half * 0.8} {z + size * 0.6}M{x + half} {z + size * 0.92}Q"
                      f"{x + half * 1.7} {z + size * 0.85} {x + half * 0.8} {z + size * 0.6}",
                      None, stroke=DEEP_GOLD, width=2),
                 path(f"M{x - half * 0.5} {z + size * 0.9}Q{x - half * 0.55} {z + size * 0.65} "
                      f"{x - half * 0.2} {z + size * 0.55}", None, stroke="#FFF0B0", width=2))


def _trophy_cabinet(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.05, w, 0.9, 0.1)
    v.box(0.05, 0.1, 0, w - 0.1, 0.8, 0.15, shade(WALNUT, 0.8))
    v.box(0.05, 0.1, 0.15, w - 0.1, 0.8, 1.55, WALNUT, 0.02, top=tint(WALNUT, 0.1))
    v.roof(0.0, 0.05, 1.7, w, 0.9, 0.2, shade(WALNUT, 0.9))
    v.front(0.9, rect(0.15, 0.25, w - 0.3, 1.35, "#3A2A22", 0.02, width=1.5),
            [line([(0.15, z), (w - 0.15, z)], DEEP_GOLD, 3) for z in (0.7, 1.15)])
    v.front(0.91, [_cup(x, z, size) for z, items in (
        (0.27, ((0.45, 0.3), (1.0, 0.4), (1.55, 0.3))), (0.72, ((0.65, 0.32), (1.35, 0.32))),
        (1.17, ((1.0, 0.36),))) for x, size in items])
    v.box(0.12, 0.88, 0.25, w - 0.24, 0.02, 1.35, CRYSTAL, opacity=0.25)
    v.front(0.92, face_star(w / 2, 1.82, 0.08, GOLD, width=1.2))


def _star_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.22, 0.06, DEEP_GOLD, 0.18)
    v.rod([(0.5, 0.5, 0.06), (0.5, 0.5, 1.2)], DEEP_GOLD, 5)
    v.sprite(0.5, 0.5, 1.2, circle(0, -40, 62, "#FFF3B8", stroke=None, opacity=0.35),
             star(0, -40, 46, GOLD, inner=0.48, r=4, width=2.5),
             star(0, -40, 26, "#FFF6C8", inner=0.48, r=2, stroke=None),
             [circle(x, y, 3, WHITE, stroke=None) for x, y in ((-52, -84), (48, -90), (56, -8))])


def _tower_model(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    v.cylinder(0.5, 0.5, 0, 0.38, 0.1, WALNUT, top=tint(WALNUT, 0.1))
    v.box(0.38, 0.38, 0.1, 0.24, 0.24, 0.6, "#E7D2B0", 0.01, top="#D9BE94")
    v.front(0.62, rect(0.42, 0.2, 0.16, 0.06, "#B48A5A", stroke=None))
    v.box(0.36, 0.36, 0.7, 0.28, 0.28, 0.22, "#E7D2B0", 0.01)
    v.front(0.64, circle(0.5, 0.81, 0.09, WHITE, width=1.2),
            line([(0.5, 0.81), (0.5, 0.87)], INK, 1.2), line([(0.5, 0.81), (0.55, 0.81)], INK,
                                                            1.2))
    v.roof(0.34, 0.34, 0.92, 0.32, 0.32, 0.28, "#4E7FA8", hip=0.16)
    v.rod([(0.5, 0.5, 1.2), (0.5, 0.5, 1.32)], GOLD, 2)
    v.ball(0.5, 0.5, 1.33, 0.03, GOLD)
    _dome(v, 0.5, 0.5, 0.1, 42, 140)
    v.front(0.88, rect(0.38, 0.02, 0.24, 0.05, GOLD, 0.01, width=0.8))


def _district_map(width, tall):
    x, z, w, h = 0.2, 0.2, width - 0.4, tall - 0.4
    blocks = [rect(x + w * a, z + h * b, w * c, h * d, color, 0.02, width=0.8) for a, b, c, d,
              color in ((0.08, 0.1, 0.22, 0.3, "#F3C89A"), (0.35, 0.1, 0.2, 0.22, "#CDE6B8"),
                        (0.62, 0.12, 0.28, 0.26, "#F6C6D8"), (0.1, 0.55, 0.3, 0.3, "#D9E4F2"),
                        (0.48, 0.5, 0.18, 0.35, "#FFE9A8"), (0.72, 0.55, 0.2, 0.3, "#CDE6B8"))]
    roads = [line([(x, z + h * 0.45), (x + w, z + h * 0.45)], WHITE, 4),
             line([(x + w * 0.42, z), (x + w * 0.42, z + h)], WHITE, 4)]
    river = path(f"M{x + w * 0.6} {z}Q{x + w * 0.55} {z + h * 0.3} {x + w * 0.68} {z + h * 0.45}"
                 f"T{x + w} {z + h * 0.8}", None, stroke=SKY, width=6)
    px, pz = x + w * 0.2, z + h * 0.72
    pin = [path(f"M{px} {pz}Q{px - 0.06} {pz + 0.08} {px} {pz + 0.16}Q{px + 0.06} {pz + 0.08} "
                f"{px} {pz}Z", "#EF6F61", width=1), circle(x + w * 0.2, z + h * 0.72 + 0.1, 0.035, "#EF6F61",
                                            width=1)]
    compass = [circle(x + w * 0.88, z + h * 0.86, 0.09, IVORY, width=1),
               polygon([(x + w * 0.88, z + h * 0.86 + 0.08), (x + w * 0.88 - 0.03,
                                                             z + h * 0.86),
                        (x + w * 0.88 + 0.03, z + h * 0.86)], "#EF6F61", stroke=None)]
    return [rect(x - 0.12, z - 0.12, w + 0.24, h + 0.24, GOLD, 0.03, width=2),
            rect(x, z, w, h, "#EFE3C8", stroke=None), *blocks, *roads, river, *pin, *compass]


def _golden_key(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.12, 0.4, WALNUT, 0.08)
    v.box(0.2, 0.2, 0.4, 0.6, 0.6, 0.14, VELVET, 0.15, top=tint(VELVET, 0.12))
    for x, y in ((0.2, 0.2), (0.8, 0.2), (0.2, 0.8), (0.8, 0.8)):
        v.ball(x, y, 0.5, 0.03, GOLD)
    v.sprite(0.5, 0.5, 0.54, circle(0, -46, 40, "#FFF3B8", stroke=None, opacity=0.3),
             circle(0, -70, 16, None, stroke=INK, width=8), circle(0, -70, 16, None, stroke=GOLD,
                                                                   width=5),
             rect(-3.5, -56, 7, 52, GOLD, 1, width=1.5),
             rect(3, -18, 12, 6, GOLD, 1, width=1.2), rect(3, -8, 9, 6, GOLD, 1, width=1.2),
             star(0, -70, 6, WHITE, inner=0.45, stroke=None))


def _portrait(width, tall):
    x, z, w, h = 0.3, 0.25, width - 0.6, tall - 0.5
    cx = x + w / 2
    return [rect(x - 0.14, z - 0.14, w + 0.28, h + 0.28, GOLD, 0.05, width=2.5),
            rect(x - 0.06, z - 0.06, w + 0.12, h + 0.12, None, 0.03, stroke=DEEP_GOLD, width=2),
            rect(x, z, w, h, "#5A6E8A", stroke=None),
            path(f"M{x + w * 0.15} {z}Q{cx} {z + h * 0.55} {x + w * 0.85} {z}Z", VELVET,
                 width=1.2),
            path(f"M{cx - 0.08} {z + h * 0.35}L{cx} {z + h * 0.2}L{cx + 0.08} {z + h * 0.35}Z",
                 WHITE, stroke=None),
            circle(cx, z + h * 0.56, w * 0.17, "#FFDDBF", width=1.2),
            path(f"M{cx - w * 0.18} {z + h * 0.6}Q{cx} {z + h * 0.85} {cx + w * 0.18} "
                 f"{z + h * 0.6}Q{cx} {z + h * 0.7} {cx - w * 0.18} {z + h * 0.6}Z", "#6B4A36",
                 width=1),
            rect(cx - w * 0.2, z + h * 0.72, w * 0.4, h * 0.06, "#3A3D44", 0.01, width=1),
            rect(cx - w * 0.12, z + h * 0.78, w * 0.24, h * 0.1, "#3A3D44", 0.01, width=1),
            circle(cx - 0.04, z + h * 0.57, 0.015, INK, stroke=None),
            circle(cx + 0.04, z + h * 0.57, 0.015, INK, stroke=None),
            path(f"M{cx - 0.04} {z + h * 0.51}Q{cx} {z + h * 0.48} {cx + 0.04} {z + h * 0.51}",
                 None, stroke=INK, width=1.2),
            rect(cx - 0.16, z - 0.22, 0.32, 0.08, DEEP_GOLD, 0.02, width=1)]


def _ship_bottle(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.2, w - 0.1, 0.6, 0.3)
    v.box(0.1, 0.3, 0, w - 0.2, 0.4, 0.08, WALNUT, 0.04, top=tint(WALNUT, 0.1))
    for x in (0.45, w - 0.45):
        v.box(x - 0.06, 0.4, 0.08, 0.12, 0.2, 0.14, shade(WALNUT, 0.85))
    v.front(0.7, rect(w / 2 - 0.25, 0.02, 0.5, 0.04, GOLD, 0.01, width=0.8))
    v.sprite(w / 2, 0.5, 0.2,
             path("M-70 -4Q-78 -26 -70 -48Q-40 -54 40 -50H52Q58 -50 58 -44H74V-8H58Q58 -2 52 -2"
                  "H40Q-40 2 -70 -4Z", GLASS, width=2, opacity=0.55),
             rect(74, -36, 12, 20, "#B48A5A", 2, width=1.5),
             path("M-44 -12H30L22 -4H-36Z", "#8A5A36", width=1.2),
             path("M-44 -12Q-20 -8 30 -12", None, stroke=SKY, width=3),
             line([(-10, -12), (-10, -46)], "#8A5A36", 2), line([(14, -12), (14, -40)], "#8A5A36",
                                                                2),
             path("M-8 -44Q8 -36 -8 -18Z", IVORY, width=1), path("M16 -38Q30 -30 16 -16Z", IVORY,
                                                                 width=1),
             path("M-12 -44Q-28 -34 -12 -20Z", IVORY, width=1),
             polygon([(-10, -46), (-2, -50), (-10, -52)], "#EF6F61", stroke=None),
             path("M-62 -40Q-40 -48 0 -48", None, stroke=WHITE, width=3, opacity=0.8))


def _treasure(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.05, w, 0.9, 0.1)
    v.box(0.1, 0.2, 0, w - 0.2, 0.65, 0.5, WALNUT, 0.02)
    for x in (0.12, w / 2 - 0.06, w - 0.24):
        v.front(0.85, rect(x, 0, 0.12, 0.5, GOLD, stroke=DEEP_GOLD, width=1))
    v.front(0.85, rect(w / 2 - 0.1, 0.22, 0.2, 0.2, GOLD, 0.02, width=1.2),
            polygon([(w / 2, 0.34), (w / 2 - 0.03, 0.26), (w / 2 + 0.03, 0.26)], INK, stroke=None))
    v.floor(0.5, [circle(0.3 + 0.16 * (i % 7) + 0.05 * (i // 7), 0.35 + 0.12 * (i // 7), 0.07,
                         GOLD, width=1) for i in range(14)])
    v.sprite(w * 0.35, 0.55, 0.52, circle(0, -8, 10, "#E8579A", width=1.2),
             polygon([(-8, -6), (0, -20), (8, -6), (0, 4)], SKY, width=1))
    v.sheet([(0.1, 0.2, 0.5), (w - 0.1, 0.2, 0.5), (w - 0.1, 0.05, 0.9), (0.1, 0.05, 0.9)],
            shade(WALNUT, 0.9))


def _harp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    v.box(0.2, 0.3, 0, 0.6, 0.4, 0.12, DEEP_GOLD, 0.05, top=GOLD)
    frame = "M-22 -8L-26 -150Q-20 -176 0 -168Q24 -160 36 -130Q44 -108 34 -96L-6 -8Z"
    strings = [line([(-18 + 6.5 * i, -14 - 2 * i), (-20 + 6.5 * i, -150 + 9 * i)], IVORY, 1.2)
               for i in range(7)]
    v.sprite(0.5, 0.5, 0.12, path(frame, None, stroke=INK, width=10),
             path(frame, None, stroke=GOLD, width=7), group(strings),
             path("M-26 -150Q-20 -176 0 -168", None, stroke="#FFF0B0", width=3),
             circle(-26, -152, 7, GOLD, width=1.5), star(-26, -152, 4, WHITE, inner=0.45,
                                                        stroke=None),
             [circle(-20 + 9 * i, -158 + 5 * i, 2, DEEP_GOLD, stroke=None) for i in range(5)])


def _music_box(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    v.cylinder(0.5, 0.5, 0, 0.4, 0.2, VELVET, top=GOLD)
    v.cylinder(0.5, 0.5, 0.2, 0.05, 0.7, GOLD)
    for i in range(4):
        a = math.pi / 2 * i + 0.6
        x, y = 0.5 + 0.26 * math.cos(a), 0.5 + 0.26 * math.sin(a)
        v.rod([(x, y, 0.2), (x, y, 0.85)], GOLD, 2.5)
        color = (IVORY, "#F6C6D8", SKY, "#FFE9A8")[i]
        v.sprite(x, y, 0.42 + 0.06 * (i % 2),
                 line([(-9, -8), (-13, 2)], INK, 2), line([(8, -8), (12, 2)], INK, 2),
                 path("M-14 -14Q-22 -10 -20 0", None, stroke=shade(color, 0.7), width=3),
                 ellipse(0, -13, 14, 7, color, width=1.5),
                 path("M7 -16L12 -32L22 -30L21 -25L15 -24L13 -13Z", color, width=1.5),
                 path("M12 -32Q8 -28 8 -20", None, stroke=shade(color, 0.7), width=3),
                 circle(17, -28, 1.3, INK, stroke=None))
    v.cylinder(0.5, 0.5, 0.9, 0.42, 0.16, VELVET, 0.1, top=tint(VELVET, 0.1))
    v.sprite(0.5, 0.5, 0.9, [path(f"M{-40 + 16 * i} 0L{-34 + 16 * i} 6", None, stroke=GOLD,
                                  width=2) for i in range(6)])
    v.ball(0.5, 0.5, 1.1, 0.05, GOLD)


def _birdcage(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    v.cylinder(0.5, 0.5, 0, 0.2, 0.05, DEEP_GOLD, 0.16)
    v.rod([(0.5, 0.5, 0.05), (0.5, 0.5, 0.55)], DEEP_GOLD, 4)
    v.cylinder(0.5, 0.5, 0.55, 0.3, 0.06, GOLD, top=tint(GOLD, 0.3))
    bars = [path(f"M{x} 0Q{x * 1.02} -70 {x * 0.3} -96", None, stroke=DEEP_GOLD, width=2)
            for x in (-28, -18, -6, 6, 18, 28)]
    v.sprite(0.5, 0.5, 0.61, *bars,
             path("M-28 0Q-30 -70 0 -100Q30 -70 28 0", None, stroke=GOLD, width=3),
             line([(-22, -40), (22, -40)], DEEP_GOLD, 2.5),
             line([(-14, -52), (14, -52)], "#8A5A36", 2),
             path("M-6 -54Q-12 -66 -2 -72Q8 -74 10 -66L16 -64L10 -60Q8 -52 -6 -54Z", "#FFD966",
                  width=1.2),
             circle(4, -67, 1.2, INK, stroke=None),
             circle(0, -104, 5, None, stroke=GOLD, width=2.5))


def _armillary(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    v.cylinder(0.5, 0.5, 0, 0.26, 0.08, WALNUT, 0.2)
    v.cylinder(0.5, 0.5, 0.08, 0.06, 0.4, DEEP_GOLD, 0.04)
    v.sprite(0.5, 0.5, 0.48,
             circle(0, -44, 44, None, stroke=INK, width=6), circle(0, -44, 44, None, stroke=GOLD,
                                                                  width=4),
             ellipse(0, -44, 44, 14, None, stroke=DEEP_GOLD, width=3),
             ellipse(0, -44, 16, 44, None, stroke=DEEP_GOLD, width=3),
             path("M-36 -18Q0 -34 36 -70", None, stroke=VELVET, width=4),
             circle(0, -44, 11, SKY, width=1.5), line([(-12, 6), (12, -94)], DEEP_GOLD, 2),
             star(30, -82, 4, GOLD, stroke=None))


def _balloon(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.22, 0.06, WALNUT)
    v.rod([(0.5, 0.5, 0.06), (0.5, 0.5, 0.55)], DEEP_GOLD, 3)
    v.sprite(0.5, 0.5, 0.55,
             rect(-9, -14, 18, 14, "#B48A5A", 2, width=1.5),
             line([(-8, -14), (-16, -34)], INK, 1), line([(8, -14), (16, -34)], INK, 1),
             path("M-18 -34Q-46 -64 -36 -96Q-20 -122 0 -122Q20 -122 36 -96Q46 -64 18 -34Z",
                  "#EF6F61", width=2),
             path("M-6 -34Q-18 -80 0 -122Q18 -80 6 -34Z", "#FFD966", width=1.2),
             path("M-38 -80Q0 -72 38 -80", None, stroke=SKY, width=5),
             circle(-24, -100, 4, WHITE, stroke=None, opacity=0.7))


def _bust(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.3)
    marble, vein = "#EFEDE8", "#C9C4BA"
    v.box(0.22, 0.22, 0, 0.56, 0.56, 0.1, marble, 0.02)
    v.box(0.28, 0.28, 0.1, 0.44, 0.44, 0.7, marble, 0.02, top=tint(marble, 0.3))
    v.front(0.72, path("M0.32 0.2Q0.45 0.4 0.4 0.6Q0.5 0.7 0.62 0.75", None, stroke=vein,
                       width=1.2),
            rect(0.36, 0.34, 0.28, 0.08, GOLD, 0.01, width=0.8))
    v.box(0.24, 0.24, 0.8, 0.52, 0.52, 0.06, marble, 0.02)
    v.sprite(0.5, 0.5, 0.86,
             path("M-34 0Q-34 -22 -12 -28H12Q34 -22 34 0Z", marble, width=2),
             path("M-8 -28V-36H8V-28Z", marble, width=1.5),
             ellipse(0, -52, 16, 19, marble, width=2),
             path("M-16 -56Q-18 -74 0 -74Q18 -74 16 -56Q12 -66 0 -66Q-12 -66 -16 -56Z", vein,
                  width=1.5),
             path("M-4 -50Q0 -46 4 -50", None, stroke=vein, width=1.5),
             path("M-20 -60Q-26 -70 -16 -74M20 -60Q26 -70 16 -74", None, stroke=LEAF, width=3),
             path("M-24 -10Q0 -2 24 -14", None, stroke=vein, width=1.5))


def _throne(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, w - 0.1, h - 0.1, 0.2)
    for x in (0.15, w - 0.25):
        for y in (0.2, h - 0.3):
            v.box(x, y, 0, 0.1, 0.1, 0.2, DEEP_GOLD)
    v.box(0.1, 0.15, 0.2, w - 0.2, h - 0.25, 0.3, GOLD, 0.04)
    v.box(0.2, 0.3, 0.5, w - 0.4, h - 0.45, 0.14, VELVET, 0.1, top=tint(VELVET, 0.12))
    v.slab(0.1, 0.1, 0.2, w - 0.2, 0.2, 1.5, GOLD, 0.35)
    v.front(0.3, path(f"M0.25 0.7V1.3Q{w / 2} 1.7 {w - 0.25} 1.3V0.7Z", VELVET, width=1.5),
            [circle(w / 2 + dx, z, 0.025, GOLD, stroke=None) for dx in (-0.2, 0, 0.2)
             for z in (0.95, 1.2)])
    v.front(0.32, face_star(w / 2, 1.55, 0.09, "#FFF6C8", width=1.2))
    for x in (0.1, w - 0.2):
        v.box(x, 0.3, 0.5, 0.1, h - 0.45, 0.35, GOLD, 0.04)
        v.ball(x + 0.05, h - 0.15, 0.88, 0.07, GOLD)


ROWS = [
    (427, "明信片墙", "Postcard Board", "关注我们的纪念：软木板上钉满各地寄来的明信片。",
     "For following us: a cork board pinned with postcards from everywhere.", "Decoration", WALL,
     (4, 3), 300, NEVER_SOLD, 7, (1, 18), flat(_postcards)),
    (428, "黄金奖杯柜", "Golden Trophy Cabinet", "胡桃木玻璃柜里摆着一排排金奖杯，件件都是荣誉。",
     "A walnut cabinet behind glass, its shelves lined with gold cups.", "Decoration", FLOOR,
     (2, 1), 800, NEVER_SOLD, 4, (13, 5), _trophy_cabinet),
    (429, "星星落地灯", "Star Floor Lamp", "一颗金色大星星，点亮后整间屋子都闪闪的。",
     "A big golden star on a stem: light it and the whole room twinkles.", "Decoration", FLOOR,
     (1, 1), 500, NEVER_SOLD, 12, (13, 18), _star_lamp),
    (430, "钟楼模型", "Clock Tower Model", "玻璃罩里的小钟楼，是社区最有名的地标。",
     "The district's best-known landmark in miniature, under a glass dome.", "Decoration", FLOOR,
     (1, 1), 600, NEVER_SOLD, 13, (13, 5), _tower_model),
    (431, "街区地图", "Framed District Map", "金框里的手绘地图，红色图钉标着你的家。",
     "A hand-drawn map in a gold frame, a red pin on your home.", "Decoration", WALL, (3, 2),
     500, NEVER_SOLD, 7, (5, 12), flat(_district_map)),
    (432, "金钥匙", "Golden Key", "丝绒垫上的一把金钥匙，能打开这座城市的每一扇门。",
     "A gold key on a velvet cushion that opens every door in the city.", "Decoration", FLOOR,
     (1, 1), 700, NEVER_SOLD, 13, (13, 18), _golden_key),
    (433, "房东肖像", "Landlord's Portrait", "金框里的房东，穿着最好的西装，笑得很得意。",
     "The landlord in a gold frame, in a best suit and a proud smile.", "Decoration", WALL,
     (2, 3), 600, NEVER_SOLD, 7, (13, 5), flat(_portrait)),
    (434, "瓶中船", "Ship in a Bottle", "一艘三桅帆船装在玻璃瓶里，谁也猜不出是怎么放进去的。",
     "A three-masted ship inside a bottle: nobody can guess how it got in.", "Hobby", FLOOR,
     (2, 1), 500, NEVER_SOLD, 13, (9, 12), _ship_bottle),
    (435, "藏宝箱", "Treasure Chest", "打开盖子，金币和宝石闪着光。",
     "Lift the lid and gold coins and jewels shine out.", "Decoration", FLOOR, (2, 1), 800,
     NEVER_SOLD, 4, (13, 6), _treasure),
    (436, "镀金竖琴", "Gilded Harp", "金色的竖琴，轻轻一拨，像星星落下来。",
     "A golden harp: pluck a string and it sounds like falling stars.", "Hobby", FLOOR, (1, 1),
     1200, NEVER_SOLD, 13, (13, 5), _harp),
    (437, "旋转木马音乐盒", "Carousel Music Box", "上紧发条，四匹小马就转着圈唱起歌。",
     "Wind it up and four little horses go round to a tune.", "Decoration", FLOOR, (1, 1), 600,
     NEVER_SOLD, 13, (14, 12), _music_box),
    (438, "金色鸟笼", "Golden Birdcage", "鎏金的鸟笼里，一只小黄雀在秋千上唱歌。",
     "A gilded cage where a little canary sings on its swing.", "Decoration", FLOOR, (1, 1),
     1000, NEVER_SOLD, 13, (13, 16), _birdcage),
    (439, "鎏金浑天仪", "Armillary Sphere", "一圈圈金环绕着小小的地球，转起来像星空在动。",
     "Rings of gold round a tiny earth: turn it and the heavens move.", "Hobby", FLOOR, (1, 1),
     600, NEVER_SOLD, 13, (5, 13), _armillary),
    (440, "热气球模型", "Hot-Air Balloon Model", "红黄条纹的小热气球，吊篮里装满了梦想。",
     "A little red and yellow balloon, its basket full of dreams.", "Decoration", FLOOR, (1, 1),
     500, NEVER_SOLD, 13, (6, 3), _balloon),
    (441, "大理石半身像", "Marble Bust", "戴着桂冠的大理石像，站在刻着金字的底座上。",
     "A laurel-crowned bust of marble on a plinth with a gold plate.", "Decoration", FLOOR,
     (1, 1), 700, NEVER_SOLD, 13, (5, 13), _bust),
    (442, "金色宝座", "Golden Throne", "丝绒靠背的金椅子，收藏家才坐得上去。",
     "A gold chair with a velvet back, for true collectors only.", "LivingRoom", FLOOR, (2, 2),
     1000, NEVER_SOLD, 1, (13, 18), _throne),
]

PIECES = pieces(ROWS)


def build(out):
    from decor import build_pieces
    build_pieces(out, PIECES)
