"""Writes the attributes of the engine's Tilemap and PolygonRenderer components."""

from itertools import groupby


def cell_to_world(x, y):
    """The lower corner of a cell of the 1 x 0.5 grid; fractions of cells are welcome."""
    return (x - y) / 2, (x + y) / 4


def tilemap_attributes(cells):
    """`cells` maps (x, y) to a tile's text, such as "Door Layer=Floor1 SortInLayer=20"."""
    kinds = {tile: number for number, tile in enumerate(sorted(set(cells.values())), 1)}
    xs = range(min(x for x, _ in cells), max(x for x, _ in cells) + 1)
    ys = range(min(y for _, y in cells), max(y for _, y in cells) + 1)

    def row(y):
        numbers = (kinds.get(cells.get((x, y)), 0) for x in xs)
        runs = [(kind, len(list(run))) for kind, run in groupby(numbers)]
        return " ".join(f"{kind}*{count}" if count > 1 else str(kind) for kind, count in runs)

    return {
        "origin": f"{xs[0]} {ys[0]}",
        "tiles": ";".join(kinds),
        "rows": "/".join(row(y) for y in ys),
    }


def points_attribute(*shapes):
    """Each shape is a list of world points."""
    return ";".join(" ".join(f"{x:g},{y:g}" for x, y in shape) for shape in shapes)
