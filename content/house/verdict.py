"""What the client feels as the verdict goes, drawn over the figure in the verdict panel.

"DFW_bq2_tx" floats hearts and sparkles up beside a pleased client's head; "DFW_bq3_tx" puts a
small rain cloud and a bead of sweat over a let-down one. Each plays once, and ends faded out."""

from drawing import circle, group, path, star
from rigs import Rig

HEART, HEART_LIGHT = "#F0607A", "#FFB3C1"
SPARK = "#FFD24A"
CLOUD, CLOUD_SHADE, RAIN = "#9AA6B4", "#7E8A99", "#6FB3E8"
SWEAT = "#8FD0F5"


def _heart(size):
    s = size / 24
    shape = path("M0 10C-16 -2 -14 -20 0 -10C14 -20 16 -2 0 10Z", HEART, width=3)
    shine = circle(-6, -8, 3.4, HEART_LIGHT, stroke=None)
    return group(shape, shine).scale(s, s)


def _spark(size):
    return star(0, 0, size, SPARK, points=4, inner=0.36, width=2.5)


def _cloud():
    puffs = [(-26, 4, 18), (-6, -8, 24), (20, 0, 20), (36, 10, 12)]
    shade = group(*[circle(x + 2, y + 6, r, CLOUD_SHADE, stroke=None) for x, y, r in puffs])
    body = group(*[circle(x, y, r, CLOUD, stroke=None) for x, y, r in puffs])
    drops = group(*[path(f"M{x} 30Q{x - 4} 38 {x} 42Q{x + 4} 38 {x} 30Z", RAIN, width=2)
                    for x in (-18, 2, 22)])
    return group(drops, shade, body)


def _sweat():
    return path("M0 -14Q-12 4 0 10Q12 4 0 -14Z", SWEAT, width=2.5)


# (name, drawing, where it starts in world units beside the head, how far it rises, when it starts)
HEARTS = [("heart1", _heart(34), (-0.62, 2.05), 0.7, 0.0),
          ("heart2", _heart(26), (0.58, 2.25), 0.8, 0.18),
          ("heart3", _heart(20), (-0.2, 2.55), 0.6, 0.34)]
SPARKS = [("spark1", _spark(16), (0.75, 1.7), 0.3, 0.08),
          ("spark2", _spark(12), (-0.85, 2.5), 0.25, 0.3)]


def mood_rig():
    rig = Rig("Rigs/UI/ClientMood")
    for name, drawing, at, _rise, _start in HEARTS + SPARKS:
        rig.part(name, drawing, at=at, hidden=True)
    rig.part("cloud", _cloud(), at=(0.15, 2.7), hidden=True)
    rig.part("sweat", _sweat(), at=(0.55, 2.05), hidden=True)

    pleased = {}
    for name, _drawing, _at, rise, start in HEARTS + SPARKS:
        pleased[f"{name}.show"] = {0: "main"}
        pleased[f"{name}.alpha"] = {0: 0, start: 0, start + 0.12: 1, start + 0.8: 1, 1.4: 0}
        pleased[f"{name}.y"] = {0: 0, start: 0, 1.4: rise}
        pleased[f"{name}.scale"] = {0: 0.3, start: 0.3, start + 0.2: 1.15, start + 0.35: 1}
    rig.clip("DFW_bq2_tx", 1.4, pleased)

    rig.clip("DFW_bq3_tx", 1.4, {
        "cloud.show": {0: "main"}, "sweat.show": {0: "main"},
        "cloud.alpha": {0: 0, 0.15: 1, 1.1: 1, 1.4: 0},
        "cloud.x": {0: 0, 0.3: -0.06, 0.45: 0.06, 0.6: -0.04, 0.75: 0},
        "cloud.scale": {0: 0.6, 0.2: 1.05, 0.3: 1},
        "sweat.alpha": {0: 0, 0.2: 0, 0.3: 1, 1.0: 1, 1.3: 0},
        "sweat.y": {0: 0, 0.3: 0, 1.3: -0.3}})
    return rig


def build(out):
    mood_rig().write(out)
