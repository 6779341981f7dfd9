"""The rooms as a district's scene holds them: a home's shell, furniture, looks and anchors, and a
supply room with its roof on. A district's own homes/objects.py says where its pictures are."""

import math
from typing import Callable, NamedTuple

from art import rooms
from districts.layout import Area
from districts.plan import DOOR_X, STREET_ORDER
from drawing import project, to_world
from markup import Element
from pets.furniture import USE_PLACES

PET_SLOT = "Prefabs/Pets/PetFurnitureSlot"  # The pets' own unit makes it, and the beds' pictures.

# Sorting orders within a room. Its furniture and its people come between the first two.
SHELL, DARK, FRONT_WALLS, SIGNS = 0, 26, 28, 32
PET_BED = 3  # On the floor, over the rugs, under whoever lies in it.


def shape_of(site):
    return f"{site.width}x{site.depth}"


def outline(site):
    """The corners of a room on the screen, in picture units."""
    corners = rooms.silhouette(site.width, site.depth)
    if site.beside_stairs:
        corners[1] = project(0, 0, 0)
    return corners


class RoomObjects(NamedTuple):
    district: int  # Its BigScene row, whose folder holds the furniture's templates.
    floor_plan: Callable  # A site's FloorPlan.
    supply: dict  # Each supply room's site: its component and its object's name.

    def _sprite(self, name, picture, order, **attributes):
        return Element("SpriteRenderer", name=name, sprite=f"Scene{self.district}/Rooms/{picture}", order=order,
                       **attributes)

    def _sign(self, name, picture, point):
        sign = self._sprite("Sign", picture, SIGNS, lit=False, with_="TweenAnimation", property="y",
                            from_=0, to=0.22, duration=0.9, ease="InOutSine", loops=-1, yoyo=True,
                            unscaled=True)
        return _marker(name, point).append(sign)

    def _supply_room(self, site):
        component, name = self.supply[site]
        middle = (site.width / 2, site.depth / 2)
        street = dict(order=STREET_ORDER, layer="Floor0", sortOffset=to_world(*middle)[1])
        return self._building(component, name, site, floor="Floor0").append(
            Element("Object", self._sprite("Shell", f"Shell{site.id}", **street),
                    _furniture(self.floor_plan(site)),
                    self._sprite("FrontWalls", f"Front{site.id}", FRONT_WALLS, layer="Floor0"),
                    name="OpenObj", active=False),
            self._sprite("CloseObj", f"House{site.id}", **street),
            _marker("CDShowPos", (*middle, 1.5)))

    def _home(self, site):
        floor, shape = self.floor_plan(site), shape_of(site)
        middle = (site.width / 2, site.depth / 2)
        bed = next(piece for piece in floor.placed if piece.item.kind == "BED1")
        pets = _pet_anchors(floor)
        finished = Element(
            "Object", self._sprite("Shell", f"Shell{site.id}", SHELL), _furniture(floor),
            *(_pet_bed(name, pets[name]) for name in ("PetBed0", "PetBed1")),
            self._sprite("LightOff", f"Dark{shape}", DARK),
            self._sprite("SleepLamp", "NightLight", DARK + 1, lit=False, active=False,
                         position=to_world(bed.x + 0.3, bed.y + 0.3, 1.9)),
            name="Finished", active=False)
        base = Element(
            "Object", finished, self._sprite("FrontWalls", f"Front{shape}", FRONT_WALLS),
            self._sprite("LockObj", f"Unbuilt{shape}", SHELL).append(
                self._sprite("Padlock", "Padlock", SHELL + 1, position=to_world(*middle, 0.5))),
            self._sprite("NextLockObj", f"Works{shape}", SHELL + 2, active=False).append(
                self._sign("ToBuild", "ToBuild", (*middle, -0.2))),
            self._sign("WaitForRenter", "ToLet", (*floor.centre, 0.2)).set(active=False),
            name="Base")
        anchors = {"Entry": (DOOR_X, site.depth), "Center": floor.centre,
                   "CheckIn": floor.nearest((DOOR_X, site.depth - 2)),
                   "Delivery": (DOOR_X, site.depth + 1),
                   **{piece.item.kind: floor.anchor(piece) for piece in floor.placed}}
        anchors |= pets
        mirrored = {name for name in pets if name.startswith("PetSlot") and _mirrors(floor, pets[name])}
        links = {kind: ", ".join(f"Anchors/{name}" for name in pets if name.startswith(prefix))
                 for kind, prefix in (("petBorn", "PetBorn"), ("petBeds", "PetBed"),
                                      ("petSlots", "PetSlot"), ("petWander", "PetWander"))}
        return self._building("RoomInfo", f"Room{site.id}", site, floor=site.layer,
                              layerOffset=site.offset, petSlotPrefab=PET_SLOT, **links).append(
            base, Element("Object", (_marker(name, point, mirrored=name in mirrored)
                                     for name, point in anchors.items()), name="Anchors"),
            Element("Object", (_marker("Point", point) for point in floor.cleaning_points),
                    name="CleanPoints"),
            _marker("CDShowPos", (*middle, 2.6)))

    def _building(self, component, name, site, **attributes):
        points = " ".join(f"{x / 100:g},{-y / 100:g}" for x, y in outline(site))
        return Element(component, name=name, with_="PolygonCollider", points=points,
                       position=site.origin, room=site.id, scene=self.district, **attributes)

    def room_object(self, site):
        return self._supply_room(site) if site in self.supply else self._home(site)

    def blocked_points(self, site):
        """The points of a room's floor that nobody walks on."""
        floor = self.floor_plan(site)
        return floor.interior.difference(floor.walkable)


