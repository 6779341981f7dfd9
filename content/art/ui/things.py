"""Icons of everyday things. Each fits 120 units, around the origin."""

from art.ui import glyphs
from art.ui.finish import lit, shine, sparkle
from drawing import (arc, circle, clip, ellipse, group, line, path, polygon, rect, shade, star,
                     stroke, tint, union)
from drawing.geometry import polar
from drawing.palette import (BLUE, COIN, CREAM, GLASS, GRASS, GREEN, INK, ORANGE, PINK, PURPLE, RED,
                             SLATE, STEEL, TEAL, TRIM, WATER, WHITE, WOOD, YELLOW)


def _dot(x, y, radius, color=INK):
    return circle(x, y, radius, color, stroke=None)


def _tube(data, color, width):
    return stroke(data, color, width).outlined(5)


def lock(shut=True):
    shackle = "M-23 0V-24C-23 -56 23 -56 23 -24V0" if shut else "M-23 0V-28C-23 -58 21 -58 23 -32"
    return group(_tube(shackle, STEEL, 10), lit(rect(-42, -12, 84, 66, COIN, 16)), _dot(0, 14, 9),
                 line([(0, 16), (0, 33)], INK, 8), shine("M-31 14Q-32 -1 -20 -1", 5))


def gear():
    teeth = [rect(-11, -53, 22, 106, "#A9B8C9", 6).rotate(45 * i) for i in range(4)]
    return group(union(teeth, circle(0, 0, 40, "#A9B8C9"), width=5), _dot(0, 0, 30, "#CFD9E4"),
                 circle(0, 0, 16, CREAM))


def clock():
    marks = [line([(0, -33), (0, -29)], TRIM, 5).rotate(90 * i) for i in range(4)]
    return group(lit(circle(0, 0, 54, BLUE)), circle(0, 0, 40, WHITE, width=4), marks,
                 line([(0, -23), (0, 0), (17, 10)], INK, 7), _dot(0, 0, 6, RED))


def hourglass():
    return group(
        path("M-30 -44C-32 -12 -8 -10 -8 0S-32 12 -30 44H30C32 12 8 10 8 0S32 -12 30 -44Z", GLASS),
        path("M-19 -24H19Q12 -14 0 -5Q-12 -14 -19 -24Z", ORANGE, stroke=None),
        path("M-25 42Q-20 24 0 16Q20 24 25 42Z", ORANGE, stroke=None),
        [rect(-39, y, 78, 14, WOOD, 7) for y in (-55, 41)])


def sun():
    rays = [
        polygon([(-11, -39), (0, -61), (11, -39)], ORANGE, 4, width=4).rotate(45 * i)
        for i in range(8)]
    return group(rays, lit(circle(0, 0, 34, COIN), 6), shine("M-23 -6Q-20 -19 -8 -23", 5))


def moon():
    return group(path("M-2 -52C-68 -42 -68 50 0 53Q34 53 49 22C0 38 -26 -12 -2 -52Z", "#FFE38A"),
                 _dot(-30, 10, 6, "#F0C75E"), _dot(-10, 34, 4.5, "#F0C75E"),
                 star(30, -22, 21, "#FFE38A", r=3, width=4))


def video():
    return group(_tube("M-20 -50L0 -30L20 -50", STEEL, 3), lit(rect(-55, -33, 110, 84, PURPLE, 20)),
                 rect(-42, -21, 84, 58, tint(PURPLE, 0.75), 12, width=4),
                 glyphs.play(shade(PURPLE, 0.8)).scale(0.52).move(-1, 8))


def dice():
    pips = [(-22, -22), (22, -22), (-22, 22), (22, 22)]
    return group(lit(rect(-46, -46, 92, 92, WHITE, 22)), [_dot(x - 1, y - 2, 8) for x, y in pips],
                 _dot(-1, -2, 10, RED)).rotate(14)


def missions():
    rows = [
        group(glyphs.tick(GREEN).scale(0.26).move(-17, y), line([(1, y), (22, y)], TRIM, 7))
        for y in (-17, 6, 29)]
    return group(lit(rect(-45, -46, 90, 102, WOOD, 12)), rect(-34, -35, 68, 80, WHITE, 5, width=4),
                 rows, rect(-20, -56, 40, 22, RED, 8))


