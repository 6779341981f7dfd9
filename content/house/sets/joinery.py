"""The joinery that the house's sets share: how a line of a set's table becomes a `Decor`, and the
legs, tops, backs and fronts that its pieces are made of. Every function draws into a floor or wall
view (tools/content/decor.py) in a district's units: cells across, world units up."""

from art.props import FINE
from decor import Decor
from drawing import circle, ellipse, group, line, polygon, rect, shade, tint
from drawing.palette import GLASS, WHITE

SEAT, DESK, LOW = 0.45, 0.78, 0.34  # A seat's height, a table's and a coffee table's.
COUNTER = 0.86

KINDS = {"living": "LivingRoom", "kitchen": "KitchenAndBath", "decor": "Decoration",
         "out": "OutDoor", "hobby": "Hobby"}
GRIDS = {"wall": ("LeftWall", "Top"), "low": ("Floor", "Middle"), "floor": ("Floor", "Top")}


def pieces(rows):
    """A set's table as `Decor`s. A row is: id, Chinese and English names, Chinese and English
    descriptions, kind, where it goes (floor, low or wall), size, price, prosperity level, type,
    tags and the drawing."""
    made = []
    for (number, zh, en, about_zh, about_en, kind, place, size, price, level, type_, tags,
         draw) in rows:
        grid, layer = GRIDS[place]
        made.append(Decor(number, (zh, en), KINDS[kind], size, price, draw, grid=grid,
                          layer=layer, describe=(about_zh, about_en), type=type_, tags=tags,
                          level=level))
    return made


# Legs and feet. Each stands a frame of w x d at (x, y) on the floor, h high.


def peg_legs(s, x, y, w, d, h, color, splay=0.06):
    """Round tapered legs that lean out a little, the northern way."""
    for u, du in ((x + 0.1, -splay), (x + w - 0.1, splay)):
        for v, dv in ((y + 0.1, -splay), (y + d - 0.1, splay)):
            s.rod([(u, v, h), (u + du, v + dv, 0)], color, 6)


def block_legs(s, x, y, w, d, h, color, thick=0.14):
    for u in (x, x + w - thick):
        for v in (y, y + d - thick):
            s.box(u, v, 0, thick, thick, h, color)


def turned_legs(s, x, y, w, d, h, color):
    """Lathe-turned legs: a foot, a bulb and a neck."""
    for u in (x + 0.09, x + w - 0.09):
        for v in (y + 0.09, y + d - 0.09):
            s.cylinder(u, v, 0, 0.05, h * 0.35, color, 0.07)
            s.ball(u, v, h * 0.42, 0.075, color)
            s.cylinder(u, v, h * 0.48, 0.06, h * 0.52, color, 0.045)


def bun_feet(s, x, y, w, d, color):
    for u in (x + 0.1, x + w - 0.1):
        for v in (y + 0.1, y + d - 0.1):
            s.cylinder(u, v, 0, 0.07, 0.08, color, 0.09)


def tripod(s, feet, top, color, width=4):
    """Three legs splayed from their feet on the floor to one point over the cell's middle."""
    for x, y in feet:
        s.rod([(x, y, 0), (0.5, 0.5, top)], color, width)


LEGS = {"peg": peg_legs, "block": block_legs, "turned": turned_legs}


# Faces.


def knob(x, z, color, size=0.035):
    return ellipse(x, z, size / 0.56, size, color, width=1.2)


def bar(x, z, w, color):
    """A long handle across a door or a drawer."""
    return rect(x, z - 0.02, w, 0.04, color, 0.02, width=1.2)


def panel(x, z, w, h, color, r=0.03):
    return rect(x, z, w, h, color, r, stroke=shade(color, 0.66), width=FINE)


