"""The landmarks of every district, two a zone: their rows, their pictures owned and not yet
owned, the gift that a new one comes in and the bubble of coins over a placed one. A landmark's
slot is its place in its district, one of the district's LandMarkSlotIdList."""

from collections import namedtuple

from drawing import Picture, circle, group, polygon, rect, star
from drawing.palette import COIN, GOLD, RED, WHITE, YELLOW
from district1 import landmark_slots as court
from district2 import landmark_slots as heights
from district3 import landmark_slots as bay
from district4 import landmark_slots as valley
from landmarks import monuments
from landmarks.slots import STROLL_POINTS
from markup import Element
from rigs import Keys, Rig

Landmark = namedtuple("Landmark", "id district zone slot look name addition capacity sound")

# Coins a visit leaves and the most a pool holds grow with the district, as its rents do.
LANDMARKS = (
    Landmark(101, 1, 1, 1, monuments.fountain, ("喷泉广场", "Fountain Square"), 20, 600, 1),
    Landmark(102, 1, 1, 2, monuments.clock_tower, ("红砖钟楼", "Brick Clock Tower"), 30, 900, 2),
    Landmark(103, 1, 2, 3, monuments.old_well, ("老井亭", "The Old Well"), 40, 1200, 3),
    Landmark(104, 1, 2, 4, monuments.bandstand, ("梧桐乐亭", "Plane Tree Bandstand"), 50, 1500, 4),
    Landmark(105, 1, 3, 5, monuments.statue, ("星光雕像", "Starlight Statue"), 60, 1800, 5),
    Landmark(106, 1, 3, 6, monuments.garden_arch, ("玫瑰拱门", "Rose Arch"), 80, 2400, 6),
    Landmark(201, 2, 4, 1, monuments.neon_spire, ("霓虹尖塔", "Neon Spire"), 100, 3000, 7),
    Landmark(202, 2, 4, 2, monuments.sky_screen, ("天幕大屏", "Sky Screen"), 130, 3900, 8),
    Landmark(203, 2, 5, 3, monuments.glass_pyramid, ("玻璃金字塔", "Glass Pyramid"), 160, 4800, 9),
    Landmark(204, 2, 5, 4, monuments.orbit_sphere, ("轨道星球", "Orbit Sphere"), 200, 6000, 7),
    Landmark(205, 2, 6, 5, monuments.robot_statue, ("机甲守卫", "Robot Guardian"), 240, 7200, 8),
    Landmark(206, 2, 6, 6, monuments.light_gate, ("光之门", "Gate of Light"), 300, 9000, 9),
    Landmark(301, 3, 7, 1, monuments.lighthouse, ("红白灯塔", "Candy Lighthouse"), 150, 4500, 0),
    Landmark(302, 3, 7, 2, monuments.anchor_monument, ("铁锚纪念碑", "Anchor Memorial"), 190, 5700, 1),
    Landmark(303, 3, 8, 3, monuments.windmill, ("海风磨坊", "Sea Breeze Mill"), 230, 6900, 2),
    Landmark(304, 3, 8, 4, monuments.shell_pavilion, ("贝壳亭", "Shell Pavilion"), 280, 8400, 3),
    Landmark(305, 3, 9, 5, monuments.sailor_statue, ("扬帆雕塑", "Full Sail"), 340, 10200, 4),
    Landmark(306, 3, 9, 6, monuments.pier_clock, ("栈桥钟", "Pier Clock"), 400, 12000, 5),
    Landmark(401, 4, 10, 1, monuments.ice_swan, ("冰雕天鹅", "Ice Swan"), 200, 6000, 6),
    Landmark(402, 4, 10, 2, monuments.bell_tower, ("松木钟楼", "Pine Bell Tower"), 250, 7500, 7),
    Landmark(403, 4, 11, 3, monuments.snow_fort, ("雪堡", "Snow Fort"), 300, 9000, 8),
    Landmark(404, 4, 11, 4, monuments.star_pine, ("星光雪松", "Star Pine"), 360, 10800, 9),
    Landmark(405, 4, 12, 5, monuments.aurora_arch, ("极光拱门", "Aurora Arch"), 430, 12900, 0),
    Landmark(406, 4, 12, 6, monuments.hot_spring, ("山谷温泉", "Valley Hot Spring"), 500, 15000, 1),
)

LOCKED_FILL = "#B3A89C"
LOCKED_LINE = "#857A6E"
SIZE = 256


def _picture(drawing):
    return Picture(drawing.move(SIZE / 2, SIZE / 2 - 8), (SIZE, SIZE), line=5)


def _shadow(drawing):
    """Not yet won: the landmark's outline, in one stone grey."""
    return drawing.styled(fill=LOCKED_FILL, stroke=LOCKED_LINE)


def _row(mark):
    return {"id": mark.id, "BelongSceneId": mark.district, "BelongZoneId": mark.zone,
            "BelongSlotId": mark.slot, "Name": f"LandMark_Name_{mark.id}",
            "Prefab": f"Prefabs/LandMark/LandMark_{mark.id}",
            # The names say the opposite: LockIcon is the picture of one that is owned.
            "LockIcon": f"Owned_{mark.id}", "UnlockIcon": f"Shadow_{mark.id}",
            "AdditionCoin": mark.addition, "Capacity": mark.capacity, "Sound": mark.sound,
            "Rate": []}


# As large as a shop beside it, so that it reads as the zone's landmark from across the street.
WORLD_SCALE = 2


def _body(drawing):
    """The landmark as it stands in its district: its foot at the origin."""
    return drawing.move(0, -100).scale(WORLD_SCALE)