def shop():
    awning = [
        path(f"M{x * 0.8} -48h{17.6}L{x + 22} -14c0 18 -22 18 -22 0Z", (RED, WHITE)[i % 2], width=4)
        for i, x in enumerate(range(-55, 55, 22))]
    return group(lit(rect(-45, -20, 90, 72, YELLOW, 6)), rect(-33, 10, 32, 26, GLASS, 4, width=4),
                 rect(10, 10, 24, 42, TEAL, (8, 8, 0, 0), width=4), awning)


def house(wall=CREAM, roof=RED):
    return group(rect(22, -48, 16, 30, WOOD, 3),
                 lit(polygon([(-41, -6), (0, -42), (41, -6), (41, 53), (-41, 53)], wall, 5)),
                 _tube("M-50 -1L0 -46L50 -1", roof, 11), rect(-13, 16, 26, 37, WOOD,
                                                              (13, 13, 0, 0)),
                 circle(0, -7, 9, GLASS, width=4))


def building():
    windows = [rect(x, y, 15, 14, GLASS, 3, width=3) for x in (-36, -11) for y in (-32, -10, 12)]
    return group(rect(10, -14, 44, 68, TEAL, 5),
                 [rect(27, y, 15, 14, GLASS, 3, width=3) for y in (-1, 22)],
                 lit(rect(-48, -46, 64, 100, YELLOW, 4)), rect(-54, -55, 76, 14, RED, 6), windows,
                 rect(-26, 34, 20, 20, WOOD, (8, 8, 0, 0), width=4))


def bank():
    """A columned hall under a pediment with a coin in it, on a stepped base."""
    columns = [rect(x, -14, 14, 50, CREAM, 3, width=4) for x in (-40, -18, 4, 26)]
    return group(rect(-56, 44, 112, 12, WOOD, 4), rect(-50, 34, 100, 12, CREAM, 3),
                 rect(-48, -14, 96, 50, BLUE, 2, width=4), columns,
                 lit(polygon([(-58, -14), (0, -54), (58, -14)], COIN, 5)),
                 rect(-54, -20, 108, 10, WOOD, 4), circle(0, -30, 10, CREAM, width=4),
                 shine("M-38 -22L-6 -44", 4))


def management():
    bars = [
        rect(x, 30 - h, 17, h, color, 4, width=4)
        for x, h, color in ((-34, 24, TEAL), (-9, 38, YELLOW), (16, 56, RED))]
    return group(_tube("M-26 30L-36 52M26 30L36 52", WOOD, 6),
                 lit(rect(-53, -48, 106, 88, WHITE, 12)), bars,
                 line([(-36, -12), (-18, -28), (-8, -22), (5, -35)], GREEN, 6))


def pin(color=RED):
    drop = path("M0 56C-22 28 -40 10 -40 -14C-40 -68 40 -68 40 -14C40 10 22 28 0 56Z", color)
    return lit(drop) + circle(0, -15, 15, WHITE)


def folded_map():
    edge = [(-54, -24), (-18, -36), (18, -24), (54, -36), (54, 42), (18, 54), (-18, 42), (-54, 54)]
    return group(polygon(edge, GRASS, stroke=None),
                 polygon([edge[1], edge[2], edge[5], edge[6]], shade(GRASS, 0.9), stroke=None),
                 stroke("M-50 30Q-26 8 -2 28T50 22", WATER, 10), polygon(edge, None, 3),
                 pin().scale(0.6).move(6, -23))


def hammer():
    return group(lit(rect(-9, -24, 18, 86, WOOD, 8), 5), rect(-11, 26, 22, 38, RED, 9),
                 lit(rect(-36, -52, 72, 36, STEEL, 9), 6), shine("M-24 -42H2",
                                                                 5)).rotate(38).move(-4, 2)


def wrench():
    head = path(
        "M-11 -58V-36H11V-58C40 -46 34 -12 11 -6V52C11 66 -11 66 -11 52V-6"
        "C-34 -12 -40 -46 -11 -58Z", STEEL)
    return group(head, line([(0, 6), (0, 46)], shade(STEEL, 0.82), 6)).rotate(42)


def roller():
    return group(_tube("M36 -34H50V-4H2V14", STEEL, 4), rect(-8, 12, 20, 44, ORANGE, 8),
                 lit(rect(-52, -53, 92, 38, PINK, 12)), shine("M-39 -42H-8", 5))


def broom():
    return group(rect(-6, -66, 12, 76, WOOD, 6),
                 path("M-14 8H14Q32 30 32 56H-32Q-32 30 -14 8Z", YELLOW),
                 stroke("M-14 55L-10 36M2 55V32M17 55L13 40", shade(YELLOW, 0.75), 4),
                 rect(-18, 2, 36, 13, RED, 6)).rotate(32).move(6, -3) + sparkle(-34, -26, 16, BLUE)


