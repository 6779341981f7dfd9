"""Renders recipes to WAV files and writes the table of events that the game reads."""

import io
import wave as wav
from array import array
from dataclasses import dataclass
from operator import sub
from typing import Callable

from sound.score import Band
from sound.track import Track
from sound.waves import RATE, faded, low_pass, rms, samples_in

_PEAK = 0.7  # Leaves room for several sounds at once.
_INAUDIBLE = 0.003  # Of a clip's peak: its tail is cut from here on.


@dataclass(frozen=True)
class Clip:
    """A recipe, and how its result is finished. `level` is its loudness in dB below full scale."""

    name: str
    recipe: Callable
    level: float
    room: float = 0.0
    loop_seconds: float = None
    stereo: bool = False

    @property
    def file(self):
        return f"Sounds/{self.name}.wav"

    def render(self):
        """The finished samples of each channel."""
        track = Track(self.name, self.loop_seconds)
        self.recipe(track)
        channels = [track.samples]
        if self.room:
            seconds, sides = (1.5, 2) if self.stereo else (0.9, 1)
            channels = track.in_room(seconds, self.room, sides)
        if self.loop_seconds:
            loudness = rms(channels[0][::7])
        else:
            channels = [_trimmed(channel) for channel in channels]
            loudness = _loudest_moment(channels[0])
        peak = max(max(max(channel), -min(channel)) for channel in channels)
        gain = min(10 ** (self.level / 20) / loudness, _PEAK / peak)
        return [self._quantised(channel, 32767 * gain) for channel in channels]

    def _quantised(self, samples, scale):
        offset = sum(samples) / len(samples) if self.loop_seconds else 0
        return array("h", (round(scale * (sample - offset)) for sample in samples))


def _trimmed(samples):
    """Takes out the rumble and the silent tail, and makes sure of quiet ends."""
    samples = list(samples) + [0.0] * samples_in(0.03)
    samples = list(map(sub, samples, low_pass(samples, 25)))
    floor = _INAUDIBLE * max(map(abs, samples))
    end = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    return faded(samples[: end + samples_in(0.02)], 0.001, 0.02)


def _loudest_moment(samples):
    window = samples_in(0.1)
    padded = samples + [0.0] * window
    return max(rms(padded[i : i + window]) for i in range(0, len(samples), window // 2))


def _wav_file(channels):
    frames = array("h", bytes(2 * len(channels) * len(channels[0])))
    for index, channel in enumerate(channels):
        frames[index :: len(channels)] = channel
    data = io.BytesIO()
    with wav.open(data, "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(frames)
    return data.getvalue()


class Recipes:
    """The clips of one file of recipes. Its decorators turn a function of a `Track` into a clip."""

    def __init__(self, folder):
        self._folder = folder
        self.clips = []

    def effect(self, level=-21, room=0.0):
        """A sound that plays once."""
        return lambda recipe: self.add(recipe.__name__, recipe, level=level, room=room)

    def loop(self, seconds, level=-32, room=0.0):
        return lambda recipe: self.add(
            recipe.__name__, recipe, level=level, room=room, loop_seconds=seconds
        )

    def music(self, tune, tempo, verses=1, swing=0.0, level=-25, room=0.12):
        """A stereo loop. Its recipe is given a `Band` in place of the track."""
        return lambda arrange: self.add(
            arrange.__name__,
            lambda track: arrange(Band(track, tune, tempo, verses, swing)),
            level=level,
            room=room,
            loop_seconds=verses * tune.beats * 60 / tempo,
            stereo=True,
        )

    def add(self, name, recipe, **finish):
        self.clips.append(Clip(f"{self._folder}/{name}", recipe, **finish))
        return self.clips[-1]

    def write(self, out):
        for clip in self.clips:
            out.file(clip.file, _wav_file(clip.render()))


@dataclass(frozen=True)
class Switch:
    """An event that plays one of several clips, chosen by the value of a parameter."""

    parameter: str
    clips: dict


def write_events(out, events):
    """Writes one line per variant: event, parameter, value, "loop" or "once", file."""
    lines = {}
    for path, sound in events:
        switch = sound if isinstance(sound, Switch) else Switch("-", {0: sound})
        for value, clip in switch.clips.items():
            if not isinstance(clip, Clip):
                raise ValueError(f"the sound event {path} names something that is not a clip")
            if (path, value) in lines or len(path.split()) != 1:
                raise ValueError(f"the sound event '{path}' is repeated or holds a space")
            mode = "loop" if clip.loop_seconds else "once"
            lines[path, value] = f"event:/{path} {switch.parameter} {value} {mode} {clip.file}\n"
    out.file("Sounds/events.txt", "".join(lines.values()).encode())
