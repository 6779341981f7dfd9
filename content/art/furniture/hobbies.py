"""What tenants do for love."""

from art import props
from art.furniture.parts import carton, crate, inlay, legs, patch, rug, stool, stud, table
from art.furniture.piece import DESK, SEAT, Spot, piece
from drawing import circle, ellipse, group, line, path, rect, star, stroke, union
from drawing.palette import (CREAM, DARK_WOOD, GLASS, GOLD, INK, NAVY, ORANGE, RED, SLATE, STEEL,
                             WHITE, YELLOW)


def _tripod(s, x, y, h, color, spread=0.5):
    s.shadow(x - spread, y - spread, 2 * spread, 2 * spread, spread)
    s.sprite(x, y, 0, [
        line([(0, -h * 100), foot], color, 4).outlined(1.8)
        for foot in ((4, -22 * spread), (-56 * spread, 12 * spread), (52 * spread, 18 * spread))])


def _guitar(color):
    return group(rect(-4, -104, 8, 60, DARK_WOOD, width=2), rect(-7, -116, 14, 18, color, 4,
                                                                 width=2),
                 union(circle(0, -22, 23, color), circle(0, -50, 17, color)),
                 circle(0, -42, 7, INK), rect(-9, -20, 18, 5, DARK_WOOD, width=1.2),
                 line([(0, -100), (0, -19)], CREAM, 1.5)).rotate(7)


def _keys(s, x, y, z, w):
    s.floor(z, inlay(x, y, w, 0.4, WHITE, 0), [
        patch(x + 0.1 + i * 0.15, y, 0.08, 0.24, INK)
        for i in range(int((w - 0.1) / 0.15)) if i % 7 not in (2, 6)])


@piece("Music", 3, 1.4)
def music_corner(s, k):
    if k.level <= 2:
        s.shadow(1, 0.2, 0.9, 0.9, 0.45)
        s.sprite(1.4, 0.6, 0, _guitar(k.by(k.wood, ORANGE)).scale(k.by(0.7, 1.1)))
        if k.level == 2:
            s.box(2, 0.2, 0, 0.85, 0.6, 0.55, SLATE)
            s.front(0.8, stud(2.42, 0.25, STEEL, 0.16))
        return
    if k.level == 3:
        legs(s, 0.3, 0.3, 1.8, 0.6, 0.68, SLATE, 0.1)
        s.box(0.1, 0.2, 0.68, 2.2, 0.8, 0.12, k.fabric, 0.08)
        _keys(s, 0.2, 0.55, 0.8, 2)
    else:
        body, h = k.since(4, k.wood, WHITE, "#4F4B5C"), k.since(4, 1.25, 1.35, 1.5)
        s.shadow(0, 0, 2.5, 1.3)
        s.box(0.1, 0, 0, 2.3, 0.7, h, body)
        s.box(0.05, 0, h, 2.4, 0.78, 0.06, GOLD if k.level == 6 else body, top=body)
        for x in (0.12, 2.22):
            s.box(x, 1, 0, 0.16, 0.16, 0.62, k.since(4, body, GOLD))
        s.box(0.1, 0.7, 0.62, 2.3, 0.52, 0.14, body)
        _keys(s, 0.22, 0.76, 0.76, 2.06)
        s.front(0.7, inlay(0.85, 0.85, 0.8, 0.32, CREAM),
                [line([(0.95, z), (1.55, z)], INK, 1) for z in (0.93, 1.01, 1.09)])
        s.sprite(0.55, 0.4, h + 0.06, k.since(4, props.cactus(), props.vase(), props.trophy()))
        if k.level == 6:
            s.sprite(1.9, 0.4, h + 0.06, props.candle())
    s.sprite(2.8, 0.7, 0, _guitar(k.since(3, ORANGE, ORANGE, RED, GOLD)))


