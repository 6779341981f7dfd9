"""The study: dark oak, bottle-green leather and brass, every corner capped in brass, and paper
everywhere."""

from art import props
from decor import floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.joinery import bar, knob, panel, tripod
from house.sets.kit import books_row, chest, pieces, write

OAK, LEATHER, BRASS, PAPER = "#6B4A33", "#4F7A5E", "#C9A45C", "#EADBB8"
OXBLOOD, STEEL, MAP_SEA, INKWELL = "#8E3B3B", "#8C96A0", "#9CC3D0", "#2F3A4A"
FLOOR, LOW, WALL = "floor", "low", "wall"
SEAT, TABLE, STORE, APPLIANCE, ART, LAMP, ORNAMENT = 1, 2, 4, 5, 7, 12, 13


def caps(v, x, y, w, d, z):
    """The set's brass corner caps on a top."""
    for u in (x, x + w - 0.08):
        for t in (y, y + d - 0.08):
            v.box(u, t, z, 0.08, 0.08, 0.03, BRASS)


def _writing_desk(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 1.4)
    for x in (0.1, 2.1):
        chest(v, x, 0.15, 0.8, 1.3, 0.74, OAK, OAK, 1, 3, BRASS, foot=0.06)
    v.box(0.05, 0.1, 0.74, 2.9, 1.4, 0.06, OAK, 0.02, top=tint(OAK, 0.1))
    v.floor(0.8, rect(0.9, 0.35, 1.2, 0.8, LEATHER, 0.03, width=1.5))
    caps(v, 0.05, 0.1, 2.9, 1.4, 0.8)
    v.sprite(1.5, 0.75, 0.8, rect(-20, -2, 40, 4, PAPER, width=1.2))
    v.sprite(2.5, 0.5, 0.8, ellipse(0, -6, 8, 8, INKWELL, width=1.6),
             line([(4, -12), (14, -32)], WHITE, 2))


def _corner_desk(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 2.8, 0.2)
    for x, y in ((0.15, 2.6), (2.7, 0.15), (2.7, 1.0), (1.05, 2.6)):
        v.box(x, y, 0, 0.12, 0.12, 0.74, STEEL)
    v.box(0.1, 0.1, 0.74, 2.8, 1.0, 0.05, OAK, 0.02)
    v.box(0.1, 1.1, 0.74, 1.1, 1.8, 0.05, OAK, 0.02)
    chest(v, 1.9, 0.15, 0.9, 0.85, 0.7, STEEL, STEEL, 1, 3, WHITE, "bar", foot=0.04)
    v.box(0.6, 0.25, 0.79, 0.9, 0.06, 0.55, INKWELL, 0.02)
    v.front(0.31, rect(0.65, 0.88, 0.8, 0.42, MAP_SEA, stroke=None),
            line([(0.7, 0.95), (0.9, 1.25)], WHITE, 3, opacity=0.6))
    v.box(0.85, 0.3, 0.79, 0.4, 0.2, 0.04, STEEL)
    v.sprite(0.6, 1.8, 0.79, props.cup(OXBLOOD))


