"""Puts the first district together as the scene "Scene1_new"."""

from art import structures
from district1 import ambience, blocks, greenery, ground, plan, plots, walk_grid
from district1.homes.objects import blocked_points, room_object
from districts.scene import camera, canvases, landlord, markers
from markup import Element


def _anchors():
    """The lists of places that characters are sent to, by name."""
    anchors = {"SpawnPoints": [zone.spawn_point for zone in plan.ZONES]}
    for zone in plan.ZONES:
        anchors[f"WorkExits{zone.id}"] = zone.work_exits
        anchors[f"StrollPoints{zone.id}"] = walk_grid.stroll_points(zone)
    anchors["RichManPoints"] = [plan.moved(zone.spawn_point, -1, -1) for zone in plan.ZONES]
    return anchors


def _maps():
    tiles = walk_grid.people(blocked_points)
    places = {f"{name}[{i}]": position for name, positions in _anchors().items()
              for i, position in enumerate(positions)}
    places |= {f"room {site.id}": site.at(plan.DOOR_X, site.depth - 1) for site in plan.ROOMS}
    tiles |= dict.fromkeys(plots.walkable_points(), walk_grid.STREET)
    walk_grid.check_reachable(tiles, places | plots.places())
    return Element("GameMapManager", walk_grid.grid_object("RoleMap", tiles),
                   walk_grid.grid_object("CarMap", walk_grid.cars()), name="Maps")


def _points():
    points = Element("StateCommonPathfindingPoints", name="Points")
    points.append(markers(name, positions) for name, positions in _anchors().items())
    points.add("Object", name="RichManHome", position=plan.ZONES[0].spawn_point)
    points.add("Object", name="RichManCar", position=plan.ZONES[0].vehicle_point)
    points.append(Element("Object", name=name) for name in ("Tenants", "Employees", "Traffic"))
    return points.append(markers("VehiclePoints", (zone.vehicle_point for zone in plan.ZONES)),
                         markers("ZoneFocus", (zone.focus for zone in plan.ZONES[1:])))


def _floors(block):
    floors = Element("StairFloor", name="Floors", jumpInFloor=False)
    for floor, (enter, leave) in enumerate(blocks.stair_points(block)):
        floors.add("FloorInfo", Element("Object", name="Enter", position=enter),
                   leave and Element("Object", name="ToNext", position=leave),
                   name=f"Floor{floor}", floor=f"Floor{floor}")
    return floors


def _zone(zone):
    units = [Element("BuildingUnit", blocks.shell_object(block), _floors(block),
                     map(room_object, block.rooms), name=block.name)
             for block in plan.BLOCKS if block.zone == zone.id]
    return Element("BuildingZone", units, name=f"Zone{zone.id}", zone=zone.id)


def build(out):
    supply = (plan.WATER_ROOM, plan.ELECTRIC_ROOM)
    for size in {plot.size for plot in (*plan.SHOPS, *plan.AMENITIES.values())}:
        out.picture(f"Scene1/Plot{size}", structures.vacant_plot(size, size))

    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        camera(plan.ZONES),
        Element("DayCycle", name="Light"),
        Element("GameManager"),
        canvases(),
        Element("GameApp", light="Light"),
        ground.ground_object(),
        greenery.scenery_object(),
        greenery.lamps_object(),
        ambience.env_object(),
        _maps(),
        _points(),
        Element("RenterManager"),
        Element("RenterTalkingManager"),
        landlord(plan.ZONES[0]),
        ambience.cars_object(),
        Element("RoomManager", map(_zone, plan.ZONES), name="Zones"),
        Element("MissionManager"),
        Element("TreeHoleManager"),
        Element("RichManManager"),
        Element("Object", map(room_object, supply), name="WaterAndElectricRoom"),
        Element("FacilityManager"),
        Element("PublicServiceManager"),
        Element("EmployeeManager"),
        Element("ConsumeServiceManager"),
        *plots.slot_lists(),
    ))
