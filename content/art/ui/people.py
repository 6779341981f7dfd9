"""Icons of faces, people and hands. Each fits 120 units, around the origin."""

from art.ui.finish import lit
from art.ui.treasure import heart
from drawing import circle, ellipse, group, path, rect, shade, stroke, union
from drawing.palette import BLUE, INK, ORANGE, PINK, RED, SKIN, WATER, WHITE, YELLOW

_EYES = ellipse(-19, -9, 6, 8, INK, stroke=None).paired()
_GRIN = path("M-22 11H22C20 42 -20 42 -22 11Z", "#A8483F", width=4) + \
    ellipse(0, 28, 10, 4.5, PINK, stroke=None)
_TEAR = path("M0 -14Q12 2 8 8T-8 8T0 -14Z", WATER, width=3)

# For each mood: the colour of the face, and its features.
MOODS = {
    "Happy": (YELLOW, stroke("M-29 -6Q-20 -22 -11 -6").paired() + _GRIN),
    "Smile": (YELLOW, _EYES + stroke("M-18 16Q0 34 18 16")),
    "Calm": (YELLOW, _EYES + stroke("M-14 22H14")),
    "Sad": ("#B5D8F2", group(_EYES, stroke("M-15 29Q0 14 15 29"), _TEAR.move(32, 12))),
    "Angry":
    ("#F7937F", group(_EYES,
                      stroke("M-31 -27L-10 -17").paired(), stroke("M-16 29Q0 13 16 29"))),
    "Love": (YELLOW, heart().styled(width=8).scale(0.27).move(-21, -12).paired() + _GRIN),
    "Sleepy":
    (YELLOW, stroke("M-29 -6Q-20 4 -11 -6").paired() + ellipse(0, 24, 7, 9, "#A8483F", width=4)),
    "Surprised": (YELLOW,
                  group(_EYES,
                        stroke("M-28 -26Q-20 -32 -12 -27", width=4).paired(),
                        ellipse(0, 23, 10, 12, "#A8483F", width=4))), }


def face(mood):
    color, features = MOODS[mood]
    cheeks = ellipse(-34, 10, 9, 6, RED, stroke=None, opacity=0.4).paired()
    return group(lit(circle(0, 0, 54, color)), cheeks, features)


def person(shirt=BLUE, hair="#7A5238"):
    return group(lit(path("M-42 54C-44 4 44 4 42 54Z", shirt), 5), ellipse(0, -16, 37, 35, SKIN),
                 path("M-38 -14C-44 -68 44 -68 38 -14Q20 -18 10 -33Q-8 -16 -38 -14Z", hair),
                 _EYES.scale(0.62).move(0, -1), stroke("M-6 5Q0 10 6 5", width=3.5),
                 ellipse(-23, 3, 6, 4, RED, stroke=None, opacity=0.4).paired())


def people():
    return person(ORANGE, "#4A4258").scale(0.76).move(24, -10) + person().scale(0.82).move(-20, 10)


def finger():
    """Points up; the fingertip is at (-12, -58)."""
    knuckles = [rect(x, y, 18, 44, WHITE, 9) for x, y in ((-2, -20), (13, -15), (27, -8))]
    hand = union(rect(-22, -55, 20, 80, WHITE, 10), knuckles, rect(-22, 0, 67, 42, WHITE, 19),
                 stroke("M-38 2L-14 29", WHITE, 19), width=4.5)
    return group(hand, stroke("M-1 -14V2M15 -11V4M30 -5V6", shade(WHITE, 0.72), 3.5),
                 rect(-19, 39, 58, 18, ORANGE, 7))


def thumb():
    fingers = [rect(6, y, 44 - i * 3, 18, SKIN, 9) for i, y in enumerate(range(-16, 40, 16))]
    return group(
        union(path("M-28 -6Q-8 -22 -6 -48C16 -58 20 -32 12 -14V50H-8L-28 42Z", SKIN), fingers,
              width=5), stroke("M26 1H46M26 17H43M26 33H40", shade(SKIN, 0.75), 3.5),
        rect(-54, -12, 27, 64, BLUE, 7))
