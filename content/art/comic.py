"""The opening comic: four pages of two pictures, each framed like a postcard."""

import random

from art import scenery, structures, vehicles
from drawing import (Gradient, Iso, Picture, circle, clip, ellipse, group, line, path, polygon, rect,
                     star, stroke)
from drawing.palette import (BLUE, BRICK, COIN, CREAM, DARK_WOOD, GLASS, GOLD, INK, LEAF, NAVY,
                             ORANGE, PALE_WOOD, PAVING, PINK, PURPLE, RED, ROAD, SLATE, STEEL, TEAL,
                             WHITE, WOOD, YELLOW)
from people.cast import LANDLADY, LANDLORD
from people.figure import portrait
from title.diorama import at, flat, plinth, road, standing

WIDTH, HEIGHT, SIDE = 940, 600, 22


def frame(sky, backdrop, *scene):
    """The picture's edge, its sky, what stands far off, and the scene fitted inside."""
    window = rect(14, 14, WIDTH - 28, HEIGHT - 28, Gradient(*sky), 26, stroke=None)
    return Picture(group(rect(3, 3, WIDTH - 6, HEIGHT - 6, WHITE, 36, width=5), window,
                         clip(group(backdrop, *scene), window)), size=(WIDTH, HEIGHT), line=1.8)


def _land(drawing, margin=40):
    return drawing.fit(margin, 40, WIDTH - 2 * margin, HEIGHT - 70)


def _tower(width, storeys, color, lit=0.6):
    s = Iso()
    height = storeys * 1.1 + 0.5
    with s.together():
        s.box(0, 0, 0, width, width, height, color)
        s.box(0.6, 0.6, height, width - 1.2, width - 1.2, 0.3, SLATE)
        for face in (s.at(y=width), s.at(x=width, facing="right")):
            face.front(0, [rect(0.55 + 1.5 * i, 0.5 + 1.1 * j, 0.9, 0.65,
                                YELLOW if random.random() < lit else NAVY, stroke=None)
                           for i in range(int(width / 1.5)) for j in range(storeys)])
    return s.drawing()


def _stars(count):
    return [circle(random.uniform(30, WIDTH - 30), random.uniform(30, HEIGHT * 0.45),
                   random.uniform(1.5, 3.5), WHITE, stroke=None) for _ in range(count)]


def _city_at_night():
    sky = ("#2E3566", "#9A74B8")
    far = group(_stars(40), circle(150, 100, 46, CREAM, stroke=None),
                circle(132, 88, 40, "#2E3566", stroke=None, opacity=0.0))
    land = group(plinth(SIDE, "#B9BCD0", SLATE), road(SIDE), at(2, 1, _tower(6.5, 6, PURPLE)),
                 at(1, 9.5, _tower(5, 4, TEAL)), at(13.5, 1, _tower(6.5, 7, BLUE)),
                 at(10, 9.5, _tower(5, 3, PINK)),
                 standing((19.5, 14, scenery.street_lamp()), (6, 18.5, vehicles.taxi("right")),
                          (16, 17, vehicles.car("back_left"))))
    return frame(sky, far, _land(land))


def _arrival():
    """The newcomer, suitcase in hand, at the kerb where the taxi left them."""
    sky = ("#F59A8B", "#FFE6A8")
    far = group(circle(760, 150, 80, "#FFF3C4", stroke=None),
                [rect(x, 230 - h, 70, h + 200, c, 6, stroke=None, opacity=0.5)
                 for x, h, c in ((60, 90, PURPLE), (150, 150, NAVY), (250, 60, PURPLE),
                                 (600, 120, NAVY), (690, 70, PURPLE), (820, 140, NAVY))])
    street = group(rect(-10, 430, WIDTH + 20, 200, PAVING, stroke=None),
                   rect(-10, 500, WIDTH + 20, 120, ROAD, stroke=None),
                   [rect(x, 552, 60, 10, WHITE, stroke=None) for x in range(20, WIDTH, 140)])
    you = portrait(LANDLORD._replace(prop="suitcase")).scale(1.55).move(560, 560)
    taxi = vehicles.taxi("right").scale(1.1).move(230, 585)
    lamp = scenery.street_lamp().scale(1.2).move(820, 520)
    return frame(sky, far, street, taxi, lamp, you)


