from district2.homes.pieces import write_themes


def build(out):
    write_themes(out, "Chrome", "Skyline", "Supply")
