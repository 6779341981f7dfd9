"""The rooms as the scene holds them."""

from art import rooms
from district1 import plan
from district1.homes.layout import floor_plan
from drawing import project, to_world
from markup import Element

# Sorting orders within a room. Its furniture and its people come between the first two.
SHELL, DARK, FRONT_WALLS, SIGNS = 0, 26, 28, 32


def shape_of(site):
    return f"{site.width}x{site.depth}"


def outline(site):
    """The corners of a room on the screen, in picture units."""
    corners = rooms.silhouette(site.width, site.depth)
    if site.beside_stairs:
        corners[1] = project(0, 0, 0)
    return corners


def _sprite(name, picture, order, **attributes):
    return Element("SpriteRenderer", name=name, sprite=f"Scene1/Rooms/{picture}", order=order,
                   **attributes)


def _marker(name, point):
    return Element("Object", name=name, position=to_world(*point))


def _sign(name, picture, point):
    sign = _sprite("Sign", picture, SIGNS, lit=False, with_="TweenAnimation", property="y", from_=0,
                   to=0.22, duration=0.9, ease="InOutSine", loops=-1, yoyo=True, unscaled=True)
    return _marker(name, point).append(sign)


def _building(component, name, site, **attributes):
    points = " ".join(f"{x / 100:g},{-y / 100:g}" for x, y in outline(site))
    return Element(component, name=name, with_="PolygonCollider", points=points, position=site.origin,
                   room=site.id, **attributes)


def _furniture(floor):
    return Element("Object", (_marker(piece.item.kind, (piece.x, piece.y)) for piece in floor.placed),
                   name="Furniture")


def _supply_room(site):
    component, name = (("WaterRoomInfo", "WaterRoom") if site == plan.WATER_ROOM
                       else ("ElectricRoomInfo", "ElecRoom"))
    middle = (site.width / 2, site.depth / 2)
    street = dict(order=plan.STREET_ORDER, layer="Floor0", sortOffset=to_world(*middle)[1])
    return _building(component, name, site, floor="Floor0").append(
        Element("Object", _sprite("Shell", f"Shell{site.id}", **street), _furniture(floor_plan(site)),
                _sprite("FrontWalls", f"Front{site.id}", FRONT_WALLS, layer="Floor0"),
                name="OpenObj", active=False),
        _sprite("CloseObj", f"House{site.id}", **street),
        _marker("CDShowPos", (*middle, 1.5)))


def _home(site):
    floor, shape = floor_plan(site), shape_of(site)
    middle = (site.width / 2, site.depth / 2)
    bed = next(piece for piece in floor.placed if piece.item.kind == "BED1")
    finished = Element(
        "Object", _sprite("Shell", f"Shell{site.id}", SHELL), _furniture(floor),
        _sprite("LightOff", f"Dark{shape}", DARK),
        _sprite("SleepLamp", "NightLight", DARK + 1, lit=False, active=False,
                position=to_world(bed.x + 0.3, bed.y + 0.3, 1.9)),
        name="Finished", active=False)
    base = Element(
        "Object", finished, _sprite("FrontWalls", f"Front{shape}", FRONT_WALLS),
        _sprite("LockObj", f"Unbuilt{shape}", SHELL).append(
            _sprite("Padlock", "Padlock", SHELL + 1, position=to_world(*middle, 0.5))),
        _sprite("NextLockObj", f"Works{shape}", SHELL + 2, active=False).append(
            _sign("ToBuild", "ToBuild", (*middle, -0.2))),
        _sign("WaitForRenter", "ToLet", (*floor.centre, 0.2)).set(active=False),
        name="Base")
    anchors = {"Entry": (plan.DOOR_X, site.depth), "Center": floor.centre,
               "CheckIn": floor.nearest((plan.DOOR_X, site.depth - 2)),
               "Delivery": (plan.DOOR_X, site.depth + 1),
               **{piece.item.kind: floor.anchor(piece) for piece in floor.placed}}
    return _building("RoomInfo", f"Room{site.id}", site, floor=site.layer,
                     layerOffset=site.offset).append(
        base, Element("Object", (_marker(*anchor) for anchor in anchors.items()), name="Anchors"),
        Element("Object", (_marker("Point", point) for point in floor.cleaning_points),
                name="CleanPoints"),
        _marker("CDShowPos", (*middle, 2.6)))


def room_object(site):
    return _supply_room(site) if site in (plan.WATER_ROOM, plan.ELECTRIC_ROOM) else _home(site)


def blocked_points(site):
    """The points of a room's floor that nobody walks on."""
    floor = floor_plan(site)
    return floor.interior.difference(floor.walkable)
