"""What the wall pieces share: frames that stand out from the wall with a picture laid on their
face, and the little parts of hung things. Drawn in a wall view (tools/content/decor.py): x along
the wall in cells, y out into the room, z up it in world units; a face's shapes are in (x, z)."""

from drawing import circle, clip, group, line, polygon, rect, shade, tint
from drawing.palette import INK

GILT, WALNUT, SILVER, BLACK = "#D9A94A", "#7A5232", "#C9CED6", "#34363D"


def framed(v, x, z, w, h, frame, picture, rim=0.09, depth=0.06, mat=None):
    """A frame `rim` wide standing `depth` out, with `picture(x, z, w, h)` on its face; a mat
    puts a pale border between the two."""
    v.box(x, 0, z, w, depth, h, frame, 0.01, top=tint(frame, 0.2))
    inner = [x + rim, z + rim, w - 2 * rim, h - 2 * rim]
    shapes = [rect(x + rim * 0.45, z + rim * 0.45, w - rim * 0.9, h - rim * 0.9, None,
                   stroke=shade(frame, 0.75), width=1.2)]
    if mat:
        shapes.append(rect(*inner, mat, stroke=shade(mat, 0.85), width=1))
        pad = min(inner[2], inner[3]) * 0.12
        inner = [inner[0] + pad, inner[1] + pad, inner[2] - 2 * pad, inner[3] - 2 * pad]
    window = rect(*inner, "#FFFFFF", stroke=None)
    shapes += [window, clip(group(picture(*inner)), window), rect(*inner, None, width=1.4)]
    v.front(depth + 0.001, *shapes)


def ornate(v, x, z, w, h, frame, picture, rim=0.16):
    """A carved frame: a broad moulding with beads at its corners and the middle of each side."""
    framed(v, x, z, w, h, frame, picture, rim=rim, depth=0.09)
    beads = [(x + rim / 2, z + rim / 2), (x + w - rim / 2, z + rim / 2), (x + rim / 2, z + h - rim / 2),
             (x + w - rim / 2, z + h - rim / 2), (x + w / 2, z + rim / 2),
             (x + w / 2, z + h - rim / 2), (x + rim / 2, z + h / 2), (x + w - rim / 2, z + h / 2)]
    v.front(0.092, [circle(u, t, rim * 0.3, tint(frame, 0.35), stroke=shade(frame, 0.7),
                           width=1) for u, t in beads])


def nail(v, x, z, tip):
    """A cord from a nail at (x, tip) down to both top corners of what hangs from it."""
    return v.front(0.002, line([(x[0], z), (sum(x) / 2, tip), (x[1], z)], INK, 1.3),
                   circle(sum(x) / 2, tip, 0.025, shade(INK, 1.3), stroke=None))


def hill(x, z, w, h, points, color):
    """A filled ridge across a picture: `points` are (across, up) fractions of it."""
    return polygon([(x, z)] + [(x + w * u, z + h * t) for u, t in points] + [(x + w, z)], color,
                   stroke=None)
