"""The two pet rigs, a cat and a dog, drawn side on and facing left like the people; a breed is a
rig on one of them with skins of its own colours. Picture units are hundredths of a world unit,
y down; the feet stand on the origin."""

from drawing import circle, ellipse, group, line, path, polygon, rect, shade
from drawing.palette import INK, PINK, WHITE
from rigs import Rig

CLIP_EVENTS = ("dong",)  # A piece that a pet plays at answers to these.


class Coat:
    def __init__(self, fur, belly=WHITE, patch=None, eyes="#6BBF59"):
        self.fur, self.belly, self.patch, self.eyes = fur, belly, patch, eyes


def _leg(coat, far, length):
    color = shade(coat.fur, 0.82) if far else coat.fur
    return group(rect(-5, 0, 10, length, color, r=4), ellipse(0, length - 1, 6, 3.5, coat.belly))


def _eye(x, y, coat, shut):
    if shut:
        return path(f"M{x - 4} {y} Q{x} {y + 3} {x + 4} {y}", None, stroke=INK, width=1.8)
    return group(ellipse(x, y, 3.6, 4.2, coat.eyes), circle(x - 0.6, y - 0.8, 1.4, INK))


def _cat_head(coat, view):
    ears = [polygon([(-15, -8), (-12, -27), (-2, -14)], coat.fur, r=2),
            polygon([(15, -8), (12, -27), (2, -14)], coat.fur, r=2)]
    inner = [polygon([(-12, -11), (-11, -21), (-5, -14)], PINK, stroke=None),
             polygon([(12, -11), (11, -21), (5, -14)], PINK, stroke=None)]
    face = ellipse(0, 0, 18, 15, coat.fur)
    if view == "back":
        return group(*ears, face)
    parts = [*ears, *inner, face, ellipse(-4, 6, 9, 6, coat.belly, stroke=None)]
    if coat.patch:
        parts.append(ellipse(7, -6, 8, 6, coat.patch, stroke=None))
    parts += [_eye(-8, -2, coat, view == "asleep"), _eye(5, -2, coat, view == "asleep"),
              polygon([(-4, 3), (0, 3), (-2, 6)], PINK, stroke=None),
              line([(-20, 4), (-30, 2)], INK, 1), line([(-20, 7), (-29, 9)], INK, 1)]
    return group(*parts)


def _dog_head(coat, view):
    ear = ellipse(10, 2, 7, 13, shade(coat.fur, 0.78))
    face = ellipse(0, 0, 18, 16, coat.fur)
    if view == "back":
        return group(face, ear)
    snout = group(ellipse(-14, 6, 12, 8, coat.belly), ellipse(-24, 2, 4.5, 3.5, INK))
    parts = [face, snout]
    if coat.patch:
        parts.append(ellipse(4, -6, 8, 7, coat.patch, stroke=None))
    parts += [_eye(-6, -4, coat, view == "asleep"), ear,
              path("M-20 10 Q-15 14 -10 11", None, stroke=INK, width=1.6)]
    return group(*parts)


def _body(coat, length, height):
    parts = [ellipse(0, 0, length, height, coat.fur),
             ellipse(-length * 0.2, height * 0.45, length * 0.6, height * 0.45, coat.belly,
                     stroke=None)]
    if coat.patch:
        parts.append(ellipse(length * 0.3, -height * 0.3, length * 0.35, height * 0.5, coat.patch,
                             stroke=None))
    return group(*parts)


class Kind:
    """What a cat and a dog differ in: their sizes, head, tail and clips' liveliness."""

    def __init__(self, name, head, body, legs, tail, bounce):
        self.name, self.head, self.body, self.legs, self.tail, self.bounce = (
            name, head, body, legs, tail, bounce)


def _cat_tail(coat):
    return path("M0 0 C14 -6 18 -26 10 -40", None, stroke=coat.fur, width=7).outlined(1.6)


