"""Keyframes: the short ways to write them, and their value at a time."""

import math

# The eases that a still picture can follow. Any other ease of the game may be named in a clip;
# a still shows it as linear.
_EASES = {
    "InOutSine": lambda t: 0.5 - 0.5 * math.cos(math.pi * t),
    "InQuad": lambda t: t * t,
    "OutQuad": lambda t: t * (2 - t),
    "Step": lambda t: 0,
}


def number(value):
    return f"{round(value, 4) + 0.0:g}"


def cycle(*values):
    """Evenly spaced values that come back to the first, for a clip that loops."""
    return [*values, values[0]]


def route(points, speed, start=0):
    """Keys for a "move" through the points at a steady speed; the last key is its length."""
    keys, time = {start: points[0]}, start
    for here, there in zip(points, points[1:]):
        time += math.dist(here, there) / speed
        keys[time] = there
    return keys


class Keys:
    """A value over a clip: a constant, a list spread evenly over it, or {seconds: value}.

    Wrap one in Keys(values, ease) to give it another ease than its clip's.
    """

    def __init__(self, values, ease=None):
        self.values = values
        self.ease = ease

    def timed(self, length):
        if isinstance(self.values, dict):
            return sorted(self.values.items())
        if isinstance(self.values, list):
            steps = max(len(self.values) - 1, 1)
            return [(length * i / steps, value) for i, value in enumerate(self.values)]
        return [(0, self.values)]


def curve_text(keys, ease):
    texts = [f"{number(time)} {number(value)}" for time, value in keys]
    if len(texts) > 1:
        texts[0] += f" {ease}"
    return ", ".join(texts)


def value_at(keys, ease, time):
    if time <= keys[0][0]:
        return keys[0][1]
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if time < end:
            share = _EASES.get(ease, lambda t: t)((time - start) / (end - start))
            return first + (second - first) * share
    return keys[-1][1]


def latest(keys, time, default):
    """The value of the last key that is not later than `time`."""
    return next((value for start, value in reversed(keys) if start <= time), default)
