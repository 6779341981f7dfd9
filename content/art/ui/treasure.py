"""Icons of what the player earns and spends. Each fits 120 units, around the origin."""

from art.ui import glyphs
from art.ui.finish import lit, shine, sparkle
from drawing import (circle, ellipse, group, line, path, polygon, rect, shade, star, stroke, tint,
                     union)
from drawing.palette import (BLUE, COIN, CREAM, DIAMOND, GREEN, INK, ORANGE, PINK, PURPLE, RED,
                             TEAL, WHITE, WOOD)


def minted(color, emblem):
    return group(lit(circle(0, 0, 54, color)),
                 circle(0, 0, 38, tint(color, 0.42), stroke=shade(color, 0.84), width=4),
                 emblem.styled(fill=shade(color, 0.86), stroke=None),
                 shine("M-44 -14Q-37 -37 -14 -44", 5))


def coin():
    house = polygon([(0, -26), (27, -1), (18, -1), (18, 21), (6, 21), (6, 5), (-6, 5), (-6, 21),
                     (-18, 21), (-18, -1), (-27, -1)], COIN, 3)
    return minted(COIN, house)


def decoration_coin():
    return minted(PINK, group(circle(0, -16, 10.5, PINK).rotate(72 * i) for i in range(5))) + \
        circle(0, 0, 8, WHITE, stroke=None)


def coins():
    def pile(x, y, count):
        return [
            group(rect(x - 30, y - 15 * i - 13, 60, 38, shade(COIN, 0.9), 19, width=4),
                  ellipse(x, y - 15 * i - 2, 30, 13, tint(COIN, 0.3), width=4))
            for i in range(count)]

    return group(pile(-24, 18, 5), pile(27, 14, 3), coin().scale(0.58).move(12, 26))


def money_bag():
    return group(path("M-14 -26L-28 -50Q-12 -58 0 -48Q12 -58 28 -50L14 -26Z", "#E3B97E"),
                 lit(path("M-15 -28C-62 0 -66 55 0 55C66 55 62 0 15 -28Z", "#E3B97E")),
                 rect(-22, -34, 44, 12, RED, 6),
                 coin().scale(0.45).move(0, 18).styled(width=3))


def diamond():
    rim = [(-32, -42), (32, -42), (57, -10), (0, 53), (-57, -10)]
    facets = {
        0.55: [(-32, -42), (0, -42), (-22, -10), (-57, -10)], 0.8:
        [(0, -42), (22, -10), (-22, -10)], 0.3: [(-22, -10), (22, -10), (0, 53)], 0.25: [(0, -42),
                                                                                         (32, -42),
                                                                                         (57, -10),
                                                                                         (22, -10)]}
    return group(polygon(rim, DIAMOND, stroke=None),
                 polygon([(22, -10), (57, -10), (0, 53)], shade(DIAMOND, 0.86), stroke=None), [
                     polygon(face, tint(DIAMOND, light), stroke=None)
                     for light, face in facets.items()], polygon(rim, None, 3),
                 sparkle(-27, -24, 12))


def diamonds():
    small = diamond().scale(0.55)
    return group(
        small.rotate(-18).move(-27, -20),
        small.rotate(18).move(27, -22),
        diamond().scale(0.75).move(0, 16))


def water():
    return lit(
        path("M0 -56C16 -30 42 -8 42 16C42 68 -42 68 -42 16C-42 -8 -16 -30 0 -56Z",
             "#5DBDF2")) + shine("M-27 12Q-28 31 -12 38", 7)


def power():
    bolt = [(-12, -55), (30, -55), (12, -16), (42, -16), (-18, 58), (-6, 10), (-38, 10)]
    return group(polygon(bolt, COIN, 4),
                 polygon([(38, -14), (-15, 51), (20, -6)], shade(COIN, 0.9), stroke=None),
                 shine("M-6 -43L-21 -4"))


def gold_star(color=COIN):
    return group(star(0, 5, 64, color, inner=0.55, r=9),
                 star(-2, 2, 40, tint(color, 0.35), inner=0.55, r=7, stroke=None),
                 shine("M-11 -16L-2 -33", 5))