@piece("FineArt", 2.6, 1.4, Spot(1.1, 2))
def easel(s, k):
    if k.level >= 4:
        rug(s, k, 0, 0, 2.6, 1.4)
    w, h = 34 + 11 * k.level, 40 + 7 * k.level
    frame = GOLD if k.level == 6 else k.wood
    s.rod([(1.1, 0.1, 0), (1.1, 0.7, 1.2)], frame)
    s.hang(1.1, 0.8, 0,
           line([(-30, 0), (0, -100 - h), (30, 0)], frame, 6).outlined(1.8),
           rect(-w / 2 - 4, -68, w + 8, 8, frame, 2, width=2),
           (props.painting(w, h, k.level + 2, k.since(2, WHITE, WHITE, WHITE, k.fabric, GOLD))
            if k.level > 1 else rect(-w / 2, -h / 2, w, h, CREAM, width=2) +
            stroke("M-12 8Q-4 -16 2 2T14 -6", SLATE, 2)).move(0, -68 - h / 2))
    if k.level >= 3:
        crate(s, 1.9, 0.5, 0, 0.65, 0.7, 0.5, k.wood)
        s.sprite(2.22, 0.85, 0.5, [
            line([(0, -8), (x, -34)], color, 3).outlined(1.2)
            for x, color in ((-8, RED), (0, YELLOW), (8, NAVY))], props.pot(WHITE, 8, 14))
    if k.level >= 5:
        s.hang(2.2, 0, 1.7, props.painting(40, 46, k.level, k.wood))


@piece("Photography", 2.8, 1.6, Spot(1.3, 2.2))
def photo_studio(s, k):
    if k.level >= 4:
        s.front(0.05, inlay(0.1, 0, 2.3, 1.9, k.since(4, k.soft, k.fabric, NAVY), 0))
        s.floor(0, inlay(0.1, 0.05, 2.3, 0.8, k.since(4, k.soft, k.fabric, NAVY), 0))
        s.rod([(0, 0.08, 1.92), (2.5, 0.08, 1.92)], k.metal, 7)
        s.hang(
            1.25, 0.05, 1.4, k.level >= 5 and [
                star(x, y, 9, YELLOW, stroke=None)
                for x, y in ((-40, -20), (0, -30), (38, -14), (-20, 14))])
    if k.level == 1:
        carton(s, 0.8, 0.6, 0, 1, 0.85, 0.6)
    else:
        _tripod(s, 1.3, 1.1, 0.95, k.since(2, k.wood, SLATE, SLATE, GOLD))
    camera = group(rect(-9, -35, 18, 10, SLATE, 3, width=2),
                   rect(-22, -29, 44, 29, k.by(k.metal, k.fabric, SLATE), 6),
                   circle(-2, -14, 8 + k.level, k.metal, width=2),
                   circle(-2, -14, 4 + k.level * 0.7, NAVY, width=1.4),
                   props.dot(-5, -17, 2, WHITE))
    s.sprite(1.3, 1.1, k.by(0.6, 0.95), camera.scale(k.by(0.75, 0.9, 1)))
    for x, way in ((2.55, 1), (0.2, -1))[:k.since(3, 1, 1, 1, 2)]:
        _tripod(s, x, 1.1, 0.35, SLATE, 0.25)
        s.rod([(x, 1.1, 0.35), (x, 1.1, 1.5)], SLATE, 3)
        s.sprite(x, 1.1, 1.5, circle(0, -18, 21, None, stroke="#FFF6C2", width=8).outlined(2))


@piece("Astronomy", 2, 1.6)
def telescope(s, k):
    if k.level >= 4:
        s.floor(0, circle(1, 0.85, 0.8, NAVY, width=1.6),
                circle(1, 0.85, 0.66, None, stroke=k.metal, width=2))
    if k.level >= 3:
        s.hang(1, 0, 1.9, props.painting(20 + 10 * k.level, 56, 3, k.metal))
    h = k.by(0.65, 0.85, 1)
    _tripod(s, 1, 0.9, h, k.by(k.wood, k.wood, SLATE, SLATE, GOLD))
    length, girth = 34 + 12 * k.level, 6 + 1.8 * k.level
    body = k.by("#DDB987", k.fabric, WHITE, k.fabric, NAVY, GOLD)
    tube = group(
        rect(-length / 2 - 14, -4, 20, 8, k.metal, 2, width=2), k.level >= 4
        and rect(-18, -girth - 9, 32, 8, k.metal, 3, width=2),
        rect(-length / 2, -girth * 0.8, length, girth * 1.6, body, 4),
        line([(8 - length / 2, -girth * 0.35), (length / 2 - 18, -girth * 0.35)], WHITE, 3,
             opacity=0.6), rect(length / 2 - 14, -girth, 18, 2 * girth, k.metal, 3),
        ellipse(length / 2 + 4, 0, 4, girth - 1, GLASS, width=2))
    s.sprite(1, 0.9, h, tube.rotate(-30).move(0, -girth), circle(0, 0, 6, k.metal, width=2))


