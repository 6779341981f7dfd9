"""The Nordic living room: pale birch, oatmeal wool and sage, with round peg legs and a little
pine-tree motif; and the sunny armchair that the landlord's first errand buys."""

from art import props
from decor import build_pieces, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, SLATE, WHITE, YELLOW
from house.sets.joinery import LOW, SEAT, doors, leafy, panel, peg_legs, pieces, shine
from house.sets.seats import sofa

BIRCH, OAT, SAGE, CHARCOAL = "#E9D3AE", "#E2D9C8", "#A9C2A2", "#6F757D"
MUSTARD, BLUE, RUST = "#E8B548", "#9DB6CC", "#D98C6A"
ARMCHAIR = 51  # what the landlord's first errand in the shop buys


def tree(x, z, size, color):
    """The set's motif: a little pine, drawn on a face in (x, z)."""
    return polygon([(x - size * 0.5, z), (x, z + size), (x + size * 0.5, z)], color,
                   stroke=None)


def basket(color, half, tall):
    """A woven basket standing on the floor, its rim at `tall`."""
    weave = shade(color, 0.75)
    body = path(f"M{-half} {-tall}H{half}L{half * 0.85} -2Q0 4 {-half * 0.85} -2Z", color, width=2.5)
    return group(body, [line([(-half * (0.86 + 0.14 * f), -tall * f), (half * (0.86 + 0.14 * f),
                                                                       -tall * f)], weave, 1.6)
                        for f in (0.25, 0.5, 0.75)],
                 ellipse(0, -tall, half, half * 0.4, "#7D5B41", width=2.5))


def _sunny_armchair(s, w, h):
    v = floor_view(s, w, h)
    sofa(v, 1.8, 1.6, 1, MUSTARD, BIRCH, arm="rolled", back="curved", legs="peg", x=0.1,
         pillows=[(1, OAT, RUST)])


def _sofa(s, w, h):
    v = floor_view(s, w, h)
    sofa(v, 3.8, 1.7, 3, OAT, BIRCH, arm="square", back="cushions", legs="peg", x=0.1,
         pillows=[(0.9, SAGE, None), (3.1, MUSTARD, WHITE)])


def _loveseat(s, w, h):
    v = floor_view(s, w, h)
    sofa(v, 2.7, 1.6, 2, SAGE, BIRCH, arm="slim", back="low", legs="peg", x=0.15,
         seam=shade(SAGE, 0.8), pillows=[(0.8, OAT, SAGE)])


def _corner_sofa(s, w, h):
    v = floor_view(s, w, h)
    sofa(v, 3.8, 1.6, 3, CHARCOAL, BIRCH, arm="track", back="cushions", legs="block", x=0.1)
    # The chaise runs forward from the right-hand seat.
    v.box(2.65, 1.6, 0.12, 1.05, 1.3, SEAT - 0.12, shade(CHARCOAL, 0.94), 0.1,
          top=tint(CHARCOAL, 0.1))
    v.box(3.7, 0.1, 0, 0.2, 2.8, 0.62, CHARCOAL, 0.04)
    for y in (2.7,):
        v.box(2.7, y, 0, 0.14, 0.14, 0.12, BIRCH)
    v.side(3.7, rect(1.8, 0.3, 0.9, 0.25, MUSTARD, 0.04, width=1.4))


def _lounge_chair(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 1.6, 1.7)
    # A bent birch frame, with a sling of canvas between its sides.
    for x in (0.25, 1.65):
        v.rod([(x, 1.7, 0), (x, 1.5, 0.42), (x, 0.45, 0.3), (x, 0.15, 1.0)], BIRCH, 9, 20)
        v.rod([(x, 1.5, 0.6), (x, 0.5, 0.6)], BIRCH, 8, 0)
    v.sheet([(0.3, 1.45, 0.42), (1.6, 1.45, 0.42), (1.6, 0.45, 0.3), (0.3, 0.45, 0.3)], OAT,
            stroke=INK, width=2)
    v.sheet([(0.3, 0.45, 0.3), (1.6, 0.45, 0.3), (1.6, 0.2, 0.95), (0.3, 0.2, 0.95)],
            tint(OAT, 0.2), stroke=INK, width=2)
    v.front(0.3, [line([(0.4 + i * 0.25, 0.33), (0.4 + i * 0.25, 0.9)], shade(OAT, 0.85), 2)
                  for i in range(5)])
    v.hang(0.95, 0.4, 0.7, rect(-22, -34, 44, 34, SAGE, 8, width=2))


