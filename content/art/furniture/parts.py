"""The joinery that pieces share. `s` is a scene and `k` the look of a level."""

from art import props
from art.furniture.piece import SEAT
from art.props import FINE
from drawing import ellipse, group, line, polygon, rect, shade, tint
from drawing.palette import GLASS, GOLD, INK, SLATE, WHITE

CARDBOARD = "#DDB987"


def inlay(x, z, w, h, color, r=0.03):
    """A panel on a face, with a soft edge."""
    return rect(x, z, w, h, color, r, stroke=shade(color, 0.66), width=FINE)


def patch(x, y, w, h, color, r=0):
    return rect(x, y, w, h, color, r, stroke=None)


def stud(x, z, color, size=0.035):
    """A round knob on an upright face."""
    return ellipse(x, z, size / 0.56, size, color, width=1.2)


def legs(s, x, y, w, d, h, color, thick=0.16):
    for u in (x, x + w - thick):
        for v in (y, y + d - thick):
            s.box(u, v, 0, thick, thick, h, color)


def table(s, k, x, y, w, d, h, r=0.12):
    s.shadow(x, y, w, d)
    legs(s, x + 0.12, y + 0.12, w - 0.24, d - 0.24, h - 0.1, k.wood if k.level < 6 else GOLD)
    s.box(x, y, h - 0.1, w, d, 0.1, k.wood, r, top=k.top)
    if k.level == 6:
        s.floor(h, rect(x + 0.14, y + 0.14, w - 0.28, d - 0.28, None, r, stroke=GOLD, width=2.5))


def carton(s, x, y, z, w, d, h):
    s.box(x, y, z, w, d, h, CARDBOARD)
    s.floor(z + h, patch(x + w / 2 - 0.1, y, 0.2, d, "#F3E2BE"))
    s.front(y + d, patch(x + w / 2 - 0.1, z + h * 0.6, 0.2, h * 0.4, "#F3E2BE"))


def crate(s, x, y, z, w, d, h, color):
    s.box(x, y, z, w, d, h, color)
    heights = [z + h * i / 3 for i in (1, 2)]
    s.front(y + d, [line([(x, v), (x + w, v)], shade(color, 0.68), FINE) for v in heights])
    s.side(x + w, [line([(y, v), (y + d, v)], shade(color, 0.62), FINE) for v in heights])


def fronts(k, x, z, w, h, columns, rows, glazed=False):
    """A grid of doors, or of drawers where they are wider than tall."""
    shapes = []
    cw, ch = (w - 0.1) / columns, (h - 0.06) / rows
    for column in range(columns):
        for row in range(rows):
            u, v = x + 0.05 + column * cw, z + 0.03 + row * ch
            shapes.append(inlay(u + 0.04, v + 0.025, cw - 0.08, ch - 0.05, k.door))
            if glazed or k.level >= 5 and ch > 0.3:
                shapes.append(
                    rect(u + 0.17, v + 0.1, cw - 0.34, ch - 0.2, GLASS if glazed else None, 0.04,
                         stroke=GOLD if k.level == 6 else tint(k.door, 0.55), width=2))
            across = 0.5 if cw * 0.56 > ch * 1.2 else 0.16 if column % 2 else 0.84
            shapes.append(stud(u + cw * across, v + ch / 2, k.metal))
    return group(shapes)


def cabinet(s, k, x, w, d, h, columns=2, rows=1, y=0):
    """A cupboard on the floor, with feet and a top from the third level."""
    s.shadow(x, y, w + 0.1, d + 0.1, 0.15)
    foot, lid = (0.1, 0.07) if k.level >= 3 else (0, 0)
    if foot:
        legs(s, x + 0.08, y + 0.08, w - 0.16, d - 0.16, foot, k.metal if k.level >= 5 else k.wood)
        s.box(x - 0.04, y, h - lid, w + 0.08, d + 0.06, lid, k.wood, top=k.top)
    s.box(x, y, foot, w, d, h - foot - lid, k.wood)
    s.front(y + d, fronts(k, x, foot, w, h - foot - lid, columns, rows))


def cubbies(s, k, x, z, w, d, h, rows, fill):
    """Open shelves. `fill(row, width)` draws what stands on each, from its left end."""
    s.box(x, 0, z, w, d, h, k.wood)
    step = (h - 0.07) / rows
    back = shade(k.soft, 0.85) if k.level == 5 else shade(k.wood, 0.7)
    for row in range(rows):
        v = z + 0.07 + row * step
        s.front(d, inlay(x + 0.1, v, w - 0.2, step - 0.07, back, 0),
                patch(x + 0.11, v + step - 0.13, w - 0.22, 0.055, shade(back, 0.86)))
        width = (w - 0.3) * 56
        if contents := fill(row, width):
            s.hang(x + w / 2, d, v, contents.move(-width / 2, 0))


