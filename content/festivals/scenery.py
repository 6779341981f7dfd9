"""The Spring Festival's scenery of each district, Prefabs/Festival/SpringFestival1 to 4: lanterns on
every street lamp of each zone, in the district's own look, and red banners on every third; at
night they glow, fireworks burst over the zones and flights of sky lanterns rise from the first
street. Each zone's share shows once that zone is open."""

from district1 import ground as ground1
from district1 import plan as plan1
from district2 import ground as ground2
from district2 import plan as plan2
from district3 import ground as ground3
from district3 import plan as plan3
from district4 import ground as ground4
from district4 import plan as plan4
from districts.plan import STREET_ORDER
from districts.streets import glowing, thing
from drawing import ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import COIN, WHITE
from festivals import art
from markup import Element
from rigs import Rig

DISTRICTS = {1: (plan1, ground1), 2: (plan2, ground2), 3: (plan3, ground3), 4: (plan4, ground4)}
FOLDER = "Festival/Scenery"
HANG = 230  # Picture units up the lamp's pole at which the lanterns hang.
LAMP_XS = range(-54, 55, 12)  # Where every district's lamps stand along a street.
GLOW = "#FF8A4C"


def _arm(side, color):
    return line([(0, -HANG), (44 * side, -HANG)], color, 5)


def _hanging(lantern_drawing, side, arm_color):
    """A lantern hung from an arm on the pole's side."""
    return group(_arm(side, arm_color), line([(40 * side, -HANG), (40 * side, -HANG + 14)],
                                             arm_color, 3),
                 lantern_drawing.scale(0.75).move(40 * side, -HANG + 66))


def _neon_lantern():
    return group(art.lantern(), ellipse(0, 0, 54, 47, None, stroke="#FF5AD9", width=5))


def _bay_lantern():
    """A round orange paper lantern with a little fish for its tassel."""
    fish = group(ellipse(0, 78, 9, 6, "#3FA7D6"), polygon([(8, 78), (16, 72), (16, 84)], "#3FA7D6"))
    return group(art.lantern("#F28C28"), fish)


def _snowy_lantern():
    """A red lantern under a cap of snow, icicles at its brim."""
    icicles = [polygon([(x - 4, 52), (x + 4, 52), (x, 66)], tint("#BFE3F2", 0.3), 1)
               for x in (-14, 0, 14)]
    return group(art.lantern(), ellipse(0, -56, 28, 9, WHITE), icicles)


LOOKS = {  # The lantern of each district, and the colour of its arms.
    1: (art.lantern, shade(COIN, 0.6)),
    2: (_neon_lantern, "#5A5F73"),
    3: (_bay_lantern, "#8A6A45"),
    4: (_snowy_lantern, "#6E7F8E"),
}


def banner():
    """A red couplet banner with gold trim down the front of the pole."""
    return group(rect(-16, -HANG + 20, 32, 130, art.RED, 4),
                 rect(-12, -HANG + 26, 24, 118, None, 3, stroke=COIN, width=3),
                 path(f"M-16 {-HANG + 150}L0 {-HANG + 166}L16 {-HANG + 150}Z", art.RED))


def glow():
    return group([group(ellipse(40 * side, -HANG + 66, 70, 62, GLOW, stroke=None, opacity=0.22),
                        ellipse(40 * side, -HANG + 66, 40, 36, "#FFC27A", stroke=None,
                                opacity=0.45)) for side in (-1, 1)])


def pieces(district):
    lantern, arm = LOOKS[district]
    drawing = lantern()
    return {f"Lanterns{district}": group(_hanging(drawing, -1, arm), _hanging(drawing, 1, arm)),
            f"Banner{district}": group(_hanging(drawing, -1, arm), _hanging(drawing, 1, arm),
                                       banner())}


def lantern_string(dx, dy, count=5):
    """A cord of small lanterns slung from one lamp's top to the next one's, dx and dy world units
    on; a world unit is a hundred of the picture's."""
    x1, y1 = dx * 100, -dy * 100
    top = -HANG + 8
    sag = 110

    def at(t):
        # The quadratic from one top to the other through a control point below their middle.
        cx, cy = x1 / 2, (y1 / 2 + top) + 2 * sag
        return (2 * (1 - t) * t * cx + t * t * x1,
                (1 - t) ** 2 * top + 2 * (1 - t) * t * cy + t * t * (y1 + top))

    cord = path(f"M0 {top}Q{x1 / 2} {y1 / 2 + top + 2 * sag} {x1} {y1 + top}", None,
                stroke=shade(art.RED, 0.7), width=7)
    hung = []
    for i in range(count):
        x, y = at((i + 1) / (count + 1))
        body = art.RED if i % 2 == 0 else "#F2A23A"
        hung.append(group(line([(x, y), (x, y + 16)], shade(COIN, 0.6), 4),
                          art.lantern(body).scale(0.75).move(x, y + 66)))
    flags = []
    for i in range(2 * count + 1):
        t0, t1 = (i + 0.2) / (2 * count + 2), (i + 0.8) / (2 * count + 2)
        (ax, ay), (bx, by) = at(t0), at(t1)
        color = (art.RED, COIN, "#F2A23A")[i % 3]
        flags.append(polygon([(ax, ay), (bx, by), ((ax + bx) / 2, (ay + by) / 2 + 52)], color,
                             3))
    return group(cord, flags, hung)


