"""Pitched voices, called as `voice(note, seconds)` with a MIDI note, and small drums.

Everything is cached, so a note costs the same whether a tune plays it once or a hundred times.
"""

import re
from functools import lru_cache

from sound.waves import decayed, faded, hiss, mix, scaled, struck, tone

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}

cached = lru_cache(maxsize=None)


def note_number(name):
    """The MIDI number of a note such as "C4" (60) or "Bb5"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return _SEMITONES[match[1]] + _ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def frequency(note):
    return 440 * 2 ** ((note - 69) / 12)


def _ringing(*modes, attack=0.002):
    """A voice that rings out however short the note is written."""
    length = 5 * max(decay for _, _, decay in modes)
    render = cached(lambda note: struck(frequency(note), modes, length, attack, length / 4))
    return lambda note, seconds=0: render(note)


def _damped(*modes, attack=0.004, release=0.14):
    """A voice that is struck or plucked, and damped when the note ends."""
    return cached(
        lambda note, seconds: struck(frequency(note), modes, seconds + release, attack, release)
    )


def _held(*harmonics, attack, release, vibrato=0.0, chorus=0.0):
    """A voice that is blown or bowed. `chorus` doubles it slightly out of tune."""

    @cached
    def render(note, seconds):
        length = seconds + release / 2
        wave = tone(frequency(note), length, harmonics, vibrato)
        if chorus:
            wave = mix(wave, scaled(tone(frequency(note) * (1 + chorus), length, harmonics), 0.5))
        return faded(decayed(wave, 4.0), attack, release)

    return render


marimba = _ringing((1, 1, 0.2), (4, 0.22, 0.04), (9.9, 0.04, 0.012))
kalimba = _ringing((1, 0.9, 0.3), (2, 0.1, 0.12), (5.9, 0.12, 0.025))
music_box = _ringing((1, 0.7, 0.42), (2, 0.16, 0.3), (4, 0.07, 0.14), (6.3, 0.04, 0.04))
bell = _ringing((1, 0.7, 0.36), (2, 0.2, 0.22), (2.76, 0.14, 0.12), (5.4, 0.05, 0.05))
glint = _ringing((1, 0.8, 0.085), (2, 0.16, 0.05), (3.01, 0.07, 0.03))
pizzicato = _ringing((1, 0.8, 0.1), (2, 0.45, 0.07), (3, 0.22, 0.045), (4, 0.1, 0.03), attack=0.005)
steel_pan = _ringing(
    (1, 0.7, 0.26), (2.003, 0.42, 0.2), (3.01, 0.14, 0.12), (4, 0.05, 0.08), attack=0.007
)

vibes = _damped((1, 0.55, 1.0), (1.005, 0.2, 1.0), (4, 0.12, 0.16), release=0.35)
piano = _damped(
    (1, 0.7, 0.9), (2.001, 0.3, 0.55), (3.004, 0.12, 0.3), (4.01, 0.06, 0.18), (5.02, 0.03, 0.1)
)
guitar = _damped(
    (1, 0.65, 0.5), (2, 0.35, 0.3), (3, 0.2, 0.18), (4, 0.08, 0.1), (6, 0.06, 0.05), (7, 0.03, 0.03)
)
bass = _damped((1, 0.8, 0.6), (2, 0.42, 0.35), (3, 0.16, 0.16), (4, 0.05, 0.08), attack=0.008)

flute = _held(0.5, 0.11, 0.05, 0.01, attack=0.045, release=0.12, vibrato=0.0035)
reed = _held(0.42, 0.03, 0.17, 0.02, 0.06, 0.01, 0.02, attack=0.03, release=0.09, vibrato=0.002)
horn = _held(0.38, 0.25, 0.14, 0.07, 0.03, attack=0.03, release=0.12, chorus=0.003)
pad = _held(0.4, 0.14, 0.06, 0.02, attack=0.45, release=0.8, chorus=0.004)


@cached
def kick():
    return faded(decayed(tone((125, 62, 52, 48), 0.22), 0.06), 0.003, 0.05)


@cached
def brush():
    return faded(decayed(hiss(2400, 0.2, 0.7), 0.05), 0.005, 0.05)


@cached
def shaker():
    return faded(decayed(hiss(6000, 0.08, 1.4), 0.025), 0.012, 0.03)


@cached
def wood(hz=900):
    return struck(hz, ((1, 0.9, 0.018), (1.58, 0.3, 0.011), (2.7, 0.12, 0.006)), 0.11, 0.001)


@cached
def bongo(hz=240):
    return struck(hz, ((1, 0.9, 0.05), (1.6, 0.3, 0.03), (2.3, 0.15, 0.015)), 0.25, 0.002)


@cached
def sleigh():
    modes = [(ratio, 0.16, 0.05) for ratio in (1, 1.13, 1.31, 1.47, 1.72)]
    return mix(struck(3900, modes, 0.25, 0.006), scaled(shaker(), 0.5))
