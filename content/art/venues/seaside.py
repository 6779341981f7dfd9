"""The bay's venues: what pet shops, a groomer's, a pet bakery, a photo studio, a jeweller's, a spa,
a fishing wharf, a cafe on the boardwalk and a gull park sell and are fitted with.

Goods are flat drawings with their base at the origin. Fittings are functions of a scene `s` and
a VenueLook `k`, as in fittings.py: those that stand free are drawn around the origin.
"""

from art import bay, props, scenery
from art.furniture.parts import inlay
from art.venues.fittings import BAY
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, stroke, tint
from drawing.palette import CREAM, GOLD, INK, RED, STEEL, WATER, WHITE, WOOD, YELLOW

# Goods.


def bone(color=CREAM):
    return group(rect(-30, -16, 60, 12, color, 6, width=2),
                 [circle(x, y, 9, color, width=2) for x in (-30, 30) for y in (-18, -4)])


def paw(color=WOOD):
    return group(circle(0, -18, 14, color, stroke=None),
                 [circle(x, y, 6, color, stroke=None) for x, y in ((-16, -36), (-5, -42),
                                                                    (6, -42), (17, -36))])


def ball(color=RED):
    return group(circle(0, -20, 20, color, width=2),
                 stroke("M-18 -26Q0 -14 18 -26", WHITE, 3))


def collar(color=RED):
    return group(ellipse(0, -20, 26, 16, None, stroke=color, width=7),
                 circle(0, -4, 7, GOLD, width=1.6))


def food_bag(color, mark=None):
    return group(path("M-22 0L-24 -56Q0 -64 24 -56L22 0Z", color, width=2),
                 rect(-14, -44, 28, 20, WHITE, 4, width=1.4),
                 (mark or paw(color)).scale(0.35).move(0, -30))


def pet_cake(color="#F7B2C4"):
    return group(rect(-26, -30, 52, 30, color, 6, width=2),
                 rect(-26, -34, 52, 10, WHITE, 5, width=1.6),
                 bone(WOOD).scale(0.45).move(0, -38))


def bubbles():
    return group([circle(x, y, r, tint(WATER, 0.5), width=1.6)
                  for x, y, r in ((-14, -16, 12), (8, -30, 10), (16, -10, 8), (-4, -44, 7))])


def photo(color=bay.SUNSET):
    return group(rect(-28, -52, 56, 52, WHITE, 3, width=2),
                 rect(-22, -46, 44, 34, color, stroke=None),
                 circle(8, -34, 6, "#FFE7A3", stroke=None))


def ring(stone="#8FD3E8"):
    return group(ellipse(0, -16, 18, 14, None, stroke=GOLD, width=6),
                 polygon([(-8, -30), (8, -30), (0, -42)], stone, width=1.6))


def handbag(color=RED):
    return group(stroke("M-14 -34Q0 -58 14 -34", INK, 4),
                 rect(-24, -36, 48, 36, color, 6, width=2), circle(0, -22, 4, GOLD, stroke=None))


def shell(color="#F8C8B8"):
    return group(path("M0 0L-28 -24Q0 -52 28 -24Z", color, width=2),
                 [line([(0, 0), (x, -30)], shade(color, 0.75), 1.6) for x in (-16, -6, 6, 16)])


def fish(color="#F2A03D"):
    return props.fish(color).scale(1.4)


# Fittings.


def pet_shelves(s, k):
    """Along a wall: shelves of bags and toys, more of them as the shop grows."""
    rows = k.by(2, 2, 3, 3, 3)
    s.box(0.2, 0, 0, BAY - 0.4, 0.6, 0.2 + 0.7 * rows, k.theme.wood)
    goods = (food_bag(RED), ball(bay.SEA), bone(), collar(YELLOW), food_bag(bay.SEA))
    for row in range(rows):
        for i in range(3):
            s.sprite(0.7 + i * 1.05, 0.5, 0.2 + row * 0.7, goods[(row + i) % len(goods)].scale(0.5))


