"""Seats, tables, the television and the plants."""

from art import props
from art.furniture.parts import (cabinet, carton, chair, crate, cushion, inlay, legs, patch, rug,
                                 screen, stool, stud, table)
from art.furniture.piece import DESK, SEAT, Spot, piece
from drawing import circle, ellipse, group, line, rect, shade, star, stroke, tint, union
from drawing.palette import (BRICK, CREAM, DARK_WOOD, GLASS, GOLD, LEAF, ORANGE, PINK, SLATE, STEEL,
                             WATER, WHITE, YELLOW)


def _couch(s, k, x, w, seats):
    s.shadow(x, 0, w + 0.1, 1.6)
    # Even the shabbiest has arms and a back cushion: without them a seat reads as a bed.
    arm, tall = k.by(0.22, 0.26, 0.3, 0.36, 0.42), k.by(0.8, 0.9, 0.95, 1, 1.1, 1.25)
    legs(s, x + 0.1, 0.1, w - 0.2, 1.3, 0.12, GOLD if k.level >= 5 else DARK_WOOD)
    frame = k.wood if k.level <= 2 else shade(k.fabric, 0.95)
    s.slab(x, 0, 0.12, w, 0.3, tall - 0.12, GOLD if k.level == 6 else frame,
           k.by(0.05, 0.1, 0.25, 0.3, 0.5, 0.9))
    s.box(x + arm, 0.3, 0.12, w - 2 * arm, 1.15, 0.17, frame)
    each = (w - 2 * arm) / seats
    for i in range(seats):
        s.box(x + arm + i * each, 0.3, 0.29, each, 1.2, SEAT - 0.29, tint(k.fabric, 0.15), 0.16)
        if k.level <= 5:
            s.slab(x + arm + i * each, 0.3, SEAT, each, 0.2, tall - SEAT - 0.08,
                   tint(k.fabric, 0.15), 0.25)
    if k.level == 6:
        s.front(
            0.3,
            rect(x + 0.15, SEAT, w - 0.3, tall - SEAT - 0.09, k.fabric, (0, 0, 0.45, 0.45),
                 width=1.6), [
                     stud(x + 0.8 + i * 0.35, 0.98 - i % 2 * 0.17, GOLD, 0.025)
                     for i in range(int((w - 1.3) / 0.35))])
    if arm:
        for u in (x, x + w - arm):
            s.slab(u, 0.3, 0.12, arm, 1.2, 0.56, k.fabric, arm / 2)
            if k.level >= 5:
                s.front(1.5, stud(u + arm / 2, 0.55, GOLD, 0.06))
    if k.level == 1:
        s.floor(SEAT, inlay(x + 0.3, 0.7, 0.45, 0.45, k.accent))


@piece("SOFA1", 3.6, 1.5, Spot(1.8, 1, SEAT, "sit", "left"))
def sofa(s, k):
    w = k.by(2.2, 2.6, 3, 3.6)
    _couch(s, k, (3.6 - w) / 2, w, k.by(1, 2, 2, 3, 3, 1))
    for x, color in ((0.85, k.accent), (2.6, WHITE))[:k.since(4, 1, 2)]:
        cushion(s, x, 0.62, SEAT, color)


@piece("SmallSeat", 1.8, 1.5, Spot(0.9, 1, SEAT, "sit", "left"))
def small_seat(s, k):
    if k.level <= 2:
        return chair(s, k, 0.9, 0.9)
    _couch(s, k, 0, 1.8, 1)
    if k.level >= 4:
        cushion(s, 0.85, 0.62, SEAT, k.accent)


@piece("LivingRoomGroup", 3.4, 3.4, Spot(1.7, 1, SEAT, "sit", "left"))
def tea_corner(s, k):
    if k.level >= 2:
        rug(s, k, 0, 0.6, 3.4, 2.8)
    if k.level <= 2:
        stool(s, k, 1.7, 0.95)
    else:
        w = k.since(3, 1.8, 2.4, 2.6)
        _couch(s, k, 1.7 - w / 2, w, k.by(1, 1, 1, 2, 2, 1))
    if k.level == 1:
        carton(s.over, 1.1, 2, 0, 1.3, 0.9, 0.42)
    else:
        table(s.over, k, 0.75, 2, 1.9, 1.05, 0.42, k.since(2, 0.05, 0.2, 0.4))
    s.over.sprite(2.15, 2.5, 0.42, props.cup())
    if k.level >= 3:
        s.over.sprite(
            1.35, 2.55, 0.42,
            k.since(3, props.teapot(), props.fruit_bowl(), props.teapot(k.accent), props.cake()))
    if k.level >= 5:
        s.sprite(3.2, 0.3, 0, props.lamp(k.accent, GOLD, 110).scale(1.25))


