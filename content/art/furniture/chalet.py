"""Pieces of the valley's chalet rooms: a wood stove, a stone hearth, a fur rug, skis on the wall,
a sauna bench, a hot-cocoa corner and a window on the snowy pines. Each stands in for a furniture
type that tenants already know how to use, and keeps its size and where it is used from."""

import math

from art import props
from art.furniture.parts import inlay, legs, patch, stool, stud
from art.furniture.piece import DESK, SEAT, Spot, piece
from drawing import Gradient, circle, clip, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import CREAM, GLASS, GOLD, INK, RED, SLATE, STEEL, WHITE

IRON, COPPER, EMBER, FLAME = "#3B3F4A", "#C8774A", "#E8552E", "#FFC24A"
SNOW, PINE, FUR, COCOA = "#F4F8FC", "#2F6B52", "#EFE6D6", "#6B4330"


def _fire(s, x, y, z, size):
    """Flames over a bed of embers, as one sprite."""
    s.sprite(x, y, z, ellipse(0, 0, 22 * size, 7 * size, EMBER, stroke=None),
             path(f"M{-16 * size} 0Q{-18 * size} {-22 * size} {-4 * size} {-36 * size}"
                  f"Q{-2 * size} {-18 * size} {6 * size} {-14 * size}"
                  f"Q{10 * size} {-30 * size} {4 * size} {-44 * size}"
                  f"Q{22 * size} {-26 * size} {16 * size} 0Z", FLAME, width=1.4),
             path(f"M{-7 * size} 0Q{-8 * size} {-12 * size} 0 {-20 * size}"
                  f"Q{8 * size} {-12 * size} {7 * size} 0Z", "#FFF1B8", stroke=None))


@piece("WoodStove", 3.6, 1.2, Spot(1, 1.8))
def wood_stove(s, k):
    """An iron stove with its pipe up the wall, then a counter beside it, tiles and copper pans."""
    body = k.by(IRON, IRON, IRON, shade(k.accent, 0.8), k.accent, shade(k.accent, 0.7))
    s.shadow(0.1, 0, 3.4, 1.25)
    legs(s, 0.25, 0.15, 1.3, 0.85, 0.2, IRON, 0.12)
    s.box(0.2, 0.1, 0.2, 1.4, 0.95, k.by(0.55, 0.6, 0.6), body, 0.06)
    s.box(0.15, 0.05, 0.8, 1.5, 1.05, 0.06, k.by(SLATE, SLATE, SLATE, IRON, IRON, GOLD))
    if k.level >= 2:
        s.front(1.05, rect(0.45, 0.3, 0.8, 0.4, k.since(3, EMBER, EMBER), 0.06, stroke=INK,
                           width=1.4) if k.level >= 3 else inlay(0.45, 0.3, 0.8, 0.4, IRON))
    if k.level >= 5:
        s.front(1.05, [stud(x, 0.76, GOLD, 0.03) for x in (0.3, 1.5)])
    s.rod([(0.9, 0.3, 0.86), (0.9, 0.3, 2.6), (0.9, 0, 2.6)], k.by(IRON, IRON, IRON, IRON, IRON,
                                                                   COPPER), 8)
    s.cylinder(0.55, 0.6, 0.86, 0.22, 0.24, k.by(STEEL, STEEL, COPPER), top=tint(STEEL, 0.3))
    if k.level >= 2:
        w = k.by(0, 1.4, 1.6, 1.8, 1.9)
        s.box(1.7, 0.05, 0, w, 1.05, DESK, k.wood, top=k.top)
        s.front(1.1, [inlay(1.8 + i * (w - 0.2) / 2, 0.1, (w - 0.3) / 2, DESK - 0.25, k.door)
                      for i in range(2)])
        s.sprite(2.2, 0.5, DESK, props.teapot(k.accent) if k.level < 4 else props.bottle())
    if k.level >= 4:
        s.front(0, inlay(1.7, DESK, 1.8, 0.6, WHITE, 0),
                [patch(1.72 + i * 0.3, DESK + j * 0.2, 0.3, 0.2, k.soft)
                 for i in range(6) for j in range(3) if (i + j) % 2])
        s.box(3.0, 0.25, DESK, 0.4, 0.5, 0.6, SNOW, 0.05)  # A crock of snow-cold milk.
    if k.level >= 5:
        s.rod([(1.8, 0.1, 1.9), (3.4, 0.1, 1.9)], k.since(5, COPPER, GOLD), 4)
        s.hang(2.6, 0.15, 1.85, [group(line([(0, 0), (0, 14)], INK, 2),
                                       circle(0, 30, 16, COPPER, width=1.6)).move(x, 0)
                                 for x in (-36, 0, 36)])
    if k.level >= 6:
        s.box(1.75, 0, 2.3, 1.7, 0.5, 0.08, k.wood)
        s.sprite(2.2, 0.25, 2.38, props.vase(GOLD, RED).scale(0.7))


