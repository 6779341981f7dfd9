"""A rig's pose as one flat drawing, for icons and contact sheets."""

from drawing import group
from rigs.keys import latest, value_at
from rigs.rig import DEFAULT_SKIN, UNIT, Clip


def still(rig, clip=None, time=0, skin=DEFAULT_SKIN, without=()):
    """The rig at a moment of a clip, or at rest, leaving out some slots. Tints are not shown."""
    clip = rig.find_clip(clip) if clip else Clip(0)

    def value(target, channel, default):
        curve = clip.curves.get((target, channel))
        return value_at(*curve, time) if curve else default

    def placed(drawing, name):
        while name:
            bone = rig.bones[name]
            drawing = drawing.scale(bone.scale[0] * value(name, "scale-x", 1),
                                    bone.scale[1] * value(name, "scale-y", 1))
            drawing = drawing.rotate(-bone.rotate - value(name, "rotate", 0))
            drawing = drawing.move((bone.at[0] + value(name, "x", 0)) * UNIT,
                                   -(bone.at[1] + value(name, "y", 0)) * UNIT)
            name = bone.parent
        return drawing

    parts = []
    for name in latest(clip.orders, time, rig.slots):
        slot = rig.slots[name]
        shown = latest(clip.shows.get(name, ()), time, slot.shown)
        drawing = rig.find_drawing(str(skin), name, shown)
        if drawing and name not in without:
            parts.append(placed(drawing, slot.bone).fade(value(name, "alpha", 1)))
    return group(parts)
