"""Neon Heights' tram and train, drawn like the cars of vehicles.py: solids in an Iso scene around
the middle of their footprint, for the headings "left" (towards the lower left) and "back_left"
(towards the upper left); a rig mirrors them for the other two."""

from art.furniture.city import NEON_PINK
from art.furniture.parts import inlay, stud
from drawing import Iso, rect, shade, tint
from drawing.palette import GLASS, GOLD, INK, RED, SLATE, STEEL, WHITE

TRAM_PAINT = "#3C7DD9"  # The tram company's blue, as on its stops.
TRAIN_PAINT = "#D8DDE6"

_HALF_WIDTH = 1.1
_FLOOR, _WAIST, _ROOF = 0.25, 0.95, 2.0


def _car_body(s, y0, y1, paint, windows, glass=shade(GLASS, 0.95)):
    """One car of a tram or a train, from y0 to y1 along its length."""
    length = y1 - y0
    with s.together():
        s.box(-_HALF_WIDTH, y0, _FLOOR, 2 * _HALF_WIDTH, length, 0.14, SLATE, 0.2)
        s.box(-_HALF_WIDTH, y0, _FLOOR + 0.12, 2 * _HALF_WIDTH, length, _ROOF - _FLOOR - 0.12,
              paint, 0.35, top=tint(paint, 0.35))
        s.side(_HALF_WIDTH,
               [rect(y0 + 0.3 + i * (length - 0.6) / windows, _WAIST,
                     (length - 0.6) / windows - 0.18, 0.75, glass, 0.06, width=1.6)
                for i in range(windows)],
               inlay(y0 + 0.2, 0.55, length - 0.4, 0.08, WHITE),
               inlay(y0 + 0.2, 0.42, length - 0.4, 0.05, NEON_PINK))
        s.box(-_HALF_WIDTH + 0.25, y0 + 0.4, _ROOF, 2 * _HALF_WIDTH - 0.5, length - 0.8, 0.12,
              STEEL, 0.1)


def tram(heading, lit=False):
    """Two cars joined by a bellows, with a pantograph on the front one."""
    s = Iso(heading)
    s.shadow(-_HALF_WIDTH - 0.1, -4.9, 2 * _HALF_WIDTH + 0.3, 9.9, 0.7)
    glass = tint(GOLD, 0.35) if lit else shade(GLASS, 0.95)
    _car_body(s, -4.7, -0.25, TRAM_PAINT, 3, glass)
    with s.together():
        s.box(-_HALF_WIDTH + 0.1, -0.3, _FLOOR + 0.1, 2 * _HALF_WIDTH - 0.2, 0.6, 1.5, SLATE, 0.1)
    _car_body(s, 0.25, 4.7, TRAM_PAINT, 3, glass)
    with s.together():
        s.front(4.7, inlay(-0.8, _WAIST, 1.6, 0.8, shade(GLASS, 0.9), 0.1),
                inlay(-0.5, 1.82, 1.0, 0.12, GOLD if lit else INK),
                stud(-0.75, 0.55, "#FFF6C2" if lit else STEEL, 0.12).paired())
        s.back(-4.7, inlay(-0.7, _WAIST, 1.4, 0.7, shade(GLASS, 0.9), 0.1),
               stud(-0.8, 0.55, RED, 0.1).paired())
    s.rod([(0, 2.2, _ROOF + 0.1), (0.5, 2.6, _ROOF + 0.7), (0, 3.0, _ROOF + 1.1)], INK, 3)
    s.rod([(-0.55, 3.0, _ROOF + 1.1), (0.55, 3.0, _ROOF + 1.1)], INK, 3)
    return s.drawing()


def train(heading):
    """A commuter train of four cars, long enough to fill the view as it passes."""
    s = Iso(heading)
    for i in range(4):
        y0 = -12 + 6 * i
        _car_body(s, y0 + 0.1, y0 + 5.9, TRAIN_PAINT, 4)
    with s.together():
        s.front(12, inlay(-0.8, _WAIST, 1.6, 0.8, shade(GLASS, 0.9), 0.1),
                stud(-0.75, 0.55, "#FFF6C2", 0.12).paired())
    return s.drawing()
