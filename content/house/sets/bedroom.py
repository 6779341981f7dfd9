"""The calm bedroom: walnut, linen and a dusk blue, with brass pulls and a crescent moon carved or
stitched here and there."""

from art import props
from decor import floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.joinery import doors, knob, panel, peg_legs, turned_legs
from house.sets.kit import bed, books_row, chest, glow, moon, pieces, shade_cone, write

WALNUT, LINEN, DUSK, CLAY = "#8A5A3C", "#EFE6D6", "#8FA6C4", "#D9A48F"
BRASS, SAND, NIGHT = "#C9A45C", "#D8C7A6", "#55648A"
FLOOR, LOW, WALL = "floor", "low", "wall"
BED, STORE, TABLE, SEAT, LAMP, ART, RUG, ORNAMENT = 3, 4, 2, 1, 12, 7, 10, 13


def _single(s, w, h):
    v = floor_view(s, w, h)
    bed(v, 0.1, 1.8, 3.9, WALNUT, LINEN, DUSK, head="arch", tall=1.0, legs="peg")
    v.front(0.19, moon(1.0, 0.75, 0.14, BRASS, WALNUT))


def _double(s, w, h):
    v = floor_view(s, w, h)
    bed(v, 0.1, 2.8, 3.9, WALNUT, LINEN, CLAY, head="panel", tall=1.15, pillows=2,
        fold=LINEN)


def _king(s, w, h):
    v = floor_view(s, w, h)
    bed(v, 0.1, 3.8, 3.9, shade(WALNUT, 0.85), LINEN, DUSK, head="tufted", tall=1.45, pillows=2,
        legs="block", foot=0.45)
    v.box(0.1, 3.75, 0.45, 3.8, 0.2, 0.04, shade(WALNUT, 0.85))
    v.hang(2.0, 0.95, 0.62, rect(-70, -8, 140, 16, SAND, 4, width=2))


def _canopy(s, w, h):
    v = floor_view(s, w, h)
    bed(v, 0.2, 2.6, 3.8, WALNUT, LINEN, SAND, head="rail", tall=0.9, pillows=2, legs="turned")
    for x in (0.25, 2.75):
        for y in (0.2, 3.8):
            v.cylinder(x, y, 0, 0.05, 2.4, WALNUT)
            v.ball(x, y, 2.45, 0.07, BRASS)
    v.box(0.2, 0.15, 2.3, 2.6, 3.7, 0.08, WALNUT)
    # The curtains are tied back at the foot's posts.
    for x, lean in ((0.25, 0.22), (2.75, -0.22)):
        v.sheet([(x, 3.8, 2.3), (x + lean, 3.8, 1.4), (x, 3.8, 0.6), (x + lean * 0.3, 3.8, 2.3)],
                tint(DUSK, 0.45), stroke=INK, width=1.5)
    v.front(3.85, [path(f"M{0.3 + i * 0.5} 2.3Q{0.55 + i * 0.5} 2.15 {0.8 + i * 0.5} 2.3",
                        None, stroke=tint(DUSK, 0.3), width=3) for i in range(5)])


def _daybed(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 3.8, 1.8)
    turned_legs(v, 0.1, 0.15, 3.8, 1.7, 0.16, WALNUT)
    v.box(0.1, 0.15, 0.16, 3.8, 1.7, 0.16, WALNUT, 0.03)
    v.box(0.15, 0.2, 0.32, 3.7, 1.6, 0.16, DUSK, 0.08, top=tint(DUSK, 0.15))
    for x in (0.1, 3.75):
        v.slab(x, 0.15, 0.16, 0.15, 1.7, 0.7, WALNUT, 0.15)
    v.slab(0.1, 0.15, 0.16, 3.8, 0.15, 0.85, WALNUT, 0.1)
    for x, color in ((0.7, CLAY), (1.5, LINEN), (3.2, SAND)):
        v.hang(x, 0.45, 0.5, rect(-28, -38, 56, 38, color, 10, width=2))
    v.box(2.4, 0.5, 0.48, 1.2, 1.2, 0.04, LINEN, 0.05)


def _nightstand(s, w, h):
    v = floor_view(s, w, h)
    chest(v, 0.1, 0.1, 0.85, 0.8, 0.55, WALNUT, tint(WALNUT, 0.15), 1, 2, BRASS, legs="peg",
          foot=0.14)


