"""The art kit of the decoration editor's pieces.

The editor's cells are half a district's: 0.5 x 0.25 world units. A piece is drawn once, at the
district's scale with one district cell to each of its cells, and halved:

- on the floor it faces up-right: W cells along the grid's x (up and to the right on the screen), H
  along its y, its back to the far side and its front to the viewer;
- on a wall it hangs on the left wall: W cells along the wall and H up it, two cells a world unit;
- it stands on the lower corner of its origin cell, the picture's pivot.

The game mirrors it for the other facing and for the other wall. A piece is a `Decor`, and one line
of a table names it; `build_pieces` writes its picture, icon, template and row.

    Decor(7, "小盆栽", "Potted Plant", "OutDoor", (2, 2), 60, district("Plant", 3, "Forest"))
"""

import hashlib
import math
from dataclasses import dataclass, field
from functools import cache
from pathlib import Path
from typing import Callable

from drawing import Iso, Picture, group, polygon, project, rect, star
from drawing.palette import WHITE
from markup import Element

HALF = 0.5  # The editor's cells are half a district's.
ROW = 0.5  # A cell up a wall, in the district's world units.
FOLDER = "BuildingSystem/Furniture"
ICONS = "FurnitureIcon"


@dataclass
class Decor:
    id: int
    name: tuple  # Chinese, English
    kind: str  # an EBackpackFurnitureType
    size: tuple  # W, H in cells
    price: int  # decoration coins
    draw: Callable  # of a scene view and the size; see floor_view and wall_view
    grid: str = "Floor"  # or "LeftWall"
    layer: str = "Top"  # "Low" for a covering, "Middle" for what lies under the rest
    buy_count: int = -1  # -1 counted, 1 bought once and never used up
    exit_edit: int = 0  # not 0: placing one carries the next
    describe: tuple = ("", "")
    prefab: str = field(default="")
    figure: dict = None  # a figure's rig: {"rig": ..., "animation": ..., "scale": ...}
    type: int = 1  # a BuildingSystemFurnitureType
    tags: tuple = ()  # BuildingSystemFurnitureTag ids
    poses: list = None  # a figure's clips
    theme: int = 0  # a BuildingFurnitureTheme: above 0, sold for diamonds on the shop's theme page
    theme_name: tuple = ("", "")
    career: int = 0  # a figure's Profession: sold once that career reaches its top star
    level: int = 1  # the prosperity level from which the shop sells it; 9999: never sold

    def __post_init__(self):
        self.prefab = self.prefab or f"Decor{self.id}"


class _Stage(Iso):
    """A view placed in a scene that also collects what goes over a district piece's user."""

    def __init__(self, scene, x, y, facing):
        super().__init__()
        view = scene.at(x, y, 0, facing=facing)
        self._parts, self._origin, self._axes = scene._parts, view._origin, view._axes
        self.over = self


def floor_view(scene, width, height):
    """A view in which the piece's footprint runs from (0, 0) to (W, H), front towards +y."""
    return _Stage(scene, -height, -width, "right")


def wall_view(scene, width):
    """A view in which the wall is the face y = 0, W cells long in x, and z goes up it."""
    return _Stage(scene, 0, -width, "right")


def district(name, level, theme):
    """A district piece, centred along its footprint with its back to the far side."""
    from art.furniture import PIECES
    from art.furniture.piece import Look
    from art.themes import THEMES
    piece = PIECES[name]

    def draw(scene, width, height):
        view = floor_view(scene, width, height)
        offset = _Stage(view, (width - piece.width) / 2, 0, "left")
        piece.draw(offset, Look(THEMES[theme], level))

    return draw


def district_size(name):
    from art.furniture import PIECES
    piece = PIECES[name]
    return math.ceil(piece.width - 0.01), math.ceil(piece.depth - 0.01)


def drawing(decor):
    scene = Iso()
    decor.draw(scene, *decor.size)
    return scene.drawing().scale(HALF)


def _collider(art):
    left, top, right, bottom = art.bounds(0)
    size = ((right - left) / 100, (bottom - top) / 100)
    return Element("BoxCollider", size=size, offset=((left + right) / 200, -(top + bottom) / 200))


def template(decor, art):
    if decor.figure:
        look = Element("SkeletonAnimation", name="Figure", rig=decor.figure["rig"],
                       animation=decor.figure.get("animation", "huxi"), layer="Floor3",
                       scale=decor.figure.get("scale", 0.4))
    else:
        look = Element("SpriteRenderer", name="Look", sprite=f"{FOLDER}/{decor.prefab}",
                       layer="Floor3")
    # A figure stands on a covering or before a piece: a tap there is meant for it.
    parts = [look, _collider(art).set(priority=1) if decor.figure else _collider(art)]
    if decor.figure:
        # The tutorial's finger points at the figure's middle, which a nudge moves too.
        left, top, right, bottom = art.bounds(0)
        parts.append(Element("Object", name="moveTrans",
                             position=((left + right) / 200, -(top + bottom) / 200)))
    return Element("Object", Element("Object", *parts, name="FurnitureRoot"),
                   Element("Object", name="ColorGridParent"), with_="PlacedObject")


