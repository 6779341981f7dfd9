"""Beds, and what stands around them."""

from functools import partial

from art import props
from art.furniture.parts import (cabinet, carton, chair, crate, crest, fronts, inlay, legs, patch,
                                 screen, stool, stud, table)
from art.furniture.piece import BED, DESK, SEAT, Spot, piece
from drawing import circle, group, line, polygon, rect, shade, star, tint
from drawing.palette import CREAM, GLASS, GOLD, SLATE, STEEL, WHITE


def _quilt_pattern(k, w):
    spots = [(0.55 + i * 0.5, 2.2 + j * 0.45) for i in range(int((w - 0.6) / 0.5)) for j in range(4)
             if (i + j) % 2 == 0]
    return k.by(inlay(0.6, 2.6, 0.55, 0.6, k.accent), None,
                [patch(0.1, y, w - 0.2, 0.16, k.soft) for y in (2.3, 2.8, 3.3)],
                [circle(x, y, 0.13, k.soft, stroke=None)
                 for x, y in spots], [star(x, y, 0.22, k.soft, stroke=None) for x, y in spots],
                [star(x, y, 0.2, GOLD, 4, stroke=None) for x, y in spots])


def _bed(s, k, places):
    w = 0.7 + 1.9 * places
    s.shadow(0, 0, w + 0.1, 4.1)
    if k.level == 1:
        crate(s, 0, 0.2, 0, w, 3.8, 0.26, k.wood)
    else:
        legs(s, 0.05, 0.25, w - 0.1, 3.7, 0.1, k.wood, 0.22)
        s.box(0, 0.2, 0.1, w, 3.7, 0.16, k.wood)
        tall = k.since(2, 0.8, 1, 1.15, 1.3, 1.5)
        s.slab(0, 0, 0, w, 0.2, tall, k.wood, k.since(2, 0.05, 0.3, 0.7, 0.9))
        if k.level >= 4:
            s.front(
                0.2, inlay(0.22, 0.4, w - 0.44, tall - 0.55, k.since(4, CREAM, k.fabric), 0.3),
                k.level >= 5 and [
                    stud(0.7 + i * 0.4, tall - 0.36 - i % 2 * 0.14, k.metal, 0.025)
                    for i in range(int((w - 1) / 0.4))])
    s.box(0.1, 0.2, 0.26, w - 0.2, 3.65, BED - 0.3, k.by("#EBE3D0", WHITE), 0.25)
    for place in range(places):
        s.box(0.6 + 1.9 * place, 0.35, BED - 0.04, 1.4, 0.85, 0.13,
              k.by("#EBE3D0", WHITE, WHITE, k.soft), 0.35)
    with s.together():
        s.box(0.04, 1.45, 0.26, w - 0.08, 2.43, BED - 0.24, k.fabric, 0.2)
        s.floor(BED + 0.02, _quilt_pattern(k, w))
        if k.level >= 2:
            s.box(0.02, 1.4, 0.34, w - 0.04, 0.45, BED - 0.3, k.since(2, k.soft, WHITE), 0.12)
    if k.level >= 3:
        s.slab(0, 3.88, 0, w, 0.14, k.since(3, 0.42, 0.5, 0.58), k.wood, 0.25)
    if k.level >= 5:
        s.front(4.02, inlay(0.25, 0.16, w - 0.5, 0.28, k.door, 0.1), stud(w / 2, 0.3, GOLD, 0.06))
    if k.level == 6:
        for x in (0.05, w - 0.05):
            s.cylinder(x, 3.96, 0, 0.13, 0.7, k.wood)
            s.ball(x, 3.96, 0.77, 0.09, GOLD)
        for edge, way in ((-0.1, 1), (w + 0.1, -1)):
            drape = [(edge, 2.2), (edge + way, 2.2), (edge + way * 0.2, 1.15),
                     (edge + way * 0.35, 0.55), (edge, 0.55)]
            s.front(0.24, polygon(drape, k.soft, (0, 0, 0.15, 0, 0)),
                    stud(edge + way * 0.12, 1.15, GOLD, 0.06))
        s.box(-0.12, 0, 2.2, w + 0.24, 0.6, 0.16, GOLD, top=k.fabric)


