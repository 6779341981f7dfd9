"""The life of Neon Heights beyond its people: the tram down the first street, the train behind the
last zone, signs that pulse to the beat, and the dressing that follows the zones and the power.

The scene takes its objects from here (scene.py); `build` writes their rigs and pictures.
"""

from art import city, traffic, transit
from art.furniture.city import NEON_CYAN, NEON_LIME, NEON_PINK, NEON_VIOLET
from district2 import ground, plan
from districts.plan import BEND, STREET_ORDER, moved
from drawing import (Gradient, Iso, circle, ellipse, group, line, path, polygon, rect, shade, star,
                     tint, to_world)
from drawing.palette import GOLD, INK, ORANGE, RED, SLATE, STEEL, YELLOW
from markup import Element
from rigs import Keys, Rig, route

PREFIX = "Scene2/Life"

# The tram

TRAM_RIG = "Rigs/Env2/Tram"
TRAM_SPEED = 4.5  # World units a second.
FAR_TRACK, NEAR_TRACK = -1.6, 1.6  # Cells from the street's middle; the far track runs west.
STOPS = (30, -30)  # The x of the stops on the far pavement, east first.
LIGHTS = -18  # Where it waits at the lights on its way back east.
OUT_OF_VIEW = 72  # The x beyond which it has left the view, at either end.
TRAM_STREET = plan.ZONES[0]
_ORIGIN = TRAM_STREET.street_at(0)


def _track(x, cells):
    """A point of a track, from the rig's origin."""
    at = TRAM_STREET.street_at(x, cells)
    return at[0] - _ORIGIN[0], at[1] - _ORIGIN[1]


def _track_points(x_from, x_to, cells):
    """The way along a track between two x: through every bend of the zigzag in between."""
    low, high = sorted((x_from, x_to))
    inside = sorted((BEND * i for i in range(-4, 5) if low < BEND * i < high), reverse=x_to < x_from)
    return [_track(x, cells) for x in (x_from, *inside, x_to)]


def _heading(a, b):
    """The picture, and whether it is mirrored, of the tram going from a to b."""
    westward, rising = b[0] < a[0], b[1] > a[1]
    return "back_left" if rising else "left", not westward


def _drive(points, dwell=0.0, arrive_dwell=0.0, events=()):
    """A clip's tracks: a wait, a steady run through the points, and a wait on arrival."""
    keys = route(points, TRAM_SPEED, dwell)
    keys = {0: points[0], **keys}
    end = max(keys)
    shows, mirrors = {}, {}
    times = sorted(keys)
    for start, finish in zip(times, times[1:]):
        if keys[start] == keys[finish]:
            continue
        picture, mirrored = _heading(keys[start], keys[finish])
        shows.setdefault(start, picture)
        mirrors.setdefault(start, -1 if mirrored else 1)
    first = min(shows) if shows else 0
    shows[0], mirrors[0] = shows.get(first), mirrors.get(first)
    length = end + arrive_dwell
    keys[length] = points[-1]
    tracks = {"tram.move": Keys(keys, "Linear"), "body.show": shows,
              "tram.scale-x": Keys(mirrors, "Step")}
    return length, tracks, events


def _standing(at, heading, mirrored, length, events=(), show=None):
    return length, {"tram.move": at, "body.show": show or heading,
                    "tram.scale-x": -1 if mirrored else 1}, events


