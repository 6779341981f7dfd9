"""Oscillators, noise, filters and envelopes.

A wave is a list of samples. Nothing here changes its argument, so waves can be cached and shared.
Inner loops are left to `map`, `accumulate` and comprehensions wherever they can be, for speed.
"""

import cmath
import math
import random
from array import array
from collections import deque
from functools import lru_cache
from itertools import accumulate, repeat
from operator import add, mul

RATE = 24000
_HIGHEST_PARTIAL = 0.42 * RATE  # Anything higher would fold back as a sour tone.
_TABLE_SIZE = 8192


def samples_in(seconds):
    return round(seconds * RATE)


def scaled(wave, gain):
    return [sample * gain for sample in wave]


def mix(*waves):
    """Sums waves that start together."""
    total = [0.0] * max(map(len, waves))
    for wave in waves:
        total[: len(wave)] = map(add, total, wave)
    return total


def curve(points, count):
    """`count` values that pass in straight lines through the evenly spaced `points`."""
    if isinstance(points, (int, float)):
        return [points] * count
    if len(points) == 1:
        return [points[0]] * count
    values = []
    for index, (start, end) in enumerate(zip(points, points[1:]), 1):
        length = count * index // (len(points) - 1) - len(values)
        step = (end - start) / max(length, 1)
        values += [start + step * i for i in range(length)]
    return values


def shaped(wave, *levels):
    """Makes the volume follow evenly spaced `levels`."""
    return list(map(mul, wave, curve(levels, len(wave))))


def faded(wave, attack, release):
    """Eases both ends to silence, so that neither clicks."""
    wave = list(wave)
    rise = min(samples_in(attack), len(wave) // 2)
    fall = min(samples_in(release), len(wave) - rise)
    wave[:rise] = map(mul, wave, _ease(rise))
    wave[len(wave) - fall :] = map(mul, wave[len(wave) - fall :], reversed(_ease(fall)))
    return wave


@lru_cache(maxsize=None)
def _ease(count):
    return [0.5 - 0.5 * math.cos(math.pi * i / count) for i in range(count)]


def decayed(wave, decay):
    """Lets the wave die away, falling to 1/e every `decay` seconds."""
    return list(map(mul, wave, accumulate(repeat(math.exp(-1 / (decay * RATE))), mul)))


def struck(hz, modes, seconds, attack=0.003, release=0.03):
    """Something hit or plucked. Each mode is (frequency ratio, gain, decay in seconds)."""
    total = [0.0] * samples_in(seconds)
    for ratio, gain, decay in modes:
        if hz * ratio > _HIGHEST_PARTIAL:
            continue
        count = min(len(total), samples_in(7 * decay))
        turn = cmath.exp(complex(-1 / decay, math.tau * hz * ratio) / RATE)
        phasors = accumulate(repeat(turn, count - 1), mul, initial=complex(gain))
        total[:count] = [sample + z.imag for sample, z in zip(total, phasors)]
    return faded(total, attack, release)


@lru_cache(maxsize=None)
def _cycle(harmonics):
    angles = [math.tau * i / _TABLE_SIZE for i in range(_TABLE_SIZE)]
    return mix(
        *([gain * math.sin(n * angle) for angle in angles] for n, gain in enumerate(harmonics, 1))
    )


def tone(hz, seconds, harmonics=(1,), vibrato=0.0, vibrato_hz=5.0):
    """A held tone. `hz` is a pitch or several to glide through; `vibrato` a share of the pitch."""
    pitches = curve(hz, samples_in(seconds))
    table = _cycle(tuple(harmonics[: int(_HIGHEST_PARTIAL / max(pitches))]))
    if vibrato:
        turn = math.tau * vibrato_hz / RATE
        pitches = [p * (1 + vibrato * math.sin(turn * i)) for i, p in enumerate(pitches)]
    scale = _TABLE_SIZE / RATE
    return [table[int(phase * scale) % _TABLE_SIZE] for phase in accumulate(pitches)]


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return [2 * draw() - 1 for _ in range(samples_in(seconds))]


def band_pass(wave, hz, q=1.0):
    """Keeps what lies around `hz`, which may be several pitches to sweep through."""
    if isinstance(hz, (int, float)):
        warped = repeat(math.tan(math.pi * hz / RATE))
    else:
        warped = curve([math.tan(math.pi * point / RATE) for point in hz], len(wave))
    damping = 1 / q
    first = second = 0.0
    result = []
    for sample, g in zip(wave, warped):
        band = (first + g * (sample - second)) / (1 + g * (g + damping))
        first = 2 * band - first
        second += 2 * g * band
        result.append(band * damping)
    return result


def low_pass(wave, hz):
    share = 1 - math.exp(-math.tau * hz / RATE)
    return list(accumulate(wave, lambda level, x: level + share * (x - level), initial=0.0))[1:]


def rms(wave):
    return math.sqrt(sum(map(mul, wave, wave)) / len(wave))


def hiss(hz, seconds, q=1.0, seed=0):
    """A band of noise with its harsh top taken off, about half as strong as a plain tone."""
    top = hz if isinstance(hz, (int, float)) else max(hz)
    wave = low_pass(band_pass(noise(seconds, seed), hz, q), min(2 * top, 7000))
    return scaled(wave, 0.3 / rms(wave))


def reverberation(wave, seconds):
    """What a room that rings for `seconds` adds to the wave, on the left and on the right.

    Four delay lines feed one another. Echoes are dull, so they are worked out at half the rate.
    """
    delays = (283, 379, 491, 613)
    lines = [deque([0.0] * delay, delay) for delay in delays]
    line_a, line_b, line_c, line_d = lines
    keep = 0.5 * 0.001 ** (2 * sum(delays) / len(delays) / RATE / seconds)
    left, right = array("d"), array("d")
    dull = 0.0
    for pair in map(add, wave[::2], wave[1::2]):
        dull += 0.6 * (pair / 2 - dull)
        a, b, c, d = line_a[0], line_b[0], line_c[0], line_d[0]
        sum_ab, gap_ab, sum_cd, gap_cd = a + b, a - b, c + d, c - d
        line_a.append(dull + keep * (sum_ab + sum_cd))
        line_b.append(dull + keep * (gap_ab + gap_cd))
        line_c.append(dull + keep * (sum_ab - sum_cd))
        line_d.append(dull + keep * (gap_ab - gap_cd))
        left.append(a + d)
        right.append(b + c)
    return _at_full_rate(left), _at_full_rate(right)


def _at_full_rate(half):
    full = half * 2
    full[1::2] = half
    full[::2] = array("d", ((a + b) / 2 for a, b in zip(half[:1] + half, half)))
    return full
