"""The bright bathroom: white china and chrome, sky blue and sunshine yellow, with bubbles and a
wavy line wherever there is room for one."""

from decor import build_pieces, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.joinery import bar, doors, panel, pieces, shine, spout

CHINA, SKY, SUN = "#FBFCFC", "#8ECDEB", "#FFD45E"
CHROME, TILE, WATER = "#CBD4DD", "#E6F3F8", "#A8DDF2"


def bubbles(x, z, size, color=WHITE):
    """The set's motif: three bubbles on a face in (x, z)."""
    return group(circle(x, z, size, None, stroke=color, width=1.6),
                 circle(x + size * 1.6, z + size * 1.2, size * 0.6, None, stroke=color, width=1.6),
                 circle(x + size * 0.6, z + size * 2.2, size * 0.4, None, stroke=color, width=1.6))


def wave(x, z, w, color, width=2.5):
    steps = max(2, int(w / 0.2))
    d = " ".join(f"Q{x + (i + 0.5) * w / steps} {z + (0.05 if i % 2 else -0.05)} "
                 f"{x + (i + 1) * w / steps} {z}" for i in range(steps))
    return path(f"M{x} {z} {d}", None, stroke=color, width=width)


def foam(count=3, scale=1.0):
    return group(circle(-14 + i * 14, -6 - 4 * (i % 2), 9 + 3 * (i % 2), WHITE, width=1.2)
                 for i in range(count)).scale(scale)


def duck():
    return group(polygon([(-10, -19), (-19, -15), (-10, -13)], "#F39A3C", width=1.4),
                 ellipse(2, -5, 12, 8, SUN, width=1.6), circle(-4, -17, 7, SUN, width=1.6),
                 circle(-6, -18, 1.3, INK, stroke=None))


def _clawfoot(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 2.6, 1.6, 0.6)
    for x in (0.5, 2.5):
        for y in (0.45, 1.55):
            v.ball(x, y, 0.08, 0.08, CHROME)
    v.box(0.25, 0.25, 0.12, 2.5, 1.5, 0.55, SKY, 0.6, top=CHINA)
    v.floor(0.67, rect(0.4, 0.4, 2.2, 1.2, WATER, 0.5, stroke=shade(SKY, 0.7), width=1.4))
    v.sprite(1.2, 0.9, 0.67, foam(3, 0.9))
    v.sprite(1.7, 1.2, 0.67, foam(2, 0.7))
    v.sprite(2.1, 0.8, 0.67, duck())
    v.front(1.75, wave(0.5, 0.4, 1.9, WHITE))
    spout(v, 0.3, 1.0, 0.67, CHROME, 0.2, 0.2)


def _shower(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.95, 1.95, 0.1)
    v.box(0.05, 0.05, 0, 1.9, 1.9, 0.12, CHINA, 0.05)
    v.floor(0.12, rect(0.15, 0.15, 1.7, 1.7, TILE, 0.05, width=1.2),
            circle(1, 1, 0.07, CHROME, width=1.2))
    v.front(0.05, rect(0.05, 0.12, 1.9, 2.1, TILE, stroke=shade(TILE, 0.7), width=1.2),
            [line([(0.05, 0.12 + j * 0.3), (1.95, 0.12 + j * 0.3)], shade(TILE, 0.8), 1.2)
             for j in range(1, 7)], wave(0.15, 1.6, 1.7, SKY, 3))
    v.rod([(1, 0.1, 0.9), (1, 0.1, 2.05), (1, 0.5, 2.1)], CHROME, 4, 8)
    v.cylinder(1, 0.5, 2.0, 0.18, 0.06, CHROME, 0.1)
    v.sprite(1, 0.5, 1.95, [line([(x, 0), (x * 1.3, 60)], WATER, 2, opacity=0.8)
                            for x in (-10, -4, 2, 8)])
    v.sheet([(1.95, 0.05, 0.12), (1.95, 1.95, 0.12), (1.95, 1.95, 2.2), (1.95, 0.05, 2.2)], GLASS,
            stroke=CHROME, width=2, opacity=0.35)
    v.sheet([(0.05, 1.95, 0.12), (1.95, 1.95, 0.12), (1.95, 1.95, 2.2), (0.05, 1.95, 2.2)], GLASS,
            stroke=CHROME, width=2, opacity=0.35)
    v.front(1.95, bar(0.9, 1.1, 0.4, CHROME), bubbles(0.3, 0.4, 0.08))