def tram_rig():
    rig = Rig(TRAM_RIG)
    rig.bone("tram")
    rig.slot("body", "tram", shown="back_left")
    rig.skin("default", {"body": {"left": transit.tram("left"),
                                  "back_left": transit.tram("back_left"),
                                  "resting": transit.tram("back_left", lit=True)}})
    east, west = STOPS

    def far(x):
        return _track(x, FAR_TRACK)

    def near(x):
        return _track(x, NEAR_TRACK)

    at_east = far(east)
    rest_heading = _heading(far(east + 1), far(east - 1))
    clips = {
        # Wakes at the east stop and sets off, up on the far track's side of things.
        "nx_0": _standing(at_east, *rest_heading, 2.0, [(0, "shangsheng_2")]),
        # Waits at the east stop for late passengers.
        "nx_1_sj1": _standing(at_east, *rest_heading, 2.5),
        # From the east stop to the west stop, where it lets people off.
        "nx_1": _drive(_track_points(east, west, FAR_TRACK), dwell=1.5, arrive_dwell=1.5),
        # Leaves the view to the west.
        "nx_2": _drive(_track_points(west, -OUT_OF_VIEW, FAR_TRACK)),
        # Waits at the end of the line.
        "nx_2_sj1": _standing(far(-OUT_OF_VIEW), *_heading(far(west), far(-OUT_OF_VIEW)), 3),
        # Turns round, out of view, onto the near track.
        "nx_3": _drive([far(-OUT_OF_VIEW), far(-OUT_OF_VIEW - 6), near(-OUT_OF_VIEW - 6),
                        near(-OUT_OF_VIEW)], events=[(0.5, "xiachen_1")]),
        # Back east to the lights.
        "sx_1": _drive(_track_points(-OUT_OF_VIEW, LIGHTS, NEAR_TRACK), arrive_dwell=0.5,
                       events=[(0, "xiachen_2")]),
        # Red lights: a short wait, then a long one or a short one more.
        "sx_1_sj1": _standing(near(LIGHTS), *_heading(near(LIGHTS - 1), near(LIGHTS)), 2),
        "sx_1_sj2": _standing(near(LIGHTS), *_heading(near(LIGHTS - 1), near(LIGHTS)), 3),
        "sx_1_sj3": _standing(near(LIGHTS), *_heading(near(LIGHTS - 1), near(LIGHTS)), 1),
        # To the near stop opposite the east one.
        "sx_2": _drive(_track_points(LIGHTS, east, NEAR_TRACK), arrive_dwell=1.5),
        "sx_2_sj1": _standing(near(east), *_heading(near(east - 1), near(east)), 2.5),
        # Leaves the view to the east.
        "sx_3": _drive(_track_points(east, OUT_OF_VIEW, NEAR_TRACK)),
        # Turns round, out of view, onto the far track, and comes back to the east stop.
        "nx_4": _drive([near(OUT_OF_VIEW), near(OUT_OF_VIEW + 6), far(OUT_OF_VIEW + 6),
                        *_track_points(OUT_OF_VIEW, east, FAR_TRACK)],
                       events=[(1, "shangsheng_1")]),
        # Done for the day: it comes to rest, and its windows light for the night.
        "nx_4_sj1": _standing(at_east, *rest_heading, 1.5),
        "nx_4_sj2": _standing(at_east, *rest_heading, 4, show="resting"),
    }
    for name, (length, tracks, events) in clips.items():
        rig.clip(name, length, tracks, events, ease="Linear")
    return rig


def tram_object():
    sound = Element("AudioEmitter", name="Sound", event="event:/Ambient/Vehicle/Tram", range=18,
                    autoplay=True)
    return Element("TramAnimation", sound,
                   Element("SkeletonAnimation", name="Body", rig=TRAM_RIG, animation="nx_4_sj2",
                           layer="Floor2", order=41),
                   name="Tram", position=_ORIGIN, TramAni="Body", TramRender="Body",
                   EventEmitter="Sound")


# The train

TRAIN_RIG = "Rigs/Env2/Train"
_RAIL_Y, _ = plan.RAILWAY


