"""Every piece of the house's furniture, from every set, by id: what the schemes, the room and the
checks look pieces up in. A new set is one more import here."""

from house.pieces import PIECES as FIRST_PIECES
from house.sets import bath, cottage, dining, living, modern, spa

PIECES = sorted(FIRST_PIECES + living.PIECES + dining.PIECES + cottage.PIECES
                + modern.PIECES + bath.PIECES + spa.PIECES, key=lambda decor: decor.id)
BY_ID = {decor.id: decor for decor in PIECES}