def _round_nightstand(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    v.cylinder(0.5, 0.5, 0, 0.18, 0.05, BRASS)
    v.cylinder(0.5, 0.5, 0.05, 0.05, 0.35, BRASS)
    v.cylinder(0.5, 0.5, 0.35, 0.4, 0.2, LINEN, top=tint(LINEN, 0.3))
    v.sprite(0.5, 0.5, 0.55, ellipse(0, 0, 20, 7, shade(LINEN, 0.85), stroke=None))


def _wardrobe(s, w, h):
    v = floor_view(s, w, h)
    chest(v, 0.1, 0.1, 2.8, 1.1, 2.3, WALNUT, tint(WALNUT, 0.1), 2, 1, BRASS, "bar", foot=0.12)
    v.box(0.05, 0.05, 2.3, 2.9, 1.2, 0.08, shade(WALNUT, 0.85))
    v.front(1.2, moon(0.75, 1.9, 0.1, BRASS, WALNUT), moon(2.25, 1.9, 0.1, BRASS, WALNUT))


def _armoire(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.9, 1.0)
    v.slab(0.05, 0.05, 0, 1.9, 1.0, 2.5, LINEN, 0.95, top=SAND)
    v.front(1.05, path("M0.2 0.15V1.7Q0.25 2.25 1.0 2.3V0.15Z", tint(LINEN, 0.2),
                       stroke=shade(LINEN, 0.7), width=1.6),
            path("M1.8 0.15V1.7Q1.75 2.25 1.0 2.3V0.15Z", tint(LINEN, 0.2),
                 stroke=shade(LINEN, 0.7), width=1.6),
            knob(0.9, 1.1, BRASS), knob(1.1, 1.1, BRASS),
            rect(0.08, 0, 1.84, 0.15, shade(LINEN, 0.8), stroke=None))


def _dresser(s, w, h):
    v = floor_view(s, w, h)
    chest(v, 0.1, 0.1, 2.8, 0.9, 0.95, WALNUT, tint(WALNUT, 0.15), 2, 3, BRASS, "bar",
          legs="block", foot=0.16)
    v.sprite(0.5, 0.5, 0.95, props.vase(LINEN, CLAY).scale(0.9))
    v.sprite(2.3, 0.45, 0.95, ellipse(0, -2, 22, 8, BRASS, width=2),
             ellipse(0, -4, 14, 5, tint(BRASS, 0.4), stroke=None))


def _tall_chest(s, w, h):
    v = floor_view(s, w, h)
    chest(v, 0.1, 0.1, 1.7, 0.9, 1.75, DUSK, LINEN, 1, 5, BRASS, legs="turned", foot=0.2)
    v.box(0.05, 0.05, 1.75, 1.8, 1.0, 0.06, LINEN)


def _vanity(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 1.2)
    turned_legs(v, 0.15, 0.15, 2.7, 1.0, 0.7, WALNUT)
    v.box(0.1, 0.1, 0.55, 2.8, 1.1, 0.2, WALNUT, 0.03, top=tint(WALNUT, 0.15))
    v.front(1.2, doors(0.1, 0.55, 2.8, 0.2, 3, 1, WALNUT, BRASS))
    # A round mirror on a stand, and its winged neighbours.
    v.box(1.2, 0.15, 0.75, 0.6, 0.15, 0.15, WALNUT)
    v.front(0.3, ellipse(1.5, 1.4, 0.55, 0.55, WALNUT, width=2.5),
            ellipse(1.5, 1.4, 0.46, 0.46, GLASS, stroke=None),
            line([(1.25, 1.3), (1.45, 1.6)], WHITE, 4, opacity=0.7))
    for x in (0.55, 2.45):
        v.front(0.3, rect(x - 0.3, 0.85, 0.6, 0.9, WALNUT, (0.3, 0.3, 0, 0), width=2),
                rect(x - 0.23, 0.9, 0.46, 0.78, GLASS, (0.23, 0.23, 0, 0), stroke=None))
    v.sprite(0.5, 0.8, 0.75, props.bottle(CLAY).scale(0.8))
    v.sprite(2.5, 0.8, 0.75, props.bottle(DUSK).scale(0.7))


def _stool(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    for x, y in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
        v.rod([(x, y, 0), (0.5 + (x - 0.5) * 0.6, 0.5 + (y - 0.5) * 0.6, 0.4)], BRASS, 4)
    v.cylinder(0.5, 0.5, 0.38, 0.36, 0.14, CLAY, top=tint(CLAY, 0.2))
    v.sprite(0.5, 0.5, 0.52, circle(0, 0, 3, shade(CLAY, 0.7), stroke=None))


def _end_bench(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 0.8)
    peg_legs(v, 0.1, 0.15, 2.8, 0.7, 0.3, WALNUT, 0.04)
    v.box(0.1, 0.1, 0.3, 2.8, 0.8, 0.14, SAND, 0.1, top=tint(SAND, 0.2))
    v.floor(0.44, [circle(0.5 + i * 0.5, 0.5, 0.025, shade(SAND, 0.7), stroke=None)
                   for i in range(5)])


def _blanket_ladder(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.3)
    for x in (0.15, 0.85):
        v.rod([(x, 0.9, 0), (x, 0.15, 1.9)], WALNUT, 7)
    for i in range(4):
        z = 0.35 + i * 0.42
        v.rod([(0.15, 0.9 - z * 0.39, z), (0.85, 0.9 - z * 0.39, z)], WALNUT, 5)
    for z, color in ((1.19, DUSK), (0.77, CLAY)):
        y = 0.9 - z * 0.39
        v.sheet([(0.2, y, z), (0.8, y, z), (0.8, y + 0.05, z - 0.5), (0.2, y + 0.05, z - 0.5)],
                color, stroke=INK, width=1.5)


def _clothes_rail(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 1.8, 0.6)
    for x in (0.15, 1.85):
        v.rod([(x, 0.2, 0.02), (x, 0.8, 0.02)], BRASS, 5)
        v.rod([(x, 0.5, 0), (x, 0.5, 1.8)], BRASS, 5)
    v.rod([(0.15, 0.5, 1.8), (1.85, 0.5, 1.8)], BRASS, 5)
    for x, color, long in ((0.45, DUSK, 1.0), (0.8, CLAY, 0.7), (1.15, LINEN, 1.1),
                           (1.5, NIGHT, 0.8)):
        v.hang(x, 0.5, 1.8, path("M0 -2L-5 6", None, stroke=INK, width=1.6),
               path(f"M-14 6H14L{18} {long * 100}H{-18}Z", color, width=2))
    v.box(0.25, 0.3, 0.05, 1.5, 0.4, 0.04, WALNUT)
    v.sprite(0.6, 0.5, 0.09, props.shoes(CLAY).scale(0.9))


def _cheval_mirror(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.3, 0.8, 0.5, 0.2)
    for x in (0.15, 0.85):
        v.rod([(x, 0.3, 0), (x, 0.7, 0)], WALNUT, 6)
        v.rod([(x, 0.5, 0), (x, 0.5, 1.3)], WALNUT, 6)
        v.ball(x, 0.5, 1.34, 0.05, BRASS)
    v.front(0.5, ellipse(0.5, 1.0, 0.3, 0.8, WALNUT, width=2.5),
            ellipse(0.5, 1.0, 0.24, 0.72, GLASS, stroke=None),
            line([(0.38, 0.8), (0.55, 1.3)], WHITE, 4, opacity=0.7))


def _bedside_rug(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, ellipse(w / 2, h / 2, w / 2 - 0.1, h / 2 - 0.1, LINEN, width=2),
            ellipse(w / 2, h / 2, w / 2 - 0.3, h / 2 - 0.25, None, stroke=DUSK, width=3),
            ellipse(w / 2, h / 2, w / 2 - 0.45, h / 2 - 0.38, None, stroke=shade(LINEN, 0.85),
                    width=2),
            moon(w / 2 - 0.1, h / 2, 0.2, DUSK, LINEN))


def _moon_art(s, w, h):
    v = wall_view(s, w)
    v.front(0.02, circle(w / 2, 0.75, 0.5, WALNUT, width=2.5),
            circle(w / 2, 0.75, 0.43, NIGHT, stroke=None),
            moon(w / 2 - 0.05, 0.78, 0.28, BRASS, NIGHT),
            circle(w / 2 + 0.22, 1.0, 0.03, WHITE, stroke=None),
            circle(w / 2 + 0.28, 0.55, 0.02, WHITE, stroke=None))


def _sconce(s, w, h):
    """A brass back plate, a slim arm and a linen shade banded in blue with its light falling below."""
    v = wall_view(s, w)
    v.front(0.01, rect(0.42, 0.55, 0.16, 0.3, BRASS, 0.06, width=1.6),
            moon(0.5, 0.7, 0.05, WALNUT, BRASS))
    v.rod([(0.5, 0.02, 0.68), (0.5, 0.18, 0.62), (0.5, 0.3, 0.72)], BRASS, 2.5, 8)
    glow(v, 0.5, 0.3, 0.3, 0.32, 0.25)
    shade_cone(v, 0.5, 0.3, 0.7, 0.2, 0.12, 0.26, LINEN)
    v.cylinder(0.5, 0.3, 0.7, 0.21, 0.03, DUSK)


def _bedside_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.ball(0.5, 0.5, 0.14, 0.14, DUSK)
    v.rod([(0.5, 0.5, 0.26), (0.5, 0.5, 0.42)], BRASS, 3)
    shade_cone(v, 0.5, 0.5, 0.4, 0.24, 0.17, 0.22, LINEN)


def _alarm(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.3, 0.3, 0.4, 0.4, 0.2)
    v.sprite(0.5, 0.5, 0, props.alarm_clock(DUSK).scale(1.3))
    v.sprite(0.65, 0.6, 0, props.books(16, 6, 3).move(-8, 0))


def _jewellery_box(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.25, 0.6, 0.5, 0.1)
    v.box(0.2, 0.3, 0, 0.6, 0.4, 0.18, WALNUT, 0.03, top=tint(WALNUT, 0.2))
    # The lid stands open on its hinge, lined in blue.
    v.sheet([(0.2, 0.3, 0.18), (0.8, 0.3, 0.18), (0.8, 0.22, 0.52), (0.2, 0.22, 0.52)], DUSK,
            stroke=INK, width=1.6)
    v.sprite(0.45, 0.45, 0.18, circle(0, -4, 4, WHITE, width=1.2), circle(8, -3, 3.5, WHITE,
                                                                          width=1.2),
             line([(-10, -2), (-3, -6), (6, -2)], BRASS, 2))
    v.front(0.7, knob(0.5, 0.1, BRASS, 0.02))


def _window_seat(s, w, h):
    v = floor_view(s, w, h)
    chest(v, 0.1, 0.1, 2.8, 1.2, 0.45, LINEN, LINEN, 3, 1, BRASS, "cup", foot=0.06)
    v.box(0.15, 0.15, 0.45, 2.7, 1.1, 0.12, DUSK, 0.08, top=tint(DUSK, 0.15))
    for x, color in ((0.5, CLAY), (1.1, SAND)):
        v.hang(x, 0.4, 0.57, rect(-25, -34, 50, 34, color, 10, width=2))
    books_row(v, 2.3, 0.6, 0.57, 34, 10, 2)


# Names with a calm, quiet air; prices climb with size and with the rarer woods and brass.
ROWS = [
    (201, "月牙单人床", "Crescent Single Bed", "拱形床头刻着一弯月牙，一个人睡刚刚好。",
     "An arched head carved with a crescent moon, just right for one.", "BedRoom", FLOOR, (2, 4),
     220, 1, BED, (1, 2), _single),
    (202, "胡桃木双人床", "Walnut Double Bed", "方正的胡桃木床架，陶土色被子铺得平平整整。",
     "A square walnut frame with a clay-coloured quilt pulled smooth.", "BedRoom", FLOOR, (3, 4),
     360, 3, BED, (2, 5), _double),
    (203, "软包大床", "Upholstered King Bed", "高高的软包床头，靠着看书也不硌背。",
     "A tall buttoned head to lean on with a book, and a bench at its foot.", "BedRoom", FLOOR,
     (4, 4), 780, 11, BED, (13, 1), _king),
    (204, "四柱帐幔床", "Four-Poster Bed", "四根床柱撑起一顶轻纱帐幔，睡进去像进了小房间。",
     "Four posts and a light canopy: climbing in is like entering a little room.", "BedRoom",
     FLOOR, (3, 4), 960, 15, BED, (5, 13), _canopy),
    (205, "贵妃日床", "Daybed", "白天是沙发，晚上是小床，留给来过夜的朋友。",
     "A sofa by day and a bed by night, for a friend who stays over.", "BedRoom", FLOOR, (4, 2),
     420, 6, BED, (1, 5), _daybed),
    (206, "两屉床头柜", "Two-Drawer Nightstand", "两个抽屉放眼镜和睡前读的书，上面还能摆盏小灯。",
     "Two drawers for glasses and a bedtime book, with room on top for a lamp.", "BedRoom", LOW,
     (1, 1), 80, 1, STORE, (2, 15), _nightstand),
    (207, "圆鼓边桌", "Drum Side Table", "亚麻色的圆鼓小桌，立在一根铜柱上。",
     "A round linen drum of a table on a single brass stem.", "BedRoom", LOW, (1, 1), 110, 4,
     TABLE, (7, 15), _round_nightstand),
    (208, "对开门衣柜", "Double Wardrobe", "两扇门上各有一弯铜月牙，衣服挂得整整齐齐。",
     "A brass crescent on each of its two doors, and every shirt hung neatly.", "BedRoom", FLOOR,
     (3, 1), 420, 5, STORE, (2, 5), _wardrobe),
    (209, "拱顶衣橱", "Arched Armoire", "奶白色的拱顶衣橱，像一扇通往别处的门。",
     "A cream armoire with an arched top, like a door to somewhere else.", "BedRoom", FLOOR,
     (2, 1), 560, 9, STORE, (5, 3), _armoire),
    (210, "六斗柜", "Six-Drawer Dresser", "宽宽的六斗柜，台面上摆着花瓶和首饰盘。",
     "A wide six-drawer dresser with a vase and a trinket dish on top.", "BedRoom", FLOOR,
     (3, 1), 320, 4, STORE, (2, 15), _dresser),
    (211, "雾蓝高斗柜", "Misty Tallboy", "五层抽屉叠得高高的，雾蓝漆面配车木腿。",
     "Five drawers stacked tall, in misty blue on turned legs.", "BedRoom", FLOOR, (2, 1), 380,
     7, STORE, (12, 5), _tall_chest),
    (212, "三镜梳妆台", "Three-Mirror Vanity", "一面圆镜两面侧镜，出门前从每个角度看看自己。",
     "A round mirror and two side ones, to see every angle before going out.", "BedRoom", FLOOR,
     (3, 2), 640, 10, TABLE, (5, 13), _vanity),
    (213, "陶土梳妆凳", "Clay Vanity Stool", "铜脚圆凳，坐垫是温暖的陶土色。",
     "A round stool on brass legs with a warm clay cushion.", "BedRoom", FLOOR, (1, 1), 90, 2,
     SEAT, (1, 7), _stool),
    (214, "床尾凳", "Bed-End Bench", "放在床尾，脱下的外套和明天的衣服都搭在这儿。",
     "It waits at the foot of the bed for a coat and tomorrow's clothes.", "BedRoom", FLOOR,
     (3, 1), 180, 3, SEAT, (2, 1), _end_bench),
    (215, "毯子梯", "Blanket Ladder", "斜靠着墙，挂两条毯子，冷了随手一拉。",
     "Leaning on the wall with two blankets, ready for a chilly night.", "BedRoom", FLOOR, (1, 1),
     100, 2, STORE, (2, 8), _blanket_ladder),
    (216, "铜制衣架", "Brass Clothes Rail", "一根铜杆挂着几件常穿的衣服，下面摆着鞋。",
     "A brass rail for the clothes worn most, with shoes below.", "BedRoom", FLOOR, (2, 1), 240,
     6, STORE, (17, 7), _clothes_rail),
    (217, "落地穿衣镜", "Cheval Mirror", "椭圆的穿衣镜，可以前后倾斜。",
     "An oval dressing mirror that tilts back and forth.", "BedRoom", FLOOR, (1, 1), 200, 8, ART,
     (5, 3), _cheval_mirror),
    (218, "床边椭圆毯", "Oval Bedside Rug", "清晨下床，脚先踩到的就是它。",
     "The first thing your feet find on a cold morning.", "Decoration", LOW, (3, 2), 120, 2, RUG,
     (1, 15), _bedside_rug),
    (219, "夜空挂画", "Night Sky Roundel", "圆框里一弯铜月，两颗小星。",
     "A brass moon and two small stars in a round frame.", "Decoration", WALL, (2, 3), 150, 5,
     ART, (5, 1), _moon_art),
    (220, "床头壁灯", "Bedside Sconce", "铜臂伸出一盏亚麻小灯，光刚好落在枕边。",
     "A brass arm holds out a linen shade, its light falling on the pillow.", "BedRoom", WALL,
     (1, 2), 130, 4, LAMP, (5, 1), _sconce),
    (221, "圆球台灯", "Globe Bedside Lamp", "雾蓝圆球灯座，放在床头柜上。",
     "A misty blue ball of a base, for the nightstand.", "BedRoom", FLOOR, (1, 1), 70, 1, LAMP,
     (1, 15), _bedside_lamp),
    (222, "小闹钟", "Little Alarm Clock", "搁在几本书上，每天早上准时叫你起床。",
     "Perched by a few books, it wakes you on time every morning.", "Decoration", FLOOR, (1, 1),
     40, 1, ORNAMENT, (12, 14), _alarm),
    (223, "首饰盒", "Jewellery Box", "掀开盖子，里面是蓝丝绒和一串珍珠。",
     "Lift the lid: blue velvet and a string of pearls.", "Decoration", FLOOR, (1, 1), 90, 6,
     ORNAMENT, (13, 5), _jewellery_box),
    (224, "飘窗坐榻", "Window Seat", "下面是储物柜，上面铺着软垫，窝着看雨最好。",
     "Cupboards below and cushions above: the best place to watch the rain.", "BedRoom", FLOOR,
     (3, 2), 460, 12, SEAT, (1, 3), _window_seat),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
