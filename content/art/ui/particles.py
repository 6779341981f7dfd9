"""The small pictures that particle effects throw about. The white ones are tinted in use."""

from drawing import Picture, arc, circle, ellipse, path, rect, star, stroke, union
from drawing.palette import COIN, WHITE


def _puff():
    lobes = [(40, 70, 26), (62, 46, 30), (90, 62, 26), (74, 84, 24), (50, 86, 20)]
    cloud = union(*(circle(x, y, r, "#FFFDF6") for x, y, r in lobes), width=3, color="#DCCBAE")
    return cloud + arc(70, 72, 24, 20, 110, "#F0E4CC", 6)


def _sparkle():
    outline = "M64 6 Q70 58 122 64 Q70 70 64 122 Q58 70 6 64 Q58 58 64 6 Z"
    return path(outline, "#FFF6C2", stroke="#F4B93C", width=4) + circle(64, 64, 9, WHITE, stroke=None)


def _suds():
    return (circle(64, 64, 54, "#DDF4FC", stroke="#7CC4E4", width=8)
            + ellipse(46, 44, 15, 11, WHITE, stroke=None))


def build(out):
    drawings = {
        "Puff": _puff(),
        "Sparkle": _sparkle(),
        "Suds": _suds(),
        "Star": star(64, 68, 58, COIN, inner=0.54, r=7, stroke="#C98A1E", width=6)
                + ellipse(54, 54, 9, 7, "#FFF3B8", stroke=None),
        "Ring": circle(64, 64, 58, None, stroke=WHITE, width=5),
        "Chip": rect(20, 36, 88, 56, WHITE, r=12, stroke=None),
        "Streamer": stroke("M14 80 Q38 24 64 64 Q90 104 114 48", WHITE, 24),
    }
    for name, drawing in drawings.items():
        out.picture(f"Fx/{name}", Picture(drawing, size=(128, 128), pivot=(64, 64)))