def _pedestal_basin(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.45, 0, 0.16, 0.05, CHINA)
    v.cylinder(0.5, 0.45, 0.05, 0.12, 0.55, CHINA, 0.16)
    v.cylinder(0.5, 0.5, 0.6, 0.22, 0.2, CHINA, 0.42)
    v.floor(0.8, ellipse(0.5, 0.5, 0.32, 0.32, WATER, stroke=shade(CHINA, 0.7), width=1.4))
    spout(v, 0.5, 0.15, 0.8, CHROME, 0.2, 0.15)
    v.sprite(0.2, 0.45, 0.8, soap_bar())


def soap_bar():
    return group(ellipse(0, -4, 9, 5, SUN, width=1.4), bubbles(2, -14, 3, SKY).scale(1, -1)
                 .move(0, -28))


def _toilet(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.1, 0.6, 0.8, 0.3)
    v.cylinder(0.5, 0.6, 0, 0.16, 0.3, CHINA, 0.22)
    v.cylinder(0.5, 0.62, 0.3, 0.26, 0.1, CHINA, 0.28)
    v.cylinder(0.5, 0.62, 0.4, 0.28, 0.04, SKY, top=tint(SKY, 0.3))
    v.box(0.25, 0.1, 0.3, 0.5, 0.25, 0.42, CHINA, 0.08)
    v.box(0.22, 0.08, 0.72, 0.56, 0.29, 0.05, CHINA, 0.08)
    v.floor(0.77, circle(0.5, 0.22, 0.05, CHROME, width=1.2))
    v.slab(0.25, 0.32, 0.44, 0.5, 0.06, 0.35, SKY, 0.25)
    v.front(0.38, bubbles(0.4, 0.55, 0.04))


def _vanity(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.95, 0.95)
    for x in (0.15, 1.85):
        for y in (0.15, 0.8):
            v.cylinder(x, y, 0, 0.04, 0.15, CHROME)
    v.box(0.05, 0.05, 0.15, 1.9, 0.85, 0.6, SKY, 0.04)
    v.front(0.9, doors(0.05, 0.15, 1.9, 0.6, 2, 2, tint(SKY, 0.2), CHROME, "bar"),
            wave(0.1, 0.5, 1.8, WHITE, 2))
    v.box(0, 0, 0.75, 2, 0.95, 0.06, CHINA, 0.05)
    v.floor(0.812, ellipse(1, 0.5, 0.45, 0.3, WATER, stroke=shade(CHINA, 0.7), width=1.4))
    spout(v, 1, 0.12, 0.81, CHROME, 0.2, 0.15)
    v.sprite(0.3, 0.5, 0.81, toothbrush_cup())
    v.sprite(1.7, 0.5, 0.81, bottle(SUN))


def toothbrush_cup():
    return group(line([(-3, -14), (-6, -34)], SKY, 3), line([(3, -14), (6, -32)], SUN, 3),
                 rect(-7, -18, 14, 18, WHITE, 3, width=1.6))


def bottle(color):
    return group(rect(-7, -22, 14, 22, color, 5, width=1.6), rect(-2, -28, 4, 6, WHITE,
                                                                    width=1.2))


def _towel_rail(s, w, h):
    v = wall_view(s, w)
    for x in (0.2, w - 0.2):
        v.rod([(x, 0.05, 0.15), (x, 0.05, 0.85)], CHROME, 5)
    for i in range(6):
        v.rod([(0.2, 0.05, 0.2 + i * 0.12), (w - 0.2, 0.05, 0.2 + i * 0.12)], CHROME, 3)
    v.front(0.08, rect(0.3, 0.3, w - 0.6, 0.45, SUN, 0.04, width=1.6),
            rect(0.3, 0.35, w - 0.6, 0.06, WHITE, stroke=None))