def row(decor):
    width, height = decor.size
    return {
        "id": decor.id,
        "Name": list(decor.name),
        "BuyCount": decor.buy_count,
        "FurnitureType": decor.type,
        **({"FurnitureTag": list(decor.tags)} if decor.tags else {}),
        "ClassType": decor.kind,
        "PlacedGrid": decor.grid,
        "PlacedLayer": decor.layer,
        "ExitEditMode": decor.exit_edit,
        "Width": width,
        "Height": height,
        "NeedDecorationCoins": decor.price,
        "NeedProsperityLv": decor.level,
        "PrefabName": decor.prefab,
        "FurnitureIcon": decor.prefab,
        "FurnitureIconScaler": 100,
        **({"Describe": list(decor.describe)} if decor.describe[0] else {}),
        **({"AllPose": decor.poses} if decor.poses else {}),
        **({"CustomParam": str(decor.career)} if decor.career else {}),
        **({"ThemeType": decor.theme, "ThemeName": list(decor.theme_name)} if decor.theme else {}),
    }


def icon_path(decor):
    """Where the game looks for a piece's icon: figures beside the people's, the rest in the folder
    of the district that sells them (none yet: 0)."""
    folder = {"Renter": "Common/RoleBodyIcon", "Pet": "Common/PetIcon"}.get(decor.kind,
                                                                         f"Scene0/{ICONS}")
    return f"{folder}/{decor.prefab}"


def icon(art, side=200):
    return Picture(art.fit(10, 10, side - 20, side - 20), (side, side))


def theme_card(pieces, wall, trim, side=(440, 240)):
    """A theme set's card: a few of its pieces on its wall colour."""
    width, height = side
    art = [drawing(decor) for decor in pieces[:3]]
    third = (width - 40) / len(art)
    return Picture(group(rect(0, 0, width, height, wall, 24, stroke=trim, width=6),
                         *[look.fit(20 + i * third, 30, third, height - 60)
                           for i, look in enumerate(art)]), side)


@cache
def kit_digest():
    """Names the code that turns a piece's drawing into its files: this kit, the drawings' and the
    markup's."""
    here = Path(__file__).parent
    files = [here / "decor.py", here / "markup.py", *sorted((here / "drawing").glob("*.py"))]
    return hashlib.sha256(b"".join(path.read_bytes() for path in files)).hexdigest()


def _files(decor, art):
    return art.svg(), icon(art).svg(), str(template(decor, art))


def build_pieces(out, pieces):
    """Writes each piece's picture, icon and template, kept by what its drawing comes out as: a set
    that changes one piece draws all of them again, but pictures only that one."""
    for decor in pieces:
        art = drawing(decor)
        decides = (kit_digest(), decor.prefab, decor.figure, repr(art.shapes))
        picture, small, xml = out.remembered(decides, lambda: _files(decor, art))
        out.picture(f"{FOLDER}/{decor.prefab}", picture)
        out.picture(icon_path(decor), small)
        out.template(f"Prefabs/BuildingSystemFurniture/{decor.prefab}", xml)
    out.rows("BuildingSystemFurniture", [row(decor) for decor in pieces])


# The markers of a carried piece's cells, tinted green or red by the game. Both pivot on the middle
# of the cell; the wall's is the right wall's, mirrored for the left.


def floor_marker():
    return polygon([(-25, 0), (0, -12.5), (25, 0), (0, 12.5)], WHITE, stroke=None)


def wall_marker():
    return polygon([(0, 12.5), (-25, 0), (-25, -25), (0, -12.5)], WHITE, stroke=None)


def face_star(x, z, radius, fill, points=5, inner=0.5, r=0, **style):
    """A star on a face drawn in (x, z), point up: z runs up a face, where `star` is drawn for a
    picture whose y runs down."""
    return star(x, z, radius, fill, points, inner, r, **style).scale(1, -1, about=(x, z))


def flat(draw):
    """A drawing in (x, z) on the face of a left-wall piece: a picture, a clock, a shelf's back."""
    def on_wall(scene, width, height):
        wall_view(scene, width).front(0, group(draw(width, height * ROW)))
    return on_wall


__all__ = ["Decor", "build_pieces", "district", "district_size", "drawing", "face_star", "flat", "floor_marker",
           "floor_view", "kit_digest", "project", "rect", "wall_marker", "wall_view"]
