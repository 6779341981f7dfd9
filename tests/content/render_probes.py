"""Plain pictures whose pixels the drawing tests can predict."""


def svg(body, extra=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"{extra}>{body}</svg>'


def build(out):
    square = '<rect width="100" height="100" fill="#FFFFFF"/>'
    disc = '<circle cx="50" cy="50" r="45" fill="#FFFFFF"/>'
    frame = (
        '<rect width="100" height="100" fill="#FF0000"/>'
        '<rect x="20" y="40" width="60" height="40" fill="#0000FF"/>'
    )
    out.file("Probes/Square.svg", svg(square))
    out.file("Probes/Disc.svg", svg(disc))
    # A hand from the middle to the right, inside the circle that a turn keeps in bounds.
    hand = '<rect x="50" y="44" width="40" height="12" fill="#FFFFFF"/>'
    out.file("Probes/Hand.svg", svg(hand, ' viewBox="0 0 100 100"'))
    out.file("Probes/Frame.svg", svg(frame, ' data-slice="20 20 20 40" data-pivot="0.5 0"'))
