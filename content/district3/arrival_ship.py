"""The water bus that brings Sunset Bay's new tenants: it comes down each zone's canal from beyond
the camera, moors at the quay with its deck lights on after dark, and sails off the way it was
going. Its whole route is in its clips, as the other districts' vehicles' are."""

from art import bay, seaside
from district3 import plan
from districts.arrival import EDGE, drive
from districts.plan import STREET_ORDER
from markup import Element
from rigs import Rig

RIG = "Rigs/Vehicles/Ship"
GLOW = "Scene3/Vehicles/ShipGlow"
LAMPS = "Scene3/Vehicles/ShipLamps"
APPROACH = 40  # World units across from where it appears, beyond the camera's reach, to the stop.
STANDING = 0.8  # Seconds at the quay before the gangway is down, and as long again after.


def _rig():
    rig = Rig(RIG)
    rig.bone("hull")
    rig.part("body", {heading: bay.ferry(heading) for heading in ("left", "back_left")},
             parent="hull", hidden=True)
    for zone, suffix in zip(plan.ZONES, ("", "_2", "_3")):
        stop, tracks = drive(zone, zone.stop, zone.stop + APPROACH, "hull")
        tracks["body.alpha"] = {0: 0, 0.3: 1}
        # It rocks on the water as it comes alongside, and settles while the passengers land.
        tracks["body.scale-y"] = {0: 1, stop - 0.2: 1, stop + 0.2: 0.96, stop + 0.6: 1.02,
                                  stop + STANDING: 1, stop + STANDING + 0.3: 0.98,
                                  stop + 2 * STANDING: 1}
        rig.clip("rc" + suffix, stop + 2 * STANDING, tracks, events=[(stop + STANDING, "xc")])
        leave, tracks = drive(zone, zone.stop, EDGE, "hull")
        tracks["body.alpha"] = {0: 1, leave - 0.3: 1, leave: 0}
        rig.clip("tc" + suffix, leave, tracks)
    return rig


def build(out):
    out.picture(GLOW, seaside.ferry_glow())
    out.picture(LAMPS, seaside.ferry_lamps())
    _rig().write(out)
    out.template("Ship", Element(
        "CarStateData",
        Element("SortingGroup", Element("SkeletonAnimation", name="Hull", rig=RIG),
                name="Body", layer="Floor0", order=STREET_ORDER),
        Element("BoneFollower",
                Element("AudioEmitter", name="Engine", event="event:/Ambient/Vehicle/Ship",
                        autoplay=False),
                # After dark its masthead and deck lamps are lit, and shine on the water.
                Element("Lamp", Element("SpriteRenderer", name="Light", sprite=GLOW,
                                        layer="Ground", order=100, lit=False, active=False),
                        name="Glow"),
                Element("Lamp", Element("SpriteRenderer", name="Light", sprite=LAMPS,
                                        layer="Floor0", order=STREET_ORDER + 1, lit=False,
                                        active=False),
                        name="Lamps"),
                name="Follow", skeleton="Hull", bone="hull")))
