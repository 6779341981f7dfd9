"""The modern kitchen: matt white and graphite fronts, pale oak, brushed steel and one teal
accent; long slim bar handles, rounded corners and a single thin line along every worktop."""

from art import props
from decor import build_pieces, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.joinery import (COUNTER, bar, counter, cupboards, doors, leafy, panel, pieces,
                                pot, shine, sink, steam)

MATT, GRAPHITE, OAK = "#F1F2F0", "#555B66", "#DCBD93"
STEEL, TEAL, BLACK = "#C6CDD5", "#4FB3AA", "#3A3E45"


def _line(v, w, z=COUNTER - 0.03, y=0.95):
    """The set's thin teal line along a worktop's front edge."""
    v.front(y + 0.001, rect(0, z - 0.008, w, 0.016, TEAL, stroke=None))


def _base(s, w, h):
    v = floor_view(s, w, h)
    cupboards(v, w, MATT, GRAPHITE, 2, 3, MATT, GRAPHITE, "bar", GRAPHITE)
    _line(v, w)
    v.sprite(0.5, 0.45, COUNTER, bottle_pair())
    v.sprite(1.4, 0.5, COUNTER, props.fruit_bowl())


def bottle_pair():
    return group(props.bottle(TEAL).move(-8, 0), props.bottle(GRAPHITE).scale(0.8).move(8, 0))


def _hob(s, w, h):
    v = floor_view(s, w, h)

    def front(v, y, z0, z1):
        v.front(y, doors(0, z0, w, z1 - z0 - 0.2, 1, 2, GRAPHITE, STEEL, "bar"),
                panel(0.05, z1 - 0.18, w - 0.1, 0.14, GRAPHITE))
    counter(v, 0, w, GRAPHITE, MATT, front, plinth=BLACK)
    v.floor(COUNTER + 0.002, rect(0.3, 0.15, 1.4, 0.75, BLACK, 0.05, width=1.4),
            [circle(x, y, r, None, stroke="#E2735E", width=2) for x, y, r in
             ((0.65, 0.4, 0.16), (1.35, 0.4, 0.2), (0.65, 0.7, 0.12), (1.35, 0.72, 0.12))],
            [rect(0.45 + i * 0.12, 0.82, 0.06, 0.04, TEAL, stroke=None) for i in range(4)])
    pot(v, 1.35, 0.4, COUNTER, 0.2, 0.2, STEEL, tint(STEEL, 0.3), GRAPHITE)
    v.sprite(1.35, 0.4, COUNTER + 0.25, steam(-4, -4), steam(6, -8))


def _sink_unit(s, w, h):
    v = floor_view(s, w, h)
    cupboards(v, w, MATT, GRAPHITE, 2, 1, MATT, GRAPHITE, "bar", GRAPHITE)
    _line(v, w)
    sink(v, 0.3, 0.2, 1.0, 0.65, COUNTER, STEEL)
    v.cylinder(1.55, 0.15, COUNTER, 0.05, 0.05, STEEL)
    v.rod([(1.55, 0.15, COUNTER), (1.55, 0.15, COUNTER + 0.55), (1.3, 0.15, COUNTER + 0.62)],
          STEEL, 4, 8)
    v.rod([(1.3, 0.15, COUNTER + 0.62), (1.15, 0.35, COUNTER + 0.35)], BLACK, 4)
    v.sprite(1.65, 0.6, COUNTER, soap(TEAL))


def soap(color):
    return group(rect(-7, -22, 14, 22, color, 4, width=1.6), rect(-2, -30, 4, 8, WHITE,
                                                                    width=1.2),
                 line([(2, -30), (8, -30)], INK, 2))


def _french_fridge(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.95, 1.0)
    v.box(0.05, 0.05, 0, 1.9, 0.9, 0.08, BLACK)
    v.box(0.05, 0.05, 0.08, 1.9, 0.9, 1.95, STEEL, 0.04)
    v.front(0.95, panel(0.08, 0.12, 1.84, 0.55, tint(STEEL, 0.15)),
            panel(0.08, 0.71, 0.9, 1.28, tint(STEEL, 0.15)),
            panel(1.02, 0.71, 0.9, 1.28, tint(STEEL, 0.15)),
            rect(0.9, 0.9, 0.04, 0.7, GRAPHITE, 0.02, width=1.2),
            rect(1.06, 0.9, 0.04, 0.7, GRAPHITE, 0.02, width=1.2),
            bar(0.6, 0.6, 0.8, GRAPHITE),
            rect(0.3, 1.3, 0.35, 0.45, BLACK, 0.03, width=1.2),
            rect(0.36, 1.55, 0.23, 0.08, TEAL, stroke=None),
            shine(1.3, 0.8, 0.9))


