"""Pieces of a district's scene that every district has in the same form."""

from art import structures
from districts.blocks import stair_points
from districts.plan import DOOR_X, STREET_ORDER, grid_point, moved
from districts.walk_grid import STREET, check_reachable, grid_object
from markup import Element


def markers(name, positions):
    """An object named so, holding one point for each position: Point0, Point1 and so on."""
    return Element("Object", (Element("Object", name=f"Point{i}", position=position)
                              for i, position in enumerate(positions)), name=name)


# How far out a player may zoom, as half the height in view: far enough to see a zone's rooms and
# shops together and find the way about, where the camera's own limit shows a building or two.
MAX_SIZE = 24


def camera(zones, background=None):
    """The camera, starting on the first zone, and the bounds that it keeps to as zones open. The
    background is what shows where the ground draws nothing."""
    bounds = Element("Object", markers("LeftBottom", (zone.view[:2] for zone in zones)),
                     markers("RightTop", (zone.view[2:] for zone in zones)), name="CameraBounds")
    corners = lambda name: ", ".join(f"{name}/Point{i}" for i in range(len(zones)))
    return [bounds, Element("Camera", name="Main Camera", size=13, position=zones[0].focus,
                            with_="CameraMoveController", maxSize=MAX_SIZE,
                            leftBottom=corners("LeftBottom"),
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


def anchors(zones, stroll_points):
    """The lists of places that characters are sent to, by name; a zone's are named by its place in
    the district."""
    found = {"SpawnPoints": [zone.spawn_point for zone in zones]}
    for number, zone in enumerate(zones, 1):
        found[f"WorkExits{number}"] = zone.work_exits
        found[f"StrollPoints{number}"] = stroll_points(zone)
    found["RichManPoints"] = [moved(zone.spawn_point, -1, -1) for zone in zones]
    return found


def anchor_places(found):
    """Each anchor's place by a name for the walking grid's check: "SpawnPoints[0]" and so on."""
    return {f"{name}[{i}]": position for name, positions in found.items()
            for i, position in enumerate(positions)}


def maps(found, plan, walk_grid, plots, blocked_points, more_places=None):
    """The walking and driving grids, once every anchor, the rich man's home, every room's door
    and every venue's places can be reached."""
    tiles = walk_grid.people(blocked_points)
    places = anchor_places(found)
    places["RichManHome"] = plan.RICH_MAN_HOME
    places |= {f"room {site.id}": site.at(DOOR_X, site.depth - 1) for site in plan.ROOMS}
    tiles |= dict.fromkeys(plots.walkable_points(grid_point), STREET)
    check_reachable(tiles, places | plots.places() | (more_places or {}))
    return Element("GameMapManager", grid_object("RoleMap", tiles),
                   grid_object("CarMap", walk_grid.cars()), name="Maps")


def points(found, zones, rich_man_home, rich_man_vehicle):
    """The named places that characters find their way to: the anchors, where the rich man lives and
    where his vehicle waits (by the name that every district gives it), and the zones' own."""
    listed = Element("StateCommonPathfindingPoints", name="Points")
    listed.append(markers(name, positions) for name, positions in found.items())
    listed.add("Object", name="RichManHome", position=rich_man_home)
    listed.add("Object", name="RichManCar", position=rich_man_vehicle)
    listed.append(Element("Object", name=name) for name in ("Tenants", "Employees", "Traffic"))
    return listed.append(markers("VehiclePoints", (zone.vehicle_point for zone in zones)),
                         markers("ZoneFocus", (zone.focus for zone in zones[1:])))


def floors(block):
    """Where one enters each floor of a block and where one leaves it for the next."""
    found = Element("StairFloor", name="Floors", jumpInFloor=False)
    for floor, (enter, leave) in enumerate(stair_points(block)):
        found.add("FloorInfo", Element("Object", name="Enter", position=enter),
                  leave and Element("Object", name="ToNext", position=leave),
                  name=f"Floor{floor}", floor=f"Floor{floor}")
    return found


def zone_object(zone, units):
    """A zone's blocks, each given as (its shell, the block, how to make a room's object). A block's
    rooms, one object for each of its sites, go beside its floors."""
    return Element("BuildingZone", (
        Element("BuildingUnit", shell, floors(block), map(room_object, block.rooms),
                name=block.name)
        for shell, block, room_object in units if block.zone == zone.id),
        name=f"Zone{zone.id}", zone=zone.id)


def write_rows(out, plan, *tables):
    """The district's rows, which go with its scene (a district with rooms must list its slots
    too), and the picture of its empty plots in each of their sizes."""
    for table in tables:
        table.write(out)
    for size in {plot.size for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())}:
        out.picture(f"Scene{plan.DISTRICT}/Plot{size}", structures.vacant_plot(size, size))


def stage(camera_objects):
    """What every scene begins with: the camera, the day's light, the session, the panels'
    canvases and the app."""
    return [camera_objects, Element("DayCycle", name="Light"), Element("GameManager"), canvases(),
            Element("GameApp", light="Light")]


def people(zone):
    """The tenants, what they say, and the landlord on the first street."""
    return [Element("RenterManager"), Element("RenterTalkingManager"), landlord(zone)]


def managers(zones, supply_rooms, slot_lists, landmark_slots):
    """The zones' rooms and what runs the district: its missions, the tree hole, the rich man, its
    activities and festivals, the water and electric rooms, the venues and their staff, and the
    slots of its venues and of its landmarks."""
    return [Element("RoomManager", zones, name="Zones"), Element("MissionManager"),
            Element("TreeHoleManager"), Element("RichManManager"), Element("ActivityManager"),
            Element("FestivalManager"),
            Element("Object", supply_rooms, name="WaterAndElectricRoom"),
            Element("FacilityManager"), Element("PublicServiceManager"),
            Element("EmployeeManager"), Element("ConsumeServiceManager"), *slot_lists,
            landmark_slots]