def train_rig():
    """A pass eastward on the near rails, and later one westward on the far rails."""
    rig = Rig(TRAIN_RIG)
    rig.bone("train")
    rig.slot("body", "train", shown="left")
    rig.skin("default", {"body": {"left": transit.train("left"),
                                  "back_left": transit.train("back_left")}})
    origin = to_world(-200, _RAIL_Y)  # In view from the last zone, where its rumble is heard.

    def at(x, rail):
        point = to_world(x, _RAIL_Y + rail)
        return point[0] - origin[0], point[1] - origin[1]

    speed = 12  # World units a second.
    out_west, out_east = -440, -80
    east = route([at(out_west, 0.6), at(out_east, 0.6)], speed)
    gone = max(east)
    back = route([at(out_east, -0.6), at(out_west, -0.6)], speed, gone + 14)
    length = max(back) + 14
    rig.clip("xh", length, {
        "train.move": Keys({**east, gone + 13.9: at(out_east, 0.6), **back,
                            length: at(out_west, -0.6)}, "Linear"),
        # Down the screen to the right is "left" mirrored; back up to the left is "back_left".
        "body.show": {0: "left", gone + 14: "back_left"},
        "train.scale-x": Keys({0: -1, gone + 14: 1}, "Step")}, ease="Linear")
    return rig, origin


def train_object():
    _, origin = train_rig()
    return Element("TrainAnimation",
                   # It sorts with the skyline by the middle of the railway.
                   Element("SkeletonAnimation", name="Body", rig=TRAIN_RIG, animation="xh",
                           layer="Floor0", order=STREET_ORDER),
                   Element("AudioEmitter", name="Sound", event="event:/Ambient/Vehicle/Train",
                           range=30),
                   name="Train", position=origin, EventEmitter="Sound")


# Signs that pulse to the beat

BEAT_RIG = "Rigs/Env2/Beat"
BEAT_GLOW_RIG = "Rigs/Env2/BeatGlow"
BEAT_SIGNS = (("note", NEON_VIOLET), ("heart", NEON_PINK), ("star", GOLD), ("glass", NEON_CYAN),
              ("moon", NEON_LIME))
BEATS_PER_SECOND = 2  # The city's tempo: 120 to the minute.
_MARK_AT = (0, 2.75)


def _beat_clips(rig, halo=False):
    """"rc" pops the tubes up; "xh" throbs with the beat, four to a lap."""
    beat = 1 / BEATS_PER_SECOND
    rig.clip("rc", 0.5, {"mark.scale": [0, 1.25, 1], **({"halo.alpha": [0, 1]} if halo else {})},
             ease="OutBack")
    rig.clip("xh", 4 * beat, {
        "mark.scale": [1, 1.18, 1, 1.1, 1, 1.18, 1, 1.1, 1],
        **({"halo.alpha": [1, 0.45, 1, 0.6, 1, 0.45, 1, 0.6, 1],
            "halo.scale": [1, 1.15, 1, 1.08, 1, 1.15, 1, 1.08, 1]} if halo else {})})


def beat_rig():
    """A sign on a pole whose tubes, coloured glass by day, throb with the beat."""
    rig = Rig(BEAT_RIG)
    rig.part("post")
    rig.part("mark", at=_MARK_AT)
    for symbol, color in BEAT_SIGNS:
        rig.skin(symbol, {
            "post": group(ellipse(0, 0, 22, 9, INK, stroke=None, opacity=0.14),
                          rect(-5, -220, 10, 220, "#4A4F5E"),
                          rect(-62, -332, 124, 114, "#2B2E3D", 16, width=4)),
            "mark": city.SYMBOLS[symbol](tint(color, 0.35)).scale(1.2)})
    _beat_clips(rig)
    return rig


def beat_glow_rig():
    """The same sign's tubes alight at night, with their haze, throbbing as one."""
    rig = Rig(BEAT_GLOW_RIG)
    rig.part("halo", at=_MARK_AT)
    rig.part("mark", at=_MARK_AT)
    for symbol, color in BEAT_SIGNS:
        mark = city.SYMBOLS[symbol]
        rig.skin(symbol, {
            "halo": group(circle(0, 0, 125, color, stroke=None, opacity=0.16),
                          circle(0, 0, 95, color, stroke=None, opacity=0.2),
                          rect(-58, -53, 116, 106, None, 14, stroke=color, width=5)),
            "mark": group(mark(color).scale(1.2), mark(tint(color, 0.7)).scale(1.1))})
    _beat_clips(rig, halo=True)
    return rig


