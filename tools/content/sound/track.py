"""A timeline on which a recipe places its waves."""

import math
import random
from array import array
from functools import lru_cache
from operator import mul

from sound.instruments import note_number
from sound.waves import RATE, curve, hiss, reverberation, samples_in, tone


# A track is an array: a list of a minute's samples would cost more to allocate than to fill.
def _silence(count):
    return array("d", [0]) * count


def _sum(base, wave, gain):
    return array("d", (a + gain * b for a, b in zip(base, wave)))


@lru_cache(maxsize=4)
def _endless_hiss(hz, q, count):
    overlap = RATE // 4
    wave = hiss(hz, (count + overlap) / RATE, q, seed=hz)
    for i in range(overlap):  # An equal-power cross-fade joins the end to the start.
        angle = math.pi / 2 * i / overlap
        wave[i] = wave[i] * math.sin(angle) + wave[count + i] * math.cos(angle)
    return array("d", wave[:count])


class Track:
    """Grows to hold what is added, or, given a length, is a loop.

    Whatever runs over a loop's end is added to its start, so the seam cannot be heard.
    """

    def __init__(self, seed, loop_seconds=None):
        self.loop_seconds = loop_seconds
        self.samples = _silence(samples_in(loop_seconds or 0))
        self.random = random.Random(seed)

    def add(self, wave, at=0.0, gain=1.0):
        start = samples_in(at)
        if self.loop_seconds:
            start %= len(self.samples)
            room = len(self.samples) - start
            if len(wave) > room:
                self.add(wave[room:], 0, gain)
                wave = wave[:room]
        else:
            self.samples += _silence(start + len(wave) - len(self.samples))
        end = start + len(wave)
        self.samples[start:end] = _sum(self.samples[start:end], wave, gain)

    def notes(self, voice, names, step=0.08, at=0.0, gain=1.0, hold=None):
        """Plays notes `step` seconds apart. "C5+E5" is a chord and "." a rest."""
        for index, chord in enumerate(names.split()):
            for name in chord.split("+") if chord != "." else ():
                self.add(voice(note_number(name), hold or step), at + index * step, gain)

    def repeat(self, wave, count, step, at=0.0, gain=1.0):
        """Plays a wave at a steady pace, never twice equally loud."""
        for index in range(count):
            self.add(wave, at + index * step, gain * self.random.uniform(0.7, 1))

    def scatter(self, make, count, gain=1.0, at=0.0, seconds=None):
        """Spreads `count` waves from `make(random)` unevenly over `seconds`, or the whole loop."""
        slot = (seconds or self.loop_seconds) / count
        for index in range(count):
            when = at + slot * (index + self.random.uniform(0, 0.8))
            self.add(make(self.random), when, gain * self.random.uniform(0.5, 1))

    def bed(self, hz, gain, q=0.7, swell=None):
        """Fills the loop with a band of noise whose volume passes through the levels `swell`."""
        self._fill(_endless_hiss(hz, q, len(self.samples)), gain, swell)

    def drone(self, hz, gain, harmonics=(1, 0.5, 0.2), swell=None):
        """Fills the loop with a hum, tuned so that a whole number of cycles fits."""
        fitted = round(hz * self.loop_seconds) / self.loop_seconds
        self._fill(tone(fitted, self.loop_seconds, harmonics), gain, swell)

    def _fill(self, wave, gain, swell):
        if swell:
            wave = list(map(mul, wave, curve((*swell, swell[0]), len(wave))))
        self.add(wave, 0, gain)

    def in_room(self, seconds, amount, sides):
        """The samples of one or two sides, as heard in a room that rings for `seconds`."""
        tail = samples_in(seconds)
        dry = self.samples if self.loop_seconds else self.samples + _silence(tail)
        lead_in = dry[-tail:] if self.loop_seconds else _silence(0)
        echoes = reverberation(lead_in + dry + dry[:1], seconds)
        return [_sum(dry, wet[len(lead_in) :], amount) for wet in echoes[:sides]]
