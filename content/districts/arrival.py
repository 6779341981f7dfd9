"""Vehicles that drive along a zone's westward lane to its kerb and away again, their whole route in
their clips: the removal van and the taxi that bring new tenants, the rich man's car."""

from rigs import Keys

SPEED = 10  # World units across in a second.
BRAKING = 0.8  # Seconds from full speed to rest, and back.
EDGE = -64  # An x beyond the camera's reach.
KEYS_A_SECOND = 10


def _covered(seconds):
    """How far a start from rest gets."""
    return SPEED * (seconds ** 2 / BRAKING / 2 if seconds < BRAKING else seconds - BRAKING / 2)


def _time_for(distance):
    """The other way round."""
    if distance < _covered(BRAKING):
        return (2 * BRAKING * distance / SPEED) ** 0.5
    return distance / SPEED + BRAKING / 2


def drive(zone, stop, far_x, bone):
    """The seconds and the tracks of a drive between a stop's x and another; from the east it
    arrives. The bone moves from the stop's place in the lane; the slot "body" shows the heading."""
    arriving = far_x > stop
    length = _time_for(abs(far_x - stop))
    west, east = sorted((far_x, stop))
    bends = [x for x, _ in zone.lane(True) if west < x < east]
    times = {i / KEYS_A_SECOND for i in range(round(BRAKING * KEYS_A_SECOND) + 1)}
    times |= {length, *(_time_for(abs(x - stop)) for x in bends)}

    stop_x, stop_y = zone.street_at(stop, -2)
    way = {}
    for seconds in times:
        x, y = zone.street_at(stop_x + _covered(seconds) * (1 if arriving else -1), -2)
        way[round(length - seconds if arriving else seconds, 4)] = x - stop_x, y - stop_y
    keys = sorted(way.items())
    headings = {time: "left" if there[1] < here[1] else "back_left"
                for (time, here), (_, there) in zip(keys, keys[1:])}
    return length, {f"{bone}.move": Keys(dict(keys), "Linear"), "body.show": headings}
