"""The family dining room: honey oak and walnut, cream linen and terracotta, with scalloped edges
and a wheat-ear motif: tables for two to eight, their chairs, and the cupboards the good plates
live in."""

from art import props
from decor import build_pieces, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GOLD, WHITE
from house.sets.joinery import (DESK, SEAT, doors, glazing, knob, panel, pieces, plate,
                                table, turned_legs)
from house.sets.seats import chair

OAK, WALNUT, LINEN = "#D6A66C", "#9E6C48", "#F4E7CF"
TERRA, OLIVE, BLUE = "#DA7B5C", "#A3AE66", "#8FAFCB"


def wheat(x, z, size, color):
    """The set's motif: an ear of wheat, upright on a face in (x, z)."""
    grains = [ellipse(x + side * size * 0.12, z + size * (0.35 + 0.15 * i), size * 0.09,
                      size * 0.05, color, stroke=None).rotate(0)
              for i in range(4) for side in (-1, 1)]
    return group(line([(x, z), (x, z + size)], color, 1.6), grains)


def scallops(x, y, w, color, count=None):
    """A scalloped hem, drawn on a front in (x, z) hanging down from height y."""
    count = count or max(3, round(w / 0.25))
    step = w / count
    return group(circle(x + step * (i + 0.5), y, step / 2, color, width=1.2)
                 for i in range(count))


def _cloth(v, x, y, w, d, h, color, hem):
    """A tablecloth over a rectangular top, its hem scalloped at the front and side."""
    v.box(x - 0.04, y - 0.04, h - 0.2, w + 0.08, d + 0.08, 0.2, color, 0.05, top=tint(color, 0.2))
    v.front(y + d + 0.04, scallops(x, h - 0.2, w + 0.08, hem))
    v.side(x + w + 0.04, scallops(y, h - 0.2, d + 0.08, hem))


def _breakfast_table(s, w, h):
    v = floor_view(s, w, h)
    table(v, 0.2, 0.2, 1.6, 1.6, DESK, OAK, legs="pedestal", shape="round")
    v.sprite(0.75, 1.0, DESK, props.teapot(TERRA))
    v.floor(DESK, plate(1.25, 1.1, 0.22, WHITE, LINEN))
    v.sprite(1.3, 0.7, DESK, props.cup(WHITE))


def _family_table(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 3.8, 2.5)
    turned_legs(v, 0.25, 0.35, 3.5, 2.2, DESK - 0.06, WALNUT)
    v.box(0.3, 0.4, DESK - 0.18, 3.4, 2.1, 0.12, shade(WALNUT, 0.92))
    v.box(0.15, 0.25, DESK - 0.06, 3.7, 2.4, 0.06, WALNUT, 0.08, top=tint(WALNUT, 0.12))
    v.floor(DESK, rect(0.3, 1.15, 3.4, 0.6, LINEN, stroke=None),
            [plate(0.7 + i * 0.85, 0.65, 0.2, WHITE, LINEN) for i in range(4)],
            [plate(0.7 + i * 0.85, 2.2, 0.2, WHITE, LINEN) for i in range(4)])
    v.sprite(2, 1.45, DESK, props.fruit_bowl())
    for x in (1.2, 2.8):
        v.sprite(x, 1.45, DESK, props.candle())


def _harvest_table(s, w, h):
    v = floor_view(s, w, h)
    table(v, 0.1, 0.15, 3.8, 1.5, DESK, OAK, legs="trestle", apron=False, r=0.02)
    v.floor(DESK, [line([(0.15, 0.15 + i * 0.375), (3.85, 0.15 + i * 0.375)], shade(OAK, 0.8),
                        1.4) for i in range(1, 4)])
    v.sprite(1.2, 0.9, DESK, props.bottle(OLIVE))
    v.sprite(2.6, 0.9, DESK, bread())
    v.floor(DESK, plate(1.8, 0.95, 0.2, WHITE, LINEN))


def bread():
    return group(ellipse(0, -8, 22, 10, "#D99A55", width=2),
                 [line([(x - 4, -13), (x + 4, -5)], shade("#D99A55", 0.7), 2) for x in (-10, 0, 10)])


