"""Standing about, getting about, moving in and showing feelings."""

from people.poses import act
from rigs import Keys

TALKING = ["talk", "smile", "talk", "smile", "talk", "smile", "blink", "smile"]
ON_HIPS = dict(left=(-0.34, 0.72), right=(0.34, 0.72))


def stride(swing, bounce, steps=1):
    """The legs and the bounce of `steps` pairs of steps."""
    return dict(left_step=[-swing, swing] * steps, right_step=[swing, -swing] * steps,
                left_shift=[0.05, 0.13] * steps, right_shift=[-0.05, -0.13] * steps,
                left_lift=[0, 0, 0, 0.07] * steps, right_lift=[0, 0.07, 0, 0] * steps,
                bob=[0, bounce] * 2 * steps, nod=[1.5, -1.5] * steps, breath=1)


def running(steps=1):
    return dict(stride(36, 0.08, steps), lean=5, left=[(-0.22, 0.68), (-0.6, 0.84)] * steps,
                right=[(0.1, 0.72), (0.58, 0.78)] * steps)


def add(rig):
    act(rig, "huxi", 2.6, nod=[-1, 1.5], left=[(-0.4, 0.62), (-0.43, 0.63)],
        right=[(0.4, 0.62), (0.43, 0.63)])
    act(rig, "huxi2", 2.6, nod=[3, -3], lean=[1, -1], left=(-0.12, 0.68), right=(0.02, 0.68))
    act(rig, "zou", 0.64, **stride(23, 0.04), left=[(-0.28, 0.6), (-0.52, 0.68)],
        right=[(0.24, 0.6), (0.52, 0.68)])
    act(rig, "pao", 0.5, **running())

    luggage = dict(right=(0.56, 0.74), right_holds="suitcase")
    act(rig, "RZ", 0.64, back_name="RZ_B", **stride(23, 0.04), **luggage, right_tilt=[9, 13],
        left=[(-0.28, 0.6), (-0.52, 0.68)])
    act(rig, "RZ_XC", 0.6, once=True, back_name=None, **luggage, face="happy",
        bob=[0.1, 0.28, -0.05, 0], shift=[0.3, 0.15, 0, 0], breath=[1, 1.05, 0.9, 1])
    act(rig, "RZ_QS", 1.2, back_name=None, face="calm", lean=[3, 9], nod=[0, 4],
        left=[(-0.3, 0.8), (-0.5, 0.82)], right=[(-0.16, 1.0), (-0.3, 1.02)], left_holds="broom",
        left_tilt=[-14, -42], events=[(0.6, "HC")])

    # The three ways of taking a power cut.
    act(rig, "td_1", 2, back_name=None, face="angry", **ON_HIPS, left_lift=[0, 0.14] * 4,
        nod=[3, -2] * 2, effect=("anger", 0.55, 2.05))
    act(rig, "td_2", 2.4, back_name=None, face="wow", left=[(-0.55, 0.9), (-0.55, 1.1)],
        left_holds="torch", left_tilt=[18, -18], nod=[5, -5], effect=("question", 0.65, 2.05))
    act(rig, "td_3", 2.4, back_name=None, face="sad", left=[(-0.55, 1.0), (-0.5, 1.14)] * 5,
        left_holds="fan", left_tilt=[25, -20] * 5, nod=-4, effect=("sweat", 0.62, 1.75))

    act(rig, "sd_bq", 3, back_name=None, face="sad", nod=[5, 8], left=(-0.1, 0.76),
        right=[(0.02, 0.78), (0.06, 0.74)] * 3, breath=[1, 1.04, 0.96],
        tracks={"face.show": {0: "sad", 1.7: "sleep", 2.2: "sad"}})
    act(rig, "talk", 2, face=TALKING, nod=[3, -2] * 2, left=[(-0.55, 0.85), (-0.62, 1.05)] * 2)
    # A client of a building mission asks for a room, is pleased with it, or is not.
    act(rig, "DFW_bq1", 2, face=TALKING, nod=[3, -2] * 2, left=[(-0.55, 0.85), (-0.62, 1.1)] * 2,
        right=(0.3, 0.66))
    act(rig, "DFW_bq2", 1.2, face="happy", bob=[0, 0.16] * 2, left=[(-0.66, 1.1), (-0.7, 1.4)] * 2,
        right=[(0.66, 1.1), (0.7, 1.4)] * 2, effect=("sparkle", -0.75, 1.95))
    act(rig, "DFW_bq3", 2.4, face="sad", nod=[4, 7], left=(-0.1, 0.76),
        right=[(0.02, 0.78), (0.06, 0.74)] * 2, effect=("sweat", 0.62, 1.75))
    act(rig, "wave", 1.6, face="happy", nod=[-3, -6], left=[(-0.62, 1.42), (-0.8, 1.25)] * 3)
    act(rig, "cheer", 1.2, face="happy", bob=[0, 0.2] * 2, left=[(-0.66, 1.1), (-0.68, 1.42)] * 2,
        right=[(0.66, 1.1), (0.68, 1.42)] * 2, effect=("sparkle", -0.75, 1.95))
    act(rig, "think", 2.4, face="calm", nod=[-5, -8], right=(0.02, 1.18), left=(-0.05, 0.76),
        effect=("question", 0.65, 2.05))
    act(rig, "sit", 2.6, sit=True, nod=[2, -2], left=(-0.36, 0.66), right=(0.12, 0.62),
        left_step=[-5, 5], right_step=[5, -5])

    # The rich man raises a hand on arriving and on leaving.
    for name, sign in (("zou_lj", "coins"), ("zou_lj2", "sparkle")):
        act(rig, name, 1.2, once=True, back_name=None, face="happy", nod=[0, -5, -5, 0],
            left=[(-0.4, 0.62), (-0.66, 1.36), (-0.8, 1.22), (-0.66, 1.36), (-0.4, 0.62)],
            effect=(sign, -0.85, 1.6))
    # Staff twirl, are moved, and twirl again.
    act(rig, "xz_sx", 0.36, once=True, face="happy", bob=[0, 0.2, 0],
        tracks={"hip.scale-x": Keys([1, -1, 1], "Linear")})
