"""Turns a room's description into a floor plan: where its pieces stand and where people walk."""

import math
from dataclasses import dataclass
from functools import cached_property
from typing import NamedTuple

from compiler.errors import ContentError
from districts.homes import Item
from districts.plan import DOOR_X

SKIRTING = 0.08  # Cells between a piece and its wall.
ELBOW_ROOM = 0.4  # Nobody walks nearer to a piece.
PET_POINTS = 9  # A place, two beds, three slots and the points that were not the slots' best.
CLEANING_POINTS = 4
# These are drawn partly on the wall behind them.
NEEDS_A_WALL = {"TOILET1", "SHOWER1", "Basin", "KITCHEN1", "FineArt", "Astronomy"}


class Area(NamedTuple):
    x: float
    y: float
    width: float
    depth: float

    def gap(self, other):
        """The distance between two areas; 0 if they touch."""
        return math.hypot(
            max(self.x - other.x - other.width, other.x - self.x - self.width, 0),
            max(self.y - other.y - other.depth, other.y - self.y - self.depth, 0))

    def covers(self, point, margin=0):
        return (-margin < point[0] - self.x < self.width + margin
                and -margin < point[1] - self.y < self.depth + margin)


@dataclass
class Placed:
    item: Item
    x: float
    y: float

    @cached_property
    def area(self):
        return Area(self.x, self.y, *self.item.art.footprint(self.item.facing))

    @cached_property
    def blocks(self):
        return self.item.art.mount == "floor"

    @property
    def spots(self):
        """Where it is used, counted from the room's far corner."""
        return [spot._replace(x=spot.x + self.x, y=spot.y + self.y)
                for spot in self.item.art.spots(self.item.facing)]

    @property
    def approach(self):
        x, y = self.item.art.approach(self.item.facing)
        return self.x + x, self.y + y


def _at_wall(item, along):
    out = SKIRTING if item.art.mount == "floor" else 0
    return Placed(item, along, out) if item.facing == "left" else Placed(item, out, along)


class FloorPlan:
    def __init__(self, site, home):
        """The plan of a room's site, furnished as its home."""
        self.site, self.home = site, home
        self.placed = []
        corner = self._of("first")[0]
        self._line_up(self._of("first"), SKIRTING)
        self.placed += [_at_wall(item, (corner.art.depth - item.art.width) / 2 + 0.2)
                        for item in self._of("hung")]
        self._line_up(self._of("second"), corner.art.depth + (0.2 if corner.kind == "BED1" else 1.5))
        self.walkable = self._flood()
        for item in sorted(self._of("free"), key=lambda item: item.art.mount == "flat"):
            self._stand_free(item)

        for piece in self.placed:
            item = piece.item
            if (site.beside_stairs and item.facing == "left" and item.stance != "free"
                    and (item.art.mount == "wall" or item.piece in NEEDS_A_WALL)):
                self._fail(f"there is no wall behind {item.piece}")

    def _fail(self, problem):
        raise ContentError(f"room {self.site.id} in homes/catalogue.py: {problem}")

    def _of(self, stance):
        return [item for item in self.home.items if item.stance == stance]

    def _line_up(self, items, start):
        length = self.site.width if items[0].facing == "left" else self.site.depth
        spare = length - start - sum(item.art.width for item in items)
        if spare < -0.15:
            self._fail(f"the wall of {items[0].piece} is {-spare:.1f} cells too short")
        for item in items:
            self.placed.append(_at_wall(item, start))
            start += item.art.width + spare / len(items)

    def _stand_free(self, item):
        """Puts a piece where it leaves most room and shuts nothing in; a rug, where it shows best."""
        site = self.site
        width, depth = item.art.footprint(item.facing)
        taken = [piece.area for piece in self.placed if piece.blocks]
        taken.append(Area(DOOR_X - 0.7, site.depth - 1.6, 1.4, 1.6))
        is_rug = item.art.mount == "flat"
        # A piece that is used from the front keeps a strip of floor there.
        front = 0.6 if is_rug or item.kind in ("AuraDecorate", "DiningTable") else 1.1
        reach = (front, 0.2) if item.facing == "right" else (0.2, front)

        def clearance(corner):
            return min(map(Area(*corner, width, depth).gap, taken))

        def merit(corner):
            gap = clearance(corner)
            off_centre = math.dist((corner[0] + width / 2, corner[1] + depth / 2),
                                   (site.width * 0.55, site.depth * 0.55))
            if is_rug:
                return min(gap, 0.3) * 10 - off_centre
            return min(gap, 2 if width > 1.5 else 1.2) + 0.04 * off_centre

        def steps(room):
            return [room - i / 2 for i in range(int(room * 2) - 4)]

        corners = [(x, y) for x in steps(site.width - width - reach[0])
                   for y in steps(site.depth - depth - reach[1])]
        for corner in sorted(corners, key=merit, reverse=True):
            self.placed.append(Placed(item, *corner))
            self.walkable = self._flood()
            if (is_rug or clearance(corner) > 0.5) and all(map(self._is_in_reach, self.placed)):
                return
            self.placed.pop()
        self._fail(f"there is no room for {item.piece}")

    def _is_in_reach(self, piece):
        return not piece.blocks or piece.area.gap(Area(*self.anchor(piece), 0, 0)) < 1.6

    def is_clear(self, point, margin=ELBOW_ROOM):
        return not any(piece.area.covers(point, margin) for piece in self.placed if piece.blocks)

    @cached_property
    def interior(self):
        return {(x, y) for x in range(1, self.site.width) for y in range(1, self.site.depth)}

    def _flood(self):
        """The points that can be reached from the door without squeezing past a corner."""
        reached, edge = set(), [(DOOR_X, self.site.depth - 1)]
        while edge:
            x, y = point = edge.pop()
            if point in self.interior and point not in reached and self.is_clear(point):
                reached.add(point)
                edge += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
        return sorted(reached)

    def nearest(self, point):
        return min(self.walkable, key=lambda other: math.dist(point, other))

    def anchor(self, piece):
        """The point that a piece's user walks to."""
        area, approach = piece.area, piece.approach
        return min(self.walkable, key=lambda point: math.dist(point, approach)
                   + 3 * max(area.gap(Area(*point, 0, 0)), 1))

    @cached_property
    def centre(self):
        return self.nearest((self.site.width * 0.55, self.site.depth * 0.55))

    @cached_property
    def pet_points(self):
        """Open floor for a pet's things, spread from the cleaning points and each other: its
        place, a bed for each tenant's pet, its pieces and the points that it wanders to."""
        roomy = [point for point in self.walkable if self.is_clear(point, 0.6)] or self.walkable
        taken = [(DOOR_X, self.site.depth), *self.cleaning_points]
        points = []
        for _ in range(PET_POINTS):
            point = max(roomy, key=lambda p: min(math.dist(p, other) for other in taken))
            taken.append(point)
            points.append(point)
        return points

    @cached_property
    def cleaning_points(self):
        """Open floor, spread as widely as it can be."""
        roomy = [point for point in self.walkable if self.is_clear(point, 0.8)]
        points = [(DOOR_X, self.site.depth)]
        for _ in range(CLEANING_POINTS):
            points.append(max(roomy, key=lambda p: min(math.dist(p, other) for other in points)))
        return points[1:]