def _gathering_table(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 1.8)
    turned_legs(v, 0.3, 0.3, 2.4, 1.4, DESK - 0.1, OAK)
    _cloth(v, 0.15, 0.15, 2.7, 1.7, DESK, LINEN, TERRA)
    v.floor(DESK, rect(1.1, 0.2, 0.8, 1.6, tint(TERRA, 0.25), stroke=None))
    v.sprite(1.5, 1, DESK, props.vase(WHITE, TERRA))
    v.sprite(0.6, 1.1, DESK, props.cake().scale(0.8))


def _windsor(s, w, h):
    v = floor_view(s, w, h)
    chair(v, 0.5, 0.55, OAK, OAK, back="spindle", legs="peg", tall=0.6)


def _ladderback(s, w, h):
    v = floor_view(s, w, h)
    chair(v, 0.5, 0.55, WALNUT, "#E4C98E", back="ladder", legs="block", tall=0.55)
    v.floor(SEAT, [line([(0.15, 0.22 + i * 0.1), (0.85, 0.22 + i * 0.1)], shade("#E4C98E", 0.75),
                        1.2) for i in range(7)])


def _padded(s, w, h):
    v = floor_view(s, w, h)
    chair(v, 0.5, 0.55, WALNUT, TERRA, back="padded", legs="turned", tall=0.6)
    v.front(0.27, wheat(0.5, 0.62, 0.3, tint(TERRA, 0.5)))


def _bench(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.15, 1.8, 0.7)
    for x in (0.25, 1.6):
        v.box(x, 0.2, 0, 0.15, 0.6, SEAT - 0.06, OAK)
        v.front(0.8, path(f"M{x + 0.02} 0Q{x + 0.075} 0.12 {x + 0.13} 0Z", shade(OAK, 0.6),
                          stroke=None))
    v.box(0.4, 0.45, 0.12, 1.2, 0.1, 0.08, OAK)
    v.box(0.1, 0.15, SEAT - 0.06, 1.8, 0.7, 0.06, OAK, 0.05, top=tint(OAK, 0.15))
    for x in (0.3, 1.0):
        v.box(x, 0.2, SEAT, 0.6, 0.6, 0.07, LINEN, 0.12)
        v.floor(SEAT + 0.07, knob(x + 0.3, 0.5, TERRA, 0.03))


def _high_chair(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8)
    for x, y, dx, dy in ((0.15, 0.15, 0.08, 0.08), (0.85, 0.15, -0.08, 0.08),
                         (0.15, 0.85, 0.08, -0.08), (0.85, 0.85, -0.08, -0.08)):
        v.rod([(x, y, 0), (x + dx, y + dy, 0.85)], OAK, 6)
    v.box(0.22, 0.3, 0.45, 0.56, 0.15, 0.05, OAK)
    v.box(0.2, 0.2, 0.85, 0.6, 0.6, 0.06, OAK, 0.1)
    v.slab(0.2, 0.2, 0.91, 0.6, 0.08, 0.45, OAK, 0.25)
    v.front(0.28, [circle(0.5, 1.15 + 0.0, 0.07, TERRA, stroke=None)])
    v.box(0.1, 0.62, 1.05, 0.8, 0.3, 0.05, WHITE, 0.12)
    v.sprite(0.5, 0.75, 1.1, circle(0, -6, 7, TERRA, width=1.6), circle(-10, -3, 4, OLIVE,
                                                                          width=1.4))


def _sideboard(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 2.95, 0.95)
    turned_legs(v, 0.1, 0.1, 2.8, 0.75, 0.16, WALNUT)
    v.box(0.05, 0.05, 0.16, 2.9, 0.85, 0.66, WALNUT, 0.03)
    v.box(0, 0, 0.82, 3, 0.95, 0.06, WALNUT, 0.05, top=tint(WALNUT, 0.15))
    v.front(0.9, doors(0.05, 0.16, 0.9, 0.66, 1, 1, tint(WALNUT, 0.1), GOLD, "knob"),
            doors(0.95, 0.16, 1.1, 0.66, 1, 3, tint(WALNUT, 0.1), GOLD, "bar"),
            doors(2.05, 0.16, 0.9, 0.66, 1, 1, tint(WALNUT, 0.1), GOLD, "knob"),
            wheat(0.5, 0.3, 0.35, tint(WALNUT, 0.45)), wheat(2.5, 0.3, 0.35, tint(WALNUT, 0.45)))
    v.sprite(0.8, 0.45, 0.88, props.vase(LINEN, TERRA))
    v.sprite(2.2, 0.45, 0.88, props.teapot(WHITE))
    v.sprite(1.5, 0.4, 0.88, props.bottle(OLIVE))


