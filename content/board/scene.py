"""The board game's scene "Scene_Chess": the two maps' grounds under the loop of squares, the
piece on its square, the die, and the board's panel; and the event cards' pictures."""

from art.ui import things, treasure
from board import pieces, squares
from drawing import circle, ellipse, group, polygon, rect
from drawing.color import shade, tint
from drawing.palette import GRASS, LEAF, PAVING, STONE, WATER, WOOD
from markup import Element

CAMERA = 6.5
BACKDROP = GRASS


def _tree(x, y, size=1.0):
    return group(rect(x - 8 * size, y - 10 * size, 16 * size, 40 * size, WOOD),
                 circle(x, y - 40 * size, 44 * size, LEAF), circle(x - 18 * size, y - 56 * size, 20 * size, tint(LEAF, 0.3), stroke=None))


def ground(map_id):
    """A park for the first map and a square of paving by the water for the second, under the loop.

    Drawn in picture units, y down, around the loop's own points."""
    points = [(x * 100, -y * 100) for x, y in squares.positions()]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    left, right, top, bottom = min(xs) - 300, max(xs) + 300, min(ys) - 360, max(ys) + 300
    lawn = GRASS
    parts = [rect(left, top, right - left, bottom - top, lawn, 80, stroke=None)]
    path = polygon(points, shade(lawn, 0.9), r=40, stroke=None)
    parts.append(path)
    cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
    if map_id == 1:
        parts.append(ellipse(cx + 120, cy - 40, 230, 110, WATER))
        trees = [(left + 120, top + 180), (right - 140, top + 200), (left + 160, bottom - 120),
                 (right - 120, bottom - 100), (cx - 260, cy + 60), (cx + 380, cy + 120)]
    else:
        parts.append(rect(cx - 420, cy - 230, 900, 420, PAVING, 60, stroke=None))
        parts.append(circle(cx + 100, cy - 30, 150, STONE))
        parts.append(circle(cx + 100, cy - 30, 80, WATER))
        trees = [(left + 140, top + 160), (right - 160, top + 160), (cx - 320, cy + 40)]
    parts += [_tree(x, y) for x, y in trees]
    return group(*parts)


def square(index, at):
    return Element(
        "Object",
        Element("SpriteRenderer", name="Base", sprite="Chess/Squares/Money", layer="Floor0",
                order=index),
        Element("SpriteRenderer", name="High", sprite="Chess/Squares/High", layer="Floor0",
                order=100 + index, active=False),
        Element("Canvas", Element("Text", name="Value", fontSize=34, wrap="false", size=(180, 60),
                                  color="#5B4636"),
                name="Label", space="world", layer="Floor1", takesInput="false", scale=0.01,
                size=(180, 60)),
        Element("SpriteRenderer", name="FestivalCoin", sprite="UI/Icons/FestivalCoin",
                layer="Floor1", position=(0, 0.45), scale=0.45, active=False),
        with_="ChessGrid", name=f"Square{index}", position=at)


def scene():
    cx, cy = squares.centre()
    return Element(
        "Scene",
        Element("Camera", name="Main Camera", size=CAMERA, position=(0, 0), background=BACKDROP),
        # The board's screen blur, with its material and off: nothing in the game turns it on.
        Element("ChessBlur", name="ChessBlur", material="true"),
        Element("Include", path="Prefabs/UI/UILvRoot"),
        Element("Include", path="Prefabs/UI/ToppestUIRoot"),
        Element("Include", path="Prefabs/UI/ToastUI"),
        Element(
            "ChessMain",
            Element("Object",
                    *[Element("SpriteRenderer", name=f"Map_{i}", sprite=f"Chess/Maps/Map_{i}",
                              layer="Ground", active=i == 1) for i in (1, 2)],
                    name="MapArt"),
            Element("GridsController",
                    *[square(i, at) for i, at in enumerate(squares.positions())], name="Grids"),
            Element("RoleController",
                    Element("SkeletonAnimation", name="Skeleton", rig=pieces.PIECE, layer="Floor3"),
                    name="Role"),
            Element("DiceController",
                    Element("SkeletonAnimation", name="Skeleton", rig=pieces.DIE, layer="Sky",
                            scale=0.9),
                    name="Dice"),
            Element("Object", name="PoolCenter", position=(round(cx, 3), round(cy, 3))),
            name="Board"),
        Element("Include", path="Prefabs/UI/ChessMainUI"),
    )


def card(drawing):
    return drawing.scale(2.2)


def build(out):
    for map_id in (1, 2):
        out.picture(f"Chess/Maps/Map_{map_id}", ground(map_id))
    out.picture("Chess/Events/Shopping", card(things.shop()))
    out.picture("Chess/Events/GoOut", card(things.folded_map()))
    out.picture("Chess/Events/BossGift", card(treasure.gift()))
    out.template("Scenes/Scene_Chess", scene())
