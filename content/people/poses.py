"""The bones of a person, and the shorthand in which a clip says what they do.

A person faces left. "Left" and "right" are the sides of the screen. A hand is placed by giving the
point where it would be if the person stood upright: the mouth is at (-0.12, 1.38), the top of the
head at 2.2, and a hand hangs at (-0.4, 0.62) or (0.4, 0.62). The arm turns and stretches to it.
"""

import math
import zlib

from rigs import Keys

HIP = 0.5
NECK = 1.12
SHOULDER = {"left": (-0.28, 1.0), "right": (0.28, 1.0)}
HANGING = {"left": (-0.4, 0.62), "right": (0.4, 0.62)}
ARM = 0.4
SIDES = ("left", "right")


def _arm(side):
    return [f"{side}_sleeve", f"{side}_prop", f"{side}_hand"]


FRONT_ORDER = ["shadow", "behind", "hair", "left_leg", "right_leg", "torso", "head", "face",
               "left_sleeve", "right_sleeve", "left_prop", "right_prop", "left_hand", "right_hand",
               "cover", "effect"]
BACK_ORDER = ["shadow", "behind", *_arm("right"), "right_leg", "left_leg", *_arm("left"), "torso",
              "hair", "head", "face", "cover", "effect"]


def add_bones(rig):
    rig.bone("shadow")
    rig.bone("behind")
    rig.bone("hip", at=(0, HIP))
    rig.bone("left_leg", "hip", (-0.135, 0.02))
    rig.bone("right_leg", "hip", (0.135, 0.02))
    rig.bone("torso", "hip")
    rig.bone("head", "torso", (0, NECK - HIP))
    for side, (x, y) in SHOULDER.items():
        rig.bone(f"{side}_arm", "torso", (x, y - HIP))
        rig.bone(f"{side}_sleeve", f"{side}_arm")
        rig.bone(f"{side}_hand", f"{side}_arm", (0, -ARM))
        rig.bone(f"{side}_prop", f"{side}_hand")
    rig.bone("cover")
    rig.bone("effect")
    for slot in FRONT_ORDER:
        empty = slot in ("behind", "cover", "effect") or slot.endswith("_prop")
        shown = None if empty else "smile" if slot == "face" else "main"
        rig.slot(slot, "head" if slot in ("hair", "face") else slot, shown, slot == "effect")


def _each(keys, change):
    if isinstance(keys, dict):
        return {time: change(value) for time, value in keys.items()}
    return [change(value) for value in keys] if isinstance(keys, list) else change(keys)


def _reach(side, hand, back):
    """The arm's angle and length for a hand."""
    x, y = hand
    if back and x < HANGING[side][0] + (0.2 if side == "left" else -0.3) and y > 0.73:
        # What is held in front of the body lies up and to the left when seen from behind.
        x, y = min(x, -0.64 if side == "left" else -0.4), y + 0.1
    dx, dy = x - SHOULDER[side][0], y - SHOULDER[side][1]
    angle = math.degrees(math.atan2(dx, -dy))
    # Keep the seam of the angle where that arm never goes: up and across the face.
    if side == "left" and angle > 165:
        angle -= 360
    if side == "right" and angle < -170:
        angle += 360
    return angle, math.hypot(dx, dy)


def _arm_tracks(side, hand, back):
    def track(pick):
        return _each(hand, lambda point: pick(*_reach(side, point, back)))

    return {
        f"{side}_arm.rotate": track(lambda angle, length: angle),
        f"{side}_sleeve.scale-y": track(lambda angle, length: length / ARM),
        f"{side}_hand.y": track(lambda angle, length: ARM - length),
        f"{side}_hand.rotate": track(lambda angle, length: -angle),
    }


def _blinking(face, name, length):
    """Adds a blink to a steady, open-eyed face, at a moment that differs from clip to clip."""
    if face not in ("smile", "calm") or length < 1.5:
        return face
    at = length * (0.3 + zlib.crc32(name.encode()) % 50 / 100)
    return {0: face, at: "blink", at + 0.12: face}


def _effect_tracks(effect, length):
    """A little sign that rises from a point and fades, about once a second."""
    name, x, y = effect
    beats = max(round(length / 1.1), 1)
    beat = length / beats

    def repeated(keys):
        return Keys({(i + share) * beat: value
                     for i in range(beats) for share, value in keys.items()}, "Linear")

    return {
        "effect.show": name,
        "effect.move": repeated({0: (x, y), 0.99: (x, y + 0.25)}),
        "effect.alpha": repeated({0: 0, 0.2: 1, 0.7: 1, 0.99: 0}),
    }


# What a clip may say, and the track that it stands for.
_SHORTHAND = {
    "bob": "hip.y", "shift": "hip.x", "lean": "torso.rotate",
    "breath": "torso.scale-y", "nod": "head.rotate",
    "left_step": "left_leg.rotate", "right_step": "right_leg.rotate",
    "left_shift": "left_leg.x", "right_shift": "right_leg.x",
    "left_lift": "left_leg.y", "right_lift": "right_leg.y",
    "left_holds": "left_prop.show", "right_holds": "right_prop.show",
    "left_tilt": "left_prop.rotate", "right_tilt": "right_prop.rotate",
    "behind": "behind.show", "cover": "cover.show",
}
# The body would hide these from behind.
_HELD_ACROSS = ("book", "newspaper", "laundry", "camera", "hoop", "guitar", "clipboard")
_UNDRESSED = ("torso", "left_sleeve", "right_sleeve", "left_leg", "right_leg")


def act(rig, name, length, *, once=False, sit=False, bathing=False, face="smile", effect=None,
        events=(), tracks=(), back_name="{}_b", ease="InOutSine", **moves):
    """Adds a clip seen from the front and, unless `back_name` is None, its twin from behind.

    Lists of values are spread over the clip and return to their first, unless it plays `once`.
    `left` and `right` place the hands, and _SHORTHAND names the other moves. `effect` is
    (sign, x, y). `bathing` swaps hat and clothes for a swimsuit. `tracks`
    are any further tracks of the rig kit.
    """
    def closed(keys):
        return keys + keys[:1] if isinstance(keys, list) and not once else keys

    moves = {"breath": [1, 1.035], **moves}
    hands = {side: closed(moves.pop(side, HANGING[side])) for side in SIDES}
    shared = {_SHORTHAND[move]: closed(keys) for move, keys in moves.items()}
    if sit:
        shared.setdefault("hip.y", 0.04)
        shared["shadow.show"] = None
    if effect:
        shared.update(_effect_tracks(effect, length))

    for back in (False, True) if back_name else (False,):
        view = dict(shared)
        for side in SIDES:
            view.update(_arm_tracks(side, hands[side], back))
            if sit or back:
                view[f"{side}_leg.show"] = "_".join(["sit"] * sit + ["back"] * back)
        view["face.show"] = None if back else _blinking(closed(face), name, length)
        if back:
            view.update({"head.show": "back", "torso.show": "back", "hair.show": None})
            if moves.get("left_holds") in _HELD_ACROSS:
                view["left_prop.x"] = -0.26
        if bathing:
            view.update({f"{slot}.show": "bathing" for slot in _UNDRESSED})
            view["head.show"] = "bare_back" if back else "bare"
        view.update({track: closed(keys) for track, keys in dict(tracks).items()})
        rig.clip(back_name.format(name) if back else name, length, view, events,
                 BACK_ORDER if back else None, ease)