def _dresser(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.95, 0.95)
    v.box(0.05, 0.05, 0, 1.9, 0.85, 0.8, OAK, 0.02)
    v.front(0.9, doors(0.05, 0.05, 1.9, 0.35, 2, 1, tint(OAK, 0.12), WALNUT, "knob"),
            doors(0.05, 0.4, 1.9, 0.38, 1, 1, tint(OAK, 0.12), WALNUT, "bar"))
    v.box(0, 0, 0.8, 2, 0.95, 0.06, OAK, top=tint(OAK, 0.15))
    v.box(0.1, 0.05, 0.86, 1.8, 0.3, 1.3, OAK)
    v.front(0.35, panel(0.18, 0.9, 1.64, 1.2, BLUE, 0))
    for z in (1.28, 1.68):
        v.box(0.15, 0.05, z, 1.7, 0.3, 0.04, OAK)
    for row, z in enumerate((0.9, 1.32, 1.72)):
        v.hang(1, 0.35, z, [plate(x, -16, 14 - 2 * (row == 1), WHITE, (TERRA, OLIVE, BLUE)[(i + row) % 3])
                            for i, x in enumerate((-42, -14, 14, 42))])
    v.front(0.35, scallops(0.1, 2.16, 1.8, OAK))
    v.box(0.05, 0.0, 2.16, 1.9, 0.4, 0.08, OAK, top=tint(OAK, 0.15))


def _china_cabinet(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.95, 0.95)
    bun = [(0.15, 0.15), (1.85, 0.15), (0.15, 0.8), (1.85, 0.8)]
    for x, y in bun:
        v.ball(x, y, 0.06, 0.07, WALNUT)
    v.box(0.05, 0.05, 0.1, 1.9, 0.85, 0.5, WALNUT, 0.02)
    v.front(0.9, doors(0.05, 0.1, 1.9, 0.5, 2, 1, tint(WALNUT, 0.1), GOLD, "knob"))
    v.box(0.1, 0.08, 0.6, 1.8, 0.75, 1.45, WALNUT)
    v.front(0.83, glazing(0.18, 0.66, 0.78, 1.32, shade(WALNUT, 0.85), (1, 3)),
            glazing(1.04, 0.66, 0.78, 1.32, shade(WALNUT, 0.85), (1, 3)))
    for z in (0.7, 1.14, 1.58):
        v.hang(1, 0.6, z, props.cup(WHITE).move(-26, 0), props.teapot(BLUE).scale(0.7).move(0, 0),
               props.cup(WHITE).move(26, 0))
    v.box(0.03, 0.03, 2.05, 1.94, 0.89, 0.08, WALNUT, top=tint(WALNUT, 0.15))
    v.slab(0.6, 0.6, 2.13, 0.8, 0.08, 0.2, WALNUT, 0.35)
    v.front(0.68, wheat(1, 2.14, 0.16, GOLD))


def _trolley(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.15, 0.8, 0.7)
    for x in (0.15, 0.85):
        for y in (0.2, 0.8):
            v.rod([(x, y, 0.08), (x, y, 0.8)], GOLD, 4)
            v.cylinder(x, y, 0, 0.06, 0.08, "#4B4B4B")
    for z in (0.25, 0.78):
        v.box(0.1, 0.15, z, 0.8, 0.7, 0.04, OAK, 0.05)
        v.front(0.85, rect(0.1, z + 0.04, 0.8, 0.06, None, stroke=GOLD, width=2))
    v.sprite(0.35, 0.5, 0.82, props.bottle(OLIVE))
    v.sprite(0.65, 0.55, 0.82, props.cup(WHITE))
    v.sprite(0.5, 0.5, 0.29, props.fruit_bowl().scale(0.8))


def _sconce(s, w, h):
    v = wall_view(s, w)
    v.box(0.38, 0, 0.25, 0.24, 0.05, 0.4, GOLD, 0.08)
    v.rod([(0.5, 0.05, 0.4), (0.5, 0.28, 0.4), (0.5, 0.28, 0.5)], GOLD, 3, 4)
    v.cylinder(0.5, 0.28, 0.5, 0.07, 0.04, GOLD)
    v.cylinder(0.5, 0.28, 0.54, 0.04, 0.14, WHITE)
    v.sprite(0.5, 0.28, 0.68, polygon([(0, -16), (6, -6), (0, 0), (-6, -6)], "#FFD966", width=1))
    v.cylinder(0.5, 0.28, 0.6, 0.2, 0.22, LINEN, 0.12, top="#FFF3B8", opacity=0.85)


