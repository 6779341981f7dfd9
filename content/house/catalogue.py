"""Every piece of the house's furniture, from every set, by id: what the schemes, the room and the
checks look pieces up in. A new set is one more import here; no set imports the catalogue, so that a
change to one set runs that set again and what reads the catalogue, not every other set."""

from compiler.errors import ContentError
from house.pieces import PIECES as FIRST_PIECES
from house.sets import (balcony, bath, bedroom, cottage, dining, gallery, hobby, lights, living,
                        modern, nursery, plants, rewards, shelves, spa, study, theme_games_den,
                        theme_seaside, theme_tea_house, theme_winter_lodge, windows)
from house.sets.coverings import PIECES as COVERINGS
from house.sets.figures import FIRST_FIGURE, PIECES as FIGURES

ROOMS = living.PIECES + dining.PIECES + cottage.PIECES + modern.PIECES + bath.PIECES + spa.PIECES
# Bedrooms, the child's room, the study, hobbies, lamps and plants: ids 201 to 320.
HOME = (bedroom.PIECES + nursery.PIECES + study.PIECES + hobby.PIECES + lights.PIECES
        + plants.PIECES)

# Pictures, windows, clocks, mirrors and shelves for the walls, and the balcony: ids 321 to 380.
WALLS = gallery.PIECES + windows.PIECES + shelves.PIECES + balcony.PIECES

# The theme sets, sold for diamonds, and the rewards that are never sold: ids 381 to 442.
THEMES = (theme_tea_house.PIECES + theme_seaside.PIECES + theme_winter_lodge.PIECES
          + theme_games_den.PIECES)

# The figures come last, from their own first id.
OTHERS = FIRST_PIECES + COVERINGS + ROOMS + HOME + WALLS + THEMES + rewards.PIECES
if crowded := [decor.id for decor in OTHERS if decor.id >= FIRST_FIGURE]:
    raise ContentError(f"pieces {crowded} take ids from {FIRST_FIGURE}, which are the figures'")

PIECES = sorted(OTHERS + FIGURES, key=lambda decor: decor.id)
BY_ID = {decor.id: decor for decor in PIECES}
