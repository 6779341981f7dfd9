"""House plants: terracotta, glazed stoneware and woven baskets, with leaves of every shape, from a
cactus's pads to a palm's fans. The small pots stand on a low table or a plant stand."""

import math

from art import props
from decor import floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.joinery import leafy, peg_legs
from house.sets.kit import SOIL, pieces, planter, write

TERRACOTTA, GLAZE, STONE, BASKET = "#CF7C55", "#3F7F8C", "#D9D3C7", "#D8B27E"
LEAF, DARK, LIME, SAGE = "#6FAF5E", "#3F7D4A", "#A8CF63", "#9DB89A"
BLOOM, LEMON, LILAC, BARK = "#F08BA0", "#F6D24A", "#A98BD1", "#7A5A42"
FLOOR, LOW, WALL = "floor", "low", "wall"
PLANT, STORE = 6, 4


def _rubber(s, w, h):
    """Broad glossy leaves up a single stem, each tipped a little down."""
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    planter(v, 0.5, 0.5, 0, 0.28, 0.35, STONE, "straight")
    stem = line([(0, 0), (2, -60), (-2, -125)], BARK, 4)
    leaves = [group(ellipse(0, -16, 9, 17, shade(DARK, 0.85 + 0.05 * i), width=1.6),
                    line([(0, -3), (0, -28)], tint(DARK, 0.35), 1.2),
                    ellipse(-3, -20, 2.5, 6, WHITE, stroke=None, opacity=0.35)).rotate(a)
              .move(x, -y) for i, (x, y, a) in enumerate(
                  ((1, 30, -70), (1, 42, 65), (2, 62, -55), (1, 78, 50), (0, 96, -40),
                   (-1, 108, 35), (-2, 124, 0)))]
    v.sprite(0.5, 0.55, 0.35, stem, leaves,
             path("M-2 -126Q2 -138 -1 -146", None, stroke="#B0556A", width=3))


def frond(angle, length, color, lift=0.35):
    """A palm's feathery frond, in the picture's units from its crown: a midrib that arches up and
    out, then droops, with its leaflets cut into a saw-toothed edge either side."""
    turn = math.radians(angle)
    spine = []
    for i in range(13):
        t = i / 12
        out = length * t
        up = length * (lift * math.sin(math.pi * t * 0.8) - 0.45 * t * t)
        spine.append((out * math.cos(turn), -up + out * math.sin(turn) * 0.35))
    edge_a, edge_b = [], []
    for i, (x, y) in enumerate(spine[1:], 1):
        px, py = spine[i - 1]
        dx, dy = x - px, y - py
        size = math.hypot(dx, dy) or 1
        nx, ny = -dy / size, dx / size
        wide = length * 0.16 * math.sin(math.pi * min(i / 12, 0.95)) * (1.0 if i % 2 else 0.55)
        edge_a.append((x + nx * wide - dx * 0.6, y + ny * wide - dy * 0.6))
        edge_b.append((x - nx * wide - dx * 0.6, y - ny * wide - dy * 0.6))
    leaf = polygon([spine[0], *edge_a, spine[-1], *reversed(edge_b)], color, width=1.4)
    return group(leaf, line(spine, shade(color, 0.7), 1.4))


def _palm(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 1.6, 1.6, 0.7)
    planter(v, 1.0, 1.0, 0, 0.45, 0.55, BASKET, "taper")
    v.front(1.0, [line([(0.7 + i * 0.12, 0.1), (0.75 + i * 0.12, 0.5)], shade(BASKET, 0.75), 1.4)
                  for i in range(5)])
    for dx, tall, size in ((-0.12, 1.8, 78), (0.14, 1.4, 62)):
        v.rod([(1.0, 1.0, 0.5), (1.0 + dx * 0.5, 1.0, tall * 0.6), (1.0 + dx, 1.0, tall)], BARK,
              6, 20)
        # The far fronds first, so that the near ones lie over them.
        turns = (-150, -30, -110, -70, 180, 0, 150, 30)
        v.sprite(1.0 + dx, 1.0, tall,
                 [frond(a, size * (0.85 if a in (-110, -70) else 1.0),
                        shade(LEAF, 0.86 if a < 0 else 1.0)) for a in turns])


