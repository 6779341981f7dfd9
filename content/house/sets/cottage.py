"""The cottage kitchen: cream-painted cupboards with butcher-block tops, butter yellow and duck-egg
enamel, copper pans, and red gingham wherever a curtain or a cloth will go."""

from art import props
from decor import build_pieces, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, rect, shade, tint
from drawing.palette import GLASS, INK, SLATE, WHITE
from house.sets.joinery import (COUNTER, bar, counter, cupboards, doors, glazing, knob, leafy,
                                panel, pieces, pot, spout, steam)

CREAMWOOD, BLOCK, BUTTER = "#F2E8D0", "#CF9B62", "#F4D27C"
DUCK, COPPER, GINGHAM, BRASS = "#93BCC0", "#D58C57", "#DB6B62", "#D9B45A"


def gingham(x, z, w, h, color=GINGHAM, step=0.1):
    """A checked cloth on a front in (x, z)."""
    shapes = [rect(x, z, w, h, WHITE, width=1.4)]
    shapes += [rect(x + i * step, z, step / 2, h, color, stroke=None, opacity=0.55)
               for i in range(int(w / step))]
    shapes += [rect(x, z + j * step, w, step / 2, color, stroke=None, opacity=0.55)
               for j in range(int(h / step))]
    return group(shapes)


def curtain(x, z, w, h):
    """A gathered gingham skirt on a rail, hiding a cupboard's shelves."""
    folds = [line([(x + w * f, z + 0.02), (x + w * f, z + h - 0.04)], shade(GINGHAM, 0.8), 1.4)
             for f in (0.25, 0.5, 0.75)]
    return group(gingham(x, z, w, h), folds, rect(x - 0.02, z + h - 0.04, w + 0.04, 0.04, BRASS,
                                                     stroke=None))


def _drawer_counter(s, w, h):
    v = floor_view(s, w, h)

    def front(v, y, z0, z1):
        v.front(y, doors(0, z1 - 0.22, w, 0.22, 2, 1, CREAMWOOD, BRASS, "cup"),
                curtain(0.06, z0 + 0.02, w - 0.12, z1 - z0 - 0.28))
    counter(v, 0, w, CREAMWOOD, BLOCK, front)
    v.sprite(0.5, 0.45, COUNTER, props.bottle(DUCK))
    v.sprite(1.3, 0.5, COUNTER, props.teapot(BUTTER))


def _belfast(s, w, h):
    v = floor_view(s, w, h)
    cupboards(v, w, CREAMWOOD, BLOCK, 2, 1, CREAMWOOD, BRASS, above=0.3)
    # The deep white sink sits proud of the cupboard, its apron front showing.
    v.box(0.35, 0.15, COUNTER - 0.3, 1.3, 0.9, 0.3, WHITE, 0.05, top=WHITE)
    v.floor(COUNTER + 0.002, rect(0.45, 0.25, 1.1, 0.7, "#9ED9EE", 0.05, stroke=SLATE, width=1.2))
    spout(v, 1, 0.1, COUNTER, BRASS, 0.45, 0.35)
    v.hang(1.0, 1.05, COUNTER - 0.3, gingham(-22, -24, 44, 24, GINGHAM, 8).scale(1, 1))


def _range(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0, w, 1.05)
    v.box(0.02, 0, 0, w - 0.04, 0.95, 0.1, shade(DUCK, 0.6))
    v.box(0, 0, 0.1, w, 0.95, COUNTER - 0.1, DUCK, 0.04, top=tint(DUCK, 0.3))
    v.front(0.95, [panel(0.12 + i * 0.95, 0.16, 0.82, 0.5, tint(DUCK, 0.15), 0.04)
                   for i in range(2)],
            [rect(0.27 + i * 0.95, 0.3, 0.52, 0.26, GLASS, 0.04, stroke=SLATE, width=1.2)
             for i in range(2)],
            [bar(0.2 + i * 0.95, 0.62, 0.66, BRASS) for i in range(2)],
            [knob(0.25 + i * 0.25, 0.76, BRASS, 0.03) for i in range(7)])
    v.box(0, 0, COUNTER, w, 0.25, 0.3, DUCK, 0.03)
    v.front(0.25, rect(0.1, COUNTER + 0.08, w - 0.2, 0.14, shade(DUCK, 0.85), 0.03, width=1.2))
    for x, y in ((0.5, 0.5), (1.5, 0.5), (0.5, 0.8), (1.5, 0.8)):
        v.floor(COUNTER + 0.002, circle(x, y + 0.05, 0.16, SLATE, width=1.2))
    pot(v, 0.5, 0.55, COUNTER, 0.22, 0.22, COPPER, tint(COPPER, 0.2), shade(COPPER, 0.6))
    v.sprite(1.5, 0.7, COUNTER, kettle(WHITE), steam(12, -42))


