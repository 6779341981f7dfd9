"""Queueing, being served and serving in the shops, and using the amenities."""

from people.home_clips import EATING, SIPPING
from people.poses import act
from people.street_clips import ON_HIPS, TALKING, running, stride

REST = (-0.4, 0.62)
OFFER = (-0.72, 0.96)


def _add_customers(rig):
    act(rig, "wait_phone", 2.4, face="calm", nod=[6, 8], left=(-0.4, 0.92), left_holds="phone",
        right=[(-0.18, 0.92), (-0.14, 1.04)] * 2)
    act(rig, "wait_tap", 2, face="calm", **ON_HIPS, left_step=[0, -14] * 4, nod=[-4, 4])
    act(rig, "order", 1.6, face=TALKING, left=[(-0.7, 1.14), (-0.76, 1.04)] * 2, nod=[-4, 2])
    act(rig, "browse", 2.4, face="calm", lean=[2, 10], nod=[-4, 5], right=(0.44, 0.7),
        right_holds="basket", left=[(-0.3, 1.14), (-0.72, 0.98)])
    act(rig, "pay", 1.2, once=True, left=[REST, OFFER, OFFER, REST], lean=[0, 5, 5, 0],
        left_holds=["banknote", "banknote", None, None])
    act(rig, "eat", 2, **EATING)
    act(rig, "drink", 2.4, right_holds="juice", **SIPPING)
    act(rig, "checkup", 2.4, sit=True, face=["sad", "wow", "wow", "smile"], nod=[3, -7],
        left=(-0.36, 0.66), right=(0.02, 0.86), effect=("sweat", 0.62, 1.75))
    act(rig, "rest", 3, sit=True, face="content", nod=[-4, -8], left=(-0.5, 0.7), right=(0.4, 0.66),
        effect=("heart", 0.65, 2.05))
    for goods in ("bag", "parcel", "greens"):
        act(rig, f"take_{goods}", 1.4, once=True, face=["smile", "happy", "happy"],
            left=[REST, OFFER, (-0.5, 0.86), (-0.5, 0.86)], left_holds=[None, goods, goods, goods],
            bob=[0, 0, 0, 0.1, 0])
        act(rig, f"give_{goods}", 1.4, once=True, face=["smile", "talk", "happy", "smile"],
            left=[(-0.5, 0.86), OFFER, OFFER, REST], left_holds=[goods, goods, None, None],
            lean=[0, 6, 6, 0])


def _add_staff(rig):
    act(rig, "greet", 1.4, once=True, face=["smile", "content", "content", "smile"],
        lean=[0, 16, 16, 0], nod=[0, 8, 8, 0], left=(-0.12, 0.68), right=(0.02, 0.68))
    act(rig, "serve", 1.8, face="happy", left=[(-0.62, 1.0), (-0.72, 0.98)], left_holds="tray",
        lean=[0, 5], right=(0.3, 0.7), effect=("steam", -0.8, 1.35))
    act(rig, "cashier", 1.6, left=[(-0.66, 0.9), (-0.48, 0.92)] * 2, left_holds="scanner", nod=5,
        right=[(-0.08, 0.86), (-0.1, 0.76)] * 4, effect=("coins", -0.95, 1.2))
    act(rig, "pack", 1.6, face="calm", nod=[6, 3], left=(-0.5, 0.76), left_holds="parcel",
        right=[(-0.36, 1.14), (0.06, 1.12)] * 2)
    act(rig, "examine", 2.2, face=["calm", "blink", "calm", "talk"], lean=[5, 9], nod=[2, -4],
        left=[(-0.72, 0.96), (-0.76, 0.84)], left_holds="stethoscope")
    act(rig, "write", 2, face="calm", nod=[7, 4], left=(-0.42, 0.84), left_holds="clipboard",
        right=[(-0.2, 1.02), (-0.08, 0.96)] * 4, right_holds="pen")
    act(rig, "wipe", 1.6, face="content", lean=8, left=[(-0.72, 0.82), (-0.44, 0.72)] * 3,
        left_holds="cloth")
    act(rig, "coach", 1.6, face=["talk", "smile"] * 2, right=(0.34, 0.72), bob=[0, 0.04] * 2,
        left=[(-0.6, 1.0), (-0.68, 1.4)] * 2, left_holds="flag", left_tilt=[35, 5] * 2)


def _submerged(legs, shadow):
    return {"left_leg.alpha": legs, "right_leg.alpha": legs, "shadow.alpha": shadow}


