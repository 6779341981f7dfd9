"""The drawing benchmark's scene: 1,500 pieces of furniture, all in the widest usual view."""

import random

from art.furniture import PIECES
from art.themes import THEMES
from markup import Element

SPRITES = 1500


def build(out):
    dice = random.Random(1)
    pictures = []
    for name, piece in PIECES.items():
        for level in (3, 5):
            pictures.append(f"Crowd/{name}{level}")
            out.picture(pictures[-1], piece.drawing(level, dice.choice(list(THEMES.values()))))

    scene = Element("Scene", Element("Camera", size=21))
    scene.add("PolygonRenderer", layer="Ground", color="#EFE3C8", outline="#5B4636",
              points="0,-20 40,0 0,20 -40,0")
    for _ in range(SPRITES):
        scene.add("SpriteRenderer", sprite=dice.choice(pictures), order=dice.randrange(4),
                  position=(dice.uniform(-11, 11), dice.uniform(-20, 20)))
    out.template("Scenes/Crowd", scene)