def _oven_column(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.95, 1.0)
    v.box(0.05, 0.05, 0, 0.9, 0.9, 2.1, MATT, 0.02)
    v.front(0.95, doors(0.05, 0.05, 0.9, 0.55, 1, 2, MATT, GRAPHITE, "bar"),
            panel(0.1, 0.65, 0.8, 0.55, BLACK, 0.02),
            rect(0.18, 0.72, 0.64, 0.34, "#8A5A3C", 0.02, stroke=None),
            rect(0.18, 0.72, 0.64, 0.34, "#F0A24B", 0.02, stroke=None, opacity=0.5),
            bar(0.2, 1.14, 0.6, STEEL),
            panel(0.1, 1.28, 0.8, 0.36, BLACK, 0.02),
            rect(0.16, 1.33, 0.5, 0.26, GLASS, 0.02, stroke=None, opacity=0.6),
            [circle(0.78, 1.38 + i * 0.09, 0.025, TEAL, stroke=None) for i in range(3)],
            doors(0.05, 1.7, 0.9, 0.38, 1, 1, MATT, GRAPHITE, "bar"))


def _island(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.85, 1.8)
    v.box(0.2, 0.25, 0, 2.2, 1.3, 0.08, BLACK)
    v.box(0.2, 0.25, 0.08, 2.2, 1.3, COUNTER - 0.14, GRAPHITE)
    v.front(1.55, doors(0.2, 0.08, 2.2, COUNTER - 0.14, 3, 2, GRAPHITE, STEEL, "bar"))
    # The oak top runs on and down to the floor at one end: a waterfall edge.
    v.box(2.4, 0.15, 0, 0.08, 1.5, COUNTER, OAK)
    v.box(0.1, 0.15, COUNTER - 0.06, 2.38, 1.5, 0.06, OAK, top=tint(OAK, 0.15))
    v.front(1.65, rect(0.1, COUNTER - 0.038, 2.38, 0.016, TEAL, stroke=None))
    v.floor(COUNTER, rect(0.3, 0.3, 0.9, 0.6, WHITE, 0.05, width=1.4))
    v.sprite(0.75, 0.55, COUNTER, props.teapot(TEAL).scale(0.8))
    v.sprite(1.9, 0.7, COUNTER, props.houseplant(WHITE).scale(0.8))


def _bar_stool(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.28, 0.04, BLACK)
    v.cylinder(0.5, 0.5, 0.04, 0.04, 0.7, STEEL)
    v.cylinder(0.5, 0.5, 0.28, 0.22, 0.03, STEEL)
    v.cylinder(0.5, 0.5, 0.74, 0.3, 0.08, OAK, top=tint(OAK, 0.2))
    v.slab(0.22, 0.2, 0.82, 0.56, 0.06, 0.2, TEAL, 0.1)


def _coffee_machine(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7)
    v.box(0.2, 0.15, 0, 0.6, 0.6, 0.08, GRAPHITE, 0.05)
    v.box(0.2, 0.15, 0.08, 0.6, 0.25, 0.5, STEEL, 0.05)
    v.box(0.2, 0.15, 0.5, 0.6, 0.55, 0.12, STEEL, 0.05, top=tint(STEEL, 0.2))
    v.front(0.7, circle(0.5, 0.56, 0.04, TEAL, stroke=None))
    v.cylinder(0.5, 0.55, 0.42, 0.08, 0.06, BLACK)
    v.sprite(0.5, 0.55, 0.08, props.cup(WHITE).scale(0.8), steam(0, -16))


def _mixer(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.2, 0.7, 0.6)
    v.box(0.2, 0.25, 0, 0.6, 0.5, 0.06, TEAL, 0.1)
    v.cylinder(0.5, 0.55, 0.06, 0.18, 0.2, STEEL, 0.2)
    v.box(0.2, 0.25, 0.06, 0.18, 0.18, 0.36, TEAL, 0.08)
    v.box(0.2, 0.25, 0.42, 0.5, 0.2, 0.14, TEAL, 0.08, top=tint(TEAL, 0.2))
    v.rod([(0.5, 0.35, 0.42), (0.5, 0.4, 0.26)], STEEL, 3)