def doors(x, z, w, h, columns, rows, color, handle, knobs="knob", gap=0.04):
    """A grid of doors or drawers on a front, with knobs, bars or cut-out grips."""
    shapes = []
    cw, ch = w / columns, h / rows
    for column in range(columns):
        for row in range(rows):
            u, v = x + column * cw, z + row * ch
            shapes.append(panel(u + gap, v + gap, cw - 2 * gap, ch - 2 * gap, color))
            wide = cw * 0.56 > ch
            across = 0.5 if wide else (0.82 if column % 2 == 0 else 0.18)
            if columns == 1 and not wide:
                across = 0.82
            if knobs == "knob":
                shapes.append(knob(u + cw * across, v + ch * (0.5 if wide else 0.6), handle))
            elif knobs == "bar":
                if wide:
                    shapes.append(bar(u + cw * 0.3, v + ch - 0.09, cw * 0.4, handle))
                else:
                    hx = u + cw * across - 0.02
                    shapes.append(rect(hx, v + ch * 0.35, 0.04, ch * 0.3, handle, 0.02, width=1.2))
            elif knobs == "cup":
                shapes.append(rect(u + cw * 0.35, v + ch - 0.12, cw * 0.3, 0.06, shade(color, 0.7),
                                   (0, 0, 0.03, 0.03), stroke=None))
    return group(shapes)


def glazing(x, z, w, h, frame, bars=(2, 2)):
    """A glass door with glazing bars."""
    columns, rows = bars
    shapes = [rect(x, z, w, h, GLASS, 0.02, stroke=frame, width=3)]
    shapes += [line([(x + w * i / columns, z), (x + w * i / columns, z + h)], frame, 2)
               for i in range(1, columns)]
    shapes += [line([(x, z + h * j / rows), (x + w, z + h * j / rows)], frame, 2)
               for j in range(1, rows)]
    shapes.append(line([(x + w * 0.15, z + h * 0.3), (x + w * 0.35, z + h * 0.75)], WHITE, 3,
                       opacity=0.7))
    return group(shapes)


# Soft things.


def pillow(s, x, y, z, color, w=36, tall=34, pattern=None):
    """A scatter cushion leaning back, drawn upright; `pattern` a second colour for its stripe."""
    half = w / 2
    body = polygon([(-half, -tall), (0, -tall + 3), (half, -tall), (half - 2, -tall / 2),
                    (half, 0), (0, -2), (-half, 0), (-half + 2, -tall / 2)], color, 6, width=2)
    marks = []
    if pattern:
        marks.append(rect(-half + 4, -tall * 0.62, w - 8, tall * 0.24, pattern, stroke=None))
    s.hang(x, y, z, body, *marks)


def cushion_box(s, x, y, z, w, d, h, color, r=0.14):
    """A seat cushion with a piped seam."""
    s.box(x, y, z, w, d, h, color, r, top=tint(color, 0.12))


def plate(x, y, radius, rim, middle):
    return group(circle(x, y, radius, rim, width=1.4), circle(x, y, radius * 0.6, middle,
                                                                stroke=None))


def leafy(length, count, color, spread=50, breadth=0.32):
    """A fan of broad leaves for a plant, outer ones behind."""
    from art.props import leaf
    turns = sorted((2 * i / max(count - 1, 1) - 1 for i in range(count)), key=abs, reverse=True)
    return group(leaf(length * (1 - 0.18 * abs(t)), shade(color, 1.04 - 0.18 * abs(t)),
                      breadth).rotate(t * spread) for t in turns)


def steam(x, y):
    return line([(x, y), (x - 4, y - 8), (x + 3, y - 16), (x - 2, y - 24)], WHITE, 3,
                opacity=0.8)


def shine(x, y, h):
    return line([(x, y), (x + h * 0.3, y - h)], WHITE, 3, opacity=0.6)