def crest(s, k, x, z, w, d):
    """The cornice of a tall piece, gilded and crowned at the top level."""
    if k.level >= 4:
        s.box(x - 0.06, 0, z, w + 0.12, d + 0.08, 0.09, GOLD if k.level == 6 else k.wood, top=k.top)
    if k.level == 6:
        s.slab(x + w * 0.25, d - 0.1, z + 0.09, w * 0.5, 0.12, 0.2, k.wood, 0.35)
        s.front(d + 0.02, stud(x + w / 2, z + 0.18, GOLD, 0.055))


def stool(s, k, x, y, h=SEAT):
    """A round seat about a point."""
    s.shadow(x - 0.5, y - 0.5, 1, 1, 0.5)
    if k.level <= 3:
        legs(s, x - 0.32, y - 0.32, 0.64, 0.64, h - 0.1, k.wood, 0.13)
        s.cylinder(x, y, h - 0.1, 0.5, 0.1, k.wood, top=k.by(k.wood, k.wood, k.fabric))
    else:
        s.cylinder(x, y, 0, 0.38, 0.05, k.metal)
        s.cylinder(x, y, 0.05, 0.09, h - 0.21, k.metal)
        s.cylinder(x, y, h - 0.16, 0.52, 0.16, k.fabric)


def chair(s, k, x, y, over=None):
    """A seat about a point. Given `over`, it is turned to the wall and its back is drawn there."""
    if k.level == 1:
        return stool(s, k, x, y)
    s.shadow(x - 0.5, y - 0.5, 1.05, 1.05)
    legs(s, x - 0.45, y - 0.45, 0.9, 0.9, SEAT - 0.12, k.wood if k.level < 6 else GOLD, 0.13)
    s.box(x - 0.5, y - 0.5, SEAT - 0.12, 1, 1, 0.12, k.by(k.wood, k.wood, k.fabric), 0.15)
    back, tall = (y + 0.4, 0.3) if over else (y - 0.54, 0.45)
    tall += 0.04 * k.level
    (over or s).slab(x - 0.5, back, SEAT, 1, 0.14, tall, k.wood, k.since(2, 0.1, 0.2, 0.3, 0.45))
    if k.level >= 4:
        (over or s).front(back + 0.14, inlay(x - 0.34, SEAT + 0.08, 0.68, tall - 0.2, k.fabric,
                                             0.12))


def cushion(s, x, y, z, color):
    """A scatter cushion leaning on something behind it."""
    s.hang(
        x, y, z,
        polygon([(-19, -36), (0, -33), (19, -36), (17, -18), (19, 0), (0, -2), (-19, 0),
                 (-17, -18)], color, 6, width=2), props.dot(0, -18, 2.5, shade(color, 0.75)))


def screen(s, x, y, z, w, h, subject, case=SLATE):
    """A flat screen on a foot, showing a picture."""
    s.box(x + w / 2 - 0.25, y - 0.1, z, 0.5, 0.35, 0.03, case, 0.1)
    s.box(x + w / 2 - 0.07, y, z + 0.03, 0.14, 0.08, 0.08, case)
    s.box(x, y, z + 0.11, w, 0.1, h, case)
    s.hang(x + w / 2, y + 0.1, z + 0.11 + h / 2, props.painting(w * 56, h * 100, subject, case))


def tap(s, x, y, z, color, h=0.25):
    s.rod([(x, y, z), (x, y, z + h), (x, y + 0.35, z + h), (x, y + 0.35, z + h - 0.08)], color, 4,
          8)


def rug(s, k, x, y, w, d):
    r = k.by(0.05, 0.1, 0.3, min(w, d) / 2, 0.5, 0.15)
    rings = [(0, k.by(k.fabric, k.soft, k.fabric)),
             (0.2, k.by(k.fabric, k.soft, k.soft, k.soft, WHITE, GOLD)),
             (0.32, k.by(k.fabric, k.soft, k.soft, k.soft, k.soft, shade(k.fabric, 0.9)))]
    s.floor(0, [
        rect(x + e, y + e, w - 2 * e, d - 2 * e, color, max(r - e, 0), stroke=None if e else INK,
             width=FINE) for e, color in rings])
