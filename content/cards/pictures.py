"""The cards' pictures: each a small scene of the city and its tenants, 360 units square, cut 3 x 3
into its fragments, row by row from the top left."""

import random

from art.ui.people import person
from drawing import (Gradient, arc, circle, clip, ellipse, group, line, path, polygon, rect, star,
                     stroke, tint)
from drawing.palette import (BLUE, BRICK, COIN, CREAM, DARK_WOOD, GLASS, GREEN, INK, LEAF, NAVY,
                             ORANGE, PAVING, PINK, PURPLE, RED, SKIN, STONE, TEAL, WATER, WHITE,
                             WOOD, YELLOW)

SIDE = 360
PIECE = SIDE // 3

SKIES = {
    "dawn": Gradient("#FFC9A8", "#FFF1D6"),
    "day": Gradient("#8FD3F4", "#DDF4FF"),
    "dusk": Gradient("#F59E7A", "#FFD9A0"),
    "night": Gradient("#2D3A66", "#5C6FA8"),
    "rain": Gradient("#8A9BB0", "#C9D3DE"),
    "snow": Gradient("#7D8FB8", "#D9E2F2"),
}
FACADES = (BRICK, "#E9B872", "#9DC7C0", "#D9A6C8", "#C8B79A", "#A9BCE0")
SHIRTS = (RED, BLUE, GREEN, ORANGE, PURPLE, TEAL, PINK, YELLOW)
HAIR = ("#7A5238", "#3B2E2A", "#C98B4B", "#5B4636", "#B0522E")


