"""Puts the first district together as the scene "Scene1_new"."""

from art import structures
from district1 import ambience, blocks, greenery, ground, landmark_slots, plan, plots, walk_grid
from district1.homes.objects import blocked_points, room_object
from districts.scene import (anchor_places, anchors, camera, managers, people, points, stage,
                             zone_object)
from landmarks import slots
from markup import Element


def _anchors():
    return anchors(plan.ZONES, walk_grid.stroll_points)


def _maps():
    tiles = walk_grid.people(blocked_points)
    places = anchor_places(_anchors())
    places |= {f"room {site.id}": site.at(plan.DOOR_X, site.depth - 1) for site in plan.ROOMS}
    places |= slots.places(landmark_slots.SLOTS)
    tiles |= dict.fromkeys(plots.walkable_points(), walk_grid.STREET)
    walk_grid.check_reachable(tiles, places | plots.places())
    return Element("GameMapManager", walk_grid.grid_object("RoleMap", tiles),
                   walk_grid.grid_object("CarMap", walk_grid.cars()), name="Maps")


def _zone(zone):
    return zone_object(zone, [(blocks.shell_object(block), block, room_object)
                              for block in plan.BLOCKS])


def build(out):
    supply = (plan.WATER_ROOM, plan.ELECTRIC_ROOM)
    for size in {plot.size for plot in (*plan.SHOPS, *plan.AMENITIES.values())}:
        out.picture(f"Scene1/Plot{size}", structures.vacant_plot(size, size))

    # Creation hooks run in this order.
    out.template(f"Scenes/Scene{plan.DISTRICT}_new", Element(
        "Scene",
        stage(camera(plan.ZONES)),
        ground.ground_object(),
        greenery.scenery_object(),
        greenery.lamps_object(),
        ambience.env_object(),
        _maps(),
        points(_anchors(), plan.ZONES, plan.ZONES[0].spawn_point,
               plan.ZONES[0].vehicle_point),
        people(plan.ZONES[0]),
        ambience.cars_object(),
        managers(map(_zone, plan.ZONES), map(room_object, supply), plots.slot_lists(),
                 slots.slots_object(landmark_slots.SLOTS)),
    ))
