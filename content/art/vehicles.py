"""Cars, around the middle of their footprint, heading in any of the four directions."""

from art.furniture.parts import inlay, stud
from drawing import Gradient, Iso, circle, ellipse, group, polygon, rect, shade, tint
from drawing.palette import BLUE, GLASS, GOLD, INK, RED, SLATE, STEEL, WHITE, YELLOW

HEADINGS = ("left", "right", "back_left", "back_right")  # "left" drives towards the lower left.

_HALF_WIDTH = 1.25
_SILL, _WAIST = 0.22, 0.85


def _vehicle(heading, color, length, cabin, roof, stripe=None, glass=GLASS):
    """`cabin` is where the glasshouse starts and ends along y: at the waist, then at the roof."""
    s = Iso(heading)
    half, inner = length / 2, _HALF_WIDTH - 0.08
    rear, front, roof_rear, roof_front = cabin
    ahead = heading in ("left", "right")
    with s.together():
        s.shadow(-_HALF_WIDTH - 0.1, -half - 0.1, 2 * _HALF_WIDTH + 0.3, length + 0.3, 0.6)
        s.box(-_HALF_WIDTH, -half - 0.08, _SILL, 2 * _HALF_WIDTH, length + 0.16, 0.14, STEEL, 0.45)
        s.box(-_HALF_WIDTH, -half, _SILL + 0.12, 2 * _HALF_WIDTH, length, _WAIST - _SILL - 0.12,
              color, 0.45)

        def ring(a, b, z):
            return [(-inner, a, z), (inner, a, z), (inner, b, z), (-inner, b, z)]

        s.loft(ring(rear, front, _WAIST), ring(roof_rear, roof_front, roof), color)
        s.box(-inner - 0.03, roof_rear - 0.08, roof, 2 * inner + 0.06,
              roof_front - roof_rear + 0.16, 0.08, tint(color, 0.2), 0.25)

        low, high = _WAIST + 0.07, roof - 0.07
        foot, head = (front - 0.06, roof_front + 0.08) if ahead else (rear + 0.06, roof_rear - 0.08)
        corners = [(-inner + 0.16, foot, low), (inner - 0.16, foot, low),
                   (inner - 0.16, head, high), (-inner + 0.16, head, high)]
        s.sheet(corners, glass, 5, width=1.8)
        middle = (roof_rear + roof_front) / 2
        s.side(inner, [
            polygon([(a, low), (middle + gap, low), (middle + gap, high),
                     (b, high)], shade(glass, 0.93), 0.04, width=1.8)
            for a, b, gap in ((rear + 0.25, roof_rear + 0.12, -0.08),
                              (front - 0.25, roof_front - 0.12, 0.08))])
        wheel = group(ellipse(0, 0.3, 0.54, 0.3, "#55515C"),
                      ellipse(0, 0.3, 0.27, 0.15, WHITE, width=1.6))
        s.side(_HALF_WIDTH, stripe, inlay(middle - 0.45, 0.73, 0.3, 0.04, WHITE),
               [wheel.move(y * (half - 1.1), 0) for y in (-1, 1)])
        s.front(half, inlay(-0.38, 0.45, 0.76, 0.18, SLATE, 0.05),
                stud(-0.68, 0.6, "#FFF6C2", 0.11).paired())
        s.back(-half, inlay(-0.3, 0.45, 0.6, 0.17, WHITE),
               rect(-0.85, 0.55, 0.36, 0.16, RED, 0.04, width=1.6).paired())
    return s


def car(heading, color=RED):
    return _vehicle(heading, color, 4.8, (-1.9, 1.2, -1.4, 0.55), 1.5).drawing()


def taxi(heading):
    chequers = [
        rect(-0.75 + 0.19 * i, 0.48 + i % 2 * 0.1, 0.19, 0.1, INK, stroke=None) for i in range(8)]
    s = _vehicle(heading, YELLOW, 5, (-1.7, 1.2, -1.15, 0.55), 1.5, chequers)
    s.slab(-0.5, -0.5, 1.58, 1, 0.35, 0.24, WHITE, 0.15)
    for face, y in ((s.front, -0.15), (s.back, -0.5)):
        face(y, rect(-0.3, 1.65, 0.6, 0.08, RED, stroke=None))
    return s.drawing()


def van(heading, color=BLUE):
    """The removal van, with luggage on its roof."""
    s = _vehicle(heading, color, 5.4, (-2.55, 2.1, -2.45, 1.5), 1.8,
                 rect(-2.2, 0.62, 4.4, 0.08, WHITE, stroke=None))
    s.box(-0.8, -1.9, 1.88, 1.6, 1.3, 0.45, "#DDB987")
    s.box(-0.7, -0.4, 1.88, 1.4, 1.1, 0.28, RED, 0.2)
    return s.drawing()


# Neon Heights' cars: dark paint for the night, with a tube of light along the sill.
NIGHT_CAB = "#3B3466"
CAB_NEON = "#FF5FA2"
CAB_SIGN = "#40E0FF"
LIMOUSINE = "#262833"
TINTED = "#55607E"
GOLD_GLOW = "#FFD27A"


def neon_taxi(heading):
    """The city's cab: midnight violet, a pink tube along its sides and a lit sign on its roof."""
    tube = [rect(-2.3, 0.46, 4.6, 0.15, CAB_NEON, 0.07, stroke=None),
            rect(-2.2, 0.5, 4.4, 0.05, tint(CAB_NEON, 0.6), 0.02, stroke=None)]
    s = _vehicle(heading, NIGHT_CAB, 5, (-1.7, 1.2, -1.15, 0.55), 1.5, tube)
    s.slab(-0.55, -0.5, 1.58, 1.1, 0.35, 0.28, CAB_SIGN, 0.12)
    letters = [rect(-0.36 + 0.2 * i, 1.66, 0.12, 0.12, INK, 0.02, stroke=None) for i in range(4)]
    for face, y in ((s.front, -0.15), (s.back, -0.5)):
        face(y, letters)
    return s.drawing()


def limousine(heading):
    """The rich man's car: long and black, tinted glass, gold along its waist and round its roof."""
    pinstripe = [rect(-3.2, 0.78, 6.4, 0.05, GOLD, stroke=None),
                 rect(-0.2, 0.45, 0.4, 0.12, GOLD, 0.04, stroke=None)]
    s = _vehicle(heading, LIMOUSINE, 7.4, (-2.9, 2.0, -2.5, 1.45), 1.45, pinstripe, TINTED)
    s.ball(0, 3.62, 0.9, 0.09, GOLD)  # The mascot on its bonnet.
    return s.drawing()


def car_glow(color, length):
    """The light that a neon-trimmed car throws on the road at night, centred on the car."""
    halo = Gradient(color, color, True, 0)
    return ellipse(0, 0, length * 46, length * 18, halo, stroke=None, opacity=0.75)


def sign_glow(sign):
    """The haze round a lit roof sign, drawn over the car and placed as the car is; faint enough
    that the sign's letters show through."""
    return ellipse(0, -176, 58, 40, Gradient(sign, sign, True, 0), stroke=None, opacity=0.6)