def speed():
    head = polygon([(-26, -42), (32, 0), (-26, 42)], ORANGE, 10)
    return lit(head.move(-26, 0), 6) + lit(head.move(26, 0).styled(fill=COIN), 6)


def music():
    return union(ellipse(-29, 36, 19, 15, PINK), ellipse(27, 26, 19, 15, PINK),
                 rect(-20, -34, 10, 70, PINK), rect(36, -44, 10, 70, PINK),
                 polygon([(-20, -40), (46, -53), (46, -28), (-20, -15)], PINK, 4), width=5) + \
        shine("M-38 34Q-36 28 -29 27", 4)


def sound():
    return group(rect(-54, -20, 34, 40, shade(BLUE, 0.85), 8),
                 lit(polygon([(-28, -20), (10, -50), (10, 50), (-28, 20)], BLUE, 7), 6),
                 [arc(4, 0, radius, -38, 38, ORANGE, 6).outlined(4) for radius in (27, 47)])


def copy():
    return group(rect(-46, -52, 68, 82, tint(BLUE, 0.4), 11), lit(rect(-22, -28, 68, 82, WHITE,
                                                                       11)),
                 stroke("M-5 -6H27M-5 12H27M-5 30H14", BLUE, 6))


def eye():
    lid = path("M-57 0Q0 -70 57 0Q0 70 -57 0Z", WHITE)
    return group(lid, circle(0, 0, 25, TEAL, width=4), _dot(0, 0, 12), _dot(-9, -10, 6, WHITE))


def share():
    nodes = ((30, -34, ORANGE), (-33, 0, BLUE), (30, 34, GREEN))
    return group(_tube("M30 -34L-33 0L30 34", CREAM, 6),
                 [lit(circle(x, y, 21, color), 5) for x, y, color in nodes])


def mail():
    return group(lit(rect(-55, -39, 110, 80, CREAM, 11)), stroke("M-50 36L-14 0M50 36L14 0", TRIM,
                                                                 4),
                 polygon([(-55, -39), (55, -39), (0, 14)], WHITE, 9),
                 circle(0, 7, 12, RED, width=4))


def book():
    return group(rect(-42, -30, 86, 84, WHITE, 11), line([(-28, 44), (36, 44)], TRIM, 3),
                 lit(rect(-44, -54, 90, 88, TEAL, 11)), line([(-27, -52), (-27, 32)], width=4),
                 star(9, -9, 24, COIN, r=3, width=4), path("M12 36V58L21 52L30 58V36Z", RED,
                                                           width=4))


def calendar():
    return group(lit(rect(-50, -43, 100, 96, WHITE, 14)),
                 rect(-50, -43, 100, 28, RED, (14, 14, 0, 0)),
                 [rect(x, -55, 12, 24, STEEL, 6, width=4) for x in (-30, 18)],
                 glyphs.tick(GREEN).scale(0.6).move(0, 18))


def camera():
    return group(rect(-24, -46, 48, 26, SLATE, 9), lit(rect(-55, -31, 110, 78, TEAL, 15)),
                 circle(0, 8, 28, WHITE), circle(0, 8, 17, "#4E6A9E", width=4),
                 _dot(-6, 2, 5, WHITE), _dot(39, -15, 6, YELLOW))


def globe():
    sea = circle(0, 0, 53, BLUE)
    land = group(
        path("M-50 -34Q-14 -52 -8 -30T-20 -6T-14 16T-30 40Q-34 10 -58 0Z", GREEN, stroke=None),
        path("M20 -40Q60 -40 60 10Q40 44 26 30T14 2T20 -40Z", GREEN, stroke=None))
    return group(lit(sea), clip(land, sea), sea.styled(fill=None))


def chat():
    return group(
        union(rect(-52, -44, 104, 74, WHITE, 28), polygon([(-30, 20), (2, 24), (-34, 52)], WHITE,
                                                          4), width=5),
        [_dot(x, -7, 8, ORANGE) for x in (-25, 0, 25)])


def bell():
    return group(circle(0, 42, 13, ORANGE), circle(0, -47, 8, ORANGE),
                 path("M-48 38Q-34 20 -34 -6C-34 -56 34 -56 34 -6Q34 20 48 38Z", COIN),
                 shine("M-21 -4Q-21 -24 -8 -30"))


