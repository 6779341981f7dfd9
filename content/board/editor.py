"""The developers' board editor's scene "Tool_ChessEditor": the board's own squares, on the
board's grass, under the editor's panel."""

from board import scene as board_scene
from board import squares
from markup import Element

# Near enough to read a square's coins, with a few squares either side of the selected one.
CAMERA = 5.5


def scene():
    return Element(
        "Scene",
        Element("Camera", name="Main Camera", size=CAMERA, position=(0, 0),
                background=board_scene.BACKDROP),
        Element("Include", path="Prefabs/UI/UILvRoot"),
        Element("Include", path="Prefabs/UI/ToppestUIRoot"),
        Element("Include", path="Prefabs/UI/ToastUI"),
        Element("GridsController",
                *[board_scene.square(i, at) for i, at in enumerate(squares.positions())],
                name="Grids"),
        Element("Include", path="Prefabs/ChessEditor/ChessEditorUI"),
    )


def build(out):
    out.template("Scenes/Tool_ChessEditor", scene())
