"""The comic of the landlord's house: three pages of two pictures, played when the house opens."""

from art.comic import HEIGHT, WIDTH, frame, keys
from art.structures import house
from art.ui import things
from decor import drawing
from drawing import circle, ellipse, group, path, polygon, rect, star
from drawing.palette import CREAM, GOLD, PINK, RED, WHITE
from house.pieces import PIECES
from house.room import SIZE, fireplace_drawing, shell_drawing
from people.cast import LANDLORD, RICH_MAN
from people.figure import portrait

_BY_ID = {piece.id: piece for piece in PIECES}


def _at(piece_id, x, y):
    """A piece of the house standing on cell (x, y), in the shell's picture."""
    return drawing(_BY_ID[piece_id]).move((x - y) * 25, -(x + y - 2 * SIZE) * 12.5)


def _room(*pieces):
    """Room 1 as the house shows it, with pieces given back to front."""
    return group(shell_drawing(), fireplace_drawing(), *pieces)


def _fit(drawing_, margin=50):
    return drawing_.fit(margin, 40, WIDTH - 2 * margin, HEIGHT - 60)


def _heart(x, y, scale=1):
    return path("M0 -10C-12 -30 -40 -10 0 20C40 -10 12 -30 0 -10Z", PINK, width=4).scale(
        scale).move(x, y)


def _sparkles(*spots):
    return [star(x, y, r, WHITE, stroke=None) for x, y, r in spots]


def _investor_calls():
    """The investor at the door, pleased with the street."""
    sky = ("#9ED8F0", "#FFF1CF")
    far = group(circle(170, 120, 60, "#FFF6C8", stroke=None),
                [rect(x, 250 - h, 80, h + 200, c, 8, stroke=None, opacity=0.45)
                 for x, h, c in ((40, 120, "#F2B68C"), (140, 190, "#E8A0A0"),
                                 (620, 150, "#F2B68C"), (730, 210, "#E8A0A0"),
                                 (840, 110, "#F2B68C"))])
    ground = rect(-10, 460, WIDTH + 20, 200, "#E9D9BD", stroke=None)
    him = portrait(RICH_MAN).scale(1.6).move(470, 590)
    return frame(sky, far, ground, him, _sparkles((640, 170, 18), (700, 260, 11), (300, 200, 12)))


def _a_house_of_your_own():
    """His gift: the keys to a little house by the park."""
    sky = ("#FFD3A6", "#FFF4DF")
    ground = group(rect(-10, 440, WIDTH + 20, 200, "#B5DB8C", stroke=None),
                   path("M400 620L440 440H500L540 620Z", "#E3D3B8", stroke=None))
    home = house(8, 6, 2, CREAM, RED).fit(290, 60, 360, 380)
    return frame(sky, group(circle(470, 220, 150, "#FFF8DA", stroke=None)), ground, home,
                 keys(1.4).move(760, 330), _sparkles((720, 140, 16), (820, 220, 10)))


def _bare_room():
    """Inside: nothing but the floor, the walls and the fireplace."""
    dust = [ellipse(x, y, 16, 6, "#D8C7A8", stroke=None, opacity=0.6)
            for x, y in ((380, 470), (560, 430), (470, 520))]
    return frame(("#F3E3C6", "#F7EBD6"), group(), _fit(_room()), dust)


def _from_the_backpack():
    """Everything the landlord owns for the house waits in the backpack."""
    bag = things.backpack().scale(2.4).move(300, 360)
    sofa = drawing(_BY_ID[1]).fit(470, 150, 330, 260)
    glow = ellipse(635, 290, 200, 150, "#FFF3C4", stroke=None)
    trail = [circle(x, y, r, GOLD, stroke=None) for x, y, r in
             ((400, 300, 9), (440, 270, 7), (475, 255, 6))]
    return frame(("#E7F0FF", "#FFF0F4"), glow, bag, trail, sofa,
                 _sparkles((600, 120, 16), (800, 180, 12), (720, 450, 10)))


def _furnished_room():
    """The same room, furnished: boards, a rug, the sofa, a plant and a picture."""
    boards = [_at(21, x, y) for x in range(SIZE - 2, -1, -2) for y in range(SIZE - 2, -1, -2)]
    room = _room(*boards, _at(14, 12, 23), _at(18, 8, 9), _at(12, 16, 18), _at(11, 3, 17),
                 _at(1, 8, 13))
    return frame(("#F3E3C6", "#F7EBD6"), group(), _fit(room))


def _at_home():
    """The landlord at home, and the investor's nod."""
    sky = ("#FFC9A8", "#FFF3DE")
    floor = rect(-10, 430, WIDTH + 20, 200, "#E7C58F", stroke=None)
    sofa = drawing(_BY_ID[1]).fit(120, 150, 420, 330)
    you = portrait(LANDLORD._replace(prop=None)).scale(1.5).move(590, 590)
    him = portrait(RICH_MAN).scale(1.2).flip().move(790, 590)
    return frame(sky, group(circle(470, 200, 130, "#FFF6D8", stroke=None)), floor, sofa, you, him,
                 _heart(560, 180), _heart(610, 140, 0.8), _heart(520, 130, 0.7))


PAGES = ((_investor_calls, _a_house_of_your_own), (_bare_room, _from_the_backpack),
         (_furnished_room, _at_home))


def build(out):
    for page, pictures in enumerate(PAGES, 1):
        for number, picture in enumerate(pictures, 1):
            out.picture(f"UI/Comic/House_P{page}_{number}", picture())
