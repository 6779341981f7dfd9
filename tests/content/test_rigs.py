"""A small rig with easy numbers, for the skeleton tests."""

from drawing import rect
from rigs import Rig


def build(out):
    def square(color):
        return rect(-50, -50, 100, 100, color, stroke=None)

    rig = Rig("Rigs/Test/Crane")
    rig.part("base", {"main": square("#FF0000"), "other": square("#FFFF00")})
    rig.part("arm", square("#0000FF"), parent="base")
    rig.bone("hook", "arm", at=(2, 0))
    rig.skin("plain", {})
    rig.skin("green", {"arm": square("#00FF00")})
    rig.clip("swing", 1, {"arm.rotate": [0, 180]}, [(0, "start"), (0.5, "half"), (1, "end")],
             ease="Linear")
    rig.clip("rise", 0.5, {"base.y": [0, 1]}, ease="Linear")
    rig.clip("blip", 0.05, events=[(0.02, "blip")])
    rig.clip("swap", 1, {"base.show": {0.6: "other"}}, order={0.3: ["arm", "base"]})
    rig.write(out)
