"""The small noises that recipes are put together from.

Those that take `random` come out a little different each time, for `Track.scatter`.
"""

from random import Random

from sound import instruments as play
from sound.waves import (
    band_pass,
    decayed,
    faded,
    hiss,
    mix,
    samples_in,
    scaled,
    shaped,
    struck,
    tone,
)

_PENTATONIC = (84, 86, 88, 91, 93, 96)
_BUZZ = tuple(1 / n for n in range(1, 17))
_VOWELS = {"a": (800, 1250), "e": (520, 1850), "i": (330, 2300), "o": (480, 850), "u": (340, 720)}


def after(seconds, wave):
    return [0.0] * samples_in(seconds) + wave


def blip(*hz, seconds=0.07):
    """A round little pop that bends through the pitches."""
    return faded(decayed(tone(hz, seconds, (1, 0.12)), seconds / 2.5), 0.003, seconds / 3)


def whistle(*hz, seconds=0.3, vibrato=0.0, vibrato_hz=6):
    return faded(tone(hz, seconds, (0.6, 0.06), vibrato, vibrato_hz), seconds / 5, seconds / 3)


def whoosh(*hz, seconds=0.3):
    return faded(hiss(hz, seconds, 1.6), seconds / 2, seconds / 2)


def thud(hz=140):
    body = struck(hz, ((1, 1, 0.05), (1.9, 0.5, 0.03), (3.1, 0.3, 0.018)), 0.28)
    return mix(body, scaled(tick(900), 0.5))


def tick(hz=2500):
    return faded(decayed(hiss(hz, 0.03, 2), 0.007), 0.0005, 0.01)


def shutter():
    return mix(tick(2600), scaled(play.wood(1500), 0.3), after(0.07, tick(1700)))


def clink(random):
    modes = ((1, 0.6, 0.05), (1.52, 0.3, 0.035), (2.3, 0.15, 0.02))
    return struck(random.uniform(1900, 2900), modes, 0.3, 0.001)


def sparkle(random):
    return play.glint(random.choice(_PENTATONIC))


def bubble(random):
    hz = random.uniform(350, 900)
    return blip(hz, hz * 1.8, seconds=random.uniform(0.04, 0.08))


def knock(random):
    return play.wood(random.choice((380, 440, 520)))


def key_press(random):
    return mix(tick(random.uniform(1600, 2800)), scaled(play.wood(700), 0.15))


def rustle(random):
    sweep = (random.uniform(1500, 2500), 3200)
    wave = hiss(sweep, random.uniform(0.15, 0.35), 0.9, random.random())
    return shaped(wave, 0, 1, 0.3, 0.8, 0.2, 0)


def beep(random):
    return faded(tone(random.choice((1047, 1175, 1319)), 0.09, (0.4, 0.04)), 0.008, 0.03)


def chirp(random):
    hz = random.uniform(2300, 3300)
    call = whistle(hz, hz * 1.25, hz * random.uniform(0.85, 1.3), seconds=0.075)
    return (call + after(0.04, [])) * random.randint(2, 4)


def cricket(random):
    pulse = faded(tone(random.choice((3700, 4050)), 0.028, (0.6,)), 0.01, 0.014)
    return (pulse + after(0.016, [])) * random.randint(3, 4)


def gull(random):
    hz = random.uniform(950, 1200)
    cry = tone((hz, hz * 1.45, hz * 1.3, hz * 1.1, hz * 0.9), 0.36, (0.4, 0.25, 0.1), 0.012, 38)
    return faded(cry, 0.04, 0.18)


def syllable(vowel, *hz, seconds=0.13):
    """A cartoon voice saying one vowel."""
    buzz = tone(hz, seconds, _BUZZ, 0.01, 7)
    low, high = _VOWELS[vowel]
    voiced = mix(band_pass(buzz, low, 3), scaled(band_pass(buzz, high, 4), 0.5), scaled(buzz, 0.04))
    return faded(mix(voiced, tone(hz, seconds, (0.3,), 0.01, 7)), 0.018, seconds / 2.2)


def murmur(random):
    """A few words from the next table."""
    return _phrase(random.randrange(24))


@play.cached
def _phrase(number):
    random = Random(number)
    hz = random.uniform(170, 330)
    words = []
    for _ in range(random.randint(2, 4)):
        pitches = (hz * random.uniform(0.9, 1.2), hz * random.uniform(0.85, 1.1))
        words += syllable(random.choice("aeou"), *pitches, seconds=random.uniform(0.09, 0.17))
    return words


def meow(random):
    hz = random.uniform(560, 700)
    buzz = tone((hz, hz * 1.3, hz * 1.25, hz * 0.9), 0.5, _BUZZ, 0.008, 9)
    return faded(band_pass(buzz, (900, 1900, 1300, 700), 2), 0.07, 0.22)


def woof(random):
    hz = random.uniform(330, 420)
    bark = syllable("a", hz, hz * 1.35, hz * 0.8, seconds=0.11)
    return bark + after(0.09, bark)
