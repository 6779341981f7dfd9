"""Puts Neon Heights together as the scene "Scene2_new"."""

from art import structures
from district2 import (ground, landmark_slots, life, missions, plan, plots, prosperity, streets,
                       towers, venues, walk_grid)
from district2.homes import rows
from district2.homes.objects import blocked_points, room_object
from districts.plan import DOOR_X, grid_point
from districts.scene import (anchor_places, anchors, camera, canvases, cars, landlord, points,
                             zone_object)
from districts.walk_grid import STREET, check_reachable, grid_object
from landmarks import slots
from markup import Element

BACKGROUND = "#C5C9D3"  # The roofs of the city between its streets.
# The tram's street has its rails where the lanes would be: the traffic keeps to the others.
TRAFFIC = tuple(zone for zone in plan.ZONES if zone != life.TRAM_STREET)


def _anchors():
    return anchors(plan.ZONES, walk_grid.stroll_points)


def _maps():
    tiles = walk_grid.people(blocked_points)
    places = anchor_places(_anchors())
    places["RichManHome"] = plan.RICH_MAN_HOME
    places |= {f"room {site.id}": site.at(DOOR_X, site.depth - 1) for site in plan.ROOMS}
    places |= {f"pad {i}": plan.POWER_PLANT.at(x, plan.POWER_PLANT.depth + 2)
               for i, (x, _) in enumerate(plan.POWER_PLANT.pads)}
    tiles |= dict.fromkeys(plots.walkable_points(grid_point), STREET)
    places |= slots.places(landmark_slots.SLOTS)
    check_reachable(tiles, places | plots.places())
    return Element("GameMapManager", grid_object("RoleMap", tiles),
                   grid_object("CarMap", walk_grid.cars()), name="Maps")


def _zone(zone):
    return zone_object(zone, [(towers.shell_object(tower), tower.block, room_object)
                              for tower in plan.TOWERS])


def _power_plant():
    """The plant's yard, and a slot on each pad where its machine stands, in slot order."""
    site = plan.POWER_PLANT
    slots = [Element("PowerMachineSlot", Element("Object", name="Machine"), name="powermachineslot",
                     SlotId=slot, PowerMachineParent="Machine",
                     position=[a - b for a, b in zip(site.at(x, y), site.origin)])
             for slot, (x, y) in enumerate(site.pads, start=1)]
    return Element("PowerSystemManager", slots, name="PowerSystem", position=site.origin)


def build(out):
    # The district's rows go with its scene: a district with rooms must list its slots too.
    rows.write(out)
    prosperity.write(out)
    missions.write(out)
    venues.write(out)
    for size in {plot.size for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())}:
        out.picture(f"Scene2/Plot{size}", structures.vacant_plot(size, size))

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
        streets.skyline_lights(scenery),
        streets.lamps_object(streets.taken_points()),
        _maps(),
        points(_anchors(), plan.ZONES, plan.RICH_MAN_HOME, plan.RICH_MAN_CAR),
        Element("RenterManager"),
        Element("RenterTalkingManager"),
        landlord(plan.ZONES[0]),
        cars(TRAFFIC),
        Element("RoomManager", map(_zone, plan.ZONES), name="Zones"),
        Element("MissionManager"),
        Element("TreeHoleManager"),
        Element("RichManManager"),
        Element("Object", room_object(plan.WATER_ROOM), _power_plant(), name="WaterAndElectricRoom"),
        Element("FacilityManager"),
        Element("PublicServiceManager"),
        Element("EmployeeManager"),
        Element("ConsumeServiceManager"),
        *plots.slot_lists(),
        slots.slots_object(landmark_slots.SLOTS),
        life.env_object(),
        life.tram_object(),
        life.train_object(),
        life.beats_object(),
    ))

