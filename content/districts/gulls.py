"""A district's gulls (`EnvSeagullIManager` on "Seagulls"): spots where a gull may land, stay a day
or two and fly off. Those on the ground come by day only; those on rails and posts stay the night
and sleep there, and cry now and then."""

from districts.plan import STREET_ORDER
from markup import Element


def spot(name, position, ground_gull, rig):
    item = Element("EnvSeagullItem",
                   Element("SkeletonAnimation", name="Gull", rig=rig, layer="Floor0",
                           order=STREET_ORDER),
                   name=name, position=position, IsGroundSeagull=ground_gull, RcAnimList="rc",
                   TcAnimList="tc", RandomAnimList="xh1, xh2, xh3", RandomWeightList="3, 2, 2",
                   SleepAnimList="sleep")
    if not ground_gull:
        item.append(Element("AudioEmitter", name="Cry", autoplay=False))
    return item


def seagulls_object(ground_spots, fence_spots, rig):
    spots = [spot(f"Ground{i}", position, True, rig) for i, position in enumerate(ground_spots)]
    spots += [spot(f"Rail{i}", position, False, rig) for i, position in enumerate(fence_spots)]
    return Element("EnvSeagullIManager", spots, name="Seagulls")
