"""Cut-out rigs: pictures on bones, with skins and clips. See docs/characters.md.

    fan = Rig("Rigs/Props/Fan")
    fan.part("stand", stand_drawing)
    fan.part("blades", blades_drawing, at=(0, 1.2))
    fan.clip("xh", 0.6, {"blades.rotate": [0, 360]}, ease="Linear")
    fan.write(out)
"""

from rigs.keys import Keys, cycle, route
from rigs.rig import Rig
from rigs.still import still

__all__ = ["Keys", "Rig", "cycle", "route", "still"]
