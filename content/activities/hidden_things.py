"""The hidden things that a hunting task asks the player to find: rubber ducks bobbing on the
first district's ponds and fountains. Each list's order is fixed, for bit i of the kind's saved
flags is thing i, and each thing says the district it stands in."""

from districts.plan import STREET_ORDER
from drawing import Picture, circle, ellipse, group, path, polygon
from drawing.palette import GOLD, INK, WHITE
from markup import Element

DUCK_YELLOW, BEAK = "#FFD84A", "#F28C38"

# Kind 1: the first district's ducks, in world units.
DISTRICT1_DUCKS = ((-47.2, -39.2), (-45.2, -40.4), (-15.4, -25.2), (44.6, 43.4), (-18.6, 93.4))


def duck():
    """A rubber duck afloat, 90 picture units long, its waterline at the origin."""
    body = path("M -44 -10 C -46 -38 -8 -40 4 -30 L 30 -32 C 48 -30 46 -6 30 0 L -36 0 "
                "C -42 -2 -44 -6 -44 -10 Z", DUCK_YELLOW)
    head = circle(-18, -52, 22, DUCK_YELLOW)
    beak = polygon([(-38, -52), (-54, -46), (-38, -42)], BEAK, r=3)
    eye = group(circle(-22, -58, 5, INK, stroke=None), circle(-23.5, -59.5, 1.6, WHITE, stroke=None))
    wing = path("M 2 -22 C 10 -30 24 -26 26 -16 C 16 -12 6 -14 2 -22 Z", GOLD)
    ripple = ellipse(0, 2, 52, 8, WHITE, stroke=None, opacity=0.6)
    return group(ripple, body, wing, head, beak, eye)


def _list(kind, district, sprite, places):
    root = Element("Object", name=f"ActivityScene{kind}Obj", with_="ActivitySceneObjItemList")
    for index, (x, y) in enumerate(places):
        root.add("SpriteRenderer", name=f"Thing{index}", sprite=sprite, position=f"{x} {y}",
                 layer="Floor0", order=STREET_ORDER + 2, scene=district,
                 with_="ActivitySceneObjItem BoxCollider", size="1.1 0.9", offset="0 0.3",
                 priority=2)
    return root


def build(out):
    out.picture("Common/Activity/SceneObj/Duck", Picture(duck(), pivot=(0, 0)))
    out.template("Prefabs/SceneObj/ActivityScene1Obj",
                 _list(1, 1, "Common/Activity/SceneObj/Duck", DISTRICT1_DUCKS))