def _still_life(s, w, h):
    v = wall_view(s, w)
    x, z, pw, ph = 0.25, 0.25, w - 0.5, h * 0.5 - 0.5
    v.front(0.02, rect(x - 0.08, z - 0.08, pw + 0.16, ph + 0.16, GOLD, 0.03, width=2.5),
            rect(x, z, pw, ph, "#5E6B52", stroke=None),
            ellipse(x + pw / 2, z + ph * 0.22, pw * 0.36, ph * 0.12, WHITE, width=1.4),
            circle(x + pw * 0.38, z + ph * 0.38, ph * 0.12, TERRA, width=1.4),
            circle(x + pw * 0.6, z + ph * 0.36, ph * 0.11, "#F2C14E", width=1.4),
            circle(x + pw * 0.5, z + ph * 0.5, ph * 0.11, OLIVE, width=1.4),
            rect(x, z, pw, ph * 0.12, shade("#5E6B52", 0.7), stroke=None))


def _plate_rack(s, w, h):
    v = wall_view(s, w)
    v.box(0.1, 0, 0.15, w - 0.2, 0.25, 0.06, OAK)
    v.box(0.1, 0, 0.6, w - 0.2, 0.2, 0.05, OAK)
    for x in (0.12, w - 0.18):
        v.box(x, 0, 0.15, 0.06, 0.22, 0.5, OAK)
    v.hang(w / 2, 0.15, 0.21, [plate(x, -20, 17, WHITE, c) for x, c in
                               ((-45, BLUE), (0, TERRA), (45, OLIVE))])


def _fruit_bowl(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.12, 0.08, LINEN)
    v.cylinder(0.5, 0.5, 0.08, 0.18, 0.14, LINEN, 0.34, top=shade(LINEN, 0.8))
    v.sprite(0.5, 0.5, 0.22, [circle(x, y, 8, c, width=1.6) for x, y, c in
                              ((-10, -6, TERRA), (10, -6, "#F2C14E"), (0, -14, OLIVE),
                               (-2, -2, TERRA))])


def _wheat_rug(s, w, h):
    """A flat-woven rug for under the big table, bordered with ears of wheat."""
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.15, 0.15, w - 0.3, h - 0.3, TERRA, 0.05, width=2),
            rect(0.45, 0.45, w - 0.9, h - 0.9, LINEN, 0.03, stroke=None),
            rect(0.65, 0.65, w - 1.3, h - 1.3, tint(TERRA, 0.35), 0.02, stroke=None),
            [polygon([(w / 2, h / 2 - r), (w / 2 + r * 1.4, h / 2), (w / 2, h / 2 + r),
                      (w / 2 - r * 1.4, h / 2)], color, stroke=None)
             for r, color in ((0.6, OLIVE), (0.35, LINEN), (0.15, TERRA))])
    ears = [ellipse(x, y, 0.07, 0.04, "#F2D49B", stroke=None)
            for x in [0.5 + i * 0.22 for i in range(int((w - 1) / 0.22) + 1)]
            for y in (0.3, h - 0.3)]
    ears += [ellipse(x, y, 0.04, 0.07, "#F2D49B", stroke=None)
             for y in [0.55 + j * 0.22 for j in range(int((h - 1.1) / 0.22) + 1)]
             for x in (0.3, w - 0.3)]
    v.floor(0.01, ears)


