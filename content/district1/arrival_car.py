"""The van that brings new tenants. Its clips drive it along each zone's westward lane."""

from art import vehicles
from district1 import plan
from markup import Element
from rigs import Keys, Rig

RIG = "Rigs/Vehicles/Arrival1"
APPROACH = 26  # World units across from where it appears, out of the tutorial's view, to the stop.
EDGE = -64  # An x beyond the camera's reach.
SPEED = 10  # World units across in a second.
BRAKING = 0.8  # Seconds from full speed to rest, and back.
STANDING = 0.5
KEYS_A_SECOND = 10


def _covered(seconds):
    """How far a start from rest gets."""
    return SPEED * (seconds ** 2 / BRAKING / 2 if seconds < BRAKING else seconds - BRAKING / 2)


def _time_for(distance):
    """The other way round."""
    if distance < _covered(BRAKING):
        return (2 * BRAKING * distance / SPEED) ** 0.5
    return distance / SPEED + BRAKING / 2


def _drive(zone, far_x):
    """The seconds and the tracks of a drive between the stop and an x; from the east it arrives."""
    arriving = far_x > zone.stop
    length = _time_for(abs(far_x - zone.stop))
    west, east = sorted((far_x, zone.stop))
    bends = [x for x, _ in zone.lane(True) if west < x < east]
    times = {i / KEYS_A_SECOND for i in range(round(BRAKING * KEYS_A_SECOND) + 1)}
    times |= {length, *(_time_for(abs(x - zone.stop)) for x in bends)}

    stop_x, stop_y = zone.vehicle_point
    way = {}
    for seconds in times:
        x, y = zone.street_at(stop_x + _covered(seconds) * (1 if arriving else -1), -2)
        way[round(length - seconds if arriving else seconds, 4)] = x - stop_x, y - stop_y
    keys = sorted(way.items())
    headings = {time: "left" if there[1] < here[1] else "back_left"
                for (time, here), (_, there) in zip(keys, keys[1:])}
    return length, {"van.move": Keys(dict(keys), "Linear"), "body.show": headings}


def _rig():
    rig = Rig(RIG)
    rig.bone("van")
    rig.part("body", {heading: vehicles.van(heading) for heading in ("left", "back_left")},
             parent="van", hidden=True)
    for zone, suffix in zip(plan.ZONES, ("", "_2", "_3")):
        stop, tracks = _drive(zone, zone.stop + APPROACH)
        tracks["body.alpha"] = {0: 0, 0.3: 1}
        tracks["body.scale-y"] = {0: 1, stop - 0.1: 1, stop + 0.05: 0.95, stop + 0.3: 1}
        rig.clip("rc" + suffix, stop + STANDING, tracks, events=[(stop + STANDING / 2, "xc")])
        rig.clip("tc" + suffix, *_drive(zone, EDGE))
    return rig


def build(out):
    _rig().write(out)
    out.template("car", Element(
        "CarStateData",
        Element("SortingGroup", Element("SkeletonAnimation", name="Van", rig=RIG), name="Body",
                layer="Floor0", order=plan.STREET_ORDER),
        Element("BoneFollower",
                Element("AudioEmitter", name="Engine", event="event:/Ambient/Vehicle/Car",
                        autoplay=False),
                name="Follow", skeleton="Van", bone="van")))