def _office_chair(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    for angle in range(0, 360, 72):
        import math
        dx, dy = math.cos(math.radians(angle)) * 0.36, math.sin(math.radians(angle)) * 0.36
        v.rod([(0.5, 0.5, 0.08), (0.5 + dx, 0.5 + dy, 0.05)], INKWELL, 5)
        v.ball(0.5 + dx, 0.5 + dy, 0.04, 0.04, INKWELL)
    v.cylinder(0.5, 0.5, 0.08, 0.04, 0.3, STEEL)
    v.box(0.15, 0.2, 0.38, 0.7, 0.65, 0.1, LEATHER, 0.15, top=tint(LEATHER, 0.1))
    v.slab(0.18, 0.12, 0.5, 0.64, 0.12, 0.65, LEATHER, 0.25)
    for x in (0.12, 0.82):
        v.rod([(x, 0.7, 0.42), (x, 0.7, 0.62), (x, 0.35, 0.62)], INKWELL, 5)


def _club_chair(s, w, h):
    from house.sets.seats import sofa
    v = floor_view(s, w, h)
    sofa(v, 1.8, 1.7, 1, OXBLOOD, OAK, arm="rolled", back="tufted", legs="bun", x=0.1)


def _bookcase(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 2.9, 0.9)
    v.box(0.05, 0.05, 0, 2.9, 0.85, 2.6, OAK, 0.02)
    v.box(0.0, 0.0, 2.6, 3.0, 0.95, 0.12, shade(OAK, 0.85))
    for i in range(5):
        z = 0.12 + i * 0.49
        for j in range(2):
            v.front(0.9, panel(0.13 + j * 1.42, z, 1.32, 0.44, shade(OAK, 0.6), 0.01))
            books_row(v, 0.8 + j * 1.42, 0.9, z, 120 if (i + j) % 3 else 70, 38, i * 2 + j)
    v.hang(2.5, 0.9, 1.1, props.globe().scale(0.9))
    v.hang(2.45, 0.9, 2.08, props.trophy())


def _barrister(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 1.9, 0.9)
    v.box(0.05, 0.1, 0, 1.9, 0.8, 0.12, OAK)
    for i in range(3):
        z = 0.12 + i * 0.48
        v.box(0.05, 0.1, z, 1.9, 0.8, 0.48, OAK, 0.01)
        books_row(v, 0.7 + i * 0.3, 0.9, z + 0.05, 70 + i * 20, 34, i + 4)
        # The glass lifts and slides back over the books, so it is drawn after them.
        v.front(0.91, rect(0.12, z + 0.05, 1.76, 0.38, GLASS, 0.01, stroke=BRASS, width=2.5,
                           opacity=0.55),
                line([(0.3, z + 0.1), (0.45, z + 0.38)], WHITE, 3, opacity=0.7),
                bar(0.8, z + 0.42, 0.4, BRASS))
    v.box(0.0, 0.05, 1.56, 2.0, 0.9, 0.06, OAK)


def _filing(s, w, h):
    v = floor_view(s, w, h)
    chest(v, 0.15, 0.1, 0.8, 0.9, 1.4, "#B5BDC4", "#C9D0D6", 1, 4, INKWELL, "bar", foot=0.05)
    v.front(1.0, [rect(0.45, 0.3 + i * 0.34, 0.2, 0.08, WHITE, width=1) for i in range(4)])


def _floor_globe(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    tripod(v, ((0.2, 0.75), (0.8, 0.75), (0.5, 0.2)), 0.45, OAK, 6)
    v.cylinder(0.5, 0.5, 0.45, 0.06, 0.1, OAK)
    v.ball(0.5, 0.5, 0.9, 0.34, MAP_SEA)
    v.sprite(0.5, 0.5, 0.9, path("M-22 -14Q-10 -24 2 -18Q8 -6 -6 -2Q-18 4 -22 -14Z", "#9DBA7A",
                                 width=1.4),
             path("M8 6Q18 2 24 10Q18 22 8 18Z", "#9DBA7A", width=1.4),
             path("M-40 10Q0 -50 40 -14", None, stroke=BRASS, width=4))


def _banker_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.3, 0.6, 0.4, 0.2)
    v.box(0.3, 0.4, 0, 0.4, 0.25, 0.06, BRASS, 0.05)
    v.rod([(0.5, 0.52, 0.06), (0.5, 0.52, 0.35)], BRASS, 4)
    v.sprite(0.5, 0.52, 0.35, path("M-28 0Q-26 -20 0 -22Q26 -20 28 0Z", LEATHER, width=2),
             ellipse(0, 0, 28, 6, "#FFF3B8", width=1.4))


def _typewriter(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.2, 0.7, 0.6, 0.1)
    v.box(0.15, 0.25, 0, 0.7, 0.55, 0.15, INKWELL, 0.06)
    v.box(0.2, 0.3, 0.15, 0.6, 0.3, 0.1, INKWELL, 0.04)
    v.floor(0.15, [circle(0.25 + i * 0.1, 0.6 + j * 0.08, 0.03, WHITE, width=0.8)
                   for i in range(6) for j in range(2)])
    v.cylinder(0.2, 0.35, 0.26, 0.05, 0.02, STEEL)
    v.sheet([(0.3, 0.35, 0.27), (0.7, 0.35, 0.27), (0.7, 0.3, 0.62), (0.3, 0.3, 0.62)], WHITE,
            stroke=INK, width=1.4)
    v.rod([(0.15, 0.35, 0.28), (0.85, 0.35, 0.28)], STEEL, 5)


def _hourglass(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.3, 0.3, 0.4, 0.4, 0.2)
    v.cylinder(0.5, 0.5, 0, 0.18, 0.04, OAK)
    v.cylinder(0.5, 0.5, 0.46, 0.18, 0.04, OAK)
    for x, y in ((0.36, 0.5), (0.64, 0.5)):
        v.rod([(x, y, 0.04), (x, y, 0.46)], OAK, 3)
    v.sprite(0.5, 0.55, 0.04, path("M-10 -42H10Q10 -30 2 -21Q10 -12 10 0H-10Q-10 -12 -2 -21"
                                   "Q-10 -30 -10 -42Z", GLASS, width=1.6),
             path("M-8 -1H8Q6 -8 0 -10Q-6 -8 -8 -1Z", "#E2BE74", stroke=None),
             path("M-6 -34H6Q2 -26 0 -24Q-2 -26 -6 -34Z", "#E2BE74", stroke=None))


def _pen_tray(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.3, 0.6, 0.4, 0.1)
    v.box(0.2, 0.35, 0, 0.6, 0.3, 0.05, LEATHER, 0.05)
    v.cylinder(0.35, 0.5, 0.05, 0.1, 0.25, OXBLOOD)
    v.sprite(0.35, 0.5, 0.3, line([(-4, 0), (-8, -20)], BRASS, 3), line([(3, 0), (6, -22)],
                                                                      INKWELL, 3),
             line([(0, 0), (1, -26)], WHITE, 3))
    v.box(0.55, 0.4, 0.05, 0.2, 0.2, 0.12, BRASS, 0.04)


def _wall_map(s, w, h):
    v = wall_view(s, w)
    x, z, mw, mh = 0.2, 0.25, w - 0.4, h * 0.5 - 0.5
    v.front(0.02, rect(x - 0.06, z - 0.06, mw + 0.12, mh + 0.12, OAK, width=2),
            rect(x, z, mw, mh, PAPER, stroke=None),
            path(f"M{x + 0.2} {z + 0.3}Q{x + 0.3} {z + mh - 0.2} {x + mw * 0.35} {z + mh - 0.15}"
                 f"Q{x + mw * 0.45} {z + mh * 0.5} {x + mw * 0.3} {z + 0.2}Z", "#B9C98F", width=1.4),
            path(f"M{x + mw * 0.55} {z + mh * 0.7}Q{x + mw * 0.7} {z + mh - 0.1} {x + mw - 0.2}"
                 f" {z + mh * 0.6}Q{x + mw - 0.25} {z + 0.2} {x + mw * 0.65} {z + 0.3}Z",
                 "#B9C98F", width=1.4),
            path(f"M{x + mw * 0.3} {z + mh * 0.4}Q{x + mw * 0.5} {z + mh * 0.2} {x + mw * 0.7}"
                 f" {z + mh * 0.5}", None, stroke=OXBLOOD, width=2),
            circle(x + mw * 0.7, z + mh * 0.5, 0.04, OXBLOOD, stroke=None),
            circle(x + mw - 0.25, z + mh - 0.22, 0.12, None, stroke=INKWELL, width=1.4))


def _cork_board(s, w, h):
    v = wall_view(s, w)
    v.front(0.02, rect(0.15, 0.25, w - 0.3, 0.95, OAK, 0.02, width=2),
            rect(0.22, 0.32, w - 0.44, 0.81, "#C99E6E", stroke=None),
            rect(0.35, 0.6, 0.4, 0.4, PAPER, width=1.2), rect(0.9, 0.45, 0.35, 0.3, "#F7E08A",
                                                              width=1.2),
            rect(1.35, 0.65, 0.35, 0.38, WHITE, width=1.2),
            rect(1.4, 0.72, 0.25, 0.16, MAP_SEA, stroke=None),
            [circle(x, z, 0.03, OXBLOOD, width=0.8)
             for x, z in ((0.55, 0.98), (1.07, 0.73), (1.52, 1.0))])


def _pendulum_clock(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.6)
    v.box(0.15, 0.15, 0, 0.7, 0.5, 0.2, OAK)
    v.box(0.22, 0.2, 0.2, 0.56, 0.4, 1.4, OAK, 0.02)
    v.slab(0.15, 0.15, 1.6, 0.7, 0.5, 0.55, OAK, 0.35)
    v.front(0.65, ellipse(0.5, 1.85, 0.25, 0.25, PAPER, width=2),
            line([(0.5, 1.85), (0.5, 2.02)], INK, 2), line([(0.5, 1.85), (0.62, 1.8)], INK, 2),
            rect(0.3, 0.35, 0.4, 1.2, GLASS, 0.02, stroke=BRASS, width=2),
            line([(0.5, 1.5), (0.46, 0.65)], BRASS, 2), circle(0.46, 0.62, 0.08, BRASS,
                                                                width=1.4))
    v.ball(0.5, 0.4, 2.18, 0.06, BRASS)


def _library_ladder(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 1.8, 0.2)
    for x in (0.15, 0.85):
        v.rod([(x, 1.85, 0), (x, 0.2, 2.4)], OAK, 7)
        v.sprite(x, 1.85, 0.05, circle(0, 0, 6, BRASS, width=1.4))
    for i in range(6):
        z = 0.3 + i * 0.36
        v.rod([(0.15, 1.85 - z * 0.69, z), (0.85, 1.85 - z * 0.69, z)], OAK, 6)
    v.rod([(0.1, 0.2, 2.4), (0.9, 0.2, 2.4)], BRASS, 5)


def _footstool(s, w, h):
    """The club chair's own footstool: buttoned oxblood leather on bun feet, piped in brass."""
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 0.8, 0.2)
    for x in (0.25, 1.75):
        for y in (0.25, 0.75):
            v.cylinder(x, y, 0, 0.07, 0.1, OAK, 0.09)
    v.box(0.1, 0.1, 0.1, 1.8, 0.8, 0.26, OXBLOOD, 0.12, top=tint(OXBLOOD, 0.12))
    v.floor(0.36, [circle(0.35 + i * 0.33, 0.5 + (0.15 if i % 2 else -0.15), 0.03,
                          shade(OXBLOOD, 0.65), stroke=None) for i in range(5)])
    v.front(0.9, line([(0.15, 0.14), (1.85, 0.14)], BRASS, 2.5),
            [circle(0.2 + i * 0.2, 0.14, 0.018, BRASS, stroke=None) for i in range(9)])