def table(s, x, y, w, d, h, wood, legs="block", shape="rect", top=None, apron=True, r=0.1):
    """A table: four legs or a pedestal, a rectangular, round or oval top."""
    s.shadow(x, y, w, d, 0.5 if shape != "rect" else 0.2)
    inset = 0.15 if shape == "rect" else 0.25 * min(w, d)
    if legs == "pedestal":
        cx, cy = x + w / 2, y + d / 2
        s.cylinder(cx, cy, 0, min(w, d) * 0.28, 0.06, wood)
        s.cylinder(cx, cy, 0.06, 0.08, h * 0.4, wood, 0.12)
        s.ball(cx, cy, h * 0.5, 0.12, wood)
        s.cylinder(cx, cy, h * 0.55, 0.1, h * 0.45 - 0.07, wood, 0.08)
    elif legs == "trestle":
        for u in (x + 0.35, x + w - 0.45):
            s.box(u, y + 0.15, 0, 0.1, d - 0.3, 0.08, wood)
            s.box(u, y + d / 2 - 0.06, 0.08, 0.1, 0.12, h - 0.15, wood)
            s.box(u, y + 0.25, h - 0.15, 0.1, d - 0.5, 0.08, wood)
        s.box(x + 0.45, y + d / 2 - 0.04, 0.22, w - 0.9, 0.08, 0.08, wood)
    else:
        LEGS[legs](s, x + inset, y + inset, w - 2 * inset, d - 2 * inset, h - 0.06, wood)
    if apron and shape == "rect":
        s.box(x + inset, y + inset, h - 0.16, w - 2 * inset, d - 2 * inset, 0.1, shade(wood, 0.94))
    upper = top or tint(wood, 0.15)
    if shape == "rect":
        s.box(x, y, h - 0.06, w, d, 0.06, wood, r, top=upper)
    elif shape == "round":
        s.cylinder(x + w / 2, y + d / 2, h - 0.06, min(w, d) / 2, 0.06, wood, top=upper)
    else:
        s.box(x, y, h - 0.06, w, d, 0.06, wood, min(w, d) / 2, top=upper)


def counter(s, x, w, body, worktop, front, h=COUNTER, d=1.0, plinth=None, lip=0.05):
    """A kitchen base unit along the wall: a plinth, a carcass, `front(s, y)` drawing its doors on
    the face y, and a worktop that overhangs it a little."""
    s.shadow(x, 0, w, d + 0.05)
    foot = 0.1
    s.box(x + 0.05, 0.05, 0, w - 0.1, d - 0.1, foot, plinth or shade(body, 0.7))
    s.box(x, 0, foot, w, d - 0.05, h - foot - 0.06, body)
    front(s, d - 0.05, foot, h - 0.06)
    s.box(x - lip / 2, 0, h - 0.06, w + lip, d + lip - 0.05, 0.06, worktop, 0.02,
          top=tint(worktop, 0.12))


def cupboards(s, w, body, worktop, columns, rows, door, handle, knobs="knob", plinth=None,
              above=0):
    """A base unit whose front is a grid of doors or drawers, less `above` at the top where a
    sink's apron stands over them."""
    def front(s, y, z0, z1):
        s.front(y, doors(0, z0, w, z1 - z0 - above, columns, rows, door, handle, knobs))
    counter(s, 0, w, body, worktop, front, plinth=plinth)


def sink(s, x, y, w, d, z, steel, water="#9ED9EE"):
    """A basin let into a worktop at height z."""
    s.floor(z + 0.002, rect(x, y, w, d, shade(steel, 0.9), 0.06, width=1.4),
            rect(x + 0.06, y + 0.06, w - 0.12, d - 0.12, water, 0.05, stroke=shade(steel, 0.7),
                 width=1.2))


def spout(s, x, y, z, color, reach=0.32, tall=0.4):
    """A swan-neck tap rising from the worktop at the back."""
    s.cylinder(x, y, z, 0.05, 0.05, color)
    s.rod([(x, y, z), (x, y, z + tall), (x, y + reach * 0.5, z + tall + 0.08),
           (x, y + reach, z + tall - 0.05), (x, y + reach, z + tall - 0.14)], color, 4, 10)
    for dx in (-0.14, 0.14):
        s.cylinder(x + dx, y, z, 0.035, 0.1, color)
        s.ball(x + dx, y, z + 0.12, 0.035, color)


def pot(s, x, y, z, radius, tall, color, lid=None, handle=None):
    """A saucepan or a stockpot standing at a point."""
    s.cylinder(x, y, z, radius, tall, color, top=lid or tint(color, 0.3))
    if lid:
        s.ball(x, y, z + tall + 0.03, 0.035, handle or shade(color, 0.6))
    if handle:
        s.rod([(x + radius, y, z + tall * 0.8), (x + radius + 0.25, y, z + tall * 0.85)], handle,
              4)
