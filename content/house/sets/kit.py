"""What the bedroom, nursery, study, hobby, lighting and plant sets share: how a line of a set's
table becomes a `Decor`, and the beds, chests, pots and lamp shades their pieces are built from.
Every function draws into a floor or wall view (tools/content/decor.py) in a district's units:
cells across, world units up; the shapes laid on a face are in those units too."""

from decor import Decor, build_pieces
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import INK, WHITE
from house.sets.joinery import LEGS, doors, panel

GLOW = "#FFF3B8"  # a lit bulb or shade's inside
SOIL = "#6B4A36"
PLACES = {"wall": ("LeftWall", "Top"), "low": ("Floor", "Middle"), "floor": ("Floor", "Top")}


def pieces(rows):
    """A set's table as `Decor`s. A row is: id, Chinese and English names, Chinese and English
    descriptions, ClassType, where it goes (floor, low or wall), size, price, prosperity level,
    type, tags and the drawing."""
    made = []
    for (number, zh, en, about_zh, about_en, kind, place, size, price, level, type_, tags,
         draw) in rows:
        grid, layer = PLACES[place]
        made.append(Decor(number, (zh, en), kind, size, price, draw, grid=grid, layer=layer,
                          describe=(about_zh, about_en), type=type_, tags=tags, level=level))
    return made


def write(out, made):
    build_pieces(out, made)


# Beds. A bed's head is against y = 0 and its foot towards the viewer.


def headboard(s, x, w, h, wood, style, fabric=None):
    """The head of a bed, `h` high: a plain panel, an arch, spindles, a buttoned cushion or a
    round-topped rail."""
    if style == "panel":
        s.box(x, 0.05, 0, w, 0.14, h, wood, 0.02)
        s.front(0.19, panel(x + 0.15, h * 0.45, w - 0.3, h * 0.45, shade(wood, 0.9)))
    elif style == "arch":
        s.slab(x, 0.05, 0, w, 0.14, h, wood, min(w, h) * 0.5)
    elif style == "spindle":
        for u in (x, x + w - 0.12):
            s.cylinder(u + 0.06, 0.12, 0, 0.06, h + 0.08, wood)
            s.ball(u + 0.06, 0.12, h + 0.12, 0.07, wood)
        s.box(x + 0.06, 0.08, h - 0.12, w - 0.12, 0.08, 0.1, wood, 0.03)
        count = max(3, int(w / 0.22))
        for i in range(1, count):
            s.rod([(x + w * i / count, 0.12, 0.35), (x + w * i / count, 0.12, h - 0.12)], wood, 4)
    elif style == "tufted":
        s.slab(x, 0.05, 0, w, 0.22, h, fabric, 0.3)
        s.front(0.27, [circle(x + 0.25 + i * 0.32, z, 0.025, shade(fabric, 0.7), stroke=None)
                       for i in range(int((w - 0.4) / 0.32) + 1) for z in (h * 0.6, h * 0.82)])
    elif style == "rail":
        for u in (x + 0.05, x + w - 0.05):
            s.rod([(u, 0.12, 0), (u, 0.12, h)], wood, 6)
        s.rod([(x + 0.05, 0.12, h), (x + w / 2, 0.12, h + 0.2), (x + w - 0.05, 0.12, h)], wood,
              6, 40)
        s.rod([(x + 0.05, 0.12, h * 0.6), (x + w - 0.05, 0.12, h * 0.6)], wood, 4)


def pillow(s, x, y, z, color, w=40, tall=26):
    """A bed pillow lying against the head, drawn upright."""
    half = w / 2
    s.hang(x, y, z, path(f"M{-half} {-tall}Q0 {-tall - 6} {half} {-tall}Q{half + 4} {-tall / 2} "
                         f"{half} 0Q0 4 {-half} 0Q{-half - 4} {-tall / 2} {-half} {-tall}Z",
                         color, width=2))


def bed(s, x, w, d, wood, sheet, quilt, head="panel", tall=1.1, legs="block", pillows=1,
        fold=None, foot=0.0):
    """A bed along y from its head: a frame on legs, a mattress, a quilt turned back at the top
    and one or two pillows; `foot` raises a footboard that high."""
    s.shadow(x, 0.05, w, d, 0.2)
    frame_h, top = 0.3, 0.52
    LEGS[legs](s, x + 0.02, 0.1, w - 0.04, d - 0.12, 0.12, wood)
    s.box(x, 0.15, 0.12, w, d - 0.17, frame_h - 0.12, wood, 0.03)
    s.box(x + 0.05, 0.18, frame_h, w - 0.1, d - 0.25, top - frame_h, sheet, 0.06)
    headboard(s, x, w, tall, wood, head, quilt)
    count = pillows
    for i in range(count):
        pillow(s, x + w * (i + 0.5) / count, 0.32, top + 0.02, WHITE,
               w=min(80, w * 100 / count - 20))
    # The quilt covers the rest and hangs over the sides.
    s.box(x + 0.02, 0.75, top - 0.1, w - 0.04, d - 0.8, 0.14, quilt, 0.05,
          top=tint(quilt, 0.08))
    s.box(x + 0.02, 0.75, top + 0.04, w - 0.04, 0.22, 0.03, fold or tint(quilt, 0.35), 0.03)
    if foot:
        s.box(x, d - 0.16, 0, w, 0.14, foot, wood, 0.03)


