"""The city centre's street furniture and buildings: towers, neon, billboards, racks and carts.

As in scenery.py, round things stand on the origin and square ones have the far corner of their
footprint there. A thing that glows at night comes in two drawings: itself, lit by the time of day
like everything else, and its light, which the scene shows unlit after dark.
"""

from art.furniture.parts import inlay
from drawing import Gradient, Iso, circle, ellipse, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import INK, RED, SLATE, STEEL, WHITE, YELLOW

ASPHALT = "#5C6070"
CONCRETE = "#C9C8C6"
NIGHT_GLASS = "#37405A"
WINDOW_LIGHT = "#FFE6A0"
_POLE = "#4A4F5E"
_LIGHT = "#FFF1C4"


def _shadow(radius):
    return ellipse(radius * 0.12, 2, radius, radius * 0.42, INK, stroke=None, opacity=0.16)


def _storeys(height, storey):
    return range(int(height / storey))


def tower(width, depth, height, wall, glass, storey=1.5, crown=None):
    """An office tower: a shaft of ribbon windows between bands of its wall, and a roof with a plant
    room. `crown` is the colour of the strip of light along its top."""
    s = Iso()
    with s.together():
        s.box(0, 0, 0, width, depth, height, wall, top=tint(wall, 0.25))
        for face, length in ((s.at(y=depth), width), (s.at(x=width, facing="right"), depth)):
            face.front(0, [rect(0.3, storey * i + 0.45, length - 0.6, storey * 0.62,
                                glass, stroke=shade(glass, 0.7), width=1.2)
                           for i in _storeys(height - 0.6, storey)],
                       [line([(x, 0.3), (x, height - 0.5)], shade(glass, 0.75), 1)
                        for x in range(2, int(length), 2)],
                       inlay(0, 0, length, 0.3, shade(wall, 0.8), 0))
            if crown:
                face.front(0, rect(0, height - 0.28, length, 0.2, crown, stroke=None))
        s.box(width * 0.3, depth * 0.3, height, width * 0.4, depth * 0.4, 1.2, shade(wall, 0.9),
              top=tint(wall, 0.15))
        s.rod([(width * 0.5, depth * 0.5, height + 1.2), (width * 0.5, depth * 0.5, height + 3)],
              STEEL, 3)
    return s.drawing()


def tower_lights(width, depth, height, storey=1.5, seed=0, crown=None):
    """The windows of a tower that are lit at night, some storeys dark, some bright."""
    s = Iso()
    lit = Gradient(WINDOW_LIGHT, tint(WINDOW_LIGHT, 0.4), True, 0)
    for side, (face, length) in enumerate(((s.at(y=depth), width),
                                           (s.at(x=width, facing="right"), depth))):
        panes = []
        for i in _storeys(height - 0.6, storey):
            for x in range(0, int(length) - 1, 2):
                if (i * 7 + x * 3 + side * 5 + seed) % 5 < 3:
                    panes.append(rect(x + 0.35, storey * i + 0.5, 1.5, storey * 0.52, lit,
                                      stroke=None, opacity=0.9))
        face.front(0, panes)
        if crown:
            face.front(0, rect(0, height - 0.3, length, 0.24, crown, stroke=None))
    return s.drawing()


SYMBOLS = {
    "star": lambda color: star(0, 0, 34, None, stroke=color, width=7),
    "glass": lambda color: group(
        polygon([(-30, -28), (30, -28), (0, 6)], None, stroke=color, width=7),
        line([(0, 6), (0, 30), (-16, 32), (16, 32)], color, 7)),
    "note": lambda color: group(
        line([(-8, 22), (-8, -30), (22, -36), (22, 14)], color, 7),
        circle(-16, 22, 9, None, stroke=color, width=7), circle(14, 16, 9, None, stroke=color,
                                                                width=7)),
    "heart": lambda color: path("M0 30C-40 0 -34 -34 -12 -32C-4 -31 0 -24 0 -20C0 -24 4 -31 12 "
                                "-32C34 -34 40 0 0 30Z", None, stroke=color, width=7),
    "bowl": lambda color: group(
        path("M-36 -4H36Q34 30 0 32Q-34 30 -36 -4Z", None, stroke=color, width=7),
        line([(8, -36), (30, -12)], color, 6), line([(18, -38), (38, -16)], color, 6)),
    "moon": lambda color: path("M8 -34C-30 -34 -40 10 -12 28C10 40 30 24 34 8C14 18 -8 6 -6 -12"
                               "C-6 -22 0 -30 8 -34Z", None, stroke=color, width=7),
}


def _panel(width, height, pole):
    """The dark board of a sign, on a pole so tall, its lower edge at the origin."""
    parts = [_shadow(22)] if pole else []
    if pole:
        parts.append(rect(-5, -pole, 10, pole, _POLE))
    parts.append(rect(-width / 2, -pole - height, width, height, "#2B2E3D", 14, width=4))
    return parts


def neon_sign(symbol, color, pole=220):
    """A board with a sign of bent tubes on it, by day just coloured glass."""
    mark = SYMBOLS[symbol](tint(color, 0.35)).move(0, -pole - 55)
    return group(_panel(120, 110, pole), mark)


