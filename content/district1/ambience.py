"""The life of the street: cars on their routes, lamps that light at night, and the dressing that
follows the zones as they open."""

from art import traffic
from district1 import plan
from district1.ground import HALF, PAVEMENT
from districts.plan import STREET_ORDER
from districts.scene import cars
from drawing import Picture
from markup import Element
from rigs import Rig

CAR_SPEED = 7  # World units a second.
CAR_ORDER = 20
HEADINGS = {"pao": "left", "pao_b": "back_left", "huxi": "left"}


def _car_rig(kind):
    rig = Rig(f"Rigs/Vehicles/{kind}")
    rig.bone("car")
    rig.slot("body", "car", shown="left")
    _, paints = traffic.CARS[kind]
    for skin, paint in enumerate(paints, 1):
        rig.skin(skin, {"body": {heading: traffic.car_pictures(kind, heading, paint)
                                 for heading in ("left", "back_left")}})
    for clip, heading in HEADINGS.items():
        rig.clip(clip, 1, {"body.show": {0: heading}, "car.y": {0: 0, 0.5: 0.03, 1: 0}})
    return rig


def _car_template(kind):
    return Element(
        "EnvCarStateData",
        Element("SkeletonAnimation",
                Element("SpriteRenderer", name="Light", sprite="Scene1/Traffic/HeadLight",
                        layer="Floor0", order=CAR_ORDER + 1, lit=False),
                name="Body", rig=f"Rigs/Vehicles/{kind}", skin="1", animation="huxi",
                layer="Floor0", order=CAR_ORDER),
        speed=CAR_SPEED)


def cars_object():
    return cars(plan.ZONES)


def _piece(name, picture, position, **more):
    return Element("SpriteRenderer", name=name, sprite=f"Scene1/Traffic/{picture}",
                   position=position, layer="Floor0", order=STREET_ORDER, **more)


def _bunting(zone, x, name):
    """Flags across a zone's street, on a parent that the dressing parks while the zone is shut."""
    far = zone.street_at(x, -HALF - PAVEMENT + 1)
    return Element("Object", _piece("Flags", "Bunting", far), name=name)


def env_object():
    """The pieces that follow the zones, and what says which is which."""
    second, third = plan.ZONES[1], plan.ZONES[2]
    block_at = third.street_at(0, 3)
    return Element(
        "EnvManager",
        _bunting(second, -30, "Zone2Slots"), _bunting(second, 30, "Zone2PublicSlots"),
        _bunting(third, 6, "Zone3Buildings"), _bunting(third, -26, "Zone3FacilitySlots"),
        _piece("Zone3Lock", "RoadBlock", block_at),
        Element("Object", _bunting(third, -40, "Gate"), name="Zone3Unlock"),
        name="Env", Zone2SlotTrans="Zone2Slots", Zone2PublicSlotTrans="Zone2PublicSlots",
        Zone3BuildingTrans="Zone3Buildings", Zone3FacilitySlotTrans="Zone3FacilitySlots",
        Zone3Lock="Zone3Lock", Zone3Unlock="Zone3Unlock", Zone3Light="Lamps/Zone3")


def build(out):
    out.picture("Scene1/Traffic/HeadLight", traffic.headlight())
    out.picture("Scene1/Traffic/RoadBlock", traffic.road_block())
    out.picture("Scene1/Traffic/Bunting", traffic.bunting())
    for kind in traffic.CARS:
        _car_rig(kind).write(out)
        out.template(f"Prefabs/EnvCar/{kind}", _car_template(kind))