def _template(mark):
    points = [Element("Object", name=f"Point{n}", position=f"{x} {y}")
              for n, (x, y) in enumerate(STROLL_POINTS)]
    return Element(
        "LandMarkBuild",
        Element("SpriteRenderer", name="Body", sprite=f"Scene{mark.district}/LandMark/Body_{mark.id}",
                layer="Floor0", order="3"),
        Element("Object", *points, name="StrollPoints"),
        Element("Object", name="CoinAt", position="0 5.2"),
        Element("Object", name="CameraTarget", position="0 2.2"),
        with_="BoxCollider", size="4.6 4.8", offset="0 2.4", RenterStrollTrans="StrollPoints",
        CameraFollowTargetTrans="CameraTarget", ShowCoinTrans="CoinAt")


def _gift():
    """The box a new landmark comes in: it shakes, and its lid flies off."""
    rig = Rig("Rigs/UI/LandMarkGift")
    rig.bone("box")
    rig.bone("lid", parent="box")
    rig.part("glow", circle(0, 0, 190, YELLOW, stroke=None, opacity=0.35), parent="box")
    rig.part("body", group(rect(-130, -40, 260, 180, RED, 16), rect(-24, -40, 48, 180, GOLD)),
             parent="box")
    rig.part("cover", group(rect(-150, -100, 300, 70, RED, 14), rect(-26, -100, 52, 70, GOLD),
                            polygon([(0, -100), (-70, -160), (-40, -100)], GOLD),
                            polygon([(0, -100), (70, -160), (40, -100)], GOLD)), parent="lid")
    rig.clip("rc", 1.1, {"box.rotate": Keys([0, -6, 6, -6, 6, 0, 0]),
                         "box.scale": Keys([0.4, 1, 1, 1, 1.05, 1.1, 1]),
                         "lid.y": Keys([0, 0, 0, 0, 0, -0.6, -2.4]),
                         "lid.rotate": Keys([0, 0, 0, 0, 0, -10, -30]),
                         "cover.alpha": Keys([1, 1, 1, 1, 1, 1, 0])})
    return rig


def _bubble():
    """The cloud of coins over a placed landmark."""
    rig = Rig("Rigs/UI/LandMarkCoin")
    rig.bone("cloud")
    rig.part("back", group(rect(-96, -40, 192, 80, WHITE, 40),
                           polygon([(-14, 38), (0, 58), (14, 38)], WHITE)), parent="cloud")
    rig.bone("spark", parent="cloud", at=(0.82, 0.36))
    rig.part("twinkle", star(0, 0, 14, COIN, r=2, stroke=None), parent="spark")
    rig.clip("rc", 0.35, {"cloud.scale": Keys([0.2, 1.12, 1])})
    rig.clip("sj_2", 0.4, {"cloud.scale": Keys([1, 1.2, 0.95, 1]),
                           "spark.rotate": Keys([0, 90])})
    rig.clip("xh", 1.6, {"cloud.y": Keys([0, -0.06, 0]), "twinkle.alpha": Keys([1, 0.4, 1])})
    return rig


SLOTS_OF_DISTRICT = {1: court.SLOTS, 2: heights.SLOTS, 3: bay.SLOTS, 4: valley.SLOTS}


def _check_slots():
    """Every landmark stands in a slot of its own district's scene, in its own zone."""
    for mark in LANDMARKS:
        zone, _ = SLOTS_OF_DISTRICT[mark.district].get(mark.slot, (None, None))
        if zone != mark.zone:
            raise ValueError(f"landmark {mark.id}: district {mark.district} has no slot {mark.slot}"
                             f" in zone {mark.zone}")


def _marker():
    """The glow behind a threshold on the album's bar: it pops up and breathes while the stars are
    short of it, and turns and shines once they reach it."""
    rig = Rig("Rigs/UI/CollectionTarget")
    rig.bone("glow")
    rig.part("halo", circle(0, 0, 62, YELLOW, stroke=None, opacity=0.55), parent="glow")
    rig.bone("rays", parent="glow")
    rig.part("beams", group(star(0, 0, 70, GOLD, points=8, inner=0.55, stroke=None, opacity=0.6)),
             parent="rays")
    rig.clip("db_rc", 0.4, {"glow.scale": Keys([0.2, 1.15, 1]), "beams.alpha": Keys([0, 0, 0])})
    rig.clip("db_xh", 1.6, {"glow.scale": Keys([1, 0.9, 1]), "halo.alpha": Keys([1, 0.55, 1]),
                            "beams.alpha": Keys([0, 0])})
    rig.clip("db_xh2", 3, {"rays.rotate": Keys([0, 180]), "glow.scale": Keys([1, 1.08, 1]),
                           "beams.alpha": Keys([1, 1])})
    return rig


def build(out):
    _check_slots()
    out.rows("LandMark", [_row(mark) for mark in LANDMARKS])
    for mark in LANDMARKS:
        out.text(f"LandMark_Name_{mark.id}", *mark.name)
        drawing = mark.look()
        out.picture(f"Common/LandMarkIcon/Owned_{mark.id}", _picture(drawing))
        out.picture(f"Common/LandMarkIcon/Shadow_{mark.id}", _picture(_shadow(drawing)))
        out.picture(f"Scene{mark.district}/LandMark/Body_{mark.id}", _body(drawing))
        out.template(f"Prefabs/LandMark/LandMark_{mark.id}", _template(mark))
    _gift().write(out)
    _bubble().write(out)
    _marker().write(out)
