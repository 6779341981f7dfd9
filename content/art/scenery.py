"""Greenery and street furniture. Each function returns a drawing: round things stand on the origin,
and square ones have the far corner of their footprint there."""

import math

from art import props
from art.furniture.parts import inlay, legs
from drawing import (Gradient, Iso, circle, clip, ellipse, group, line, path, polygon, rect, shade,
                     stroke, tint, union)
from drawing.palette import (BRICK, CREAM, DARK_WOOD, GOLD, INK, LEAF, PINK, RED, SLATE, STEEL,
                             STONE, TEAL, WATER, WHITE, WOOD, YELLOW)

BLOSSOM, AUTUMN, PINE = "#F9B9CB", "#F5B352", "#5FAE7A"
_IRON = "#5E7F78"
_LAMPLIGHT = "#FFF3B8"


def _shadow(radius):
    return ellipse(radius * 0.12, 2, radius, radius * 0.42, INK, stroke=None, opacity=0.14)


def _foliage(blobs, color):
    """Overlapping (x, y, radius) clumps under one outline, each lit from the upper left."""
    clumps = []
    for x, y, r in sorted(blobs, key=lambda blob: -blob[1]):
        clump = circle(x, y, r, shade(color, 0.88), stroke=None)
        clumps += [
            clump,
            clip(circle(x - 0.14 * r, y - 0.24 * r, r * 0.95, color, stroke=None), clump)]
    flecks = [
        stroke("M-9 0q4.5 7 9 0q4.5 7 9 0", shade(color, 0.84),
               2.2).scale(min(1, r / 45)).move(x + r * 0.15, y + r * 0.2) for x, y, r in blobs]
    x, y, r = min(blobs, key=lambda blob: blob[1] - blob[2])
    return group(
        union([circle(*blob, color) for blob in blobs]), clumps, flecks,
        ellipse(0, 0, r * 0.3, r * 0.15, tint(color, 0.45),
                stroke=None).rotate(-28).move(x - r * 0.35, y - r * 0.55))


def _trunk(height):
    return group(path(f"M-17 2Q-9 -14 -10 {-height}H10Q9 -14 17 2Q0 10 -17 2Z", "#A9774F"),
                 stroke(f"M3 -8V{-height * 0.4}", shade("#A9774F", 0.8), 2.5))


def tree(color=LEAF, fruit=None, variant=0):
    """A broad tree about 3.5 units tall. `fruit` is the colour of its fruit or flowers."""
    crowns = (((0, -268, 72), (-66, -206, 60), (68, -208, 58), (-30, -158, 52), (36, -160, 52),
               (0, -212, 56)), ((-26, -276, 58), (42, -256, 56), (-72, -204, 52), (74, -190, 48),
                                (-22, -166, 58), (22, -200, 60)),
              ((0, -306, 50), (-30, -246, 54), (32, -240, 52), (-34, -176, 52), (34, -170, 52),
               (0, -200, 48)))
    places = ((-52, -226), (12, -290), (48, -232), (-8, -214), (-36, -160), (44, -166))
    crop = fruit and [
        props.blossom(x, y, fruit, 10) if fruit == WHITE else circle(x, y, 9, fruit, width=1.8)
        for x, y in places]
    return group(_shadow(84), _trunk(130), _foliage(crowns[variant % 3], color), crop)


def conifer(color=PINE):
    tiers = []
    for base, half, tall in ((-56, 92, 150), (-136, 74, 130), (-212, 54, 120)):
        scallops = "".join(f"q{-half / 3} {dip} {-half * 2 / 3} {drop}"
                           for dip, drop in ((30, 10), (22, 0), (20, -10)))
        tier = path(
            f"M0 {base - tall}Q{half * .4} {base - tall * .4} {half} {base}{scallops}"
            f"Q{-half * .4} {base - tall * .4} 0 {base - tall}Z", color)
        shaded = polygon([(0, base - tall), (half * 0.25, base + 40), (half + 20, base + 40),
                          (half + 20, base - tall)], color)
        tiers += [
            tier,
            clip(tier.styled(fill=shade(color, 0.88), stroke=None), shaded),
            tier.styled(fill=None)]
    return group(_shadow(72), _trunk(60), tiers)


