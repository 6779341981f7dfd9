"""The house's furniture, one module to a set of pieces that belong together.

Each module is a unit: it lists its `PIECES` (`Decor`s, see tools/content/decor.py) and writes them
with `build_pieces`. Ids are dense over the whole catalogue (house/catalogue.py), each set keeping
to its own run of them."""
