"""Pieces of the bay's cottages: a hammock, a porthole window on the sea and a surfboard on the
wall. Each stands in for a furniture type that tenants already know how to use."""

from art.furniture.piece import SEAT, Spot, piece
from drawing import Gradient, circle, clip, group, line, path, rect, shade, tint
from drawing.palette import CREAM, GOLD, STEEL, WHITE

SEA, DEEP, SUNSET, SAND = "#3FA7C9", "#2B86B0", "#FF9E5E", "#F2DDB0"
ROPE = "#D8C39A"


@piece("Hammock", 3.6, 1.5, Spot(1.8, 0.9, SEAT, "sit", "left"))
def hammock(s, k):
    """Slung between two posts, then a frame of bent wood; fringes and cushions as it rises."""
    post = k.by("#B8A07C", k.wood, k.wood, k.wood, CREAM, shade(k.wood, 0.82))
    s.shadow(0, 0.2, 3.6, 1.2)
    for x in (0.1, 3.3):
        s.box(x, 0.5, 0, 0.22, 0.22, 1.3, post)
    if k.level >= 3:
        s.box(0.1, 0.5, 0, 3.4, 0.22, 0.08, post)
    net = k.by(ROPE, k.fabric, k.fabric, k.fabric, k.fabric, k.fabric)
    sling = [(0.2, 0.6, 1.2), (0.9, 0.6, SEAT + 0.1), (1.8, 0.6, SEAT - 0.05),
             (2.7, 0.6, SEAT + 0.1), (3.4, 0.6, 1.2)]
    s.rod(sling, shade(net, 0.85), 18, r=0.3)
    s.over.rod([(x, y + 0.35, z) for x, y, z in sling[1:-1]], net, 14, r=0.3)
    if k.level >= 2:
        s.over.rod([(x, y + 0.5, z - 0.12) for x, y, z in sling[1:-1]],
                   k.by(0, WHITE, k.accent, k.accent, GOLD), 3, r=0.3)
    if k.level >= 4:
        s.over.box(2.4, 0.5, SEAT - 0.02, 0.7, 0.5, 0.2, k.soft, 0.3)
    if k.level >= 5:
        s.sprite(3.4, 0.6, 1.3, circle(0, -14, 14, k.by(0, 0, 0, 0, SUNSET, GOLD), width=1.6))


def _sea_view(w, h, level):
    """The bay seen through the glass: sky, sea, the sun low over it, a sail at later levels."""
    sky = rect(-w, -h, 2 * w, h, Gradient("#FFC98A", "#F27D72"), stroke=None)
    sun = circle(0, -h * 0.42, h * 0.16, "#FFE7A3", stroke=None)
    sea = rect(-w, -h * 0.4, 2 * w, h * 0.4, Gradient(SEA, DEEP), stroke=None)
    shine = [rect(-h * 0.12 + i * 3, -h * 0.36 + i * 7, h * 0.24 - i * 6, 3, "#FFD8A0",
                  stroke=None, opacity=0.7) for i in range(3)]
    sail = path(f"M{w * 0.2} {-h * 0.42}L{w * 0.2} {-h * 0.72}L{w * 0.32} {-h * 0.44}Z", WHITE,
                width=1.2) if level >= 3 else []
    return group(sky, sun, sea, shine, sail)


@piece("PortholeWindow", 2.8, 0.4, mount="wall")
def porthole_window(s, k):
    """A round window on the sea in a ring of brass that grows with the level."""
    radius = k.by(34, 40, 46, 50, 54, 58)
    ring = k.by(STEEL, STEEL, GOLD, GOLD, GOLD, GOLD)
    glass = circle(0, -radius, radius, SEA, width=1.4)
    window = group(circle(0, -radius, radius + 8, ring, width=2),
                   clip(_sea_view(radius, 2 * radius, k.level).move(0, 0), glass),
                   glass.styled(fill=None))
    rivets = [circle((radius + 4) * dx, -radius + (radius + 4) * dy, 3, shade(ring, 0.7),
                     stroke=None)
              for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7),
                             (0.7, -0.7), (-0.7, -0.7))]
    s.hang(1.4, 0, 0.95, window, rivets if k.level >= 2 else [])
    if k.level >= 4:
        s.box(0.55, 0, 0.88, 1.7, 0.25, 0.05, k.wood)
    if k.level >= 5:
        s.hang(0.5, 0.1, 1.6, line([(0, 0), (0, 60)], ROPE, 3),
               circle(0, 72, 14, k.accent, width=1.4))


@piece("SurfBoard", 2.8, 0.2, mount="wall")
def surf_board(s, k):
    """A board on two pegs, then two boards, a paddle and a string of shells."""
    colors = k.by(SAND, WHITE, k.fabric, k.fabric, k.accent, GOLD)
    board = group(path("M-18 0Q-22 -100 0 -150Q22 -100 18 0Q0 12 -18 0Z", colors, width=2),
                  line([(0, -140), (0, -4)], tint(colors, 0.4) if k.level < 3 else k.accent, 4))
    s.hang(1.0, 0, 0.6, board.rotate(8))
    if k.level >= 3:
        second = k.by(0, 0, SEA, SEA, SUNSET, DEEP)
        s.hang(1.9, 0, 0.55, path("M-15 0Q-19 -80 0 -124Q19 -80 15 0Q0 10 -15 0Z", second,
                                  width=2).rotate(-6))
    if k.level >= 4:
        s.hang(1.45, 0, 2.2, line([(-50, 0), (50, 0)], ROPE, 2),
               [circle(u, 8, 6, CREAM, width=1.2) for u in (-36, -12, 12, 36)])
    if k.level >= 6:
        s.hang(1.45, 0, 2.35, rect(-30, -10, 60, 20, DEEP, 4, width=1.4),
               rect(-20, -3, 40, 6, GOLD, 2, stroke=None))
