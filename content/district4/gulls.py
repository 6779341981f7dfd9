"""The valley's gulls (`EnvSeagullIManager` on "Seagulls"): spots on the frozen lake's shore and
before the gull corner, where a gull may land, stay a day or two and fly off, and spots on the
lanes' zebra posts and by the bus stops, where they also sleep at night. The corner's visitors
bring more; heavy snow sends them all away. They use the bay's gull rig (district3/gulls.py)."""

from district3.gulls import RIG
from district4 import ground, plan
from districts import gulls
from districts.ground import along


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
    return gulls.seagulls_object(_ground_spots(), _fence_spots(), RIG)