@piece("DiningTable", 3, 2.7, Spot(0.9, 0.6, SEAT, "sit", "left"))
def dining_table(s, k):
    w = k.by(1.7, 2, 3)
    for x in (0.9, 2.1)[:k.by(1, 1, 2)]:
        chair(s, k, x, 0.6)
    top, h = s.over, DESK - 0.08
    table(top, k, 0, 1.15, w, 1.5, h, k.since(2, 0.1, 0.15, 0.15, 0.4))
    if k.level == 4:
        top.box(-0.02, 1.13, h - 0.16, w + 0.04, 1.54, 0.165, WHITE, 0.15)
        top.floor(h + 0.005, [
            patch(0.1 + 0.4 * i, 1.2 + 0.35 * j, 0.4, 0.35, k.soft) for i in range(7)
            for j in range(4) if (i + j) % 2])
    if k.level >= 5:
        top.floor(h, patch(0.05, 1.95, w - 0.1, 0.45, k.fabric))
    for x in (0.8, 2.1)[:k.by(1, 1, 2)]:
        top.floor(h + 0.005, circle(x, 1.62, 0.3, WHITE, width=1.6),
                  circle(x, 1.62, 0.16, k.accent, stroke=None))
    top.sprite(
        w / 2 + 0.2, 2.2, h + 0.005,
        k.by(props.cup(), props.teapot(), props.fruit_bowl(), props.fruit_bowl(), props.vase(),
             props.cake()))
    if k.level == 6:
        for x in (0.5, 2.65):
            top.sprite(x, 2.25, h, props.candle())


@piece("TV", 3.2, 3.2, Spot(1.6, 2.65, SEAT, "sit"))
def television(s, k):
    if k.level == 1:
        crate(s, 0.9, 0, 0, 1.4, 1, 0.45, k.wood)
    else:
        w = k.since(2, 1.9, 2.4, 3.1)
        cabinet(s, k, 1.6 - w / 2, w, 1, 0.45, k.by(1, 2, 2, 3))
    if k.level <= 2:
        w, h = k.by((1, 0.5), (1.4, 0.68))
        s.sprite(1.6, 0.45, 0.45 + h, line([(-16, -26), (0, 0), (14, -30)]))
        s.box(1.6 - w / 2, 0.1, 0.45, w, 0.75, h, k.by("#A79E90", k.fabric), 0.06)
        s.hang(
            1.52, 0.85, 0.45 + h / 2,
            props.painting(w * 56 - 18, h * 100 - 12, 0, SLATE) if k.level == 2 else rect(
                -18, -18, 36, 36, "#C5D2CE", 8, width=1.6))
        s.front(0.85, [stud(1.47 + w / 2, z, CREAM, 0.03) for z in (0.6, 0.75)])
    else:
        w = k.since(3, 1.7, 2.1, 2.2, 3)
        screen(s, 1.6 - w / 2, 0.3, 0.45, w, w * 0.36, k.level + 1)
    if k.level >= 5:
        for x in (0.08, 2.74):
            y, z = (0.25, 0.45) if k.level == 5 else (1.1, 0)
            s.box(x, y, z, 0.38, 0.4, 0.7, k.since(5, WHITE, k.wood))
            s.front(y + 0.4, stud(x + 0.19, z + 0.2, SLATE, 0.08),
                    stud(x + 0.19, z + 0.5, GOLD, 0.05))
    s.cylinder(1.6, 2.65, 0, 0.55, SEAT - 0.03, k.fabric, 0.5, top=k.soft)


def _standard_tree(crown, fruit):
    blobs = [
        circle(x, y, r, crown)
        for x, y, r in ((-26, -92, 26), (26, -94, 26), (0, -118, 32), (0, -86, 24))]
    places = ((-28, -92), (-6, -126), (18, -112), (30, -88), (0, -90))
    return group(
        stroke("M0 0Q-7 -36 0 -70", DARK_WOOD, 7).outlined(2), union(blobs),
        ellipse(-14, -132, 10, 6, tint(crown, 0.4), stroke=None),
        [fruit.move(*at) for at in places])


@piece("Plant", 1.3, 1.3)
def plant(s, k):
    radius, h = k.by(0.26, 0.32, 0.38, 0.42, 0.45, 0.5), k.by(0.24, 0.3, 0.38, 0.45, 0.48, 0.52)
    color = k.by("#B9A893", BRICK, k.fabric, WHITE, k.accent, k.door)
    s.shadow(0.15, 0.15, 1.1, 1.1, 0.55)
    s.cylinder(0.65, 0.65, 0, radius * 0.72, h - 0.07, color, radius)
    s.cylinder(0.65, 0.65, h - 0.07, radius + 0.04, 0.07, GOLD if k.level == 6 else color)
    s.floor(h, circle(0.65, 0.65, radius - 0.05, "#7D5B41", stroke=None))
    s.sprite(
        0.65, 0.65, h,
        k.by(props.fronds(30, 2, 30), props.fronds(52), props.fronds(88, 5, 28, 0.17),
             props.fronds(112, 5, 30, 0.26) + props.fronds(66, 4, 62, 0.36),
             _standard_tree(LEAF, circle(0, 0, 7, ORANGE, width=1.6)),
             _standard_tree(PINK, props.blossom(0, 0, WHITE, 9)).scale(1.15)))


