"""The deed of a new room, in the room panel: the fingerprint pad that the player holds to sign,
and the seal that lands on the deed once the print is taken.

The pad's clips are named as the panel asks for them: it rests grey, scans while held, goes back to
grey when let go too soon and turns red when the print is taken. Its events "Text_off" and
"Text_on" fade the caption under it out as a scan starts and in again when it is cut short."""

from drawing import arc, circle, group, polygon, rect, stroke
from drawing.palette import WHITE
from rigs import Rig

GREY, RED = "#9AA3AD", "#D64541"
SCAN = "#5FC4C9"


def _print(colour):
    """A fingertip's whorl: arcs round a centre, broken here and there as a real print is."""
    lines = []
    for i, radius in enumerate(range(14, 96, 12)):
        gap = 30 + (i * 47) % 70
        lines.append(arc(0, 6, radius, gap, 360 - 20 + gap / 3, colour, width=7))
    lines.append(stroke("M-6 10Q0 -4 8 8", colour, width=7))
    return group(*lines).scale(1, 1.22)


def _pad():
    return group(circle(0, 0, 150, "#F5F1E8", stroke="#C9C1B0", width=6),
                 circle(0, 0, 132, WHITE, stroke="#E3DDD0", width=3))


def fingerprint_rig():
    rig = Rig("Rigs/UI/Fingerprint")
    rig.part("pad", _pad())
    rig.part("print", {"grey": _print(GREY), "red": _print(RED)}, parent="pad")
    rig.part("scan", rect(-118, -6, 236, 12, SCAN, 6, stroke=None), parent="pad", at=(0, -1.1))
    rig.clip("Fingersc_Grey", 1.6, {"print.show": {0: "grey"}, "scan.alpha": {0: 0},
                                    "print.scale": [1, 1.03, 1]})
    rig.clip("Fingersc_Scanning", 1.6, {"print.show": {0: "grey"}, "scan.alpha": {0: 1},
                                        "scan.y": {0: 0, 0.8: 2.2, 1.6: 0},
                                        "pad.scale": {0: 1, 0.15: 0.96}},
             events=[(0.05, "Text_off")])
    rig.clip("Fingersc_Grey_Cancel", 0.3, {"print.show": {0: "grey"}, "scan.alpha": [1, 0],
                                          "pad.scale": [0.96, 1]}, events=[(0.1, "Text_on")])
    rig.clip("Fingersc_Red_Cancel", 0.4, {"print.show": {0: "red"}, "scan.alpha": [1, 0],
                                         "pad.scale": {0: 0.96, 0.2: 1.08, 0.4: 1}})
    rig.clip("Fingersc_Red", 1.2, {"print.show": {0: "red"}, "scan.alpha": {0: 0},
                                   "print.alpha": [1, 0.7, 1]})
    return rig


def _seal():
    """A round red seal with a house on it."""
    house = group(polygon([(-52, -4), (0, -50), (52, -4)], RED, 6),
                  rect(-36, -6, 72, 52, RED, 4), rect(-12, 16, 24, 30, "#F9E1DD", 3, stroke=None))
    return group(circle(0, 0, 110, None, stroke=RED, width=12),
                 circle(0, 0, 88, None, stroke=RED, width=4), house.move(0, 4))


def stamp_rig():
    rig = Rig("Rigs/UI/ContractStamp")
    rig.part("seal", _seal(), rotate=-12)
    rig.clip("Inku_ani", 0.6, {"seal.scale": {0: 2.6, 0.35: 0.92, 0.6: 1},
                               "seal.alpha": {0: 0, 0.2: 1}, "seal.rotate": [-20, 0]},
             ease="OutQuad")
    return rig


def build(out):
    fingerprint_rig().write(out)
    stamp_rig().write(out)