def neon_glow(symbol, color, pole=220):
    """The tubes of a neon sign alight, with their haze."""
    haze = Gradient(color, color, True, 0)
    return group(ellipse(0, 0, 110, 40, color, stroke=None, opacity=0.22),
                 circle(0, -pole - 55, 130, haze, stroke=None, opacity=0.8),
                 rect(-60, -pole - 110, 120, 110, None, 14, stroke=color, width=5),
                 SYMBOLS[symbol](color).move(0, -pole - 55),
                 SYMBOLS[symbol](tint(color, 0.7)).scale(0.94).move(0, -pole - 55))


def billboard(picture, color, pole=260):
    """A wide board on two legs, with an advert of shapes on it."""
    legs = [rect(x - 6, -pole, 12, pole, _POLE) for x in (-70, 70)]
    board = rect(-130, -pole - 130, 260, 130, color, 8, width=4)
    advert = {
        "drink": group(rect(-96, -pole - 112, 34, 90, WHITE, 10), circle(40, -pole - 66, 40,
                                                                          YELLOW, width=4),
                       rect(-40, -pole - 70, 60, 14, WHITE, 7, stroke=None)),
        "phone": group(rect(-100, -pole - 118, 56, 104, "#2B2E3D", 10, width=3),
                       rect(-92, -pole - 108, 40, 78, tint(color, 0.6), 4, stroke=None),
                       star(40, -pole - 66, 36, YELLOW, width=4)),
        "film": group([rect(-110 + 34 * i, -pole - 114, 26, 20, WHITE, 3, stroke=None)
                       for i in range(7)],
                      [rect(-110 + 34 * i, -pole - 38, 26, 20, WHITE, 3, stroke=None)
                       for i in range(7)], polygon([(-20, -pole - 86), (-20, -pole - 46),
                                                    (20, -pole - 66)], WHITE, width=4)),
    }[picture]
    return group(_shadow(70), legs, board, advert,
                 rect(-136, -pole - 8, 272, 12, _POLE, 3))


def billboard_glow(pole=260):
    """The lamps that light a billboard from below."""
    beam = Gradient(_LIGHT, _LIGHT, True, 0)
    return group(ellipse(0, -pole - 66, 150, 80, beam, stroke=None, opacity=0.5),
                 [circle(x, -pole - 2, 6, _LIGHT, stroke=None) for x in (-90, 0, 90)])


def city_lamp():
    """A slim street light with its lantern on an arm over the road."""
    return group(_shadow(22), rect(-4, -300, 8, 300, _POLE), rect(-12, -14, 24, 14, _POLE, 3),
                 line([(0, -296), (-60, -312)], _POLE, 6),
                 rect(-84, -318, 38, 10, STEEL, 4, width=2))


def city_lamp_glow():
    pool = Gradient(_LIGHT, _LIGHT, True, 0)
    return group(ellipse(-60, 0, 130, 58, _LIGHT, stroke=None, opacity=0.28),
                 circle(-64, -300, 80, pool, stroke=None), rect(-82, -310, 34, 5, WHITE, 2,
                                                                stroke=None))


def bike_rack(count=4):
    """Hoops for bicycles along x, two of them taken."""
    s = Iso()
    s.shadow(0, 0, count, 1)
    for i in range(count):
        s.rod([(i + 0.5, 0.2, 0), (i + 0.5, 0.2, 0.5), (i + 0.5, 0.8, 0.5), (i + 0.5, 0.8, 0)],
              STEEL, 4, r=8)
    for i, color in ((0, RED), (2, "#40B8D8")):
        x = i + 0.5
        s.rod([(x, -0.1, 0.25), (x, 1.1, 0.25)], color, 4)
        for y in (-0.1, 1.1):
            s.sprite(x, y, 0.25, circle(0, 0, 14, None, stroke=INK, width=3))
    return s.drawing()


def food_cart(canopy, body):
    """A street food stall on wheels with a striped canopy, two cells by one and a half."""
    s = Iso()
    with s.together():
        s.shadow(-0.2, -0.2, 2.6, 2)
        s.box(0, 0, 0.3, 2.2, 1.4, 0.8, body, top=tint(body, 0.5))
        s.front(1.4, inlay(0.2, 0.45, 1.8, 0.5, tint(body, 0.35)))
        for x in (0.15, 2.05):
            s.rod([(x, 0.1, 1.1), (x, 0.1, 2.1)], STEEL, 3)
            s.rod([(x, 1.3, 1.1), (x, 1.3, 2.1)], STEEL, 3)
        s.box(-0.15, -0.15, 2.1, 2.5, 1.7, 0.16, canopy)
        s.front(1.55, [rect(-0.15 + 0.5 * i, 1.95, 0.25, 0.3, WHITE, stroke=None)
                       for i in range(5)])
        s.sprite(0.4, 1.45, 0.15, circle(0, 0, 12, SLATE, width=3))
        s.sprite(1.8, 1.45, 0.15, circle(0, 0, 12, SLATE, width=3))
        s.sprite(1.1, 0.7, 1.2, ellipse(0, 0, 22, 8, "#FFFFFF", stroke=None, opacity=0.5),
                 ellipse(8, -18, 14, 6, "#FFFFFF", stroke=None, opacity=0.35))
    return s.drawing()


