"""The plant of the water room and the electric room. It keeps its own colours in every theme."""

from art.furniture.parts import inlay, patch, stud
from art.furniture.piece import piece
from art.ui import treasure
from drawing import arc, circle, group, line, shade
from drawing.palette import (BLUE, GLASS, GREEN, INK, NAVY, ORANGE, RED, SLATE, STEEL, STONE, TEAL,
                             WATER, WHITE, YELLOW)


def _water_paint(k):
    return k.by("#C4BBA8", "#A9C2CF", BLUE, TEAL, WHITE, NAVY)


def _power_paint(k):
    return k.by("#C4BBA8", "#B9C29B", YELLOW, ORANGE, WHITE, NAVY)


def _plinth(s, k, w, d):
    s.shadow(0, 0, w + 0.1, d + 0.1)
    s.box(0, 0, 0, w, d, 0.12, k.by(STONE, STONE, STEEL, STEEL, SLATE), 0.15,
          top=k.by(STONE, STONE, STEEL))
    return s.at(z=0.12)


def _gauge():
    return group(circle(0, 0, 12, WHITE, width=2), arc(0, 0, 7, 290, 360, RED, 3),
                 line([(0, 1), (-4, -6)], INK, 2))


def _sign(icon, size):
    return icon.scale(size / 110)


def _vessel(s, k, x, y, z, radius, h, color):
    """A domed tank with a hoop for every other level."""
    bands = k.level // 2 + 1
    for i in range(bands):
        s.cylinder(x, y, z + h * i / bands, radius, h / bands - 0.05, color)
        s.cylinder(x, y, z + h * (i + 1) / bands - 0.05, radius + 0.03, 0.05, k.metal)
    s.cylinder(x, y, z + h, radius, radius * 0.22, color, radius * 0.45)
    s.cylinder(x, y, z + h + radius * 0.22, radius * 0.25, 0.08, k.metal)


@piece("WaterMechine", 2.6, 2.6)
def water_tank(s, k):
    s = _plinth(s, k, 2.6, 2.6)
    radius, h = 0.55 + 0.1 * k.level, 0.6 + 0.24 * k.level
    _vessel(s, k, 1.3, 1.3, 0, radius, h, _water_paint(k))
    s.sprite(1.3 + radius * 0.75, 1.3 + radius * 0.75, h * 0.55,
             _sign(treasure.water(), 24 + 6 * k.level))
    if k.level >= 3:
        s.rod([(1.3, 1.3 + radius, h * 0.4), (1.3, 2.55, h * 0.4), (1.3, 2.55, 0)], k.metal, 9, 10)


@piece("Water1", 2.6, 1.6)
def pump(s, k):
    s = _plinth(s, k, 2.6, 1.6)
    w, h = 0.9 + 0.14 * k.level, 0.4 + 0.12 * k.level
    s.rod([(0.6, 0.7, h), (0.6, 0.7, h + 0.5), (0.6, 0, h + 0.5)], k.metal, 11, 14)
    s.box(0.15, 0.2, 0, w, 1.1, h, _water_paint(k), 0.2)
    s.rod([(0.15 + w, 0.75, h * 0.6), (2.35, 0.75, h * 0.6), (2.35, 0.75, 0)], k.metal, 11, 14)
    wheel = group(circle(0, 0, 15, None, stroke=RED, width=4), line([(-14, 0), (14, 0)], RED, 3),
                  line([(0, -14), (0, 14)], RED, 3)).outlined(1.5)
    s.hang(0.65, 1.3, h / 2, wheel, k.level >= 3 and _gauge().move(36, -8))
    if k.level >= 5:
        _vessel(s, k, 1.4, 0.7, h, 0.3, 0.1 * k.level, WATER)


@piece("Water2", 2.6, 1.3)
def filters(s, k):
    s = _plinth(s, k, 2.6, 1.3)
    count, h = k.by(1, 2, 2, 3), 0.6 + 0.18 * k.level
    places = [1.3 + 0.82 * (i - (count - 1) / 2) for i in range(count)]
    for x in places:
        _vessel(s, k, x, 0.6, 0, 0.35, h, WATER if k.level >= 5 else _water_paint(k))
    s.rod([(0.1, 1.1, 0), (0.1, 1.1, 0.35), (2.5, 1.1, 0.35), (2.5, 1.1, 0)], k.metal, 6, 8)
    if k.level >= 3:
        s.hang(1.3, 1.15, 0.45, _gauge())