@piece("FashionDesign", 3.1, 2.3, Spot(1, 1.75, SEAT, "sit"))
def sewing_table(s, k):
    table(s, k, 0, 0, 2, 1.15, DESK)
    s.floor(DESK, inlay(0.3, 0.45, 0.8, 0.65, k.fabric))
    if k.level >= 2:
        body = k.since(2, SLATE, WHITE, k.soft, WHITE, GOLD)
        s.hang(
            1.05, 0.5, DESK, line([(-19, -22), (-19, -6)]), rect(6, -52, 7, 11, RED, width=1.4),
            path("M-28 0V-6H10V-26H-12V-19H-26V-34Q-26 -42 -18 -42H18Q26 -42 26 -34V0Z", body,
                 width=2), circle(18, -30, 4.5, k.accent, width=1.4))
    else:
        s.ball(1.45, 0.55, DESK + 0.1, 0.11, k.accent)
    if k.level >= 3:
        flare, hem = k.since(3, 17, 24, 31, 38), k.since(3, -68, -50, -32, -14)
        gown = path(
            f"M-17 -132Q0 -124 17 -132L10 -100Q{flare} -84 {flare} {hem}"
            f"Q0 {hem + 12} {-flare} {hem}"
            f"Q{-flare} -84 -10 -100Z", k.since(3, CREAM, k.fabric, k.fabric, WHITE))
        s.sprite(2.6, 0.6, 0, ellipse(0, 0, 17, 8, k.wood),
                 rect(-3, -146, 6, 146, k.wood, 3, width=2), gown, k.level >= 4
                 and rect(-12, -104, 24, 7, k.since(4, k.accent, GOLD), 3, width=1.4), k.level >= 5
                 and [props.blossom(x, hem - 12, k.accent, 6) for x in (-19, 0, 19)])
    stool(s, k, 1, 1.75)


@piece("PetRoom", 1.9, 1.7)
def pet_bed(s, k):
    s.shadow(0.1, 0.1, 1.7, 1.6, 0.6)
    if k.level == 1:
        carton(s, 0.35, 0.3, 0, 1.2, 1.1, 0.3)
        return s.floor(0.3, inlay(0.45, 0.4, 1, 0.9, k.fabric))
    if k.level <= 3:
        s.cylinder(0.95, 0.85, 0, 0.62, 0.1 * k.level, k.since(2, "#E3C08A", k.fabric), 0.75)
        s.floor(0.1 * k.level, circle(0.95, 0.85, 0.56, k.soft, width=1.6))
        return s.ball(1.6, 1.45, 0.1, 0.1, k.accent)
    h = 0.15 * k.level
    s.extrude([(0.25, 0), (1.65, 0), (1.65, h), (0.95, h + 0.4), (0.25, h)], 0.1, 1.3,
              k.since(4, k.wood, CREAM))
    for eave in (0.08, 1.82):
        s.extrude([(eave, h - 0.08), (0.95, h + 0.4), (0.95, h + 0.5), (eave, h + 0.02)], 0, 1.55,
                  k.since(4, k.fabric, k.fabric, GOLD))
    s.hang(0.95, 1.4, 0, rect(-20, -52, 40, 52, DARK_WOOD, (20, 20, 0, 0), width=2), k.level >= 5
           and star(0, -68, 10, GOLD, width=1.4))
