"""Shop fittings: functions of a scene `s` and a VenueLook `k`.

Those that stand free are drawn around the origin. Those for a wall have their back to y = 0, and
run from x = 0 to BAY.
"""

from art import props
from art.furniture import PIECES, parts
from art.furniture.parts import carton, crate, inlay, legs, patch, stud
from art.furniture.piece import DESK, SEAT
from art.venues import goods
from art.venues.goods import standing
from drawing import circle, ellipse, group, line, rect, stroke
from drawing.palette import (BRICK, CREAM, GLASS, GOLD, GREEN, INK, RED, SLATE, STEEL, TEAL, WATER,
                             WHITE, WOOD, YELLOW)

BAY = 3.5


def _good(k, i, size):
    """The newest goods first, round and round."""
    return standing(k.goods[::-1][i % len(k.goods)], size)


def furniture(name):
    """A piece of the tenants' furniture, against the wall."""
    def draw(s, k):
        piece = PIECES[name]
        drawing = piece.drawing(k.level, k.theme, k.facing)
        s.sprite(max(BAY - piece.width, 0) / 2, 0, 0, drawing)

    return draw


# Along the walls.

def showcase(s, k):
    """Everything that the shop sells so far."""
    def fill(row, width):
        return group(
            _good(k, 3 * (2 - row) + i, 47).move(width * (i + 0.5) / 3, -1) for i in range(3))

    s.shadow(0, 0, BAY + 0.1, 1)
    parts.cubbies(s, k, 0, 0, BAY, 0.8, 2.05, 3, fill)
    parts.crest(s, k, 0, 2.05, BAY, 0.8)


def stock_shelves(s, k):
    def fill(row, width):
        return group(_good(k, row, 38).move(width * (i + 0.5) / 5, -1) for i in range(5))

    rows = 2 + (k.stage > 1)
    s.shadow(0, 0, BAY + 0.1, 1)
    parts.cubbies(s, k, 0, 0, BAY, 0.8, 0.58 * rows, rows, fill)
    s.sprite(0.7, 0.4, 0.58 * rows, props.houseplant(k.fabric))


def library_shelves(s, k):
    rows = 3 + (k.stage > 1)
    s.shadow(0, 0, BAY + 0.1, 1)
    parts.cubbies(s, k, 0, 0, BAY, 0.8, 0.52 * rows, rows,
                  lambda row, width: props.books(width, 36, row * 3))


def menu_board(s, k):
    parts.cabinet(s, k, 0.1, BAY - 0.2, 1, DESK, 3)
    for i, thing in enumerate((props.teapot(k.accent), props.cup(), _good(k, 0, 44))):
        s.sprite(0.7 + 1.05 * i, 0.5, DESK, thing)
    s.hang(BAY / 2, 0, 1.4, rect(-88, -84, 176, 84, k.wood, 5),
           rect(-81, -77, 162, 70, "#4F6660", 3, width=1.6),
           [[_good(k, i, 38).move(52 * i - 52, -32),
             line([(52 * i - 66, -20), (52 * i - 38, -20)], WHITE, 3)] for i in range(3)])


def lockers(s, k):
    rows = 2 + k.stage // 2
    s.shadow(0, 0, BAY + 0.1, 1.1)
    s.box(0, 0, 0, BAY, 0.9, 0.62 * rows + 0.1, k.fabric)
    s.front(0.9, [[
        inlay(0.12 + 0.83 * i, 0.08 + 0.62 * j, 0.76, 0.56, CREAM if (i + j) % 3 else k.accent),
        stud(0.74 + 0.83 * i, 0.36 + 0.62 * j, k.metal)] for i in range(4) for j in range(rows)])