def _beat(index, position):
    """By day the sign's glass throbs; from nightfall its lit tubes do, a Lamp's Light."""
    symbol, _ = BEAT_SIGNS[index % len(BEAT_SIGNS)]
    looks = {"animation": "rc", "loop": False, "skin": symbol, "layer": "Floor0",
             "order": STREET_ORDER}
    glow = Element("ObjBeat", with_="SkeletonAnimation", name="Light", rig=BEAT_GLOW_RIG,
                   **looks | {"order": STREET_ORDER + 1}, lit=False, active=False)
    return Element("ObjBeat", glow, with_="SkeletonAnimation Lamp", name=f"Beat{index}",
                   rig=BEAT_RIG, position=position, **looks)


def beats_object():
    """Two signs to each plaza, at the middle of its sides."""
    spots = []
    for corner, width, depth in plan.PLAZAS:
        spots += [moved(corner, 0.5, depth / 2), moved(corner, width - 0.5, depth / 2)]
    return Element("Object", (_beat(i, spot) for i, spot in enumerate(spots)), name="Beats")


# The dressing

def _sprite(name, picture, position, **more):
    return Element("SpriteRenderer", name=name, sprite=f"{PREFIX}/{picture}", position=position,
                   layer="Floor0", order=STREET_ORDER, **more)


def neon_barrier():
    """The road block of a zone that is not open yet, striped in the city's neon."""
    return traffic.road_block().recolor({RED: NEON_PINK})


def neon_arch(color):
    """A gateway over a walk: two posts and a lit bar with a row of stars."""
    posts = [rect(x - 9, -420, 18, 420, "#4A4F5E", 4) for x in (-190, 190)]
    bar = rect(-215, -470, 430, 64, "#2B2E3D", 18, width=4)
    tubes = rect(-200, -460, 400, 44, None, 14, stroke=color, width=6)
    stars = [star(-150 + 60 * i, -438, 14, tint(color, 0.5), stroke=color, width=3)
             for i in range(6)]
    return group(ellipse(0, 0, 230, 20, INK, stroke=None, opacity=0.12), posts, bar, tubes, stars)


def hoarding(color):
    """A site fence of dark boards with a neon edge, and a sign whose tubes are still dark: the
    zone beyond opens later. Lamps on its posts blink orange."""
    boards = [rect(-360 + 90 * i, -230, 88, 230, ("#3A4058", "#444B66")[i % 2], 4, width=2.5)
              for i in range(8)]
    edge = line([(-360, -226), (360, -226)], color, 6)
    stripes = [polygon([(-360 + 60 * i, -8), (-330 + 60 * i, -8), (-300 + 60 * i, -48),
                        (-330 + 60 * i, -48)], YELLOW, stroke=None) for i in range(12)]
    band = rect(-360, -50, 720, 44, INK, stroke=None)
    sign = rect(-140, -370, 280, 130, "#2B2E3D", 16, width=4)
    tubes = rect(-122, -352, 244, 94, None, 12, stroke=tint(color, 0.15), width=5)
    dark = [star(-60 + 60 * i, -305, 18, None, stroke=tint(color, 0.25), width=4)
            for i in range(3)]
    posts = [rect(x - 6, -400, 12, 170, "#4A4F5E") for x in (-100, 100)]
    lamps = [circle(x, -248, 12, ORANGE, width=2.5) for x in (-340, 340)]
    return group(ellipse(0, 0, 380, 26, INK, stroke=None, opacity=0.14), posts, boards, band,
                 stripes, edge, sign, tubes, dark, lamps)