def _magazine_rack(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.25, 0.7, 0.5, 0.1)
    for y in (0.3, 0.7):
        v.rod([(0.2, y, 0), (0.5, 0.5, 0.12), (0.8, y, 0)], OAK, 5, 20)
    v.box(0.2, 0.35, 0.12, 0.6, 0.3, 0.3, LEATHER, 0.02)
    for i, color in enumerate((PAPER, MAP_SEA, WHITE)):
        v.sheet([(0.25, 0.4 + i * 0.08, 0.42), (0.75, 0.4 + i * 0.08, 0.42),
                 (0.75, 0.4 + i * 0.08, 0.62 - i * 0.04), (0.25, 0.4 + i * 0.08,
                                                            0.62 - i * 0.04)],
                color, stroke=INK, width=1.2)


def _safe(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8)
    v.box(0.12, 0.12, 0, 0.76, 0.76, 0.8, INKWELL, 0.05, top=shade(INKWELL, 1.2))
    v.front(0.88, rect(0.2, 0.1, 0.6, 0.62, shade(INKWELL, 1.15), 0.03, width=1.6),
            circle(0.5, 0.45, 0.12, BRASS, width=1.6), circle(0.5, 0.45, 0.04, INK, stroke=None),
            rect(0.66, 0.25, 0.06, 0.16, STEEL, 0.02, width=1))