def parcel_heap(s, k):
    s.box(0.1, 0.1, 0, BAY - 0.2, 1.2, 0.12, WOOD)
    for x, z, w, h in ((0.2, 0, 1.1, 0.6), (1.4, 0, 0.9, 0.5), (2.4, 0, 0.9, 0.7),
                       (0.35, 0.6, 0.8, 0.45), (1.45, 0.5, 0.75, 0.35), (2.45, 0.7, 0.7, 0.4),
                       (0.45, 1.05, 0.6, 0.3))[:3 + 2 * k.stage]:
        carton(s, x, 0.2, z + 0.12, w, 0.95, h)


def sorter(s, k):
    """From a trestle table to a belt with a scanning arch."""
    w = k.by(2.2, 2.8, BAY)
    s.shadow(0, 0, w, 1.3)
    legs(s, 0.1, 0.1, w - 0.2, 1, 0.55, k.by(k.wood, k.wood, STEEL))
    s.box(0, 0, 0.55, w, 1.2, 0.18, k.by(k.wood, k.wood, k.fabric), top=k.by(k.top, STEEL, SLATE))
    if k.level >= 2:
        s.floor(0.73,
                [line([(x / 3, 0.1), (x / 3, 1.1)], WHITE, 1.5) for x in range(1, int(w * 3))])
    if k.level >= 4:
        s.box(0.1, 0, 0.73, 1.2, 1.2, k.since(4, 0.7, 0.9), k.since(4, STEEL, k.accent, GOLD))
        s.side(1.3, inlay(0.2, 0.73, 0.8, 0.5, INK))
        s.front(1.2, inlay(0.35, 1, 0.7, 0.3, GLASS))
        s.ball(0.7, 0.6, k.since(4, 1.5, 1.7), 0.1, k.since(4, RED, GREEN))
    for x in k.by((0.6, ), (0.3, 1.6), (0.3, 1.5, 2.6), (1.7, 2.6)):
        carton(s, x, 0.25, 0.73, 0.7, 0.7, 0.36)
    if k.level >= 5:
        parts.screen(s, 1.7, 0.05, 1.3, 1.5, 0.6, 1)


def monitor(s, k):
    """The clinic's instruments: a trolley that grows into a bank of screens."""
    w = k.by(1.4, 1.8, 2.4, 3, BAY)
    parts.cabinet(s, k, 0, w, 1, DESK, max(1, int(w)), 2)
    s.sprite(w - 0.5, 0.6, DESK, standing(goods.first_aid(), 38))
    for i in range(k.by(0, 1, 1, 2)):
        x, h = 0.1 + 1.25 * i, k.by(0, 0.4, 0.55, 0.55, 0.8, 1)
        s.box(x, 0.1, DESK, 1.15, 0.4, h + 0.14, k.since(2, STEEL, WHITE, WHITE, WHITE, GOLD))
        s.hang(x + 0.575, 0.5, DESK + 0.07 + h / 2,
               rect(-26, -h * 50, 52, h * 100, "#33565C", 4, width=1.5),
               stroke("M-21 0h10l5 -14l8 26l5 -12h14", (GREEN, YELLOW)[i], 3))


def eye_chart(s, k):
    s.hang(0.9, 0, 1, rect(-34, -120, 68, 120, WHITE, 4, width=2),
           [circle(x * gap, y, r, None, width=r * 0.6) for y, r, gap, xs in (
               (-94, 12, 0, (0, )), (-60, 8, 14, (-1, 1)), (-34, 5, 18, (-1, 0, 1)),
               (-14, 3, 7, (-3, -1, 1, 3))) for x in xs])
    s.sprite(2.6, 0.7, 0, props.houseplant(k.fabric).scale(2 + 0.2 * k.stage))