def landmark_tower():
    """Zone 6's crown: a slim tower in three setbacks, each ringed with neon, and a spire."""
    s = Iso()
    z = 0
    for half, height, ring in ((1.8, 5.5, NEON_CYAN), (1.35, 3.5, NEON_PINK), (0.9, 2, GOLD)):
        with s.together():
            s.box(-half, -half, z, 2 * half, 2 * half, height, "#3A4460", top=tint("#3A4460", 0.2))
            for face in (s.at(-half, half, z), s.at(half, -half, z, facing="right")):
                face.front(0, [rect(0.25, 0.4 + 0.9 * i, 2 * half - 0.5, 0.5, "#6FC2C0",
                                    stroke=shade("#6FC2C0", 0.7), width=1.2)
                               for i in range(int((height - 0.6) / 0.9))],
                           rect(0, height - 0.25, 2 * half, 0.18, ring, stroke=None))
        z += height
    s.rod([(0, 0, z), (0, 0, z + 2.2)], STEEL, 5)
    s.ball(0, 0, z + 2.25, 0.12, RED)
    return s.drawing()


def landmark_glow():
    """The haze of its neon at night, and the lamp on its spire."""
    return group(circle(0, -950, 280, Gradient(NEON_PINK, NEON_PINK, True, 0), stroke=None,
                        opacity=0.45),
                 circle(0, -1225, 60, Gradient(RED, RED, True, 0), stroke=None))


def warning_light():
    """A red beacon on a post, which blinks while the power is cut."""
    return group(ellipse(0, 0, 18, 7, INK, stroke=None, opacity=0.14),
                 rect(-7, -230, 14, 230, "#4A4F5E"), rect(-16, -244, 32, 16, SLATE, 4),
                 path("M-18 -244Q-18 -284 0 -284Q18 -284 18 -244Z", RED, width=3))


WARNING_RIG = "Rigs/Env2/Warning"


def warning_rig():
    rig = Rig(WARNING_RIG)
    rig.part("post", warning_light())
    rig.part("glow", group(circle(0, 0, 110, RED, stroke=None, opacity=0.16),
                           circle(0, 0, 60, RED, stroke=None, opacity=0.28),
                           circle(0, 0, 20, "#FFD0C8", stroke=None)), at=(0, 2.62))
    rig.clip("rc", 0.3, {"glow.alpha": [0, 1]})
    rig.clip("xh", 1, {"glow.alpha": Keys({0: 1, 0.5: 0, 1: 1}, "Step"),
                       "glow.scale": [1, 0.6, 1]})
    return rig


def _walk_point(walk, fraction):
    x, start, end = walk
    return x, start + (end - start) * fraction


# Zone 6's crown rises just behind the far corner of its plaza, clear of the skyline.
LANDMARK = moved(plan.PLAZAS[3][0], -2, -2)


