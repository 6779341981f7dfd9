"""Every piece of the house's furniture, from every set, by id: what the schemes, the room and the
checks look pieces up in. A new set is one more import here."""

from house.pieces import PIECES as FIRST_PIECES
from house.sets import (balcony, bath, bedroom, cottage, dining, figures, gallery, hobby, lights,
                        living, modern, nursery, plants, rewards, shelves, spa, study,
                        theme_games_den, theme_seaside, theme_tea_house, theme_winter_lodge,
                        windows)
from house.sets.coverings import PIECES as COVERINGS

ROOMS = living.PIECES + dining.PIECES + cottage.PIECES + modern.PIECES + bath.PIECES + spa.PIECES
# Bedrooms, the child's room, the study, hobbies, lamps and plants: ids 201 to 320.
HOME = (bedroom.PIECES + nursery.PIECES + study.PIECES + hobby.PIECES + lights.PIECES
        + plants.PIECES)

# Pictures, windows, clocks, mirrors and shelves for the walls, and the balcony: ids 321 to 380.
WALLS = gallery.PIECES + windows.PIECES + shelves.PIECES + balcony.PIECES

# The theme sets, sold for diamonds, and the rewards that are never sold: ids 381 to 442.
THEMES = (theme_tea_house.PIECES + theme_seaside.PIECES + theme_winter_lodge.PIECES
          + theme_games_den.PIECES)

# The figures come last, numbered after every other piece.
OTHERS = FIRST_PIECES + COVERINGS + ROOMS + HOME + WALLS + THEMES + rewards.PIECES
figures.number(1 + max(decor.id for decor in OTHERS))

PIECES = sorted(OTHERS + figures.PIECES, key=lambda decor: decor.id)
BY_ID = {decor.id: decor for decor in PIECES}
