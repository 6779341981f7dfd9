"""Vehicles that drive along a zone's westward lane to its kerb and away again, their whole route in
their clips: the removal van and the taxi that bring new tenants, the rich man's car."""

from districts.plan import LANE
from rigs import Keys, Rig

SPEED = 10  # World units across in a second.
BRAKING = 0.8  # Seconds from full speed to rest, and back.
EDGE = -64  # An x beyond the camera's reach.
KEYS_A_SECOND = 10
PULL_IN = 6  # World units along the lane over which a car pulls in to a lay-by, or out of it.


def _covered(seconds):
    """How far a start from rest gets."""
    return SPEED * (seconds ** 2 / BRAKING / 2 if seconds < BRAKING else seconds - BRAKING / 2)


def _time_for(distance):
    """The other way round."""
    if distance < _covered(BRAKING):
        return (2 * BRAKING * distance / SPEED) ** 0.5
    return distance / SPEED + BRAKING / 2


def _across(zone, distance):
    """Cells from the street's middle of a car so far along from where it pulls up: in the lane,
    easing over to the zone's kerb on the last stretch."""
    share = max(0.0, 1 - distance / PULL_IN)
    return LANE + (zone.kerb - LANE) * share * share * (3 - 2 * share)


def drive(zone, stop, far_x, bone):
    """The seconds and the tracks of a drive between a stop's x and another; from the east it
    arrives. The bone moves from where it pulls up; the slot "body" shows the lane's heading."""
    arriving = far_x > stop
    length = _time_for(abs(far_x - stop))
    west, east = sorted((far_x, stop))
    bends = [x for x, _ in zone.lane(True) if west < x < east]
    times = {i / KEYS_A_SECOND for i in range(round(BRAKING * KEYS_A_SECOND) + 1)}
    times |= {length, *(_time_for(abs(x - stop)) for x in bends)}
    if zone.kerb != LANE:
        times |= {_time_for(distance) for distance in range(1, PULL_IN + 1)}

    stop_x, stop_y = zone.street_at(stop, zone.kerb)
    way, lane = {}, {}
    for seconds in times:
        distance = _covered(seconds)
        x = stop_x + distance * (1 if arriving else -1)
        at = round(length - seconds if arriving else seconds, 4)
        way[at] = x - stop_x, zone.street_at(x, _across(zone, distance))[1] - stop_y
        lane[at] = zone.street_at(x, LANE)[1]
    keys = sorted(way.items())
    headings = {time: "left" if lane[then] < lane[time] else "back_left"
                for (time, _), (then, _) in zip(keys, keys[1:])}
    return length, {f"{bone}.move": Keys(dict(keys), "Linear"), "body.show": headings}


def arrival_rig(path, bone, drawings, zones, approach, settle):
    """A vehicle that brings tenants to each zone's stop: for each, a clip "rc" (then "_2", "_3")
    that arrives from `approach` units along, with the event "xc" where the passengers get out,
    and "tc" that leaves. `drawings` are its headings' pictures; `settle(stop)` gives the track of
    its body's height while it stands, from the second at which it stops, and the time of "xc"."""
    rig = Rig(path)
    rig.bone(bone)
    rig.part("body", drawings, parent=bone, hidden=True)
    for zone, suffix in zip(zones, ("", "_2", "_3")):
        stop, tracks = drive(zone, zone.stop, zone.stop + approach, bone)
        tracks["body.alpha"] = {0: 0, 0.3: 1}
        height, out_at, end = settle(stop)
        tracks["body.scale-y"] = height
        rig.clip("rc" + suffix, end, tracks, events=[(out_at, "xc")])
        leave, tracks = drive(zone, zone.stop, EDGE, bone)
        tracks["body.alpha"] = {0: 1, leave - 0.3: 1, leave: 0}
        rig.clip("tc" + suffix, leave, tracks)
    return rig