def env_object():
    """The pieces that follow the zones and the power, and what says which is which."""
    second, third = plan.ZONES[1], plan.ZONES[2]
    to_second, to_third = plan.WALKS
    # A gate at the top of the walk up into each zone, and the hoarding half way up it, in view
    # of the zone below, while it is shut.
    gate2, gate3 = _walk_point(to_second, 0.95), _walk_point(to_third, 0.95)
    shut2, shut3 = _walk_point(to_second, 0.6), _walk_point(to_third, 0.5)
    width, depth = plan.POWER_PLANT.width, plan.POWER_PLANT.depth
    warnings = [moved(plan.POWER_PLANT.origin, x, y)  # The yard's three corners in view.
                for x, y in ((0.3, depth + 0.6), (width + 0.6, depth + 0.6), (width + 0.6, 0.3))]
    warnings += [moved(tower.block.entrance, 3, 3) for tower in plan.TOWERS]

    # Its crown glows from nightfall.
    landmark = _sprite("Tower", "Landmark", LANDMARK, sortOffset=-3, with_="Lamp")
    landmark.add("SpriteRenderer", name="Light", sprite=f"{PREFIX}/LandmarkGlow", layer="Floor0",
                 order=STREET_ORDER, sortOffset=-3.01, lit=False, active=False)

    def parked(name, *children):
        return Element("Object", *children, name=name)

    def banner(zone, x):
        return _sprite("Arch", f"Arch{zone.id}", zone.street_at(x, ground.HALF + ground.PAVEMENT),
                       lit=False)

    env = Element(
        "Env2Manager",
        _sprite("Zone5Lock", "Barrier", moved(shut2, 3, 3)),
        parked("Zone5Buildings", banner(second, -36)),
        parked("Zone5Amenities", banner(second, 36)),
        parked("Zone6Buildings", banner(third, -36)),
        parked("Zone6Shops", banner(third, 36)),
        _sprite("Zone5Gate", "Arch5", gate2, lit=False),
        _sprite("Zone5Hoarding", "Hoarding5", shut2),
        _sprite("Zone6Hoarding", "Hoarding6", shut3),
        _sprite("Zone6Barrier", "Barrier", moved(shut3, 3, 3)),
        Element("Object", _sprite("Gate", "Arch6", gate3, lit=False), name="Zone6Gate"),
        Element("Object", landmark, name="Zone6Landmark"),
        Element("Object", (Element("ObjBeat", with_="SkeletonAnimation", name=f"Warning{i}",
                                   rig=WARNING_RIG, animation="rc", loop=False, layer="Floor0",
                                   order=STREET_ORDER, lit=False, position=at)
                           for i, at in enumerate(warnings)),
                # Over the yard, which sorts 2 behind its corner, and under its machines.
                _sprite("Dark", "DarkPlant", plan.POWER_PLANT.origin, sortOffset=-2.01),
                name="Blackout",
                active=False),
        name="Env2")
    # Set apart, since `set` would turn their underscores into hyphens.
    env.attributes |= dict(Zone2Lock_Scene2="Env2/Zone5Lock",
        Zone2BuildingTrans="Env2/Zone5Buildings", Zone2PublicServiceTrans="Env2/Zone5Amenities",
        Zone3BuildingTrans="Env2/Zone6Buildings", Zone3FacilityTrans="Env2/Zone6Shops",
        Zone1_MaskLight="Lamps/Zone4", Zone2_MaskLight="Lamps/Zone5",
        Zone2_MaskLightExclude="Env2/Zone5Hoarding", Zone2_MenPai="Env2/Zone5Gate",
        Zone3_Dalou="Env2/Zone6Landmark", Zone3_Exclude="Env2/Zone6Barrier",
        Zone3_Include="Env2/Zone6Gate", Zone3_MaskLight="Lamps/Zone6",
        Zone3_MaskLightExclude="Env2/Zone6Hoarding",
        Scene_MaskLight="Skyline", Scene_NoPowerGo="Env2/Blackout")
    return env


def dark_plant():
    """The plant's yard in a blackout: a cold shadow over its pads."""
    width, depth = plan.POWER_PLANT.width, plan.POWER_PLANT.depth
    corners = [to_world(x, y) for x, y in ((0, 0), (width, 0), (width, depth), (0, depth))]
    points = [(100 * x, -100 * y) for x, y in corners]
    return polygon(points, "#1E2236", stroke=None, opacity=0.35)


def build(out):
    tram_rig().write(out)
    train_rig()[0].write(out)
    beat_rig().write(out)
    beat_glow_rig().write(out)
    warning_rig().write(out)
    out.picture(f"{PREFIX}/Barrier", neon_barrier())
    for zone, color in ((4, NEON_PINK), (5, NEON_CYAN), (6, GOLD)):
        out.picture(f"{PREFIX}/Arch{zone}", neon_arch(color))
        out.picture(f"{PREFIX}/Hoarding{zone}", hoarding(color))
    out.picture(f"{PREFIX}/Landmark", landmark_tower())
    out.picture(f"{PREFIX}/LandmarkGlow", landmark_glow())
    out.picture(f"{PREFIX}/DarkPlant", dark_plant())