def bush(color=LEAF, flower=None):
    flowers = flower and [
        props.blossom(x, y, flower, 8) for x, y in ((-36, -28), (-4, -56), (32, -32), (0, -20))]
    return group(_shadow(58),
                 _foliage(((0, -42, 34), (-34, -22, 26), (34, -22, 27), (0, -16, 26)), color),
                 flowers)


def tuft(color=LEAF):
    return path("M-12 0L-17 -17L-6 -8L0 -24L6 -8L17 -16L12 0Z", color, stroke=shade(color, 0.72),
                width=1.6)


def flowers(color=PINK):
    heads = ((-17, -24), (16, -27), (0, -38))
    return group([line([(x * 0.3, 0), (x, y)], shade(LEAF, 0.8), 2.5) for x, y in heads],
                 props.fronds(20, 4, 70), [props.blossom(x, y, color, 9) for x, y in heads])


def rock():
    return group(_shadow(36),
                 polygon([(-34, 4), (-26, -26), (4, -38), (30, -18), (34, 6), (0, 14)], STONE, 9),
                 line([(-18, -18), (2, -27)], WHITE, 4, opacity=0.7))


def flower_bed(width=3, depth=1.4, colors=(PINK, YELLOW, WHITE)):
    s = Iso()
    with s.together():
        s.box(0, 0, 0, width, depth, 0.25, BRICK, 0.15, top=CREAM)
        s.floor(0.25, inlay(0.15, 0.15, width - 0.3, depth - 0.3, "#8E6A4C", 0.1))
        columns, rows = max(1, int(width / 0.7)), max(1, int(depth / 0.7))
        for j in range(rows):
            for i in range(columns):
                s.sprite(0.2 + (width - 0.4) * (i + 0.5) / columns,
                         0.2 + (depth - 0.4) * (j + 0.5) / rows, 0.25,
                         flowers(colors[(i + j) % len(colors)]))
    return s.drawing()


def hedge(length, facing="left", color=LEAF):
    s = Iso(facing)
    s.shadow(0, 0, length + 0.15, 1.1)
    s.box(0, 0, 0, length, 0.9, 0.7, color, 0.35, top=tint(color, 0.15))
    for i in range(int(length / 0.6) - 1):
        s.hang(0.6 + 0.6 * i, 0.9, 0.25 + i % 2 * 0.24,
               stroke("M-8 0q4 6 8 0q4 6 8 0", shade(color, 0.72), 2))
    return s.drawing()


def fence(length, facing="left", color=WHITE):
    s = Iso(facing)
    count = max(1, round(length / 0.5))
    picket = polygon([(-0.15, 0), (0.15, 0), (0.15, 0.68), (0, 0.8), (-0.15, 0.68)], color, width=2)
    s.front(0, [rect(0, z, length, 0.1, shade(color, 0.88), width=2) for z in (0.18, 0.48)],
            [picket.move(length * (i + 0.5) / count, 0) for i in range(count)])
    return s.drawing()


def street_lamp():
    return group(_shadow(26), rect(-5, -250, 10, 240, _IRON),
                 path("M-16 0Q-8 -14 -9 -44H9Q8 -14 16 0Q0 9 -16 0Z", _IRON),
                 polygon([(-13, -254), (13, -254), (22, -298), (-22, -298)], _LAMPLIGHT, 3),
                 line([(0, -256), (0, -298)], width=1.6), rect(-15, -258, 30, 9, _IRON, 4),
                 circle(0, -323, 5, GOLD, width=2),
                 polygon([(-31, -296), (0, -322), (31, -296)], _IRON, 5))


def lamp_glow():
    """What a street lamp adds at night."""
    glow = Gradient(_LAMPLIGHT, _LAMPLIGHT, True, 0)
    return group([
        ellipse(0, 0, 40 * i, 20 * i, _LAMPLIGHT, stroke=None, opacity=0.12)
        for i in (1.6, 2.4, 3.2)], circle(0, -276, 90, glow, stroke=None))