@piece("DECORATE", 3.6, 3, Spot(1.8, 1.5, facing="left"), mount="flat")
def carpet(s, k):
    w, d = k.by((1.8, 1.2), (2.6, 2), (3.2, 2.4), (3.6, 3))
    x, y = 1.8 - w / 2, 1.5 - d / 2
    if k.level in (3, 6):
        s.floor(0, [
            line([(x - 0.15, y + 0.3 + i * 0.2), (x + w + 0.15, y + 0.3 + i * 0.2)], k.accent, 3)
            for i in range(int(d / 0.2) - 2)])
    rug(s, k, x, y, w, d)
    petals = group(
        ellipse(0, -0.5, 0.24, 0.42, k.fabric, stroke=None).rotate(45 * i) for i in range(8))
    s.floor(
        0,
        group(
            k.by(None, [patch(u, -0.98, 0.25, 1.96, WHITE) for u in (-0.85, -0.12, 0.6)],
                 rect(-0.5, -0.5, 1, 1, k.accent, stroke=None).rotate(45), [
                     circle(0, 0, r, color, stroke=None)
                     for r, color in ((0.85, k.accent), (0.5, WHITE))],
                 [petals, circle(0, 0, 0.28, k.accent, stroke=None)], [
                     star(0, 0, 1.08, GOLD, 8, 0.7, stroke=None),
                     petals.styled(fill=CREAM).scale(0.75),
                     circle(0, 0, 0.22, k.accent, stroke=None)])).move(1.8, 1.5))


@piece("DECORATE2", 2.2, 1.1)
def aquarium(s, k):
    w = k.by(1, 1.1, 1.4, 1.8, 2.1)
    x = 1.1 - w / 2
    cabinet(s, k, x, w, 1, 0.6, k.by(1, 1, 2))
    if k.level <= 2:
        return s.sprite(1.1, 0.5, 0.6, props.fishbowl().scale(k.by(0.8, 1.25)))
    h = 0.15 * k.level
    s.box(x + 0.06, 0.08, 0.6, w - 0.12, 0.84, h, WATER, top=GLASS)
    s.front(0.92, patch(x + 0.09, 0.61, w - 0.18, 0.07, YELLOW))
    s.hang(1.1, 0.92, 0.66,
           props.fronds(h * 55, 3, 22, 0.2).move(-w * 16, 0), [
               props.fish(props.BRIGHTS[i * 5 % 9]).move(-14 + i * 25 % 52, -14 - i * 14)
               for i in range(k.level - 2)])
    if k.level >= 5:
        s.box(x, 0.02, 0.6 + h, w, 0.96, 0.08, k.wood if k.level == 5 else GOLD, top=k.top)


@piece("AuraDecorate", 1.1, 1.1)
def floor_lamp(s, k):
    h, color = k.by(0.9, 1.2, 1.35, 1.45, 1.55, 1.6), k.by(STEEL, k.wood, k.wood, SLATE, GOLD)
    s.cylinder(0.55, 0.55, 0, 0.36, 0.06, color)
    s.cylinder(0.55, 0.55, 0.06, 0.055, h - 0.06, color)
    if k.level >= 3:
        s.sprite(0.55, 0.55, h, circle(0, -16, 10 * k.level, YELLOW, stroke=None, opacity=0.25))
    if k.level == 1:
        s.ball(0.55, 0.55, h + 0.1, 0.12, "#FFF0B0")
    elif k.level <= 4:
        s.cylinder(0.55, 0.55, h, 0.11 * k.level + 0.1, 0.38, k.since(2, CREAM, k.soft, k.accent),
                   0.24, top="#FFF6C2")
    else:
        arms = stroke("M-34 0Q-34 34 0 34T34 0", GOLD, 4).outlined(1.8)
        s.sprite(0.55, 0.55, h, k.level == 6 and arms.scale(0.7).move(0, 48), arms, [
            circle(x, y, r, "#FFF6C2")
            for x, y, r in ((-34, -8, 14), (34, -8, 14), (0, -16, 18), (-24, 44, 10),
                            (24, 44, 10))[:k.since(5, 3, 5)]])
