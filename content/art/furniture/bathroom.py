"""Where tenants wash."""

from art import props
from art.furniture.bedroom import looking_glass
from art.furniture.parts import cabinet, crate, inlay, patch, rug, stud, tap
from art.furniture.piece import DESK, SEAT, Spot, piece
from drawing import circle, ellipse, group, line, polygon, rect, shade, union
from drawing.palette import CREAM, GLASS, GOLD, ORANGE, SLATE, STEEL, WATER, WHITE, YELLOW


def _tiles(k, w, h):
    columns, rows = round(w / 0.42), round(h / 0.24)
    return group(inlay(0, 0, w, h, k.since(3, WHITE, WHITE, k.soft, k.door), 0), [
        patch(i * w / columns, j * h / rows, w / columns, h / rows,
              k.since(3, GLASS, k.soft, WHITE, k.fabric)) for i in range(columns)
        for j in range(rows) if (i + j) % 2],
                 inlay(0, h, w, 0.06, k.since(3, WHITE, k.fabric, k.fabric, GOLD), 0))


def _duck():
    return group(polygon([(-10, -19), (-19, -15), (-10, -13)], ORANGE, width=1.4),
                 union(ellipse(2, -5, 12, 8, YELLOW), circle(-4, -17, 7, YELLOW), width=1.6),
                 props.dot(-6, -18, 1.3))


@piece("TOILET1", 1.7, 1.8, Spot(0.85, 1.05, SEAT, "sit", "left"))
def toilet(s, k):
    china = k.by("#E2DCC8", WHITE, WHITE, WHITE, WHITE, CREAM)
    if k.level >= 4:
        s.front(0, _tiles(k, 1.7, 1.3))
    if k.level >= 3:
        rug(s, k, 0.1, 0.5, 1.5, 1.3)
    s.cylinder(0.85, 0.95, 0, 0.32, 0.14, china, 0.28)
    s.cylinder(0.85, 1, 0.14, 0.3, SEAT - 0.2, china, 0.5)
    s.cylinder(0.85, 1, SEAT - 0.06, 0.53, 0.06, k.by(k.wood, WHITE, k.fabric, k.accent, WHITE,
                                                      GOLD))
    s.floor(SEAT, circle(0.85, 1, 0.3, WATER, width=1.6))
    if k.level == 1:
        s.rod([(0.85, 0.2, 0.2), (0.85, 0.2, 1.3)], k.metal)
        s.box(0.45, 0, 1.3, 0.8, 0.4, 0.3, china)
        return s.hang(1.15, 0.4, 1.3, line([(0, 0), (0, 36)], width=1.5),
                      circle(0, 39, 4, k.wood, width=1.5))
    s.box(0.35, 0.02, 0.3, 1, 0.44, 0.55, china, 0.12)
    s.box(0.31, 0, 0.85, 1.08, 0.5, 0.07, GOLD if k.level == 6 else china, 0.14)
    s.front(0.46, stud(0.55, 0.74, k.metal), k.level >= 5 and inlay(0.75, 0.68, 0.42, 0.11, WATER))
    if k.level >= 4:
        s.sprite(0.85, 0.25, 0.92,
                 k.since(4, props.cactus(), props.houseplant(WHITE), props.vase(GOLD)).scale(0.85))


