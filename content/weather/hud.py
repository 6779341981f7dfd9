"""The HUD's weather icon, which stands in for the clock's sun and moon in a district with
weather: the sun turns, a light snow drifts and a heavy one pours."""

from drawing import group
from rigs import Rig
from weather import pictures

_FLAKES = [(-22, 0.9), (2, 0.75), (24, 0.85)]  # x in picture units, and size


def weather_rig():
    rig = Rig("Rigs/Hud/Weather")
    rig.part("sun", pictures.sun().scale(0.9))
    rig.part("cloud", {"light": pictures.cloud(pictures.SNOW_CLOUD),
                       "heavy": group(pictures.cloud(pictures.HEAVY_CLOUD),
                                      pictures.cloud(pictures.SNOW_CLOUD).scale(0.7).move(16, 14))},
             at=(0, 0.14))
    for index, (x, size) in enumerate(_FLAKES):
        rig.part(f"flake{index}", pictures.flake(size), at=(x / 100, -0.22))

    hidden = {f"flake{index}.show": [None] for index in range(len(_FLAKES))}
    rig.clip("sunny", 6, {"sun.rotate": [0, -360], "cloud.show": [None], **hidden}, ease="Linear")
    rig.clip("snow1", 2.4, {"sun.show": [None], "cloud.show": ["light"], "cloud.y": [0, 0.02, 0],
                            **_falling(2.4, count=2, drop=0.26)})
    rig.clip("snow2", 1.2, {"sun.show": [None], "cloud.show": ["heavy"], "cloud.x": [0, 0.02, 0],
                            **_falling(1.2, count=3, drop=0.3)})
    return rig


def _falling(length, count, drop):
    """Each flake falls and fades in turn; those beyond `count` stay hidden."""
    tracks = {}
    for index in range(len(_FLAKES)):
        name = f"flake{index}"
        if index >= count:
            tracks[f"{name}.show"] = [None]
            continue
        start = length * index / count
        tracks[f"{name}.y"] = {0: 0, start: 0, length: -drop} if start else {0: 0, length: -drop}
        tracks[f"{name}.alpha"] = {0: 1, length * 0.7: 1, length: 0}
    return tracks


def build(out):
    weather_rig().write(out)
