"""What hovers over someone whom the camera is following: an arrow, and an eye above it."""

from drawing import circle, ellipse, polygon
from drawing.palette import BLUE, INK, WHITE, YELLOW
from rigs import Rig


def build(out):
    arrow = Rig("Rigs/Gaze/Marker")
    arrow.part("arrow", polygon([(-22, -16), (22, -16), (0, 16)], YELLOW, 5))
    arrow.pop_clips(bob=0.06)
    arrow.write(out)

    eye = (ellipse(0, -22, 29, 19, WHITE) + circle(0, -22, 13, BLUE, width=2)
           + circle(0, -22, 6, INK, stroke=None) + circle(-4, -27, 3, WHITE, stroke=None))
    out.picture("Rigs/Gaze/Badge", eye)
