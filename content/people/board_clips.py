"""The board game's mini-games: a tenant greets the landlord for a chat, and strikes a pose for
the camera. Its talk and its pleased and put-out looks are the street's "DFW_bq1" to "DFW_bq3"."""

from people.poses import act


def add(rig):
    act(rig, "DFW_game_rc", 1.4, once=True, back_name=None, face=["smile", "happy", "happy"],
        nod=[0, -6, 0], left=[(-0.4, 0.62), (-0.7, 1.4), (-0.85, 1.25), (-0.7, 1.4)])
    # The bubble ("Ready!") pops up as the hand comes up in a V.
    act(rig, "DFW_pz_rc", 1.2, once=True, back_name=None, face=["smile", "wink", "wink"],
        lean=[0, -4, -4], left=[(-0.4, 0.62), (-0.6, 1.5), (-0.6, 1.5)],
        events=[(0.6, "DFW_pz")])
    act(rig, "DFW_pz_xh", 1.6, back_name=None, face="wink", lean=-4, nod=[-2, 2],
        left=[(-0.6, 1.5), (-0.62, 1.46)], effect=("sparkle", -0.7, 1.7))
