"""Shelves and cupboards."""

from art import props
from art.furniture.parts import cabinet, carton, crate, crest, cubbies, fronts, legs
from art.furniture.piece import piece
from drawing import group
from drawing.palette import GOLD, WHITE


@piece("BookCase", 2.5, 0.9)
def bookcase(s, k):
    w, rows = k.by((1.3, 2), (1.5, 3), (1.8, 4), (2.1, 4), (2.4, 4))
    x, base = 1.25 - w / 2, k.since(4, 0.4, 0.5)
    h = 0.4 * rows

    def fill(row, width):
        if k.level >= 4 and row % 2:
            ornament = (props.teddy(), props.trophy())[row // 2].scale(0.72)
            return props.books(width - 30, 27, row * 3) + ornament.move(width - 13, -1)
        return props.books(width * k.by(0.45, 0.7, 1), 27, row * 3)

    s.shadow(x, 0, w + 0.1, 0.95, 0.1)
    if base:
        s.box(x, 0, 0, w, 0.9, base, k.wood)
        s.front(0.9, fronts(k, x, 0, w, base, 2, 1))
    cubbies(s, k, x, base, w, 0.75, h, rows, fill)
    crest(s, k, x, base + h, w, 0.75)
    if k.level in (3, 5):
        s.sprite(1.5, 0.4, base + h + 0.09 * (k.level > 3),
                 k.since(3, props.cactus(), 0, props.globe()))


@piece("Shelf", 2.2, 0.9)
def display_shelf(s, k):
    w, boards = k.by((1.4, 2), (1.6, 3), (1.9, 3), (2.1, 4))
    x, frame = 1.1 - w / 2, k.by(k.metal, k.wood, k.wood, k.wood, GOLD)
    things = k.by(
        [props.cup()],
        [props.cactus(), props.alarm_clock(), props.cup()],
        [props.houseplant(), props.teddy(),
         props.teapot(), props.alarm_clock()], [
             props.teddy(),
             props.globe(),
             props.houseplant(),
             props.teapot(k.accent),
             props.fishbowl()],
        [props.vase(),
         props.trophy(),
         props.globe(),
         props.teddy(WHITE),
         props.fishbowl()],
        [props.trophy(),
         props.vase(GOLD),
         props.globe(),
         props.teapot(GOLD),
         props.candle()])
    s.shadow(x, 0, w + 0.1, 0.9, 0.1)
    if k.level >= 5:
        s.box(x, 0, 0, w, 0.06, 0.55 * boards - 0.05, k.since(5, k.soft, k.door))
    for i in range(boards):
        z = 0.12 + 0.55 * i
        legs(s.at(z=max(z - 0.49, 0)), x, 0.06, w, 0.7, min(z, 0.49), frame, 0.09)
        s.box(x, 0.06, z, w, 0.7, 0.06, k.wood, top=k.top)
        for j in range(k.by(1, 1, 2)):
            s.sprite(x + 0.5 + j * (w - 1.1), 0.5, z + 0.06,
                     things[(2 * i + j) % len(things)].scale(0.8))


@piece("SideCabinet", 2.6, 1.1)
def sideboard(s, k):
    if k.level == 1:
        carton(s, 0.5, 0, 0, 1.4, 1, 0.5)
        return carton(s, 0.7, 0.1, 0.5, 0.9, 0.7, 0.35)
    w = k.since(2, 1.6, 2, 2.5)
    x = 1.3 - w / 2
    cabinet(s, k, x, w, 1, 0.9, *k.since(2, (2, 1), (2, 3), (3, 2), (4, 1)))
    if k.level == 6:
        s.box(x, 0, 0.9, w, 0.5, 1.05, k.wood)
        s.front(0.5, fronts(k, x, 1.15, w, 0.8, 3, 1, glazed=True))
        s.hang(1.3, 0.5, 1.3, [props.teapot().scale(0.6).move(u, 0) for u in (-44, 0, 44)])
        crest(s, k, x, 1.95, w, 0.5)
    things = (props.teapot(k.accent), props.houseplant(), props.painting(30, 36,
                                                                         2).move(0,
                                                                                 -18), props.vase())
    for i, thing in enumerate(things[:k.since(2, 1, 2, 3, 4, 1)]):
        s.sprite(x + (0.45, w - 0.4, 1.05, 1.55)[i], 0.7 if k.level == 6 else 0.45, 0.9, thing)


@piece("ShoeCabinet", 2.1, 0.9)
def shoe_cabinet(s, k):
    if k.level == 1:
        crate(s, 0.4, 0, 0, 1.3, 0.75, 0.25, k.wood)
        return s.sprite(1, 0.4, 0.25, props.shoes(k.fabric))
    w, rows = k.since(2, (1.4, 2), (1.7, 3), (2, 3), (2, 4), (2, 6))
    x, h = 1.05 - w / 2, 0.07 + 0.27 * rows
    s.shadow(x, 0, w + 0.1, 0.9, 0.1)
    cubbies(
        s, k, x, 0, w, 0.75, h, rows, lambda row, width: group(
            props.shoes(props.BRIGHTS[(row * 4 + i) % 9]).move(16 + 31 * i, -2)
            for i in range(int(width / 30))))
    crest(s, k, x, h, w, 0.75)
    if k.level in (4, 5):
        s.sprite(1.5, 0.4, h + 0.09, k.since(4, props.houseplant(), props.vase()))


@piece("WallCabinet", 2.4, 0.6, mount="wall")
def wall_cabinet(s, k):
    w = k.by(1.2, 1.7, 1.6, 2.3)
    x = 1.2 - w / 2
    if k.level <= 2:
        s.box(x, 0, 1.6, w, 0.45, 0.06, k.wood)
        for i, thing in enumerate(
            (props.cup(), props.cactus(), props.teapot(k.accent))[:k.by(1, 3)]):
            s.sprite(x + 0.3 + 0.55 * i, 0.25, 1.66, thing)
        return
    s.box(x, 0, 1.55, w, 0.55, 0.62, k.wood)
    s.front(0.55, fronts(k, x, 1.55, w, 0.62, k.since(3, 2, 3), 1, glazed=k.level >= 5))
    crest(s, k, x, 2.17, w, 0.55)
