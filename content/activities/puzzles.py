"""The jigsaw's three pictures, each in six pieces behind six tasks, and the keepsake that each
finished picture gives. A picture is drawn once; its pieces are cut from it in two rows of three,
its grey copy lies under them, and each seam is the strip of the picture across the join of two
pieces, which closes the gap once both are revealed."""

from compiler.errors import ContentError
from drawing import Gradient, Picture, circle, clip, ellipse, group, line, polygon, rect, star
from drawing.color import mix
from drawing.palette import BRICK, GLASS, GOLD, GRASS, LEAF, PAVING, STONE, WATER, WHITE, WOOD
from drawing.vector import Drawing
from rigs.keys import Keys
from rigs.rig import Rig

PIECE = 250  # Each piece is square.
COLUMNS, ROWS = 3, 2
WIDTH, HEIGHT = PIECE * COLUMNS, PIECE * ROWS
SEAM = 34  # The width of the strip across a join.
FOLDER = "Common/Activity/Puzzle/"
# The joins of the seams, in order: (0,1), (1,2), (3,4), (4,5).
JOINS = ((0, 1), (1, 2), (3, 4), (4, 5))


def _windows(x, y, w, h, colour=GLASS):
    return group(*(rect(x + 14 + col * 34, y + 16 + row * 40, 20, 24, colour, r=3)
                   for row in range(int((h - 24) // 40)) for col in range(int((w - 20) // 34))))


def _house(x, w, h, wall, roof):
    top = HEIGHT - 60 - h
    return group(rect(x, top, w, h, wall, r=4), _windows(x, top, w, h),
                 polygon([(x - 10, top + 4), (x + w / 2, top - 46), (x + w + 10, top + 4)], roof,
                         r=4))


def _tree(x, y, size=1.0):
    return group(rect(x - 7 * size, y - 10, 14 * size, 50 * size, WOOD, r=3),
                 circle(x, y - 30 * size, 38 * size, LEAF),
                 circle(x - 22 * size, y - 12 * size, 26 * size, mix(LEAF, "#FFFFFF", 0.15)))


def town_square():
    sky = rect(0, 0, WIDTH, HEIGHT, Gradient("#9ED8F5", "#E6F6FF"), stroke=None)
    sun = circle(640, 90, 46, GOLD)
    ground = rect(0, HEIGHT - 70, WIDTH, 70, PAVING, stroke=None)
    tower = group(rect(330, 110, 90, 330, STONE, r=4),
                  polygon([(318, 116), (375, 40), (432, 116)], BRICK, r=4),
                  circle(375, 175, 32, WHITE), line([(375, 175), (375, 152)]),
                  line([(375, 175), (392, 182)]), rect(355, 360, 40, 80, WOOD, r=6))
    houses = group(_house(30, 130, 200, "#F7C9A0", BRICK), _house(180, 120, 260, "#BFE0C2", "#7DA66F"),
                   _house(460, 130, 230, "#F5E1A8", "#D98B5B"), _house(610, 120, 170, "#D9C7F0", "#8A77B8"))
    fountain = group(ellipse(375, 470, 110, 22, WATER), ellipse(375, 462, 60, 12, GLASS))
    return group(sky, sun, houses, tower, ground, fountain, _tree(120, 440, 0.8), _tree(650, 440, 0.9))


def harbour():
    sky = rect(0, 0, WIDTH, HEIGHT, Gradient("#FFC89A", "#FFE9C9"), stroke=None)
    sun = circle(150, 140, 58, "#FFB35C", stroke=None)
    sea = rect(0, 300, WIDTH, HEIGHT - 300, Gradient("#5FB8E0", "#2E86B8"), stroke=None)
    waves = group(*(line([(x, y), (x + 40, y)], WHITE, width=4)
                    for x, y in ((60, 360), (300, 420), (520, 380), (640, 460), (120, 470))))
    hull = polygon([(300, 300), (560, 300), (520, 360), (340, 360)], "#B4553F", r=6)
    masts = group(line([(380, 300), (380, 120)], "#5B4636", width=6),
                  line([(480, 300), (480, 150)], "#5B4636", width=6))
    sails = group(polygon([(386, 130), (386, 285), (460, 285)], WHITE, r=4),
                  polygon([(486, 160), (486, 285), (545, 285)], WHITE, r=4),
                  polygon([(374, 130), (374, 250), (320, 250)], "#F2E8D8", r=4))
    flag = polygon([(380, 120), (410, 128), (380, 138)], "#EF6F61")
    pier = group(rect(560, 280, 190, 30, WOOD, r=3),
                 *(rect(580 + i * 45, 310, 12, 70, "#96684A", r=2) for i in range(4)))
    lighthouse = group(polygon([(660, 280), (680, 110), (710, 110), (730, 280)], WHITE, r=4),
                       rect(672, 170, 48, 22, "#EF6F61", stroke=None), rect(676, 82, 38, 30, GOLD, r=4))
    gulls = group(*(line([(x - 14, y), (x, y + 8), (x + 14, y)], width=4)
                    for x, y in ((250, 80), (290, 110), (560, 70))))
    return group(sky, sun, sea, waves, pier, lighthouse, hull, masts, sails, flag, gulls)


def park():
    sky = rect(0, 0, WIDTH, HEIGHT, Gradient("#8FD0F5", "#D8F0FF"), stroke=None)
    hills = group(ellipse(160, 470, 330, 150, GRASS, stroke=None),
                  ellipse(620, 490, 360, 170, mix(GRASS, LEAF, 0.4), stroke=None))
    clouds = group(*(group(circle(x, y, 30, WHITE, stroke=None), circle(x + 34, y - 8, 36, WHITE, stroke=None),
                           circle(x + 70, y, 28, WHITE, stroke=None)) for x, y in ((70, 90), (520, 60))))
    balloon = group(ellipse(420, 170, 92, 110, "#EF6F61"),
                    ellipse(420, 170, 40, 110, GOLD),
                    line([(360, 250), (398, 330)]), line([(480, 250), (442, 330)]),
                    rect(392, 330, 56, 44, WOOD, r=6))
    path_ = polygon([(330, HEIGHT), (380, 380), (420, 380), (520, HEIGHT)], PAVING, stroke=None)
    pond = ellipse(640, 430, 80, 26, WATER)
    flowers = group(*(star(x, y, 10, colour) for x, y, colour in (
        (120, 440, "#F59ACF"), (170, 470, GOLD), (250, 450, WHITE), (560, 470, "#F59ACF"),
        (700, 470, GOLD))))
    bench = group(rect(200, 395, 90, 14, WOOD, r=3), rect(205, 409, 8, 22, "#96684A"),
                  rect(277, 409, 8, 22, "#96684A"))
    return group(sky, clouds, hills, path_, pond, _tree(90, 380), _tree(690, 360, 1.1), bench,
                 flowers, balloon)


# id, name, the picture, its six tasks (ActivityMission rows), the keepsake it gives.
PUZZLES = [
    (1, "Square", town_square, (104, 108, 103, 102, 112, 101), 430),
    (2, "Harbour", harbour, (106, 111, 110, 107, 109, 105), 434),
    (3, "Park", park, (114, 115, 116, 117, 118, 113), 440),
]


def _grey(colour):
    if not isinstance(colour, str) or not colour.startswith("#"):
        return colour
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    value = round(0.3 * r + 0.59 * g + 0.11 * b)
    return mix(f"#{value:02X}{value:02X}{value:02X}", "#EFE6D6", 0.45)


def greyed(drawing):
    def fill(value):
        return Gradient(_grey(value.start), _grey(value.end), value.radial,
                        value.end_opacity) if isinstance(value, Gradient) else _grey(value)
    return Drawing(shape._replace(fill=fill(shape.fill), stroke=_grey(shape.stroke))
                   for shape in drawing.shapes)


def _cell(index):
    return (index % COLUMNS) * PIECE, (index // COLUMNS) * PIECE


def piece(drawing, index):
    x, y = _cell(index)
    window = rect(x, y, PIECE, PIECE, WHITE)
    cut = clip(drawing, window).move(-x, -y)
    frame = rect(3, 3, PIECE - 6, PIECE - 6, None, r=10, stroke=WHITE, width=6)
    return Picture(group(cut, frame), size=(PIECE, PIECE))


def seam(drawing, join):
    """The strip across the join, with no outlines of its own, so that it reads as the picture."""
    x, y = _cell(join[1])
    strip = rect(x - SEAM / 2, y + 6, SEAM, PIECE - 12, WHITE)
    cut = clip(drawing, strip).move(-(x - SEAM / 2), -(y + 6))
    flat = Drawing(shape._replace(stroke=None) for shape in cut.shapes)
    return Picture(flat, size=(SEAM, PIECE - 12))


def _chest_body(lid, body, band):
    return group(rect(-56, -14, 112, 64, body, r=10), rect(-56, -14, 112, 14, band, stroke=None),
                 rect(-10, -4, 20, 26, GOLD, r=4)), group(rect(-60, -50, 120, 40, lid, r=14),
                                                          rect(-10, -50, 20, 40, band, stroke=None))


def chest():
    """A chest on the jigsaw's bar: grey while its picture is unfinished ("xh_bai"), green and
    bobbing once it can be opened ("xh_lv"), which its unlocking ("rc") pops into."""
    rig = Rig("Rigs/UI/PuzzleChest")
    rig.bone("box")
    rig.bone("lid", parent="box", at=(0, 0.1))
    grey_body, grey_lid = _chest_body("#D8D2C6", "#C9C1B2", "#B0A795")
    green_body, green_lid = _chest_body("#8FD26A", "#6DB83F", GOLD)
    rig.part("glow", circle(0, 0, 80, "#FFF1A8", stroke=None, opacity=0.7), parent="box")
    rig.part("grey", grey_body, parent="box")
    rig.part("grey_lid", grey_lid.move(0, 10), parent="lid")
    rig.part("green", green_body, parent="box")
    rig.part("green_lid", green_lid.move(0, 10), parent="lid")
    grey = {"grey.alpha": Keys([1, 1]), "grey_lid.alpha": Keys([1, 1]),
            "green.alpha": Keys([0, 0]), "green_lid.alpha": Keys([0, 0]), "glow.alpha": Keys([0, 0])}
    green = {"grey.alpha": Keys([0, 0]), "grey_lid.alpha": Keys([0, 0]),
             "green.alpha": Keys([1, 1]), "green_lid.alpha": Keys([1, 1])}
    rig.clip("xh_bai", 1, grey)
    rig.clip("xh_lv", 1.2, {**green, "box.y": Keys([0, -0.06, 0]), "glow.alpha": Keys([0.6, 1, 0.6])})
    rig.clip("rc", 0.5, {**green, "box.scale": Keys([0.4, 1.25, 1]), "lid.rotate": Keys([0, -20, 0]),
                         "glow.alpha": Keys([0, 1])})
    return rig


def flag():
    """The flag on a piece whose task is done: it springs up ("rc") and waves ("xh")."""
    rig = Rig("Rigs/UI/PuzzleFlag")
    rig.bone("pole")
    rig.bone("cloth", parent="pole", at=(0.04, 0.7))
    rig.part("stick", rect(-4, -80, 8, 84, "#96684A", r=3), parent="pole")
    rig.part("banner", group(polygon([(0, 0), (56, 14), (0, 30)], "#EF6F61", r=4),
                             star(18, 15, 8, GOLD, stroke=None)), parent="cloth")
    rig.clip("rc", 0.4, {"pole.scale": Keys([0.1, 1.2, 1])})
    rig.clip("xh", 1.2, {"cloth.rotate": Keys([0, 8, 0]), "cloth.scale": Keys([1, 0.9, 1])})
    return rig


def build(out):
    chest().write(out)
    flag().write(out)
    rows = []
    for id_, name, draw, tasks, reward in PUZZLES:
        if len(tasks) != COLUMNS * ROWS:
            raise ContentError(f"puzzle {id_} has {len(tasks)} tasks, not {COLUMNS * ROWS}")
        drawing = draw()
        out.picture(f"{FOLDER}{name}_Grey", Picture(greyed(drawing), size=(WIDTH, HEIGHT)))
        out.picture(f"{FOLDER}{name}", Picture(drawing, size=(WIDTH, HEIGHT)))
        for index in range(COLUMNS * ROWS):
            out.picture(f"{FOLDER}{name}_Piece{index}", piece(drawing, index))
        for index, join in enumerate(JOINS):
            out.picture(f"{FOLDER}{name}_Seam{index}", seam(drawing, join))
        rows.append({"id": id_, "PieceMissions": list(tasks), "BgGreyName": f"{name}_Grey",
                     "PieceNames": [f"{name}_Piece{i}" for i in range(COLUMNS * ROWS)],
                     "ConnectionNames": [f"{name}_Seam{i}" for i in range(len(JOINS))],
                     "RewardType": "Furniture", "RewardParams": [reward, 1]})
    out.rows("ActivityPuzzle", rows)