def _add_amenities(rig):
    act(rig, "dance_1", 2, face="happy", shift=[-0.12, 0.12], bob=[0, 0.07] * 4, lean=[8, -8],
        nod=[6, -6], left=[(-0.72, 1.34), (-0.56, 0.74)], right=[(0.56, 0.74), (0.72, 1.34)],
        left_holds="fan", right_holds="fan", left_tilt=[20, 80], right_tilt=[-80, -20],
        left_step=[-18, 0], right_step=[0, 18])
    act(rig, "dance_2", 2, face="content", **stride(16, 0.08, 2), lean=[6, -6],
        left=[(-0.8, 1.3), (-0.6, 1.5)] * 2, right=[(0.6, 1.5), (0.8, 1.3)] * 2,
        effect=("notes", -0.9, 1.95))
    act(rig, "dance_3", 2, face="happy", bob=[0, 0.1] * 4, nod=[7, -7] * 2,
        left=[(-0.68, 1.04), (-0.16, 0.96)] * 4, right=[(0.66, 1.04), (0.0, 0.96)] * 4,
        left_step=[-28, 0, 0, 0] * 2, right_step=[0, 0, 28, 0] * 2)
    act(rig, "taiji", 4, face="content", shift=[-0.1, 0.1], bob=[-0.05, 0] * 2, lean=[5, -4],
        left=[(-0.78, 1.1), (-0.5, 0.7), (-0.1, 0.9), (-0.5, 1.25)], left_step=-18, right_step=18,
        right=[(0.0, 0.8), (0.4, 1.2), (0.76, 1.1), (0.5, 0.7)])
    act(rig, "limber", 2.4, face="content", lean=[16, -16], nod=[6, -6], left_step=-12,
        right_step=12, left=[(-0.34, 0.72), (-0.62, 1.56)], right=[(0.62, 1.56), (0.34, 0.72)])

    sweat = ("sweat", 0.62, 1.75)
    act(rig, "jog", 2, face="grin", **running(4), effect=sweat)
    act(rig, "lift", 2, face=["calm", "grin"] * 2, left=[(-0.52, 0.66), (-0.66, 1.26)],
        right=[(0.66, 1.26), (0.52, 0.66)], left_holds="dumbbell", right_holds="dumbbell",
        left_step=-9, right_step=9, effect=sweat)
    # These two tell the gym's sandbag and bicycle to move with them.
    act(rig, "ss_sd_xh", 1.2, face="angry", lean=[10, 0, 12, 0], bob=[0, 0.04] * 2, left_step=-14,
        right_step=14, left=[(-0.92, 1.08), (-0.46, 1.04), (-0.42, 1.0), (-0.46, 1.04)],
        right=[(0.12, 0.98), (0.1, 1.0), (-0.52, 1.0), (0.1, 1.0)], left_holds="glove",
        right_holds="glove", events=[(0, "ss_sd_xh")],
        tracks={"left_hand.show": None, "right_hand.show": None})
    act(rig, "zxc_xh", 1.6, sit=True, face="grin", lean=[11, 13] * 2, left=(-0.66, 0.98),
        right=(-0.24, 0.9), left_step=[-24, 14] * 2, right_step=[14, -24] * 2, effect=sweat,
        events=[(0, "zxc_xh")])
    # And these two tell them to stop.
    for name, event in (("ss_sd_tc", "ss_sd_sj1"), ("zxc_tc", "zxc_jt1")):
        act(rig, name, 0.8, once=True, sit=name == "zxc_tc", face="content", effect=sweat,
            right=[(0.4, 0.62), (0.3, 1.6), (0.6, 1.5)], events=[(0.05, event)])

    act(rig, "yc_zou", 0.64, bathing=True, **stride(23, 0.04), left=[(-0.28, 0.6), (-0.52, 0.68)],
        right=[(0.24, 0.6), (0.52, 0.68)])
    act(rig, "yc_drink", 2.4, bathing=True, right_holds="juice", **SIPPING)
    afloat = {f"{slot}.show": None for slot in ("shadow", "left_leg", "right_leg", "torso")}
    water = dict(bathing=True, cover="swim_ring", behind="ripples", bob=[-0.76, -0.71] * 2,
                 tracks={**afloat, "behind.scale": [1, 1.12], "cover.y": [0, 0.04] * 2})
    act(rig, "yc_y", 1.6, face="happy", nod=[4, -2] * 2, left=[(-0.85, 1.2), (-0.55, 1.02)] * 2,
        right=[(0.5, 1.02), (0.8, 1.2)] * 2, **water)
    act(rig, "yc_float", 3, face="content", nod=[-6, 4], left=(-0.62, 1.08), right=(0.62, 1.08),
        effect=("notes", -0.85, 1.2), **water)
    arms_up = dict(left=[REST, (-0.7, 1.4), (-0.7, 1.4)], face="happy", once=True, bathing=True,
                   right=[(0.4, 0.62), (0.7, 1.4), (0.7, 1.4)])
    act(rig, "yc_rc", 0.8, **arms_up, bob={0: 0, 0.15: -0.08, 0.45: 0.55, 0.8: -0.5},
        tracks=_submerged({0.66: 1, 0.76: 0}, shadow=[1, 0, 0]))
    act(rig, "yc_tc", 0.8, **arms_up, bob={0: -0.5, 0.4: 0.4, 0.7: -0.05, 0.8: 0},
        tracks=_submerged({0.04: 0, 0.14: 1}, shadow=[0, 0, 1]))


