"""Puts Winter Valley together as the scene "Scene4_new"."""

from art import structures, valley
from district4 import (chalets, ground, gulls, life, missions, plan, plots, prosperity, streets,
                       venues, walk_grid)
from district4.homes import rows
from district4.homes.objects import blocked_points, room_object
from districts.blocks import stair_points
from districts.plan import DOOR_X, grid_point, moved
from districts.scene import camera, canvases, landlord, markers
from districts.walk_grid import STREET, check_reachable, grid_object
from markup import Element

BACKGROUND = valley.ICE_DEEP  # The frozen lake, below the snowfield.


def _camera():
    bounds, main = camera(plan.ZONES, BACKGROUND)
    return bounds, main.append(life.snow_objects())


def _anchors():
    """The lists of places that characters are sent to, by name."""
    anchors = {"SpawnPoints": [zone.spawn_point for zone in plan.ZONES]}
    for number, zone in enumerate(plan.ZONES, 1):  # Named by the zone's place in the district.
        anchors[f"WorkExits{number}"] = zone.work_exits
        anchors[f"StrollPoints{number}"] = walk_grid.stroll_points(zone)
    anchors["RichManPoints"] = [moved(zone.spawn_point, -1, -1) for zone in plan.ZONES]
    return anchors


def _maps():
    tiles = walk_grid.people(blocked_points)
    places = {f"{name}[{i}]": position for name, positions in _anchors().items()
              for i, position in enumerate(positions)}
    places["RichManHome"] = plan.RICH_MAN_HOME
    places |= {f"room {site.id}": site.at(DOOR_X, site.depth - 1) for site in plan.ROOMS}
    tiles |= dict.fromkeys(plots.walkable_points(grid_point), STREET)
    check_reachable(tiles, places | plots.places())
    return Element("GameMapManager", grid_object("RoleMap", tiles),
                   grid_object("CarMap", walk_grid.cars()), name="Maps")


def _points():
    points = Element("StateCommonPathfindingPoints", name="Points")
    points.append(markers(name, positions) for name, positions in _anchors().items())
    points.add("Object", name="RichManHome", position=plan.RICH_MAN_HOME)
    # He walks, so where every district keeps his vehicle is only where he sets out.
    points.add("Object", name="RichManCar", position=plan.RICH_MAN_HOME)
    points.append(Element("Object", name=name) for name in ("Tenants", "Employees", "Traffic"))
    return points.append(markers("VehiclePoints", (zone.vehicle_point for zone in plan.ZONES)),
                         markers("ZoneFocus", (zone.focus for zone in plan.ZONES[1:])))


def _floors(block):
    floors = Element("StairFloor", name="Floors", jumpInFloor=False)
    for floor, (enter, leave) in enumerate(stair_points(block)):
        floors.add("FloorInfo", Element("Object", name="Enter", position=enter),
                   leave and Element("Object", name="ToNext", position=leave),
                   name=f"Floor{floor}", floor=f"Floor{floor}")
    return floors


def _zone(zone):
    # Each block's rooms, one object for each of its sites, go beside its floors.
    units = [Element("BuildingUnit", chalets.shell_object(chalet), _floors(chalet.block),
                     map(room_object, chalet.block.rooms), name=chalet.block.name)
             for chalet in plan.CHALETS if chalet.block.zone == zone.id]
    return Element("BuildingZone", units, name=f"Zone{zone.id}", zone=zone.id)


def build(out):
    # The district's rows go with its scene: a district with rooms must list its slots too.
    rows.write(out)
    prosperity.write(out)
    missions.write(out)
    venues.write(out)
    for size in {plot.size for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())}:
        out.picture(f"Scene4/Plot{size}", structures.vacant_plot(size, size))

    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        _camera(),
        Element("DayCycle", name="Light"),
        Element("GameManager"),
        canvases(),
        Element("GameApp", light="Light"),
        ground.ground_object(),
        streets.scenery_object(),
        streets.lamps_object(streets.taken_points()),
        _maps(),
        _points(),
        Element("RenterManager"),
        Element("RenterTalkingManager"),
        landlord(plan.ZONES[0]),
        Element("RoomManager", map(_zone, plan.ZONES), name="Zones"),
        Element("MissionManager"),
        Element("TreeHoleManager"),
        Element("RichManManager"),
        Element("Object", room_object(plan.WATER_ROOM), room_object(plan.ELECTRIC_ROOM),
                name="WaterAndElectricRoom"),
        Element("FacilityManager"),
        Element("PublicServiceManager"),
        Element("EmployeeManager"),
        Element("ConsumeServiceManager"),
        *plots.slot_lists(),
        life.env_object(),
        life.weather_object(),
        life.delivery_object(),
        gulls.seagulls_object(),
    ))