@piece("Water3", 2, 1.6)
def boiler(s, k):
    s = _plinth(s, k, 2, 1.6)
    w, h = 1 + 0.12 * k.level, 0.7 + 0.18 * k.level
    s.box(1 - w / 2, 0.15, 0, w, 1.2, h, _water_paint(k), 0.25)
    for x in (0.75, 1.3)[:k.by(1, 1, 1, 2)]:
        s.cylinder(x, 0.7, h, 0.17, 0.4, k.metal, top=SLATE)
    s.front(1.35, inlay(0.7, 0.12, 0.6, 0.3, SLATE, 0.06), patch(0.8, 0.16, 0.4, 0.14, ORANGE,
                                                                 0.06))
    s.hang(1, 1.35, h - 0.22, _gauge(), k.level >= 4 and _sign(treasure.water(), 34).move(0, 42))


@piece("ElectricMechine", 3, 1.9)
def generator(s, k):
    s = _plinth(s, k, 3, 1.9)
    w, h = 1.3 + 0.23 * k.level, 0.5 + 0.15 * k.level
    x = 1.5 - w / 2
    s.box(x, 0.2, 0, w, 1.45, h, _power_paint(k), 0.12)
    s.front(1.65,
            [inlay(x + 0.2, 0.14 + 0.13 * i, w * 0.4, 0.06, SLATE) for i in range(k.level + 1)])
    s.hang(x + w * 0.76, 1.65, h / 2, circle(0, 0, 11 + 2.5 * k.level, SLATE, width=2),
           _sign(treasure.power(), 16 + 4 * k.level))
    s.cylinder(x + 0.4, 0.6, h, 0.14, 0.45, k.metal, top=SLATE)
    if k.level >= 3:
        s.box(x + 0.9, 0.45, h, w - 1.2, 0.95, 0.16, k.metal, 0.3)
    if k.level >= 5:
        s.ball(x + w - 0.8, 0.9, h + 0.32, 0.04 * k.level, GLASS)


@piece("Electric1", 2.2, 1.6)
def transformer(s, k):
    s = _plinth(s, k, 2.2, 1.6)
    count, h = k.by(1, 2, 2, 3), 0.5 + 0.12 * k.level
    w = 0.4 + 0.5 * count
    s.box(1.1 - w / 2, 0.2, 0, w, 1, h, _power_paint(k))
    for i in range(2 * count + 1):
        s.box(1.22 - w / 2 + i * 0.26, 1.2, 0.08, 0.09, 0.22, h - 0.2, shade(_power_paint(k), 0.95))
    for i in range(count):
        x = 1.1 + 0.6 * (i - (count - 1) / 2)
        for j in range(1 + k.level // 2):
            s.cylinder(x, 0.7, h + 0.12 * j, 0.22, 0.12, k.by(STONE, STONE, WHITE, WHITE, WATER),
                       0.1)
        s.ball(x, 0.7, h + 0.12 * (1 + k.level // 2) + 0.05, 0.07, k.metal)


@piece("Electric2", 2.6, 1.1)
def switchboard(s, k):
    s = _plinth(s, k, 2.6, 1.1)
    count, h = k.by(1, 1, 2, 2, 3), 0.8 + 0.18 * k.level
    for i in range(count):
        x = 1.3 + 0.8 * (i - count / 2)
        s.box(x, 0.1, 0, 0.8, 0.8, h, _power_paint(k))
        s.front(
            0.9, [
                stud(x + 0.2 + 0.2 * j, h - 0.52, color)
                for j, color in enumerate((RED, YELLOW, GREEN))], k.level >= 4
            and [
                inlay(x + 0.12, h - 0.38, 0.56, 0.27, SLATE),
                line([(x + 0.18 + 0.11 * j, h - 0.3 + j % 2 * 0.11) for j in range(5)], GREEN, 2)])
        s.hang(x + 0.4, 0.9, h - 0.24, k.level < 4 and _gauge(), k.level >= 2
               and _sign(treasure.power(), 30).move(0, 62))


@piece("Electric3", 2.6, 1.4)
def batteries(s, k):
    s = _plinth(s, k, 2.6, 1.4)
    count, h = k.by(1, 2, 3), k.by(0.5, 0.6, 0.7, 0.95, 1.2, 1.45)
    for i in range(count):
        x = 1.3 + 0.8 * (i - count / 2)
        s.box(x + 0.04, 0.25, 0, 0.72, 0.85, h, _power_paint(k), 0.12, top=k.metal)
        s.cylinder(x + 0.4, 0.67, h, 0.15, 0.1, RED)
        s.front(1.1, inlay(x + 0.2, 0.1, 0.4, h - 0.2, SLATE), [
            patch(x + 0.26, 0.14 + 0.2 * j, 0.28, 0.15, GREEN)
            for j in range(int((h - 0.2) / 0.2))])
