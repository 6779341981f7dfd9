"""Pieces of a district's scene that every district has in the same form."""

from districts.plan import STREET_ORDER
from markup import Element


def markers(name, positions):
    """An object named so, holding one point for each position: Point0, Point1 and so on."""
    return Element("Object", (Element("Object", name=f"Point{i}", position=position)
                              for i, position in enumerate(positions)), name=name)


def camera(zones, background=None):
    """The camera, starting on the first zone, and the bounds that it keeps to as zones open. The
    background is what shows where the ground draws nothing."""
    bounds = Element("Object", markers("LeftBottom", (zone.view[:2] for zone in zones)),
                     markers("RightTop", (zone.view[2:] for zone in zones)), name="CameraBounds")
    corners = lambda name: ", ".join(f"{name}/Point{i}" for i in range(len(zones)))
    return [bounds, Element("Camera", name="Main Camera", size=13, position=zones[0].focus,
                            with_="CameraMoveController", leftBottom=corners("LeftBottom"),
                            rightTop=corners("RightTop"),
                            **({"background": background} if background else {}))]


def cars(zones):
    """The traffic: a car down each lane of each zone in turn, from out of view to out of view."""
    starts, ends = [], []
    for zone in zones:
        for westward in (False, True):
            corners = zone.lane(westward)
            starts.append(corners[0])
            ends.append(corners[-1])
    marks = [Element("Object", name=f"Start{i}", position=point) for i, point in enumerate(starts)]
    marks += [Element("Object", name=f"End{i}", position=point) for i, point in enumerate(ends)]
    return Element("EnvCarManager", marks, name="EnvCars",
                   starts=", ".join(f"Start{i}" for i in range(len(starts))),
                   ends=", ".join(f"End{i}" for i in range(len(ends))))


def canvases():
    return [Element("Include", path=f"Prefabs/UI/{name}")
            for name in ("UILvRoot", "ToppestUIRoot", "ToastUI", "MainUI")]


def landlord(zone):
    """The landlord waits on the first street's pavement, beside where the new tenants are set down,
    and says his piece when he is tapped; his bubbles and hints follow him."""
    figure = Element("LandlordStateData", Element("Object", name="emotion", position=(0, 4.4)),
                     with_="SkeletonAnimation BoxCollider", name="Landlord",
                     rig="Rigs/People/Landlord", animation="huxi", layer="Floor0",
                     order=STREET_ORDER, size="1.6 4", offset="0 2",
                     position=zone.street_at(zone.stop + 7, -6))
    return Element("LandlordTalkingManager", figure, name="LandlordTalking", figure="Landlord")