# Storage.


def chest(s, x, y, w, d, h, body, top, columns, rows, handle, knobs="knob", legs=None, foot=0.1,
          plinth=None):
    """A cabinet or chest of drawers: legs or a plinth, a body and a front of doors or drawers."""
    s.shadow(x, y, w, d, 0.1)
    if legs:
        LEGS[legs](s, x + 0.04, y + 0.04, w - 0.08, d - 0.08, foot, shade(body, 0.85))
    else:
        s.box(x + 0.05, y + 0.05, 0, w - 0.1, d - 0.1, foot, plinth or shade(body, 0.7))
    s.box(x, y, foot, w, d, h - foot, body, 0.02, top=top)
    s.front(y + d, doors(x, foot, w, h - foot, columns, rows, body, handle, knobs))


def books_row(s, x, y, z, width, tall=30, seed=0):
    from art import props
    s.hang(x, y, z, props.books(width, tall, seed).move(-width / 2, 0))


# Pots and shades.


def planter(s, x, y, z, radius, tall, color, shape="taper", rim=None):
    """A pot standing at (x, y): a tapering pot, a straight cylinder, a bowl or a square box."""
    if shape == "taper":
        s.cylinder(x, y, z, radius * 0.72, tall, color, radius)
        s.cylinder(x, y, z + tall - 0.05, radius * 1.06, 0.07, rim or tint(color, 0.18))
    elif shape == "straight":
        s.cylinder(x, y, z, radius, tall, color)
    elif shape == "bowl":
        s.cylinder(x, y, z, radius * 0.45, tall * 0.3, color, radius * 0.8)
        s.cylinder(x, y, z + tall * 0.3, radius * 0.8, tall * 0.7, color, radius)
    elif shape == "box":
        s.box(x - radius, y - radius, z, 2 * radius, 2 * radius, tall, color, 0.03,
              top=rim or tint(color, 0.18))
    s.floor(z + tall, ellipse(x, y, radius * 0.8, radius * 0.8, SOIL, stroke=None))


def shade_cone(s, x, y, z, bottom, top, tall, color):
    """A lampshade, lit from inside: its underside glows."""
    s.cylinder(x, y, z, bottom, tall, color, top, top=shade(color, 0.85))
    s.sprite(x, y, z, ellipse(0, 0, bottom * 90, bottom * 32, GLOW, stroke=None, opacity=0.8))


def glow(s, x, y, z, radius=0.35, opacity=0.35):
    """A soft halo around a light."""
    s.sprite(x, y, z, circle(0, -radius * 100, radius * 100, GLOW, stroke=None, opacity=opacity))


def wire(points, color=INK, width=1.4):
    return line(points, color, width)


def scallop(x, z, w, color, count=6, depth=0.08):
    """A row of little half-rounds hanging from a line: a canopy's or a shade's fringe."""
    each = w / count
    return group(path(f"M{x + i * each} {z}Q{x + (i + 0.5) * each} {z - 2 * depth} "
                      f"{x + (i + 1) * each} {z}Z", color, width=1.2) for i in range(count))


def moon(x, z, size, color, back):
    """A crescent on a face in (x, z)."""
    return group(circle(x, z, size, color, stroke=None),
                 circle(x + size * 0.45, z + size * 0.2, size * 0.85, back, stroke=None))


def sparkle(x, z, size, color):
    return polygon([(x, z + size), (x + size * 0.25, z + size * 0.25), (x + size, z),
                    (x + size * 0.25, z - size * 0.25), (x, z - size), (x - size * 0.25,
                                                                        z - size * 0.25),
                    (x - size, z), (x - size * 0.25, z + size * 0.25)], color, stroke=None)


__all__ = ["GLOW", "SOIL", "bed", "books_row", "chest", "glow", "headboard", "moon",
           "pieces", "pillow", "planter", "rect", "scallop", "shade_cone", "sparkle", "wire", "write"]
