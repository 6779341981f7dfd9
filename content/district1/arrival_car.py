"""The van that brings new tenants. Its clips drive it along each zone's westward lane."""

from art import vehicles
from district1 import plan
from districts.arrival import EDGE, drive
from markup import Element
from rigs import Rig

RIG = "Rigs/Vehicles/Arrival1"
APPROACH = 26  # World units across from where it appears, out of the tutorial's view, to the stop.
STANDING = 0.5


def _rig():
    rig = Rig(RIG)
    rig.bone("van")
    rig.part("body", {heading: vehicles.van(heading) for heading in ("left", "back_left")},
             parent="van", hidden=True)
    for zone, suffix in zip(plan.ZONES, ("", "_2", "_3")):
        stop, tracks = drive(zone, zone.stop, zone.stop + APPROACH, "van")
        tracks["body.alpha"] = {0: 0, 0.3: 1}
        tracks["body.scale-y"] = {0: 1, stop - 0.1: 1, stop + 0.05: 0.95, stop + 0.3: 1}
        rig.clip("rc" + suffix, stop + STANDING, tracks, events=[(stop + STANDING / 2, "xc")])
        rig.clip("tc" + suffix, *drive(zone, zone.stop, EDGE, "van"))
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
