"""What every piece of furniture declares.

A piece is drawn with its back to the wall y = 0 and its front towards +y, inside (0, 0) to its
size. That is facing "left", for the room's right-hand wall; "right" suits the left-hand wall. The
origin, and so the picture's pivot, is the far corner of its footprint either way.
"""

from dataclasses import dataclass
from typing import Callable, NamedTuple

from drawing import Iso, Picture, mix, shade, tint, to_world
from drawing.palette import CREAM, GOLD, PALE_WOOD, STEEL, WHITE

LEVELS = range(1, 7)
SEAT, BED, DESK = 0.45, 0.5, 0.8  # The heights that the people are drawn for.

PIECES = {}  # By the name of the furniture type.

_MIRRORED = {"left": "right", "right": "left", "back_left": "back_right", "back_right": "back_left"}


class Spot(NamedTuple):
    """Where someone uses a piece: in cells from its origin, and the height of what bears them."""

    x: float
    y: float
    z: float = 0
    pose: str = "stand"  # Or "sit", or "lie", for which the spot is the middle of the pillow.
    facing: str = "back_right"

    def offset(self):
        """Where the user's own origin goes, from the piece's pivot, in world units with y up."""
        if self.pose == "lie":
            x, y = to_world(self.x, self.y, self.z)
            return x + (-0.5 if self.facing == "left" else 0.5), y - 0.95
        return to_world(self.x, self.y, self.z - SEAT if self.pose == "sit" else self.z)


class Look:
    """A theme's materials at one level: shabby, plain, solid, painted, elegant, splendid."""
    def __init__(self, theme, level):
        self.level = level
        self.fabric = self.by(mix(theme.fabric, "#DDD2BE", 0.55), tint(theme.fabric, 0.25),
                              theme.fabric)
        self.accent = self.by(mix(theme.accent, "#CFC5B4", 0.5), theme.accent)
        self.soft = tint(self.fabric, 0.6)
        deep = shade(theme.fabric, 0.84)
        self.wood = self.by("#D9BE96", PALE_WOOD, theme.wood, theme.wood, CREAM,
                            shade(theme.wood, 0.82))
        self.door = self.by("#E0CAA8", tint(PALE_WOOD, 0.25), tint(theme.wood, 0.2), CREAM,
                            self.fabric, deep)
        self.top = self.by(self.wood, self.wood, tint(theme.wood, 0.2), tint(theme.wood, 0.2),
                           WHITE, CREAM)
        self.metal = self.by("#A9A49B", STEEL, STEEL, STEEL, GOLD)
        self.enamel = self.by("#EBE5D0", "#F4F6F4", self.soft, self.fabric, "#DCE3EA", deep)

    def by(self, *values):
        """The value for this level. The last one serves all higher levels."""
        return values[min(self.level, len(values)) - 1]

    def since(self, level, *values):
        """Like by(), for values that start at a later level. Below it, the answer is 0."""
        return self.by(*[0] * (level - 1), *values)


class Stage(Iso):
    """The scene that a piece is drawn in. What hides part of its user goes in `over`."""
    def __init__(self, facing):
        super().__init__(facing)
        self.over = Iso(facing)


@dataclass(frozen=True)
class Piece:
    draw: Callable
    width: float
    depth: float
    users: tuple
    mount: str  # "floor" blocks its footprint; "wall" and "flat" can be walked past or over.

    def layers(self, level, theme, facing="left"):
        """The drawing that goes under the user, and the one over them, which may be None."""
        stage = Stage(facing)
        self.draw(stage, Look(theme, level))
        over = stage.over.drawing()
        return stage.drawing(), over if over.shapes else None

    def drawing(self, level, theme, facing="left"):
        under, over = self.layers(level, theme, facing)
        return under + over

    def icon(self, level, theme, side=200):
        """The same drawing, fitted into a square picture for panels."""
        return Picture(self.drawing(level, theme).fit(6, 6, side - 12, side - 12), (side, side))

    def footprint(self, facing="left"):
        """Cells along x and along y."""
        return (self.width, self.depth) if facing == "left" else (self.depth, self.width)

    def spots(self, facing="left"):
        if facing == "left":
            return self.users
        return tuple(
            Spot(spot.y, spot.x, spot.z, spot.pose, _MIRRORED[spot.facing]) for spot in self.users)

    def approach(self, facing="left"):
        """The free point in front of the piece that its user walks to."""
        point = min(self.users[0].x, self.width - 0.5), self.depth + 0.8
        return point if facing == "left" else point[::-1]


def piece(name, width, depth, *users, mount="floor"):
    """Registers a function of (stage, look). Without spots, its user stands facing it."""
    def register(draw):
        PIECES[name] = Piece(draw, width, depth, users or (Spot(width / 2, depth + 0.8), ), mount)
        return draw

    return register