def _pet_anchors(floor):
    """A pet's place, a bed for each of the two tenants' pets, three slots for pet furniture and
    the room's wander points, on open floor."""
    born, bed0, bed1, *rest = floor.pet_points
    # Slots where a piece's places fit, on one side or the other, go first, and of those the ones
    # that the camera sees whole.
    rest.sort(key=lambda point: (not _fits(floor, point), _hidden(floor, point) > 0
                                 or _at_bed_foot(floor, point)))
    slots = [rest[0]]
    # The others where their pieces read: before no other piece in the camera's view, clear of the
    # furniture, apart from the pet's other things and from where the tenants stand at theirs.
    taken = [born, bed0, bed1, rest[0], *(floor.anchor(piece) for piece in floor.placed
                                          if piece.blocks)]
    candidates = [point for point in floor.walkable if _fits(floor, point)]
    for _ in range(2):
        best = max(candidates, key=lambda point: (
            -_hidden(floor, point), min(_room_about(floor, point), 1.5)
            + min(min(math.dist(point, other) for other in taken), 3)))
        slots.append(best)
        taken.append(best)
        candidates.remove(best)
    wander = [*(point for point in rest[1:] if point not in slots), floor.centre,
              *floor.cleaning_points[:2]]
    return {"PetBorn": born, "PetBed0": bed0, "PetBed1": bed1,
            **{f"PetSlot{n}": point for n, point in enumerate(slots, 1)},
            **{f"PetWander{n}": point for n, point in enumerate(wander)}}


def _pet_bed(name, point):
    """The picture of a pet's bed, which the districts with pets put out."""
    return Element("SpriteRenderer", name=name, sprite=f"Common/PetBed/{name[3:]}", order=PET_BED,
                   active=False, position=to_world(*point))


def _on_floor(floor, point, use_places):
    """Whether the places about a pet piece at this point, given in world units, lie on the floor."""
    for x, y in use_places:
        cell = (round(point[0] + x - 2 * y), round(point[1] - x - 2 * y))  # to_world, undone
        if cell not in floor.walkable:
            return False
    return True


def _fits(floor, point):
    return _on_floor(floor, point, USE_PLACES) or _mirrors(floor, point)


def _room_about(floor, point):
    """The distance to the nearest piece, in cells, no more than two."""
    spot = Area(*point, 0, 0)
    return min([piece.area.gap(spot) for piece in floor.placed if piece.blocks] + [2])


def _hidden(floor, point):
    """How many pieces stand before a point in the camera's view: nearer the front of the room,
    and across the screen no further than a piece's width."""
    x, y = point
    hiding = 0
    for piece in floor.placed:
        area = piece.area
        cx, cy = area.x + area.width / 2, area.y + area.depth / 2
        if piece.blocks and 0 < cx + cy - x - y < 5 and abs(cx - cy - x + y) < 1.5:
            hiding += 1
    return hiding


def _at_bed_foot(floor, point):
    """Whether a point lies just before a bed, whose foot hides a piece there in the camera's
    view, though the bed's middle stands behind it."""
    spot = Area(*point, 0, 0)
    return any(piece.item.kind == "BED1" and piece.area.gap(spot) < 1
               and sum(point) > piece.area.x + piece.area.y + (piece.area.width + piece.area.depth) / 2
               for piece in floor.placed)


def _mirrors(floor, point):
    """A slot is mirrored, its piece and the places about it with it, where they only fit so."""
    return (not _on_floor(floor, point, USE_PLACES)
            and _on_floor(floor, point, [(-x, y) for x, y in USE_PLACES]))


def _marker(name, point, mirrored=False):
    return Element("Object", name=name, position=to_world(*point), **({"scale": "-1 1"} if mirrored else {}))


def _furniture(floor):
    return Element("Object", (_marker(piece.item.kind, (piece.x, piece.y)) for piece in floor.placed),
                   name="Furniture")
