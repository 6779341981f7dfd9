"""The board's piece, a round-headed pawn that hops, and its die, which tumbles and shows a face."""

from drawing import circle, ellipse, group, polygon, rect
from drawing.color import shade
from drawing.palette import BLUE, CLOSE, INK, SKIN, WHITE
from rigs import Keys, Rig

PIECE = "Rigs/Chess/Piece"
DIE = "Rigs/Chess/Die"
HOPS = {"up": 0.42, "go": 0.5, "change": 0.55}
THROW = 28 / 30  # The die's flight, 28 frames at 30 a second.

PIPS = {1: [(0, 0)], 2: [(-18, -18), (18, 18)], 3: [(-20, -20), (0, 0), (20, 20)],
        4: [(-18, -18), (18, -18), (-18, 18), (18, 18)],
        5: [(-20, -20), (20, -20), (0, 0), (-20, 20), (20, 20)],
        6: [(-18, -22), (18, -22), (-18, 0), (18, 0), (-18, 22), (18, 22)]}


def pawn():
    body = polygon([(-34, 0), (-22, -62), (22, -62), (34, 0)], BLUE, r=10)
    base = ellipse(0, 0, 42, 14, shade(BLUE, 0.75))
    head = group(circle(0, -88, 30, SKIN), circle(-10, -92, 4, INK, stroke=None),
                 circle(10, -92, 4, INK, stroke=None))
    cap = polygon([(-30, -100), (0, -130), (30, -100)], CLOSE, r=6)
    return group(base, body, head, cap)


def shadow():
    return ellipse(0, 0, 40, 12, "#5B463640", stroke=None)


def face(number):
    cube = rect(-40, -40, 80, 80, WHITE, 16)
    dots = [circle(x, y, 8, CLOSE if number == 1 else INK, stroke=None) for x, y in PIPS[number]]
    return group(cube, dots)


def piece_rig():
    rig = Rig(PIECE)
    rig.part("shadow", shadow())
    rig.bone("hop")
    rig.part("pawn", pawn(), parent="hop")
    rig.clip("idle", 1.4, {"pawn.scale-y": [1, 1.04, 1], "pawn.scale-x": [1, 0.98, 1]})
    for name, length in HOPS.items():
        tracks = {"pawn.scale-y": Keys({0: 1, 0.08: 0.8, 0.2: 1.12, length - 0.08: 1, length: 0.86}),
                  "pawn.scale-x": Keys({0: 1, 0.08: 1.15, 0.2: 0.92, length: 1.1}),
                  "shadow.scale": Keys({0: 1, length / 2: 0.7, length: 1})}
        if name == "change":
            tracks["pawn.rotate"] = Keys({0: 0, length / 2: 180, length: 360})
        rig.clip(name, length, tracks)
    return rig


def die_rig():
    rig = Rig(DIE)
    rig.part("cube", {str(n): face(n) for n in PIPS})
    for n in PIPS:
        faces = {0: str(n % 6 + 1), 0.15: str((n + 2) % 6 + 1), 0.3: str((n + 4) % 6 + 1),
                 0.45: str((n + 1) % 6 + 1), 0.6: str((n + 3) % 6 + 1), 0.75: str(n)}
        rig.clip(str(n), THROW, {"cube.show": faces, "cube.rotate": [0, 540, 720],
                                 "cube.scale": Keys({0: 0.6, THROW / 2: 1.3, THROW: 1})})
        rig.clip(f"{n}_xh", 1.2, {"cube.show": {0: str(n)}, "cube.y": [0, 0.08, 0]})
    return rig


def build(out):
    piece_rig().write(out)
    die_rig().write(out)
