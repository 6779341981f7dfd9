"""Furniture: one piece for each furniture type, at six levels, in any theme.

    sofa = PIECES["SOFA1"]
    out.picture("Scene1/Furniture/Sofa3", sofa.drawing(3, THEMES["Mint"], "right"))
    seat = sofa.spots("right")[0]
"""

from art.furniture import (bathroom, bay, bedroom, chalet, city, hobbies, kitchen, living_room,
                           machines, storage, walls)
from art.furniture.piece import LEVELS, PIECES, Piece, Spot
