"""The games den theme set: midnight blue and black lacquer, chrome trim and neon pink, cyan and
lemon, with pixel hearts and stars for its motif: everything here lights up or makes a noise."""

import math

from decor import face_star, flat, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import INK, WHITE
from house.room2 import ROOM2
from house.sets.themes import pieces, write_set

THEME, NAME = 5, ("霓虹游戏屋", "Games Den")
NIGHT, LACQUER, CHROME, FELT = "#2C3466", "#24262E", "#C9D2DC", "#2F8A5A"
PINK, CYAN, LEMON, SCREEN = "#FF5FA2", "#46D6E8", "#FFE066", "#1B2A3A"
FLOOR, LOW, WALL = "floor", "low", "wall"
ROOM2_ID = ROOM2.landlord_id


def _pixel_heart(x, z, size, color):
    """A heart of eight-bit squares on a face in (x, z)."""
    cells = ((1, 0), (2, 0), (4, 0), (5, 0), (0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (5, 1),
             (6, 1), (0, 2), (1, 2), (2, 2), (3, 2), (4, 2), (5, 2), (6, 2), (1, 3), (2, 3),
             (3, 3), (4, 3), (5, 3), (2, 4), (3, 4), (4, 4), (3, 5))
    return group(rect(x + (i - 3.5) * size, z - (j - 2.5) * size, size, size, color, stroke=None)
                 for i, j in cells)


def _neon(shape_path, color, width=4):
    """A neon tube: a soft halo, the colour and a white-hot middle."""
    return group(path(shape_path, None, stroke=color, width=width * 3, opacity=0.25),
                 path(shape_path, None, stroke=color, width=width),
                 path(shape_path, None, stroke=WHITE, width=width * 0.35, opacity=0.8))


def _dance(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.9, h - 0.1, 0.1)
    v.box(0.05, h - 0.95, 0, 0.9, 0.9, 0.06, LACQUER, 0.03)
    arrows = ((0.5, h - 0.72, 0), (0.5, h - 0.28, 180), (0.28, h - 0.5, 90), (0.72, h - 0.5, 270))
    for (x, y, turn), color in zip(arrows, (PINK, CYAN, LEMON, "#7CD46A")):
        v.floor(0.06, rect(x - 0.17, y - 0.17, 0.34, 0.34, NIGHT, 0.03, width=1),
                polygon(_arrow(x, y, turn), color, width=1))
    v.box(0.1, 0.1, 0, 0.8, 0.5, 1.3, NIGHT, 0.02, top=shade(NIGHT, 0.8))
    v.box(0.1, 0.1, 1.3, 0.8, 0.55, 0.3, PINK, 0.02, top=shade(PINK, 0.8))
    v.front(0.6, rect(0.18, 0.75, 0.64, 0.45, SCREEN, 0.03, width=1.5),
            [polygon(_arrow(0.3 + 0.13 * i, 1.05 - 0.1 * (i % 2), turn, 0.05), color,
                     stroke=None) for i, ((_, _, turn), color) in
             enumerate(zip(arrows, (PINK, CYAN, LEMON, "#7CD46A")))],
            [circle(0.3 + 0.4 * i, 0.4, 0.09, LACQUER, width=1.2) for i in range(2)],
            _pixel_heart(0.5, 1.45, 0.02, WHITE))
    v.rod([(0.1, 0.6, 0.9), (0.1, h - 0.3, 0.9)], CHROME, 4)
    v.rod([(0.1, h - 0.3, 0.9), (0.1, h - 0.3, 0)], CHROME, 4)


def _arrow(x, y, turn, size=0.12):
    points = ((0, -1), (0.8, 0), (0.35, 0), (0.35, 0.9), (-0.35, 0.9), (-0.35, 0), (-0.8, 0))
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return [(x + size * (px * c - py * s), y + size * (px * s + py * c)) for px, py in points]


def _pinball(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.1, w - 0.1, 0.8, 0.1)
    for x in (0.15, w - 0.25):
        for y in (0.2, 0.7):
            v.rod([(x, y, 0), (x, y, 0.6)], CHROME, 5)
    v.box(0.1, 0.15, 0.6, w - 0.2, 0.7, 0.2, NIGHT, 0.02, top="#38407A")
    v.floor(0.8, rect(0.2, 0.22, w - 0.5, 0.56, "#1E5A8A", 0.06, stroke=CHROME, width=1.5),
            [circle(x, y, 0.06, c, width=1.2) for x, y, c in
             ((0.8, 0.4, PINK), (1.1, 0.6, CYAN), (1.2, 0.35, LEMON))],
            path("M0.35 0.35L0.5 0.45M0.35 0.65L0.5 0.55", None, stroke=WHITE, width=3),
            circle(0.65, 0.5, 0.035, CHROME, width=1))
    v.box(w - 0.3, 0.15, 0.8, 0.2, 0.7, 0.6, NIGHT)
    v.side(w - 0.1, rect(0.22, 0.9, 0.56, 0.42, SCREEN, 0.03, width=1.2),
           path("M0.3 1.1L0.4 1.22L0.5 1.05L0.6 1.2L0.7 1.1", None, stroke=LEMON, width=2.5))
    v.box(w - 0.3, 0.12, 1.4, 0.22, 0.76, 0.08, PINK)


def _pool(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, w - 0.1, h - 0.1, 0.2)
    for x, y in ((0.3, 0.3), (w - 0.3, 0.3), (0.3, h - 0.3), (w - 0.3, h - 0.3)):
        v.cylinder(x, y, 0, 0.1, 0.55, LACQUER, 0.14)
    v.box(0.15, 0.15, 0.55, w - 0.3, h - 0.3, 0.25, "#6B3A2A", 0.05, top=shade("#6B3A2A", 0.9))
    v.floor(0.8, rect(0.32, 0.32, w - 0.64, h - 0.64, FELT, 0.02, stroke=shade(FELT, 0.7),
                      width=1.2),
            [circle(x, y, 0.06, "#111", stroke=None) for x in (0.3, w / 2, w - 0.3)
             for y in (0.3, h - 0.3)],
            [circle(w * 0.65 + dx, h / 2 + dy, 0.06, c, width=1) for dx, dy, c in
             ((0, 0, LEMON), (0.1, 0.06, PINK), (0.1, -0.06, CYAN), (0.2, 0.12, "#F7A04B"),
              (0.2, 0, "#222"), (0.2, -0.12, "#7E57C2"))],
            circle(w * 0.3, h / 2, 0.06, WHITE, width=1),
            line([(w * 0.05, h * 0.75), (w * 0.27, h * 0.52)], "#D9B27A", 4))


def _game_shelf(s, w, h):
    v = wall_view(s, w)
    for z in (0.45, 1.05):
        v.box(0.1, 0, z, w - 0.2, 0.35, 0.06, LACQUER)
        v.front(0.35, line([(0.1, z + 0.03), (w - 0.1, z + 0.03)], CYAN, 2))
    boxes = ((0.2, 0.42, 0.28, PINK), (0.65, 0.36, 0.22, LEMON), (1.05, 0.46, 0.3, CYAN),
             (1.55, 0.3, 0.18, "#7CD46A"))
    for x, wide, tall, color in boxes:
        v.box(x, 0.05, 0.51, wide, 0.28, tall, color, 0.01, top=tint(color, 0.3))
        v.front(0.33, circle(x + wide / 2, 0.51 + tall / 2, 0.05, WHITE, stroke=None),
                rect(x + 0.05, 0.53, wide - 0.1, 0.03, shade(color, 0.7), stroke=None))
    for i, color in enumerate((PINK, CYAN)):
        x = 0.5 + i * 0.7
        v.box(x, 0.08, 1.11, 0.45, 0.2, 0.06, color, 0.06)
        v.floor(1.17, circle(x + 0.1, 0.18, 0.035, WHITE, stroke=None),
                circle(x + 0.35, 0.14, 0.025, LEMON, stroke=None),
                circle(x + 0.35, 0.22, 0.025, LEMON, stroke=None))
    v.box(w - 0.55, 0.05, 1.11, 0.3, 0.25, 0.32, CHROME, 0.02)
    v.front(0.3, face_star(w - 0.4, 1.3, 0.08, LEMON, inner=0.45, width=1))


def _bean_bag(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.1, w - 0.1, h - 0.15, 0.5)
    v.sprite(w / 2, h / 2, 0,
             path("M-58 0Q-70 -30 -44 -52Q-20 -80 8 -70Q46 -76 58 -40Q70 -10 50 0Q0 10 -58 0Z",
                  CYAN, width=2.5),
             path("M-40 -30Q0 -14 44 -30", None, stroke=shade(CYAN, 0.75), width=2),
             path("M-10 -68Q-4 -50 -12 -34", None, stroke=shade(CYAN, 0.75), width=2),
             path("M-40 -44Q-30 -56 -14 -60", None, stroke=WHITE, width=4, opacity=0.5),
             star(30, -20, 9, LEMON, inner=0.45, width=1.2))


def _neon_sign(s, w, h):
    v = wall_view(s, w)
    v.front(0.01, rect(0.1, 0.35, w - 0.2, 0.95, LACQUER, 0.06, width=2))
    v.hang(w / 2, 0.02, 0.82,
           _neon("M-62 10Q-62 -22 -38 -22H-10Q14 -22 14 10Q14 26 2 26Q-6 26 -14 14H-34"
                 "Q-42 26 -50 26Q-62 26 -62 10Z", CYAN),
           _neon("M-34 -10V2M-40 -4H-28", LEMON, 3), _neon("M-6 -6H-5M2 0H3", PINK, 5),
           _neon("M48 26L30 8Q22 -2 30 -12Q40 -20 48 -8Q56 -20 66 -12Q74 -2 66 8Z", PINK),
           _neon("M-70 -36H74", LEMON, 2.5))


def _jukebox(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.1, w - 0.1, 0.85, 0.2)
    v.box(0.1, 0.2, 0, w - 0.2, 0.7, 1.0, "#8A3A5A", 0.04, top=shade("#8A3A5A", 0.8))
    half = (w - 0.2) / 2
    arch = [(w / 2 - half * math.cos(math.pi * t / 10), 1.0 + 0.55 * math.sin(math.pi * t / 10))
            for t in range(11)]
    v.extrude(arch, 0.2, 0.7, "#8A3A5A")
    v.front(0.9, path(f"M0.25 0.35V1.0Q0.25 1.45 {w / 2} 1.45Q{w - 0.25} 1.45 {w - 0.25} 1.0"
                      "V0.35", None, stroke=CHROME, width=4),
            path(f"M0.35 0.45V1.0Q0.35 1.35 {w / 2} 1.35Q{w - 0.35} 1.35 {w - 0.35} 1.0V0.45Z",
                 "#FFB8D6", width=1.5),
            [line([(0.45 + i * (w - 0.9) / 5, 0.5), (0.45 + i * (w - 0.9) / 5, 0.95)],
                  [PINK, CYAN, LEMON][i % 3], 4) for i in range(6)],
            rect(0.4, 1.0, w - 0.8, 0.22, SCREEN, 0.03, width=1.2),
            [circle(0.55 + i * 0.18, 1.11, 0.05, LEMON, stroke=None) for i in range(5)],
            rect(0.4, 0.12, w - 0.8, 0.16, CHROME, 0.03, width=1.2),
            [line([(0.48 + i * 0.12, 0.15), (0.48 + i * 0.12, 0.25)], INK, 1)
             for i in range(int((w - 0.96) / 0.12) + 1)])


def _foosball(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.1, w - 0.1, h - 0.2, 0.1)
    for x in (0.2, w - 0.3):
        for y in (0.2, h - 0.3):
            v.box(x, y, 0, 0.1, 0.1, 0.6, LACQUER)
    v.box(0.1, 0.15, 0.6, w - 0.2, h - 0.3, 0.3, NIGHT, 0.02, top=FELT)
    v.floor(0.9, line([(w / 2, 0.2), (w / 2, h - 0.2)], WHITE, 1.5),
            circle(w / 2, h / 2, 0.15, None, stroke=WHITE, width=1.5))
    for i in range(4):
        x = 0.4 + i * (w - 0.8) / 3
        color = PINK if i % 2 == 0 else CYAN
        v.rod([(x, -0.05, 0.85), (x, h + 0.05, 0.85)], CHROME, 3)
        v.sprite(x, -0.05, 0.85, circle(0, 0, 4, LACQUER, stroke=None))
        for j in range(2 + i % 2):
            y = 0.35 + j * (h - 0.7) / (1 + i % 2)
            v.sprite(x, y, 0.8, rect(-4, -10, 8, 14, color, 2, width=1),
                     circle(0, -13, 4, color, width=1))
    v.ball(w / 2 + 0.1, h / 2 + 0.1, 0.93, 0.04, WHITE)


def _claw(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.9, 0.9, 0.1)
    v.box(0.05, 0.05, 0, 0.9, 0.9, 0.7, PINK, 0.03, top=shade(PINK, 0.8))
    v.front(0.95, rect(0.15, 0.2, 0.25, 0.35, shade(PINK, 0.8), 0.02, width=1.2),
            rect(0.55, 0.4, 0.3, 0.12, LACQUER, 0.02, width=1))
    v.box(0.08, 0.08, 0.7, 0.84, 0.84, 0.9, "#D8F3F8", 0.02, opacity=0.35)
    for x, y, c in ((0.3, 0.3, LEMON), (0.55, 0.35, CYAN), (0.35, 0.6, "#F7A04B"),
                    (0.65, 0.62, "#B48CE8")):
        v.ball(x, y, 0.8, 0.1, c)
        v.sprite(x, y, 0.78, circle(-4, -10, 1.5, INK, stroke=None), circle(4, -10, 1.5, INK,
                                                                           stroke=None))
    v.rod([(0.5, 0.5, 1.58), (0.5, 0.5, 1.25)], CHROME, 2)
    v.sprite(0.5, 0.5, 1.1, path("M-10 0Q-12 -10 0 -14Q12 -10 10 0", None, stroke=CHROME,
                                 width=3),
             rect(-5, -18, 10, 6, CHROME, 1, width=1))
    v.box(0.05, 0.05, 1.6, 0.9, 0.9, 0.2, NIGHT, 0.03)
    v.front(0.95, face_star(0.5, 1.7, 0.08, LEMON, inner=0.45, width=1))


def _retro_tv(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.1, w, 0.85, 0.1)
    for x in (0.1, w - 0.2):
        v.rod([(x + 0.05, 0.5, 0), (x + 0.05, 0.5, 0.25)], CHROME, 4)
    v.box(0.05, 0.15, 0.25, w - 0.1, 0.75, 0.35, "#B07A4A", 0.03, top=tint("#B07A4A", 0.1))
    v.front(0.9, [rect(0.12 + i * (w - 0.24) / 2, 0.3, (w - 0.24) / 2 - 0.05, 0.25,
                       shade("#B07A4A", 0.85), 0.02, width=1.2) for i in range(2)])
    v.box(0.3, 0.3, 0.6, 1.1, 0.55, 0.75, "#E9E2D2", 0.06, top=tint("#E9E2D2", 0.3))
    v.front(0.85, rect(0.38, 0.7, 0.75, 0.55, SCREEN, 0.08, width=2),
            _pixel_heart(0.75, 0.98, 0.03, PINK),
            [circle(1.25, 0.9 + k * 0.16, 0.04, c, width=1) for k, c in enumerate((CYAN, PINK))])
    v.rod([(0.75, 0.55, 1.35), (0.55, 0.6, 1.7)], CHROME, 2.5)
    v.rod([(0.75, 0.55, 1.35), (1.0, 0.6, 1.72)], CHROME, 2.5)
    v.box(w - 0.7, 0.45, 0.6, 0.4, 0.3, 0.08, LACQUER, 0.03)
    v.floor(0.68, circle(w - 0.55, 0.6, 0.03, PINK, stroke=None),
            circle(w - 0.42, 0.6, 0.03, CYAN, stroke=None))


ROWS = [
    (417, "跳舞机", "Dance Machine", "跟着屏幕上的箭头踩格子，一曲下来满头大汗。",
     "Step on the arrows as they scroll up the screen: one song and you are glowing.", "Hobby",
     FLOOR, (1, 2), 16, 6, 5, (6, 12), _dance),
    (418, "弹珠台", "Pinball Machine", "弹珠叮叮当当乱撞，分数一路往上跳。",
     "The ball rattles off every bumper and the score keeps climbing.", "Hobby", FLOOR, (2, 1),
     18, 10, 5, (6, 12), _pinball),
    (419, "台球桌", "Pool Table", "绿绒面的大台球桌，球已经摆好了。",
     "A big table of green baize, the balls racked and ready.", "Hobby", FLOOR, (3, 2), 20, 15,
     2, (6, 5), _pool),
    (420, "游戏收纳架", "Game Shelf", "桌游盒子排一排，两只手柄随手一放。",
     "Board game boxes in a row and two game pads left where they were put down.", "Hobby",
     WALL, (4, 3), 6, 2, 4, (6, 12), _game_shelf),
    (421, "懒人沙发", "Bean Bag", "蓝色懒人沙发，陷进去就能打一整晚游戏。",
     "A blue bean bag: sink in and play all night.", "LivingRoom", FLOOR, (2, 2), 8, 1, 1,
     (6, 14), _bean_bag),
    (422, "霓虹灯牌", "Neon Sign", "霓虹灯弯成的手柄和爱心，一开灯整间屋子都亮了。",
     "A neon game pad and a heart: switch it on and the whole room glows.", "Decoration", WALL,
     (3, 3), 12, 8, 12, (6, 7), _neon_sign),
    (423, "点唱机", "Jukebox", "拱形的老式点唱机，彩色灯管跟着音乐跳。",
     "An arched old jukebox whose coloured tubes dance with the music.", "Hobby", FLOOR, (2, 1),
     15, 12, 5, (12, 6), _jukebox),
    (424, "桌上足球", "Foosball Table", "粉队对蓝队，转起杆子来比真踢球还累。",
     "Pink against blue: spinning the rods is harder work than real football.", "Hobby", FLOOR,
     (2, 2), 14, 7, 2, (6, 18), _foosball),
    (425, "娃娃机", "Claw Machine", "玻璃箱里挤满了圆滚滚的小玩偶，这次一定能抓到。",
     "A glass case full of round little plushies: this time you will catch one.", "Hobby",
     FLOOR, (1, 1), 12, 4, 5, (6, 14), _claw),
    (426, "复古电视柜", "Retro TV Console", "兔耳天线的小电视，旁边放着游戏手柄。",
     "A little TV with rabbit-ear aerials and a game pad beside it.", "LivingRoom", FLOOR, (2, 1),
     11, 3, 5, (12, 7), _retro_tv),
]

PIECES = pieces(ROWS, THEME, NAME)

# The set's ready-made schemes, one for each room (see house/schemes.py for a row's fields).
SCHEMES = [
    (13, ("霓虹游戏屋", "Neon Games Room"),
     ("台球桌摆中间，街机和弹珠台靠墙，懒人沙发随便坐。",
      "The pool table in the middle, arcade games along the wall and bean bags to flop on."),
     ("霓虹游戏屋主题", "From the Games Den set"), 14, 300, ("#2C3466", PINK), 52,
     [(419, 8, 9, 0), (417, 4, 18, 0), (417, 5, 18, 0), (425, 7, 19, 0), (423, 9, 19, 0),
      (418, 12, 19, 0), (426, 15, 19, 0), (424, 15, 12, 0), (421, 4, 8, 0), (421, 4, 11, 0)]),
    (14, ("街机俱乐部", "Arcade Club"),
     ("一整排街机和娃娃机，两张台球桌，点唱机放着歌。",
      "A row of arcade games and claw machines, two pool tables and the jukebox playing."),
     ("霓虹游戏屋主题", "From the Games Den set"), 14, 400, ("#2C3466", PINK), 44,
     [(417, 3, 22, 0), (417, 4, 22, 0), (417, 5, 22, 0), (425, 7, 23, 0), (425, 8, 23, 0),
      (423, 10, 23, 0), (418, 13, 23, 0), (418, 16, 23, 0), (426, 19, 23, 0), (419, 7, 12, 0),
      (419, 12, 12, 0), (424, 18, 10, 0), (421, 3, 8, 0), (421, 3, 4, 0), (421, 18, 4, 0)],
     ROOM2_ID),
]


def build(out):
    write_set(out, THEME, NAME, PIECES, "#2C3466", PINK, card=(0, 4, 2))