def bench(facing="left"):
    """Three cells by one, with its seat at the people's sitting height."""
    s = Iso(facing)
    s.shadow(0, 0, 3.1, 1.15)
    legs(s, 0.2, 0.1, 2.6, 0.85, 0.38, _IRON, 0.14)
    for y in (0.14, 0.44, 0.74):
        s.box(0, y, 0.38, 3, 0.28, 0.07, WOOD)
    for x in (0.2, 2.66):
        s.box(x, 0, 0.38, 0.14, 0.06, 0.6, _IRON)
    for z in (0.58, 0.82):
        s.box(0, 0.06, z, 3, 0.08, 0.19, WOOD)
    return s.drawing()


def fountain():
    """A pool of radius 2.6 cells."""
    s = Iso()
    with s.together():
        s.shadow(-2.6, -2.6, 5.5, 5.4, 2.7)
        s.cylinder(0, 0, 0, 2.6, 0.35, STONE, top=CREAM)
        s.floor(0.35, circle(0, 0, 2.25, shade(WATER, 0.92), width=1.6),
                circle(0.1, 0.1, 2.08, WATER, stroke=None),
                [circle(0, 0, r, None, stroke=WHITE, width=2, opacity=0.7) for r in (1.35, 1.75)])
        for z, radius, stem in ((0.35, 1.15, 0.34), (1.2, 0.6, 0.18)):
            s.cylinder(0, 0, z, stem * 1.4, 0.6, STONE, stem)
            s.cylinder(0, 0, z + 0.6, stem, 0.25, CREAM, radius)
            s.floor(z + 0.85, circle(0, 0, radius - 0.14, WATER, width=1.4))
        jets = stroke("M0 0C0 -70 48 -64 58 70M76 88Q100 96 104 176", tint(WATER, 0.3),
                      6).outlined(1.2, shade(WATER, 0.8))
        s.sprite(0, 0, 2.05, jets.paired(), [
            circle(x, y, 4, WHITE, stroke=None) for x, y in ((-16, -52), (14, -56), (0, -44))])
    return s.drawing()


def litter_bin(color=TEAL):
    s = Iso()
    s.shadow(-0.4, -0.4, 0.95, 0.95, 0.5)
    s.cylinder(0, 0, 0, 0.34, 0.7, color, 0.42)
    s.cylinder(0, 0, 0.7, 0.46, 0.1, STEEL)
    s.floor(0.8, circle(0, 0, 0.27, SLATE, width=1.4))
    return s.drawing()


def post_box(facing="left"):
    s = Iso(facing)
    s.shadow(0, 0, 1, 0.9)
    s.box(0.3, 0.25, 0, 0.3, 0.3, 0.5, SLATE)
    s.slab(0, 0, 0.5, 0.9, 0.8, 0.75, RED, 0.45)
    s.front(0.8, inlay(0.2, 0.95, 0.5, 0.07, INK), inlay(0.25, 0.62, 0.4, 0.2, WHITE))
    return s.drawing()


def parasol_table(color=RED):
    s = Iso()
    with s.together():
        s.shadow(-1.5, -1.5, 3.2, 3.2, 1.6)
        s.cylinder(0, 0, 0, 0.4, 0.7, WHITE, 0.1)
        s.cylinder(0, 0, 0.7, 0.95, 0.08, WHITE)
        s.rod([(0, 0, 0.78), (0, 0, 2.4)], DARK_WOOD)
        rim = [
            (1.9 * math.cos(i * math.pi / 5), 1.9 * math.sin(i * math.pi / 5)) for i in range(10)]
        gores = [
            polygon([(0, -75), *(((x - y) * 50, (x + y) * 25)
                                 for x, y in (rim[i - 1], rim[i]))], (color, WHITE)[i % 2], width=2)
            for i in sorted(range(10), key=lambda i: sum(rim[i]) + sum(rim[i - 1]))]
        s.sprite(0, 0, 2.3, gores, circle(0, -78, 6, GOLD, width=2))
    return s.drawing()