@piece("Hearth", 2.2, 1.1)
def hearth(s, k):
    """A brazier of coals, then a stone hearth with a fire, a mantel, a brass screen and candles."""
    stone = k.by("#9AA3AD", "#A7AEB6", tint(k.wood, 0.3), "#B9B2A8", CREAM, "#E8E2DA")
    s.shadow(0, 0, 2.2, 1.15)
    if k.level == 1:
        s.cylinder(1.1, 0.55, 0, 0.35, 0.25, IRON)
        s.cylinder(1.1, 0.55, 0.25, 0.45, 0.12, IRON, top=EMBER)
        return _fire(s, 1.1, 0.55, 0.37, 0.5)
    tall = k.by(0, 1.1, 1.4, 1.6, 1.7, 1.8)
    s.box(0.1, 0, 0, 2, 0.9, tall, stone, 0.04)
    s.front(0.9, rect(0.5, 0.12, 1.2, 0.75, "#2A2430", (0.3, 0.3, 0, 0), stroke=INK, width=1.6),
            [line([(0.1, z), (2.1, z)], shade(stone, 0.85), 1.2) for z in (0.95, tall - 0.15)])
    _fire(s, 1.1, 0.7, 0.12, k.by(0, 0.45, 0.55, 0.6, 0.65, 0.7))
    s.box(0, 0.9, 0, 2.2, 0.2, 0.08, shade(stone, 0.9))
    if k.level >= 3:
        s.box(0, -0.05, tall, 2.2, 1.05, 0.1, k.wood, top=k.top)
        s.sprite(0.35, 0.4, tall + 0.1, props.candle())
    if k.level >= 4:
        s.sprite(1.8, 0.4, tall + 0.1, props.candle())
        s.hang(1.1, 0, tall + 0.9, circle(0, 0, 24, k.accent, width=2),
               line([(0, 0), (0, -14)], INK, 2), line([(0, 0), (10, 0)], INK, 2))
    if k.level >= 5:
        s.front(1.0, [rect(0.45 + i * 0.27, 0.1, 0.24, 0.6, None, (0.12, 0.12, 0, 0),
                           stroke=k.since(5, STEEL, GOLD), width=2) for i in range(5)])
    if k.level >= 6:
        s.hang(1.1, 0.92, 0.98, [path(f"M{x} 0v24q0 10 10 10h6v-10h-6v-24Z", k.accent, width=1.4)
                                 for x in (-40, -8, 24)])


@piece("FurRug", 3.6, 3, Spot(1.8, 1.5, facing="left"), mount="flat")
def fur_rug(s, k):
    """A sheepskin by the bed, growing to a great soft rug with a tufted edge and a border."""
    w, d = k.by((1.6, 1.1), (2.2, 1.6), (2.8, 2.1), (3.2, 2.5), (3.4, 2.7), (3.6, 3))
    x, y = 1.8 - w / 2, 1.5 - d / 2
    fur = k.by("#D9CFBF", FUR, FUR, tint(k.fabric, 0.55), WHITE, WHITE)
    tufts = int(6 + 3 * k.level)
    edge = [(1.8 + (w / 2 + 0.12 * (i % 2)) * _cos(i, tufts),
             1.5 + (d / 2 + 0.12 * (i % 2)) * _sin(i, tufts)) for i in range(2 * tufts)]
    s.floor(0, polygon(edge, fur, width=1.4),
            ellipse(1.8, 1.5, w * 0.36, d * 0.34, tint(fur, 0.3) if k.level < 4 else k.soft,
                    stroke=None))
    if k.level >= 3:
        s.floor(0, ellipse(1.8, 1.5, w * 0.3, d * 0.28, None, stroke=k.accent, width=3))
    if k.level >= 5:
        s.floor(0, ellipse(1.8, 1.5, w * 0.44, d * 0.42, None, stroke=k.since(5, k.accent, GOLD),
                           width=4))
    if k.level >= 6:
        s.floor(0, [circle(1.8 + w * 0.3 * _cos(i, 4), 1.5 + d * 0.28 * _sin(i, 4), 0.1, GOLD,
                           stroke=None) for i in range(8)])
    if k.level in (2, 4):
        s.floor(0, patch(x + w * 0.62, y + d * 0.18, 0.5, 0.3, shade(fur, 0.92), 0.1))