def _dishwasher(s, w, h):
    v = floor_view(s, w, h)

    def front(v, y, z0, z1):
        v.front(y, panel(0.05, z0, 0.9, z1 - z0 - 0.12, STEEL),
                panel(0.05, z1 - 0.12, 0.9, 0.1, BLACK),
                [circle(0.2 + i * 0.1, z1 - 0.07, 0.02, TEAL, stroke=None) for i in range(3)],
                bar(0.3, z1 - 0.2, 0.4, GRAPHITE))
    counter(v, 0, w, STEEL, GRAPHITE, front, plinth=GRAPHITE)


def _wall_units(s, w, h):
    v = wall_view(s, w)
    v.box(0.05, 0, 0.2, w - 0.1, 0.55, 0.8, MATT, 0.02)
    v.front(0.55, doors(0.05, 0.2, w - 0.1, 0.8, 3, 1, MATT, GRAPHITE, "bar"),
            rect(0.05, 0.2, w - 0.1, 0.015, TEAL, stroke=None))
    v.floor(0.2, [circle(0.4 + i * 0.6, 0.3, 0.05, "#FFF3B8", stroke=None) for i in range(3)])


def _hood(s, w, h):
    v = wall_view(s, w)
    v.box(0.35, 0, 0.2, w - 0.7, 0.7, 0.1, STEEL)
    v.loft([(0.35, 0, 0.3), (w - 0.35, 0, 0.3), (w - 0.35, 0.7, 0.3), (0.35, 0.7, 0.3)],
           [(w / 2 - 0.3, 0, 0.62), (w / 2 + 0.3, 0, 0.62), (w / 2 + 0.3, 0.35, 0.62),
            (w / 2 - 0.3, 0.35, 0.62)], STEEL)
    v.box(w / 2 - 0.3, 0, 0.62, 0.6, 0.35, 0.8, STEEL)
    v.front(0.7, [circle(w / 2 - 0.15 + i * 0.15, 0.25, 0.03, TEAL, stroke=None)
                  for i in range(3)])
    v.floor(0.2, [circle(0.5 + i * (w - 1) / 2, 0.3, 0.06, "#FFF3B8", stroke=None)
                  for i in range(3)])


def _oak_shelf(s, w, h):
    v = wall_view(s, w)
    v.box(0.1, 0, 0.2, w - 0.2, 0.3, 0.07, OAK)
    v.front(0.3, rect(0.1, 0.225, w - 0.2, 0.016, TEAL, stroke=None))
    v.hang(w / 2, 0.15, 0.27, [canister(c, t).move(x, 0) for x, c, t in
                               ((-45, WHITE, 26), (-22, WHITE, 20), (6, GRAPHITE, 30))],
           leafy(20, 5, "#6FAF5E", 60, 0.4).move(40, -16), props.pot(WHITE, 10, 16).move(40, 0))


def canister(color, tall):
    return group(rect(-9, -tall, 18, tall, color, 3, width=1.6),
                 rect(-10, -tall - 4, 20, 5, OAK, 2, width=1.2))


def _knife_strip(s, w, h):
    v = wall_view(s, w)
    v.box(0.1, 0, 0.45, w - 0.2, 0.05, 0.08, BLACK, 0.03)
    v.hang(w / 2, 0.05, 0.45, [path(f"M{x - 3} -2L{x + 3} -2L{x + 3} {28 + i * 4}"
                                    f"Q{x} {34 + i * 4} {x - 3} {24 + i * 4}Z", STEEL, width=1.4)
                               for i, x in enumerate((-14, -4, 6, 16))],
           [rect(x - 3, -14, 6, 12, OAK, 1, width=1.2) for x in (-14, -4, 6, 16)])


def _lying_bottle(x, z, color, neck_left):
    """A wine bottle on its side behind the glass, seen along its length: body, shoulder and neck."""
    k = -1 if neck_left else 1
    body = [(x - 0.13 * k, z - 0.045), (x + 0.06 * k, z - 0.045), (x + 0.1 * k, z - 0.02),
            (x + 0.17 * k, z - 0.02), (x + 0.17 * k, z + 0.02), (x + 0.1 * k, z + 0.02),
            (x + 0.06 * k, z + 0.045), (x - 0.13 * k, z + 0.045)]
    return group(polygon(body, color, width=1.1),
                 rect(min(x - 0.07 * k, x + 0.01 * k), z - 0.035, 0.08, 0.07, "#F1E6CC",
                      stroke=None),
                 rect(min(x + 0.15 * k, x + 0.18 * k), z - 0.022, 0.03, 0.044, "#C9A24E",
                      stroke=None))


