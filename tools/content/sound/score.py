"""Tunes written as text, and the band that plays them."""

import re

from sound.instruments import note_number

_CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}
_LOWEST_BASS = note_number("E2")
_LOWEST_CHORD_NOTE = note_number("G3")


def _at_or_above(lowest, note):
    return lowest + (note - lowest) % 12


class Chord:
    """A chord such as "Am7", voiced closely below the melody."""

    def __init__(self, name):
        match = re.fullmatch(r"([A-G][#b]?)(.*)", name)
        if not match or match[2] not in _CHORD_SHAPES:
            raise ValueError(f"'{name}' is not a chord")
        self.root = _at_or_above(_LOWEST_BASS, note_number(match[1] + "2"))
        shape = _CHORD_SHAPES[match[2]]
        if len(shape) > 3:
            shape = shape[1:]  # The bass has the root.
        self.notes = sorted(_at_or_above(_LOWEST_CHORD_NOTE, self.root + step) for step in shape)

    def pick(self, sign):
        """The notes that a sign of a pattern stands for."""
        if sign == "x":
            return self.notes
        if sign == "R":
            return [self.root]
        if sign == "F":
            return [_at_or_above(_LOWEST_BASS, self.root + 7)]
        octave, index = divmod(int(sign) - 1, len(self.notes))
        return [self.notes[index] + 12 * octave]


class Tune:
    """A melody over chords, both with "|" between bars.

    "E5:1.5" is a note of one and a half beats and "r" a rest; without a length, a note is as long
    as the one before. The chords of one bar share it equally.
    """

    def __init__(self, chords, melody, beats_per_bar=4):
        self.beats_per_bar = beats_per_bar
        self.bars = [[Chord(name) for name in bar.split()] for bar in chords.split("|")]
        self.beats = len(self.bars) * beats_per_bar
        self.melody = []  # (beat, note, length in beats)
        beat, length = 0.0, 1.0
        for number, bar in enumerate(melody.split("|"), 1):
            for word in bar.split():
                name, _, written = word.partition(":")
                length = float(written) if written else length
                if name != "r":
                    self.melody.append((beat, note_number(name), length))
                beat += length
            if beat != number * beats_per_bar:
                raise ValueError(f"bar {number} ({bar.strip()}) is not {beats_per_bar} beats long")
        if beat != self.beats:
            raise ValueError("the melody and the chords differ in length")

    def chord_at(self, beat):
        bar, within = divmod(beat, self.beats_per_bar)
        chords = self.bars[int(bar)]
        return chords[int(within * len(chords) / self.beats_per_bar)]


class Band:
    """Plays a tune onto a track, part by part, `verses` times over.

    A pattern is one bar in equal steps: "x" is the chord, "1" to "6" its notes from the bottom up,
    "R" and "F" the bass's root and fifth, "-" holds the note before and "." is silence. `swing`
    delays the off-beats by a share of a beat. A part given a `verse` plays only in that one.
    """

    def __init__(self, track, tune, tempo, verses, swing):
        self._track = track
        self._tune = tune
        self._beat_seconds = 60 / tempo
        self._verses = verses
        self._swing = swing

    def lead(self, voice, gain=1.0, octave=0, verse=None):
        for beat, note, length in self._tune.melody:
            wave = voice(note + 12 * octave, length * self._beat_seconds * 0.94)
            self._play(wave, beat, gain, verse)

    def accompany(self, voice, pattern, gain, octave=0, verse=None):
        for beat, sign, length in self._steps(pattern):
            for index, note in enumerate(self._tune.chord_at(beat).pick(sign)):
                wave = voice(note + 12 * octave, length * self._beat_seconds * 0.94)
                self._play(wave, beat, gain, verse, late=0.011 * index)

    def drum(self, wave, pattern, gain, verse=None):
        """In a drum's pattern "x" is a stroke and "o" a light one."""
        for beat, sign, _ in self._steps(pattern):
            self._play(wave, beat, gain if sign == "x" else gain / 2, verse)

    def _steps(self, pattern):
        step = self._tune.beats_per_bar / len(pattern)
        for bar in range(0, self._tune.beats, self._tune.beats_per_bar):
            for match in re.finditer(r"[^.-]-*", pattern):
                yield bar + match.start() * step, match[0][0], len(match[0]) * step

    def _play(self, wave, beat, gain, verse, late=0.0):
        if beat % 1 == 0.5:
            beat += self._swing
            gain *= 0.85
        for index in range(self._verses):
            if verse in (None, index + 1):
                at = (index * self._tune.beats + beat) * self._beat_seconds + late
                self._track.add(wave, at, gain * self._track.random.uniform(0.86, 1))