def wash_trough(s, k):
    """Where the greens are rinsed: a tub, a sink, and at last a misting bar."""
    w = k.by(1.5, 2, 2.6, 3, BAY)
    s.shadow(0, 0, w + 0.1, 1.3)
    with s.together():
        s.box(0, 0, 0, w, 1.2, k.by(0.45, 0.6, 0.75), k.by(WOOD, STEEL, STEEL, k.fabric), 0.15,
              top=WHITE)
        top = k.by(0.45, 0.6, 0.75)
        s.floor(top, inlay(0.15, 0.2, w - 0.3, 0.85, WATER, 0.15))
        for i in range(int(w / 0.9)):
            if k.level >= 2:
                parts.tap(s, 0.6 + 0.9 * i, 0.1, top, k.metal, 0.5)
            s.sprite(0.65 + 0.9 * i, 0.8, top, standing((goods.cabbage(), goods.carrot())[i % 2],
                                                        36))
        if k.level >= 5:
            s.rod([(0.1, 0.2, top), (0.1, 0.2, 1.9), (w - 0.1, 0.2, 1.9), (w - 0.1, 0.2, top)],
                  k.metal, 5, 12)
            s.hang(w / 2, 0.2, 1.7, [props.dot(x, x % 3 * 9, 3.5, WATER)
                                     for x in range(-76, 80, k.since(5, 22, 11))])


def produce_steps(s, k):
    for y, h in ((0, 1), (0.7, 0.5)):
        with s.together():
            for i in range(3):
                crate(s, 0.05 + 1.15 * i, y, 0, 1.1, 0.7, h, k.wood)
                for dx in (0.3, 0.8):
                    s.sprite(1.15 * i + dx, y + 0.45, h, _good(k, i + int(h * 3), 36))


def chiller(s, k):
    """Glass doors, more of them at each level."""
    doors, h = k.by(1, 1, 2, 2, 3), k.by(1.1, 1.6, 1.6, 2)
    w = doors * 1.15
    s.shadow(0, 0, w + 0.1, 1.2)
    s.box(0, 0, 0, w, 1, h, k.by(STEEL, WHITE, WHITE, k.fabric, k.fabric, GOLD))
    for i in range(doors):
        s.front(1, inlay(0.1 + 1.15 * i, 0.15, 0.95, h - 0.3, GLASS))
        s.hang(0.575 + 1.15 * i, 1, 0.2, [
            props.bottle(props.BRIGHTS[(i + 2 * row) % 9]).move(x, -42 * row)
            for row in range(int((h - 0.3) / 0.4)) for x in (-16, 0, 16)])


def wall_rail(s, k):
    s.rod([(0.1, 0.4, 0), (0.1, 0.4, 1.7), (BAY - 0.1, 0.4, 1.7), (BAY - 0.1, 0.4, 0)], k.metal, 5,
          12)
    for i in range(3):
        color = props.BRIGHTS[(i * 3 + k.stage * 2) % 9]
        s.hang(0.7 + 1.05 * i, 0.45, 0.92,
               standing(goods.dress(color) if i % 2 else goods.top(color), 72))
        s.sprite(0.7 + 1.05 * i, 0.8, 0, props.shoes(color).scale(1.4))


def changing_room(s, k):
    s.box(0.5, 0, 0, 2.6, 1.2, 2.2, k.wood, top=k.top)
    s.front(1.2, [inlay(0.65 + 0.33 * i, 0.12, 0.33, 1.9, k.fabric if i % 2 else k.soft, 0.05)
                  for i in range(7)])
    s.sprite(1.8, 0.6, 2.2, props.teddy().scale(1.2))


# Standing free.

def _counter(s, k):
    s.shadow(-1.3, -0.4, 2.75, 1.3)
    s.box(-1.25, -0.35, 0, 2.5, 1, DESK - 0.1, k.fabric)
    s.front(
        0.65, k.stage > 1
        and [patch(-1.1 + 0.4 * i, 0.03, 0.2, DESK - 0.15, k.soft) for i in range(6)], k.stage == 3
        and inlay(-1.25, 0, 2.5, 0.1, GOLD, 0))
    s.hang(0, 0.65, 0.12, circle(0, -22, 24, CREAM, width=1.8), standing(k.emblem, 32).move(0, -6))
    s.box(-1.35, -0.45, DESK - 0.1, 2.7, 1.2, 0.1, k.wood, 0.12, top=k.top)


