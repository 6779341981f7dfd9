"""The landmark slots of Sunset Bay: two to a zone, on the broad boardwalks where no palm, bench
or lamp stands, so that nothing hides them."""

SLOTS = {1: (7, (0.5, -19.0)), 2: (7, (6.5, -19.5)),
         3: (8, (-12.0, 39.5)), 4: (8, (-3.0, 40.5)),
         5: (9, (0.5, 90.0)), 6: (9, (6.0, 89.5))}
