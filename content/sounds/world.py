"""People, pets, vehicles, the power grid and the turn of the day."""

from sound import instruments as play
from sound.bank import Recipes
from sound.waves import faded, tone
from sounds import noises
from sounds.noises import blip, chirp, cricket, gull, sparkle, syllable, thud, tick, whistle, whoosh

recipes = Recipes("world")
effect, loop = recipes.effect, recipes.loop
_MAINS = (0.5, 0.4, 0.25, 0.15, 0.08)
_HORN = (0.6, 0.4, 0.2, 0.1)


def _speech(name, *syllables, level=-24):
    """Each syllable is its vowel, its length and the pitches it passes through."""

    def recipe(t):
        at = 0
        for vowel, seconds, *hz in syllables:
            t.add(syllable(vowel, *hz, seconds=seconds), at)
            at += seconds + 0.02

    return recipes.add(name, recipe, level=level)


worry = _speech("worry", ("a", 0.13, 390, 410), ("o", 0.28, 320, 290))
grumble = _speech("grumble", ("u", 0.1, 230, 250), ("a", 0.1, 270, 240), ("u", 0.22, 240, 170))
sigh = _speech("sigh", ("a", 0.55, 240, 220, 150))
chuckle = _speech("chuckle", ("o", 0.13, 230, 210), ("o", 0.13, 215, 195), ("o", 0.2, 200, 165))
curious = _speech("curious", ("o", 0.28, 170, 175, 260))
delight = _speech("delight", ("i", 0.1, 420, 520), ("e", 0.26, 560, 660, 600))
hello = _speech("hello", ("i", 0.11, 390, 440), ("a", 0.22, 330, 310, 420))
brisk_hello = _speech("brisk_hello", ("o", 0.09, 370), ("a", 0.09, 470), ("o", 0.2, 480, 440))
warm_hello = _speech("warm_hello", ("a", 0.12, 350, 370), ("o", 0.26, 420, 460, 390))
sunny_hello = _speech("sunny_hello", ("a", 0.1, 400), ("o", 0.15, 530), ("a", 0.2, 450, 400))
pigeon = _speech("pigeon", ("u", 0.12, 330, 380), ("u", 0.34, 400, 420, 310), ("u", 0.16, 320, 300))


@effect(-24, room=0.15)
def crowd_cheers(t):
    def hooray(random):
        hz = random.uniform(260, 520)
        return syllable(random.choice("ae"), hz, hz * 1.3, hz * 1.15, seconds=0.5)

    t.scatter(hooray, 7, 0.5, seconds=0.5)
    t.scatter(lambda random: tick(random.uniform(1100, 1900)), 34, 1.2, 0.1, 1.4)


@effect(-30)
def door_opens(t):
    t.add(tick(1400))
    t.notes(play.kalimba, "E5 A5", 0.09, 0.05, 0.3)


@effect(-30)
def door_closes(t):
    t.add(thud(190))
    t.notes(play.kalimba, "A5 E5", 0.09, 0.05, 0.4)


@effect(-23, room=0.12)
def rich_man_arrives(t):
    t.notes(play.reed, "G4 C5 E5 G5 . E5 G5", 0.09)
    t.scatter(noises.clink, 5, 0.35, 0.5, 0.4)


@effect(-23)
def short_circuit(t):
    t.scatter(lambda random: tick(random.uniform(1500, 4000)), 14, 1.5, seconds=0.45)
    t.add(faded(tone(100, 0.45, _MAINS, 0.1, 23), 0.02, 0.2), gain=0.5)
    t.add(thud(110), 0.45, 0.8)


@effect(-23)
def power_down(t):
    t.add(thud(130))
    t.add(faded(tone((260, 140, 70, 45), 1.1, _MAINS), 0.02, 0.7))


@effect(-23)
def power_up(t):
    t.add(tick(1200), gain=2)
    t.add(faded(tone((60, 150, 240, 262), 0.9, _MAINS), 0.3, 0.3))
    t.notes(play.glint, "G5 C6", 0.1, 0.7, 0.6)


@effect(-24, room=0.08)
def repaired(t):
    t.repeat(tick(2000), 6, 0.05, gain=2)
    t.notes(play.marimba, "C5 E5 G5", 0.08, 0.34, 0.7)


@effect(-27, room=0.12)
def seagull(t):
    t.scatter(gull, 2, seconds=0.8)


@effect(-26)
def shopkeeper_appears(t):
    t.add(blip(260, 780, seconds=0.14))
    t.scatter(sparkle, 3, 0.4, 0.1, 0.25)


@effect(-27)
def shopkeeper_leaves(t):
    t.add(whoosh(1600, 500, seconds=0.3))
    t.add(blip(700, 260, seconds=0.16), gain=0.6)


@effect(-30)
def shopkeeper_works(t):
    t.scatter(noises.clink, 3, 0.5, seconds=0.5)
    t.add(noises.murmur(t.random), 0.2)