def _add_wharf(rig):
    """Rowing out in the wharf's dinghy, casting, waiting for a bite, landing the catch and
    climbing out. A "2" is the same in the painted boat of the wharf's second stage: a stronger,
    merrier stroke and a bigger fish."""
    for (row, cast, catch_clip), pull, face, catch in (
            (("ss_dy_kc1", "ss_dy_zs1", "ss_dy_fs1"), 0.16, "content", 1),
            (("ss_dy_kc2", "ss_dy_zs2", "ss_dy_fs2"), 0.24, "happy", 1.3)):
        reach, back = (-0.84, 0.86), (-0.2 + pull, 0.8)
        act(rig, row, 1.2, sit=True, face=face, lean=[14, -6], nod=[4, -4],
            left=[reach, back], right=[(reach[0] + 0.5, reach[1]), (back[0] + 0.5, back[1])],
            left_holds="oar", right_holds="oar", left_tilt=[-40, 40], right_tilt=[-40, 40],
            bob=[0.04, 0.06])
        act(rig, cast, 1.4, sit=True, once=True, face=["calm", "grin", "content"],
            lean=[-12, 14, 4], nod=[-8, 6, 0], left=[(-0.1, 1.5), (-0.86, 1.2), (-0.7, 1.0)],
            left_holds="fishing_rod", left_tilt=[60, -10, 0], right=(-0.3, 0.8),
            events=[(0.55, "SC")])  # The line goes out: the dinghy rocks with it.
        act(rig, catch_clip, 1.8, sit=True, once=True,
            face=["wow", "grin", "happy", "happy"], lean=[6, -10, -4, 0], nod=[4, -6, -8, -6],
            left=[(-0.7, 1.0), (-0.4, 1.3), (-0.8, 1.45), (-0.8, 1.45)],
            left_holds=["fishing_rod", "fishing_rod", "fish", "fish"],
            right=[(-0.3, 0.8), (0.1, 1.1), (0.6, 1.5), (0.6, 1.5)], effect=("star", -0.9, 1.9),
            tracks={"left_prop.scale": {0: 1, 0.9: 1, 1.0: catch}})
    # Out on the water, between the cast and the catch: the float bobs, and now and then a nibble.
    act(rig, "ss_dy_xh", 2.4, sit=True, face="calm", nod=[-3, 3], breath=[1, 1.02],
        left=[(-0.7, 1.0), (-0.72, 0.96)], left_holds="fishing_rod", left_tilt=[0, 4],
        right=(-0.3, 0.8))
    act(rig, "ss_dy_sj", 1.6, sit=True, face=["calm", "wow", "grin", "calm"], lean=[0, 8, 4, 0],
        left=[(-0.7, 1.0), (-0.62, 1.12), (-0.66, 1.04), (-0.7, 1.0)], left_holds="fishing_rod",
        left_tilt=[0, -14, 6, 0], right=(-0.3, 0.8), effect=("question", -0.8, 1.9))
    # A step up onto the planks, the boat rocking under the back foot.
    act(rig, "ss_dy_xc", 0.9, once=True, face=["calm", "grin", "smile"], bob=[0, 0.18, 0],
        lean=[-6, 10, 0], left_step=[-30, 10, 0], right_step=[20, -10, 0],
        left=[(-0.6, 1.1), (-0.5, 0.9), REST], right=[(0.6, 1.1), (0.5, 0.9), (0.4, 0.62)])


def _add_cafe(rig):
    """Two guests at a cafe table, the left one seen from the front and the right one from behind:
    the greetings as one sits down across from the other, and the chats after, the same entry for
    both. A clip's twin from behind is the right guest's."""
    wave = [(0.4, 0.66), (0.62, 1.42), (0.78, 1.5), (0.62, 1.42), (0.4, 0.66)]
    greeting = dict(sit=True, once=True, nod=[0, 6, -4, 0], face=["smile", "happy", "happy", "smile"],
                    right=wave)
    act(rig, "ss_kfd_rc2", 1.4, **greeting)  # and "ss_kfd_rc2_b"
    act(rig, "ss_kfd_2_01", 1.4, back_name="{}b", **greeting)  # and "ss_kfd_2_01b"
    chats = (dict(face=["talk", "smile"] * 2, nod=[-4, 4] * 2, left=(-0.4, 0.66),
                  right=[(0.5, 0.9), (0.7, 1.08)] * 2),
             dict(face="happy", bob=[0, 0.06] * 3, nod=[6, -6] * 2, left=(-0.4, 0.8),
                  right=(0.4, 0.8), effect=("notes", -0.85, 1.6)),
             dict(face=["smile", "happy", "smile"], left=(-0.4, 0.66), right_holds="cup",
                  right=[(0.4, 0.7), (0.62, 1.3), (0.4, 0.7)]))
    for n, (length, chat) in enumerate(zip((2.4, 1.8, 2), chats), 1):
        act(rig, f"ss_kfd_2_sj{n}", length, sit=True, once=True, back_name=f"ss_kfd_3_sj{n}",
            **chat)


def add(rig):
    _add_customers(rig)
    _add_staff(rig)
    _add_amenities(rig)
    _add_wharf(rig)
    _add_cafe(rig)
