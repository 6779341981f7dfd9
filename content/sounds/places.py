"""The air of the districts, and the sound of shops, services and machines."""

from sound import instruments as play
from sound.bank import Recipes
from sounds import noises
from sounds.noises import beep, bubble, chirp, clink, cricket, gull, knock, murmur, rustle

recipes = Recipes("places")
loop = recipes.loop


@loop(12, -41, room=0.1)
def summer_night(t):
    t.bed(380, 0.14, swell=(1, 0.5, 0.8))
    t.scatter(cricket, 20, 0.22)


@loop(12, -39)
def traffic(t):
    t.bed(220, 0.6, swell=(1, 0.7, 0.9, 0.6))
    t.scatter(lambda random: noises.whoosh(300, random.uniform(600, 900), 280, seconds=3), 3, 0.7)


@loop(12, -42, room=0.1)
def sleeping_city(t):
    t.bed(170, 0.5, swell=(1, 0.6))
    t.add(noises.whoosh(250, 560, 220, seconds=4), 3, 0.5)
    t.scatter(cricket, 5, 0.1)


@loop(12, -44, room=0.1)
def indoors(t):
    t.bed(200, 0.1)
    t.repeat(play.wood(1250), 6, 2, gain=0.2)
    t.repeat(play.wood(980), 6, 2, 1, 0.2)
    t.scatter(chirp, 2, 0.05)


def _surf(t):
    t.bed(320, 0.5, swell=(0.4, 1, 0.6, 0.35) * 2)
    t.bed(1500, 0.3, 0.5, swell=(0.08, 0.4, 1, 0.3) * 2)


@loop(14, -38, room=0.08)
def shore(t):
    _surf(t)
    t.scatter(gull, 3, 0.16)


quiet_shore = recipes.add("quiet_shore", _surf, level=-40, loop_seconds=14)


@loop(12, -42)
def light_snow(t):
    t.bed(480, 0.5, 2, swell=(0.4, 1, 0.5, 0.8))
    t.scatter(noises.sparkle, 4, 0.04)


@loop(12, -37)
def snowstorm(t):
    t.bed(300, 0.5, swell=(1, 0.6, 0.9))
    t.scatter(lambda random: noises.whoosh(450, random.uniform(800, 1200), 500, seconds=3.5), 5)
    t.bed(740, 0.2, 14, swell=(0.1, 1, 0.2, 0.7, 0.3))


def _shop(name, *details, voices=5, air=None):
    """Customers' voices, and details given as (noise, how many, gain)."""

    def recipe(t):
        t.bed(air or 300, 0.16 if air else 0.06)
        t.scatter(murmur, voices, 0.3)
        for noise, count, gain in details:
            t.scatter(noise, count, gain)

    return recipes.add(name, recipe, level=-34, room=0.12, loop_seconds=8)


def _parcel(random):
    return noises.thud(random.uniform(130, 200))


def _shutter(_random):
    return noises.shutter()


def _splash(random):
    return noises.whoosh(random.uniform(1400, 2200), 700, seconds=0.5)


def _shop_bell(_random):
    return play.bell(91)


restaurant = _shop("restaurant", (clink, 12, 0.3), voices=9)
grill = _shop("grill", (clink, 5, 0.3), (noises.key_press, 30, 0.3), air=3800)
cafe = _shop("cafe", (clink, 6, 0.25), (bubble, 10, 0.15), (_shop_bell, 1, 0.15))
noodle_bar = _shop("noodle_bar", (bubble, 36, 0.2), (knock, 7, 0.3))
parcels = _shop("parcels", (_parcel, 4, 0.5), (rustle, 4, 0.5), (beep, 2, 0.3), voices=3)
checkout = _shop("checkout", (beep, 5, 0.3), (rustle, 4, 0.4))
market = _shop("market", (rustle, 6, 0.5), (knock, 5, 0.3), voices=10)
clinic = _shop("clinic", (lambda random: play.glint(81), 4, 0.15), (rustle, 2, 0.3), voices=3)
boutique = _shop("boutique", (rustle, 4, 0.4), (noises.sparkle, 3, 0.15), (_shop_bell, 1, 0.15))
bookshop = _shop("bookshop", (rustle, 6, 0.5), (_parcel, 1, 0.2), voices=2)
arcade = _shop("arcade", (noises.key_press, 50, 0.7), (beep, 4, 0.15), voices=3)
pet_shop = _shop("pet_shop", (noises.meow, 2, 0.4), (noises.woof, 2, 0.4), (chirp, 2, 0.1))
pet_bath = _shop("pet_bath", (bubble, 24, 0.25), (noises.woof, 1, 0.4), voices=2, air=2600)
photo_studio = _shop("photo_studio", (_shutter, 4, 0.9), (beep, 2, 0.15), voices=3)
spa = _shop("spa", (bubble, 30, 0.2), (lambda random: play.kalimba(76), 1, 0.2), voices=1, air=900)
gym = _shop("gym", (_parcel, 9, 0.4), (clink, 5, 0.25), voices=3)
park = _shop("park", (chirp, 5, 0.25), (rustle, 2, 0.15), voices=2)
pool = _shop("pool", (_splash, 6, 0.7), (bubble, 18, 0.15), air=1100)
wharf = _shop("wharf", (_splash, 3, 0.5), (gull, 2, 0.25), (knock, 2, 0.2), voices=1, air=500)


@loop(8, -30, room=0.1)
def singalong(t):
    t.notes(play.reed, "E5 G5 A5 . G5 E5 D5 . C5 D5 E5 G5 D5 . C5 .", 0.5, gain=0.7)
    t.notes(play.piano, "C3+E4+G4 A2+C4+E4 F2+A3+C4 G2+B3+D4", 2, gain=0.4)
    t.repeat(play.brush(), 8, 1, 0.5, 0.5)


@loop(4, -30)
def dance_floor(t):
    t.repeat(play.kick(), 8, 0.5)
    t.repeat(play.shaker(), 8, 0.5, 0.25, 0.5)
    t.notes(play.bass, "A2 A2 C3 A2 F2 F2 G2 G2", 0.5, 0.25, 0.6, 0.16)
    t.notes(play.pizzicato, "A4+E5 . . C5+E5 . . A4+E5 . A4+F5 . . C5+F5 . . B4+G5 .", 0.25, 0, 0.3)


@loop(8, -32, room=0.2)
def cinema(t):
    t.notes(play.pad, "A2+E4+C5 F2+F4+C5 C3+E4+G4 G2+D4+B4", 2, gain=0.4)
    t.scatter(murmur, 4, 0.4)


@loop(4, -34)
def water_pump(t):
    t.drone(82, 0.15, swell=(1, 0.5) * 4)
    t.bed(800, 0.3, 1.5, swell=(0.4, 1) * 4)
    t.scatter(bubble, 14, 0.3)


@loop(4, -35)
def generator(t):
    t.drone(100, 0.3, (1, 0.6, 0.3, 0.2, 0.1), swell=(1, 0.85) * 8)
    t.repeat(noises.tick(1300), 16, 0.25, gain=0.5)


def build(out):
    recipes.write(out)