def _turn_of_day(name, voice, notes, step, animal):
    def recipe(t):
        t.notes(voice, notes, step, hold=0.6)
        t.scatter(animal, 3, 0.3, 0.4, 1.6)

    return recipes.add(name, recipe, level=-28, room=0.16)


def _car_horn(random):
    return faded(tone(random.choice((349, 392, 440)), 0.22, (0.5, 0.3, 0.15)), 0.03, 0.08)


def _gust(random):
    return whoosh(400, random.uniform(700, 1000), 450, seconds=1.2)


suburb_dawn = _turn_of_day("suburb_dawn", play.flute, "C5 E5 G5", 0.3, chirp)
suburb_dusk = _turn_of_day("suburb_dusk", play.music_box, "C6 A5 F5", 0.36, cricket)
city_dawn = _turn_of_day("city_dawn", play.vibes, "E5 C5 D5 G5", 0.26, _car_horn)
city_dusk = _turn_of_day("city_dusk", play.piano, "G5 E5 D5 A4", 0.32, _gust)
bay_dawn = _turn_of_day("bay_dawn", play.steel_pan, "G4 D5 G5", 0.24, gull)
bay_dusk = _turn_of_day("bay_dusk", play.kalimba, "G5 D5 B4", 0.36, _gust)
valley_dawn = _turn_of_day("valley_dawn", play.bell, "C5 G5 C6", 0.34, chirp)
valley_dusk = _turn_of_day("valley_dusk", play.bell, "G5 E5 C5", 0.44, _gust)


@effect(-27, room=0.1)
def comic_street(t):
    t.add(whoosh(200, 600, 250, seconds=2.2))
    t.scatter(noises.knock, 6, 0.3, 0.3, 1.8)


@effect(-26, room=0.1)
def comic_surprise(t):
    t.add(noises.rustle(t.random))
    t.add(whistle(520, 540, 1040, seconds=0.3), 0.35, 0.6)


@effect(-27, room=0.12)
def comic_garden(t):
    t.scatter(chirp, 4, 0.5, seconds=2)
    t.add(_gust(t.random))


@effect(-25, room=0.14)
def comic_keys(t):
    t.scatter(noises.clink, 7, seconds=0.5)
    t.notes(play.music_box, "C5 G5 C6", 0.14, 0.6, 0.7)


@loop(4, -31, room=0.06)
def construction(t):
    t.repeat(play.wood(470), 4, 0.27)
    t.repeat(play.wood(620), 3, 0.22, 3.1)
    t.repeat(whoosh(1300, 2100, seconds=0.2) + whoosh(1800, 1100, seconds=0.2), 3, 0.45, 1.4, 0.5)


@loop(2, -33)
def car(t):
    t.drone(72, 0.5, _MAINS, swell=(1, 0.7) * 12)
    t.bed(350, 0.4)


@loop(2, -33)
def taxi(t):
    """A small engine ticking over, with the click of the indicator as it pulls in."""
    t.drone(96, 0.4, _MAINS, swell=(1, 0.8) * 8)
    t.bed(500, 0.3)
    t.repeat(tick(1800), 4, 0.5, 0.1, 0.25)


@loop(2, -32)
def limousine(t):
    """A big engine, low and unhurried."""
    t.drone(48, 0.55, _MAINS, swell=(1, 0.85) * 4)
    t.bed(220, 0.35)


@effect(-24, room=0.1)
def limousine_horn(t):
    """Two notes, politely: he has arrived."""
    for at, low, high in ((0, 330, 415), (0.24, 392, 494)):
        for hz in (low, high):
            t.add(faded(tone(hz, 0.2, _HORN), 0.01, 0.06), at, 0.5)


@effect(-24, room=0.2)
def yacht_horn(t):
    """One long low note and a short one: the yacht has tied up."""
    for at, hz, seconds in ((0, 147, 0.7), (0.85, 147, 0.25)):
        for partial in (hz, hz * 1.5):
            t.add(faded(tone(partial, seconds, _HORN), 0.04, 0.12), at, 0.45)


@loop(2, -33)
def scooter(t):
    t.repeat(blip(190, 120, seconds=0.06), 36, 2 / 36)
    t.bed(700, 0.15)


@loop(4, -32)
def boat(t):
    t.repeat(thud(80), 20, 0.2, gain=0.5)
    t.bed(800, 0.4, swell=(1, 0.5))


@loop(4.8, -32)
def train(t):
    t.bed(260, 0.5)
    for at in (0, 0.14, 0.48, 0.62):
        t.repeat(thud(160), 4, 1.2, at, 0.4)


@loop(8, -33, room=0.08)
def tram(t):
    t.bed(300, 0.4)
    t.drone(196, 0.05)
    t.repeat(thud(210), 16, 0.5, gain=0.2)
    t.notes(play.bell, "A5 A5", 0.22, 1, 0.35)


def build(out):
    recipes.write(out)
