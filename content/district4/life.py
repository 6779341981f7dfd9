"""The valley's dressing (`Env4Manager` on "Env4"), which shows whole from the start, and the lots
where each zone's delivery centre stands ("DeliveryCenterObject"): one to a zone, each with its
"Center", the part that a tap or the guide finds, at the lot's middle."""

from district4 import plan
from districts.plan import moved
from markup import Element


def env_object():
    return Element("Env4Manager", name="Env4")


def delivery_object():
    centres = Element("Object", name="DeliveryCenterManager")
    for number, (corner, width, depth) in enumerate(plan.DELIVERY_LOTS, 1):
        middle = moved(corner, width / 2, depth / 2)
        # TODO(DeliveryCenterBuild): the centre's building, staff spots and flag go on this lot.
        centres.add("Object", Element("Object", name="Center", position=middle),
                    name=f"DeliveryCenter{number}")
    return Element("Object", centres, name="DeliveryCenterObject")