def _wingback(s, w, h):
    v = floor_view(s, w, h)
    sofa(v, 1.8, 1.6, 1, BLUE, CHARCOAL, arm="rolled", back="wing", legs="turned", x=0.1)


def _pouf(s, w, h):
    """A round knitted pouf: plump sides, cables running up them and a button on top."""
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    knit = shade(OAT, 0.78)
    cables = [line([(x + dx, y), (x, y + 4), (x - dx, y)], knit, 1.6)
              for x in (-19, -7, 7, 19) for dx in (3 if x < 0 else -3,)
              for y in range(-36, -6, 7)]
    v.sprite(0.5, 0.5, 0, path("M-30 -36Q-36 -18 -28 -4Q0 8 28 -4Q36 -18 30 -36Z", OAT,
                               width=2.5),
             cables, ellipse(0, -37, 30, 12, tint(OAT, 0.25), width=2.5),
             circle(0, -37, 3.5, knit, stroke=None))


def _round_table(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 1.6, 1.6, 0.8)
    peg_legs(v, 0.5, 0.5, 1, 1, LOW, BIRCH, 0.08)
    v.cylinder(1, 1, LOW - 0.06, 0.8, 0.06, BIRCH, top=tint(BIRCH, 0.2))
    v.floor(LOW, circle(1, 1, 0.66, None, stroke=shade(BIRCH, 0.85), width=1.5))
    v.sprite(0.8, 1, LOW, props.cup(SAGE))
    v.sprite(1.25, 0.9, LOW, props.books(24, 6, 5).move(-12, 0))


def _long_table(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.2, 2.7, 1.6)
    peg_legs(v, 0.2, 0.35, 2.6, 1.3, LOW, BIRCH, 0.02)
    v.box(0.3, 0.45, 0.1, 2.4, 1.1, 0.05, shade(BIRCH, 0.92))
    v.sprite(0.9, 1, 0.15, props.books(40, 10, 2).move(-20, 0))
    v.box(0.1, 0.3, LOW - 0.07, 2.8, 1.4, 0.07, BIRCH, 0.35, top=tint(BIRCH, 0.2))
    v.floor(LOW, [tree(2.2 + i * 0.2, 0.9, 0.25, shade(BIRCH, 0.8)) for i in range(2)])
    v.sprite(1.3, 1, LOW, props.vase(WHITE, YELLOW).scale(0.8))


def _nest(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.9, 0.9)
    for x, y, size, z, color in ((0.05, 0.05, 0.7, 0.5, CHARCOAL), (0.3, 0.3, 0.65, 0.38, BIRCH)):
        for u in (x + 0.03, x + size - 0.08):
            for t in (y + 0.03, y + size - 0.08):
                v.box(u, t, 0, 0.05, 0.05, z, color)
        v.box(x, y, z, size, size, 0.05, color, 0.08)
    v.sprite(0.35, 0.3, 0.55, props.candle())


def _tv_stand(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 3, 0.95)
    peg_legs(v, 0.1, 0.1, 2.8, 0.7, 0.14, BIRCH, 0.03)
    v.box(0.05, 0.05, 0.14, 2.9, 0.8, 0.42, WHITE, 0.04, top=BIRCH)
    v.front(0.85, doors(0.05, 0.14, 1.93, 0.42, 2, 1, WHITE, BIRCH, "cup"))
    v.front(0.85, panel(2.02, 0.18, 0.88, 0.34, shade(BIRCH, 0.9)),
            [line([(2.1 + i * 0.09, 0.2), (2.1 + i * 0.09, 0.5)], shade(BIRCH, 0.72), 1.6)
             for i in range(8)])
    v.box(0.75, 0.25, 0.56, 1.5, 0.1, 0.05, SLATE)
    v.box(0.5, 0.3, 0.61, 2, 0.08, 0.85, "#3F444B", 0.02)
    v.front(0.38, rect(0.58, 0.69, 1.84, 0.7, "#8FB9C9", stroke=None),
            polygon([(0.58, 0.69), (1.5, 1.1), (2.0, 0.85), (2.42, 1.05), (2.42, 0.69)], SAGE,
                    stroke=None), shine(0.8, 0.7, 0.5))
    v.sprite(2.7, 0.35, 0.56, props.houseplant(WHITE).scale(0.8))


