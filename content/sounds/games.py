"""The board game, the face puzzle, card packs and the shopkeepers' boxes."""

from sound import instruments as play
from sound.bank import Recipes
from sounds.noises import blip, bubble, rustle, sparkle, thud, whistle, whoosh

recipes = Recipes("games")
effect = recipes.effect


@effect(-23)
def dice(t):
    for index, at in enumerate((0, 0.14, 0.26, 0.36, 0.43, 0.49, 0.53)):
        t.add(play.wood(t.random.choice((1150, 1400, 1650))), at, 0.85**index)


@effect(-24)
def splash(t):
    t.add(whoosh(1800, 700, seconds=0.3))
    t.scatter(bubble, 7, 0.7, 0.05, 0.45)


@effect(-25)
def hop(t):
    t.add(blip(280, 620, 700, seconds=0.14))
    t.add(play.wood(520), 0.17, 0.4)


@effect(-26)
def wheel(t):
    at = 0
    for index in range(24):
        t.add(play.wood(1300 - 14 * index), at)
        at += 0.04 * 1.07**index


@effect(-23, room=0.1)
def question(t):
    t.notes(play.pizzicato, "C5 E5 D5 A5", 0.11)


@effect(-27)
def focus_out(t):
    t.add(whistle(700, 470, seconds=0.4, vibrato=0.04, vibrato_hz=30))


@effect(-27)
def focus_in(t):
    t.add(whistle(470, 700, seconds=0.4, vibrato=0.04, vibrato_hz=30))


@effect(-26)
def in_focus(t):
    t.notes(play.glint, "A6 A6 A6", 0.4)


@effect(-26)
def fall(t):
    t.add(whistle(1300, 1000, 520, seconds=1.5, vibrato=0.008))


@effect(-27)
def quick_fall(t):
    t.add(whistle(1500, 620, seconds=0.8))


@effect(-27)
def wobbly_fall(t):
    t.add(whistle(1100, 480, seconds=1.3, vibrato=0.06))


@effect(-27)
def tumble(t):
    t.notes(play.marimba, "C6 A5 G5 E5 D5 C5 A4 G4 E4", 0.12)


@effect(-27)
def swell(t):
    t.add(whistle(300, 420, 760, seconds=0.8, vibrato=0.015))


@effect(-27)
def shrink(t):
    t.add(whistle(760, 420, 300, seconds=0.8, vibrato=0.015))


@effect(-23)
def count(t):
    t.notes(play.marimba, "G5")


@effect(-22)
def last_count(t):
    t.notes(play.marimba, "G5+D6")


@effect(-22, room=0.1)
def go(t):
    t.add(whistle(780, 1047, 1047, 1047, seconds=0.35, vibrato=0.02, vibrato_hz=24))
    t.notes(play.marimba, "C5+G5+C6", gain=0.4)


@effect(-21)
def stamp(t):
    t.add(whoosh(600, 2000, seconds=0.36), gain=0.5)
    t.add(thud(120), 0.36)


@effect(-22, room=0.08)
def box_lands(t):
    for at, gain in ((0, 1), (0.2, 0.5), (0.32, 0.25)):
        t.add(thud(150), at, gain)


@effect(-22, room=0.14)
def unwrap(t):
    t.scatter(rustle, 3, 0.7, seconds=0.35)
    t.add(blip(260, 900, seconds=0.09), 0.4)
    t.scatter(sparkle, 6, 0.5, 0.46, 0.5)


@effect(-24, room=0.16)
def magic(t):
    t.add(whistle(520, 1570, seconds=0.4, vibrato=0.05, vibrato_hz=16), gain=0.5)
    t.scatter(sparkle, 6, 0.8, 0.2, 0.45)


def build(out):
    recipes.write(out)