def cart_glow(canopy):
    """The string of bulbs under a cart's canopy."""
    s = Iso()
    bulbs = Gradient(_LIGHT, _LIGHT, True, 0)
    s.sprite(1.1, 0.7, 2.0, ellipse(0, 0, 150, 70, tint(canopy, 0.5), stroke=None, opacity=0.3))
    for i in range(6):
        s.sprite(-0.1 + 0.48 * i, 1.55, 2.05, circle(0, 0, 9, bulbs, stroke=None),
                 circle(0, 0, 4, WHITE, stroke=None))
    return s.drawing()


def planter(tree_color, box=CONCRETE):
    """A square box of concrete, 2 by 2 cells, with a clipped round tree in it."""
    s = Iso()
    with s.together():
        s.shadow(-0.1, -0.1, 2.3, 2.3)
        s.box(0, 0, 0, 2, 2, 0.6, box, top=tint(box, 0.3))
        s.floor(0.6, rect(0.15, 0.15, 1.7, 1.7, "#7A5A44", 0.2, stroke=None))
        s.rod([(1, 1, 0.6), (1, 1, 1.8)], "#8A6448", 6)
        s.ball(1, 1, 2.3, 0.85, tree_color)
        s.ball(0.7, 1.2, 1.95, 0.55, shade(tree_color, 0.95))
    return s.drawing()


def bollard():
    s = Iso()
    s.shadow(-0.2, -0.2, 0.5, 0.5, 0.25)
    s.cylinder(0, 0, 0, 0.16, 0.55, _POLE)
    s.cylinder(0, 0, 0.38, 0.17, 0.08, YELLOW)
    return s.drawing()


def tram_stop(length=6):
    """A shelter of glass on a low platform, open towards +y."""
    s = Iso()
    with s.together():
        s.box(0, 0, 0, length, 2, 0.25, CONCRETE, top=tint(CONCRETE, 0.3))
        s.box(0.3, 0.2, 0.25, length - 0.6, 0.12, 1.9, "#BFE3F2", opacity=0.6)
        for x in (0.3, length - 0.42):
            s.box(x, 0.2, 0.25, 0.12, 1.5, 2.2, _POLE)
        s.box(0, 0, 2.45, length, 1.9, 0.14, "#3C7DD9", top=tint("#3C7DD9", 0.3))
        s.box(1, 1, 0.25, 2.2, 0.5, 0.45, STEEL)
        s.front(2, rect(length - 1.6, 1.6, 1, 0.6, "#3C7DD9", 0.1, width=1.2),
                rect(length - 1.45, 1.7, 0.7, 0.4, WHITE, 0.08, stroke=None))
    return s.drawing()


def plant_yard(width, depth, pads):
    """The power plant's yard: a fenced concrete ground with a pad for each machine, and a control
    room in its far corner."""
    s = Iso()
    with s.together():
        s.box(0, 0, 0, width, depth, 0.08, "#B9BCC4", top="#CDD0D6")
        s.floor(0.08, [rect(x - 2.5, y - 2.5, 5, 5, "#A3A7B1", 0.2, width=1.5)
                       for x, y in pads],
                [rect(x - 2.8, y - 2.8, 5.6, 5.6, None, 0.3, stroke=YELLOW, width=2.5)
                 for x, y in pads])
    with s.together():
        s.box(0.4, 0.4, 0, 4, 3, 2.6, "#E8E4DA", top="#D9D2C2")
        s.front(3.4, rect(1.2, 0, 1.2, 1.9, "#5A6DA8", width=1.5),
                rect(2.8, 1.1, 1.1, 0.8, "#BFE3F2", width=1.2))
        s.box(0.2, 0.2, 2.6, 4.4, 3.4, 0.2, "#5A6DA8")
    fence = "#8A90A0"
    for a, b in (((0.1, depth - 0.1), (width - 0.1, depth - 0.1)),
                 ((width - 0.1, 0.1), (width - 0.1, depth - 0.1))):
        s.rod([(*a, 0.9), (*b, 0.9)], fence, 3, stroke=None)
        s.rod([(*a, 0.45), (*b, 0.45)], fence, 2, stroke=None)
    for x in range(0, width + 1, 2):
        s.rod([(x if x < width else width - 0.1, depth - 0.1, 0), (min(x, width - 0.1), depth - 0.1,
                                                                   1)], fence, 3, stroke=None)
    for y in range(0, depth, 2):
        s.rod([(width - 0.1, y + 0.1, 0), (width - 0.1, y + 0.1, 1)], fence, 3, stroke=None)
    s.hang(width / 2, depth - 0.05, 0.7, rect(-34, -22, 68, 44, YELLOW, 5, width=2.5),
           path("M4 -16L-10 4H2L-4 18L12 -4H0Z", INK, stroke=None))
    return s.drawing()

