"""Puts Winter Valley together as the scene "Scene4_new"."""

from art import structures, valley
from district4 import (chalets, ground, gulls, life, missions, plan, plots, prosperity, streets,
                       venues, walk_grid)
from district4 import landmark_slots
from district4.homes import rows
from district4.homes.objects import blocked_points, room_object
from districts.scene import anchors, camera, canvases, landlord, maps, points, zone_object
from landmarks import slots
from markup import Element

BACKGROUND = valley.ICE_DEEP  # The frozen lake, below the snowfield.


def _camera():
    bounds, main = camera(plan.ZONES, BACKGROUND)
    return bounds, main.append(life.snow_objects())


def build(out):
    # The district's rows go with its scene: a district with rooms must list its slots too.
    rows.write(out)
    prosperity.write(out)
    missions.write(out)
    venues.write(out)
    for size in {plot.size for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())}:
        out.picture(f"Scene4/Plot{size}", structures.vacant_plot(size, size))

    found = anchors(plan.ZONES, walk_grid.stroll_points)
    units = [(chalets.shell_object(chalet), chalet.block, room_object) for chalet in plan.CHALETS]
    scenery = streets.scenery_object()
    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        _camera(),
        Element("DayCycle", name="Light"),
        Element("GameManager"),
        canvases(),
        Element("GameApp", light="Light"),
        ground.ground_object(),
        scenery,
        streets.house_lights(scenery),
        streets.lamps_object(streets.taken_points()),
        maps(found, plan, walk_grid, plots, blocked_points, slots.places(landmark_slots.SLOTS)),
        # He walks, so where every district keeps his vehicle is only where he sets out.
        points(found, plan.ZONES, plan.RICH_MAN_HOME, plan.RICH_MAN_HOME),
        Element("RenterManager"),
        Element("RenterTalkingManager"),
        landlord(plan.ZONES[0]),
        Element("RoomManager", (zone_object(zone, units) for zone in plan.ZONES), name="Zones"),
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
        life.weather_object(),
        life.delivery_object(),
        gulls.seagulls_object(),
    ))