def _wine_cooler(s, w, h):
    """Bottles lying on oak racks behind a cool-lit glass door, and a glass poured on top."""
    v = floor_view(s, w, h)

    def front(v, y, z0, z1):
        inside = z1 - z0 - 0.16
        racks = [z0 + 0.1 + inside * (k + 0.5) / 3 for k in range(3)]
        v.front(y, panel(0.04, z0 + 0.01, 0.92, z1 - z0 - 0.02, STEEL),
                rect(0.1, z0 + 0.07, 0.72, z1 - z0 - 0.14, "#2E4658", 0.02, width=1.4),
                rect(0.12, z0 + 0.09, 0.68, inside - 0.02, "#9FD3EA", 0.02, stroke=None,
                     opacity=0.35),
                [line([(0.12, z - 0.055), (0.8, z - 0.055)], OAK, 3) for z in racks],
                [_lying_bottle(0.3 if i % 2 else 0.62, z, c, i % 2 == 0)
                 for k, z in enumerate(racks)
                 for i, c in enumerate((("#7A2534", "#3F5B3A"), ("#3F5B3A", "#7A2534"),
                                        ("#7A2534", "#C9D98B"))[k])],
                line([(0.16, z1 - 0.12), (0.3, z0 + 0.2)], WHITE, 3, opacity=0.5),
                rect(0.86, z0 + 0.15, 0.05, z1 - z0 - 0.3, GRAPHITE, 0.02, width=1.2))
    counter(v, 0, w, GRAPHITE, GRAPHITE, front, plinth=BLACK)
    _line(v, w)
    v.sprite(0.35, 0.45, COUNTER, props.bottle("#7A2534").scale(1.2))
    v.sprite(0.68, 0.55, COUNTER,
             path("M-6 -30Q-7 -20 0 -17Q7 -20 6 -30Z", GLASS, width=1.4),
             path("M-5.5 -25Q0 -23 5.5 -25Q5 -19 0 -18Q-5 -19 -5.5 -25Z", "#9B2335", stroke=None),
             line([(0, -17), (0, -3)], INK, 1.4), ellipse(0, -2, 6, 2, GLASS, width=1.2))


def _toaster(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.25, 0.6, 0.5)
    v.box(0.2, 0.3, 0, 0.6, 0.4, 0.3, MATT, 0.1, top=MATT)
    v.floor(0.3, rect(0.28, 0.4, 0.44, 0.06, BLACK, stroke=None),
            rect(0.28, 0.55, 0.44, 0.06, BLACK, stroke=None))
    v.sprite(0.45, 0.45, 0.3, rect(-10, -12, 20, 14, "#E0A65E", 4, width=1.4))
    v.side(0.8, rect(0.42, 0.15, 0.05, 0.1, TEAL, stroke=None))


def _pedal_bin(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.26, 0.6, STEEL, top=tint(STEEL, 0.2))
    v.cylinder(0.5, 0.5, 0.6, 0.27, 0.05, GRAPHITE)
    v.box(0.42, 0.74, 0, 0.16, 0.1, 0.04, GRAPHITE)
    v.cylinder(0.5, 0.5, 0.45, 0.265, 0.04, TEAL)


def _runner(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.15, 0.2, w - 0.3, h - 0.4, GRAPHITE, 0.05, width=2),
            rect(0.3, 0.35, w - 0.6, h - 0.7, None, 0.02, stroke=TEAL, width=2),
            [polygon([(0.6 + i * 0.5, h / 2), (0.8 + i * 0.5, h / 2 - 0.2),
                      (1.0 + i * 0.5, h / 2), (0.8 + i * 0.5, h / 2 + 0.2)],
                     (MATT, TEAL)[i % 2], stroke=None) for i in range(int((w - 1.2) / 0.5))])