def _door_with_letter():
    wall = group(rect(0, 0, WIDTH, HEIGHT, "#FBE3C4", stroke=None),
                 [rect(x + (y // 60 % 2) * 45, y, 88, 52, BRICK, 6, stroke=None, opacity=0.25)
                  for y in range(20, HEIGHT, 60) for x in range(-40, WIDTH, 90)])
    door = group(rect(300, 60, 340, 520, WOOD, 16),
                 rect(335, 100, 120, 190, PALE_WOOD, 10), rect(485, 100, 120, 190, PALE_WOOD, 10),
                 rect(335, 320, 120, 200, PALE_WOOD, 10), rect(485, 320, 120, 200, PALE_WOOD, 10),
                 circle(600, 330, 13, GOLD), rect(430, 30, 80, 34, GOLD, 8),
                 rect(250, 560, 440, 40, DARK_WOOD, 6))
    letter = group(polygon([(330, 520), (520, 500), (540, 585), (350, 605)], WHITE, 4),
                   polygon([(330, 520), (520, 500), (430, 560)], CREAM, 4),
                   circle(430, 556, 14, RED, width=3)).rotate(-4, about=(430, 550))
    surprise = group([line([(x0, y0), (x1, y1)], ORANGE, 7) for x0, y0, x1, y1 in
                      ((600, 470, 650, 440), (615, 510, 675, 505), (600, 550, 650, 580))])
    return frame(("#FFE9C7", "#FFD9A8"), wall, door, letter, surprise)


def _the_letter():
    paper = group(rect(180, 50, 580, 520, CREAM, 24, width=5),
                  [line([(240, y), (700 - (y % 3) * 40, y)], "#C9B79C", 5)
                   for y in range(200, 470, 52)],
                  star(660, 500, 34, RED, r=4))
    # Small enough that her curls and rollers fit the badge whole, as on the pages where she stands.
    her = portrait(LANDLADY._replace(prop=None)).move(300, 320)
    badge = group(circle(300, 152, 102, "#FCEFD7", width=5), clip(her, circle(300, 152, 98, WHITE)))
    heart = path("M0 -10C-12 -30 -40 -10 0 20C40 -10 12 -30 0 -10Z", PINK, width=4)
    return frame(("#F3E7FF", "#FFE6EE"), group(), paper, badge, heart.scale(1.6).move(700, 120),
                  heart.scale(1.1).move(150, 480))


def _building_by_the_garden():
    sky = ("#8FD3F4", "#EAF8E4")
    far = group(circle(780, 100, 52, YELLOW, stroke=None),
                ellipse(200, 110, 90, 30, WHITE, stroke=None, opacity=0.85),
                ellipse(260, 95, 60, 28, WHITE, stroke=None, opacity=0.85))
    land = group(plinth(SIDE), flat(rect(0, 13.5, SIDE, 2, PAVING, stroke=None)), road(SIDE),
                 at(5, 2, structures.house(9, 7, 3, CREAM, RED)),
                 standing((1.5, 11, scenery.tree()), (17, 4, scenery.tree(PINK, WHITE)),
                          (19, 9, scenery.tree(LEAF, ORANGE)), (16, 12.5, scenery.bush(LEAF, PINK)),
                          (3, 4, scenery.bush()), (12, 12.5, scenery.flowers()),
                          (8, 12.8, scenery.flowers(YELLOW)), (20, 14, scenery.bench())))
    return frame(sky, far, _land(land))


def _dark_windows():
    """The front of the old building: every window dark, and one sign."""
    face = group(rect(120, 70, 700, 560, CREAM, 10),
                 [rect(170 + 165 * i, 120 + 150 * j, 110, 100, NAVY, 8)
                  for i in range(4) for j in range(3)],
                 [line([(170 + 165 * i + 55, 120 + 150 * j), (170 + 165 * i + 55, 220 + 150 * j)],
                       SLATE, 4) for i in range(4) for j in range(3)],
                 rect(100, 50, 740, 40, RED, 12))
    sign = group(line([(470, 420), (470, 470)], DARK_WOOD, 6),
                 rect(360, 470, 220, 90, WHITE, 14, width=5),
                 [line([(395, y), (545, y)], RED, 8) for y in (500, 530)])
    cat = group(ellipse(0, 0, 34, 26, SLATE), circle(-26, -22, 20, SLATE),
                polygon([(-42, -34), (-38, -56), (-26, -40)], SLATE, 3),
                polygon([(-22, -40), (-12, -56), (-10, -34)], SLATE, 3),
                circle(-32, -24, 3.5, YELLOW, stroke=None), circle(-20, -24, 3.5, YELLOW, stroke=None),
                stroke("M30 6Q58 -4 50 -34", SLATE, 9)).move(255, 318)
    return frame(("#B8C6E6", "#E9E2F3"), group(), face, sign, cat)


def keys(scale=1):
    ring = circle(0, 0, 26, None, stroke=GOLD, width=9)
    key = group(circle(0, 0, 20, GOLD, width=4), circle(0, 0, 7, "#FFF0B8", width=3),
                rect(14, -6, 70, 12, GOLD, 4, width=4), rect(62, 4, 10, 16, GOLD, 2, width=3),
                rect(76, 4, 8, 12, GOLD, 2, width=3))
    return group(ring, key.rotate(35).move(10, 34), key.rotate(75).move(-12, 36)).scale(scale)


def _handing_over():
    glow = group([polygon([(470, 330), (470 + 700 * dx, 330 + 700 * dy),
                           (470 + 700 * ex, 330 + 700 * ey)], "#FFE7A8", stroke=None, opacity=0.7)
                  for (dx, dy), (ex, ey) in (((1, -0.2), (1, 0.2)), ((-1, -0.2), (-1, 0.2)),
                                             ((0.2, -1), (-0.2, -1)), ((0.75, 0.75), (0.45, 0.9)),
                                             ((-0.75, 0.75), (-0.45, 0.9)))])
    her = portrait(LANDLADY._replace(prop=None)).scale(2.1).move(360, 740)
    sparkles = [star(x, y, r, WHITE, stroke=None) for x, y, r in
                ((620, 150, 18), (700, 250, 12), (560, 90, 10), (760, 170, 9))]
    return frame(("#FFD6A0", "#FFF3DC"), glow, her, keys(1.6).move(640, 300), sparkles)


def _together():
    sky = ("#FFB38A", "#FFF0C9")
    far = group(circle(470, 250, 120, "#FFF6D0", stroke=None),
                [circle(x, 430, r, COIN, stroke=None, opacity=0.0) for x, r in ((0, 1), )])
    house = structures.house(9, 7, 3, CREAM, RED).fit(300, 40, 340, 380)
    ground = group(rect(-10, 420, WIDTH + 20, 200, "#B5DB8C", stroke=None),
                   path("M380 620L430 420H510L560 620Z", PAVING, stroke=None))
    trees = group(scenery.tree().scale(1.2).move(170, 470), scenery.tree(PINK, WHITE).move(790, 460))
    you = portrait(LANDLORD._replace(prop=None)).scale(1.45).move(330, 600)
    her = portrait(LANDLADY).scale(1.45).flip().move(610, 600)
    hearts = [path("M0 -10C-12 -30 -40 -10 0 20C40 -10 12 -30 0 -10Z", PINK, width=4).move(x, y)
              for x, y in ((470, 300), (430, 250), (520, 240))]
    return frame(sky, far, ground, house, trees, you, her, hearts)


PAGES = ((_city_at_night, _arrival), (_door_with_letter, _the_letter),
         (_building_by_the_garden, _dark_windows), (_handing_over, _together))


def build(out):
    for page, pictures in enumerate(PAGES, 1):
        for number, picture in enumerate(pictures, 1):
            out.picture(f"UI/Comic/P{page}_{number}", picture())