def _cos(i, n):
    return math.cos(math.pi * i / n)


def _sin(i, n):
    return math.sin(math.pi * i / n)


def _ski(color, tall=150):
    return group(path(f"M-6 0V{-tall}Q0 {-tall - 22} 6 {-tall}V0Z", color, width=1.6),
                 rect(-7, -tall * 0.45, 14, 12, shade(color, 0.6), 2, stroke=None))


@piece("SkiWall", 2.8, 0.2, mount="wall")
def ski_wall(s, k):
    """Old wooden skis on two pegs; then more pairs, poles, goggles, a pennant and a medal."""
    colors = k.by(("#B08A5E",) * 2, (k.wood, k.wood), (RED, RED, "#2E86DE", "#2E86DE"),
                  (k.accent, k.accent, "#2E86DE", "#2E86DE"),
                  (k.accent, k.accent, RED, RED, "#2E86DE"), (GOLD, GOLD, k.accent, k.accent, RED))
    for i, color in enumerate(colors):
        s.hang(0.7 + i * 0.35, 0, 0.55, _ski(color, k.by(130, 140, 150, 155, 160)).rotate(
            -6 + 12 * (i % 2)))
    s.hang(1.4, 0, 1.7, rect(-int(len(colors) * 12 + 20), -4, int(len(colors) * 24 + 40), 8,
                             k.by(IRON, k.wood, k.wood, k.wood, k.wood, GOLD), 3, width=1.4))
    if k.level >= 2:
        s.hang(2.35, 0, 0.5, line([(-8, 0), (4, -150)], SLATE, 3), line([(8, 0), (14, -150)],
                                                                          SLATE, 3),
               circle(-8, -4, 6, None, stroke=SLATE, width=2))
    if k.level >= 4:
        s.hang(0.35, 0, 1.9, rect(-22, -10, 44, 20, "#F0A020", 10, width=1.8),
               rect(-16, -6, 32, 12, "#5A8FD0", 6, stroke=None))
    if k.level >= 5:
        s.hang(1.4, 0, 2.45, polygon([(-40, -14), (40, 0), (-40, 14)], k.accent, width=1.6),
               line([(-40, -18), (-40, 18)], INK, 3))
    if k.level >= 6:
        s.hang(2.35, 0, 2.2, line([(-8, -20), (0, 0), (8, -20)], RED, 4),
               circle(0, 14, 14, GOLD, width=1.6), circle(0, 14, 7, CREAM, stroke=None))