for _name, _places in (("BED1", 1), ("BED1x2", 2), ("BED1x3", 3), ("GuestBed", 1)):
    piece(_name, 0.7 + 1.9 * _places, 4,
          *(Spot(1.3 + 1.9 * i, 0.8, BED, "lie", "left")
            for i in range(_places)))(partial(_bed, places=_places))


@piece("BedTable", 1.2, 1.1)
def bedside_table(s, k):
    if k.level == 1:
        carton(s, 0.05, 0.05, 0, 1, 0.95, 0.5)
        return s.sprite(0.55, 0.5, 0.5, props.candle())
    cabinet(s, k, 0.05, 1.1, 1, 0.65, 1, k.by(1, 1, 2))
    if k.level >= 3:
        s.sprite(0.3, 0.45, 0.65, props.lamp(k.accent, k.metal).scale(0.7 + 0.09 * k.level))
    if k.level != 3:
        s.sprite(0.95, 0.5, 0.65, props.alarm_clock(k.since(2, k.fabric, 0, k.fabric, GOLD)))


@piece("Wardrobe", 2.6, 1.2)
def wardrobe(s, k):
    if k.level == 1:
        s.shadow(0.2, 0.2, 2.2, 0.9)
        s.rod([(0.3, 0.6, 0), (0.3, 0.6, 1.6), (2.2, 0.6, 1.6), (2.2, 0.6, 0)], k.metal, 4, 8)
        shirt = [(0, 6), (14, 10), (27, 24), (19, 32), (14, 27), (14, 66), (-14, 66), (-14, 27),
                 (-19, 32), (-27, 24), (-14, 10)]
        for x, color in ((0.9, k.fabric), (1.55, k.accent)):
            s.hang(x, 0.62, 1.6, line([(0, 0), (0, 8)]), polygon(shirt, color, 2, width=2))
        return carton(s, 0.7, 0.3, 0, 1.1, 0.8, 0.4)
    w, h = k.since(2, 1.7, 1.9, 2.5), k.since(2, 1.6, 1.9, 2, 2.15)
    x, base = (2.6 - w) / 2, k.since(3, 0.4)
    s.shadow(x, 0, w + 0.1, 1.25, 0.1)
    s.box(x, 0, 0, w, 1.1, h, k.wood)
    s.front(1.1, fronts(k, x, base, w, h - base, k.by(2, 2, 2, 3), 1), base
            and fronts(k, x, 0.03, w, base, k.by(1, 1, 1, 2), 1))
    if k.level >= 4:
        s.hang(1.3, 1.1, (h + base) / 2, rect(-15, -62, 30, 124, GLASS, 14, width=1.6),
               props.glints(0, -20, 14))
    crest(s, k, x, h, w, 1.1)
    if k.level in (3, 5):
        s.box(0.7, 0.2, h + 0.09 * (k.level > 3), 1, 0.7, 0.22, k.accent, 0.15)


def looking_glass(k, w, h):
    """A framed mirror that stands on the origin."""
    r = k.by(2, 4, 12, w / 2)
    bulbs = [
        circle(side * (w / 2 - 2), -h * t, 5, "#FFF6C2", width=1.4) for side in (-1, 1)
        for t in (0.25, 0.45, 0.65)]
    return group(
        k.level == 6 and star(0, -h - 3, 15, GOLD, r=2, width=2),
        rect(-w / 2, -h, w, h, k.by(k.wood, k.wood, k.wood, k.fabric, CREAM, GOLD),
             (r, r, r / 3, r / 3)),
        rect(6 - w / 2, 6 - h, w - 12, h - 12, GLASS, (r * 0.8, r * 0.8, r / 5, r / 5), width=1.4),
        props.glints(-2, -h * 0.62), k.level >= 5 and bulbs, k.level == 1
        and line([(w / 2 - 7, -h * 0.4), (4, -h * 0.3), (8, -h * 0.2), (-4, -8)], STEEL, 1.5))


