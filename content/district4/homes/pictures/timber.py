from district4.homes.pieces import write_themes


def build(out):
    write_themes(out, "Chalet", "Pinewood", "Alpine")
