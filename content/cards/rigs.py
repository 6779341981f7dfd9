"""The cards' rigs: the pack that bursts open, the rays behind it, a duplicate turning into points,
a card assembling, and the fragment that an exchange reveals. Drawings are in canvas units."""

from art.ui.finish import lit, sparkle
from art.ui.prizes import PACK_COLORS, card_pack
from drawing import arc, circle, group, polygon, rect, star, tint
from drawing.palette import COIN, PURPLE, WHITE, YELLOW
from rigs import Keys, Rig

PACK = "Rigs/Cards/Pack"
BURST = "Rigs/Cards/Burst"
CONVERT = "Rigs/Cards/Convert"
CONVERT_BURST = "Rigs/Cards/ConvertBurst"
ASSEMBLE = "Rigs/Cards/Assemble"
REVEAL = "Rigs/Cards/Reveal"


def _rays(color, count=12, reach=300):
    return group(*(polygon([(0, 0), (reach, -28), (reach, 28)], color, stroke=None).rotate(
        360 * i / count) for i in range(count))).fade(0.55)


def _glow(color, radius):
    return group(circle(0, 0, radius, tint(color, 0.5), stroke=None).fade(0.5),
                 circle(0, 0, radius * 0.6, tint(color, 0.75), stroke=None).fade(0.7))


# An opening: the pack shakes, tears open and lets two fragments out ("pingtu" as each leaves).
def _opening(rig, name, shakes, length):
    shake = {0: 0}
    for i in range(shakes):
        shake[0.1 + i * 0.12] = 6 if i % 2 else -6
    shake[0.1 + shakes * 0.12] = 0
    torn = 0.1 + shakes * 0.12
    rig.clip(name, length, {
        "pack.rotate": Keys(shake, "InOutSine"),
        "pack.scale": {0: 0.6, 0.1: 1, torn: 1.08, torn + 0.15: 1.2, length: 0},
        "pack.alpha": {0: 1, torn + 0.15: 1, length: 0},
        "flash.scale": {0: 0, torn: 0, torn + 0.2: 1.4, length: 0.2},
        "flash.alpha": {0: 0, torn: 1, length: 0}},
             events=[(torn + 0.1, "pingtu"), (length - 0.05, "pingtu")])


def pack_rig():
    rig = Rig(PACK)
    rig.part("flash", _glow(YELLOW, 160))
    rig.part("pack", None)
    for stars in range(1, 6):
        rig.skin(str(stars), {"pack": card_pack(stars).scale(2.6), "flash": _glow(PACK_COLORS[stars - 1], 170)})
    for name, shakes, length in (("chaibao1", 3, 1.3), ("chaibao2", 4, 1.5), ("chaibao3", 5, 1.7),
                                 ("chaibao4", 7, 2.0)):
        _opening(rig, name, shakes, length)
    # The results: the light settles, breathes, and fades as the player goes on.
    rig.clip("jiesuan_rc", 0.4, {"pack.alpha": 0, "flash.scale": [0, 1.6], "flash.alpha": [0, 0.8]},
             ease="OutQuad")
    rig.clip("jiesuan_xh", 0.8, {"pack.alpha": 0, "flash.scale": [1.6, 1.7, 1.6], "flash.alpha": 0.8})
    rig.clip("jiesuan_tc", 0.3, {"pack.alpha": 0, "flash.alpha": [0.8, 0], "flash.scale": [1.6, 2]})
    return rig


def burst_rig():
    rig = Rig(BURST)
    rig.part("rays", {"warm": _rays(YELLOW), "gold": _rays(COIN, 16, 380)})
    rig.clip("chaibao_up1", 1.3, {"rays.show": {0: "warm"}, "rays.rotate": [0, -60],
                                  "rays.scale": {0: 0.2, 0.5: 1, 1.3: 1.1},
                                  "rays.alpha": {0: 0, 0.3: 1, 1.3: 0.6}})
    rig.clip("chaibao_up2", 2.0, {"rays.show": {0: "gold"}, "rays.rotate": [0, -120],
                                  "rays.scale": {0: 0.2, 0.6: 1.2, 2.0: 1.3},
                                  "rays.alpha": {0: 0, 0.3: 1, 2.0: 0.7}})
    return rig


def convert_rig():
    rig = Rig(CONVERT)
    ring = group(*(arc(0, 0, r, 0, 359, PURPLE, 6) for r in (90, 120)))
    rig.part("ring", ring.fade(0.8))
    rig.clip("zhuanhuan", 1.0, {"ring.rotate": [0, 180], "ring.scale": {0: 0.4, 0.5: 1.1, 1.0: 0.2},
                                "ring.alpha": {0: 0, 0.2: 1, 1.0: 0}})
    return rig


def convert_burst_rig():
    rig = Rig(CONVERT_BURST)
    bits = group(*(sparkle(x, y, 22, COIN) for x, y in ((0, -110), (95, -50), (95, 60), (0, 115),
                                                        (-95, 60), (-95, -50))))
    rig.part("bits", bits)
    rig.part("core", star(0, 0, 60, WHITE, stroke=None))
    rig.clip("zhuanhuan_up", 0.9, {"bits.scale": {0: 0.2, 0.45: 1.2, 0.9: 1.5},
                                   "bits.alpha": {0: 0, 0.3: 1, 0.9: 0},
                                   "core.scale": {0: 0, 0.4: 1.4, 0.6: 0},
                                   "core.alpha": {0: 1, 0.6: 0}}, events=[(0.45, "pingtu")])
    return rig


def assemble_rig():
    rig = Rig(ASSEMBLE)
    rig.part("glow", _glow(COIN, 260))
    rig.part("rays", _rays(YELLOW, 16, 420))
    rig.clip("hecheng", 1.4, {"glow.scale": {0: 0.2, 0.7: 1.3, 1.4: 1}, "glow.alpha": {0: 0, 0.4: 1, 1.4: 0},
                              "rays.rotate": [0, 90], "rays.alpha": {0: 0, 0.5: 1, 1.4: 0}})
    return rig


def reveal_rig():
    rig = Rig(REVEAL)
    rig.part("rays", None)
    rig.part("frame", None)
    for stars in range(1, 6):
        color = PACK_COLORS[stars - 1]
        rig.skin(str(stars), {"rays": _rays(tint(color, 0.3), 12, 340),
                              "frame": lit(rect(-200, -200, 400, 400, tint(color, 0.6), 28), 10)})
    rig.clip("duihuan", 0.9, {"frame.scale": {0: 0, 0.5: 1.1, 0.9: 1}, "rays.scale": [0, 1],
                              "rays.alpha": [0, 1]}, events=[(0.5, "pingtu")], ease="OutQuad")
    rig.clip("duihuan_xh", 0.6, {"rays.rotate": [0, 20], "frame.scale": 1})
    rig.clip("duihuan_tc", 0.3, {"frame.scale": [1, 0], "rays.alpha": [1, 0]}, ease="InQuad")
    return rig


def write_rigs(out):
    for make in (pack_rig, burst_rig, convert_rig, convert_burst_rig, assemble_rig, reveal_rig):
        make().write(out)

