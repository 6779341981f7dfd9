"""The canals' own traffic: in each zone two rowing boats pull to and fro along stretches of the
near quay between the footbridges, and a water taxi runs down the canal and back, its lamp lit
after dark; and out at sea two yachts sail slowly across the bay and back. Their whole routes are
in looped clips, which run on the game's clock; they keep to the water, off the walking grid, and
pass under the footbridges.

The scene takes its object from here (scene.py); `build` writes the rigs and pictures.
"""

from art import seaside
from district3 import ground, plan
from districts.plan import BEND
from drawing.palette import RED, WHITE, YELLOW
from markup import Element
from rigs import Keys, Rig, route

ROWING_RIG = "Rigs/Env3/RowingBoat"
TAXI_RIG = "Rigs/Env3/WaterTaxi"
TAXI_GLOW = "Scene3/Life/WaterTaxiGlow"
SAIL_RIG = "Rigs/Env3/SailingBoat"
SAIL_SPEED = 0.6
# Each yacht's course across the bay: its y below the shore, and from which x to which.
SAILS = ((plan.SHORE - 7, -60, 50), (plan.SHORE - 10.5, 58, -48))
# Above the canal's water and ripples, below the footbridges' rails and decks.
ORDER = ground.layer_order("Ripples") + 1
SEA_ORDER = 60  # With the buoys and gulls on the sea.
ROWING_SPEED = 0.9  # World units a second.
TAXI_SPEED = 2.6
STROKE = 0.6  # Seconds of each half of an oar's stroke.
NEAR_WATER = 1.8  # Cells from a canal's middle, towards the viewer: where the rowers keep.
EAST_LANE, WEST_LANE = 0.4, -0.8  # The taxi's, down the canal and back up it.
OUT_OF_VIEW = 70
# The stretches that the rowers ply, clear of the footbridges, by x along the canal.
STRETCHES = ((-32, -14), (38, 64))
# The rowers' shirts and boats, one after another.
ROWERS = ((RED, WHITE), (YELLOW, "#DDEFE6"), ("#2F80C8", WHITE), ("#E85D75", "#F6E7CF"))


def _points(zone, x_from, x_to, cells):
    """The way along a canal between two x, through every bend in between."""
    low, high = sorted((x_from, x_to))
    inside = sorted((BEND * i for i in range(-4, 5) if low < BEND * i < high),
                    reverse=x_to < x_from)
    return [zone.street_at(x, cells) for x in (x_from, *inside, x_to)]


def _heading(a, b):
    """The picture, and its mirroring, of a boat going from a to b."""
    westward, rising = b[0] < a[0], b[1] > a[1]
    return "back_left" if rising else "left", 1 if westward else -1


def _voyage(origin, legs, speed, pause):
    """A looped clip's moves, headings and mirrorings through legs of points, with a pause after
    each leg; and the clip's length. The points are relative to the origin."""
    moves, headings, mirrors, start = {}, {}, {}, 0
    for points in legs:
        points = [(x - origin[0], y - origin[1]) for x, y in points]
        keys = route(points, speed, start)
        times = sorted(keys)
        for here, there in zip(times, times[1:]):
            headings[here], mirrors[here] = _heading(keys[here], keys[there])
        moves |= keys
        start = times[-1] + pause
        moves[start] = points[-1]
    return moves, headings, mirrors, start


def _rowing_clip(rig, name, zone, stretch, offset):
    west, east = stretch
    origin = zone.street_at(west, NEAR_WATER)
    moves, headings, mirrors, length = _voyage(
        origin, [_points(zone, west, east, NEAR_WATER), _points(zone, east, west, NEAR_WATER)],
        ROWING_SPEED, 3)
    shows, heading = {}, headings[0]
    for i in range(int(length / STROKE)):  # The oars pull while it moves, and rest at the ends.
        at = i * STROKE
        heading = headings.get(max(t for t in headings if t <= at), heading)
        moving = any(t <= at < t2 for t, t2 in zip(sorted(moves), sorted(moves)[1:])
                     if moves[t] != moves[t2])
        shows[round(at, 3)] = f"{heading}{(i + offset) % 2 if moving else 1}"
    rig.clip(name, length, {"boat.move": Keys(moves, "Linear"), "body.show": shows,
                            "boat.scale-x": Keys(mirrors, "Step")}, ease="Linear")
    return origin


