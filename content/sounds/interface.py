"""Buttons, money, rewards and fanfares."""

from sound import instruments as play
from sound.bank import Recipes
from sound.waves import faded, tone
from sounds.noises import blip, clink, rustle, shutter, sparkle, thud, tick, whistle, whoosh

recipes = Recipes("ui")
effect, loop = recipes.effect, recipes.loop


@effect(-25)
def click(t):
    t.add(blip(620, 880))
    t.add(play.wood(1320), gain=0.25)


@effect(-26)
def soft_click(t):
    t.add(blip(440, 590, seconds=0.06))


@effect(-25)
def tab(t):
    t.add(play.wood(880))
    t.add(play.wood(1175), 0.045, 0.8)


@effect(-23)
def refuse(t):
    t.notes(play.pizzicato, "E4 C4", 0.1)


@effect(-24)
def confirm(t):
    t.notes(play.marimba, "G5 C6", 0.07)


@effect(-25)
def cancel(t):
    t.add(blip(660, 400, seconds=0.11))


@effect(-25)
def enter(t):
    t.add(whoosh(500, 1800, seconds=0.22), gain=0.6)
    t.notes(play.kalimba, "C5 G5", 0.08, 0.06)


@effect(-25)
def leave(t):
    t.add(whoosh(1800, 500, seconds=0.22), gain=0.6)
    t.notes(play.kalimba, "G5 C5", 0.08, 0.06)


@effect(-28)
def swish(t):
    t.add(whoosh(700, 2200, 1200, seconds=0.2))


@effect(-27)
def card_flip(t):
    t.add(whoosh(1400, 3400, seconds=0.1))
    t.add(tick(1900), 0.085)


@effect(-24)
def shuffle(t):
    t.repeat(tick(2100), 7, 0.04)
    t.notes(play.kalimba, "E5 A5", 0.08, 0.26, 0.35)


@effect(-22, room=0.08)
def upgrade(t):
    t.add(blip(392, 523), gain=0.6)
    t.notes(play.marimba, "E5 G5 C6", 0.055, 0.02)


