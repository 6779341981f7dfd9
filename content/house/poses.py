"""The icons of the figure pose editor's wheel: the two basic poses of people (standing, sitting),
the five of pets (sitting, lying, walking, asleep, playing), and a star for every further pose,
which the wheel numbers. Drawn white, so that the wheel can grey the ones not chosen."""

from art.ui.icons import icon
from drawing import circle, ellipse, group, path, polygon, rect, star, stroke
from drawing.palette import WHITE

INK = "#5A4A3A"


def _body(*parts):
    return group(*parts)


def _head(x, y, r=15):
    return circle(x, y, r, WHITE, stroke=INK, width=5)


def standing():
    return _body(_head(0, -38), rect(-16, -20, 32, 44, WHITE, 12, stroke=INK, width=5),
                 rect(-14, 22, 11, 30, WHITE, 5, stroke=INK, width=5),
                 rect(3, 22, 11, 30, WHITE, 5, stroke=INK, width=5))


def sitting():
    chair = group(rect(14, -16, 10, 62, "#E9C799", 4, stroke=INK, width=4),
                  rect(-26, 14, 50, 10, "#E9C799", 4, stroke=INK, width=4))
    return _body(chair, _head(-4, -34), rect(-20, -18, 30, 36, WHITE, 12, stroke=INK, width=5),
                 rect(-34, 8, 30, 12, WHITE, 5, stroke=INK, width=5),
                 rect(-36, 8, 11, 34, WHITE, 5, stroke=INK, width=5))


def _pet_head(x, y):
    ears = [polygon([(x - 14, y - 6), (x - 10, y - 24), (x - 2, y - 12)], WHITE, 2, stroke=INK,
                    width=4),
            polygon([(x + 14, y - 6), (x + 10, y - 24), (x + 2, y - 12)], WHITE, 2, stroke=INK,
                    width=4)]
    return group(*ears, circle(x, y, 15, WHITE, stroke=INK, width=5))


def pet_sitting():
    return group(ellipse(0, 18, 26, 30, WHITE, stroke=INK, width=5), _pet_head(0, -20),
                 stroke("M24 34Q46 30 40 8", INK, width=5))


def pet_lying():
    return group(ellipse(6, 24, 40, 18, WHITE, stroke=INK, width=5), _pet_head(-30, 6),
                 stroke("M44 30Q58 24 54 10", INK, width=5))


def pet_walking():
    legs = [rect(x, 26, 9, 24, WHITE, 4, stroke=INK, width=4) for x in (-26, -12, 10, 24)]
    return group(*legs, ellipse(0, 18, 38, 18, WHITE, stroke=INK, width=5), _pet_head(-34, -6),
                 stroke("M36 12Q52 -4 46 -18", INK, width=5))


def pet_asleep():
    return group(ellipse(0, 22, 38, 22, WHITE, stroke=INK, width=5),
                 path("M-20 14Q0 28 20 14", None, stroke=INK, width=4),
                 stroke("M18 -34H34L18 -18H34", INK, width=4), stroke("M-6 -22H4L-6 -12H4", INK,
                                                                     width=3))


def pet_playing():
    return group(ellipse(-4, 20, 30, 22, WHITE, stroke=INK, width=5), _pet_head(-8, -18),
                 circle(34, 30, 14, "#EF6F61", stroke=INK, width=4),
                 stroke("M22 26Q34 16 46 26", WHITE, width=3))


def further():
    return star(0, 0, 46, WHITE, stroke=INK, width=5, r=4)


ICONS = {"Renter0": standing, "Renter1": sitting, "Pet0": pet_sitting, "Pet1": pet_lying,
         "Pet2": pet_walking, "Pet3": pet_asleep, "Pet4": pet_playing, "Star": further}


def build(out):
    for name, draw in ICONS.items():
        out.picture(f"UI/House/Pose/{name}", icon(draw()))