@piece("MIRROR", 1.6, 0.8)
def mirror(s, k):
    w, h = k.by(44, 52, 60, 68, 76, 84), k.by(105, 135, 155, 170, 180, 190)
    s.shadow(0.1, 0, 1.5, 0.85)
    s.box(0.8 - w / 112, 0.05, 0, w / 56, 0.7, 0.12, k.wood, 0.15)
    s.hang(0.8, 0.3, 0.12,
           looking_glass(k, w, h).styled(fill=shade(k.wood, 0.8), width=None).move(4, -4))
    s.hang(0.8, 0.3, 0.12, looking_glass(k, w, h))


@piece("DressingTable", 2.4, 2.3, Spot(1.2, 1.75, SEAT, "sit"))
def dressing_table(s, k):
    if k.level <= 3:
        table(s, k, 0.2, 0, 2, 1.1, DESK)
    else:
        for x in (0.05, 1.65):
            cabinet(s, k, x, 0.7, 1, DESK - 0.08, 1, 3)
        s.box(0, 0, DESK - 0.08, 2.4, 1.1, 0.08, k.wood, 0.1, top=k.top)
    s.hang(1.2, 0.15, DESK,
           looking_glass(k, *k.by((30, 38), (44, 58), (56, 76), (70, 86), (84, 96), (96, 106))))
    for i in range(k.level // 2):
        s.sprite((2, 0.45, 1.75)[i], 0.6 + 0.1 * i, DESK,
                 props.bottle(props.BRIGHTS[8 - 2 * i]).scale(0.7))
    stool(s, k, 1.2, 1.75)


@piece("DESK1", 2.9, 2.5, Spot(1.3, 1.85, SEAT, "sit"))
def desk(s, k):
    table(s, k, 0, 0, k.by(2.2, 2.5, 2.9), 1.3, DESK)
    if k.level >= 3:
        s.box(2, 0.1, 0.08, 0.8, 1.12, 0.62, k.wood)
        s.front(1.22, fronts(k, 2, 0.08, 0.8, 0.62, 1, 3))
    if k.level == 1:
        s.box(0.7, 0.1, DESK, 0.9, 0.65, 0.45, "#E4DCC6", 0.08)
        s.front(0.75, inlay(0.82, DESK + 0.1, 0.66, 0.28, "#7FA89A", 0.05))
    elif k.level == 2:
        s.box(0.8, 0.4, DESK, 1, 0.06, 0.4, STEEL)
        s.front(0.46, inlay(0.87, DESK + 0.06, 0.86, 0.29, GLASS))
    else:
        for i, (x, w) in enumerate(
                k.since(3, [(0.75, 1.1)], [(0.55, 1.5)], [(0.1, 1.1), (1.25, 1.1)], [(0.05, 1.7),
                                                                                     (1.8, 1.05)])):
            screen(s, x, 0.25, DESK, w, 0.25 + 0.06 * k.level, k.level + i,
                   k.since(3, SLATE, SLATE, WHITE, SLATE))
    near = 0.46 if k.level == 2 else 0.8
    s.box(0.8, near, DESK, 1, 0.4, 0.03, k.by("#E4DCC6", STEEL, WHITE))
    s.floor(DESK + 0.03, [
        patch(0.88 + 0.15 * i, near + 0.07 + 0.15 * j, 0.1, 0.1,
              props.BRIGHTS[i] if k.level == 6 else tint(SLATE, 0.4)) for i in range(6)
        for j in range(2)])
    if k.level >= 2:
        s.sprite(2.2, 0.95, DESK, props.cup(k.accent))
    if k.level in (4, 5):
        s.sprite(2.62, 0.4, DESK, k.since(4, props.lamp(k.accent, k.metal), props.cactus()))
    chair(s, k, 1.3, 1.85, s.over)
