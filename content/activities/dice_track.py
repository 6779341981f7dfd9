"""The rich man's road: 36 squares that the pawn walks one way, the dice and the pawn. A square
pays diamonds, ad-skip tickets or a keepsake, moves the pawn on, rolls again, or is empty; the
double door, an empty square with a multiple above 1, turns the road pink, and the squares after it
pay their own multiples.

The road climbs up the panel in blocks of twelve squares, each block the same winding stretch, with
garlands across it that change colours past the double door. The panel places its squares where
`square_in_block` does (activity_rich_man_ui.cpp keeps the same curve)."""

import math

from drawing import Picture, circle, ellipse, group, polygon, rect, star, stroke
from drawing.palette import GOLD, INK, WHITE
from rigs.keys import Keys
from rigs.rig import Rig

# (kind, amount or piece or squares, multiple). "Dice" with -1 rolls again.
SQUARES = [
    ("Diamond", 5, 1), ("None", 0, 1), ("SkipAds", 1, 1), ("Diamond", 5, 1), ("Dice", 2, 1),
    ("Diamond", 10, 1), ("None", 0, 1), ("SkipAds", 1, 1), ("Dice", -1, 1), ("Diamond", 10, 1),
    ("Furniture", 429, 1), ("Diamond", 5, 1),
    ("None", 0, 2),  # The double door.
    ("Diamond", 5, 2), ("SkipAds", 1, 2), ("None", 0, 1), ("Diamond", 10, 2), ("Dice", 3, 1),
    ("Diamond", 5, 2), ("SkipAds", 1, 2), ("Dice", -1, 1), ("Diamond", 10, 2), ("None", 0, 1),
    ("Furniture", 431, 1), ("Diamond", 10, 2), ("SkipAds", 2, 2), ("Dice", 2, 1),
    ("Diamond", 15, 2), ("None", 0, 1), ("SkipAds", 1, 2), ("Diamond", 10, 2), ("Dice", -1, 1),
    ("Diamond", 15, 2), ("SkipAds", 2, 2), ("Diamond", 20, 2), ("Furniture", 438, 1),
]
KINDS = {"Diamond": "Diamond", "SkipAds": "SkipAds", "Furniture": "Furniture",
         "Dice": "ChessDice", "None": "None"}

TEXTS = {
    "ActivityRichManUI_Title": ("大富翁之路", "Rich Man's Road"),
    "ActivityRichManUI_Bu": ("步", " squares"),
    "ActivityRichManUI_Rolls": ("可掷骰子：{0}", "Rolls: {0}"),
    "ActivityRichManUI_Roll": ("掷骰子", "Roll"),
    "ActivityRichManUI_About": ("活动期间每看3次视频得1次掷骰子机会，每天最多10次。走过双倍门后奖励翻倍！",
                                "Every 3 videos during the event give a roll, ten a day at most. "
                                "Past the double door, rewards are doubled!"),
    "ActivityRichManUI_Again": ("再掷一次", "Roll again"),
    "ActivityRichManUI_Double": ("双倍门", "Double door"),
}


BLOCK_WIDTH, BLOCK_HEIGHT = 836, 1850
SQUARES_IN_BLOCK = 12
GARLAND_HEIGHTS = (660, 1270)  # above a block's bottom, between its three rows of squares