def kettle(color):
    return group(path("M-16 0Q-20 -24 0 -26Q20 -24 16 0Z", color, width=2),
                 line([(14, -12), (26, -24)], color, 5).outlined(1.6),
                 path("M-10 -26Q0 -40 10 -26", None, width=2.5), circle(0, -28, 3, INK,
                                                                          stroke=None))


def _retro_fridge(s, w, h):
    v = floor_view(s, w, h)
    cream = tint(BUTTER, 0.35)
    v.shadow(0.1, 0.05, 1.8, 0.95)
    for x in (0.3, 1.6):
        v.cylinder(x, 0.5, 0, 0.06, 0.1, SLATE)
    v.box(0.15, 0.05, 0.1, 1.7, 0.85, 0.9, cream, 0.1)
    v.slab(0.15, 0.05, 1.0, 1.7, 0.85, 0.6, cream, 0.5)
    v.front(0.9, line([(0.2, 1.12), (1.8, 1.12)], shade(cream, 0.7), 2),
            rect(1.55, 0.55, 0.08, 0.4, WHITE, 0.03, width=1.4),
            rect(1.55, 1.22, 0.08, 0.2, WHITE, 0.03, width=1.4),
            rect(0.7, 1.4, 0.6, 0.07, BRASS, 0.03, width=1.2),
            line([(0.35, 0.3), (0.5, 0.9)], WHITE, 3, opacity=0.6))
    v.hang(0.7, 0.9, 0.75, circle(0, 0, 7, GINGHAM, width=1.4), rect(-9, 6, 18, 14, WHITE, 2,
                                                                        width=1.2))


def _pantry(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.95, 0.95)
    v.box(0.05, 0.05, 0, 0.9, 0.85, 0.1, shade(CREAMWOOD, 0.7))
    v.box(0.05, 0.05, 0.1, 0.9, 0.85, 2.0, CREAMWOOD)
    v.front(0.9, doors(0.05, 0.1, 0.9, 0.9, 1, 1, CREAMWOOD, BRASS, "knob"),
            panel(0.12, 1.05, 0.76, 1.0, tint(CREAMWOOD, 0.2)),
            [rect(0.2 + i * 0.2, 1.12, 0.05, 0.86, shade(CREAMWOOD, 0.85), stroke=None)
             for i in range(3)], knob(0.8, 1.3, BRASS))
    v.box(0.0, 0.0, 2.1, 1.0, 0.95, 0.08, CREAMWOOD, top=tint(CREAMWOOD, 0.2))
    v.sprite(0.5, 0.4, 2.18, jar(BUTTER).move(-12, 0), jar(GINGHAM).move(12, 0))


def jar(lid):
    return group(rect(-9, -22, 18, 22, GLASS, 4, width=1.6),
                 rect(-6, -14, 12, 12, "#E8C48A", 2, stroke=None),
                 rect(-10, -27, 20, 6, lid, 2, width=1.4))


def _island(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 1.8)
    v.box(0.2, 0.2, 0, 2.6, 1.4, 0.1, shade(CREAMWOOD, 0.7))
    v.box(0.2, 0.2, 0.1, 2.6, 1.4, COUNTER - 0.2, CREAMWOOD)
    v.front(1.6, doors(0.2, 0.1, 1.3, COUNTER - 0.2, 2, 1, CREAMWOOD, BRASS, "knob"),
            panel(1.56, 0.14, 1.2, COUNTER - 0.3, shade(CREAMWOOD, 0.8)))
    v.hang(2.15, 1.6, 0.16, basket_of_veg())
    v.side(2.8, doors(0.2, 0.1, 1.4, COUNTER - 0.2, 1, 2, CREAMWOOD, BRASS, "cup"))
    v.box(0.1, 0.1, COUNTER - 0.1, 2.8, 1.6, 0.1, BLOCK, 0.03, top=tint(BLOCK, 0.15))
    v.floor(COUNTER, [line([(0.1, 0.1 + i * 0.2), (2.9, 0.1 + i * 0.2)], shade(BLOCK, 0.85), 1.2)
                      for i in range(1, 8)])
    v.sprite(0.8, 0.8, COUNTER, bread_board())
    v.sprite(2.1, 0.7, COUNTER, props.fruit_bowl())


