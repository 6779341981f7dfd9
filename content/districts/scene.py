"""Pieces of a district's scene that every district has in the same form."""

from districts.blocks import stair_points
from districts.plan import DOOR_X, STREET_ORDER, grid_point, moved
from districts.walk_grid import STREET, check_reachable, grid_object
from markup import Element


def markers(name, positions):
    """An object named so, holding one point for each position: Point0, Point1 and so on."""
    return Element("Object", (Element("Object", name=f"Point{i}", position=position)
                              for i, position in enumerate(positions)), name=name)


def camera(zones, background=None):
    """The camera, starting on the first zone, and the bounds that it keeps to as zones open. The
    background is what shows where the ground draws nothing."""
    bounds = Element("Object", markers("LeftBottom", (zone.view[:2] for zone in zones)),
                     markers("RightTop", (zone.view[2:] for zone in zones)), name="CameraBounds")
    corners = lambda name: ", ".join(f"{name}/Point{i}" for i in range(len(zones)))
    return [bounds, Element("Camera", name="Main Camera", size=13, position=zones[0].focus,
                            with_="CameraMoveController", leftBottom=corners("LeftBottom"),
                            rightTop=corners("RightTop"),
                            **({"background": background} if background else {}))]


def cars(zones):
    """The traffic: a car down each lane of each zone in turn, from out of view to out of view."""
    starts, ends = [], []
    for zone in zones:
        for westward in (False, True):
            corners = zone.lane(westward)
            starts.append(corners[0])
            ends.append(corners[-1])
    marks = [Element("Object", name=f"Start{i}", position=point) for i, point in enumerate(starts)]
    marks += [Element("Object", name=f"End{i}", position=point) for i, point in enumerate(ends)]
    return Element("EnvCarManager", marks, name="EnvCars",
                   starts=", ".join(f"Start{i}" for i in range(len(starts))),
                   ends=", ".join(f"End{i}" for i in range(len(ends))))


def canvases():
    return [Element("Include", path=f"Prefabs/UI/{name}")
            for name in ("UILvRoot", "ToppestUIRoot", "ToastUI", "MainUI")]


def landlord(zone):
    """The landlord waits on the first street's pavement, beside where the new tenants are set down,
    and says his piece when he is tapped; his bubbles and hints follow him."""
    figure = Element("LandlordStateData", Element("Object", name="emotion", position=(0, 4.4)),
                     with_="SkeletonAnimation BoxCollider", name="Landlord",
                     rig="Rigs/People/Landlord", animation="huxi", layer="Floor0",
                     order=STREET_ORDER, size="1.6 4", offset="0 2",
                     position=zone.street_at(zone.stop + 7, -6))
    return Element("LandlordTalkingManager", figure, name="LandlordTalking", figure="Landlord")


def anchors(plan, walk_grid):
    """The lists of places that characters are sent to, by name."""
    places = {"SpawnPoints": [zone.spawn_point for zone in plan.ZONES]}
    for number, zone in enumerate(plan.ZONES, 1):  # Named by the zone's place in the district.
        places[f"WorkExits{number}"] = zone.work_exits
        places[f"StrollPoints{number}"] = walk_grid.stroll_points(zone)
    places["RichManPoints"] = [moved(zone.spawn_point, -1, -1) for zone in plan.ZONES]
    return places


def maps(plan, walk_grid, plots, blocked_points, more_places=None):
    """The walking and driving grids, once every place that someone is sent to can be reached."""
    tiles = walk_grid.people(blocked_points)
    places = {f"{name}[{i}]": position for name, positions in anchors(plan, walk_grid).items()
              for i, position in enumerate(positions)}
    places["RichManHome"] = plan.RICH_MAN_HOME
    places |= {f"room {site.id}": site.at(DOOR_X, site.depth - 1) for site in plan.ROOMS}
    places |= more_places or {}
    tiles |= dict.fromkeys(plots.walkable_points(grid_point), STREET)
    check_reachable(tiles, places | plots.places())
    return Element("GameMapManager", grid_object("RoleMap", tiles),
                   grid_object("CarMap", walk_grid.cars()), name="Maps")


def points(plan, walk_grid, rich_man_vehicle):
    """The places that the game looks up by name; `rich_man_vehicle` is where his car or boat
    waits, or where he sets out when he walks."""
    found = Element("StateCommonPathfindingPoints", name="Points")
    found.append(markers(name, positions) for name, positions in anchors(plan, walk_grid).items())
    found.add("Object", name="RichManHome", position=plan.RICH_MAN_HOME)
    # Where his vehicle waits, by the name that every district gives it.
    found.add("Object", name="RichManCar", position=rich_man_vehicle)
    found.append(Element("Object", name=name) for name in ("Tenants", "Employees", "Traffic"))
    return found.append(markers("VehiclePoints", (zone.vehicle_point for zone in plan.ZONES)),
                        markers("ZoneFocus", (zone.focus for zone in plan.ZONES[1:])))


def floors(block):
    """A block's staircase: where each floor is entered, and left for the next."""
    found = Element("StairFloor", name="Floors", jumpInFloor=False)
    for floor, (enter, leave) in enumerate(stair_points(block)):
        found.add("FloorInfo", Element("Object", name="Enter", position=enter),
                  leave and Element("Object", name="ToNext", position=leave),
                  name=f"Floor{floor}", floor=f"Floor{floor}")
    return found


def zone_object(zone, blocks, shell_object, room_object):
    """A zone's blocks, each block's rooms beside its floors: `blocks` are the district's own
    (a `block` and its colours), `shell_object(each)` draws one's walls."""
    units = [Element("BuildingUnit", shell_object(each), floors(each.block),
                     map(room_object, each.block.rooms), name=each.block.name)
             for each in blocks if each.block.zone == zone.id]
    return Element("BuildingZone", units, name=f"Zone{zone.id}", zone=zone.id)