def _string_name(dy):
    return f"String{'Up' if dy > 0 else 'Down' if dy < 0 else 'Level'}"


def _far(ground):
    return -ground.HALF - ground.PAVEMENT + 0.5


def _lamp_steps(zone, ground):
    """Each lamp's place, and the step to the next one's."""
    places = [zone.street_at(x, _far(ground)) for x in LAMP_XS]
    return [(a, (b[0] - a[0], b[1] - a[1])) for a, b in zip(places, places[1:])]


def _zone(district, zone, ground):
    share = Element("Object", name=f"Zone{zone.id}", with_="FestivalZone", zone=zone.id)
    for i, x in enumerate(LAMP_XS):
        name = f"Banner{district}" if i % 3 == 1 else f"Lanterns{district}"
        share.append(glowing(FOLDER, name, "Glow", zone.street_at(x, _far(ground)),
                             sortOffset=-0.05))
    # Cords of lanterns and pennants from lamp to lamp, high over the pavement.
    for i, (place, (_, dy)) in enumerate(_lamp_steps(zone, ground)):
        share.append(thing(FOLDER, _string_name(dy), place, order=30).set(
            name=f"String{i}"))
    return share


def _fireworks(zones):
    """Bursts over each zone, at its middle and towards either end, a few seconds apart, again and
    again: wherever a player looks along a street, one is in sight."""
    root = Element("ParticleSystem", name="Fireworks", sprites="Festival/Spark", burst=0,
                   loop=True, playOnEnable=False, layer="Sky", lit=False)
    colors = ("#FFD166, #FF6B6B", "#7BDFF2, #FFFFFF", "#FF9F1C, #F15BB5", "#B8F2A0, #FFD166")
    for z, zone in enumerate(zones):
        for k, along in enumerate((-36, 0, 36)):
            x, y = zone.street_at(along, 0)
            root.add("ParticleSystem", name=f"Burst{z}{k}", sprites="Festival/Spark", burst=34,
                     loop=True, duration=2.2 + 0.4 * k + 0.3 * z, delay=0.6 * (3 * z + k),
                     speed=(8, 16), gravity=2.4, drag=1.4, width=(0.8, 1.3),
                     lifetime=(1.1, 1.7), colors=colors[(z + k) % len(colors)], endScale=0.3,
                     fadeOut=0.5, layer="Sky", lit=False, position=(x, y + 8 + 2 * (k % 2)))
    return root


def garland():
    """A venue's festive look: a red cord of five lanterns, slung across its front."""
    cord = path("M-130 -20Q0 30 130 -20", None, stroke=art.RED, width=4)
    lanterns = [art.lantern().scale(0.32).move(x, 2 + 0.0012 * (130 ** 2 - x * x) * 0.8)
                for x in (-100, -50, 0, 50, 100)]
    return group(cord, lanterns)


def _lantern_stand():
    """A red post with an arm, its big lantern hung from it; about 210 units tall."""
    post = group(rect(-6, -200, 12, 200, shade(art.RED, 0.8), 3),
                 rect(-14, -8, 28, 10, shade(COIN, 0.6), 3),
                 rect(-6, -196, 44, 8, shade(COIN, 0.6), 3))
    return group(post, line([(32, -188), (32, -172)], shade(COIN, 0.6), 3),
                 art.lantern().scale(0.8).move(32, -120))


def _kumquat():
    """A potted kumquat of the New Year, its fruit gold and a red packet on a branch."""
    fruit = [ellipse(x, y, 7, 7, "#F7A21B", width=1.5) for x, y in (
        (-26, -70), (-8, -92), (14, -78), (28, -58), (-18, -48), (6, -56), (20, -96), (-30, -90))]
    return group(polygon([(-30, -26), (30, -26), (22, 0), (-22, 0)], art.RED, 3),
                 rect(-32, -32, 64, 8, COIN, 3),
                 line([(0, -30), (0, -60)], "#7A5230", 5),
                 ellipse(0, -72, 44, 38, "#3E9A4B"), ellipse(-14, -84, 22, 16, "#56B561",
                                                               stroke=None),
                 fruit, rect(-40, -64, 14, 20, art.RED, 2, width=1.5),
                 rect(-37, -58, 8, 3, COIN, 0, stroke=None))