def _dog_tail(coat):
    return path("M0 0 C8 -6 12 -14 10 -22", None, stroke=coat.fur, width=7).outlined(1.6)


CAT = Kind("Cat", _cat_head, (34, 17), 20, _cat_tail, 0.1)
DOG = Kind("Dog", _dog_head, (38, 20), 24, _dog_tail, 0.08)


def _pictures(kind, coat):
    length, height = kind.body
    return {
        "far_back_leg": _leg(coat, True, kind.legs), "far_front_leg": _leg(coat, True, kind.legs),
        "tail": kind.tail(coat), "body": _body(coat, length, height),
        "back_leg": _leg(coat, False, kind.legs), "front_leg": _leg(coat, False, kind.legs),
        "head": {view: kind.head(coat, view) for view in ("front", "back", "asleep")},
    }


def base_rig(kind):
    """The bones and clips that every breed of the kind shares; its pictures are the breeds'."""
    length, height = (v / 100 for v in kind.body)
    legs = kind.legs / 100
    rig = Rig(f"Rigs/Pets/{kind.name}", only_base=True)
    rig.bone("torso", at=(0, legs + height * 0.6))
    for name, x in (("far_back_leg", length * 0.55), ("far_front_leg", -length * 0.5)):
        rig.part(name, parent="torso", at=(x + 0.04, -height * 0.5))
    rig.part("tail", parent="torso", at=(length * 0.9, -height * 0.2))
    rig.part("body", parent="torso")
    for name, x in (("back_leg", length * 0.6), ("front_leg", -length * 0.55)):
        rig.part(name, parent="torso", at=(x, -height * 0.55))
    rig.bone("head", parent="torso", at=(-length * 1.05, height * 0.9))
    rig.slot("head", shown="front")
    _clips(rig, kind, legs)
    return rig