def _building(x, width, height, color, lit, rng):
    top = SIDE - 70 - height
    parts = [rect(x, top, width, height, color), rect(x - 4, top - 8, width + 8, 12, tint(color, 0.3))]
    for row in range(int(height // 46)):
        for column in range(int(width // 34)):
            glow = YELLOW if lit and rng.random() < 0.6 else GLASS
            parts.append(rect(x + 10 + column * 34, top + 16 + row * 46, 18, 24, glow, 2, width=2))
    return group(*parts)


def _skyline(time, rng):
    lit = time in ("night", "dusk", "snow")
    parts, x = [], -10
    while x < SIDE:
        width = rng.choice((70, 90, 110))
        parts.append(_building(x, width, rng.choice((170, 220, 260)), rng.choice(FACADES), lit, rng))
        x += width + rng.choice((6, 14))
    return group(*parts)


def _ground(time):
    color = WHITE if time == "snow" else PAVING
    return group(rect(-10, SIDE - 74, SIDE + 20, 84, color),
                 line([(0, SIDE - 74), (SIDE, SIDE - 74)], INK, 3))


def _planter(x):
    flowers = [circle(x + 10 + i * 14, 318, 7, color, stroke=None)
               for i, color in enumerate((PINK, YELLOW, RED, WHITE))]
    return group(ellipse(x + 31, 322, 34, 12, LEAF), *flowers, rect(x, 326, 62, 26, BRICK, 4))


def _hydrant(x):
    return group(rect(x, 312, 22, 38, RED, 5), rect(x - 5, 322, 32, 8, RED, 3),
                 circle(x + 11, 310, 10, RED))


def _bicycle(x):
    return group(arc(x, 338, 15, 0, 359, INK, 4), arc(x + 50, 338, 15, 0, 359, INK, 4),
                 line([(x, 338), (x + 20, 314), (x + 40, 314), (x + 50, 338)], INK, 4),
                 line([(x + 20, 314), (x + 28, 338), (x, 338)], INK, 4),
                 rect(x + 14, 306, 16, 6, TEAL, 2))


def _puddle(x):
    return group(ellipse(x + 30, 340, 40, 9, WATER), ellipse(x + 22, 338, 12, 3, WHITE, stroke=None))


def _snowman(x):
    return group(circle(x + 20, 330, 20, WHITE), circle(x + 20, 302, 14, WHITE),
                 polygon([(x + 20, 300), (x + 34, 303), (x + 20, 306)], ORANGE, stroke=None),
                 rect(x + 8, 282, 24, 8, NAVY, 2))


def _foreground(time, rng):
    """The pavement's tiles and a few things on it, so the bottom fragments show more than paving."""
    tiles = [line([(x, SIDE - 74), (x - 12, SIDE)], "#D9CBAE", 2) for x in range(30, SIDE, 60)]
    kinds = [_planter, _hydrant, _bicycle, _planter]
    kinds += {"rain": [_puddle, _puddle], "snow": [_snowman]}.get(time, [])
    things = [rng.choice(kinds)(x) for x in (rng.randrange(8, 40), rng.randrange(150, 180),
                                            rng.randrange(270, 290))]
    return group(*tiles, *things)


def _people(count, rng, at=SIDE - 60):
    xs = sorted(rng.sample(range(70, SIDE - 60, 50), count))
    return group(*(person(rng.choice(SHIRTS), rng.choice(HAIR)).scale(0.9).move(x, at - 50)
                   for x in xs))


def _weather(time, rng):
    if time == "rain":
        return group(*(line([(x, y), (x - 6, y + 18)], "#E8F2FA", 3)
                       for x, y in ((rng.randrange(SIDE), rng.randrange(SIDE - 90)) for _ in range(40))))
    if time == "snow":
        return group(*(circle(rng.randrange(SIDE), rng.randrange(SIDE - 80), rng.choice((3, 4, 5)),
                              WHITE, stroke=None) for _ in range(45)))
    if time == "night":
        return group(circle(300, 56, 26, "#FFF4C2"),
                     *(star(rng.randrange(SIDE), rng.randrange(130), 5, WHITE, stroke=None)
                       for _ in range(14)))
    clouds = group(*(group(ellipse(x, y, 34, 14, WHITE, stroke=None),
                           ellipse(x + 22, y - 8, 22, 14, WHITE, stroke=None)).fade(0.85)
                     for x, y in ((rng.randrange(30, 150), rng.randrange(26, 60)),
                                  (rng.randrange(170, 250), rng.randrange(20, 50)))))
    sun = circle(300, 60, 30, COIN) if time in ("day", "dawn") else circle(60, 70, 34, ORANGE)
    birds = group(*(stroke(f"M{x} {y} q6 -6 12 0 q6 -6 12 0", INK, 2)
                    for x, y in ((rng.randrange(120, 220), rng.randrange(70, 100)),
                                 (rng.randrange(230, 280), rng.randrange(90, 110)))))
    return group(sun, clouds, birds)


def _boxes():
    return group(rect(40, 232, 70, 56, WOOD, 4), rect(58, 190, 54, 44, WOOD, 4),
                 line([(40, 250), (110, 250)], DARK_WOOD, 3), rect(250, 240, 64, 48, WOOD, 4))


def _awning():
    stripes = [rect(30 + i * 40, 150, 40, 36, RED if i % 2 else WHITE) for i in range(8)]
    return group(rect(30, 186, 320, 100, CREAM), *stripes,
                 rect(60, 210, 90, 60, GLASS, 4), circle(250, 236, 22, "#E2A45C"),
                 circle(290, 246, 18, "#D58E45"))


def _umbrella():
    return group(rect(30, 150, 120, 130, GLASS, 6).fade(0.7), rect(30, 140, 130, 14, NAVY),
                 path("M210 200 Q260 150 310 200 Z", RED), line([(260, 200), (260, 270)], INK, 4))


def _plants():
    pots = [group(rect(x, 250, 40, 36, BRICK, 4), circle(x + 20, 236, 26, LEAF)) for x in (30, 110, 290)]
    return group(rect(0, 284, SIDE, 6, DARK_WOOD), *pots, star(130, 228, 10, PINK, stroke=None))


def _lanterns():
    return group(line([(0, 110), (SIDE, 130)], INK, 2),
                 *(ellipse(x, 120 + x // 18, 16, 20, (RED, ORANGE, COIN)[i % 3])
                   for i, x in enumerate(range(30, SIDE, 60))))


def _cat():
    return group(ellipse(280, 266, 34, 20, ORANGE), circle(250, 246, 16, ORANGE),
                 polygon([(238, 236), (242, 220), (250, 232)], ORANGE),
                 polygon([(256, 232), (262, 220), (264, 236)], ORANGE),
                 stroke("M312 262 Q336 236 320 226", INK, 6))


def _key():
    return group(circle(180, 150, 26, COIN), circle(180, 150, 10, WHITE),
                 rect(176, 174, 10, 56, COIN), rect(186, 214, 16, 8, COIN), rect(186, 200, 12, 8, COIN))


def _lamp():
    return group(rect(296, 120, 8, 170, NAVY), circle(300, 116, 16, YELLOW), rect(40, 260, 80, 24, WHITE, 8))


def _cups():
    return group(rect(60, 250, 240, 14, DARK_WOOD), rect(100, 222, 30, 28, WHITE, 6),
                 rect(200, 222, 30, 28, WHITE, 6), ellipse(170, 236, 18, 12, TEAL))


def _balloons():
    return group(*(group(line([(x, y + 24), (x + 6, 220)], INK, 2), ellipse(x, y, 20, 26, color))
                   for x, y, color in ((60, 90, RED), (100, 70, YELLOW), (290, 80, PURPLE),
                                       (320, 110, TEAL))))


def _laundry():
    return group(line([(20, 120), (SIDE - 20, 140)], INK, 2),
                 *(rect(x, 124 + x // 20, 40, 50, color, 4)
                   for x, color in ((40, RED), (110, WHITE), (180, BLUE), (250, YELLOW))))


def _notes():
    return group(*(group(circle(x, y, 9, INK), line([(x + 8, y), (x + 8, y - 30)], INK, 3))
                   for x, y in ((90, 110), (150, 90), (240, 120), (300, 96))),
                 rect(150, 236, 60, 46, RED, 8))


def _books():
    return group(rect(100, 246, 160, 14, DARK_WOOD),
                 *(rect(120 + i * 18, 214, 16, 32, color, 2)
                   for i, color in enumerate((RED, BLUE, GREEN, YELLOW, PURPLE))),
                 circle(230, 200, 14, YELLOW))


def _blossom():
    return group(rect(60, 150, 16, 140, DARK_WOOD), circle(68, 130, 60, PINK),
                 *(circle(x, y, 5, WHITE, stroke=None) for x, y in ((40, 120), (90, 110), (70, 150))))


def _fountain():
    return group(ellipse(180, 272, 100, 22, STONE), rect(170, 200, 20, 70, STONE),
                 stroke("M180 200 Q140 150 110 250 M180 200 Q220 150 250 250", WATER, 6),
                 ellipse(180, 270, 84, 14, WATER))


def _leaves():
    return group(*(polygon([(x, y), (x + 12, y + 8), (x, y + 16), (x - 12, y + 8)],
                           (ORANGE, RED, COIN)[i % 3])
                   for i, (x, y) in enumerate(((40, 90), (120, 150), (200, 80), (280, 170),
                                               (320, 60), (80, 200), (240, 230)))))


def _fireworks():
    bursts = []
    for x, y, color in ((90, 80, RED), (250, 70, COIN), (180, 130, TEAL)):
        bursts += [line([(x, y), (x + dx, y + dy)], color, 4)
                   for dx, dy in ((30, 0), (-30, 0), (0, 30), (0, -30), (21, 21), (-21, 21),
                                  (21, -21), (-21, -21))]
    return group(*bursts)


def _sea():
    return group(rect(-10, 200, SIDE + 20, 90, WATER), ellipse(90, 270, 40, 10, CREAM),
                 path("M250 190 L300 140 L300 190 Z", WHITE), rect(296, 140, 4, 60, INK))


def _kite():
    return group(polygon([(260, 60), (300, 100), (260, 150), (220, 100)], RED),
                 line([(260, 150), (180, 260)], INK, 2), ellipse(180, 300, 220, 40, GREEN))


def _stars():
    return group(rect(0, 270, SIDE, 20, DARK_WOOD), stroke("M40 120 Q180 40 320 130", WHITE, 2),
                 circle(110, 230, 8, YELLOW))


PROPS = {"boxes": _boxes, "awning": _awning, "umbrella": _umbrella, "plants": _plants,
         "lanterns": _lanterns, "cat": _cat, "key": _key, "lamp": _lamp, "cups": _cups,
         "balloons": _balloons, "moon": lambda: circle(80, 80, 30, "#FFF4C2"), "laundry": _laundry,
         "notes": _notes, "sun": lambda: circle(70, 300, 50, COIN).fade(0.6), "books": _books,
         "blossom": _blossom, "fountain": _fountain, "leaves": _leaves, "fireworks": _fireworks,
         "sea": _sea, "kite": _kite, "stars": _stars}


def card_scene(source, time, prop):
    rng = random.Random(source)
    backdrop = group(rect(0, 0, SIDE, SIDE, SKIES[time], stroke=None), _weather(time, rng),
                     _skyline(time, rng), _ground(time))
    scene = group(backdrop, PROPS[prop](), _people(rng.choice((1, 2, 2, 3)), rng),
                  _foreground(time, rng))
    return clip(scene, rect(0, 0, SIDE, SIDE, WHITE))


def pieces(scene):
    """The nine fragments, row by row from the top left, each moved to its own frame."""
    for place in range(9):
        x, y = place % 3 * PIECE, place // 3 * PIECE
        yield clip(scene, rect(x, y, PIECE, PIECE, WHITE)).move(-x, -y)
