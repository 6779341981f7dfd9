"""A rig's description, and the file that the game loads."""

import math
from dataclasses import dataclass, field
from functools import cache

from compiler.errors import ContentError
from drawing.svg import Picture
from drawing.vector import LINE
from rigs.keys import Keys, curve_text, number

BONE_CHANNELS = ("x", "y", "rotate", "scale-x", "scale-y")
SLOT_CHANNELS = ("red", "green", "blue", "alpha")
DEFAULT_SKIN = "default"
UNIT = 100  # Picture units in a world unit.
MAX_BONE_REACH = 20  # world units from its parent: a phone's screen is under 20 units high


@dataclass
class Bone:
    parent: str | None
    at: tuple = (0, 0)
    rotate: float = 0
    scale: tuple = (1, 1)


@dataclass
class Slot:
    bone: str
    shown: str | None
    readable: bool


@dataclass
class Clip:
    length: float
    curves: dict = field(default_factory=dict)  # (bone or slot, channel): (keys, ease)
    shows: dict = field(default_factory=dict)  # slot: keys
    orders: list = field(default_factory=list)
    events: list = field(default_factory=list)


class Rig:
    """Bones in world units (y up, degrees anticlockwise), and slots in back-to-front order.

    A slot shows one of its attachments, and the skin says which picture that is. A drawing's origin
    lies on its bone. A rig with a `base` has the base's bones, slots and clips, and adds skins
    and clips of its own. One that is `only_base` may leave pictures to those built on it. `line`
    is the usual outline's width in its pictures, for a rig drawn larger than life.
    """

    def __init__(self, path, base=None, only_base=False, line=LINE):
        self.path = path
        self.line = line
        self.only_base = only_base
        self.base = base
        self.bones = base.bones if base else {"root": Bone(None)}
        self.slots = base.slots if base else {}
        self.skins = {DEFAULT_SKIN: {}}  # skin: {(slot, attachment): drawing}
        self.clips = {}

    def bone(self, name, parent="root", at=(0, 0), rotate=0, scale=(1, 1)):
        self._check(not self.base and name not in self.bones, f"cannot add the bone '{name}'")
        self._check(parent in self.bones, f"has no bone '{parent}'")
        # A bone's place is in world units, a hundred picture units each: one given in picture
        # units lands its drawings far outside the rig, where nothing shows them.
        self._check(all(abs(v) <= MAX_BONE_REACH for v in at),
                    f"places the bone '{name}' at {at}, over {MAX_BONE_REACH} world units away")
        self.bones[name] = Bone(parent, at, rotate, scale)

    def slot(self, name, bone=None, shown="main", readable=False):
        """Adds a slot in front of the others, on the bone of its own name by default.

        The picture of a `readable` slot, such as a sign, is never seen mirrored.
        """
        self._check(not self.base and name not in self.slots, f"cannot add the slot '{name}'")
        self._check((bone or name) in self.bones, f"has no bone '{bone or name}'")
        self.slots[name] = Slot(bone or name, shown, readable)

    def part(self, name, drawings=None, parent="root", at=(0, 0), hidden=False, **placement):
        """Adds a bone and a slot of one name, with a drawing or {attachment: drawing}."""
        self.bone(name, parent, at, **placement)
        first = next(iter(drawings)) if isinstance(drawings, dict) else "main"
        self.slot(name, shown=None if hidden else first)
        if drawings is not None:
            self.skin(DEFAULT_SKIN, {name: drawings})

    def skin(self, name, parts):
        """Gives a skin its pictures: {slot: drawing or {attachment: drawing}}."""
        skin = self.skins.setdefault(str(name), {})
        for slot, drawings in parts.items():
            self._check(slot in self.slots, f"has no slot '{slot}'")
            named = drawings if isinstance(drawings, dict) else {"main": drawings}
            skin.update({(slot, attachment): drawing for attachment, drawing in named.items()})

    def clip(self, name, length, tracks=(), events=(), order=None, ease="InOutSine"):
        """Adds a clip of `length` seconds.

        `tracks` maps "name.channel" to keys (see Keys). A bone's x, y, move (both) and rotate are
        added to its rest pose, and scale-x, scale-y and scale (both) multiply it. A slot has
        alpha, color ("#RRGGBB") and show (an attachment, or None). `events` are (seconds, name)
        pairs. `order` is a list of all slots, back to front, or {seconds: such a list}.
        """
        self._check(name not in self.clips, f"has two clips called '{name}'")
        self._check(length > 0, f"clip '{name}' has no length")
        clip = self.clips[name] = Clip(length, events=sorted(events))
        self._check(all(0 <= time <= length for time, _ in clip.events),
                    f"clip '{name}' has an event outside it")
        for track, keys in dict(tracks).items():
            keys = keys if isinstance(keys, Keys) else Keys(keys)
            self._add_track(clip, *track.rsplit(".", 1), keys.timed(length), keys.ease or ease)
        if order:
            clip.orders = sorted(order.items()) if isinstance(order, dict) else [(0, order)]
        self._check(all(sorted(slots) == sorted(self.slots) for _, slots in clip.orders),
                    f"clip '{name}' must order every slot once")

    def _add_track(self, clip, target, channel, keys, ease):
        of_slot = channel in ("show", "color", *SLOT_CHANNELS)
        self._check(target in (self.slots if of_slot else self.bones),
                    f"has nothing called '{target}' to give a {channel}")
        if channel == "show":
            clip.shows[target] = keys
            return
        split = {
            "move": {"x": lambda v: v[0], "y": lambda v: v[1]},
            "scale": {"scale-x": float, "scale-y": float},
            "color": {name: lambda v, i=i: int(v[1 + 2 * i:3 + 2 * i], 16) / 255
                      for i, name in enumerate(SLOT_CHANNELS[:3])},
        }.get(channel, {channel: float})
        for name, pick in split.items():
            self._check(name in BONE_CHANNELS + SLOT_CHANNELS, f"has no channel '{name}'")
            clip.curves[target, name] = ([(time, pick(value)) for time, value in keys], ease)

    def pop_clips(self, bone="root", bob=0.08):
        """Adds the usual three of a sign or an effect: "rc" pops in, "xh" bobs and "tc" leaves."""
        self.clip("rc", 0.35, {f"{bone}.scale": [0, 1]}, ease="OutBack")
        self.clip("xh", 1.6, {f"{bone}.y": [0, bob, 0]})
        self.clip("tc", 0.25, {f"{bone}.scale": [1, 0]}, ease="InBack")

    def find_clip(self, name):
        return self.clips.get(name) or self.base.find_clip(name)

    def find_drawing(self, skin, slot, attachment):
        for name in (skin, DEFAULT_SKIN):
            if (slot, attachment) in self.skins.get(name, ()):
                return self.skins[name][slot, attachment]
        return self.base.find_drawing(skin, slot, attachment) if self.base else None

    def write(self, out):
        """Writes `<path>.rig`, and its pictures in a folder of that name; equal ones only once."""
        if not self.only_base:
            self._check_attachments()
        lines = [f"base {self.base.path}"] if self.base else self._frame_lines()
        lines.append(f"reach {math.ceil(self._reach())}")
        svgs, pictures = {}, {}
        for skin, parts in self.skins.items():
            lines.append(f"skin {skin}")
            for (slot, attachment), drawing in parts.items():
                svg = svgs.get(drawing) or svgs.setdefault(
                    drawing, Picture(drawing, line=self.line).svg())
                if svg not in pictures:
                    pictures[svg] = f"{self.path}/{skin}-{slot}-{attachment}"
                    out.picture(pictures[svg], svg)
                lines.append(f"part {slot} {attachment} {pictures[svg]}")
        for name, clip in self.clips.items():
            lines += _clip_lines(name, clip)
        out.file(f"{self.path}.rig", "\n".join(lines) + "\n")

    def _family(self):
        return [self, *self.base._family()] if self.base else [self]

    def _check_attachments(self):
        shown = {(slot, attachment) for rig in self._family() for clip in rig.clips.values()
                 for slot, keys in clip.shows.items() for _, attachment in keys if attachment}
        for slot, attachment in sorted(shown):
            self._check(any(self.find_drawing(skin, slot, attachment) for skin in self.skins),
                        f"has no picture for '{attachment}' in the slot '{slot}'")

    def _reach(self):
        """A generous radius that holds every pose, by which the game culls a figure unposed."""
        family = self._family()
        most = {}
        for clip in (clip for rig in family for clip in rig.clips.values()):
            for track, (keys, _) in clip.curves.items():
                most[track] = max(most.get(track, 0), *(abs(value) for _, value in keys))
        placed = {None: (0, 1)}  # bone: (its greatest distance, its greatest scale)
        for name, bone in self.bones.items():
            distance, scale = placed[bone.parent]
            moved = math.hypot(most.get((name, "x"), 0), most.get((name, "y"), 0))
            grown = max(1, most.get((name, "scale-x"), 0), most.get((name, "scale-y"), 0))
            placed[name] = (distance + scale * (math.hypot(*bone.at) + moved),
                            scale * grown * max(map(abs, bone.scale)))
        reach = 0
        for parts in (parts for rig in family for parts in rig.skins.values()):
            for (slot, _), drawing in parts.items():
                distance, scale = placed[self.slots[slot].bone]
                reach = max(reach, distance + scale * _radius(drawing, self.line))
        return reach

    def _frame_lines(self):
        lines = []
        for name, bone in self.bones.items():
            rest = " ".join(map(number, (*bone.at, bone.rotate, *bone.scale)))
            lines.append(f"bone {name} {bone.parent or '-'} {rest}")
        for name, slot in self.slots.items():
            mark = " readable" if slot.readable else ""
            lines.append(f"slot {name} {slot.bone} {slot.shown or '-'}{mark}")
        return lines

    def _check(self, holds, complaint):
        if not holds:
            raise ContentError(f"rig '{self.path}' {complaint}")


@cache
def _radius(drawing, line):
    left, top, right, bottom = drawing.bounds(line)
    return math.hypot(max(-left, right), max(-top, bottom)) / UNIT


def _clip_lines(name, clip):
    yield f"clip {name} {number(clip.length)}"
    for (target, channel), (keys, ease) in clip.curves.items():
        yield f"{channel} {target} {curve_text(keys, ease)}"
    for slot, keys in clip.shows.items():
        for time, attachment in keys:
            yield f"show {number(time)} {slot} {attachment or '-'}"
    for time, slots in clip.orders:
        yield f"order {number(time)} {' '.join(slots)}"
    for time, event in clip.events:
        yield f"event {number(time)} {event}"