@piece("SHOWER1", 2.8, 2, Spot(1.05, 0.85, 0.1, facing="left"))
def shower(s, k):
    w = k.by(2, 2, 2.2, 2.2, 2.8)
    if k.level >= 3:
        s.front(0, _tiles(k, w, 2.2))
    if k.level == 1:
        s.cylinder(1.2, 1, 0, 0.75, 0.35, k.wood, 0.88)
        s.floor(0.35, circle(1.2, 1, 0.74, WATER, width=1.6))
    elif k.level <= 4:
        s.box(0.05, 0, 0, w - 0.05, 1.9, 0.1, WHITE, 0.15)
        s.floor(0.1, inlay(0.22, 0.17, w - 0.4, 1.56, GLASS, 0.2),
                circle(1.2, 1, 0.1, STEEL, width=1.2))
    else:
        s.box(0, 0, 0, w, 1.9, 0.5, k.since(5, WHITE, k.door), 0.6, top=k.since(5, WHITE, GOLD))
        s.floor(0.5, inlay(0.2, 0.2, w - 0.4, 1.5, WATER, 0.5))
        foam = union([
            circle(x, y, r, WHITE) for x, y, r in ((-14, -4, 9), (0, -9, 12), (14, -3, 8))],
                     width=1.2, color=shade(WATER, 0.8))
        s.sprite(0.7, 0.9, 0.5, foam)
        s.over.sprite(1.85, 1.65, 0.5, foam.scale(1.9))  # Hides the bather's feet.
        s.sprite(2.3, 0.75, 0.5, _duck())
        if k.level == 6:
            s.sprite(2.6, 0.2, 0.5, props.vase(GOLD))
    s.rod([(1.2, 0.08, 0.8), (1.2, 0.08, 2.45), (1.2, 0.7, 2.45), (1.2, 0.7, 2.36)], k.metal, 4, 10)
    s.cylinder(1.2, 0.7, 2.28, 0.14 + 0.04 * k.level, 0.08, k.metal, 0.1)
    s.front(0.12, stud(0.95, 0.95, k.fabric, 0.055), stud(1.45, 0.95, k.accent, 0.055))
    if k.level in (2, 3):
        s.side(0.08, [
            rect(0.1 + 0.22 * i, 0.3, 0.22, 1.8, (k.fabric, WHITE)[i % 2], 0.04, width=1.4)
            for i in range(4)])
        s.rod([(0.08, 0, 2.12), (0.08, 1.85, 2.12)], k.metal, 3)
    if k.level == 4:
        s.over.box(w - 0.06, 0, 0.1, 0.05, 1.85, 2, GLASS, opacity=0.4)


@piece("Basin", 1.9, 1.1)
def basin(s, k):
    if k.level == 1:
        crate(s, 0.45, 0.05, 0, 1, 0.95, 0.6, k.wood)
    elif k.level == 2:
        s.cylinder(0.95, 0.5, 0, 0.28, 0.65, WHITE, 0.18)
    else:
        w = k.since(3, 1.3, 1.8)
        cabinet(s, k, 0.95 - w / 2, w, 1, DESK - 0.12)
    z = k.by(0.6, 0.65, DESK - 0.12)
    if k.level >= 2:
        s.hang(0.95, 0, 1.1, looking_glass(k, 28 + 10 * k.level, 44 + 8 * k.level))
        tap(s, 0.95, 0.1, z, k.metal, 0.36)
    s.cylinder(0.95, 0.58, z, 0.28, 0.15, k.by(k.fabric, WHITE, WHITE, WHITE, k.soft, GOLD), 0.45)
    s.floor(z + 0.15, circle(0.95, 0.58, 0.33, WATER, width=1.4))
    if k.level >= 4:
        s.sprite(1.65, 0.4, z, props.bottle(k.accent).scale(0.75))


@piece("WashingMechine", 2.3, 1.3, Spot(0.7, 1.9))
def washing_machine(s, k):
    s.shadow(0, 0, 1.45, 1.3)
    if k.level == 1:
        s.cylinder(0.7, 0.65, 0, 0.5, 0.35, k.metal, 0.62)
        s.floor(0.35, circle(0.7, 0.65, 0.52, WATER, width=1.6))
        return crate(s, 0.4, 0.4, 0.35, 0.6, 0.06, 0.4, k.wood)
    for z in (0, 0.95)[:k.by(1, 1, 1, 1, 2)]:
        s.box(0.05, 0, z, 1.3, 1.2, 0.95, k.enamel, 0.08)
        s.front(1.2, inlay(0.16, z + 0.76, 1.08, 0.13, WHITE), stud(1.08, z + 0.825, k.accent),
                k.level >= 4 and patch(0.25, z + 0.79, 0.4, 0.07, SLATE))
        if k.level >= 3:
            s.hang(0.7, 1.2, z + 0.39, circle(0, 0, 28, k.metal, width=2),
                   circle(0, 0, 20, YELLOW if z else WATER, width=1.6), props.glints(-2, -3, 12))
    if k.level == 2:
        s.floor(0.95, inlay(0.25, 0.25, 0.9, 0.8, GLASS, 0.2))
    if k.level >= 4:
        s.cylinder(1.85, 0.7, 0, 0.33, 0.42, "#E3C08A", 0.42, top=k.soft)
        s.sprite(1.85, 0.7, 0.42, ellipse(-7, -3, 13, 9, k.accent, width=1.6),
                 ellipse(8, -2, 11, 8, WHITE, width=1.6))
    if k.level in (4, 6):
        s.sprite(0.7, 0.5, k.since(4, 0.95, 0, 1.9),
                 k.since(4, props.bottle(k.accent), 0, props.houseplant(WHITE)))
