"""The music of the four districts by day."""

from sound import instruments as play
from sound.bank import Recipes
from sounds import tunes

recipes = Recipes("music")


@recipes.music(tunes.DOORSTEP, tempo=104, verses=2, swing=0.08)
def suburb_day(band):
    band.lead(play.marimba, verse=1)
    band.lead(play.flute, 0.62, verse=2)
    band.accompany(play.guitar, "..x-.xx-", 0.2)
    band.accompany(play.kalimba, ".4.6.5..", 0.15, verse=2)
    band.accompany(play.bass, "R--.F--.", 0.42)
    band.drum(play.shaker(), "oxoxoxox", 0.11)
    band.drum(play.wood(620), ".x.x", 0.09, verse=2)


@recipes.music(tunes.CITY_LIGHTS, tempo=98, verses=2, swing=0.12)
def city_day(band):
    band.lead(play.vibes, 0.85, verse=1)
    band.lead(play.reed, 0.7, verse=2)
    band.accompany(play.piano, "x--x-...", 0.22)
    band.accompany(play.bass, "R--R.FR.", 0.45)
    band.drum(play.kick(), "x..o.x..", 0.3)
    band.drum(play.brush(), ".x.x", 0.26)
    band.drum(play.shaker(), "xoxoxoxo", 0.1)


@recipes.music(tunes.SEA_BREEZE, tempo=116, verses=2)
def bay_day(band):
    band.lead(play.steel_pan, 0.85, verse=1)
    band.lead(play.marimba, verse=2)
    band.accompany(play.guitar, ".x.x.xx.", 0.2)
    band.accompany(play.bass, "R--F--R.", 0.42)
    band.drum(play.bongo(330), "...x..xo", 0.15)
    band.drum(play.bongo(220), "x...o...", 0.16)
    band.drum(play.shaker(), "xoxxoxxo", 0.11)


@recipes.music(tunes.FIRST_SNOW, tempo=108, verses=2)
def valley_day(band):
    band.lead(play.music_box, 0.8, verse=1)
    band.lead(play.flute, 0.55, verse=2)
    band.accompany(play.pizzicato, ".xx", 0.24)
    band.accompany(play.pad, "x", 0.09)
    band.accompany(play.bass, "R-.", 0.42)
    band.drum(play.sleigh(), "x.oox.", 0.09)


def build(out):
    recipes.write(out)