def _bust(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.2)
    v.box(0.3, 0.3, 0, 0.4, 0.4, 0.12, OAK, 0.02)
    v.sprite(0.5, 0.5, 0.12, path("M-22 0Q-22 -16 -8 -20H8Q22 -16 22 0Z", "#E9E5DD", width=2),
             rect(-6, -28, 12, 10, "#E9E5DD", width=1.6),
             ellipse(0, -40, 13, 15, "#E9E5DD", width=2),
             path("M-12 -46Q0 -62 12 -46Q8 -52 0 -53Q-8 -52 -12 -46Z", "#D7D0C4", width=1.4),
             [circle(x, -52, 3.5, "#D7D0C4", width=1) for x in (-11, -5, 5, 11)],
             path("M-7 -42Q-5 -44 -3 -42M3 -42Q5 -44 7 -42", None, stroke="#9C948A", width=1.2),
             path("M0 -41L-1.5 -35H1", None, stroke="#9C948A", width=1.2),
             path("M-3 -31Q0 -29.5 3 -31", None, stroke="#9C948A", width=1.2))


ROWS = [
    (245, "双柜书桌", "Pedestal Desk", "两侧各有三个抽屉，桌面嵌着绿皮革。",
     "Three drawers down each side and green leather set into the top.", "Hobby", FLOOR, (3, 2),
     520, 8, TABLE, (5, 2), _writing_desk),
    (246, "转角工作台", "Corner Workstation", "L 形的大桌子，电脑放一边，图纸摊一边。",
     "A big L-shaped desk: the computer on one side, the plans spread on the other.", "Hobby",
     FLOOR, (3, 3), 640, 11, TABLE, (7, 17), _corner_desk),
    (247, "皮面转椅", "Swivel Office Chair", "五个轮子，转一圈就能拿到身后的书。",
     "Five wheels: one spin and the book behind you is in reach.", "Hobby", FLOOR, (1, 1), 160,
     3, SEAT, (7, 15), _office_chair),
    (248, "拉扣皮沙发椅", "Leather Club Chair", "酒红色的拉扣皮椅，越坐越软。",
     "A buttoned oxblood leather chair that grows softer with every sitting.", "Hobby", FLOOR,
     (2, 2), 480, 10, SEAT, (5, 13), _club_chair),
    (249, "顶天书墙", "Library Wall", "五层两列摆满了书，还有一只地球仪和奖杯。",
     "Five shelves, two bays, full of books, with a globe and a trophy.", "Hobby", FLOOR, (3, 1),
     720, 13, STORE, (5, 2), _bookcase),
    (250, "律师书柜", "Barrister Bookcase", "每层一扇玻璃门，把旧书护得好好的。",
     "A glass door to each shelf keeps the old books safe.", "Hobby", FLOOR, (2, 1), 540, 12,
     STORE, (5, 12), _barrister),
    (251, "文件柜", "Filing Cabinet", "四层抽屉，每张收据都有它的位置。",
     "Four drawers and a place for every receipt.", "Hobby", FLOOR, (1, 1), 150, 2, STORE,
     (17, 15), _filing),
    (252, "落地地球仪", "Floor Globe", "三脚木架托着大地球仪，转一转就去了远方。",
     "A big globe on a wooden tripod: give it a spin and travel.", "Hobby", FLOOR, (1, 1), 260,
     6, ORNAMENT, (5, 2), _floor_globe),
    (253, "绿罩台灯", "Banker's Lamp", "绿色玻璃灯罩，老银行里的那种。",
     "A green glass shade, the kind old banks had.", "Hobby", FLOOR, (1, 1), 90, 2, LAMP,
     (5, 12), _banker_lamp),
    (254, "打字机", "Typewriter", "嗒嗒嗒，一封长信就写好了。",
     "Clack, clack, clack, and a long letter is done.", "Hobby", FLOOR, (1, 1), 140, 5,
     ORNAMENT, (12, 5), _typewriter),
    (255, "沙漏", "Hourglass", "一次十分钟，沙子漏完就休息一下。",
     "Ten minutes a turn: when the sand runs out, take a break.", "Decoration", FLOOR, (1, 1),
     50, 1, ORNAMENT, (5, 15), _hourglass),
    (256, "皮质笔筒", "Leather Pen Tray", "钢笔、铅笔和一只小铜盒。",
     "Fountain pen, pencils and a small brass box.", "Hobby", FLOOR, (1, 1), 40, 1, ORNAMENT,
     (5, 15), _pen_tray),
    (257, "航海地图", "Sea Chart", "一张旧航海图，红线标着下次的旅行。",
     "An old sea chart with the next journey marked in red.", "Decoration", WALL, (3, 3), 200,
     7, ART, (12, 9), _wall_map),
    (258, "软木留言板", "Cork Board", "便条、明信片和一张照片，用图钉钉着。",
     "Notes, a postcard and a photo, held with drawing pins.", "Hobby", WALL, (4, 3), 100, 2,
     ART, (15, 2), _cork_board),
    (259, "落地摆钟", "Grandfather Clock", "钟摆慢慢地晃，整点还会敲响。",
     "Its pendulum swings slowly, and it chimes every hour.", "Decoration", FLOOR, (1, 1), 620,
     14, ORNAMENT, (5, 13), _pendulum_clock),
    (260, "图书馆梯子", "Library Ladder", "靠在书墙上，最高一层的书也拿得到。",
     "Leaning on the shelves, it reaches even the top row.", "Hobby", FLOOR, (1, 2), 210, 9,
     STORE, (5, 2), _library_ladder),
    (261, "拉扣皮脚凳", "Leather Footstool", "和皮沙发椅配成一对，读累了就把脚搁上去。",
     "The club chair's partner: put your feet up when the reading gets long.", "Hobby", FLOOR,
     (2, 1), 220, 9, SEAT, (5, 13), _footstool),
    (262, "杂志架", "Magazine Rack", "交叉木脚托着一只皮兜，装着没看完的杂志。",
     "Crossed legs carry a leather sling of magazines still to finish.", "Hobby", FLOOR, (1, 1),
     80, 3, STORE, (12, 15), _magazine_rack),
    (263, "保险箱", "Safe", "房东的租金本就锁在这里。",
     "Where the landlord keeps the rent book under lock and key.", "Hobby", FLOOR, (1, 1), 300,
     8, STORE, (17, 12), _safe),
    (264, "石膏像", "Plaster Bust", "一位卷发的古人，静静看着你读书。",
     "A curly-haired ancient who quietly watches you read.", "Decoration", FLOOR, (1, 1), 180,
     11, ORNAMENT, (5, 15), _bust),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