def _mirror_cabinet(s, w, h):
    v = wall_view(s, w)
    v.box(0.1, 0, 0.25, w - 0.2, 0.3, 0.85, CHINA, 0.03)
    v.front(0.3, rect(0.16, 0.3, w / 2 - 0.2, 0.75, GLASS, 0.02, stroke=CHROME, width=2),
            rect(w / 2 + 0.04, 0.3, w / 2 - 0.2, 0.75, GLASS, 0.02, stroke=CHROME, width=2),
            shine(0.35, 0.45, 0.4), shine(w / 2 + 0.2, 0.45, 0.4),
            rect(0.1, 1.05, w - 0.2, 0.05, SKY, stroke=None))
    v.box(0.2, 0, 1.1, w - 0.4, 0.2, 0.06, CHROME, 0.02)
    v.floor(1.1, [circle(0.5 + i * (w - 1) / 2, 0.1, 0.04, "#FFF3B8", stroke=None)
                  for i in range(3)])


def _bulb_mirror(s, w, h):
    v = wall_view(s, w)
    x, z = w / 2, 0.65
    v.front(0.02, ellipse(x, z, 0.55, 0.55, SUN, width=2.5), ellipse(x, z, 0.44, 0.44, GLASS),
            line([(x - 0.2, z - 0.1), (x, z + 0.2)], WHITE, 3),
            [circle(x + 0.5 * dx, z + 0.5 * dz, 0.06, "#FFF8D2", width=1.4)
             for dx, dz in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7),
                            (0, -1), (0.7, -0.7))])


def _laundry(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    v.cylinder(0.5, 0.5, 0, 0.3, 0.6, WHITE, 0.34)
    v.sprite(0.5, 0.5, 0.6, ellipse(0, -6, 24, 10, SKY, width=1.6),
             ellipse(-6, -12, 14, 8, SUN, width=1.6), ellipse(8, -10, 10, 6, "#F6A6B8",
                                                              width=1.4))


def _bath_mat(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.2, 0.2, w - 0.4, h - 0.4, SKY, 0.35, width=2),
            [circle(0.5 + i * 0.35, 0.45 + (i % 2) * 0.15, 0.1 + 0.04 * (i % 3), WHITE,
                    stroke=None, opacity=0.85) for i in range(int((w - 0.8) / 0.35) + 1)])


def _step_stool(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.2, 0.7, 0.6)
    v.box(0.15, 0.2, 0, 0.7, 0.6, 0.3, SUN, 0.08, top=tint(SUN, 0.3))
    v.box(0.15, 0.2, 0.3, 0.7, 0.3, 0.2, SUN, 0.08, top=tint(SUN, 0.3))
    v.front(0.8, rect(0.4, 0.12, 0.2, 0.06, WHITE, 0.03, stroke=None))
    v.sprite(0.5, 0.35, 0.5, duck())


def _linen_tower(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.95, 0.9)
    v.box(0.05, 0.05, 0, 0.9, 0.75, 1.9, CHINA, 0.03)
    v.front(0.8, doors(0.05, 0.05, 0.9, 0.7, 1, 2, CHINA, SKY, "knob"),
            panel(0.1, 0.78, 0.8, 0.52, shade(SKY, 0.8), 0.01),
            doors(0.05, 1.35, 0.9, 0.55, 1, 1, CHINA, SKY, "knob"), bubbles(0.3, 1.5, 0.05, SKY))
    v.hang(0.5, 0.8, 0.8, [rect(-26, -14 - j * 13, 52, 12, c, 5, width=1.4)
                           for j, c in enumerate((SKY, SUN, WHITE))])


def _washer(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.95, 0.95)
    v.box(0.05, 0.05, 0, 0.9, 0.85, 0.95, CHINA, 0.04)
    v.front(0.9, rect(0.08, 0.78, 0.84, 0.14, TILE, stroke=None),
            [circle(0.2 + i * 0.12, 0.85, 0.025, (SKY, SUN, SKY)[i], stroke=None)
             for i in range(3)], circle(0.78, 0.85, 0.05, CHROME, width=1.2),
            circle(0.5, 0.4, 0.3, CHROME, width=2), circle(0.5, 0.4, 0.22, WATER, width=1.4),
            bubbles(0.4, 0.3, 0.04))


