"""The valley's dressing (`Env4Manager` on "Env4"), which shows whole from the start; its weather
(`WeatherSystemManager` on "Weather") and the snow that falls on snowy days; and the lots where each
zone's delivery centre stands ("DeliveryCenterObject"): one to a zone, each with its "Center", the
part that a tap or the guide finds, at the lot's middle."""

from district4 import plan
from districts.plan import moved
from markup import Element


def env_object():
    return Element("Env4Manager", name="Env4")


# Where the snow is born, from the camera: two bands, one above the other, so that the flakes of
# the first reach the middle of the screen and those of the second its foot. They fall where they
# are born, so the snow stays over the ground as the camera moves. Sparse: each flake is drawn
# every frame (docs/performance.md).
SNOW_BANDS = ((0, 0), (0, -13))


def weather_object():
    return Element("Object", name="Weather", with_="WeatherSystemManager")


def snow_objects():
    """The light and the heavy snow, to go under the camera."""
    return [Element("Object", Element("Include", path="Prefabs/Weather/Flurries", name="Light"),
                    Element("Include", path="Prefabs/Weather/Snow", name="Heavy"),
                    name=f"Snow{i}", position=at) for i, at in enumerate(SNOW_BANDS)]


def delivery_object():
    centres = Element("Object", name="DeliveryCenterManager", with_="DeliveryCenterManager")
    for number, (corner, width, depth) in enumerate(plan.DELIVERY_LOTS, 1):
        # The depot's pivot is its building's far corner: the building stands at the back of the
        # lot, and its couriers and scooters in front.
        at = moved(corner, width / 2 - 3.5, 1.5)
        centres.add("Include", path=f"Prefabs/Delivery/DeliveryCenter{number}",
                    name=f"DeliveryCenter{number}", position=at)
    return Element("Object", centres, name="DeliveryCenterObject")
