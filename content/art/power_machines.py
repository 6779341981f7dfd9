"""The power plant's machines, drawn in the scene's view and standing on their pads: engines with
their stacks, wind rigs, and solar arrays that end in a glowing fusion core. Each has a plinth of
its own, the lamps that are lit while it runs, and the signs of running low and of a breakdown.

Every picture is drawn round the middle of its pad, so that its looks lie over one another.
"""

import math

from drawing import Iso, circle, ellipse, group, line, path, polygon, shade, tint
from drawing.palette import INK, WHITE

PAD = 3.4  # Cells along each side of a plinth, before the machines' scale.
SCALE = 1.3  # The machines stand over their pads, as big as a shop's stand beside them.
_PLINTH, _STEEL, _DARK = "#4A4458", "#9AA3B5", "#2E2A38"
_GLASS, _HOT = "#BFE3F2", "#FF8A3D"


def _plinth(s, trim):
    half = PAD / 2
    s.shadow(-half - 0.2, -half - 0.2, PAD + 0.4, PAD + 0.4, 0.5)
    with s.together():
        s.box(-half, -half, 0, PAD, PAD, 0.3, _PLINTH, r=0.2, top=tint(_PLINTH, 0.18))
        s.box(-half + 0.15, half - 0.05, 0.08, PAD - 0.3, 0.06, 0.12, trim)


def _engine(s, body, trim, tier):
    """A generator set: its housing in a band of the trim, a grille, its stacks and, on the
    turbine, an intake drum."""
    length, height = 2.4 + 0.2 * tier, 1.3 + 0.25 * tier
    x, y = -length / 2, -0.9
    stacks = [(x + 0.45, y + 0.35)] + ([(x + 1.1, y + 0.35)] if tier else [])
    for sx, sy in stacks:
        s.cylinder(sx, sy, 0.3, 0.22, height + 1.1 + 0.3 * tier, _STEEL, top=tint(_STEEL, 0.3))
        s.cylinder(sx, sy, 0.3 + height + 1.0 + 0.3 * tier, 0.26, 0.14, _DARK)
    with s.together():
        s.box(x, y, 0.3, length, 1.8, height, body, r=0.25, top=tint(body, 0.25))
        s.box(x - 0.03, y - 0.03, 0.3 + height - 0.28, length + 0.06, 1.86, 0.16, trim, r=0.25)
        s.box(x + 0.3, y + 0.4, 0.3 + height, length * 0.4, 1.0, 0.12, _DARK, r=0.1)
        # Louvres along the front, and a gauge with the trim's colour.
        # Drawn on the front face with z upwards as -y.
        louvres = [line([(x + 0.35, -0.55 - 0.22 * i), (x + length * 0.55, -0.55 - 0.22 * i)],
                        shade(body, 0.6), 5) for i in range(round(height / 0.3))]
        gauge = (x + length * 0.78, -0.3 - height * 0.55)
        s.front(y + 1.8, *louvres, circle(*gauge, 0.26, _DARK), circle(*gauge, 0.13, trim))
    if tier == 2:
        s.cylinder(x + length - 0.45, y - 0.35, 0.3, 0.55, height + 0.5, tint(body, 0.15),
                   top=_DARK)


def _wind(s, body, trim, tier):
    """A wind rig: a tapering mast, its nacelle and three blades, longer with each model."""
    height, reach = 2.6 + 0.4 * tier, 1.9 + 0.3 * tier
    s.box(-0.8, -0.8, 0.3, 1.6, 1.6, 0.5, shade(body, 0.85), r=0.25, top=tint(body, 0.2))
    s.box(-0.5, 0.75, 0.3, 1.0, 0.2, 0.35, trim, r=0.05)
    s.cylinder(0, 0, 0.8, 0.3, height, tint(body, 0.6), top_radius=0.16)
    for z in (0.8 + height * 0.35, 0.8 + height * 0.7):
        s.cylinder(0, 0, z, 0.27 - 0.05 * z / height, 0.1, trim)
    hub = 0.8 + height
    with s.together():
        s.box(-0.6, -0.3, hub - 0.3, 1.2, 0.6, 0.55, body, r=0.2, top=tint(body, 0.3))
        s.hang(0, 0.32, hub, *(_blade(angle, reach, tint(body, 0.75)) for angle in (90, 210, 330)),
               circle(0, 0, 16, trim, stroke=INK))


