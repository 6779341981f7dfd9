"""The post bus that brings Winter Valley's new tenants: it comes down each zone's westward lane
from beyond the camera with its headlamps on the snow after dark, pulls up at the stop, kneels as
the passengers step down, and drives off the way it was going."""

from art import valley
from district4 import plan
from districts.arrival import arrival_rig
from districts.plan import STREET_ORDER
from markup import Element

RIG = "Rigs/Vehicles/Bus2"
GLOW = "Scene4/Vehicles/BusGlow"
APPROACH = 40  # World units across from where it appears, beyond the camera's reach, to the stop.
STANDING = 0.8  # Seconds at the stop before the doors open, and as long again after.


def _settle(stop):
    """It kneels at the stop to let the passengers down, and rises before it pulls away."""
    return ({0: 1, stop - 0.1: 1, stop + 0.3: 0.95, stop + STANDING: 0.95,
             stop + 2 * STANDING - 0.2: 0.95, stop + 2 * STANDING: 1},
            stop + STANDING, stop + 2 * STANDING)


def _rig():
    headings = {heading: valley.bus(heading) for heading in ("left", "back_left")}
    return arrival_rig(RIG, "bus", headings, plan.ZONES, APPROACH, _settle)


def build(out):
    out.picture(GLOW, valley.bus_glow())
    _rig().write(out)
    out.template("Bus2", Element(
        "CarStateData",
        Element("SortingGroup", Element("SkeletonAnimation", name="Bus", rig=RIG),
                name="Body", layer="Floor0", order=STREET_ORDER),
        Element("BoneFollower",
                Element("AudioEmitter", name="Engine", event="event:/Ambient/Vehicle/Bus",
                        autoplay=False),
                # Its headlamps light the snow after dark.
                Element("Lamp", Element("SpriteRenderer", name="Light", sprite=GLOW,
                                        layer="Ground", order=100, lit=False, active=False),
                        name="Glow"),
                name="Follow", skeleton="Bus", bone="bus")))