def basket_of_veg():
    return group(rect(-30, -26, 60, 26, "#C9A46E", 4, width=1.6),
                 circle(-14, -28, 9, "#E07A3F", width=1.4), circle(4, -30, 9, "#9BC36B", width=1.4),
                 circle(18, -27, 8, "#C95C7C", width=1.4),
                 [line([(-28, -13 + j * 7), (28, -13 + j * 7)], shade("#C9A46E", 0.7), 1.2)
                  for j in range(2)])


def bread_board():
    return group(ellipse(0, -2, 30, 10, BLOCK, width=1.6), ellipse(-4, -10, 20, 10, "#D99A55",
                                                                     width=1.6),
                 [line([(x - 4, -15), (x + 3, -7)], shade("#D99A55", 0.7), 1.6)
                  for x in (-12, -4, 4)])


def _glazed_wall_cupboard(s, w, h):
    v = wall_view(s, w)
    v.box(0.05, 0, 0.2, w - 0.1, 0.55, 0.75, CREAMWOOD, 0.02)
    v.front(0.55, glazing(0.12, 0.25, w / 2 - 0.16, 0.65, shade(CREAMWOOD, 0.75), (2, 2)),
            glazing(w / 2 + 0.04, 0.25, w / 2 - 0.16, 0.65, shade(CREAMWOOD, 0.75), (2, 2)),
            knob(w / 2 - 0.1, 0.55, BRASS), knob(w / 2 + 0.1, 0.55, BRASS))
    v.hang(w / 2, 0.3, 0.6, [props.cup(c).move(x, 0) for x, c in
                             ((-40, WHITE), (-15, DUCK), (15, BUTTER), (40, WHITE))])
    v.box(0, 0, 0.95, w, 0.62, 0.06, CREAMWOOD, top=tint(CREAMWOOD, 0.2))


def _pot_rail(s, w, h):
    v = wall_view(s, w)
    for x in (0.15, w - 0.15):
        v.box(x - 0.04, 0, 0.55, 0.08, 0.06, 0.15, BRASS)
    v.rod([(0.15, 0.1, 0.6), (w - 0.15, 0.1, 0.6)], BRASS, 4)
    for x, size, color in ((0.45, 0.2, COPPER), (0.95, 0.15, COPPER), (1.45, 0.22, DUCK)):
        v.rod([(x, 0.1, 0.6), (x, 0.1, 0.45)], INK, 1.5)
        v.hang(x, 0.1, 0.45, ellipse(0, size * 100, size * 70, size * 60, color, width=2),
               ellipse(0, size * 100, size * 40, size * 34, tint(color, 0.25), stroke=None),
               rect(-2.5, 0, 5, size * 45, shade(color, 0.7), 2, width=1.2))
    v.hang(1.2, 0.1, 0.45, path("M0 0V24Q0 34 10 34", None, width=3).outlined(1))


def _plate_shelf(s, w, h):
    v = wall_view(s, w)
    v.box(0.1, 0, 0.15, w - 0.2, 0.3, 0.05, BLOCK)
    for x in (0.15, w - 0.2):
        v.slab(x, 0, 0.05, 0.05, 0.28, 0.12, BLOCK, 0.05)
    v.hang(w / 2, 0.15, 0.2, [jar(c).move(x, 0) for x, c in
                              ((-45, GINGHAM), (-20, BUTTER), (5, DUCK))],
           props.teapot(WHITE).move(38, 0))


def _chimney(s, w, h):
    v = wall_view(s, w)
    v.box(0.15, 0, 0.1, w - 0.3, 0.7, 0.12, CREAMWOOD, top=tint(CREAMWOOD, 0.2))
    v.loft([(0.2, 0, 0.22), (w - 0.2, 0, 0.22), (w - 0.2, 0.65, 0.22), (0.2, 0.65, 0.22)],
           [(0.55, 0, 0.62), (w - 0.55, 0, 0.62), (w - 0.55, 0.35, 0.62), (0.55, 0.35, 0.62)],
           CREAMWOOD)
    v.box(0.55, 0, 0.62, w - 1.1, 0.35, 0.35, CREAMWOOD)
    v.front(0.77, gingham(0.2, 0.12, w - 0.4, 0.06))
    v.hang(w / 2, 0.6, 0.3, circle(0, -12, 9, BRASS, width=1.4))