def _cactus_trio(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 0.8, 0.6, 0.3)
    v.box(0.1, 0.25, 0, 0.8, 0.5, 0.18, TERRACOTTA, 0.05, top=SOIL)
    v.sprite(0.3, 0.5, 0.18, group(rect(-9, -56, 18, 56, LEAF, 9, width=1.8),
                                   path("M-9 -28Q-20 -28 -20 -42", None, stroke=LEAF, width=9),
                                   circle(0, -58, 5, BLOOM, width=1.2)))
    v.sprite(0.58, 0.52, 0.18, ellipse(0, -18, 16, 18, LIME, width=1.8),
             [line([(x, -32), (x, -4)], shade(LIME, 0.75), 1.2) for x in (-6, 0, 6)])
    v.sprite(0.78, 0.45, 0.18, ellipse(0, -14, 9, 14, SAGE, width=1.6),
             ellipse(7, -30, 7, 10, SAGE, width=1.6))


def _succulents(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    planter(v, 0.5, 0.5, 0, 0.32, 0.14, STONE, "bowl")
    for x, y, color, size in ((0.38, 0.45, SAGE, 14), (0.62, 0.5, "#B9A3C9", 12),
                              (0.5, 0.62, LIME, 11)):
        v.sprite(x, y, 0.14, group(ellipse(0, -4, size * 0.35, size * 0.7, color, width=1.2)
                                   .rotate(a).move(0, -2) for a in range(0, 360, 45)),
                 circle(0, -4, size * 0.3, tint(color, 0.3), stroke=None))


def _bonsai(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.25, 0.7, 0.5, 0.1)
    v.box(0.18, 0.3, 0, 0.64, 0.4, 0.1, GLAZE, 0.04, top=SOIL)
    v.sprite(0.5, 0.5, 0.1, path("M-4 0Q-8 -14 4 -22Q14 -30 2 -40Q-8 -46 -14 -44", None,
                                 stroke=BARK, width=6),
             path("M4 -22Q16 -26 22 -34", None, stroke=BARK, width=4),
             ellipse(-14, -48, 18, 9, DARK, width=1.6), ellipse(22, -38, 14, 7, DARK, width=1.6),
             ellipse(4, -60, 13, 7, LEAF, width=1.6),
             circle(14, -2, 4, STONE, width=1))


def _terrarium(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.25, 0.6, 0.5, 0.25)
    v.sprite(0.5, 0.5, 0, path("M-22 0L-28 -24L0 -52L28 -24L22 0Z", GLASS, width=2,
                               opacity=0.7),
             path("M-22 -4H22L26 -16H-26Z", "#C9A77E", stroke=None),
             ellipse(-8, -20, 6, 8, LEAF, width=1.2), ellipse(8, -22, 5, 10, LIME, width=1.2),
             circle(2, -14, 3, STONE, width=1),
             path("M-28 -24L0 -52L28 -24M0 -52L-6 0M0 -52L6 0", None, stroke=props.GOLD,
                  width=1.6),
             line([(-16, -24), (-6, -40)], WHITE, 2.5, opacity=0.8))


def _orchid(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    planter(v, 0.5, 0.5, 0, 0.2, 0.24, WHITE, "straight")
    v.sprite(0.5, 0.55, 0.24, ellipse(-10, -6, 16, 6, DARK, width=1.4).rotate(-15),
             ellipse(10, -6, 16, 6, DARK, width=1.4).rotate(15),
             path("M0 -4Q-2 -50 14 -70Q24 -76 28 -64", None, stroke=BARK, width=2),
             [group([ellipse(0, -5, 5, 7, LILAC, width=1).rotate(a) for a in (0, 72, 144, 216,
                                                                                288)],
                    circle(0, 0, 2.5, LEMON, stroke=None)).move(x, y)
              for x, y in ((6, -56), (16, -68), (26, -60), (2, -40))])


def _fern_stand(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    peg_legs(v, 0.25, 0.25, 0.5, 0.5, 0.6, BARK, 0.05)
    v.box(0.22, 0.22, 0.6, 0.56, 0.56, 0.05, BARK, 0.05)
    planter(v, 0.5, 0.5, 0.65, 0.22, 0.22, TERRACOTTA, "taper")
    fronds = [group(line([(0, 0), (0, -70)], DARK, 1.6),
                    [ellipse(side * (9 - t * 0.5), -6 * t, 8 - t * 0.5, 3, LEAF, width=0.8)
                     .rotate(side * -30).move(0, 0) for t in range(1, 12) for side in (-1, 1)])
              .rotate(a).scale(0.8) for a in (-100, -70, -40, 40, 70, 100, -10, 12)]
    v.sprite(0.5, 0.5, 0.85, fronds)


def _olive(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 1.6, 1.6, 0.7)
    planter(v, 1.0, 1.0, 0, 0.5, 0.6, STONE, "box")
    v.rod([(1.0, 1.0, 0.6), (0.95, 1.0, 1.3), (1.1, 1.0, 1.7)], BARK, 9)
    v.rod([(0.95, 1.0, 1.2), (0.7, 1.0, 1.6)], BARK, 6)
    for x, z, r in ((0.65, 1.75, 0.35), (1.15, 1.95, 0.42), (1.35, 1.6, 0.3), (0.9, 2.15, 0.3)):
        v.sprite(x, 1.0, z, circle(0, 0, r * 100, SAGE, width=2),
                 [ellipse(math.cos(a) * r * 60, math.sin(a) * r * 60, 6, 2.5, shade(SAGE, 0.75),
                          stroke=None).rotate(0) for a in (0.3, 1.5, 2.7, 3.9, 5.1)],
                 [circle(math.cos(a) * r * 40, math.sin(a) * r * 40, 3, "#556B3A", stroke=None)
                  for a in (0.9, 3.3)])


def _bamboo(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.2, 1.8, 0.6, 0.2)
    v.box(0.15, 0.25, 0, 1.7, 0.5, 0.35, STONE, 0.03, top=SOIL)
    for i, (x, tall) in enumerate(((0.35, 1.9), (0.7, 2.3), (1.05, 1.7), (1.4, 2.1),
                                   (1.65, 1.6))):
        v.rod([(x, 0.5, 0.35), (x, 0.5, tall)], LIME, 6)
        for z in (0.8, 1.25, tall - 0.1):
            v.rod([(x - 0.03, 0.5, z), (x + 0.03, 0.5, z)], shade(LIME, 0.7), 7)
        for z, side in ((tall - 0.05, 1), (tall - 0.45, -1)):
            v.sprite(x, 0.5, z, props.leaf(34, LEAF, 0.25).rotate(side * (55 + i * 5)))


def _lavender(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.25, 1.8, 0.5, 0.1)
    v.box(0.1, 0.3, 0, 1.8, 0.45, 0.3, "#E8E2D6", 0.02, top=SOIL)
    v.front(0.75, [line([(0.2 + i * 0.2, 0.05), (0.2 + i * 0.2, 0.25)], "#CFC6B5", 1.2)
                   for i in range(9)])
    for i in range(8):
        x = 0.25 + i * 0.21
        v.sprite(x, 0.52, 0.3, [group(line([(0, 0), (dx, -42)], SAGE, 1.5),
                                      ellipse(dx, -48, 3, 9, LILAC, width=1))
                                for dx in (-8, 0, 7)])


def _herbs(s, w, h):
    v = wall_view(s, w)
    v.front(0.01, rect(0.2, 0.85, w - 0.4, 0.05, BARK, stroke=None))
    for x, color, kind in ((w * 0.25, TERRACOTTA, 0), (w * 0.5, GLAZE, 1),
                           (w * 0.75, "#E7C35C", 2)):
        v.rod([(x, 0.01, 0.87), (x, 0.2, 0.87)], BARK, 3)
        planter(v, x, 0.22, 0.5, 0.16, 0.22, color, "straight")
        if kind == 0:
            v.sprite(x, 0.22, 0.72, [props.leaf(18, LEAF, 0.6).rotate(a).move(0, -4)
                                     for a in (-50, -20, 10, 40)])
        elif kind == 1:
            v.sprite(x, 0.22, 0.72, [line([(dx, 0), (dx * 1.4, -30)], DARK, 1.6) for dx in
                                     (-6, -2, 2, 6)])
        else:
            v.sprite(x, 0.22, 0.72, [circle(dx, -8 - abs(dx), 6, LIME, width=1.2)
                                     for dx in (-8, 0, 8)])


def _hanging_pothos(s, w, h):
    v = wall_view(s, w)
    v.rod([(0.5, 0.02, 1.5), (0.5, 0.3, 1.5), (0.5, 0.3, 1.4)], BARK, 3)
    for dx in (-0.15, 0.15):
        v.rod([(0.5, 0.3, 1.4), (0.5 + dx, 0.3, 1.0)], BASKET, 2)
    v.ball(0.5, 0.3, 0.9, 0.2, "#E9E4DA")
    vines = []
    for dx, length in ((-20, 6), (-7, 9), (7, 7), (20, 5)):
        vines.append(line([(dx + 4 * math.sin(t), 12 * t) for t in range(length + 1)], DARK, 1.4))
        vines += [props.leaf(13, (LEAF, LIME)[t % 2], 0.7).rotate(70 if t % 2 else -70)
                  .move(dx + 4 * math.sin(t), 12 * t + 4) for t in range(1, length + 1)]
    v.sprite(0.5, 0.3, 0.95, vines)


def _wall_grid(s, w, h):
    v = wall_view(s, w)
    v.front(0.01, rect(0.1, 0.2, w - 0.2, 1.1, None, stroke=INK, width=2),
            [line([(0.1 + i * (w - 0.2) / 4, 0.2), (0.1 + i * (w - 0.2) / 4, 1.3)], INK, 1.2)
             for i in range(1, 4)],
            [line([(0.1, 0.2 + j * 0.275), (w - 0.1, 0.2 + j * 0.275)], INK, 1.2)
             for j in range(1, 4)])
    for x, z, color, plant in ((0.45, 0.9, TERRACOTTA, 0), (1.2, 0.5, GLAZE, 1),
                               (1.5, 1.05, WHITE, 2)):
        v.box(x - 0.18, 0.02, z - 0.05, 0.36, 0.15, 0.04, BARK)
        planter(v, x, 0.1, z, 0.12, 0.16, color, "straight")
        v.sprite(x, 0.1, z + 0.16, props.leaf(26, LEAF, 0.4).rotate(-30),
                 props.leaf(30, DARK, 0.4).rotate(20)) if plant != 2 else v.sprite(
                     x, 0.1, z + 0.16, [circle(dx, -6, 5, BLOOM, width=1) for dx in (-6, 6)])


def _lemon_tree(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    planter(v, 0.5, 0.5, 0, 0.34, 0.45, GLAZE, "taper")
    v.rod([(0.5, 0.5, 0.45), (0.5, 0.5, 1.2)], BARK, 6)
    v.sprite(0.5, 0.5, 1.45, circle(0, 0, 40, LEAF, width=2),
             circle(-14, -12, 16, tint(LEAF, 0.15), stroke=None),
             [ellipse(x, y, 7, 6, LEMON, width=1.4) for x, y in ((-18, 10), (14, -14),
                                                                   (20, 16), (-4, -26))])


def _bird_of_paradise(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    planter(v, 0.5, 0.5, 0, 0.36, 0.42, "#2F3A4A", "straight")
    v.sprite(0.5, 0.5, 0.42, [group(line([(0, 0), (0, -60)], DARK, 3),
                                    ellipse(0, -95, 16, 40, LEAF, width=1.8),
                                    line([(0, -60), (0, -130)], DARK, 1.2)).rotate(a)
                              for a in (-25, -9, 9, 24)],
             path("M-4 -70L26 -84L8 -72Z", "#F39A3D", width=1.4),
             path("M8 -72L22 -96L12 -74Z", "#5B6FD1", width=1.2))


def _riser(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 0.8)
    for x, tall in ((0.1, 0.3), (1.0, 0.18)):
        v.box(x, 0.1, 0, 0.9, 0.8, tall, BARK, 0.02, top=tint(TERRACOTTA, 0.1))
        v.floor(tall, [rect(x + 0.1 + i * 0.35, 0.2, 0.3, 0.6, None, 0.02,
                            stroke=shade(TERRACOTTA, 0.8), width=1.4) for i in range(2)])
        v.front(0.9, rect(x + 0.05, 0.03, 0.8, tall - 0.06, shade(BARK, 0.85), 0.02,
                          stroke=None))
    v.sprite(0.15, 0.85, 0.3, props.leaf(22, LEAF, 0.5).rotate(-120),
             props.leaf(18, DARK, 0.5).rotate(-150).move(4, 10))


ROWS = [
    (304, "橡皮树", "Rubber Plant", "油亮的大圆叶子一片片往上长，顶上还裹着一片红色新芽。",
     "Big glossy leaves climbing up one stem, with a red new shoot at the top.", "OutDoor",
     FLOOR, (1, 1), 60, 1, PLANT, (4, 7), _rubber),
    (305, "散尾葵", "Areca Palm", "编织篮里的两棵棕榈，屋里一下就有了海岛风。",
     "Two palms in a woven basket: the room feels like an island.", "OutDoor", FLOOR, (2, 2),
     320, 8, PLANT, (4, 9), _palm),
    (306, "仙人掌三兄弟", "Cactus Trio", "高的开了花，圆的胖乎乎，小的刚冒头。",
     "The tall one is in flower, the round one plump, the little one just peeping up.",
     "OutDoor", FLOOR, (1, 1), 50, 1, PLANT, (4, 6), _cactus_trio),
    (307, "多肉小碗", "Succulent Bowl", "三朵莲座挤在一只石碗里。",
     "Three little rosettes squeezed into a stone bowl.", "OutDoor", FLOOR, (1, 1), 40, 2,
     PLANT, (4, 14), _succulents),
    (308, "盆景松", "Bonsai Pine", "养了二十年的小松树，枝干弯得正好。",
     "A little pine twenty years in the shaping, its trunk bent just so.", "OutDoor", FLOOR,
     (1, 1), 260, 12, PLANT, (11, 4), _bonsai),
    (309, "玻璃微景观", "Glass Terrarium", "铜框玻璃房子里，住着苔藓和一块小石头。",
     "Moss and a pebble live in a little glass house framed in brass.", "OutDoor", FLOOR, (1, 1),
     90, 5, PLANT, (4, 7), _terrarium),
    (310, "蝴蝶兰", "Moth Orchid", "一枝淡紫色的花弯弯地垂下来。",
     "A spray of pale lilac flowers arching over.", "OutDoor", FLOOR, (1, 1), 120, 6, PLANT,
     (16, 13), _orchid),
    (311, "花架蕨类", "Fern on a Stand", "细长的羽叶从木花架上垂下来。",
     "Long feathery fronds spilling from a wooden stand.", "OutDoor", FLOOR, (1, 1), 140, 4,
     PLANT, (4, 5), _fern_stand),
    (312, "橄榄树", "Olive Tree", "银绿色的小叶子，种在方石盆里，地中海的味道。",
     "Silvery little leaves in a square stone planter: a taste of the south.", "OutDoor",
     FLOOR, (2, 2), 480, 13, PLANT, (4, 8), _olive),
    (313, "竹子花槽", "Bamboo Planter", "五根竹子高高低低，风过时沙沙响。",
     "Five canes, tall and short, that rustle in the breeze.", "OutDoor", FLOOR, (2, 1), 280, 9,
     PLANT, (11, 4), _bamboo),
    (314, "薰衣草花槽", "Lavender Box", "一长排薰衣草，满屋都是香的。",
     "A long row of lavender that scents the whole room.", "OutDoor", FLOOR, (2, 1), 150, 5,
     PLANT, (16, 8), _lavender),
    (315, "香草挂架", "Herb Rail", "罗勒、细香葱和百里香，做饭时随手掐一把。",
     "Basil, chives and thyme, a pinch away when cooking.", "KitchenAndBath", WALL, (4, 2),
     110, 3, PLANT, (4, 8), _herbs),
    (316, "绿萝吊篮", "Hanging Pothos", "圆圆的吊盆里，藤蔓一直垂下来。",
     "Trailing vines tumbling out of a round hanging pot.", "OutDoor", WALL, (1, 4), 100, 4,
     PLANT, (4, 1), _hanging_pothos),
    (317, "网格植物墙", "Grid Plant Wall", "铁网格上挂着三个小花盆，一面墙都绿了。",
     "Three little pots hung on an iron grid turn the whole wall green.", "OutDoor", WALL,
     (4, 3), 220, 7, PLANT, (4, 17), _wall_grid),
    (318, "柠檬树", "Potted Lemon Tree", "圆圆的树冠上挂着几颗黄柠檬。",
     "A round crown hung with a few yellow lemons.", "OutDoor", FLOOR, (1, 1), 240, 10, PLANT,
     (3, 4), _lemon_tree),
    (319, "天堂鸟", "Bird of Paradise", "橙蓝色的花像一只正要起飞的鸟。",
     "An orange and blue flower like a bird about to take off.", "OutDoor", FLOOR, (1, 1), 380,
     14, PLANT, (4, 13), _bird_of_paradise),
    (320, "两阶花台", "Two-Step Plant Riser", "高低两阶的矮花台，小盆栽摆上去，一个比一个显眼。",
     "A low riser of two steps: every little pot on it stands out.", "OutDoor", LOW, (2, 1),
     90, 3, STORE, (2, 4), _riser),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