ROWS = [
    (111, "早餐小圆桌", "Breakfast Table", "独脚小圆桌，坐两个人吃早饭正合适。",
     "A little round pedestal table for a breakfast for two.", "living", "floor", (2, 2), 140, 2,
     2, (2, 1), _breakfast_table),
    (112, "胡桃木长餐桌", "Walnut Family Table", "旋木腿的大餐桌，周末全家人围着坐满一圈。",
     "A big walnut table on turned legs, where the whole family gathers on Sundays.", "living",
     "floor", (4, 3), 900, 11, 2, (5, 2), _family_table),
    (113, "丰收长桌", "Harvest Table", "厚实的橡木板搭在两个支架上，面包和酒都摆得下。",
     "Thick oak boards on two trestles, with room for bread and a bottle.", "living", "floor",
     (4, 2), 560, 7, 2, (8, 2), _harvest_table),
    (114, "花边桌布餐桌", "Tablecloth Table", "铺着荷叶边桌布的餐桌，生日蛋糕就放在这里。",
     "A table in a scalloped cloth, where the birthday cake goes.", "living", "floor", (3, 2), 380,
     5, 2, (1, 16), _gathering_table),
    (115, "温莎椅", "Windsor Chair", "一排细圆木条做椅背，坐久了也不累。",
     "A back of slender spindles that stays comfy through a long dinner.", "living", "floor",
     (1, 1), 70, 1, 1, (2, 5), _windsor),
    (116, "梯背椅", "Ladder-Back Chair", "横档像梯子一样的椅背，座面是编的草绳。",
     "A back like the rungs of a ladder and a seat of woven rush.", "living", "floor", (1, 1), 90,
     3, 1, (8, 2), _ladderback),
    (117, "软包餐椅", "Padded Dining Chair", "陶土色软包椅，椅背上绣着一束麦穗。",
     "A terracotta padded chair with an ear of wheat stitched on its back.", "living", "floor",
     (1, 1), 130, 6, 1, (1, 5), _padded),
    (118, "长凳", "Dining Bench", "两块坐垫的长凳，孩子们最爱挤着坐。",
     "A bench with two seat pads, where the children love to squeeze in.", "living", "floor",
     (2, 1), 110, 2, 1, (2, 8), _bench),
    (119, "宝宝餐椅", "High Chair", "高高的小餐椅，托盘上放着宝宝的苹果。",
     "A tall little chair with the baby's apple on its tray.", "living", "floor", (1, 1), 150, 8,
     1, (14, 6), _high_chair),
    (120, "胡桃木餐边柜", "Walnut Sideboard", "三段式餐边柜，抽屉里收着节日的刀叉。",
     "A three-part sideboard; the drawers keep the holiday cutlery.", "living", "floor", (3, 1),
     640, 9, 4, (5, 13), _sideboard),
    (121, "蓝背碗碟柜", "Plate Dresser", "上层一排排立着花盘，下面的柜子装着桌布。",
     "Rows of painted plates above, tablecloths in the cupboard below.", "living", "floor", (2, 1),
     720, 10, 4, (8, 5), _dresser),
    (122, "玻璃瓷器柜", "China Cabinet", "玻璃门后是最好的茶具，只在来客人时拿出来。",
     "The best tea set behind glass doors, out only when guests come.", "living", "floor", (2, 1),
     980, 13, 4, (5, 13), _china_cabinet),
    (123, "金边餐车", "Serving Trolley", "推着走的两层小餐车，饭后甜点从这里出发。",
     "A two-tier trolley on wheels: dessert sets off from here.", "living", "floor", (1, 1), 260,
     6, 2, (12, 13), _trolley),
    (124, "铜壁灯", "Brass Sconce", "墙上的一盏小铜灯，给晚饭添一点暖光。",
     "A small brass wall lamp that adds a warm glow to dinner.", "decor", "wall", (1, 2), 120, 4,
     12, (5, 1), _sconce),
    (125, "静物油画", "Still Life", "一盘水果的油画，金色画框。",
     "A bowl of fruit in oils, in a gilt frame.", "decor", "wall", (2, 3), 300, 12, 7, (5, 13),
     _still_life),
    (126, "挂墙盘架", "Plate Rack", "墙上的小木架，立着三只花盘。",
     "A little wooden rack on the wall with three painted plates.", "decor", "wall", (2, 1), 140, 5, 7,
     (8, 16), _plate_rack),
    (127, "水果钵", "Fruit Bowl", "奶油色的高脚钵，装满了今天的水果。",
     "A cream footed bowl, full of today's fruit.", "decor", "floor", (1, 1), 50, 1, 13, (1, 3),
     _fruit_bowl),
    (128, "麦穗边地毯", "Wheat-Border Rug", "铺在大餐桌下的陶土色地毯，四边织着麦穗。",
     "A terracotta rug for under the big table, edged with ears of wheat.",
     "decor", "low", (4, 3), 240, 4, 10, (8, 1), _wheat_rug),
]

PIECES = pieces(ROWS)


def build(out):
    build_pieces(out, PIECES)
