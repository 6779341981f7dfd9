"""The collection cards: their rows, seasons, pictures and texts."""

from art.ui.prizes import card_pack
from cards.albums import cards
from cards.rigs import write_rigs
from cards.pictures import PIECE, SIDE, card_scene, pieces
from cards.seasons import season_rows
from compiler.errors import ContentError
from drawing import Picture, circle, group, rect, star
from drawing.palette import COIN, PURPLE, WHITE

FOLDER = "Common/CollectionCardIcon"


def _points():
    return group(circle(0, 0, 46, PURPLE), circle(0, 0, 34, "#CDB6F0"),
                 star(0, 2, 24, COIN, r=2))


def _entrance():
    """A fan of three cards, the front one a little scene."""
    back = [rect(-34, -46, 68, 92, color, 8).rotate(angle) for color, angle in
            (("#B192DD", -18), ("#62AEE8", 10))]
    front = group(rect(-34, -46, 68, 92, WHITE, 8), rect(-26, -38, 52, 50, "#8FD3F4", 4),
                  rect(-22, -12, 18, 24, "#DB8468", 2), rect(2, -22, 20, 34, "#E9B872", 2),
                  star(0, 28, 12, COIN, r=1))
    return group(*back, front.rotate(-4)).scale(1.2)


def build(out):
    rows = []
    for card, source, chinese, english, stars in cards():
        if len(stars) != 9:
            raise ContentError(f"card {card} is cut into {len(stars)}, not nine")
        key = f"CollectionCards_{card}_Name"
        out.text(key, chinese, english)
        rows.append({"id": card, "ImageName": key, "StarArr": list(stars), "ImageSource": source})
        scene = card_scene(source)
        out.picture(f"{FOLDER}/{source}", Picture(scene, size=(SIDE, SIDE)))
        for place, piece in enumerate(pieces(scene)):
            out.picture(f"{FOLDER}/{source}/{place}", Picture(piece, size=(PIECE, PIECE)))
    out.rows("CollectionCards", rows)
    out.rows("CollectionActivity", season_rows())
    for stars in range(1, 6):
        out.picture(f"UI/Cards/Pack{stars}", card_pack(stars).scale(1.6))
        out.picture(f"UI/Cards/Star{stars}", star(0, 0, 30, COIN, r=3))
    out.picture("UI/Cards/Points", _points())
    out.picture("UI/Cards/Entrance", _entrance())
    write_rigs(out)
    out.picture("UI/Cards/Frame", Picture(rect(0, 0, 120, 120, WHITE, 12), slice=30))
