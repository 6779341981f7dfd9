from district1.homes.pieces import write_themes


def build(out):
    write_themes(out, "Mint", "Forest", "Tea")
