"""Puts Sunset Bay together as the scene "Scene3_new"."""

from art import bay
from district3 import (canals, cottages, ground, gulls, landmark_slots, life, missions, plan, plots,
                       prosperity, streets, venues, walk_grid)
from district3.homes import rows
from district3.homes.objects import blocked_points, room_object
from districts.scene import (anchors, camera, managers, maps, people, points, stage, write_rows,
                             zone_object)
from landmarks import slots
from markup import Element

BACKGROUND = bay.DEEP_SEA  # The open sea, below the shore.


def _anchors():
    return anchors(plan.ZONES, walk_grid.stroll_points)


def _zone(zone):
    return zone_object(zone, [(cottages.shell_object(terrace), terrace.block, room_object)
                              for terrace in plan.TERRACES])


def build(out):
    write_rows(out, plan, rows, prosperity, missions, venues)
    scenery = streets.scenery_object()
    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        stage(camera(plan.ZONES, BACKGROUND)),
        ground.ground_object(),
        scenery,
        streets.house_lights(scenery),
        streets.lamps_object(streets.taken_points()),
        canals.traffic_object(),
        maps(_anchors(), plan, walk_grid, plots, blocked_points, slots.places(landmark_slots.SLOTS)),
        points(_anchors(), plan.ZONES, plan.RICH_MAN_HOME, plan.RICH_MAN_BOAT),
        people(plan.ZONES[0]),
        managers(map(_zone, plan.ZONES),
                 (room_object(plan.WATER_ROOM), room_object(plan.ELECTRIC_ROOM)),
                 plots.slot_lists(), slots.slots_object(landmark_slots.SLOTS)),
        life.env_object(),
        gulls.seagulls_object(),
    ))