@piece("SaunaBench", 3.6, 1.5, Spot(1.8, 1, SEAT, "sit", "left"))
def sauna_bench(s, k):
    """A plank on two logs, then a slatted bench with a back, a throw, a bucket and a ladle."""
    wood = k.by("#C9A477", "#D8B888", tint(k.wood, 0.2), k.wood, k.wood, shade(k.wood, 0.9))
    w = k.by(2.4, 2.8, 3.2, 3.4, 3.4, 3.6)
    x = (3.6 - w) / 2
    s.shadow(x, 0, w + 0.1, 1.5)
    if k.level == 1:
        for u in (x + 0.3, x + w - 0.6):
            s.cylinder(u + 0.15, 0.75, 0, 0.25, SEAT - 0.1, "#8A5A3C", top="#D9A878")
        s.box(x, 0.3, SEAT - 0.1, w, 0.9, 0.1, wood)
        return
    legs(s, x + 0.1, 0.35, w - 0.2, 0.85, SEAT - 0.1, shade(wood, 0.8), 0.14)
    for i in range(4):
        s.box(x, 0.3 + i * 0.23, SEAT - 0.1, w, 0.2, 0.1, wood)
    if k.level >= 3:
        for z in (0.75, 1.0, 1.25)[:k.by(0, 0, 2, 3)]:
            s.box(x, 0.05, z, w, 0.12, 0.16, wood)
        for u in (x + 0.1, x + w - 0.25):
            s.box(u, 0, 0, 0.15, 0.2, 1.45, shade(wood, 0.85))
    if k.level >= 4:
        s.box(x + 0.4, 0.3, SEAT, 1.2, 0.9, 0.05, k.fabric)
        s.front(1.2, [inlay(x + 0.45 + i * 0.28, SEAT - 0.12, 0.12, 0.16, k.accent, 0)
                      for i in range(4)])
    if k.level >= 5:
        s.cylinder(x + w - 0.45, 0.75, SEAT, 0.22, 0.26, k.since(5, wood, GOLD),
                   top=tint(GLASS, 0.3))
        s.rod([(x + w - 0.45, 0.75, SEAT + 0.26), (x + w - 0.2, 0.9, SEAT + 0.7)], COPPER, 3)
    if k.level >= 6:
        s.hang(1.8, 0.05, 1.55, [path(f"M{u} 0h26v40l-13 -8l-13 8Z", k.accent, width=1.4)
                                 for u in (-60, -13, 34)])


@piece("CocoaCorner", 3, 2.3, Spot(1.1, 1.75, SEAT, "sit"))
def cocoa_corner(s, k):
    """A thermos on a crate, then a counter with a cocoa pot, mugs, marshmallows, a copper urn."""
    w, h = k.by(1.7, 2.2, 2.6, 2.9), 0.9
    s.shadow(0, 0, w + 0.1, 1.1)
    if k.level == 1:
        s.box(0.1, 0.1, 0, w - 0.1, 0.8, h, "#B08A5E")
        s.front(0.9, [line([(0.15, z), (w - 0.05, z)], shade("#B08A5E", 0.7), 2)
                      for z in (0.3, 0.6)])
    else:
        s.box(0.1, 0.1, 0, w - 0.1, 0.8, h - 0.09, k.wood)
        s.box(0, 0, h - 0.09, w + 0.1, 1.1, 0.09, GOLD if k.level == 6 else k.top, 0.2)
        if k.level >= 3:
            s.front(0.9, [inlay(0.2 + i * 0.45, 0.1, 0.36, 0.6, k.door)
                          for i in range(int((w - 0.2) / 0.45))],
                    [stud(0.38 + i * 0.45, 0.4, COCOA, 0.05) for i in range(int((w - 0.2) / 0.45))])
    if k.level < 3:
        s.sprite(0.5, 0.45, h, rect(-12, -62, 24, 62, k.by("#2E86DE", k.accent), 6, width=1.6))
    else:
        s.cylinder(0.55, 0.45, h, 0.28, 0.42, k.since(3, CREAM, COPPER, COPPER, GOLD),
                   top=COCOA)
        s.rod([(0.8, 0.5, h + 0.3), (1.0, 0.55, h + 0.2)], INK, 4)
    for i in range(k.by(1, 2, 3, 3, 4)):
        s.sprite(1.1 + 0.32 * i, 0.6, h, rect(-9, -18, 18, 18, k.by(WHITE, k.soft, k.accent), 3,
                                              width=1.4),
                 ellipse(0, -18, 9, 3, COCOA, stroke=None),
                 k.level >= 4 and circle(0, -22, 6, WHITE, width=1))
    if k.level >= 5:
        s.box(0.1, 0, 1.6, 2.6, 0.4, 0.06, k.wood)
        for i in range(k.since(5, 4, 6)):
            s.sprite(0.35 + 0.4 * i, 0.2, 1.66,
                     rect(-10, -30, 20, 30, GLASS, 4, width=1.4),
                     rect(-8, -16, 16, 14, (COCOA, WHITE, "#E9B86A")[i % 3], 2, stroke=None))
    if k.level >= 6:
        s.sprite(2.5, 0.45, h, circle(0, -20, 20, "#E9B86A", width=1.6),
                 [circle(x, -24, 3, COCOA, stroke=None) for x in (-8, 2, 9)])
    for x in (1.1, 2.3)[:k.by(1, 1, 2)]:
        stool(s, k, x, 1.75)


