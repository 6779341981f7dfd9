"""The shows of Neon Heights: the rooftop band's three sets, which grow with its stage, the
applause after them, and what the singer and the DJ perform to."""

from sound import instruments as play
from sound.bank import Recipes
from sounds.noises import murmur, syllable, tick

recipes = Recipes("shows")
effect, loop = recipes.effect, recipes.loop


@loop(8, -29, room=0.12)
def concert_small(t):
    """The first stage: an acoustic duo."""
    t.notes(play.guitar, "A2+E3+A3 . E3+A3 . F2+C3+F3 . C3+F3 . C3+G3+C4 . G3+C4 . G2+D3+G3 . D3+G3 .",
            0.25, gain=0.5)
    t.notes(play.flute, "E5 . C5 D5 E5 . . . F5 E5 D5 C5 D5 . . .", 0.5, gain=0.35)
    t.repeat(play.shaker(), 16, 0.5, 0.25, 0.4)


@loop(8, -28, room=0.15)
def concert_band(t):
    """The second: bass, drums and a lead."""
    t.repeat(play.kick(), 16, 0.5, gain=0.8)
    t.repeat(play.brush(), 8, 1, 0.5, 0.6)
    t.notes(play.bass, "A1 A2 A1 A2 F1 F2 F1 F2 C2 C3 C2 C3 G1 G2 G1 G2", 0.5, gain=0.6)
    t.notes(play.guitar, "A3+C4+E4 . . A3+C4+E4 F3+A3+C4 . . F3+A3+C4 "
            "C4+E4+G4 . . C4+E4+G4 G3+B3+D4 . . G3+B3+D4", 0.5, gain=0.4)
    t.notes(play.horn, "E5 . E5 D5 C5 . A4 . C5 . C5 D5 E5 . G5 .", 0.5, gain=0.3)


@loop(8, -27, room=0.2)
def concert_headline(t):
    """The third: a headline act, with a synth lead over a driving beat and the crowd singing."""
    t.repeat(play.kick(), 16, 0.5, gain=0.9)
    t.repeat(play.shaker(), 32, 0.25, 0.125, 0.5)
    t.repeat(play.brush(), 8, 1, 0.5, 0.8)
    t.notes(play.bass, "A1 . A2 A1 F1 . F2 F1 C2 . C3 C2 G1 . G2 G1", 0.5, gain=0.65)
    t.notes(play.pad, "A3+C4+E4 F3+A3+C4 C4+E4+G4 G3+B3+D4", 2, gain=0.35)
    t.notes(play.steel_pan, "E5 G5 A5 G5 E5 . D5 E5 C5 D5 E5 G5 E5 . D5 C5", 0.5, gain=0.35)
    for at in (0, 4):
        t.add(syllable("a", 440, 520, 460, seconds=0.9), at + 1.5, 0.25)


@effect(-22, room=0.2)
def concert_applause(t):
    def clap(random):
        return tick(random.uniform(900, 2100))

    t.scatter(clap, 90, 0.9, seconds=2.6)
    t.scatter(lambda random: syllable(random.choice("ao"), random.uniform(300, 480),
                                      random.uniform(420, 640), random.uniform(300, 460),
                                      seconds=0.6), 9, 0.45, seconds=2)


@loop(8, -34, room=0.1)
def rooftop_crowd(t):
    """The crowd on the roof between sets, under the hum of the city."""
    t.bed(280, 0.35, swell=(1, 0.7, 0.9, 0.8))
    t.scatter(murmur, 7, 0.5)


# A performer's sound starts afresh with each show and plays once through (a MusicGo).

@effect(-27, room=0.15)
def singer(t):
    """A phrase sung over the crowd from the singer's microphone, and held at its end."""
    for at, (low, high) in enumerate(((330, 392), (392, 440), (440, 392), (392, 494),
                                      (440, 392), (392, 330), (330, 392), (392, 440))):
        t.add(syllable("a", low, high, low, seconds=0.9 if at < 7 else 2.4), at, 0.55)


@effect(-28, room=0.1)
def dj_set(t):
    """The DJ's drop: a rising sweep of chords into eight bars of beat."""
    t.notes(play.pizzicato, "C4+G4 D4+A4 E4+B4 G4+D5", 0.25, gain=0.35)
    t.repeat(play.kick(), 32, 0.5, 1, 0.85)
    t.repeat(play.shaker(), 64, 0.25, 1.125, 0.4)
    for bar in range(4):
        t.notes(play.pizzicato, "C5+G5 . . C5+G5 . . A4+E5 . F4+C5 . . F4+C5 . . G4+D5 .", 0.25,
                1 + 4 * bar, 0.3)


def build(out):
    recipes.write(out)