def _firecrackers(count=7):
    """A string of red firecrackers hanging from a gold knot."""
    knot = rect(-9, -9, 18, 18, COIN, 3).rotate(45)
    sticks = [group(rect(-10 + 6 * (i % 2), 14 + 15 * i, 12, 14, art.RED, 2, width=1.5),
                    line([(-4 + 6 * (i % 2), 14 + 15 * i), (-4 + 6 * (i % 2), 10 + 15 * i)],
                         COIN, 1.5)) for i in range(count)]
    return group(line([(0, 8), (0, 14 + 15 * count)], shade(COIN, 0.6), 2), sticks, knot)


def amenity_piece(stage):
    """An amenity's festive dress by its stage, for each front corner: a lantern on its stand, then
    a potted kumquat beside it, then firecrackers hung from the stand's arm."""
    parts = [_lantern_stand()]
    if stage >= 2:
        parts.append(_kumquat().scale(0.9).move(-40, 4))
    if stage >= 3:
        parts += [rect(-40, -196, 40, 8, shade(COIN, 0.6), 3),
                  _firecrackers().scale(0.9).move(-34, -192)]
    return group(parts)


def sky_lantern():
    """A paper sky lantern, lit from within, its flame showing through the open bottom; a third of
    a world unit tall."""
    return group(ellipse(0, -16, 26, 24, "#FFB347", stroke=None, opacity=0.3),
                 path("M-11 0L-15 -24Q-15 -34 0 -34Q15 -34 15 -24L11 0Z", "#F7913D", width=2),
                 path("M-6 -4L-9 -24Q-9 -29 0 -29Q9 -29 9 -24L6 -4Z", "#FFD98A", stroke=None),
                 ellipse(0, -2, 4, 3, "#FFF3C4", stroke=None))


def _kong_ming():
    rig = Rig("Rigs/Festival/KongMing")
    rig.part("body", sky_lantern())
    rig.clip("1", 3, {"body.rotate": [-4, 4, -4], "body.x": [0, 0.04, 0]})
    rig.clip("2", 2.2, {"body.rotate": [3, -5, 3], "body.scale": [1, 1.06, 1]})
    return rig


def _lanterns(zones):
    """Flights that rise from along the first street to above the last zone."""
    first, last = zones[0], zones[-1]
    left, _, right, top = last.view
    return Element(
        "Object",
        Element("Object", name="Start1", position=first.street_at(-40, 2)),
        Element("Object", name="Start2", position=first.street_at(40, 2)),
        Element("Object", name="End1", position=(left + 10, top + 30)),
        Element("Object", name="End2", position=(right - 10, top + 40)),
        Element("Object", name="Flights"),
        name="SkyLanterns", with_="KongMingLantern", lantern="Prefabs/Festival/KongMing",
        start1="Start1", start2="Start2", end1="End1", end2="End2", root="Flights")


def scenery(district):
    plan, ground = DISTRICTS[district]
    return Element("Object", [_zone(district, zone, ground) for zone in plan.ZONES],
                   Element("Object", name="Sky", with_="FireWork",
                           effect=f"Prefabs/Festival/Fireworks{district}"),
                   _lanterns(plan.ZONES),
                   name=f"SpringFestival{district}", with_="FestivalSpecial")


def build(out):
    out.picture(f"{FOLDER}/Glow", glow())
    # Every district's lamps stand alike, so one cord of each slope serves them all.
    steps = {step for plan, ground in DISTRICTS.values() for zone in plan.ZONES
             for _, step in _lamp_steps(zone, ground)}
    for dx, dy in sorted(steps):
        out.picture(f"{FOLDER}/{_string_name(dy)}", lantern_string(dx, dy))
    out.picture("Festival/Venues/Garland", garland())
    for stage in (1, 2, 3):
        out.picture(f"Festival/Venues/AmenityStage{stage}", amenity_piece(stage))
    out.picture("Festival/Spark", group(ellipse(0, 0, 10, 10, WHITE, stroke=None),
                                        ellipse(0, 0, 18, 4, WHITE, stroke=None, opacity=0.6)))
    _kong_ming().write(out)
    out.template("Prefabs/Festival/KongMing",
                 # Lit from within: the night does not darken it.
                 Element("SkeletonAnimation", rig="Rigs/Festival/KongMing", animation="1",
                         layer="Sky", order=5, lit=False))
    for district in DISTRICTS:
        for name, drawing in pieces(district).items():
            out.picture(f"{FOLDER}/{name}", drawing)
        plan, _ = DISTRICTS[district]
        out.template(f"Prefabs/Festival/Fireworks{district}", _fireworks(plan.ZONES))
        out.template(f"Prefabs/Festival/SpringFestival{district}", scenery(district))