def _bread_bin(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 0.8, 0.6)
    v.box(0.1, 0.2, 0, 0.8, 0.6, 0.25, DUCK, 0.05)
    v.slab(0.1, 0.2, 0.25, 0.8, 0.6, 0.15, DUCK, 0.3)
    v.front(0.8, rect(0.3, 0.08, 0.4, 0.1, WHITE, 0.03, width=1.2),
            bar(0.38, 0.32, 0.24, BRASS))


def _herbs(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.3, 0.8, 0.45)
    v.box(0.1, 0.3, 0, 0.8, 0.45, 0.05, BLOCK, 0.05)
    for x, leaves in ((0.25, "#7DBA62"), (0.5, "#5E9E55"), (0.75, "#9CCB6E")):
        v.cylinder(x, 0.52, 0.05, 0.09, 0.14, "#D98963", 0.11)
        v.sprite(x, 0.52, 0.19, leafy(22, 5, leaves, 60, 0.4))


def _stool(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    for dx, dy in ((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25)):
        v.rod([(0.5 + dx * 0.7, 0.5 + dy * 0.7, 0.55), (0.5 + dx, 0.5 + dy, 0)], BLOCK, 6)
    v.box(0.27, 0.22, 0.2, 0.46, 0.06, 0.04, BLOCK)
    v.cylinder(0.5, 0.5, 0.55, 0.3, 0.07, BLOCK, top=tint(BLOCK, 0.15))
    v.cylinder(0.5, 0.5, 0.62, 0.26, 0.05, GINGHAM, top=tint(GINGHAM, 0.35))


def _rag_rug(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.15, 0.15, w - 0.3, h - 0.3, CREAMWOOD, 0.12, width=2))
    colors = (GINGHAM, DUCK, BUTTER, "#9CCB6E")
    v.floor(0.01, [rect(0.3 + i * 0.2, 0.25, 0.14, h - 0.5, colors[i % 4], 0.05, stroke=None)
                   for i in range(int((w - 0.6) / 0.2))])


def _dish_rack(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 0.8, 0.6)
    v.box(0.1, 0.2, 0, 0.8, 0.6, 0.06, BLOCK, 0.03)
    for i in range(5):
        v.box(0.15 + i * 0.16, 0.25, 0.06, 0.04, 0.5, 0.15, BLOCK)
    v.hang(0.5, 0.55, 0.06, [ellipse(x, -22, 8, 22, c, width=1.6) for x, c in
                             ((-18, WHITE), (-6, DUCK), (6, WHITE), (18, BUTTER))])