def grooming_tub(s, k):
    """A raised tub with a shower head, where the dogs are bathed."""
    s.shadow(-1, -0.7, 2.2, 1.5)
    with s.together():
        for x in (-0.9, 0.8):
            s.box(x, -0.5, 0, 0.12, 0.12, 0.6, STEEL)
        s.box(-1, -0.6, 0.6, 2, 1.2, 0.45, k.by(WHITE, WHITE, k.theme.fabric), 0.2, top=WHITE)
        s.floor(1.05, inlay(-0.85, -0.45, 1.7, 0.9, tint(WATER, 0.3), 0.2))
    s.rod([(0.9, -0.6, 1.05), (0.9, -0.6, 1.9), (0.5, -0.4, 1.9)], STEEL, 4)
    if k.level >= 3:
        s.sprite(-0.3, 0, 1.05, bubbles().scale(0.7))


def dryer(s, k):
    """A stand dryer on wheels."""
    s.cylinder(0, 0, 0, 0.35, 0.08, INK)
    s.rod([(0, 0, 0.08), (0, 0, 1.3)], STEEL, 4)
    s.cylinder(0, 0.2, 1.3, 0.28, 0.4, k.theme.accent, top=tint(k.theme.accent, 0.3))


def cake_counter(s, k):
    """A glass counter of dog cakes."""
    s.shadow(-1.2, -0.5, 2.4, 1.1)
    with s.together():
        s.box(-1.2, -0.5, 0, 2.4, 1, 0.6, k.theme.wood)
        s.box(-1.1, -0.45, 0.6, 2.2, 0.9, 0.5, tint(WATER, 0.6), opacity=0.5)
    for i in range(k.by(1, 2, 3)):
        s.sprite(-0.7 + i * 0.7, 0, 0.62, pet_cake(("#F7B2C4", "#FFE3A1", "#BFE3F2")[i]).scale(0.5))


def backdrop(s, k):
    """A studio's backdrop on a wall: a painted sunset over the sea, with lamps as it grows."""
    sky = k.by(bay.SUNSET, "#FFB36B", "#F27D72")
    s.front(0.05, rect(0.3, 0.1, BAY - 0.6, 2.4, sky, 0.05),
            rect(0.3, 0.1, BAY - 0.6, 0.8, bay.SEA, stroke=None),
            circle(BAY / 2, 1.2, 0.35, "#FFE7A3", stroke=None))
    if k.level >= 3:
        s.rod([(0.4, 0.6, 0), (0.4, 0.6, 2.2)], INK, 3)
        s.ball(0.4, 0.6, 2.25, 0.2, WHITE)


def camera_stand(s, k):
    """A camera on a tripod, facing the backdrop."""
    for dx, dy in ((-0.3, 0.2), (0.3, 0.2), (0, -0.3)):
        s.rod([(dx, dy, 0), (0, 0, 1.2)], INK, 3)
    s.box(-0.25, -0.2, 1.2, 0.5, 0.4, 0.35, k.by(INK, INK, STEEL), 0.1)
    s.cylinder(0, -0.3, 1.35, 0.12, 0.05, GLASS_BLUE)


GLASS_BLUE = "#8FD3E8"


def jewel_case(s, k):
    """A glass case of rings and bags on a gold stand."""
    s.shadow(-0.8, -0.5, 1.6, 1)
    with s.together():
        s.box(-0.8, -0.5, 0, 1.6, 1, 0.8, k.by(WHITE, WHITE, GOLD), 0.1)
        s.box(-0.75, -0.45, 0.8, 1.5, 0.9, 0.4, GLASS_BLUE, opacity=0.45)
    s.sprite(-0.3, 0, 0.82, ring().scale(0.5))
    s.sprite(0.35, 0, 0.82, handbag(k.theme.fabric).scale(0.4))


def massage_bed(s, k):
    """A padded couch with a rolled towel and a bowl of petals."""
    s.shadow(-0.6, -1.2, 1.2, 2.4)
    with s.together():
        for x, y in ((-0.5, -1.1), (0.4, -1.1), (-0.5, 1), (0.4, 1)):
            s.box(x, y, 0, 0.1, 0.1, 0.5, k.theme.wood)
        s.box(-0.6, -1.2, 0.5, 1.2, 2.4, 0.2, k.by(WHITE, k.theme.fabric), 0.15)
    s.box(-0.5, -1.1, 0.7, 1, 0.35, 0.12, WHITE, 0.1)


