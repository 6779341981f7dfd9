"""What tenants and pets are heard doing when the player looks into their room."""

from sound import instruments as play
from sound.bank import Recipes
from sound.waves import faded, tone
from sounds import noises
from sounds.noises import bubble, clink, knock, rustle, thud, tick, whistle, whoosh

recipes = Recipes("home")
loop = recipes.loop


@loop(4)
def cooking(t):
    t.bed(3800, 0.3, swell=(1, 0.6, 0.9))
    t.scatter(lambda random: tick(random.uniform(2500, 5000)), 40, 0.6)
    t.scatter(clink, 3, 0.5)


@loop(4, -34)
def typing(t):
    t.scatter(noises.key_press, 13, seconds=1.7)
    t.scatter(noises.key_press, 9, at=2.3, seconds=1.2)


@loop(4, -33)
def gaming(t):
    t.scatter(noises.key_press, 22)
    t.scatter(lambda random: noises.blip(random.uniform(900, 1500), 500, seconds=0.12), 6, 0.3)


@loop(4, -34)
def sleeping(t):
    t.add(faded(tone((78, 92), 1.2, (0.3, 0.3, 0.2, 0.1), 0.15, 24), 0.6, 0.4))
    t.add(whoosh(400, 700, seconds=1.2), gain=0.4)
    t.add(whistle(880, 620, seconds=0.9), 1.7, 0.2)


@loop(6)
def flushing(t):
    t.add(whoosh(1500, 900, 500, 900, seconds=2.4))
    t.scatter(bubble, 16, 0.3, 0.9, 2.4)


@loop(4)
def shower(t):
    t.bed(3000, 0.6, 0.5)
    t.scatter(bubble, 26, 0.14)


@loop(4, -33)
def running_tap(t):
    t.bed(1500, 0.3, 1.5)
    t.scatter(bubble, 44, 0.3)


@loop(3, -34)
def sweeping(t):
    t.repeat(whoosh(1200, 2600, seconds=0.36), 4, 0.75)


@loop(6, -33)
def humming(t):
    for index, hz in enumerate((330, 392, 440, 392, 330, 294, 262)):
        t.add(noises.syllable("u", hz * 0.97, hz, hz, seconds=0.4), 0.42 * index)


@loop(4, -37)
def cloth(t):
    t.scatter(lambda random: whoosh(700, random.uniform(1200, 1900), seconds=0.4), 3)


@loop(5, -35)
def drawer(t):
    t.add(whoosh(300, 600, seconds=0.4))
    t.scatter(rustle, 3, 0.5, 0.7, 1.6)
    t.add(whoosh(600, 300, seconds=0.3), 2.7)
    t.add(thud(200), 2.95, 0.6)


@loop(4)
def washing_machine(t):
    t.drone(95, 0.2)
    t.bed(600, 0.7, swell=(1, 0.3) * 4)
    t.scatter(bubble, 10, 0.2)


@loop(4, -35)
def dishes(t):
    t.scatter(clink, 7)
    t.scatter(knock, 2, 0.4)


@loop(5, -35)
def fridge(t):
    t.drone(110, 0.06)
    t.add(thud(160), gain=0.5)
    t.scatter(clink, 3, 0.6, 0.7, 1.5)


@loop(6, -33, room=0.06)
def television(t):
    t.scatter(noises.murmur, 7, seconds=4.6)
    t.notes(play.vibes, "C5 E5 G5", 0.16, 4.9, 0.3)


@loop(4, -37)
def powder(t):
    t.repeat(play.brush(), 4, 0.22)
    t.add(whoosh(4200, 5000, seconds=0.22), 2)


@loop(3, -33)
def hair_dryer(t):
    t.bed(1200, 0.6, swell=(1, 0.7))
    t.drone(310, 0.06)


@loop(5, -34)
def watering(t):
    t.add(whoosh(2600, 3200, seconds=2.4), gain=0.5)
    t.scatter(bubble, 18, 0.4, 0.3, 2)


@loop(4, -36)
def snipping(t):
    t.scatter(lambda random: noises.shutter(), 4)
    t.scatter(rustle, 2, 0.4)


@loop(6, -36, room=0.1)
def open_window(t):
    t.bed(600, 0.15, swell=(1, 0.4))
    t.scatter(noises.chirp, 3, 0.4)


@loop(4.8, -30, room=0.1)
def practising(t):
    t.notes(play.guitar, "C4 E4 G4 C5 A3 E4 A4 C5 F3 C4 F4 A4 G3 D4 G4 B4", 0.3, hold=0.55)


@loop(4, -37)
def sketching(t):
    t.scatter(lambda random: whoosh(2400, 3600, seconds=random.uniform(0.1, 0.3)), 9)


@loop(4, -35)
def footsteps(t):
    t.repeat(thud(230), 4, 0.4)
    t.add(rustle(t.random), 2.2, 0.6)


@loop(4, -36)
def photographing(t):
    t.add(noises.beep(t.random), gain=0.3)
    t.repeat(noises.shutter(), 2, 1.3, 0.4)


@loop(6, -35, room=0.2)
def stargazing(t):
    t.repeat(tick(1600), 5, 0.09)
    t.scatter(noises.sparkle, 5, 0.4, 1, 4)


@loop(4, -33)
def sewing(t):
    t.repeat(play.wood(820), 20, 0.075)
    t.repeat(play.wood(820), 12, 0.075, 2.2)


@loop(4, -37)
def leafing(t):
    t.scatter(rustle, 3)


@loop(6, -33)
def cat(t):
    t.add(noises.meow(t.random))
    t.drone(52, 0.05, (1, 0.8, 0.6, 0.4), swell=(1, 0.2) * 3)


@loop(5, -33)
def dog(t):
    t.add(noises.woof(t.random))
    t.repeat(whoosh(1100, 1500, seconds=0.12), 8, 0.22, 1.4, 0.3)


@loop(3, -35)
def munching(t):
    t.repeat(play.brush(), 7, 0.26)
    t.add(clink(t.random), 2.2, 0.3)


@loop(4, -34)
def squeaky_toy(t):
    t.repeat(whistle(1300, 1900, 1500, seconds=0.14), 2, 0.22)
    t.scatter(lambda random: thud(260), 3, 0.4, 1.2, 1.5)


def build(out):
    recipes.write(out)