def _blade(angle, reach, color):
    """One blade as seen from the front, in picture units round the hub."""
    length = reach * 95
    a = math.radians(angle)
    tip = (math.cos(a) * length, -math.sin(a) * length)
    side = (-math.sin(a) * 15, -math.cos(a) * 15)
    return polygon([(side[0], side[1]), (tip[0], tip[1]), (-side[0] * 0.4, -side[1] * 0.4)], color,
                   stroke=INK)


def _sun(s, body, trim, tier):
    """Solar panels in rows, tilted to the sky; the top model keeps a fusion core among them."""
    rows = 2 if tier < 2 else 1
    for row in range(rows):
        y = -1.2 + row * 1.3
        for x in (-1.45, 0.05):
            width = 1.4
            s.rod([(x + 0.2, y + 0.5, 0.3), (x + 0.2, y + 0.5, 0.75)], _STEEL, 4)
            s.rod([(x + width - 0.2, y + 0.5, 0.3), (x + width - 0.2, y + 0.5, 0.75)], _STEEL, 4)
            s.sheet([(x, y, 1.15 + 0.1 * tier), (x + width, y, 1.15 + 0.1 * tier),
                     (x + width, y + 1.0, 0.55), (x, y + 1.0, 0.55)], body, stroke=trim)
    if tier == 1:
        s.box(0.9, 0.6, 0.3, 0.7, 0.7, 0.9, shade(body, 0.8), r=0.1, top=tint(body, 0.3))
    if tier == 2:
        s.cylinder(0.2, 0.7, 0.3, 0.75, 0.7, _DARK, top=shade(body, 0.9))
        s.cylinder(0.2, 0.7, 1.0, 0.5, 0.9, _GLASS, opacity=0.55)
        s.ball(0.2, 0.7, 1.45, 0.32, trim)
        s.cylinder(0.2, 0.7, 1.85, 0.6, 0.12, body)


_KINDS = (_engine, _wind, _sun)


def _scene():
    s = Iso()
    return s, s.at(scale=SCALE)


def body(slot, tier, colour, trim):
    """A slot's model, by its tier, on its plinth."""
    s, machine = _scene()
    _plinth(machine, trim)
    _KINDS[slot](machine, colour, trim, tier)
    return s.drawing()


def _top(slot, tier):
    """World units from the pad to about the top of the machine."""
    return (1.8 + 0.55 * tier, 3.4 + 0.4 * tier, 2.2)[slot]


def lit(trim):
    """The plinth's lamps and a glow round its foot, shown while the machine runs."""
    s, machine = _scene()
    half = PAD / 2
    machine.floor(0.31, ellipse(0, 0, half * 1.25, half * 1.25, trim, stroke=None, opacity=0.22))
    for x, y in ((-half + 0.3, half - 0.1), (half - 0.3, half - 0.1), (half - 0.1, -half + 0.3)):
        machine.sprite(x, y, 0.36, circle(0, 0, 11, trim, stroke=None, opacity=0.45),
                 circle(0, 0, 6, WHITE, stroke=None))
    return s.drawing()


def low(slot, tier):
    """A warning sign over the machine, for a machine that is running low."""
    s, machine = _scene()
    sign = group(polygon([(0, -34), (30, 18), (-30, 18)], "#F2B231", stroke=INK),
                 line([(0, -14), (0, 2)], INK, 7), circle(0, 10, 4, INK, stroke=None))
    machine.sprite(0.9, 0.9, _top(slot, tier) + 0.4, sign)
    return s.drawing()


def broken(slot, tier):
    """Smoke over the machine, and a crack of sparks, for one that has broken down."""
    s, machine = _scene()
    top = _top(slot, tier)
    smoke = group(circle(-16, 0, 38, "#4A4A52", stroke=None, opacity=0.85),
                  circle(22, -30, 30, "#66666E", stroke=None, opacity=0.75),
                  circle(-4, -70, 22, "#8A8A92", stroke=None, opacity=0.6),
                  circle(18, -100, 14, "#A8A8B0", stroke=None, opacity=0.45))
    machine.sprite(-0.4, -0.4, top + 0.3, smoke)
    spark = path("M0 -24 L10 -3 L-3 0 L8 24", None, stroke=_HOT, width=7)
    machine.sprite(0.6, 1.2, 0.9, circle(0, 0, 26, _HOT, stroke=None, opacity=0.35), spark)
    # A red lamp on the plinth's corner, where the running lamps were.
    machine.sprite(PAD / 2 - 0.3, PAD / 2 - 0.1, 0.36, circle(0, 0, 14, "#FF4B4B", stroke=None,
                                                             opacity=0.5),
                   circle(0, 0, 7, "#FF4B4B", stroke=INK))
    return s.drawing()
