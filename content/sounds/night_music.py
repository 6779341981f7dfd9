"""The music of the four districts by night: slower, quieter and further away."""

from sound import instruments as play
from sound.bank import Recipes
from sounds import tunes

recipes = Recipes("music")
_NIGHT = {"level": -28, "room": 0.18}


@recipes.music(tunes.LIGHTS_OUT, tempo=72, **_NIGHT)
def suburb_night(band):
    band.lead(play.music_box, 0.7)
    band.accompany(play.piano, ".12321", 0.24)
    band.accompany(play.pad, "x", 0.09)
    band.accompany(play.bass, "R", 0.32)


@recipes.music(tunes.CITY_LIGHTS, tempo=74, swing=0.15, **_NIGHT)
def city_night(band):
    band.lead(play.piano, 0.75)
    band.accompany(play.vibes, "x----x--", 0.2)
    band.accompany(play.bass, "R-F-", 0.38)
    band.drum(play.brush(), "..x..ox.", 0.13)


@recipes.music(tunes.SEA_BREEZE, tempo=80, **_NIGHT)
def bay_night(band):
    band.lead(play.kalimba, 0.7)
    band.accompany(play.guitar, "1-23-2x-", 0.24)
    band.accompany(play.pad, "x", 0.07)
    band.accompany(play.bass, "R-----F-", 0.32)


@recipes.music(tunes.FIRST_SNOW, tempo=70, **_NIGHT)
def valley_night(band):
    band.lead(play.vibes, 0.7)
    band.accompany(play.kalimba, ".1234.", 0.22)
    band.accompany(play.pad, "x", 0.11)
    band.accompany(play.bass, "R", 0.3)


def build(out):
    recipes.write(out)