def spa_pool(s, k):
    """The warm pool of the spa, on its tiled floor."""
    s.floor(0, rect(1, 1.5, 14, 6.5, k.theme.floor, 0.3),
            rect(2, 2.5, 12, 4.5, tint(WATER, 0.2), 0.5, stroke=(STEEL, WHITE, GOLD)[k.stage - 1],
                 width=3),
            [circle(3 + 1.3 * i, 4.5 + (i % 2) * 0.8, 0.25, WHITE, stroke=None, opacity=0.7)
             for i in range(9)])


def wharf_planks(width, depth, water=4, gangway=0):
    """Where the wharf's planks lie, as (left, top, right, bottom) in cells: over all but `water`
    cells at the front, and a gangway `gangway` cells wide down the right side to the front."""
    planks = [(1, 1, width - 1, depth - water)]
    if gangway:
        planks.append((width - 1 - gangway, depth - water - 1, width - 1, depth))
    return planks


def wharf_deck(width, depth, water=4, gangway=0):
    """The wharf's planks over the water, with the boats lying before their near edge."""
    def draw(s, k):
        planks = wharf_planks(width, depth, water, gangway)
        s.floor(0, rect(0, 0, width, depth, tint(bay.SEA, 0.2)),
                [rect(left, top, right - left, bottom - top, bay.PLANK, 0.1)
                 for left, top, right, bottom in planks],
                [line([(left, y), (right, y)], shade(bay.PLANK, 0.85), 1.2)
                 for left, top, right, bottom in planks for y in range(top + 1, bottom)])
    return draw


def fishing_spot(s, k):
    """A stool and a rod bent over the water, with a bait bucket."""
    s.cylinder(0, 0, 0, 0.3, 0.45, bay.DRIFTWOOD, top=bay.PLANK)
    s.rod([(0.3, -0.2, 0.5), (0.6, -1.6, 1.7), (0.9, -2.4, 1.2)], k.by(WOOD, WOOD, INK), 3)
    s.cylinder(-0.6, 0.2, 0, 0.22, 0.35, k.by(STEEL, bay.SEA, RED), top=tint(WATER, 0.3))


def moored_boat(s, k):
    """A dinghy tied up at the wharf, for those who row out."""
    s.sprite(0, 0, 0, bay.dinghy("left", WHITE, k.theme.accent).scale(0.9))


def cafe_table(s, k):
    """A round table under a striped parasol, with a cup on it."""
    s.sprite(0, 0, 0, scenery.parasol_table(k.by(bay.SEA, k.theme.fabric, RED)).scale(0.8))


def bird_table(s, k):
    """A post with a tray of crumbs, and gulls waiting on it."""
    s.rod([(0, 0, 0), (0, 0, 1.2)], bay.DRIFTWOOD, 6)
    s.box(-0.5, -0.5, 1.2, 1, 1, 0.1, bay.PLANK)
    for i in range(k.by(1, 2, 3)):
        s.sprite(-0.3 + i * 0.3, 0, 1.3, bay.seagull().scale(0.5))


def sand_patch(width, depth):
    def draw(s, k):
        s.floor(0, rect(0, 0, width, depth, bay.SAND, 0.5),
                [ellipse(x, y, 1.2, 0.6, bay.WET_SAND, stroke=None)
                 for x, y in ((4, 4), (12, 6), (7, 10), (15, 12))])
    return draw


def bunting(s, k):
    """Flags on a line along a wall."""
    s.rod([(0.1, 0.1, 2.4), (BAY - 0.1, 0.1, 2.4)], INK, 2)
    for i in range(5):
        x = 0.4 + i * 0.65
        s.sheet([(x, 0.1, 2.4), (x + 0.5, 0.1, 2.4), (x + 0.25, 0.1, 2.0)],
                (RED, YELLOW, bay.SEA, WHITE, bay.SUNSET)[i])


def life_ring(s, k):
    """A lifebuoy on the wall."""
    s.front(0.05, circle(BAY / 2, 1.4, 0.5, WHITE, stroke=RED, width=14),
            circle(BAY / 2, 1.4, 0.22, k.theme.wall, stroke=INK, width=1.4))
