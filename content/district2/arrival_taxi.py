"""The taxi that brings Neon Heights' new tenants: it comes down each zone's westward lane out of
the night, pulls up at the kerb with its sign alight, and drives off the way it was going."""

from art import vehicles
from district2 import plan
from districts.arrival import EDGE, drive
from districts.plan import STREET_ORDER
from markup import Element
from rigs import Rig

RIG = "Rigs/Vehicles/Taxi"
GLOW = "Scene2/Vehicles/TaxiGlow"
SIGN_GLOW = "Scene2/Vehicles/TaxiSignGlow"
APPROACH = 40  # World units across from where it appears, beyond the camera's reach, to the stop.
STANDING = 0.6  # Seconds at the kerb before the door opens, and as long again after.


def _rig():
    rig = Rig(RIG)
    rig.bone("cab")
    rig.part("body", {heading: vehicles.neon_taxi(heading) for heading in ("left", "back_left")},
             parent="cab", hidden=True)
    for zone, suffix in zip(plan.ZONES, ("", "_2", "_3")):
        stop, tracks = drive(zone, zone.stop, zone.stop + APPROACH, "cab")
        tracks["body.alpha"] = {0: 0, 0.3: 1}
        # It dips on its springs as it brakes, and rises as the passengers get out.
        tracks["body.scale-y"] = {0: 1, stop - 0.1: 1, stop + 0.05: 0.94, stop + 0.3: 1,
                                  stop + STANDING: 1, stop + STANDING + 0.15: 1.03,
                                  stop + 2 * STANDING: 1}
        rig.clip("rc" + suffix, stop + 2 * STANDING, tracks, events=[(stop + STANDING, "xc")])
        leave, tracks = drive(zone, zone.stop, EDGE, "cab")
        tracks["body.alpha"] = {0: 1, leave - 0.3: 1, leave: 0}
        rig.clip("tc" + suffix, leave, tracks)
    return rig


def build(out):
    out.picture(GLOW, vehicles.car_glow(vehicles.CAB_NEON, 5))
    out.picture(SIGN_GLOW, vehicles.sign_glow(vehicles.CAB_SIGN))
    _rig().write(out)
    out.template("Taxi", Element(
        "CarStateData",
        Element("SortingGroup", Element("SkeletonAnimation", name="Cab", rig=RIG),
                # Within the car's group, so that it sorts with the car and under whatever passes
                # in front of it; within the group, above any layer that the car is given.
                Element("BoneFollower",
                        Element("Lamp", Element("SpriteRenderer", name="Light", sprite=SIGN_GLOW,
                                                layer="Sky", lit=False, active=False),
                                name="SignGlow"),
                        name="Sign", skeleton="Cab", bone="cab"),
                name="Body", layer="Floor0", order=STREET_ORDER),
        Element("BoneFollower",
                Element("AudioEmitter", name="Engine", event="event:/Ambient/Vehicle/Taxi",
                        autoplay=False),
                # Its neon lights the road after dark.
                Element("Lamp", Element("SpriteRenderer", name="Light", sprite=GLOW,
                                        layer="Ground", order=100, lit=False, active=False),
                        name="Glow"),
                name="Follow", skeleton="Cab", bone="cab")))
