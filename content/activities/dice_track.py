"""The rich man's road: 36 squares that the pawn walks one way, the dice and the pawn. A square
pays diamonds, ad-skip tickets or a keepsake, moves the pawn on, rolls again, or is empty; the
double door, an empty square with a multiple above 1, turns the road pink, and the squares after it
pay their own multiples."""

from drawing import Picture, circle, ellipse, group, polygon, rect, star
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
