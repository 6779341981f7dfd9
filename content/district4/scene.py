"""Puts Winter Valley together as the scene "Scene4_new"."""

from art import valley
from district4 import (chalets, ground, gulls, life, missions, plan, plots, prosperity, streets,
                       venues, walk_grid)
from district4 import landmark_slots
from district4.homes import rows
from district4.homes.objects import blocked_points, room_object
from districts.scene import (anchors, camera, managers, maps, people, points, stage, write_rows,
                             zone_object)
from landmarks import slots
from markup import Element

BACKGROUND = valley.ICE_DEEP  # The frozen lake, below the snowfield.


def _camera():
    bounds, main = camera(plan.ZONES, BACKGROUND)
    return bounds, main.append(life.snow_objects())


def build(out):
    write_rows(out, plan, rows, prosperity, missions, venues)
    found = anchors(plan.ZONES, walk_grid.stroll_points)
    units = [(chalets.shell_object(chalet), chalet.block, room_object) for chalet in plan.CHALETS]
    scenery = streets.scenery_object()
    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        stage(_camera()),
        ground.ground_object(),
        scenery,
        streets.house_lights(scenery),
        streets.lamps_object(streets.taken_points()),
        maps(found, plan, walk_grid, plots, blocked_points, slots.places(landmark_slots.SLOTS)),
        # He walks, so where every district keeps his vehicle is only where he sets out.
        points(found, plan.ZONES, plan.RICH_MAN_HOME, plan.RICH_MAN_HOME),
        people(plan.ZONES[0]),
        managers((zone_object(zone, units) for zone in plan.ZONES),
                 (room_object(plan.WATER_ROOM), room_object(plan.ELECTRIC_ROOM)),
                 plots.slot_lists(), slots.slots_object(landmark_slots.SLOTS)),
        life.env_object(),
        life.weather_object(),
        life.delivery_object(),
        gulls.seagulls_object(),
    ))
