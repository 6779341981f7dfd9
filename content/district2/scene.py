"""Puts Neon Heights together as the scene "Scene2_new"."""

from district2 import (ground, landmark_slots, life, missions, plan, plots, prosperity, streets,
                       towers, venues, walk_grid)
from district2.homes import rows
from district2.homes.objects import blocked_points, room_object
from districts.scene import (anchors, camera, cars, managers, maps, people, points, stage,
                             write_rows, zone_object)
from landmarks import slots
from markup import Element

BACKGROUND = "#C5C9D3"  # The roofs of the city between its streets.
# The tram's street has its rails where the lanes would be: the traffic keeps to the others.
TRAFFIC = tuple(zone for zone in plan.ZONES if zone != life.TRAM_STREET)


def _anchors():
    return anchors(plan.ZONES, walk_grid.stroll_points)


def _maps():
    """The grids, once the plant's pads and the landmarks' stroll points can be walked to too."""
    pads = {f"pad {i}": plan.POWER_PLANT.at(x, plan.POWER_PLANT.depth + 2)
            for i, (x, _) in enumerate(plan.POWER_PLANT.pads)}
    return maps(_anchors(), plan, walk_grid, plots, blocked_points,
                pads | slots.places(landmark_slots.SLOTS))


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
    write_rows(out, plan, rows, prosperity, missions, venues)
    scenery = streets.scenery_object()
    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        stage(camera(plan.ZONES, BACKGROUND)),
        ground.ground_object(),
        scenery,
        streets.skyline_lights(scenery),
        streets.lamps_object(streets.taken_points()),
        _maps(),
        points(_anchors(), plan.ZONES, plan.RICH_MAN_HOME, plan.RICH_MAN_CAR),
        people(plan.ZONES[0]),
        cars(TRAFFIC),
        managers(map(_zone, plan.ZONES), (room_object(plan.WATER_ROOM), _power_plant()),
                 plots.slot_lists(), slots.slots_object(landmark_slots.SLOTS)),
        life.env_object(),
        life.tram_object(),
        life.train_object(),
        life.beats_object(),
    ))