def _toiletries_shelf(s, w, h):
    v = wall_view(s, w)
    v.box(0.1, 0, 0.2, w - 0.2, 0.3, 0.05, CHINA)
    v.rod([(0.12, 0.28, 0.3), (w - 0.12, 0.28, 0.3)], CHROME, 3)
    v.hang(w / 2, 0.15, 0.25, bottle(SKY).move(-45, 0), bottle(SUN).scale(0.8).move(-25, 0),
           toothbrush_cup().move(0, 0), duck().move(30, 0))


def _snake_plant(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.2, 0.3, SKY, 0.25)
    v.floor(0.3, circle(0.5, 0.5, 0.22, "#7D5B41", stroke=None))
    blades = [path(f"M{x - 6} 0Q{x - 8} {-len_ * 0.6} {x + lean} {-len_}Q{x + 8} {-len_ * 0.6} "
                   f"{x + 6} 0Z", "#5E9E55", width=1.8)
              for x, len_, lean in ((-10, 60, -6), (10, 56, 6), (0, 74, 0), (-4, 46, -8))]
    v.sprite(0.5, 0.5, 0.3, blades, [line([(x, -10), (x, -30)], "#E6D96B", 1.6)
                                     for x in (-10, 0, 10)])


def _towel_stool(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    for dx, dy in ((-0.22, -0.22), (0.22, -0.22), (-0.22, 0.22), (0.22, 0.22)):
        v.rod([(0.5 + dx, 0.5 + dy, 0), (0.5 + dx * 0.8, 0.5 + dy * 0.8, 0.42)], SKY, 5)
    v.cylinder(0.5, 0.5, 0.42, 0.3, 0.05, WHITE)
    for j, color in enumerate((SUN, WHITE, SKY)):
        v.box(0.26, 0.3, 0.47 + j * 0.09, 0.48, 0.4, 0.09, color, 0.08)


def _soap_dish(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.3, 0.5, 0.4)
    v.cylinder(0.5, 0.5, 0, 0.22, 0.05, CHROME, 0.26)
    v.sprite(0.5, 0.5, 0.05, soap_bar().scale(1.4))


def _duck_bucket(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.22, 0.3, SKY, 0.26)
    v.rod([(0.27, 0.5, 0.3), (0.5, 0.5, 0.52), (0.73, 0.5, 0.3)], CHROME, 2.5, 10)
    v.sprite(0.45, 0.5, 0.3, duck().scale(0.7).move(-6, 0), duck().scale(0.6).move(10, 2))


ROWS = [
    (165, "天蓝爪足浴缸", "Clawfoot Tub", "站在四只铬爪上的天蓝浴缸，泡泡里漂着小黄鸭。",
     "A sky-blue tub on four chrome claws, with a duck afloat in the bubbles.", "kitchen",
     "floor", (3, 2), 780, 8, 5, (3, 12), _clawfoot),
    (166, "玻璃淋浴房", "Glass Shower", "透明玻璃围着的淋浴间，墙砖上一道天蓝波浪。",
     "A glass shower with a sky-blue wave across its tiles.", "kitchen", "floor", (2, 2), 620, 6,
     5, (3, 7), _shower),
    (167, "立柱洗手盆", "Pedestal Basin", "白瓷立柱盆，盆边搁着一块黄香皂。",
     "A white pedestal basin with a yellow soap at its edge.", "kitchen", "floor", (1, 1), 140, 1,
     5, (3, 15), _pedestal_basin),
    (168, "天蓝马桶", "Sky Toilet", "配天蓝坐圈的马桶，盖子上画着几颗泡泡。",
     "A toilet with a sky-blue seat and bubbles painted on its lid.", "kitchen", "floor",
     (1, 1), 160, 2, 5, (3, 14), _toilet),
    (169, "波浪浴室柜", "Wave Vanity", "四个抽屉的天蓝浴室柜，台面上是牙刷杯和沐浴露。",
     "A sky-blue vanity with four drawers, a toothbrush cup and a bottle of gel.", "kitchen",
     "floor", (2, 1), 360, 4, 4, (3, 9), _vanity),
    (170, "暖毛巾架", "Towel Warmer", "一排铬管暖着一条阳光黄的浴巾。",
     "Chrome rails keeping a sunshine-yellow towel warm.", "kitchen", "wall", (2, 2), 180, 5, 4,
     (3, 1), _towel_rail),
    (171, "镜柜", "Mirror Cabinet", "两扇镜门的浴室柜，顶上还有三盏小灯。",
     "A cabinet with two mirror doors and three little lights on top.", "kitchen", "wall", (2, 3),
     260, 6, 4, (3, 7), _mirror_cabinet),
    (172, "灯泡圆镜", "Bulb Mirror", "一圈小灯泡围着的圆镜，照出好气色。",
     "A round mirror ringed with little bulbs, for your brightest morning face.", "decor", "wall",
     (2, 3), 320, 9, 7, (3, 12), _bulb_mirror),
    (173, "脏衣篮", "Laundry Basket", "白色脏衣篮，里面塞着几件彩色衣服。",
     "A white laundry basket stuffed with a few bright clothes.", "kitchen", "floor", (1, 1), 50,
     1, 4, (3, 15), _laundry),
    (174, "泡泡地垫", "Bubble Bath Mat", "软软的天蓝地垫，印着一串白泡泡。",
     "A soft sky-blue mat with a trail of white bubbles.", "decor", "low", (2, 1), 40, 1, 10,
     (3, 14), _bath_mat),
    (175, "小黄鸭踏凳", "Duck Step Stool", "两级小踏凳，孩子踩上去就够得着洗手盆。",
     "A two-step stool that lets little ones reach the basin.", "kitchen", "floor", (1, 1), 70, 3,
     1, (14, 6), _step_stool),
    (176, "毛巾高柜", "Linen Tower", "中间一格叠着彩色毛巾，上下都能藏东西。",
     "Stacked bright towels in the middle, cupboards above and below.", "kitchen", "floor",
     (1, 1), 280, 7, 4, (3, 15), _linen_tower),
    (177, "滚筒洗衣机", "Washing Machine", "圆窗里转着肥皂泡，洗完就香香的。",
     "Soap bubbles spin behind its round window; out comes everything fresh.", "kitchen", "floor",
     (1, 1), 420, 5, 5, (3, 7), _washer),
    (178, "洗漱搁板", "Toiletries Shelf", "白搁板上排着瓶瓶罐罐，还有一只小黄鸭。",
     "A white shelf of bottles and jars, and a little yellow duck.", "kitchen", "wall", (2, 1),
     90, 2, 4, (3, 14), _toiletries_shelf),
    (179, "虎尾兰", "Snake Plant", "喜欢潮湿的虎尾兰，种在天蓝色小盆里。",
     "A snake plant that loves the steam, in a little sky-blue pot.", "out", "floor", (1, 1), 60,
     2, 6, (4, 3), _snake_plant),
    (180, "毛巾小凳", "Towel Stool", "小圆凳上叠着三条毛巾，洗完澡伸手就拿。",
     "A little round stool stacked with three towels, in reach after a bath.", "kitchen", "floor",
     (1, 1), 80, 3, 1, (3, 1), _towel_stool),
    (181, "香皂碟", "Soap Dish", "铬色小碟子，托着一块冒泡泡的黄香皂。",
     "A chrome dish holding a yellow soap that bubbles.", "decor", "floor", (1, 1), 30, 1, 13,
     (3, 14), _soap_dish),
    (182, "小黄鸭水桶", "Duck Bucket", "天蓝小桶里挤着两只小黄鸭，洗澡时的好伙伴。",
     "Two yellow ducks in a sky-blue pail: the best of bath-time friends.", "decor", "floor",
     (1, 1), 45, 4, 13, (14, 6), _duck_bucket),
]

PIECES = pieces(ROWS)


def build(out):
    build_pieces(out, PIECES)