def till(s, k):
    _counter(s, k)
    with s.together():
        s.box(0.45, -0.25, DESK, 0.75, 0.7, 0.16, k.metal, 0.06)
        s.box(0.5, -0.2, DESK + 0.16, 0.65, 0.14, 0.24, SLATE)
        s.front(-0.06, patch(0.58, DESK + 0.22, 0.5, 0.13, "#A9EFC9"))
    s.sprite(-0.85, 0.3, DESK, _good(k, 0, 36))


def stall(s, k):
    s.shadow(-1.4, -0.4, 2.9, 1.5)
    with s.together():
        for i in range(3):
            crate(s, -1.4 + 0.93 * i, -0.4, 0, 0.93, 1.3, 0.55, k.wood)
        s.front(
            0.9, k.stage > 1 and [
                rect(-1.4 + 0.4 * i, 0.3, 0.4, 0.25, WHITE if i % 2 else k.fabric,
                     (0.15, 0.15, 0, 0), width=1.5) for i in range(7)])
        for y in (0.05, 0.6):
            for i in range(3):
                s.sprite(-0.9 + 0.93 * i, y, 0.53, _good(k, i, 38))


def gondola(s, k):
    s.shadow(-1.2, -0.4, 2.55, 1.1)
    parts.cubbies(s.at(-1.2, -0.4), k, 0, 0, 2.4, 0.8, 1.05, 2, lambda row, width: group(
        _good(k, row + 1, 34).move(width * (i + 0.5) / 4, -1) for i in range(4)))
    for i in range(3):
        s.sprite(0.75 * (i - 1), 0, 1.05, _good(k, 0, 34))


def freezer(s, k):
    s.shadow(-1.5, -0.6, 3.15, 1.4)
    with s.together():
        s.box(-1.5, -0.6, 0, 3, 1.3, 0.7, WHITE, 0.15)
        s.front(0.7, patch(-1.35, 0.2, 2.7, 0.16, k.fabric))
        s.floor(0.7, inlay(-1.35, -0.45, 2.7, 1, GLASS, 0.1))
        for i, color in enumerate(props.BRIGHTS[:4]):
            s.sprite(0.65 * i - 0.95, 0.2, 0.68, standing(goods.ice_cream(color), 36))


def seat(s, k):
    parts.chair(s, k, 0, 0)


def armchair(s, k):
    s.shadow(-0.9, -0.8, 1.9, 1.6)
    s.slab(-0.85, -0.8, 0.05, 1.7, 0.35, 0.95 + 0.1 * k.stage, k.fabric, 0.5)
    s.box(-0.6, -0.45, 0.05, 1.2, 1, SEAT - 0.05, k.fabric, 0.1, top=k.soft)
    for x in (-0.9, 0.6):
        s.box(x, -0.45, 0.05, 0.3, 1, 0.55, k.fabric, 0.12, top=GOLD if k.stage == 3 else None)


def drip_chair(s, k):
    s.rod([(-1.2, -0.5, 0), (-1.2, -0.5, 1.9), (-1.2, 0, 1.9)], STEEL, 4, 8)
    s.sprite(-1.2, 0, 1.45, rect(-11, -40, 22, 36, GLASS, 7, width=2),
             patch(-8, -22, 16, 15, TEAL, 4))
    armchair(s, k)


def dining_table(s, k):
    s.shadow(-0.9, -0.9, 1.9, 1.9, 0.95)
    with s.together():
        s.cylinder(0, 0, 0, 0.4, 0.55, k.wood, 0.12)
        if k.stage > 1:
            s.cylinder(0, 0, 0.42, 1, 0.24, k.fabric, 0.95, top=WHITE)
        else:
            s.cylinder(0, 0, 0.56, 0.95, 0.1, k.wood)
        if k.stage == 3:
            s.floor(0.66, circle(0, 0, 0.78, None, stroke=GOLD, width=3))
        s.sprite(-0.4, 0.3, 0.66, props.bottle(BRICK).scale(0.8))
        s.sprite(0.3, 0.25, 0.66, _good(k, 0, 42))