ROWS = [
    (147, "白色抽屉橱柜", "Drawer Counter", "六个宽抽屉配石墨色长拉手，锅碗瓢盆一目了然。",
     "Six deep drawers with long graphite bars: every pan in plain sight.", "kitchen", "floor",
     (2, 1), 200, 3, 4, (7, 15), _base),
    (148, "电磁灶台", "Induction Hob", "黑玻璃的电磁炉，一碰就热，锅里冒着热气。",
     "A black glass hob that warms at a touch, with a pot steaming away.", "kitchen", "floor",
     (2, 1), 420, 6, 5, (7, 17), _hob),
    (149, "抽拉龙头水槽", "Pull-Out Sink", "台下盆配抽拉龙头，洗菜洗碗都方便。",
     "An undermount basin with a pull-out tap for the greens and the dishes.", "kitchen", "floor",
     (2, 1), 300, 4, 5, (7, 15), _sink_unit),
    (150, "对开门冰箱", "French-Door Fridge", "不锈钢对开门大冰箱，门上还有取冰口。",
     "A big steel fridge with double doors and an ice maker in the door.", "kitchen", "floor",
     (2, 1), 900, 11, 5, (7, 13), _french_fridge),
    (151, "嵌入式烤箱柱", "Oven Tower", "烤箱和微波炉叠在一根高柜里，烤箱里亮着暖光。",
     "An oven and a microwave stacked in one tall unit, the oven aglow.", "kitchen", "floor",
     (1, 1), 640, 9, 5, (7, 17), _oven_column),
    (152, "瀑布中岛", "Waterfall Island", "橡木台面一直流到地面的中岛，又大又气派。",
     "An island whose oak top pours right down to the floor.", "kitchen", "floor", (3, 2), 1400,
     14, 2, (7, 13), _island),
    (153, "吧台高脚凳", "Counter Stool", "钢脚橡木座，配一条青绿色的小靠背。",
     "A steel stem, an oak seat and a little teal backrest.", "kitchen", "floor", (1, 1), 90, 3, 1,
     (7, 15), _bar_stool),
    (154, "咖啡机", "Espresso Machine", "按一下，小杯子就满了，早晨从这里开始。",
     "One press and the little cup is full: mornings start here.", "decor", "floor", (1, 1), 160,
     5, 13, (7, 17), _coffee_machine),
    (155, "青绿厨师机", "Teal Stand Mixer", "搅蛋白、和面团，它一台全包。",
     "Whisks the whites and kneads the dough, all by itself.", "decor", "floor", (1, 1), 180, 7,
     13, (7, 6), _mixer),
    (156, "洗碗机", "Dishwasher", "藏在台面下的洗碗机，指示灯亮着青绿色。",
     "A dishwasher tucked under the worktop, its lights glowing teal.", "kitchen", "floor", (1, 1),
     380, 8, 5, (7, 15), _dishwasher),
    (157, "无把手吊柜", "Wall Units", "三门白吊柜，底下的灯照亮整条台面。",
     "Three white wall units, with lights beneath for the whole worktop.", "kitchen", "wall",
     (3, 2), 300, 6, 4, (7, 3), _wall_units),
    (158, "烟囱式油烟机", "Chimney Extractor", "不锈钢油烟机，炒菜再香也不怕。",
     "A steel extractor: cook something fragrant without a care.", "kitchen", "wall", (3, 3), 460,
     10, 5, (7, 17), _hood),
    (159, "橡木调料搁板", "Oak Canister Shelf", "一条橡木搁板，放着罐子和一小盆绿植。",
     "An oak shelf with canisters and a little plant.", "kitchen", "wall", (2, 1), 110, 2, 4,
     (7, 4), _oak_shelf),
    (160, "磁力刀架", "Knife Strip", "四把刀吸在墙上的黑色磁条上。",
     "Four knives held fast on a black magnetic strip.", "kitchen", "wall", (1, 2), 80, 4, 4,
     (7, 17), _knife_strip),
    (161, "红酒柜", "Wine Cooler", "台下的小酒柜，一格格躺着酒瓶。",
     "A little cooler under the worktop, with bottles lying in rows.", "kitchen", "floor", (1, 1),
     520, 12, 5, (7, 13), _wine_cooler),
    (162, "多士炉", "Toaster", "白色的小多士炉，两片面包刚刚探出头。",
     "A white toaster, with two slices just peeking out.", "decor", "floor", (1, 1), 60, 2, 13,
     (7, 14), _toaster),
    (163, "脚踏垃圾桶", "Pedal Bin", "一踩就开的不锈钢垃圾桶。",
     "A steel bin that opens with a tap of the foot.", "kitchen", "floor", (1, 1), 50, 1, 4,
     (7, 15), _pedal_bin),
    (164, "几何厨房地垫", "Geometric Runner", "石墨色长地垫，织着青绿和白色的菱形。",
     "A graphite runner woven with teal and white diamonds.", "decor", "low", (4, 2), 150, 5, 10,
     (7, 15), _runner),
]

PIECES = pieces(ROWS)


def build(out):
    build_pieces(out, PIECES)
