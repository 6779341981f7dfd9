"""The pictures of Sunset Bay's streets, by name under Scene3/Scenery/: lanterns, palms, beach
umbrellas and huts, the lifeguard's tower, moored dinghies, buoys, gulls, and the lights that some
of them show at night."""

from art import bay, scenery, seaside, structures
from district3 import plan
from drawing import Gradient, Picture, circle, clip, group, polygon, rect, shade
from drawing.palette import RED, TEAL, WHITE, YELLOW

PREFIX = "Scene3/Scenery"
LAMP_LIGHT = "LanternGlow"
HOUSE_LIGHTS = 2  # Ways each house up the hill has its windows lit at night.
# What shines at night on the beach, by the thing that shines.
GLOWS = {"Bonfire": "BonfireGlow", **{f"Hut{name}": "HutGlow" for name in
                                       ("Coral", "Mint", "Sky", "Butter")}}

UMBRELLAS = {"Red": (RED, WHITE), "Teal": (TEAL, WHITE), "Sun": ("#F5A623", "#FFF4D6")}
HUTS = {"Coral": "#F08A6C", "Mint": "#8FD3B6", "Sky": "#7DBBE0", "Butter": "#F6D57A"}
# Cottages up the hill, where no block stands: (name, width, depth, storeys, wall, roof).
HILLSIDE = (
    ("Cottage", 5, 4, 1, "#F6E7CF", "#C8553D"),
    ("Villa", 7, 5, 2, "#FFFFFF", "#2F6E8F"),
    ("Boathouse", 6, 5, 1, "#DDEFE6", "#D9824B"),
    ("Shack", 4, 4, 1, "#F9DDD2", "#3C9AA8"),
)


def _dune_grass():
    """A tuft of marram grass in the sand."""
    return group([polygon([(x - 4, 0), (x + lean, -h), (x + 4, 0)], shade(bay.PALM, light),
                          width=1.4)
                  for x, lean, h, light in ((-14, -10, 46, 0.9), (-4, -2, 60, 1),
                                            (6, 8, 52, 0.95), (14, 16, 38, 0.85))])


