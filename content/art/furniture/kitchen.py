"""Where tenants cook and drink."""

from art import props
from art.furniture.parts import cabinet, crate, fronts, inlay, patch, stool, stud, table, tap
from art.furniture.piece import DESK, SEAT, Spot, piece
from drawing import circle, rect, shade, tint
from drawing.palette import GLASS, GOLD, PINK, RED, SLATE, STEEL, WATER, WHITE, YELLOW


def _saucepan(s, x, y, z, color):
    s.cylinder(x, y, z, 0.28, 0.2, color, top=tint(color, 0.4))
    s.ball(x, y, z + 0.23, 0.04, SLATE)


@piece("KITCHEN1", 3.6, 1.2, Spot(1, 1.8))
def kitchen(s, k):
    w = k.by(1.9, 2.2, 3, 3.5)
    if k.level >= 4:
        s.front(0, inlay(0, DESK, w, 0.62, WHITE, 0), [
            patch(0.03 + i * 0.345, DESK + j * 0.2, 0.345, 0.2, k.soft) for i in range(10)
            for j in range(3) if (i + j) % 2])
    if k.level == 1:
        table(s, k, 0, 0, w, 1.1, DESK)
    else:
        cabinet(s, k, 0.04, w, 1.1, DESK, k.since(2, 2, 3, 4))
    burners = (0.55, 1.25)[:k.by(1, 1, 2)]
    s.box(0.15, 0.2, DESK, 0.1 + 0.7 * len(burners), 0.75, 0.04, k.by(k.enamel, STEEL, SLATE), 0.1)
    s.floor(DESK + 0.04, [circle(x, 0.58, 0.22, None, stroke=RED, width=2.5) for x in burners])
    _saucepan(s, 0.55, 0.58, DESK + 0.04, k.by(STEEL, STEEL, k.accent))
    if k.level >= 3:
        s.floor(DESK, inlay(w - 1.1, 0.3, 0.9, 0.65, STEEL, 0.15),
                patch(w - 1, 0.42, 0.72, 0.46, WATER, 0.15))
        tap(s, w - 0.65, 0.18, DESK, k.metal)
    else:
        s.sprite(1.5, 0.5, DESK, k.by(props.bottle(), props.teapot(k.accent)))
    if k.level >= 4:
        s.sprite(2, 0.35, DESK, props.bottle())
        s.loft([(0.2, 0, 1.55), (1.6, 0, 1.55), (1.6, 0.8, 1.55), (0.2, 0.8, 1.55)],
               [(0.6, 0, 1.82), (1.2, 0, 1.82), (1.2, 0.4, 1.82), (0.6, 0.4, 1.82)],
               k.since(4, STEEL, STEEL, GOLD))
        s.box(0.6, 0, 1.82, 0.6, 0.4, 0.35, k.since(4, STEEL, STEEL, GOLD))
    if k.level >= 5:
        s.front(1.1, inlay(0.14, 0.15, 1.62, 0.54, STEEL),
                inlay(0.34, 0.22, 1.22, 0.28, k.since(5, SLATE, YELLOW)),
                [stud(0.5 + 0.3 * i, 0.6, WHITE, 0.03) for i in range(4)])
        s.box(1.8, 0, 1.5, 1.74, 0.6, 0.67, k.wood)
        s.front(0.6, fronts(k, 1.8, 1.5, 1.74, 0.67, 2, 1, glazed=k.level == 6))


@piece("IceBox", 1.9, 1.3)
def refrigerator(s, k):
    w, h = k.by((1.1, 0.55), (1.15, 1), (1.25, 1.5), (1.35, 1.8), (1.8, 1.9), (1.85, 2.05))
    x = 0.95 - w / 2
    s.shadow(x, 0, w + 0.1, 1.35)
    s.box(x, 0, 0, w, 1.1, h, k.enamel, 0.08)
    split = h * 0.62
    doors = k.by([(x, 0.04, w, h - 0.04)], [(x, 0.04, w, h - 0.04)], [(x, 0.04, w, split - 0.06),
                                                                      (x, split, w, h - split)],
                 [(x, 0.04, w, split - 0.06),
                  (x, split, w, h - split)], [(x, 0.04, w, 0.5), (x, 0.56, w / 2, h - 0.56),
                                              (0.95, 0.56, w / 2, h - 0.56)])
    for u, z, across, tall in doors:
        s.box(u, 1.1, z, across, 0.12, tall, tint(k.enamel, 0.15))
    grips = [(0.8, 1, 0.5), (1.04, 1, 0.5)] if k.level >= 5 else [
        (x + 0.14, z + tall * 0.4, 0.22) for _, z, _, tall in doors]
    s.front(1.22, [rect(u, z, 0.08, tall, k.metal, 0.03, width=1.4) for u, z, tall in grips])
    if k.level in (3, 4):
        s.front(1.22, inlay(0.9, 0.45, 0.42, 0.3, WHITE), stud(1.1, 0.74, RED),
                stud(1.25, h - 0.25, YELLOW, 0.05))
    if k.level >= 5:
        s.front(1.22, inlay(0.25, 1.1, 0.42, 0.4, SLATE), patch(0.32, 1.38, 0.28, 0.07, WATER))
    if k.level == 6:
        s.front(1.22, inlay(1.22, 0.95, 0.55, 0.9, GLASS))
        s.hang(1.5, 1.22, 1, props.bottle(PINK), props.bottle().move(0, -42))
    if k.level in (2, 4):
        s.sprite(0.95, 0.55, h, k.since(2, props.fruit_bowl(), 0, props.houseplant()))


@piece("BarCounter", 3, 2.3, Spot(1.1, 1.75, SEAT, "sit"))
def bar_counter(s, k):
    w, h = k.by(1.7, 2.2, 2.6, 2.9), 0.9
    s.shadow(0, 0, w + 0.1, 1.1)
    if k.level == 1:
        crate(s, 0.1, 0.1, 0, w - 0.1, 0.8, h, k.wood)
    else:
        s.box(0.1, 0.1, 0, w - 0.1, 0.8, h - 0.09, k.wood)
        s.box(0, 0, h - 0.09, w + 0.1, 1.1, 0.09, GOLD if k.level == 6 else k.wood, 0.2, top=k.top)
        s.front(
            0.9, k.level >= 3 and
            [inlay(0.2 + i * 0.3, 0.08, 0.22, 0.66, k.door) for i in range(int((w - 0.2) / 0.3))])
    for i in range(k.by(1, 2, 3)):
        s.sprite(0.4 + 0.32 * i, 0.35, h, props.bottle(props.BRIGHTS[i * 7 % 9]))
    if k.level >= 4:
        s.box(2, 0.1, h, 0.75, 0.55, 0.5, k.since(4, STEEL, k.accent, GOLD), 0.08)
        s.front(0.65, inlay(2.13, h + 0.03, 0.5, 0.26, SLATE), stud(2.38, h + 0.39, WHITE))
        s.sprite(2.4, 0.85, h, props.cup())
    if k.level >= 5:
        s.box(0.1, 0, 1.6, 2.6, 0.4, 0.06, k.wood)
        for i in range(k.since(5, 4, 7)):
            s.sprite(0.35 + 0.35 * i, 0.2, 1.66, props.bottle(shade(props.BRIGHTS[i], 0.95)))
    for x in (1.1, 2.3)[:k.by(1, 1, 2)]:
        stool(s, k, x, 1.75)
