"""The bay's gulls (`EnvSeagullIManager` on "Seagulls"): spots on the beach, the gull park's lawn and
the boardwalks, where a gull may land, stay a day or two and fly off, and spots on the quays'
posts and the footbridges' rails, where they also sleep at night. The park's visitors bring more."""

from art import bay
from district3 import ground, plan
from districts.ground import along
from districts.plan import STREET_ORDER
from markup import Element
from rigs import Keys, Rig

RIG = "Rigs/Env/Seagull"
FLIGHT = 1.6  # Seconds to land, or to fly off.

def _rig():
    rig = Rig(RIG)
    rig.bone("gull")
    rig.part("body", {pose: bay.gull(pose) for pose in ("stand", "peck", "sleep", "fly")},
             parent="gull")
    rig.clip("rc", FLIGHT, {"gull.move": Keys({0: (-3, 5), FLIGHT: (0, 0)}, "OutQuad"),
                            "body.alpha": {0: 0, 0.3: 1},
                            "body.show": {0: "fly", FLIGHT - 0.2: "stand"}})
    rig.clip("tc", FLIGHT, {"gull.move": Keys({0: (0, 0), FLIGHT: (4, 6)}, "InQuad"),
                            "body.alpha": {0: 1, FLIGHT - 0.3: 1, FLIGHT: 0},
                            "body.show": {0: "fly"}})
    rig.clip("xh1", 3, {"body.show": {0: "stand"}})
    rig.clip("xh2", 2, {"body.show": {0: "peck", 0.4: "stand", 0.8: "peck", 1.4: "stand"}})
    rig.clip("xh3", 2.5, {"body.show": {0: "stand"}, "body.scale-x": {0: 1, 1: -1, 2.5: -1}})
    rig.clip("sleep", 4, {"body.show": {0: "sleep"}, "body.scale-y": {0: 1, 2: 0.97, 4: 1}})
    return rig

def _spot(name, position, ground_gull):
    item = Element("EnvSeagullItem",
                   Element("SkeletonAnimation", name="Gull", rig=RIG, layer="Floor0",
                           order=STREET_ORDER),
                   name=name, position=position, IsGroundSeagull=ground_gull, RcAnimList="rc",
                   TcAnimList="tc", RandomAnimList="xh1, xh2, xh3", RandomWeightList="3, 2, 2",
                   SleepAnimList="sleep")
    if not ground_gull:
        item.append(Element("AudioEmitter", name="Cry", autoplay=False))
    return item

def _ground_spots():
    park = plan.AMENITIES["SeagullPark"]
    first = plan.ZONES[0]
    yield park.at(park.size + 2, 3)
    yield park.at(park.size + 2, park.size - 3)
    for x in (-20, 4, 28):
        yield first.street_at(x, ground.HALF + ground.PAVEMENT + 3)

def _fence_spots():
    """On the rails of the first footbridges, and at the quay's edge by the ferry stops."""
    for leg, at in ground.CROSSED[:4]:
        x, y = along(leg, at, at, -ground.HALF - 1, -ground.HALF - 1).corners()[0]
        yield x, y
    for zone in plan.ZONES:
        yield zone.street_at(zone.stop - 6, -ground.HALF - 0.5)

def seagulls_object():
    spots = [_spot(f"Ground{i}", position, True) for i, position in enumerate(_ground_spots())]
    spots += [_spot(f"Rail{i}", position, False) for i, position in enumerate(_fence_spots())]
    return Element("EnvSeagullIManager", spots, name="Seagulls")


def build(out):
    _rig().write(out)
