"""City pieces: a platform bed, a gaming desk, a record player, a window on the towers and a neon
sign. Each stands in for a furniture type that tenants already know how to use."""

from art import props
from art.furniture.parts import cabinet, carton, crate, inlay, legs, patch, stud, table
from art.furniture.piece import BED, DESK, SEAT, Spot, piece
from drawing import circle, clip, ellipse, group, line, path, rect, shade, star, tint
from drawing.palette import CREAM, GLASS, GOLD, INK, SLATE, STEEL, WHITE

NEON_PINK, NEON_CYAN, NEON_VIOLET, NEON_LIME = "#FF5FA8", "#4FE3F0", "#9D7BFF", "#B8F05A"
NIGHT, DUSK = "#2F3360", "#4A4F86"
NEONS = (NEON_PINK, NEON_CYAN, NEON_VIOLET, NEON_LIME, GOLD)


def _glow(points, color, width=5, r=0):
    """A lit tube: a soft halo under a bright core."""
    return group(line(points, color, width + 6, r, opacity=0.35),
                 line(points, tint(color, 0.55), width, r).outlined(1.2))


def _strip(s, x, y, z, w, color):
    """A light strip along the front of a piece."""
    s.front(y, patch(x, z, w, 0.05, tint(color, 0.3), 0.02))


@piece("PlatformBed", 2.6, 4, Spot(1.3, 0.8, BED, "lie", "left"))
def platform_bed(s, k):
    w = 2.6
    s.shadow(0, 0, w + 0.1, 4.1)
    if k.level == 1:
        for y in (0.2, 1.5, 2.8):
            crate(s, 0, y, 0, w, 1.25, 0.22, "#CDB48E")
    else:
        frame = k.by(SLATE, SLATE, SLATE, NIGHT, NIGHT, INK)
        s.box(0, 0.2, 0, w, 3.75, 0.26, frame, 0.05)
        if k.level >= 3:
            _strip(s, 0.1, 3.95, 0.04, w - 0.2, k.by(0, 0, NEON_CYAN, NEON_CYAN, NEON_PINK, GOLD))
        # The headboard grows from a plain board to a lit panel with shelves.
        tall = k.since(2, 0.7, 1.1, 1.4, 1.6, 1.8)
        s.slab(0, 0, 0, w, 0.2, tall, k.since(2, STEEL, frame, frame), 0.05)
        if k.level >= 3:
            s.front(0.2, inlay(0.2, 0.5, w - 0.4, tall - 0.7,
                               k.since(3, k.fabric, DUSK, DUSK, NIGHT), 0.1))
        if k.level >= 4:
            s.front(0.2, line([(0.3, tall - 0.25), (w - 0.3, tall - 0.25)],
                              tint(k.since(4, NEON_VIOLET, NEON_PINK, NEON_CYAN), 0.4), 4))
        if k.level >= 5:
            s.box(-0.05, 0, tall, w + 0.1, 0.45, 0.08, k.since(5, STEEL, GOLD), top=frame)
            s.sprite(0.5, 0.25, tall + 0.08, props.books(40, 22, k.level))
            s.sprite(2.1, 0.25, tall + 0.08, k.since(5, props.cactus(), props.trophy()))
    top = 0.22 if k.level == 1 else 0.26
    s.box(0.08, 0.25, top, w - 0.16, 3.6, BED - top, k.by("#EBE3D0", WHITE), 0.2)
    s.box(0.6, 0.4, BED - 0.04, 1.4, 0.85, 0.13, k.by("#EBE3D0", WHITE, WHITE, k.soft), 0.35)
    with s.together():
        s.box(0.04, 1.45, top, w - 0.08, 2.4, BED - top + 0.04, k.fabric, 0.15)
        if k.level >= 2:
            s.floor(BED + 0.05, [patch(0.1, y, w - 0.2, 0.12, k.soft)
                                 for y in (2.2, 2.6, 3.0)][:k.since(2, 1, 2, 3)])
        if k.level == 6:
            s.floor(BED + 0.05, [star(x, 3.4, 0.18, GOLD, 4, stroke=None) for x in (0.6, 1.3, 2)])