def search():
    return group(_tube("M18 18L45 45", WOOD, 13), circle(-13, -13, 41, STEEL),
                 circle(-13, -13, 29, GLASS, width=4), shine("M-31 -15Q-29 -29 -16 -31"))


def pencil():
    return group(rect(-14, -66, 28, 30, PINK, 9), polygon([(-14, 34), (14, 34), (0, 66)], CREAM, 2),
                 lit(rect(-14, -44, 28, 78, COIN), 9), polygon([(-5, 54), (5, 54), (0, 65)],
                                                               INK)).rotate(45)


def bin_():
    return group(rect(-14, -54, 28, 20, STEEL, 7),
                 lit(polygon([(-38, -28), (38, -28), (31, 54), (-31, 54)], STEEL, 9)),
                 stroke("M-16 -8L-14 36M0 -8V36M16 -8L14 36", shade(STEEL, 0.72), 5),
                 rect(-47, -42, 94, 17, tint(STEEL, 0.4), 8))


def bulb():
    return group(
        rect(-17, 24, 34, 31, STEEL, 10), line([(-15, 41), (15, 41)], width=4),
        path("M-18 28C-20 12 -39 6 -39 -18C-39 -68 39 -68 39 -18C39 6 20 12 18 28Z", YELLOW),
        stroke("M-11 -10L0 2L11 -10M0 2V24", ORANGE, 5), shine("M-26 -20Q-24 -38 -9 -42"))


def _cloud_body():
    return union(circle(-28, 12, 24, WHITE), circle(-2, -10, 30, WHITE), circle(30, 14, 22, WHITE),
                 rect(-28, 6, 58, 30, WHITE), width=5)


def cloud():
    return _cloud_body() + glyphs.arrow(BLUE).scale(0.42).move(0, 9)


def cloud_down():
    """The cloud with its arrow coming down: a copy fetched from the server."""
    return _cloud_body() + glyphs.arrow(BLUE).scale(0.42).rotate(180).move(0, 9)


def door():
    return group(rect(-44, -54, 70, 108, SLATE, 6),
                 polygon([(-44, -54), (0, -42), (0, 58), (-44, 52)], WOOD, 4),
                 _dot(-11, 8, 4.5, COIN),
                 glyphs.arrow(GREEN).scale(0.56).rotate(90).move(32, 2).styled(stroke=INK))


def paw():
    toes = [ellipse(*polar(0, 20, 50, angle), 13, 16, PINK) for angle in (-146, -110, -70, -34)]
    return group(toes,
                 path("M0 -2C22 -2 44 30 30 45Q22 52 0 45Q-22 52 -30 45C-44 30 -22 -2 0 -2Z", PINK))


def warning():
    return lit(polygon([(0, -60), (63, 48), (-63, 48)], COIN, 16)) + \
        glyphs.exclamation(INK).scale(0.62).move(0, 9)


def backpack():
    body = ORANGE
    return group(_tube("M-20 -42Q-20 -62 0 -62Q20 -62 20 -42", shade(body, 0.7), 9),
                 lit(rect(-44, -46, 88, 106, body, 28), 6),
                 path("M-44 -14Q0 8 44 -14V-20Q44 -46 18 -46H-18Q-44 -46 -44 -20Z",
                      shade(body, 0.86)),
                 lit(rect(-28, 18, 56, 32, shade(body, 0.86), 10), 4),
                 rect(-7, -12, 14, 18, YELLOW, 4), shine("M-30 -34H-6", 5))


def iso_grid():
    top, right, bottom, left = (0, -44), (58, -8), (0, 28), (-58, -8)
    lines = []
    for step in (1, 2):
        t = step / 3
        lines.append(line([(left[0] + (top[0] - left[0]) * t, left[1] + (top[1] - left[1]) * t),
                           (bottom[0] + (right[0] - bottom[0]) * t,
                            bottom[1] + (right[1] - bottom[1]) * t)], shade(GRASS, 0.7), 4))
        lines.append(line([(top[0] + (right[0] - top[0]) * t, top[1] + (right[1] - top[1]) * t),
                           (left[0] + (bottom[0] - left[0]) * t,
                            left[1] + (bottom[1] - left[1]) * t)], shade(GRASS, 0.7), 4))
    return group(polygon([(58, -8), (58, 6), (0, 42), (-58, 6), (-58, -8), (0, 28)],
                         shade(GRASS, 0.75)),
                 polygon([top, right, bottom, left], GRASS), *lines,
                 polygon([top, right, bottom, left], None, 0, stroke=INK, width=5))
