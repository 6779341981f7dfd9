"""Speech balloons, the faces at their corners, and the emotion icons."""

from art.ui import people, things
from art.ui.finish import lit
from drawing import Picture, circle, ellipse, group, line, polygon, rect, stroke, union
from drawing.palette import INK, ORANGE, PINK, RED, WHITE, WOOD


def _framed(drawing, size):
    return Picture(drawing.scale(size / 126).move(size / 2, size / 2), (size, size), line=5)


def _balloon(edge):
    return Picture(rect(3, 3, 90, 90, WHITE, 30, stroke=edge, width=4), (96, 96), slice=36)


def _tail():
    """Its top covers the balloon's outline."""
    return Picture(polygon([(5, 0), (35, 0), (35, 6), (20, 26), (5, 6)], WHITE, stroke=None) +
                   line([(4, 6), (20, 26), (36, 6)], INK, 4), (40, 30))


def _thought():
    return Picture(union(circle(68, 68, 64, WHITE), polygon([(50, 120), (86, 120), (68, 150)], WHITE, 3),
                         width=4), (136, 154))


def _pet(ears, fur, pleased):
    eyes = stroke("M-27 -2Q-19 -15 -11 -2" if pleased else "M-28 -12L-11 -4L-26 2").paired()
    mouth = stroke("M0 14Q-6 28 -15 19").paired() if pleased else stroke("M-12 29Q0 16 12 29")
    return group(ears.paired(), lit(ellipse(0, 6, 52, 46, fur)), eyes, mouth,
                 ellipse(0, 11, 7, 5, PINK, width=3))


def build(out):
    out.picture("UI/Talk/Balloon", _balloon(INK))
    out.picture("UI/Talk/PetBalloon", _balloon(WOOD))
    out.picture("UI/Talk/Tail", _tail())
    out.picture("UI/Talk/Thought", _thought())
    out.picture("UI/Talk/NoSuchThing", _framed(
        circle(0, 0, 54, None, stroke=RED, width=11) + line([(-38, -38), (38, 38)], RED, 11), 124))
    out.picture("UI/Talk/ThumbDown", _framed(people.thumb().rotate(180), 96))

    pointed = polygon([(-48, -8), (-46, -56), (-10, -34)], ORANGE, 5)
    floppy = ellipse(-48, -6, 14, 34, WOOD)
    for mood, face in (("Positive", "Happy"), ("Negative", "Sad")):
        pleased = mood == "Positive"
        out.picture(f"UI/Talk/Renter{mood}", _framed(people.face(face), 96))
        out.picture(f"UI/Talk/Cat{mood}", _framed(_pet(pointed, ORANGE, pleased), 96))
        out.picture(f"UI/Talk/Dog{mood}", _framed(_pet(floppy, "#F3DDB5", pleased), 96))

    # Something on one's mind, and a temper. Shops and amenities draw their own.
    out.picture("Emotion/qp_sj", _framed(things.mail(), 96))
    out.picture("Emotion/qp_sq", _framed(people.face("Angry"), 96))