def consulting_desk(s, k):
    parts.cabinet(s, k, -0.6, 1.2, 1.2, DESK, 1, 3, y=-0.6)
    s.sprite(-0.2, -0.2, DESK, props.lamp(k.fabric, k.metal))
    s.sprite(0.3, 0.3, DESK, _good(k, 0, 30))


def weighing_scale(s, k):
    s.box(-0.7, -0.7, 0, 1.4, 1.4, 0.08, k.metal, 0.2, top=k.soft)
    s.rod([(-0.75, 0, 0.05), (-0.75, 0, 1.2)], k.metal, 6)
    s.sprite(-0.8, 0.1, 1.2, circle(0, -18, 22, k.fabric), circle(0, -18, 16, WHITE, width=1.5),
             line([(0, -16), (7, -29)], RED, 2.5))


def clothes_rail(s, k):
    s.shadow(-1.2, -0.3, 2.5, 0.8)
    with s.together():
        s.rod([(-1.2, 0, 0), (-1.2, 0, 1.3), (1.2, 0, 1.3), (1.2, 0, 0)], k.metal, 5, 10)
        for i in range(4):
            color = props.BRIGHTS[(2 * i + k.stage) % 9]
            s.sprite(0.52 * i - 0.78, 0, 0.58,
                     standing(goods.top(color) if i % 2 else goods.dress(color), 68))


def cheval_glass(s, k):
    s.box(-0.6, -0.3, 0, 1.2, 0.6, 0.08, k.wood, 0.2)
    s.hang(0, 0, 0.08, ellipse(0, -84, 40, 84, GOLD if k.stage == 3 else k.fabric),
           ellipse(0, -84, 31, 74, GLASS, width=1.6), props.glints(-4, -104, 26))


def book_table(s, k):
    parts.table(s, k, -1.1, -0.6, 2.2, 1.3, 0.55)
    for i in range(3):
        s.sprite(0.7 * (i - 1), 0.1, 0.55, _good(k, i, 42))


def pot_plant(s, k):
    s.sprite(0, 0, 0, props.houseplant(k.fabric).scale(1.5 + 0.3 * k.stage))


def rug(x, y, w, d):
    """For a venue's `ground`."""
    return lambda s, k: s.floor(
        0, inlay(x, y, w, d, k.soft, 0.8),
        rect(x + 0.3, y + 0.3, w - 0.6, d - 0.6, None, 0.6, stroke=WHITE, width=4))


def parcel_trolley(s, k):
    s.shadow(-1.1, -0.6, 2.3, 1.4)
    with s.together():
        s.rod([(-1.1, -0.5, 0.15), (-1.1, -0.5, 1), (-1.1, 0.5, 1), (-1.1, 0.5, 0.15)], k.metal, 4,
              8)
        s.box(-1.1, -0.6, 0.12, 2.2, 1.2, 0.08, k.accent)
        s.front(0.6, [stud(x, 0.08, SLATE, 0.1) for x in (-0.8, 0.8)])
        for x, z, w in ((-0.9, 0.2, 1), (0.2, 0.2, 0.8), (-0.7, 0.62, 0.8))[:1 + k.stage]:
            carton(s, x, -0.45, z, w, 0.9, 0.42)


def barrow(s, k):
    s.shadow(-1.1, -0.6, 2.3, 1.4)
    with s.together():
        crate(s, -1.1, -0.6, 0.2, 2.2, 1.2, 0.35, k.fabric)
        s.front(0.6, stud(0, 0.24, k.wood, 0.24), stud(0, 0.24, k.metal, 0.06))
        for i in range(6):
            s.sprite(0.7 * (i % 3 - 1), 0.55 * (i // 3) - 0.2, 0.53, _good(k, i // 3, 40))