def square_in_block(position):
    """Where square 1-12 of a block stands: x from the block's middle, y up from its bottom."""
    k = position - 1
    return (280 * math.sin(2 * math.pi * (k - 3) / SQUARES_IN_BLOCK), 120 + 145 * k + 40 * (k // 4))


def _road():
    """The winding road under a block's squares, running on into the blocks below and above."""
    points = [square_in_block(p) for p in range(1, SQUARES_IN_BLOCK + 1)]
    below = square_in_block(SQUARES_IN_BLOCK)
    above = square_in_block(1)
    points = [(below[0], below[1] - BLOCK_HEIGHT)] + points + [(above[0], above[1] + BLOCK_HEIGHT)]
    svg = [(BLOCK_WIDTH / 2 + x, BLOCK_HEIGHT - y) for x, y in points]
    line = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in svg)
    edge = stroke(line, "#E2C58F", width=96)
    body = stroke(line, "#FFF4D8", width=78)
    dashes = [circle(x, y, 6, "#E9D3A6", stroke=None) for (ax, ay), (bx, by) in zip(svg, svg[1:])
              for x, y in [((ax + bx) / 2, (ay + by) / 2)]]
    # The road crosses water: ripples and lily pads in the bends it leaves open.
    water = []
    for i, (x, y) in enumerate([(120, 1700), (700, 1480), (150, 1120), (690, 820), (110, 420),
                                (720, 180), (400, 980), (430, 300)]):
        near = min(math.hypot(x - px, y - py) for px, py in svg)
        if near < 130:
            continue
        if i % 2:
            water.append(group(ellipse(x, y, 34, 22, "#6DB86A", width=3),
                               polygon([(x, y), (x + 34, y - 8), (x + 30, y + 8)], "#78CBEE",
                                       stroke=None)))
        else:
            water.append(stroke(f"M{x - 40} {y} Q{x - 20} {y - 12} {x} {y} T{x + 40} {y}",
                                "#FFFFFF", width=5, opacity=0.7))
    return Picture(group(*water, edge, body, *dashes), size=(BLOCK_WIDTH, BLOCK_HEIGHT))


def _garland(colours):
    """A string of pennants across the road."""
    string = stroke("M0 18 Q418 96 836 18", "#8A6A4A", width=5)
    flags = []
    for i in range(13):
        t = (i + 0.5) / 13
        x = 836 * t
        y = 18 + 2 * 78 * t * (1 - t)  # on the string's curve
        colour = colours[i % len(colours)]
        flags.append(polygon([(x - 22, y), (x + 22, y), (x, y + 52)], colour, r=4))
    return Picture(group(string, *flags), size=(836, 130))


def dice():
    """The die, which tumbles and lands on the face of its clip: "sz1" to "sz6"."""
    rig = Rig("Rigs/UI/RichManDice")
    rig.bone("cube")
    pips = {1: [(0, 0)], 2: [(-22, -22), (22, 22)], 3: [(-22, -22), (0, 0), (22, 22)],
            4: [(-22, -22), (22, -22), (-22, 22), (22, 22)],
            5: [(-22, -22), (22, -22), (0, 0), (-22, 22), (22, 22)],
            6: [(-22, -24), (22, -24), (-22, 0), (22, 0), (-22, 24), (22, 24)]}
    faces = {f"face{n}": group(rect(-50, -50, 100, 100, WHITE, r=20),
                               *(circle(x, y, 9, "#EF6F61" if n == 1 else INK, stroke=None)
                                 for x, y in spots)) for n, spots in pips.items()}
    rig.bone("face", parent="cube")
    rig.slot("face", shown="face1")
    rig.skin("default", {"face": faces})
    for n in range(1, 7):
        tumble = [f"face{(n + k) % 6 + 1}" for k in range(5)] + [f"face{n}"]
        rig.clip(f"sz{n}", 0.9, {"cube.rotate": Keys([0, 200, 340, 360]),
                                 "cube.scale": Keys([0.6, 1.2, 0.9, 1]),
                                 "face.show": Keys(tumble)})
    return rig


def pawn():
    """The rich man's pawn, which hops from square to square ("qizi")."""
    rig = Rig("Rigs/UI/RichManPawn")
    rig.bone("body")
    rig.part("shadow", ellipse(0, 0, 34, 10, INK, stroke=None, opacity=0.25))
    rig.part("piece", group(polygon([(-26, 0), (-12, -54), (12, -54), (26, 0)], GOLD, r=8),
                            circle(0, -70, 24, GOLD), star(0, -70, 10, WHITE, stroke=None),
                            rect(-32, -8, 64, 12, "#C8962E", r=6)), parent="body")
    rig.clip("qizi", 0.4, {"body.y": Keys([0, 0.45, 0]), "body.scale-y": Keys([0.85, 1.08, 1])})
    return rig


def build(out):
    rows = [{"id": index + 1, "BonusType": KINDS[kind], "BonusParam": param, "Multiple": multiple}
            for index, (kind, param, multiple) in enumerate(SQUARES)]
    out.rows("ActivityRichMan", rows)
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
    dice().write(out)
    pawn().write(out)
    out.picture("UI/RichMan/Road", _road())
    out.picture("UI/RichMan/Garland", _garland(["#5FB4E5", "#8FD26A", "#F6C64F", "#F29B5B"]))
    out.picture("UI/RichMan/GarlandDouble", _garland(["#F393B7", "#F6C64F", "#EF6F61", "#FFFFFF"]))