def _snowy_view(w, h, level):
    """The pines in snow through the glass, a moon over them once the window is fine."""
    sky = rect(-w, -h, 2 * w, h, Gradient("#B8D4EC", "#E8F1F8"), stroke=None)
    hills = ellipse(w * 0.2, 0, w * 0.9, h * 0.32, SNOW, stroke=None)
    pines = [polygon([(x, -h * 0.18), (x + 10, -h * 0.18 - 34), (x + 20, -h * 0.18)], PINE,
                     stroke=None) for x in (-w * 0.45, -w * 0.2, w * 0.15)]
    caps = [polygon([(x + 5, -h * 0.18 - 17), (x + 10, -h * 0.18 - 34), (x + 15, -h * 0.18 - 17)],
                    SNOW, stroke=None) for x in (-w * 0.45, -w * 0.2, w * 0.15)]
    moon = circle(w * 0.32, -h * 0.72, 8, "#FFF6D8", stroke=None) if level >= 4 else []
    flakes = [circle(x, y, 2, WHITE, stroke=None)
              for x, y in ((-20, -h * 0.6), (12, -h * 0.8), (30, -h * 0.45), (-36, -h * 0.85))]
    return group(sky, moon, hills, pines, caps, flakes)


@piece("SnowWindow", 2.8, 0.4, mount="wall")
def snow_window(s, k):
    """A window on the snowy pines: frost in its corners, then a sill, plaid curtains, an arch."""
    w, h = k.by((60, 66), (84, 90), (96, 100), (112, 110), (122, 118), (126, 126))
    frame = k.by("#A98F70", k.wood, k.wood, WHITE, k.wood, GOLD)
    arch = k.since(6, 40)
    glass = rect(6 - w / 2, 6 - h, w - 12, h - 12, GLASS, (arch * 0.85, arch * 0.85, 0, 0),
                 width=1.4)
    frost = [circle(u * (w / 2 - 8), -h + 10, 14, WHITE, stroke=None, opacity=0.7)
             for u in (-1, 1)] + [circle(u * (w / 2 - 8), -8, 12, WHITE, stroke=None, opacity=0.7)
                                  for u in (-1, 1)]
    bars = [line([(0, 0), (0, -h)], frame, 4), line([(-w, -h * 0.5), (w, -h * 0.5)], frame, 4)]
    window = group(rect(-w / 2, -h, w, h, frame, (arch, arch, 0, 0)), glass,
                   clip(group(_snowy_view(w, h, k.level), frost, bars), glass),
                   glass.styled(fill=None))
    s.hang(1.4, 0, 1, window)
    if k.level >= 2:
        s.box(1.4 - w / 112 - 0.05, 0, 0.95, w / 56 + 0.1, 0.25, 0.05, frame)
        s.hang(1.4, 0.1, 0.95 + h / 100 + 0.05, [
            polygon([(x - 3, 0), (x, 10 + 4 * (i % 3)), (x + 3, 0)], "#E3F2FA", width=1)
            for i, x in enumerate(range(int(-w / 2) + 8, int(w / 2) - 4, 10))])
    if k.level >= 3:
        for u in (-1, 1):
            s.hang(1.4, 0.26, 1.07, path(
                f"M{u * (w / 2 + 14)} {-h - 8}h{-u * 26}Q{u * (w / 2 - 4)} {-h * 0.4} "
                f"{u * (w / 2 + 6)} {k.since(3, 4, 20, 45, 70)}H{u * (w / 2 + 14)}Z",
                k.fabric, width=2),
                [line([(u * (w / 2 + 14 - 8 * j), -h - 6), (u * (w / 2 + 10 - 6 * j), -10)],
                      shade(k.fabric, 0.8), 2) for j in range(1, 3)])
        s.hang(1.4, 0.26, 1.07, rect(-w / 2 - 19, -h - 13, w + 38, 7,
                                     k.since(3, k.wood, k.wood, GOLD), 3, width=2))
    if k.level >= 4:
        s.sprite(1.4 - w / 180, 0.15, 1, props.candle())
    if k.level >= 5:
        s.sprite(1.4 + w / 180, 0.15, 1, ellipse(0, -10, 22, 12, k.accent, width=1.4),
                 ellipse(0, -14, 14, 6, WHITE, stroke=None))
