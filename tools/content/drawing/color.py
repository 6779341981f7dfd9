"""Colours are "#RRGGBB" strings."""

import colorsys
from functools import lru_cache
from typing import NamedTuple


class Gradient(NamedTuple):
    """A fill that runs from the top of a shape to its bottom, or from its centre outwards."""

    start: str
    end: str
    radial: bool = False
    end_opacity: float = 1


def _channels(color):
    if len(color) != 7 or color[0] != "#":
        raise ValueError(f"'{color}' is not a colour of the form #RRGGBB")
    return [int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _color(channels):
    return "#" + "".join(f"{round(min(max(value, 0), 1) * 255):02X}" for value in channels)


@lru_cache(maxsize=None)
def shade(color, light):
    """The colour with this share of its light. Shadows gain a little saturation, to stay warm."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(color))
    if saturation < 0.01:
        hue = 0.62  # White has cool shadows.
    elif 0.08 < hue < 0.18:
        hue -= (hue - 0.08) * min(1, 2 * (1 - light))  # Darkened yellow would look green.
        saturation += (1 - light) * 0.35 * (1 - saturation)  # And cream would look grey.
    saturation = min(max(saturation + (1 - light) * (0.2 + 0.3 * saturation), 0), 1)
    return _color(colorsys.hsv_to_rgb(hue, saturation, min(value * light, 1)))


@lru_cache(maxsize=None)
def mix(first, second, amount=0.5):
    return _color(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def tint(color, amount=0.5):
    """The colour moved towards white."""
    return mix(color, "#FFFFFF", amount)
