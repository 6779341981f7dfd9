"""The pet furniture in the first district's folder too, where the tests give its rooms pets."""

from pets.furniture import write_pieces


def build(out):
    write_pieces(out, 1)