@effect(-21, room=0.12)
def makeover(t):
    t.add(whoosh(500, 3000, seconds=0.45), gain=0.5)
    t.notes(play.guitar, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6", 0.04, hold=0.4, gain=0.6)
    t.scatter(sparkle, 5, 0.5, 0.4, 0.45)


@effect(-23)
def coins(t):
    t.notes(play.glint, "G6 C7", 0.06)
    t.scatter(clink, 5, 0.45, 0.03, 0.3)


@effect(-31)
def small_coin(t):
    t.notes(play.glint, "E6 A6", 0.05)


@effect(-27, room=0.08)
def rent(t):
    t.scatter(clink, 4, 0.4, seconds=0.18)
    t.notes(play.glint, "C6 E6 G6", 0.07)


@effect(-26)
def coins_fly(t):
    t.add(whoosh(900, 2800, seconds=0.5), gain=0.5)
    t.scatter(clink, 9, 0.7, seconds=0.55)


@effect(-23, room=0.14)
def gem(t):
    t.notes(play.bell, "E6 B6", 0.07)


@effect(-26, room=0.14)
def gems_fly(t):
    t.add(whoosh(1400, 3600, seconds=0.5), gain=0.35)
    t.notes(play.glint, "C6 D6 E6 G6 A6 C7 D7", 0.065)


@effect(-24)
def token(t):
    t.add(blip(520, 1040), gain=0.7)
    t.notes(play.kalimba, "A5 D6", 0.06, 0.02)


@effect(-26)
def tokens_fly(t):
    t.add(whoosh(600, 2000, seconds=0.45), gain=0.6)
    t.notes(play.marimba, "G4 A4 C5 D5 E5 G5", 0.06, gain=0.6)


@effect(-22, room=0.06)
def till(t):
    t.add(thud(220), gain=0.5)
    t.repeat(tick(), 3, 0.03)
    t.notes(play.bell, "E6+G6", at=0.11, gain=0.6)
    t.scatter(clink, 4, 0.4, 0.18, 0.25)


@effect(-21, room=0.1)
def built(t):
    t.repeat(play.wood(520), 3, 0.11)
    t.notes(play.marimba, "G5 C6+E5 . E6+G5+C5", 0.08, 0.36, 0.6)


@effect(-21, room=0.12)
def success(t):
    t.notes(play.vibes, "G5 E5 G5 C6+E5", 0.1, hold=0.3)
    t.scatter(sparkle, 3, 0.3, 0.36, 0.3)


@effect(-23, room=0.1)
def failure(t):
    t.notes(play.reed, "G4 F4 E4", 0.2)
    t.notes(play.reed, "D4", at=0.6, hold=0.55)


@effect(-22, room=0.14)
def reward(t):
    t.notes(play.music_box, "C5 G5 E6", 0.08)
    t.scatter(sparkle, 4, 0.35, 0.2, 0.4)


@effect(-21, room=0.15)
def fine_reward(t):
    t.notes(play.music_box, "F5 A5 C6 . G5 B5 D6 . E6+C6+G5", 0.07)
    t.scatter(sparkle, 6, 0.4, 0.55, 0.6)


@effect(-20, room=0.15)
def fanfare(t):
    t.notes(play.horn, "C4+E4+G4 C4+E4+G4 C4+F4+A4 . D4+G4+B4", 0.13, gain=0.5)
    t.notes(play.horn, "C3+E4+G4+C5", at=0.78, gain=0.5, hold=0.8)
    t.notes(play.bell, "C6 E6 G6 C7", 0.07, 0.78, 0.35)
    t.add(play.kick(), 0.78, 0.6)


@effect(-20, room=0.17)
def grand_reward(t):
    t.notes(play.guitar, "G3 B3 D4 G4 B4 D5 G5 B5", 0.05, gain=0.5, hold=0.2)
    t.notes(play.horn, "C4+G4+C5+E5", at=0.42, gain=0.45, hold=0.9)
    t.scatter(sparkle, 12, 0.55, 0.42, 1.1)


@effect(-22, room=0.14)
def unlock(t):
    t.add(shutter())
    t.notes(play.bell, "G5 D6 G6", 0.09, 0.14, 0.6)


@effect(-21, room=0.18)
def discovery(t):
    t.add(whoosh(300, 2400, seconds=0.9), gain=0.5)
    t.notes(play.pad, "C4+G4+D5+E5", hold=1.3, gain=0.35)
    t.notes(play.music_box, "C5 D5 G5 C6 D6 G6", 0.12, 0.3, 0.6)


@effect(-23, room=0.08)
def doorbell(t):
    t.notes(play.vibes, "E5 C5", 0.28, hold=0.5)


@effect(-27)
def progress(t):
    t.notes(play.pizzicato, "C4 G4 D4 A4 E4 B4 F4 C5 G4 D5 A4 E5 B4 G5", 0.11)


@effect(-25)
def scanning(t):
    t.add(whistle(390, 520, 780, 1040, seconds=2.0, vibrato=0.03, vibrato_hz=11))


@effect(-24)
def speed_up(t):
    t.add(whistle(330, 520, 1050, seconds=0.32))
    t.add(whoosh(500, 2600, seconds=0.35), gain=0.6)


@loop(1.6, -31)
def hurrying(t):
    t.repeat(play.wood(1175), 8, 0.2)
    t.repeat(play.wood(880), 8, 0.2, 0.1)
    t.bed(900, 0.07)


@effect(-24)
def camera(t):
    t.add(shutter())


@effect(-26)
def page(t):
    t.add(rustle(t.random))
    t.notes(play.kalimba, "D5", at=0.1, gain=0.25)


@effect(-24, room=0.08)
def news_on(t):
    t.add(tick(1500))
    t.notes(play.vibes, "G5 G5 C6 G5 E6", 0.085, 0.05, 0.7)


@effect(-26)
def news_off(t):
    t.add(tick(1500))
    t.add(blip(1200, 500, 200, seconds=0.2), 0.02)


@effect(-26, room=0.15)
def wind_chime(t):
    t.scatter(sparkle, 6, seconds=0.6)
    t.add(whoosh(500, 900, 600, seconds=0.8), gain=0.35)


@effect(-23, room=0.12)
def road_trip(t):
    t.add(whoosh(250, 900, 400, seconds=1.3))
    t.notes(play.reed, "E4+G4 . E4+G4", 0.09, gain=0.5)
    t.notes(play.marimba, "C5 E5 G5 A5 G5 C6", 0.11, 0.45, 0.6)


@effect(-23, room=0.18)
def voyage(t):
    t.notes(play.horn, "C3+G3", hold=0.7, gain=0.6)
    t.add(whoosh(400, 1300, 500, seconds=1.6), gain=0.7)
    t.notes(play.steel_pan, "G4 B4 D5 G5", 0.12, 0.7, 0.5)


@effect(-23, room=0.15)
def sleigh_ride(t):
    t.repeat(play.sleigh(), 9, 0.13, gain=0.6)
    t.notes(play.music_box, "G5 E5 G5 C6", 0.2, 0.3, 0.7)


@effect(-25)
def pick_up(t):
    t.add(blip(300, 720, seconds=0.12))


@effect(-22)
def put_down(t):
    t.add(thud(170))
    t.notes(play.marimba, "C5", at=0.03, gain=0.4)


@effect(-24)
def discard(t):
    t.add(rustle(t.random))
    t.add(blip(520, 180, seconds=0.2), 0.08, 0.7)


@effect(-26)
def turn(t):
    t.repeat(play.wood(1050), 3, 0.04)


@effect(-21, room=0.12)
def monument(t):
    t.add(thud(95))
    t.add(faded(tone(65, 0.5, (0.4, 0.2, 0.1)), 0.02, 0.45))
    t.notes(play.bell, "C5 G5 C6+E6", 0.14, 0.16, 0.5)


def build(out):
    recipes.write(out)
