"""The rich man's yacht: it sails down the first canal, ties up at the quay past the landlord and
rocks there while he visits; he steps ashore once it has tied up."""

from art import bay
from district3 import plan
from districts.arrival import EDGE, drive
from districts.plan import STREET_ORDER
from markup import Element
from rigs import Rig

RIG = "Rigs/Vehicles/RichManBoat"
GLOW = "Scene3/Vehicles/RichManBoatGlow"
STOP = plan.RICH_MAN_STOP  # The anchor "RichManCar" stands there.
APPROACH = 46


def _rig():
    zone = plan.ZONES[0]
    rig = Rig(RIG)
    rig.bone("boat")
    rig.part("body", {heading: bay.yacht(heading) for heading in ("left", "back_left")},
             parent="boat", hidden=True)
    stop, tracks = drive(zone, STOP, STOP + APPROACH, "boat")
    tracks["body.alpha"] = {0: 0, 0.3: 1}
    tracks["body.scale-y"] = {0: 1, stop - 0.2: 1, stop + 0.2: 0.97, stop + 0.6: 1.01,
                              stop + 1: 1}
    rig.clip("rc", stop + 1, tracks)
    # It rocks on the water while he is ashore.
    rig.clip("xh", 3, {"body.show": {0: "left"},
                       "body.scale-y": {0: 1, 0.75: 1.012, 1.5: 1, 2.25: 0.99, 3: 1}})
    leave, tracks = drive(zone, STOP, EDGE, "boat")
    tracks["body.alpha"] = {0: 1, leave - 0.3: 1, leave: 0}
    rig.clip("tc", leave, tracks)
    return rig


def build(out):
    out.picture(GLOW, bay.ferry_glow())
    _rig().write(out)
    out.template("RichManBoat", Element(
        "RichManBoat",
        Element("SortingGroup", Element("SkeletonAnimation", name="Boat", rig=RIG), name="Body",
                layer="Floor0", order=STREET_ORDER),
        Element("BoneFollower",
                Element("AudioEmitter", name="Engine", event="event:/Ambient/Vehicle/Yacht",
                        autoplay=False),
                Element("Lamp", Element("SpriteRenderer", name="Light", sprite=GLOW,
                                        layer="Ground", order=100, lit=False, active=False),
                        name="Glow"),
                name="Follow", skeleton="Boat", bone="boat")))
