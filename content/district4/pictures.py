"""The pictures of Winter Valley's streets, by name under Scene4/Scenery/: lanterns, pines, snowmen,
log piles, sledges, benches under snow, the bus stops, chalets up the slopes, and the lights that
some of them show at night."""

from art import scenery, valley
from district4 import plan
from drawing import Gradient, Picture, circle, clip, group, path, rect
from drawing.palette import RED

PREFIX = "Scene4/Scenery"
LAMP_LIGHT = "LanternGlow"
WINDOW_LIGHT = "WindowGlow"

HOUSE_LIGHTS = 3  # Ways of lighting each house's windows, so that neighbours differ.
# Chalets up the slopes, where no block stands: (name, width, depth, storeys, wall, trim).
HILLSIDE = (
    ("Chalet", 5, 4, 1, valley.TIMBER, "#F4F8FC"),
    ("Lodge", 7, 5, 2, "#A0674A", "#2F6B52"),
    ("Cabin", 4, 4, 1, valley.TIMBER_DARK, "#B5533C"),
    ("Barn", 6, 5, 1, "#B5533C", "#F4F8FC"),
)


# What glows at night, and its light's picture.
GLOWS = {"Brazier": "BrazierGlow"}


def house_light(name, i):
    """The picture of the lit windows of a house on the slopes, the i-th of them."""
    return "ChapelLights" if name == "HouseChapel" else f"{name}Lights{i % HOUSE_LIGHTS}"


def _snowy_bench():
    return group(scenery.bench(), path("M-52 -52Q0 -62 52 -52L48 -46Q0 -54 -48 -46Z",
                                       valley.SNOW, width=1))


def pictures():
    """Every picture, by name."""
    made = {
        "Lantern": valley.lantern_post, LAMP_LIGHT: valley.lantern_glow,
        WINDOW_LIGHT: valley.window_glow,
        "Bench": _snowy_bench, "Bin": lambda: scenery.litter_bin(valley.PINE),
        "Pine": valley.pine, "PineTall": lambda: valley.pine(1.3),
        "PineSmall": lambda: valley.pine(0.7, valley.PINE_DARK),
        "Snowman": valley.snowman, "SnowmanBlue": lambda: valley.snowman("#2E86DE"),
        "LogPile": valley.log_pile, "Sledge": valley.sledge,
        "SledgeBlue": lambda: valley.sledge("#2E86DE"), "SkiRack": valley.ski_rack,
        "Drift": valley.snow_bank, "Stop": valley.bus_stop,
        "Shrub": valley.shrub, "ShrubSmall": lambda: valley.shrub(0.7, valley.PINE_DARK),
        "Planter": valley.planter,
        "Station": lambda: valley.chalet(3, 3, 1, valley.STONE, RED),
        "Sheen": valley.frozen_pond_sheen, "Puddle": valley.frozen_puddle,
        "Skaters": valley.skaters, "LoneSkater": valley.lone_skater,
        "Sledgers": valley.sledgers, "SnowballFight": valley.snowball_fight,
        "Brazier": valley.brazier, "BrazierGlow": valley.brazier_glow,
        "FenceLeft": lambda: valley.fence(4), "FenceRight": lambda: valley.fence(4, "right"),
        "HouseChapel": valley.chapel, "ChapelLights": valley.chapel_lights,
    }
    for name, width, depth, count, wall, trim in HILLSIDE:
        made[f"House{name}"] = lambda a=(width, depth, count, wall, trim): valley.chalet(*a)
        for seed in range(HOUSE_LIGHTS):
            made[f"House{name}Lights{seed}"] = (
                lambda a=(width, depth, count, seed): valley.chalet_lights(*a))
    return made


def _next_zone():
    """The overview's card for the next zone: pines and chalets under snow at dusk."""
    frame = rect(0, 0, 900, 240, Gradient("#3B4C7A", "#9DB4DC"), 26, stroke=None)
    land = path("M0 172Q300 136 450 166T900 158V240H0Z", valley.SNOW, stroke=None)
    stars = [circle(x, y, 2.6, "#FFFFFF", stroke=None, opacity=0.85)
             for x, y in ((110, 36), (290, 22), (520, 58), (700, 30), (840, 52), (420, 44))]
    houses = [valley.chalet(width, depth, count, wall, trim).fit(x, 200 - h, 130, h)
              for x, h, (_, width, depth, count, wall, trim) in zip(
                  (150, 320, 560, 700), (90, 120, 100, 80), HILLSIDE)]
    pines = [valley.pine(1).fit(x, 60, 80, 160) for x in (30, 460, 820)]
    return Picture(group(frame, clip(group(stars, land, houses, pines), frame)), (900, 240))


def build(out):
    for name, draw in pictures().items():
        out.picture(f"{PREFIX}/{name}", draw())
    out.picture(f"Scene{plan.DISTRICT}/NextZone", _next_zone())