@piece("GamingDesk", 2.9, 2.5, Spot(1.3, 1.85, SEAT, "sit"))
def gaming_desk(s, k):
    if k.level == 1:
        crate(s, 0.3, 0.1, 0, 1.9, 1.1, DESK, "#CDB48E")
        s.box(0.8, 0.3, DESK, 0.9, 0.6, 0.1, SLATE, 0.05)
        s.front(0.9, inlay(0.86, DESK + 0.02, 0.78, 0.06, NEON_LIME))
    else:
        s.shadow(0, 0, 2.9, 1.3)
        legs(s, 0.1, 0.15, 2.7, 1.05, DESK - 0.1, k.by(SLATE, SLATE, INK), 0.14)
        s.box(0, 0, DESK - 0.1, 2.9, 1.3, 0.1, k.by(STEEL, SLATE, INK, INK, NIGHT, INK), 0.1,
              top=k.by(WHITE, SLATE, SLATE, NIGHT, NIGHT, INK))
        _strip(s, 0.1, 1.3, DESK - 0.08, 2.7,
               k.since(2, NEON_LIME, NEON_CYAN, NEON_PINK, NEON_VIOLET, GOLD))
        screens = k.since(2, [(0.8, 1.2)], [(0.65, 1.5)], [(0.15, 1.2), (1.45, 1.2)],
                          [(0.05, 1.3), (1.45, 1.35)], [(0.0, 0.9), (0.95, 1.0), (2.0, 0.9)])
        for i, (x, w) in enumerate(screens):
            s.box(x, 0.15, DESK + 0.04, w, 0.08, 0.36 + 0.05 * k.level, INK)
            s.hang(x + w / 2, 0.24, DESK + 0.22 + 0.025 * k.level,
                   rect(-w * 48, -14 - 2.5 * k.level, w * 96, 28 + 5 * k.level,
                        NEONS[(k.level + i) % len(NEONS)], 3, width=1.4),
                   line([(-w * 36, 4), (-w * 10, -6), (w * 12, 3), (w * 34, -9)], WHITE, 3,
                        opacity=0.8))
        s.box(0.75, 0.75, DESK, 1.1, 0.38, 0.04, k.since(2, SLATE, INK))
        s.floor(DESK + 0.04, [patch(0.82 + 0.13 * i, 0.81 + 0.13 * j, 0.09, 0.09,
                                    NEONS[(i + j) % 5] if k.level >= 4 else STEEL)
                              for i in range(7) for j in range(2)])
        if k.level >= 3:
            s.sprite(2.35, 0.95, DESK, props.cup(NEON_PINK))
    # The chair: a stool, then a racing seat with a tall back and wings.
    x, y = 1.3, 1.85
    s.shadow(x - 0.5, y - 0.5, 1.05, 1.05)
    s.cylinder(x, y, 0, 0.42, 0.06, INK)
    s.cylinder(x, y, 0.06, 0.07, SEAT - 0.18, STEEL)
    seat = k.by(SLATE, k.fabric, k.fabric, NIGHT, NIGHT, INK)
    s.box(x - 0.5, y - 0.5, SEAT - 0.12, 1, 1, 0.12, seat, 0.15)
    if k.level >= 2:
        tall = 0.35 + 0.1 * k.level
        s.over.slab(x - 0.5, y + 0.4, SEAT, 1, 0.16, tall, seat, 0.3)
        s.over.front(y + 0.56, inlay(x - 0.3, SEAT + 0.1, 0.6, tall - 0.25,
                                     k.since(2, k.soft, k.accent, NEON_PINK, NEON_CYAN, GOLD), 0.1))
        if k.level >= 5:
            s.over.front(y + 0.56, circle(x, SEAT + tall - 0.12, 0.07, WHITE, width=1.2))


@piece("RecordPlayer", 2.2, 1.1)
def record_player(s, k):
    if k.level == 1:
        carton(s, 0.4, 0.1, 0, 1.3, 0.9, 0.45)
        h = 0.45
    else:
        h = k.since(2, 0.55, 0.7, 0.75, 0.8, 0.85)
        cabinet(s, k, 0.2, 1.8, 1, h, k.since(2, 2, 2, 3, 3))
        if k.level >= 4:
            _strip(s, 0.25, 1, 0.05, 1.7, k.since(4, NEON_VIOLET, NEON_PINK, GOLD))
    deck = k.by(CREAM, k.wood, k.wood, INK, INK, INK)
    s.box(0.5, 0.15, h, 1.2, 0.8, 0.12, deck, 0.05)
    s.floor(h + 0.12, circle(1, 0.55, 0.32, INK, width=1.4),
            circle(1, 0.55, 0.12, k.since(1, NEON_PINK, k.accent, NEON_CYAN, NEON_PINK, GOLD),
                   width=1))
    s.rod([(1.55, 0.3, h + 0.14), (1.42, 0.7, h + 0.16)], STEEL, 3)
    if k.level >= 3:
        # Speakers on either end, taller at every level.
        tall = k.since(3, 0.4, 0.5, 0.62, 0.75)
        for x in (0.2, 1.7):
            s.box(x + 0.02, 0.25, h, 0.28, 0.5, tall, k.since(3, k.wood, INK))
            s.front(0.75, circle(x + 0.16, h + tall * 0.35, 0.09, SLATE, width=1.2),
                    circle(x + 0.16, h + tall * 0.75, 0.05, SLATE, width=1))
    if k.level >= 5:
        s.hang(1.1, 0, 1.85, [circle(dx, 0, 20, INK, width=2) + circle(dx, 0, 7, color, width=1)
                              for dx, color in ((-46, NEON_PINK), (0, GOLD), (46, NEON_CYAN))])
    if k.level == 6:
        s.hang(1.1, 0, 2.35, _glow([(-50, 0), (-25, -14), (0, 0), (25, -14), (50, 0)], GOLD))


