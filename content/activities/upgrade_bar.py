"""The flash on the upgrade track's bar each time the track moves on ("DianJi_ys"): a ring that
opens and fades over the bar's end, with a burst of sparks."""

from drawing import circle, group, star
from drawing.palette import GOLD, WHITE
from rigs.keys import Keys
from rigs.rig import Rig


def tap():
    rig = Rig("Rigs/UI/UpgradeBarTap")
    rig.part("ring", circle(0, 0, 34, None, stroke=WHITE, width=6))
    rig.bone("sparks")
    for name, (x, y, size) in {"spark1": (-30, -26, 12), "spark2": (32, -20, 10),
                               "spark3": (4, 34, 9)}.items():
        rig.part(name, star(0, 0, size, GOLD, stroke=None), parent="sparks",
                 at=(x / 100, -y / 100))
    hidden = {"ring.alpha": Keys([0, 0]), "spark1.alpha": Keys([0, 0]),
              "spark2.alpha": Keys([0, 0]), "spark3.alpha": Keys([0, 0])}
    rig.clip("idle", 1, hidden)
    rig.clip("DianJi_ys", 0.5, {"ring.scale": Keys([0.3, 1.5]), "ring.alpha": Keys([1, 0]),
                                "sparks.scale": Keys([0.2, 1.2, 1.4]),
                                "sparks.rotate": Keys([0, 40]),
                                "spark1.alpha": Keys([1, 1, 0]), "spark2.alpha": Keys([1, 1, 0]),
                                "spark3.alpha": Keys([1, 1, 0])})
    return rig


def build(out):
    tap().write(out)
