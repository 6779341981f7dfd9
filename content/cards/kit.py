"""What the cards' scenes share: the frame, skies, the tenants as they stand in the game, and a few
things of the city drawn flat."""

from people.figure import person
from people.look import BLACK, BLONDE, BROWN, CHESTNUT, DEEP, FAIR, GINGER, PLUM, TAN, man, woman
from people.poses import act
from rigs import still
from drawing import Gradient, circle, ellipse, group, line, polygon, rect, star, stroke
from drawing.palette import (BLUE, GLASS, GREEN, INK, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                             YELLOW)

SIDE = 360
PIECE = SIDE // 3


def sky(top, bottom, y=0, height=SIDE):
    return rect(-10, y - 10, SIDE + 20, height + 10, Gradient(top, bottom), stroke=None)


# A few neighbours who turn up on more than one card, in the tenants' own clothes.
NEIGHBOURS = {
    "mia": woman("ponytail", CHESTNUT, "tee", YELLOW, legs=BLUE, shoes=WHITE),
    "leo": man("short", BLACK, "hoodie", TEAL, shoes=ORANGE),
    "ana": woman("bob", PLUM, "cardigan", PINK, skin=FAIR),
    "sam": man("curly", BROWN, "stripes", BLUE, legs=NAVY, skin=DEEP),
    "ivy": woman("long", BLONDE, "dress", PURPLE, legs=None, shoes=RED, skin=FAIR),
    "tom": man("quiff", GINGER, "check", RED, shoes=INK),
    "kai": man("spiky", BLACK, "jacket", GREEN, skin=TAN),
    "zoe": woman("bunches", BROWN, "jersey", ORANGE, legs=PURPLE, skin=TAN),
}


def tenant(who, face="smile", *, wears=None, holds=None, hand="left", sit=False, bathing=False,
           **moves):
    """One neighbour (a name of NEIGHBOURS or a look), feet at the origin, about 150 units tall."""
    look = NEIGHBOURS[who] if isinstance(who, str) else who
    if wears is not None:
        look = look._replace(wears=wears)
    rig = person("Card", [look])
    if holds:
        moves.setdefault(hand, (-0.52, 0.86) if hand == "left" else (0.52, 0.86))
        moves[f"{hand}_holds"] = holds
    act(rig, "pose", 1, back_name=None, face=face, sit=sit, bathing=bathing, **moves)
    return still(rig, "pose", skin=1)


def cloud(x, y, size=1.0):
    puffs = group(ellipse(0, 0, 34, 16, WHITE, stroke=None),
                  ellipse(-16, -8, 18, 14, WHITE, stroke=None),
                  ellipse(12, -14, 22, 18, WHITE, stroke=None))
    return puffs.scale(size).move(x, y)


def sun(x, y, radius=30, color="#FFC93C"):
    rays = [line([(0, -radius - 8), (0, -radius - 20)], color, 5).rotate(turn)
            for turn in range(0, 360, 45)]
    return group(*rays, circle(0, 0, radius, color)).move(x, y)


def moon(x, y, radius=26, color="#FFF4C2", sky="#2D3A66"):
    """A crescent, cut by a circle of the sky's colour."""
    return group(circle(x, y, radius, color),
                 circle(x + radius * 0.45, y - radius * 0.3, radius * 0.8,
                                                      sky, stroke=None))


def stars(points, color=WHITE):
    return group(*(star(x, y, size, color, stroke=None) for x, y, size in points))


def rain(rng, top=0, bottom=SIDE, count=46, color="#E8F2FA"):
    return group(*(line([(x, y), (x - 7, y + 20)], color, 3)
                   for x, y in ((rng.randrange(-10, SIDE + 10), rng.randrange(top, bottom))
                                for _ in range(count))))


def snow(rng, top=0, bottom=SIDE, count=50):
    return group(*(circle(rng.randrange(SIDE), rng.randrange(top, bottom), rng.choice((3, 4, 5)),
                          WHITE, stroke=None) for _ in range(count)))


def window(x, y, w, h, glass=GLASS, frame=WHITE, sill=True):
    parts = [rect(x - 4, y - 4, w + 8, h + 8, frame, 3), rect(x, y, w, h, glass, 2),
             line([(x + w / 2, y), (x + w / 2, y + h)], frame, 4),
             line([(x, y + h / 2), (x + w, y + h / 2)], frame, 4)]
    if sill:
        parts.append(rect(x - 8, y + h + 2, w + 16, 8, frame, 3))
    return group(*parts)


def bricks(x, y, w, h, color, mortar):
    """A wall of bricks, its courses drawn as thin lines."""
    courses = []
    for row, top in enumerate(range(int(y) + 18, int(y + h), 18)):
        courses.append(line([(x, top), (x + w, top)], mortar, 2))
        courses += [line([(bx, top - 18), (bx, top)], mortar, 2)
                    for bx in range(int(x) + (0 if row % 2 else 20), int(x + w), 40)]
    return group(rect(x, y, w, h, color, stroke=None), *courses)