def _clips(rig, kind, legs):
    b = kind.bounce
    sway = {"tail.rotate": [0, 12, 0, -8, 0]}
    rig.clip("hx", 2.4, {"torso.scale-y": [1, 1.03, 1], **sway})
    rig.clip("hx_b", 2, {"head.show": {0: "back"}, "tail.rotate": [0, -10, 0]})
    step = {"front_leg.rotate": [25, -25, 25], "back_leg.rotate": [-25, 25, -25],
            "far_front_leg.rotate": [-25, 25, -25], "far_back_leg.rotate": [25, -25, 25],
            "torso.y": [0, b * 0.4, 0]}
    rig.clip("zou", 0.5, {**step, **sway}, ease="Linear")
    rig.clip("zou_b", 0.5, {**step, "head.show": {0: "back"}}, ease="Linear")
    rig.clip("pao", 0.36, {**{k: [v[0] * 1.4, v[1] * 1.4, v[2] * 1.4] for k, v in step.items()
                              if k.endswith("rotate")}, "torso.y": [0, b, 0]}, ease="Linear")
    rig.clip("pao_b", 0.36, {**step, "head.show": {0: "back"}}, ease="Linear")
    # Fidgets: a scratch behind the ear, a stretch, a little hop.
    rig.clip("sj1", 1.6, {"back_leg.rotate": [0, -70, -50, -70, 0], "head.rotate": [0, -12, 0],
                          "torso.rotate": [0, -8, 0]})
    rig.clip("sj2", 2, {"torso.scale-x": [1, 1.15, 1], "front_leg.rotate": [0, -30, 0],
                        "far_front_leg.rotate": [0, -30, 0], "torso.rotate": [0, 6, 0]})
    rig.clip("sj3", 1.2, {"torso.y": [0, b * 3, 0], "tail.rotate": [0, 30, 0]}, ease="OutQuad")
    # Asleep: curled up low, eyes shut, the tail wrapped round.
    low = -legs * 0.95
    curled = {"torso.y": {0: low}, "head.show": {0: "asleep"}, "head.y": {0: -0.06},
              "tail.rotate": {0: 60}, **{f"{leg}.alpha": {0: 0} for leg in (
                  "front_leg", "back_leg", "far_front_leg", "far_back_leg")}}
    rig.clip("shuijiao", 3.2, {**curled, "torso.scale-y": [1, 1.05, 1]})
    # Sitting up: the rump down on folded hind legs, the chest raised on straight forelegs.
    rig.clip("zuo", 2.4, {"torso.rotate": {0: -24}, "torso.y": {0: -legs * 0.3},
                          "back_leg.rotate": {0: -66}, "far_back_leg.rotate": {0: -66},
                          "front_leg.rotate": {0: 24}, "far_front_leg.rotate": {0: 24},
                          "head.rotate": {0: 20}, **sway})
    # Lying down awake: flat on the floor, forelegs stretched out in front, head up.
    rig.clip("pa", 2.8, {"torso.y": {0: low * 0.9}, "head.y": {0: 0.02},
                         "front_leg.rotate": {0: -84}, "far_front_leg.rotate": {0: -84},
                         "back_leg.alpha": {0: 0}, "far_back_leg.alpha": {0: 0},
                         "torso.scale-y": [1, 1.04, 1], "tail.rotate": [40, 52, 40]})
    rig.clip("zt_kx", 1, {"torso.y": [0, b * 2.5, 0, b * 2.5, 0], "tail.rotate": [0, 30, -30, 30, 0],
                          "head.rotate": [0, 10, 0]})
    rig.clip("zt_sq", 1.2, {"head.rotate": [0, 14, -14, 14, 0], "torso.scale-y": [1, 0.92, 0.92, 1],
                            "tail.rotate": {0: -30}, "body.color": ["#FFFFFF", "#FFC9C0", "#FFFFFF"]})
    # At a piece: in, three ways to play (each shaking the piece), and out.
    rig.clip("wan_rc", 0.6, {"torso.y": [0, b * 2, 0], "front_leg.rotate": [0, -50, 0]},
             events=[(0.5, "dong")])
    rig.clip("wan1", 2, {"front_leg.rotate": [0, -60, -20, -60, -20, 0], "head.rotate": [0, 8, 0]},
             events=[(0.4, "dong"), (1.2, "dong")])
    rig.clip("wan2", 2.4, {"torso.rotate": [0, 20, 0, -20, 0], "tail.rotate": [0, 40, -40, 0]},
             events=[(0.6, "dong"), (1.8, "cheer")])
    rig.clip("wan3", 2, {"head.rotate": [0, -25, -25, 0], "head.y": [0, -0.05, -0.05, 0]},
             events=[(1, "dong")])
    rig.clip("wan_tc", 0.6, {"torso.y": [0, b * 2, 0]})
    # In the spa's pool: only the back and the head above the water, the legs paddling faintly
    # beneath it, the head held up, the tail out straight behind, bobbing to each stroke.
    paddle = {"front_leg.rotate": [35, -35, 35], "back_leg.rotate": [-35, 35, -35],
              "far_front_leg.rotate": [-35, 35, -35], "far_back_leg.rotate": [35, -35, 35]}
    rig.clip("ss_spa_Swimming", 0.9, {
        **paddle, **{f"{target.split('.')[0]}.alpha": {0: 0.25} for target in paddle},
        "torso.y": [low * 0.75, low * 0.75 + b * 0.5, low * 0.75], "head.rotate": [-10, -6, -10],
        "head.y": {0: 0.02}, "tail.rotate": {0: -70}, "torso.rotate": [-2, 2, -2]}, ease="Linear")


# The clips of both kinds, which every breed has.
SHARED_CLIPS = frozenset(base_rig(CAT).clips)


def breed_rig(base, breed, coats):
    """A breed: the base's bones and clips, with a skin "1", "2", ... for each coat."""
    rig = Rig(f"Rigs/Pets/{breed}", base=base)
    kind = CAT if base.path.endswith("Cat") else DOG
    for number, coat in enumerate(coats, 1):
        rig.skin(str(number), _pictures(kind, coat))
    return rig