def _ladder(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.05, 1.8, 0.9)
    for x in (0.15, 1.75):
        v.rod([(x, 0.85, 0), (x, 0.1, 2.1)], BIRCH, 8)
    for i, depth in enumerate((0.65, 0.5, 0.35, 0.2)):
        z = 0.3 + i * 0.45
        y = 0.85 - z / 2.1 * 0.75
        v.box(0.15, y - depth, z, 1.6, depth, 0.05, BIRCH)
    v.sprite(0.6, 0.7, 0.35, props.books(40, 20, 1).move(-20, 0))
    v.sprite(1.35, 0.6, 0.35, props.pot(SAGE).scale(1.2))
    v.sprite(1.3, 0.55, 0.8, props.vase(OAT, RUST).scale(0.8))
    v.sprite(0.7, 0.45, 1.25, props.books(30, 16, 4).move(-15, 0))
    v.sprite(1.05, 0.35, 1.7, props.houseplant(WHITE).scale(0.7))


def _bookcase(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.9, 0.8)
    v.box(0.05, 0.05, 0, 1.9, 0.7, 2.2, BIRCH, 0.03)
    rows = [(0.12, 0.5), (0.65, 0.5), (1.18, 0.45), (1.66, 0.46)]
    for i, (z, tall) in enumerate(rows):
        v.front(0.75, panel(0.13, z, 1.74, tall - 0.05, shade(BIRCH, 0.72), 0.01))
        width = 44 if i % 2 else 30
        v.hang(0.75 if i % 2 else 1.3, 0.75, z, props.books(width, 34, i).move(-width / 2, 0))
    v.hang(1.45, 0.75, 0.65, props.globe().scale(0.8))
    v.hang(0.45, 0.75, 1.18, props.pot(SAGE).move(0, 0), leafy(30, 5, "#7DB46A").move(0, -17))
    v.front(0.75, tree(1.6, 1.7, 0.3, SAGE), tree(1.75, 1.7, 0.24, shade(SAGE, 0.85)))


def _arc_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.28, 0.1, CHARCOAL, 0.25)
    v.rod([(0.5, 0.5, 0.1), (0.5, 0.5, 1.4), (0.55, 0.8, 1.9), (0.6, 1.3, 1.85)], CHARCOAL, 4,
          30)
    v.cylinder(0.6, 1.3, 1.52, 0.3, 0.32, MUSTARD, 0.1, top=shade(MUSTARD, 0.8))
    v.sprite(0.6, 1.3, 1.5, ellipse(0, 0, 26, 9, "#FFF3B8", stroke=None, opacity=0.8))


