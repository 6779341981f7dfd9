"""What hangs on the walls."""

from art import props
from art.furniture.parts import inlay
from art.furniture.piece import piece
from drawing import circle, clip, ellipse, group, line, path, rect, shade, star, stroke
from drawing.palette import CREAM, GLASS, GOLD, GRASS, PINK, WHITE


def pane(w, h, frame=WHITE, columns=2, rows=2, arch=0):
    """A window with a view, standing on the origin."""
    glass = rect(6 - w / 2, 6 - h, w - 12, h - 12, GLASS, (arch * 0.85, arch * 0.85, 0, 0),
                 width=1.4)
    bars = [
        line([(w * (i / columns - 0.5), 0), (w * (i / columns - 0.5), -h)], frame, 4)
        for i in range(1, columns)]
    bars += [line([(-w, -h * i / rows), (w, -h * i / rows)], frame, 4) for i in range(1, rows)]
    view = group(ellipse(-w * 0.2, 0, w * 0.5, h * 0.26, GRASS),
                 ellipse(w * 0.35, 0, w * 0.4, h * 0.34, shade(GRASS, 0.92)),
                 ellipse(w * 0.18, -h * 0.72, 14, 6, WHITE),
                 circle(w * 0.18, -h * 0.72 - 5, 7, WHITE)).styled(stroke=None)
    return group(rect(-w / 2, -h, w, h, frame, (arch, arch, 0, 0)), glass,
                 clip(group(view, bars), glass), glass.styled(fill=None))


def _curtains(k, w, h):
    x, low = -w / 2 - 12, k.since(3, 4, 20, 45, 70)
    drape = group(
        path(f"M{x} {-h - 8}h38Q{x + 36} {-h * .5} {x + 13} {-h * .3}L{x + 22} {low}H{x}Z",
             k.fabric, width=2),
        stroke(f"M{x + 17} {-h}Q{x + 17} {-h * .55} {x + 7} {-h * .33}", shade(k.fabric, 0.82), 2),
        rect(x - 1, -h * 0.32, 16, 7, k.since(3, k.accent, k.accent, GOLD), 3, width=1.4))
    step = -2 * x / 4
    swags = [
        path(f"M{x + i * step} {-h - 8}c0 32 {step} 32 {step} 0Z", k.since(5, k.soft, k.door),
             width=2) for i in range(4)]
    return group(drape.paired(), k.level >= 5 and swags,
                 rect(x - 5, -h - 13, 10 - 2 * x, 7, k.since(3, k.wood, k.wood, GOLD), 3, width=2))


@piece("Window", 2.8, 0.4, mount="wall")
def window(s, k):
    w, h = k.by((60, 66), (84, 90), (96, 100), (112, 110), (122, 118), (126, 126))
    s.hang(1.4, 0, 1, pane(w, h, k.by(k.wood, WHITE), k.by(2, 2, 2, 3), k.by(1, 2), k.since(6, 40)))
    if k.level == 2:
        s.hang(1.4, 0, 1, rect(-w / 2 - 3, -h - 4, w + 6, 28, k.fabric, 3, width=2))
    if k.level >= 2:
        s.box(1.4 - w / 112 - 0.05, 0, 0.95, w / 56 + 0.1, 0.25, 0.05, WHITE)
    if k.level >= 3:
        s.hang(1.4, 0.26, 1.07, _curtains(k, w, h))
    if k.level >= 4:
        s.sprite(1.4, 0.15, 1,
                 k.since(4, props.cactus(), props.houseplant(), props.vase(GOLD, PINK)).scale(0.8))


@piece("FeatureWall", 2.8, 0.2, mount="wall")
def picture_wall(s, k):
    frame = k.by(CREAM, k.wood, k.wood, WHITE, k.fabric, GOLD)
    hung = k.by([(0, 0, 40, 52)], [(0, 0, 64, 52)], [(-30, -6, 56, 66),
                                                     (34, 6, 46, 46)], [(-44, 0, 46, 66),
                                                                        (12, -18, 50, 38),
                                                                        (12, 24, 36, 34),
                                                                        (58, 6, 30, 44)],
                [(0, 0, 66, 80), (-54, -20, 32, 34), (-54, 22, 32, 38), (54, -20, 32, 38),
                 (54, 22, 32, 34)], [(0, 0, 104, 80)])
    if k.level == 6:
        s.front(0, inlay(0.05, 0.95, 2.7, 1.35, k.door),
                rect(0.15, 1.01, 2.5, 1.23, None, stroke=GOLD, width=2))
        s.hang(1.4, 0, 1.62, rect(-57, -45, 114, 90, GOLD, 6), star(0, -48, 12, GOLD, r=2, width=2),
               props.candle().move(-66, 14).paired())
    s.hang(1.4, 0, 1.62, [
        props.painting(w, h, k.level + i + 3, frame).move(x, y)
        for i, (x, y, w, h) in enumerate(hung)], k.level in (4, 5)
           and props.bunting(150, 8).move(-75, -72))


@piece("FloorWall", 3, 0.1, mount="wall")
def wall_panelling(s, k):
    h = k.by(0.15, 0.5, 0.8, 0.9, 1, 1.1)
    s.box(0, 0, 0, 3, 0.06, h, k.wood)
    if k.level >= 2:
        count = k.since(2, 10, 6, 4, 3)
        s.front(0.06, [
            inlay(0.08 + i * 2.92 / count, 0.1, 2.92 / count - 0.08, h - 0.18, k.door)
            for i in range(count)])
    if k.level >= 4:
        s.box(0, 0, h, 3, 0.14, 0.06, k.since(4, k.wood, WHITE, GOLD))
        s.hang(1.5, 0, 1.8, props.wall_clock(k.since(4, k.wood, k.fabric, GOLD)), k.level >= 5
               and props.lamp(k.accent, GOLD, 12).scale(0.8).move(-54, 16).paired())