def _skyline(w, h, level):
    """Towers at night, each window lit or not."""
    towers = []
    x, step = -w / 2, w / (3 + level)
    for i in range(3 + level):
        tall = h * (0.35 + 0.55 * ((i * 7 + 3) % 5) / 4)
        color = (NIGHT, DUSK, SLATE)[i % 3]
        towers.append(rect(x, -tall, step + 1, tall, color, stroke=None))
        towers += [patch(x + 3 + c * 7, -tall + 6 + r * 9, 4, 5,
                         (GOLD, NEON_CYAN, NEON_PINK, WHITE)[(i + r + c) % 4]
                         if (i * 3 + r * 5 + c) % 3 else color)
                   for r in range(int(tall / 9) - 1) for c in range(int(step / 7))]
        x += step
    return group(rect(-w / 2, -h, w, h, "#262A4E", stroke=None),
                 circle(w * 0.3, -h * 0.82, 6, CREAM, stroke=None), towers)


@piece("CityWindow", 2.8, 0.4, mount="wall")
def city_window(s, k):
    w, h = k.by((64, 70), (84, 92), (100, 104), (116, 114), (124, 124), (134, 140))
    frame = k.by(STEEL, STEEL, SLATE, INK, INK, GOLD)
    glass = rect(5 - w / 2, 5 - h, w - 10, h - 10, GLASS, width=1.4)
    bars = [line([(0, 0), (0, -h)], frame, 4)] if k.level < 6 else []
    if k.level >= 3:
        bars.append(line([(-w, -h * 0.62), (w, -h * 0.62)], frame, 3))
    view = _skyline(w, h, k.level)
    s.hang(1.4, 0, 0.95 - k.since(6, 0.3), rect(-w / 2, -h, w, h, frame), glass,
           clip(group(view, bars), glass), glass.styled(fill=None))
    if k.level == 2:
        s.hang(1.4, 0, 0.95, [line([(-w / 2 + 6, -h + 10 + i * 9), (w / 2 - 6, -h + 10 + i * 9)],
                                   CREAM, 3, opacity=0.9) for i in range(4)])
    if k.level >= 2:
        s.box(1.4 - w / 112 - 0.05, 0, 0.9 - k.since(6, 0.3), w / 56 + 0.1, 0.25, 0.05,
              k.by(WHITE, WHITE, SLATE, INK, INK, GOLD))
    if k.level >= 4:
        edge = [(-w / 2 - 6, 6), (-w / 2 - 6, -h - 6), (w / 2 + 6, -h - 6), (w / 2 + 6, 6)]
        glow = _glow(edge, k.since(4, NEON_CYAN, NEON_PINK, GOLD), 3)
        s.hang(1.4, 0, 0.95 - k.since(6, 0.3), glow)
    if k.level >= 5:
        s.sprite(0.6, 0.15, 0.9 - k.since(6, 0.3), props.houseplant().scale(0.8))


def _sign(level):
    """The neon shapes of each level, in tubes of their own colours."""
    cocktail = [(-22, -30), (22, -30), (0, -6), (0, 16), (-12, 18), (12, 18)]
    moon = "M10 -30Q-30 -24 -28 -2Q-24 24 10 22Q-14 12 -13 -4Q-12 -20 10 -30Z"
    shapes = [
        group(_glow([(-30, 10), (-30, -20), (-10, 10), (-10, -20)], NEON_PINK),
              _glow([(6, -20), (6, 10), (26, 10)], NEON_CYAN)),
        _glow([(0, 18), (-24, -2), (-28, -16), (-16, -28), (0, -18), (16, -28), (28, -16), (24, -2),
               (0, 18)], NEON_PINK, r=6),
        group(_glow(cocktail[:3] + [cocktail[0]], NEON_CYAN), _glow(cocktail[2:4], NEON_CYAN),
              _glow(cocktail[4:], NEON_CYAN), circle(12, -36, 5, NEON_LIME, width=1.4)),
        group(path(moon, None, stroke=tint(NEON_VIOLET, 0.5), width=5),
              star(30, -20, 9, GOLD, width=1.4), star(40, 8, 6, NEON_CYAN, width=1.2)),
    ]
    return shapes[min(level, 4) - 1] if level <= 4 else group(
        shapes[1].move(-52, 0), shapes[2].move(6, 0), shapes[3].move(56, 0).scale(0.9))


@piece("NeonSign", 2.8, 0.2, mount="wall")
def neon_sign(s, k):
    if k.level == 1:
        return s.hang(1.4, 0, 1.6, rect(-26, -36, 52, 72, CREAM, 2, width=2),
                      rect(-18, -28, 36, 36, NEON_PINK, stroke=None),
                      line([(-16, 18), (16, 18)], SLATE, 3))
    board = k.since(2, None, None, NIGHT, NIGHT, INK)
    if board:
        wide = k.since(3, 80, 90, 170, 190)
        s.hang(1.4, 0, 1.62, rect(-wide / 2, -42, wide, 84, board, 8, width=2))
    s.hang(1.4, 0, 1.62, _sign(k.level - 1 if k.level < 6 else 5))
    if k.level == 6:
        s.hang(1.4, 0, 1.62, rect(-99, -46, 198, 92, None, 10, stroke=GOLD, width=3),
               [stud(x, 0, GOLD, 4) for x in (-92, 92)])