def _tripod(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    for x, y in ((0.15, 0.8), (0.85, 0.8), (0.5, 0.15)):
        v.rod([(x, y, 0), (0.5, 0.55, 1.05)], BIRCH, 5)
    v.rod([(0.5, 0.55, 1.0), (0.5, 0.55, 1.25)], CHARCOAL, 3)
    v.cylinder(0.5, 0.55, 1.2, 0.36, 0.42, WHITE, 0.26, top="#FFF3B8")
    v.front(0.9, [tree(0.35 + i * 0.15, 1.3, 0.14, SAGE) for i in range(3)])


def _fiddle_leaf(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    v.sprite(0.5, 0.5, 0, basket("#D9C39C", 26, 40))
    stem = line([(0, 0), (2, -60), (-3, -150)], "#8A6A4A", 5)
    leaves = group(props.leaf(40, "#6FAF5E", 0.55).rotate(a).move(x, y)
                   for x, y, a in ((0, -60, -50), (0, -70, 55), (2, -95, -40), (0, -105, 45),
                                   (-2, -130, -30), (-2, -140, 30), (-3, -150, 0)))
    v.sprite(0.5, 0.5, 0.42, stem, leaves)


def _wool_rug(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.15, 0.15, w - 0.3, h - 0.3, OAT, 0.1, width=2))
    v.floor(0.01, [polygon([(0.5 + i * 0.5, 0.5), (0.75 + i * 0.5, 0.85), (1 + i * 0.5, 0.5)],
                           (SAGE, CHARCOAL)[i % 2], stroke=None) for i in range(int(w / 0.5) - 2)])
    v.floor(0.01, [polygon([(0.5 + i * 0.5, h - 0.5), (0.75 + i * 0.5, h - 0.85),
                            (1 + i * 0.5, h - 0.5)], (CHARCOAL, SAGE)[i % 2], stroke=None)
                   for i in range(int(w / 0.5) - 2)])
    v.floor(0.01, rect(0.35, 0.35, w - 0.7, h - 0.7, None, 0.05, stroke=shade(OAT, 0.75),
                       width=2))
    for x in (0.15, w - 0.15):
        v.floor(0.01, [line([(x, 0.3 + j * 0.15), (x + (0.12 if x < 1 else -0.12) * -1,
                                                    0.3 + j * 0.15)], shade(OAT, 0.8), 2)
                       for j in range(int((h - 0.6) / 0.15) + 1)])


def _floating_shelf(s, w, h):
    """Two staggered boards on hidden brackets."""
    v = wall_view(s, w)
    v.box(0.1, 0, 0.15, w * 0.6, 0.28, 0.06, BIRCH)
    v.box(w * 0.4 - 0.1, 0, 0.62, w * 0.6, 0.28, 0.06, BIRCH)
    v.sprite(0.4, 0.14, 0.21, props.houseplant(WHITE).scale(0.7))
    v.sprite(0.95, 0.14, 0.21, props.books(26, 16, 6).move(-13, 0))
    v.sprite(1.05, 0.14, 0.68, props.vase(SAGE, WHITE).scale(0.6))
    v.sprite(1.55, 0.14, 0.68, props.books(20, 14, 2).move(-10, 0))


def _mountain_print(s, w, h):
    v = wall_view(s, w)
    x, z, pw, ph = 0.25, 0.2, w - 0.5, h * 0.5 - 0.4
    v.front(0.02, rect(x - 0.06, z - 0.06, pw + 0.12, ph + 0.12, BIRCH, 0.02, width=2),
            rect(x, z, pw, ph, "#F3EFE6", stroke=None),
            polygon([(x + 0.1, z + 0.12), (x + pw * 0.4, z + ph * 0.75), (x + pw * 0.62,
                                                                          z + ph * 0.4),
                     (x + pw * 0.75, z + ph * 0.55), (x + pw - 0.1, z + 0.12)], SAGE, stroke=None),
            polygon([(x + pw * 0.32, z + ph * 0.6), (x + pw * 0.4, z + ph * 0.75),
                     (x + pw * 0.48, z + ph * 0.6)], WHITE, stroke=None),
            circle(x + pw * 0.78, z + ph * 0.8, 0.09, MUSTARD, stroke=None),
            rect(x, z, pw, 0.12, CHARCOAL, stroke=None))


def _round_mirror(s, w, h):
    v = wall_view(s, w)
    x, z = w / 2, h * 0.25
    v.front(0.02, ellipse(x, z, 0.42, 0.42, BIRCH, width=2.5), ellipse(x, z, 0.34, 0.34, GLASS),
            line([(x - 0.15, z - 0.05), (x + 0.02, z + 0.2)], WHITE, 3),
            line([(x, z + 0.42), (x, z + 0.62)], CHARCOAL, 1.6))


def _table_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.cylinder(0.5, 0.5, 0, 0.18, 0.28, SAGE, 0.12)
    v.ball(0.5, 0.5, 0.33, 0.08, SAGE)
    v.rod([(0.5, 0.5, 0.38), (0.5, 0.5, 0.5)], BIRCH, 3)
    v.cylinder(0.5, 0.5, 0.48, 0.26, 0.26, OAT, 0.2, top="#FFF3B8")
    v.front(0.74, tree(0.5, 0.55, 0.12, shade(OAT, 0.8)))


FLOOR, LOW_, WALL = "floor", "low", "wall"
ROWS = [
    (ARMCHAIR, "暖阳扶手椅", "Sunny Armchair", "圆润的芥末黄扶手椅，配一只小靠垫，午后最好窝在里面。",
     "A plump mustard armchair with a little cushion, made for lazy afternoons.", "living",
     FLOOR, (2, 2), 80, 1, 1, (1, 3), _sunny_armchair),
    (91, "燕麦三人沙发", "Oatmeal Sofa", "燕麦色的三人沙发，靠垫松软，一家人挤着坐也不嫌窄。",
     "A three-seat oatmeal sofa with soft cushions, roomy enough for the family.", "living",
     FLOOR, (4, 2), 360, 3, 1, (1, 15), _sofa),
    (92, "鼠尾草双人椅", "Sage Loveseat", "细木扶手的双人小沙发，清清爽爽，像春天的叶子。",
     "A two-seat sofa with slim birch arms, as fresh as a spring leaf.", "living", FLOOR, (3, 2),
     240, 2, 1, (15, 4), _loveseat),
    (93, "炭灰转角沙发", "Charcoal Corner Sofa", "带贵妃位的大转角沙发，能伸直腿看完一整部电影。",
     "A big corner sofa with a chaise, for stretching out through a whole film.", "living",
     FLOOR, (4, 3), 820, 9, 1, (7, 1), _corner_sofa),
    (94, "桦木躺椅", "Birch Lounger", "弯木框架配帆布椅面，靠上去会轻轻一沉。",
     "A bent birch frame with a canvas sling that gives a little as you lean back.", "living",
     FLOOR, (2, 2), 300, 6, 1, (2, 15), _lounge_chair),
    (95, "雾蓝高背椅", "Misty Wingback", "高高的椅翼挡住穿堂风，是读书人的老位置。",
     "Tall wings that keep the draught away: a reader's favourite corner.", "living", FLOOR,
     (2, 2), 420, 8, 1, (5, 1), _wingback),
    (96, "针织脚凳", "Knitted Pouf", "粗线编织的圆脚凳，放脚、当小凳都行。",
     "A chunky knitted pouf, for your feet or for an extra guest.", "living", FLOOR, (1, 1), 60,
     2, 1, (1, 14), _pouf),
    (97, "圆形茶几", "Round Coffee Table", "桦木圆茶几，放一杯茶、一本书刚刚好。",
     "A round birch table, just right for a cup of tea and a book.", "living", LOW_, (2, 2), 120,
     1, 2, (2, 15), _round_table),
    (98, "长茶几", "Long Coffee Table", "带下层隔板的长茶几，杂志都有了去处。",
     "A long coffee table with a lower shelf where the magazines can live.", "living", LOW_,
     (3, 2), 220, 4, 2, (2, 7), _long_table),
    (99, "子母边几", "Nesting Side Tables", "一高一矮两张小几，用时拉开，不用时收起。",
     "Two little tables, one tucked under the other until you need it.", "living", FLOOR, (1, 1),
     90, 3, 2, (7, 15), _nest),
    (100, "电视矮柜", "TV Bench", "白色矮柜配桦木台面，格栅门后藏着遥控器。",
     "A white bench with a birch top; the remotes hide behind the slatted door.", "living", FLOOR,
     (3, 1), 480, 5, 5, (7, 3), _tv_stand),
    (101, "梯子书架", "Ladder Shelf", "斜靠在墙边的梯子架，一层比一层窄。",
     "A ladder leaning on the wall, each shelf a little narrower than the last.", "living", FLOOR,
     (2, 1), 260, 7, 4, (2, 4), _ladder),
    (102, "桦木书柜", "Birch Bookcase", "四层开放书柜，书、地球仪和一盆绿植各有其位。",
     "Four open shelves with a place for books, a globe and a plant.", "living", FLOOR, (2, 1),
     380, 10, 4, (2, 5), _bookcase),
    (103, "弧形落地灯", "Arc Floor Lamp", "长长的灯臂弯过沙发，把光送到书页上。",
     "A long arm that bends over the sofa to bring light to your page.", "living", FLOOR, (1, 2),
     340, 12, 12, (7, 3), _arc_lamp),
    (104, "三脚落地灯", "Tripod Lamp", "三条木腿撑起一顶白灯罩，罩上印着小松树。",
     "Three wooden legs under a white shade printed with little pines.", "living", FLOOR, (1, 1),
     150, 4, 12, (2, 10), _tripod),
    (105, "琴叶榕", "Fiddle-Leaf Fig", "叶子大得像小提琴，种在编织篮里。",
     "Leaves as big as fiddles, in a woven basket.", "out", FLOOR, (1, 1), 110, 2, 6, (4,),
     _fiddle_leaf),
    (106, "羊毛地毯", "Wool Rug", "燕麦色羊毛地毯，两头织着三角纹和流苏。",
     "An oatmeal wool rug with triangles and tassels at both ends.", "decor", LOW_, (4, 3), 200, 3,
     10, (1, 10), _wool_rug),
    (107, "错层搁板", "Floating Shelves", "两块错开的搁板，看不见支架，摆着小绿植和几本书。",
     "Two staggered shelves on hidden brackets, with a plant and a few books.", "decor", WALL, (2, 2), 90,
     2, 4, (15, 4), _floating_shelf),
    (108, "雪山画", "Mountain Print", "一座雪山、一轮小太阳，挂在沙发上方最好。",
     "A snowy peak and a small sun, best hung above the sofa.", "decor", WALL, (2, 3), 160, 5, 7,
     (15, 10), _mountain_print),
    (109, "圆镜", "Round Mirror", "桦木边框的圆镜，用一根细绳挂着。",
     "A round mirror in a birch frame, hung from a thin cord.", "decor", WALL, (2, 2), 130, 6, 7,
     (15, 3), _round_mirror),
    (110, "鼠尾草台灯", "Sage Table Lamp", "陶瓷灯座配亚麻灯罩，放在边几或茶几上。",
     "A ceramic base and a linen shade, for a side table or the coffee table.", "decor", FLOOR,
     (1, 1), 70, 3, 12, (1, 4), _table_lamp),
]

PIECES = pieces(ROWS)


def build(out):
    build_pieces(out, PIECES)