def pictures():
    """Every picture, by name."""
    made = {
        "Lantern": bay.lantern_post, LAMP_LIGHT: bay.lantern_glow,
        "Bench": scenery.bench, "Bin": lambda: scenery.litter_bin(bay.DEEP_SEA),
        "Palm": lambda: bay.palm(1), "PalmLeft": lambda: bay.palm(-1, 340),
        "PalmSmall": lambda: bay.palm(1, 220, shade(bay.PALM, 0.92)),
        "Lifeguard": bay.lifeguard_tower, "Buoy": bay.buoy, "BuoyYellow": lambda: bay.buoy(YELLOW),
        "Gull": bay.seagull, "Grass": _dune_grass,
        "MooringLocked": bay.locked_mooring,
        "Dinghy": lambda: bay.dinghy("left"), "DinghyRed": lambda: bay.dinghy("back_left", RED,
                                                                                WHITE),
        "Stop": lambda: structures_stop(),
        "Station": lambda: bay.beach_hut("#7DBBE0", bay.DEEP_SEA),
        "Reflection": bay.sun_reflection,
        # On the quays, in the gardens and on the beach.
        "FishCrates": lambda: seaside.fish_crates().scale(1.25),
        "Barrels": lambda: seaside.barrels().scale(1.25),
        "LobsterPots": lambda: seaside.lobster_pots().scale(1.25),
        "NetRack": lambda: seaside.net_rack().scale(1.25),
        "PotPink": lambda: seaside.flower_pot().scale(1.3),
        "PotRed": lambda: seaside.flower_pot("#E8433B").scale(1.3),
        "PotWhite": lambda: seaside.flower_pot(WHITE, "#5E9E5A").scale(1.3),
        "Agave": lambda: seaside.agave().scale(1.3),
        "Hibiscus": seaside.hibiscus, "GrassPatch": seaside.beach_grass_patch,
        "TowelRed": seaside.towel, "TowelTeal": lambda: seaside.towel(TEAL, "#FFF4D6"),
        "TowelSun": lambda: seaside.towel("#F5A623", WHITE),
        "Sunbather": seaside.sunbather,
        "SunbatherTeal": lambda: seaside.sunbather(TEAL, "#E8433B", "#C98E62", "#2B2B2B"),
        "DeckChair": seaside.deck_chair, "DeckChairCoral": lambda: seaside.deck_chair("#F08A6C"),
        "Sandcastle": lambda: seaside.sandcastle().scale(1.4),
        "BeachBall": lambda: seaside.beach_ball().scale(1.4),
        "VolleyballNet": seaside.volleyball_net, "Surfboards": seaside.surfboards,
        "Kayak": seaside.kayak, "KayakTeal": lambda: seaside.kayak(TEAL),
        "Shells": lambda: seaside.beach_sand().scale(1.5),
        "Bonfire": lambda: seaside.bonfire().scale(1.4),
        "Kite": seaside.kite, "KiteBlue": lambda: seaside.kite("#2F80C8"),
        "Swimmer": seaside.swimmer, "SwimmerYellow": lambda: seaside.swimmer(YELLOW),
        "Rock": lambda: scenery.rock().scale(0.8),
        "MooringPost": lambda: seaside.mooring_post().scale(1.4),
        "BonfireGlow": lambda: seaside.bonfire_glow().scale(1.4), "HutGlow": seaside.hut_glow,
    }
    for name, (color, stripe) in UMBRELLAS.items():
        made[f"Umbrella{name}"] = lambda c=color, s=stripe: bay.beach_umbrella(c, s)
    for name, color in HUTS.items():
        made[f"Hut{name}"] = lambda c=color: bay.beach_hut(c)
    for name, width, depth, count, wall, roof in HILLSIDE:
        made[f"House{name}"] = lambda a=(width, depth, count, wall, roof): structures.house(*a)
        for seed in range(HOUSE_LIGHTS):
            made[f"House{name}Lights{seed}"] = (
                lambda a=(width, depth, count, seed): seaside.house_lights(*a))
    return made


def structures_stop():
    """The ferry stop where tenants step ashore: a post with the ferry's sign."""
    return group(rect(-6, -220, 12, 220, bay.DRIFTWOOD, 3),
                 circle(0, -236, 34, WHITE, width=3), circle(0, -236, 24, bay.DEEP_SEA,
                                                             stroke=None),
                 polygon([(-14, -228), (14, -228), (8, -218), (-8, -218)], WHITE, stroke=None),
                 rect(-2, -256, 4, 26, WHITE, stroke=None))


def _next_zone():
    """The overview's card for the next zone: cottages and palms against the sunset over the sea."""
    frame = rect(0, 0, 900, 240, Gradient("#FFB36B", "#E8607A"), 26, stroke=None)
    sun = circle(450, 170, 70, "#FFE29A", stroke=None)
    sea = rect(0, 170, 900, 80, Gradient(bay.SEA, bay.DEEP_SEA), stroke=None)
    houses = [structures.house(width, depth, count, wall, roof).fit(x, 200 - h, 130, h)
              for x, h, (_, width, depth, count, wall, roof) in zip(
                  (120, 300, 560, 700), (90, 120, 100, 80), HILLSIDE)]
    palms = [bay.palm(lean).fit(x, 40, 90, 170) for x, lean in ((30, 1), (440, -1), (820, 1))]
    shine = bay.sun_reflection().fit(380, 190, 140, 40)
    return Picture(group(frame, clip(group(sun, sea, shine, houses, palms), frame)), (900, 240))


def build(out):
    for name, draw in pictures().items():
        out.picture(f"{PREFIX}/{name}", draw())
    out.picture(f"Scene{plan.DISTRICT}/NextZone", _next_zone())
