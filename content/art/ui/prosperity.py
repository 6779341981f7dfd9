"""The pictures of what a prosperity level unlocks: small icons, and wide cards for the big news."""

from art import structures
from art.ui import people, prizes, things, treasure
from art.ui.icons import icon
from drawing import Picture, circle, clip, ellipse, group, rect, tint, union
from drawing.palette import BLUE, GRASS, LEAF, ORANGE, PURPLE, RED, TAB, WATER, WHITE, WOOD

WIDE = (400, 240)


def _tree(x, y, size):
    crown = union(circle(-14, -52, 22, LEAF), circle(14, -52, 22, LEAF), circle(0, -72, 24, LEAF))
    return (rect(-5, -36, 10, 36, WOOD, 3) + crown).scale(size).move(x, y)


def _card(sky, *things_on_it):
    """A wide card of sky and lawn with something standing on it."""
    width, height = WIDE
    frame = rect(0, 0, width, height, tint(sky, 0.55), 26, stroke=None)
    clouds = [union(ellipse(x, y, 34, 12, WHITE), circle(x - 5, y - 10, 16, WHITE), color=WHITE)
              for x, y in ((70, 50), (320, 40))]
    lawn = clip(ellipse(200, 270, 330, 100, GRASS, stroke=None), frame)
    return Picture(group(frame, clouds, lawn, things_on_it), WIDE, line=4)


def _zone(roofs):
    """A row of houses, a new street of the district."""
    houses = [structures.house(4, 3, storeys, roof=roof).fit(x, 222 - tall, 120, tall)
              for x, (storeys, tall, roof) in zip((40, 140, 250), roofs)]
    return _card(WATER, houses, _tree(30, 224, 0.7), _tree(372, 226, 0.8))


def _on_card(sky, drawing, *extras):
    """An icon's drawing, large, in the middle of a card."""
    return _card(sky, drawing.scale(1.45).move(200, 128), extras)


def _district(roof, sky):
    tower = structures.house(4, 4, 3, roof=roof).fit(140, 40, 120, 184)
    return _card(sky, tower, _tree(80, 222, 0.9), _tree(330, 222, 1),
                 things.pin(RED).scale(0.6).move(290, 70))


def build(out):
    for name, drawing in {
        "ui_tb_xjj": things.roller(), "ui_tb_sd": things.chat(), "ui_tb_rw": things.missions(),
        "ui_tb_fddjjj": treasure.gift(), "ui_tb_fa": things.book(), "ui_tb_jsxfj": things.building(),
    }.items():
        out.picture(f"ProsperityLevelIcon/{name}", icon(drawing))

    for name, picture in {
        "bj_JieSuo01": _on_card(TAB, things.house(roof=PURPLE), things.roller().scale(0.6).move(300, 90)),
        "bj_JieSuo02": _zone([(1, 130, TAB), (2, 180, RED), (1, 140, BLUE)]),
        "bj_JieSuo03": _zone([(2, 170, BLUE), (3, 200, ORANGE), (2, 170, RED)]),
        "bj_JieSuo04": _district(BLUE, "#9FD3F0"),
        "bj_JieSuo05": _card(GRASS, _tree(200, 226, 1.9), things.chat().scale(0.6).move(300, 70)),
        "bj_JieSuo06": _on_card(ORANGE, things.missions()),
        "bj_JieSuo07": _zone([(1, 140, RED), (1, 140, TAB), (2, 180, BLUE)]),
        "bj_JieSuo09": _zone([(3, 200, PURPLE), (2, 170, TAB), (1, 130, RED)]),
        "bj_JieSuo10": _district(ORANGE, "#F6D8A8"),
        "bj_JieSuo11": _on_card(PURPLE, people.person(ORANGE), prizes.leader_coin().scale(0.5).move(300, 80)),
        "bj_JieSuo12": _zone([(2, 170, RED), (3, 200, BLUE), (2, 170, ORANGE)]),
        "bj_JieSuo13": _zone([(1, 130, BLUE), (2, 170, PURPLE), (3, 200, TAB)]),
        "bj_JieSuo15": _district(PURPLE, "#D9E8F5"),
    }.items():
        out.picture(f"ProsperityLevelIcon/{name}", picture)
