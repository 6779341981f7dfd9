"""Puts Sunset Bay together as the scene "Scene3_new"."""

from art import bay, structures
from district3 import (canals, cottages, ground, gulls, landmark_slots, life, missions, plan, plots,
                       prosperity, streets, venues, walk_grid)
from district3.homes import rows
from district3.homes.objects import blocked_points, room_object
from districts.plan import DOOR_X, grid_point
from districts.scene import (anchor_places, anchors, camera, canvases, landlord, points,
                             zone_object)
from districts.walk_grid import STREET, check_reachable, grid_object
from landmarks import slots
from markup import Element

BACKGROUND = bay.DEEP_SEA  # The open sea, below the shore.


def _anchors():
    return anchors(plan.ZONES, walk_grid.stroll_points)


def _maps():
    tiles = walk_grid.people(blocked_points)
    places = anchor_places(_anchors())
    places["RichManHome"] = plan.RICH_MAN_HOME
    places |= {f"room {site.id}": site.at(DOOR_X, site.depth - 1) for site in plan.ROOMS}
    tiles |= dict.fromkeys(plots.walkable_points(grid_point), STREET)
    places |= slots.places(landmark_slots.SLOTS)
    check_reachable(tiles, places | plots.places())
    return Element("GameMapManager", grid_object("RoleMap", tiles),
                   grid_object("CarMap", walk_grid.cars()), name="Maps")


def _zone(zone):
    return zone_object(zone, [(cottages.shell_object(terrace), terrace.block, room_object)
                              for terrace in plan.TERRACES])


def build(out):
    # The district's rows go with its scene: a district with rooms must list its slots too.
    rows.write(out)
    prosperity.write(out)
    missions.write(out)
    venues.write(out)
    for size in {plot.size for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())}:
        out.picture(f"Scene3/Plot{size}", structures.vacant_plot(size, size))

    scenery = streets.scenery_object()
    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        camera(plan.ZONES, BACKGROUND),
        Element("DayCycle", name="Light"),
        Element("GameManager"),
        canvases(),
        Element("GameApp", light="Light"),
        ground.ground_object(),
        scenery,
        streets.house_lights(scenery),
        streets.lamps_object(streets.taken_points()),
        canals.traffic_object(),
        _maps(),
        points(_anchors(), plan.ZONES, plan.RICH_MAN_HOME, plan.RICH_MAN_BOAT),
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
        slots.slots_object(landmark_slots.SLOTS),
        life.env_object(),
        gulls.seagulls_object(),
    ))

