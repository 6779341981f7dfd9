"""The rich man's car: a long black car that brings him down the first street, waits at the kerb
with its engine running while he visits, and takes him away again."""

from art import vehicles
from district2 import plan
from districts.arrival import EDGE, drive
from districts.plan import STREET_ORDER
from markup import Element
from rigs import Rig

RIG = "Rigs/Vehicles/RichManCar"
GLOW = "Scene2/Vehicles/RichManCarGlow"
STOP = plan.RICH_MAN_STOP  # The anchor "RichManCar" stands there.
APPROACH = 46
STANDING = 0.8  # Seconds from stopping until his door opens.


def _rig():
    zone = plan.ZONES[0]
    rig = Rig(RIG)
    rig.bone("car")
    rig.part("body", {heading: vehicles.limousine(heading) for heading in ("left", "back_left")},
             parent="car", hidden=True)
    stop, tracks = drive(zone, STOP, STOP + APPROACH, "car")
    tracks["body.alpha"] = {0: 0, 0.3: 1}
    tracks["body.scale-y"] = {0: 1, stop - 0.1: 1, stop + 0.1: 0.96, stop + 0.4: 1}
    rig.clip("1", stop + 2 * STANDING, tracks, events=[(stop + STANDING, "xc")])
    # It idles: the long body shivers a little on its springs.
    rig.clip("2", 2, {"body.show": {0: "left"},
                      "body.scale-y": {0: 1, 0.5: 1.006, 1: 1, 1.5: 1.006, 2: 1}})
    leave, tracks = drive(zone, STOP, EDGE, "car")
    tracks["body.alpha"] = {0: 1, leave - 0.3: 1, leave: 0}
    rig.clip("3", leave, tracks)
    return rig


def build(out):
    out.picture(GLOW, vehicles.car_glow(vehicles.GOLD_GLOW, 7.4))
    _rig().write(out)
    out.template("RichManCar", Element(
        "RichManCar",
        Element("SortingGroup", Element("SkeletonAnimation", name="Car", rig=RIG), name="Body",
                layer="Floor0", order=STREET_ORDER),
        Element("BoneFollower",
                Element("AudioEmitter", name="Engine", event="event:/Ambient/Vehicle/Limousine",
                        autoplay=False),
                Element("Lamp", Element("SpriteRenderer", name="Light", sprite=GLOW,
                                        layer="Ground", order=100, lit=False, active=False),
                        name="Glow"),
                name="Follow", skeleton="Car", bone="car")))