def _rowing_rig():
    rig = Rig(ROWING_RIG)
    rig.bone("boat")
    rig.slot("body", "boat", shown="left0")
    for skin, (shirt, hull) in enumerate(ROWERS, 1):
        rig.skin(str(skin), {"body": {
            f"{heading}{stroke}": seaside.rowing_boat(heading, hull, shirt=shirt, stroke=stroke)
            for heading in ("left", "back_left") for stroke in (0, 1)}})
    origins = {}
    for zone in plan.ZONES:
        for i, stretch in enumerate(STRETCHES):
            name = f"row{zone.id}_{i}"
            origins[name] = _rowing_clip(rig, name, zone, stretch, i)
    return rig, origins


def _taxi_rig():
    rig = Rig(TAXI_RIG)
    rig.bone("boat")
    rig.part("body", {heading: seaside.water_taxi(heading) for heading in ("left", "back_left")},
             parent="boat")
    origins = {}
    for zone in plan.ZONES:
        origin = zone.street_at(-OUT_OF_VIEW, EAST_LANE)
        moves, headings, mirrors, length = _voyage(origin, [
            _points(zone, -OUT_OF_VIEW, OUT_OF_VIEW, EAST_LANE),
            _points(zone, OUT_OF_VIEW, -OUT_OF_VIEW, WEST_LANE)], TAXI_SPEED, 4)
        name = f"run{zone.id}"
        rig.clip(name, length, {"boat.move": Keys(moves, "Linear"), "body.show": headings,
                                "boat.scale-x": Keys(mirrors, "Step")}, ease="Linear")
        origins[name] = origin
    return rig, origins


def _sail_rig():
    rig = Rig(SAIL_RIG)
    rig.bone("boat")
    rig.part("body", {heading: seaside.sailing_boat(heading) for heading in ("left", "back_left")},
             parent="boat")
    rig.skin("red", {"body": {heading: seaside.sailing_boat(heading, "#F08A6C", WHITE)
                              for heading in ("left", "back_left")}})
    origins = {}
    for i, (y, start, turn) in enumerate(SAILS):
        origin = (start, y)
        # Across the bay on one tack, and back a little further out on the other.
        moves, headings, mirrors, length = _voyage(
            origin, [[(start, y), (turn, y - 1.5)], [(turn, y - 1.5), (start, y)]],
            SAIL_SPEED, 6)
        rig.clip(f"sail{i}", length, {"boat.move": Keys(moves, "Linear"), "body.show": headings,
                                      "boat.scale-x": Keys(mirrors, "Step"),
                                      "body.scale-y": [1, 1.02, 1, 0.99, 1]}, ease="Linear")
        origins[f"sail{i}"] = origin
    return rig, origins


def traffic_object():
    """The boats, a group for each zone, each at the start of its clip."""
    _, rowers = _rowing_rig()
    _, taxis = _taxi_rig()
    traffic = Element("Object", name="CanalTraffic")
    for zone in plan.ZONES:
        boats = []
        for i in range(len(STRETCHES)):
            clip = f"row{zone.id}_{i}"
            boats.append(Element("SkeletonAnimation", name=f"Rower{i}", rig=ROWING_RIG,
                                 animation=clip, skin=str((zone.id + i) % len(ROWERS) + 1),
                                 layer="Ground", order=ORDER, position=rowers[clip]))
        clip = f"run{zone.id}"
        boats.append(Element(
            "Object",
            Element("SkeletonAnimation", name="Boat", rig=TAXI_RIG, animation=clip,
                    layer="Ground", order=ORDER),
            Element("BoneFollower",
                    Element("Lamp", Element("SpriteRenderer", name="Light", sprite=TAXI_GLOW,
                                            layer="Ground", order=ORDER, lit=False,
                                            active=False), name="Glow"),
                    name="Follow", skeleton="Boat", bone="boat"),
            name="Taxi", position=taxis[clip]))
        traffic.add("Object", boats, name=f"Zone{zone.id}")
    _, sails = _sail_rig()
    traffic.add("Object", (Element("SkeletonAnimation", name=f"Yacht{i}", rig=SAIL_RIG,
                                   animation=clip, skin="red" if i else "default",
                                   layer="Ground", order=SEA_ORDER, position=origin)
                           for i, (clip, origin) in enumerate(sails.items())), name="Sea")
    return traffic


def build(out):
    out.picture(TAXI_GLOW, seaside.water_taxi_glow())
    _rowing_rig()[0].write(out)
    _taxi_rig()[0].write(out)
    _sail_rig()[0].write(out)