def tree(x, y, crown, trunk="#96684A", size=1.0):
    """A round tree with its foot at (x, y)."""
    return group(rect(-8, -70, 16, 70, trunk, 3), circle(0, -96, 44, crown),
                 circle(-26, -76, 26, crown), circle(24, -72, 28, crown),
                 ellipse(-14, -112, 12, 8, WHITE, stroke=None, opacity=0.35)).scale(size).move(x, y)


def lamp_post(x, y, height, glow=None, color=NAVY):
    """A street lamp with its foot at (x, y); `glow` lights a cone under it."""
    head = y - height
    parts = []
    if glow:
        parts.append(polygon([(x - 10, head + 14), (x + 10, head + 14), (x + 70, y), (x - 70, y)],
                             glow, stroke=None, opacity=0.35))
    parts += [rect(x - 4, head + 10, 8, height - 10, color, 2),
              rect(x - 10, y - 10, 20, 10, color, 3),
              polygon([(x - 14, head + 14), (x + 14, head + 14), (x + 8, head - 6),
                       (x - 8, head - 6)],
                      glow or "#FFF4C2"), rect(x - 10, head - 14, 20, 8, color, 3)]
    return group(*parts)


def bunting(x0, y0, x1, y1, colors, sag=20, flags=8):
    """Little flags along a sagging string."""
    parts = [line([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2 + sag), (x1, y1)], INK, 2, r=200)]
    for i in range(flags):
        t = (i + 0.5) / flags
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * (1 - (2 * t - 1) ** 2)
        parts.append(polygon([(x - 11, y), (x + 11, y), (x, y + 22)], colors[i % len(colors)], 2))
    return group(*parts)


def lanterns(x0, y0, x1, y1, colors, count=6, sag=18):
    parts = [line([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2 + sag), (x1, y1)], INK, 2, r=200)]
    for i in range(count):
        t = (i + 0.5) / count
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * (1 - (2 * t - 1) ** 2)
        color = colors[i % len(colors)]
        parts += [circle(x, y + 18, 22, color, stroke=None, opacity=0.25),
                  ellipse(x, y + 18, 14, 17, color), rect(x - 7, y, 14, 5, INK, 1),
                  rect(x - 7, y + 33, 14, 5, INK, 1), line([(x, y + 38), (x, y + 46)], RED, 3)]
    return group(*parts)


def box(x, y, w, h, color="#C99A6B", tape="#E8C99B"):
    """A carton with its foot at y."""
    return group(rect(x, y - h, w, h, color, 3),
                 rect(x + w / 2 - 7, y - h, 14, h * 0.4, tape, stroke=None),
                 line([(x, y - h + 3), (x + w, y - h + 3)], "#96684A", 2))


def skyline(heights, color, y, lit=None, rng=None):
    """Roofs one behind the other as flat shapes, their feet at y; `lit` fills some windows."""
    parts, x = [], -10
    for width, height in heights:
        parts.append(rect(x, y - height, width, height + 10, color, stroke=None))
        if lit and rng:
            parts += [rect(wx, wy, 8, 10, lit, stroke=None)
                      for wx in range(int(x) + 8, int(x + width) - 12, 18)
                      for wy in range(int(y - height) + 10, int(y) - 10, 22) if rng.random() < 0.35]
        x += width
    return group(*parts)


def ground(y, color, edge=None):
    return group(rect(-10, y, SIDE + 20, SIDE - y + 10, color, stroke=None),
                 line([(-10, y), (SIDE + 10, y)], edge or INK, 3))


def flowers(points, colors=(PINK, YELLOW, RED, WHITE, PURPLE)):
    return group(*(group(*(circle(x + dx, y + dy, 5, colors[i % len(colors)], width=1.5)
                           for dx, dy in ((-5, 0), (5, 0), (0, -5), (0, 5))),
                         circle(x, y, 3, YELLOW, stroke=None))
                   for i, (x, y) in enumerate(points)))


def birds(points):
    return group(*(stroke(f"M{x} {y} q6 -6 12 0 q6 -6 12 0", INK, 2) for x, y in points))


def bicycle(x, y, frame):
    """Side on, its wheels on y, facing right."""
    wheels = [group(circle(wx, y - 22, 22, None, width=4), circle(wx, y - 22, 4, INK, stroke=None))
              for wx in (x, x + 74)]
    return group(*wheels, line([(x, y - 22), (x + 26, y - 54), (x + 58, y - 54), (x + 74, y - 22)],
                               frame, 5),
                 line([(x + 26, y - 54), (x + 36, y - 22), (x, y - 22)], frame, 5),
                 line([(x + 36, y - 22), (x + 58, y - 54)], frame, 5),
                 rect(x + 16, y - 66, 22, 7, INK, 3),
                 line([(x + 58, y - 54), (x + 62, y - 70)], INK, 4),
                 line([(x + 54, y - 72), (x + 70, y - 70)], INK, 4))


def shine(x, y, size=10, color=WHITE):
    return star(x, y, size, color, points=4, inner=0.3, stroke=None)


def confetti(rng, count, colors=(RED, YELLOW, BLUE, GREEN, PINK, PURPLE, TEAL, ORANGE)):
    return group(*(rect(-4, -3, 8, 5, rng.choice(colors), stroke=None).rotate(rng.randrange(180))
                   .move(rng.randrange(SIDE), rng.randrange(SIDE)) for _ in range(count)))
