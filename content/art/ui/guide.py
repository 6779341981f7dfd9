"""The tutorial's finger, its ring and dot, and the two who speak in it."""

from art.ui.people import finger
from drawing import Picture, circle, geometry, group, polygon, rect
from drawing.vector import Drawing, Shape
from drawing.palette import TAB, WHITE
from people.cast import LANDLADY, RICH_MAN
from people.figure import portrait

# Where the fingertip lies in its picture, which the template uses as the pivot.
FINGER_SIZE, FINGERTIP = (170, 190), (43, 14)


def _speaker(look):
    """Standing at the dialogue's left edge, from the knees up."""
    return Picture(portrait(look).scale(2.3).move(215, 640), size=(430, 560), line=5)


def build(out):
    hand = finger().scale(1.4).move(FINGERTIP[0] + 16.8, FINGERTIP[1] + 81.2)
    out.picture("UI/Guide/Finger", Picture(hand, size=FINGER_SIZE, line=5))
    ring = group(circle(95, 95, 62, WHITE, stroke=None, opacity=0.18),
                 circle(95, 95, 78, None, stroke=WHITE, width=7),
                 circle(95, 95, 88, None, stroke=TAB, width=4, opacity=0.8))
    out.picture("UI/Guide/Ring", Picture(ring, size=(190, 190)))
    out.picture("UI/Guide/Dot", Picture(polygon([(4, 4), (40, 4), (22, 32)], TAB, 4), size=(44, 36),
                                        line=4))
    # Stretched over the screen and tinted by the step's darkness.
    out.picture("UI/Guide/Shade", Picture(rect(0, 0, 16, 16, WHITE, stroke=None), size=(16, 16)))
    # The dark's edge around the hole over the finger's object: solid for its outer 20, then clear
    # inside rounded corners. The outer square reaches past the picture, so that its edge is whole.
    outer = geometry.rounded([(-4, -4), (132, -4), (132, 132), (-4, 132)], 0)
    inner = geometry.rounded([(20, 20), (108, 20), (108, 108), (20, 108)], 32)
    edge = Drawing([Shape((outer, inner), WHITE, stroke=None)])
    out.picture("UI/Guide/Hole", Picture(edge, size=(128, 128), slice=56))
    # One of the three that rise over a piece held in the decoration editor.
    chevron = polygon([(6, 40), (40, 8), (74, 40), (74, 58), (40, 28), (6, 58)], TAB, 4)
    out.picture("UI/Guide/Arrow", Picture(chevron, size=(80, 64), line=4))
    out.picture("UI/Guide/Landlady", _speaker(LANDLADY))
    out.picture("UI/Guide/Investor", _speaker(RICH_MAN))