def experience():
    return group(lit(star(0, 0, 60, TEAL, 3, 1, 12)),
                 star(0, 2, 39, WHITE, inner=0.52, r=5, stroke=shade(TEAL, 0.7), width=3))


def heart(color="#F8697A"):
    outline = "M0 50C-78 2 -58 -50 -24 -47Q-8 -46 0 -28Q8 -46 24 -47C58 -50 78 2 0 50Z"
    return group(path(outline, shade(color, 0.88), stroke=None),
                 path(outline, color, stroke=None).scale(0.88, about=(-24, -44)),
                 path(outline, None), shine("M-42 -14Q-41 -32 -26 -34", 7))


def key():
    return group(
        union(circle(0, -32, 27, COIN), rect(-8, -12, 16, 76, COIN, 7),
              rect(0, 26, 26, 12, COIN, 4), rect(0, 46, 22, 12, COIN, 4), width=5),
        circle(0, -35, 9, CREAM), shine("M-19 -33Q-18 -47 -6 -51", 4)).rotate(40)


def ticket(color=ORANGE, sign=None):
    stub = path(
        "M-48 -33H48Q55 -33 55 -26V-11C41 -11 41 11 55 11V26Q55 33 48 33H-48Q-55 33 -55 26"
        "V11C-41 11 -41 -11 -55 -11V-26Q-55 -33 -48 -33Z", color)
    holes = [line([(-25, y), (-25, y + 5)], tint(color, 0.7), 4) for y in range(-24, 24, 14)]
    return group(stub, holes, (sign or star(0, 1, 24, WHITE, r=3, stroke=None)).move(10,
                                                                                     0)).rotate(-16)


def video_ticket():
    return ticket(PURPLE, glyphs.play().scale(0.55))


def gift(color=RED):
    loop = path("M0 -28C-10 -62 -46 -58 -36 -36Q-30 -26 0 -28Z", COIN)
    return group(loop.paired(), lit(rect(-42, -10, 84, 64, color, 9)), rect(-10, -10, 20, 64, COIN),
                 rect(-51, -29, 102, 28, tint(color, 0.15), 8), rect(-12, -29, 24, 28, COIN),
                 shine("M-41 -19H-24", 5))


def chest():
    bands = path("M-40 48V-42H-26V48Z", COIN, width=4).paired()
    return group(lit(rect(-54, -6, 108, 54, shade(WOOD, 0.9), 7)),
                 rect(-54, -42, 108, 42, WOOD, (26, 26, 0, 0)), bands, line([(-54, 0), (54, 0)]),
                 rect(-13, -12, 26, 32, COIN, 8), line([(0, 0), (0, 8)], INK, 6))


def trophy():
    handle = stroke("M-32 -38H-50Q-52 -6 -24 -4", COIN, 7).outlined(4.5)
    return group(handle.paired(), rect(-8, 6, 16, 32, shade(COIN, 0.9)),
                 lit(path("M-35 -51H35C38 38 -38 38 -35 -51Z", COIN)),
                 rect(-30, 35, 60, 19, WOOD, 6), star(0, -21, 18, WHITE, r=2, stroke=None))


def crown():
    points = [(-42, 38), (-52, -22), (-22, 0), (0, -38), (22, 0), (52, -22), (42, 38)]
    return group(polygon(points, COIN, 4), rect(-45, 28, 90, 18, shade(COIN, 0.9), 7),
                 [circle(x, y, 8, RED, width=4) for x, y in ((-50, -26), (0, -42), (50, -26))],
                 ellipse(0, 9, 8, 10, DIAMOND, width=4))


def medal():
    return group(
        polygon([(-38, -55), (-10, -55), (14, -6), (-12, -6)], BLUE, 3).paired(),
        minted(COIN, star(0, 2, 30, COIN, r=3)).scale(0.7).move(0, 18))


def upgrade():
    return glyphs.arrow(GREEN).scale(1.2).styled(stroke=INK).move(0, 3) + shine("M-26 -8L-4 -34")