def _copper_kettle(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.sprite(0.5, 0.5, 0, kettle(COPPER).scale(1.2))


def _spice_rack(s, w, h):
    v = wall_view(s, w)
    v.slab(0.1, 0, 0.1, w - 0.2, 0.04, 0.8, BLOCK, 0.2)
    for z in (0.15, 0.5):
        v.box(0.1, 0, z, w - 0.2, 0.2, 0.04, BLOCK)
        v.front(0.2, rect(0.1, z + 0.06, w - 0.2, 0.03, BLOCK, stroke=None))
        v.hang(w / 2, 0.1, z + 0.04, [rect(x - 5, -20, 10, 20, c, 2, width=1.2) for x, c in
                                      ((-14, GINGHAM), (0, BUTTER), (14, "#8A6A4A"))])


def _scales(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.25, 0.7, 0.55)
    v.box(0.2, 0.3, 0, 0.6, 0.45, 0.18, GINGHAM, 0.08, top=tint(GINGHAM, 0.2))
    v.front(0.75, circle(0.5, 0.09, 0.06, WHITE, width=1.2))
    v.cylinder(0.5, 0.52, 0.18, 0.05, 0.1, BRASS)
    v.cylinder(0.5, 0.52, 0.28, 0.3, 0.06, BRASS, 0.36, top=tint(BRASS, 0.2))


ROWS = [
    (129, "格子布帘橱柜", "Curtained Counter", "奶油色橱柜，下面用红格子布帘挡着锅碗。",
     "A cream counter whose pans hide behind a red gingham curtain.", "kitchen", "floor", (2, 1),
     160, 2, 4, (8, 1), _drawer_counter),
    (130, "深口陶瓷水槽", "Farmhouse Sink", "又深又宽的白瓷水槽，配一只铜色鹅颈龙头。",
     "A deep, wide porcelain sink with a brass swan-neck tap.", "kitchen", "floor", (2, 1), 280, 4,
     5, (8, 5), _belfast),
    (131, "鸭蛋青炉灶", "Duck-Egg Range", "两个烤箱、四个灶眼，铜锅里总炖着点什么。",
     "Two ovens and four rings, and something always simmering in the copper pan.", "kitchen",
     "floor", (2, 1), 620, 9, 5, (8, 12), _range),
    (132, "奶油黄冰箱", "Butter Fridge", "圆头圆脑的复古冰箱，门上贴着一张小便条。",
     "A round-shouldered retro fridge with a note pinned to its door.", "kitchen", "floor",
     (2, 1), 340, 5, 5, (12, 14), _retro_fridge),
    (133, "高脚食品柜", "Pantry Cupboard", "高高的食品柜，柜顶摆着两罐果酱。",
     "A tall larder with two jars of jam on top.", "kitchen", "floor", (1, 1), 260, 6, 4, (8, 2),
     _pantry),
    (134, "砧板中岛", "Butcher-Block Island", "厚砧板台面的中岛，菜篮子就挂在一头。",
     "An island with a thick butcher-block top and a basket of vegetables at one end.", "kitchen",
     "floor", (3, 2), 880, 12, 2, (8, 2), _island),
    (135, "玻璃吊柜", "Glazed Wall Cupboard", "格子玻璃门后，杯子排成一排。",
     "Behind the glazed doors, the cups stand in a row.", "kitchen", "wall", (2, 2), 240, 5, 4,
     (8, 5), _glazed_wall_cupboard),
    (136, "铜锅挂杆", "Pan Rail", "铜杆上挂着大小铜锅，做饭时伸手就拿。",
     "A brass rail of copper pans, each within reach while you cook.", "kitchen", "wall", (2, 2),
     200, 7, 7, (8, 12), _pot_rail),
    (137, "果酱搁板", "Jam Shelf", "小木搁板上，一排果酱罐和一只白茶壶。",
     "A little wooden shelf of jam jars and a white teapot.", "kitchen", "wall", (2, 1), 90, 2, 4,
     (8, 1), _plate_shelf),
    (138, "烟囱罩", "Chimney Hood", "灶台上方的奶油色烟囱罩，罩沿围着一圈格子布。",
     "A cream chimney hood over the range, trimmed with a band of gingham.", "kitchen", "wall",
     (3, 2), 420, 10, 5, (8, 5), _chimney),
    (139, "面包箱", "Bread Bin", "翻盖的鸭蛋青面包箱，新烤的面包放在里面。",
     "A duck-egg bin with a roll-top lid, for the morning's loaf.", "decor", "floor", (1, 1), 40,
     1, 13, (8, 12), _bread_bin),
    (140, "香草盆栽", "Herb Tray", "托盘里的三小盆香草，做菜时掐一把。",
     "Three little pots of herbs on a tray, to pinch from as you cook.", "out", "floor", (1, 1),
     50, 1, 6, (4, 8), _herbs),
    (141, "格子坐垫凳", "Gingham Stool", "木凳上绑着红格子坐垫。",
     "A wooden stool with a red gingham cushion tied on.", "kitchen", "floor", (1, 1), 60, 2, 1,
     (8, 14), _stool),
    (142, "碎布地垫", "Rag Rug", "用旧布条织成的长地垫，五颜六色。",
     "A long runner woven from strips of old cloth, in every colour.", "decor", "low", (3, 2), 90,
     3, 10, (8, 6), _rag_rug),
    (143, "碗碟沥水架", "Dish Rack", "洗好的盘子立在木架上慢慢晾干。",
     "Clean plates standing in a wooden rack to dry.", "kitchen", "floor", (1, 1), 45, 3, 13,
     (8,), _dish_rack),
    (144, "铜水壶", "Copper Kettle", "擦得锃亮的铜水壶，一响就是下午茶时间。",
     "A polished copper kettle; when it whistles, it is time for tea.", "decor", "floor", (1, 1),
     80, 4, 13, (8, 12), _copper_kettle),
    (145, "调料架", "Spice Rack", "挂在墙上的两层小调料架。",
     "A two-tier spice rack for the wall.", "kitchen", "wall", (1, 2), 70, 3, 4, (8, 2),
     _spice_rack),
    (146, "厨房秤", "Kitchen Scales", "红色小秤配铜托盘，烤蛋糕时一克也不差。",
     "Red scales with a brass pan, for cakes weighed to the gram.", "decor", "floor", (1, 1), 60,
     5, 13, (12, 6), _scales),
]

PIECES = pieces(ROWS)


def build(out):
    build_pieces(out, PIECES)
