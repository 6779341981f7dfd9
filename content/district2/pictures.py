"""The pictures of Neon Heights' streets, by name under Scene2/Scenery/: street furniture, greenery,
the towers of the skyline, and the lights that each of them shows at night."""

from art import city, scenery
from district2 import plan
from drawing import Gradient, Picture, circle, clip, ellipse, group, rect, shade, tint
from drawing.palette import LEAF, WHITE

PREFIX = "Scene2/Scenery"

NEON = {"Pink": "#FF5FA2", "Cyan": "#40E0FF", "Gold": "#FFD23F", "Violet": "#B07CFF",
        "Lime": "#9CFF57"}
# Signs that say what the street offers: (name, symbol, colour).
SIGNS = (("Star", "star", "Pink"), ("Cocktail", "glass", "Cyan"), ("Note", "note", "Violet"),
         ("Heart", "heart", "Pink"), ("Noodles", "bowl", "Gold"), ("Moon", "moon", "Lime"))
CARTS = {"Skewers": ("#E8553E", "#F2E6D0"), "Dumplings": ("#2FA6A0", "#F4EBDD"),
         "Crepes": ("#F2A03D", "#FFF3DC")}
BILLBOARDS = {"Drink": ("drink", "#FF7A59"), "Phone": ("phone", "#5B7CFA"),
              "Film": ("film", "#2B2E3D")}
# The towers of the skyline: (name, width, depth, height, wall, glass, crown).
SKYLINE = (
    ("Slab", 8, 6, 14, "#D5DAE4", "#7C9CCB", "#40E0FF"),
    ("Needle", 5, 5, 22, "#C9CFDC", "#5E79B5", "#FF5FA2"),
    ("Block", 9, 8, 10, "#E3DDD3", "#8AA9C9", None),
    ("Spire", 6, 6, 26, "#B9C2D6", "#4C6AA8", "#FFD23F"),
    ("Mid", 7, 7, 17, "#DCD4E6", "#8C7CC2", "#B07CFF"),
)
LAMP_LIGHT = "LampGlow"


def _lawn(color):
    """A patch of grass where the city leaves a gap."""
    return group(ellipse(0, 0, 300, 132, shade(color, 0.92), stroke=None),
                 ellipse(0, -6, 288, 122, color, stroke=None),
                 ellipse(240, 60, 170, 76, color, stroke=None))


def pictures():
    """Every picture, by name."""
    made = {
        "Lamp": city.city_lamp, LAMP_LIGHT: city.city_lamp_glow, "BikeRack": city.bike_rack,
        "Bollard": city.bollard, "Bench": scenery.bench, "Bin": lambda: scenery.litter_bin(
            "#5A6DA8"), "TramStop": city.tram_stop,
        "Station": lambda: city.tram_stop(4),
        "Planter": lambda: city.planter(LEAF), "PlanterPink": lambda: city.planter("#F28DB2"),
        "PlanterDark": lambda: city.planter(shade(LEAF, 0.85)),
        "Plant": lambda: city.plant_yard(plan.POWER_PLANT.width, plan.POWER_PLANT.depth,
                                         plan.POWER_PLANT.pads),
        "Tree": lambda: scenery.tree(shade(LEAF, 0.95), variant=2),
        "Bush": lambda: scenery.bush(tint(LEAF, 0.05)),
        "Lawn": lambda: _lawn("#A9D08A"), "LawnDark": lambda: _lawn("#96C47A"),
        "LawnSmall": lambda: _lawn("#A9D08A").scale(0.5),
    }
    for name, symbol, color in SIGNS:
        made[f"Sign{name}"] = lambda s=symbol, c=NEON[color]: city.neon_sign(s, c)
        made[f"Sign{name}Glow"] = lambda s=symbol, c=NEON[color]: city.neon_glow(s, c)
    for name, (canopy, body) in CARTS.items():
        made[f"Cart{name}"] = lambda a=canopy, b=body: city.food_cart(a, b)
        made[f"Cart{name}Glow"] = lambda a=canopy: city.cart_glow(a)
    for name, (picture, color) in BILLBOARDS.items():
        made[f"Billboard{name}"] = lambda p=picture, c=color: city.billboard(p, c)
    made["BillboardGlow"] = city.billboard_glow
    for name, width, depth, height, wall, glass, crown in SKYLINE:
        made[f"Tower{name}"] = lambda a=(width, depth, height, wall, glass, 1.5, crown): city.tower(*a)
        made[f"Tower{name}Lights"] = lambda a=(width, depth, height), c=crown, n=len(name): (
            city.tower_lights(*a, seed=n, crown=c))
    return made


def _next_zone():
    """The overview's card for the next zone: towers lit against the dusk."""
    frame = rect(0, 0, 900, 240, Gradient("#3B3F7A", "#C86A9A"), 26, stroke=None)
    stars = [circle(x, y, 3, WHITE, stroke=None, opacity=0.8)
             for x, y in ((90, 40), (230, 70), (480, 30), (700, 58), (820, 36), (610, 90))]
    towers = [city.tower(width, depth, height, wall, glass, crown=crown).fit(x, 236 - h, 150, h)
              for x, h, (_, width, depth, height, wall, glass, crown) in zip(
                  (90, 250, 420, 560, 720), (150, 215, 130, 225, 180), SKYLINE)]
    street = rect(0, 212, 900, 40, "#4A4F6A", stroke=None)
    return Picture(group(frame, clip(group(stars, towers, street), frame)), (900, 240))


def build(out):
    for name, draw in pictures().items():
        out.picture(f"{PREFIX}/{name}", draw())
    out.picture(f"Scene{plan.DISTRICT}/NextZone", _next_zone())


