"""The music of the comic, the decoration rooms and the face puzzle."""

from sound import instruments as play
from sound.bank import Recipes
from sounds import tunes

recipes = Recipes("music")


@recipes.music(tunes.OLD_KEYS, tempo=78, level=-26, room=0.17)
def comic(band):
    band.lead(play.piano, 0.8)
    band.accompany(play.guitar, "12343212", 0.22)
    band.accompany(play.pad, "x", 0.1)
    band.accompany(play.bass, "R-R-", 0.32)


@recipes.music(tunes.FRESH_PAINT, tempo=112, verses=2, level=-26)
def decorating(band):
    band.lead(play.vibes, 0.8, verse=1)
    band.lead(play.flute, 0.6, verse=2)
    band.accompany(play.guitar, "x-.x-.x-", 0.22)
    band.accompany(play.bass, "R--FF--R", 0.38)
    band.drum(play.wood(1100), "x..x..o.", 0.07)
    band.drum(play.shaker(), "xoxoxoxo", 0.1)


@recipes.music(tunes.FUNNY_FACE, tempo=126, swing=0.1, room=0.08)
def face_puzzle(band):
    band.lead(play.reed, 0.55)
    band.lead(play.marimba, 0.45)
    band.accompany(play.pizzicato, ".x.x", 0.28)
    band.accompany(play.bass, "R...F...", 0.5)
    band.drum(play.wood(760), "..x...xo", 0.12)


def build(out):
    recipes.write(out)
