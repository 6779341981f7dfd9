"""The landmark slots of Neon Heights: two to a zone, on the broad pavements where nothing else
stands, so that neither a planter nor a sign hides them."""

SLOTS = {1: (4, (18.0, -26.5)), 2: (4, (23.5, -27.0)),
         3: (5, (26.0, 38.5)), 4: (5, (33.0, 38.0)),
         5: (6, (-24.0, 97.0)), 6: (6, (-18.0, 96.5))}
