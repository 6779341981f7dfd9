"""What every district's rooms are described with: the pieces in a room, and the room.

A description names the pieces along the two walls, counted from the far corner, and those that
stand free. The first wall has the corner; it is the right-hand one unless the room is `mirrored`.
`^Piece` hangs on the second wall beside the corner piece, and `Piece>` stands free facing right.
"""

from typing import NamedTuple

from art.furniture import PIECES

BEDS = {"BED1": 1, "BED1x2": 2, "BED1x3": 3, "PlatformBed": 1}  # How many each sleeps.
# Pieces drawn in a style of their own that serve as a furniture type tenants already use.
STANDS_FOR = {"GamingDesk": "DESK1", "CityWindow": "Window", "RecordPlayer": "Music",
              "NeonSign": "FeatureWall", "Hammock": "SOFA1", "PortholeWindow": "Window",
              "SurfBoard": "FeatureWall", "WoodStove": "KITCHEN1", "Hearth": "DECORATE2",
              "FurRug": "DECORATE", "SkiWall": "FeatureWall", "SaunaBench": "SOFA1",
              "CocoaCorner": "BarCounter", "SnowWindow": "Window"}
MIRRORED = True


class Item(NamedTuple):
    """A piece in a room."""

    piece: str
    facing: str
    stance: str  # Against the "first" or the "second" wall, "hung" or "free".

    @property
    def kind(self):
        """Its furniture type."""
        return "BED1" if self.piece in BEDS else STANDS_FOR.get(self.piece, self.piece)

    @property
    def art(self):
        return PIECES[self.piece]


class Home(NamedTuple):
    id: int
    zone: int
    theme: str
    name: tuple
    items: tuple
    levels: int

    @property
    def places(self):
        return sum(BEDS.get(item.piece, 0) for item in self.items)

    def look(self, item, level):
        """The name of a level's picture and template, which rooms of one theme share."""
        return f"{self.theme}/{item.piece}_{item.facing}{level}"

    def icon(self, item, level):
        return f"{self.theme}/{item.piece}_{level}"


def items(first, second, free, mirrored=False):
    facings = ("right", "left") if mirrored else ("left", "right")
    return (*(Item(word, facings[0], "first") for word in first.split()),
            *(Item(word.lstrip("^"), facings[1], "hung" if word[0] == "^" else "second")
              for word in second.split()),
            *(Item(word.rstrip(">"), "right" if word[-1] == ">" else "left", "free")
              for word in free.split()))
