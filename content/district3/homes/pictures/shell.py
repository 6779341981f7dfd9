from district3.homes.pieces import write_themes


def build(out):
    write_themes(out, "Seashell", "Lighthouse")
