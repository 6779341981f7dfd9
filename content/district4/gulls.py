"""The valley's gulls (`EnvSeagullIManager` on "Seagulls"): spots on the frozen lake's shore and
before the gull corner, where a gull may land, stay a day or two and fly off, and spots on the
lanes' zebra posts and by the bus stops, where they also sleep at night. The corner's visitors
bring more; heavy snow sends them all away. They use the bay's gull rig (district3/gulls.py)."""

from district3.gulls import RIG
from district4 import ground, plan
from districts.ground import along
from districts.plan import STREET_ORDER
from markup import Element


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
    """On the posts at the first zebras' ends, and beside the bus stops."""
    for leg, at in ground.CROSSED[:4]:
        x, y = along(leg, at, at, -ground.HALF - 1, -ground.HALF - 1).corners()[0]
        yield x, y
    for zone in plan.ZONES:
        yield zone.street_at(zone.stop - 6, -ground.HALF - 0.5)


def seagulls_object():
    spots = [_spot(f"Ground{i}", position, True) for i, position in enumerate(_ground_spots())]
    spots += [_spot(f"Rail{i}", position, False) for i, position in enumerate(_fence_spots())]
    return Element("EnvSeagullIManager", spots, name="Seagulls")
