"""The pictures, icons and templates of a district's furniture, theme by theme."""

from art import themes
from drawing import to_world
from markup import Element

# Sorting orders within a room. What stands on the floor sorts by y with the people.
ORDER = {"flat": 2, "wall": 3, "floor": 20}


def _sort_heights(item):
    """The y at which a piece's two layers sort, from its pivot: its user comes between them."""
    art = item.art
    # Whoever passes in front of the piece, or its near end, is lower on the screen than this.
    body = to_world(0, min(art.depth + 0.2, art.width + 0.9))[1]
    users = [spot.offset()[1] for spot in art.spots(item.facing)]
    return max(body, max(users) + 0.02), min(body, min(users) - 0.02)


def _write_level(out, scene, home, item, level, theme):
    name = home.look(item, level)
    width, depth = item.art.footprint(item.facing)
    height = 1.6 if item.art.mount == "wall" else 0.4
    # The moving part is at the middle of the piece: it swells from there, and the camera aims there.
    x, y = to_world(width / 2, depth / 2, height)
    body = Element("Object", name="Body", position=(x, y))
    layers = zip(("Under", "Over"), item.art.layers(level, theme, item.facing), _sort_heights(item))
    for layer, drawing, sort_height in layers:
        if drawing:
            out.picture(f"{scene}/Furniture/{name}{layer}", drawing)
            body.add("SpriteRenderer", name=layer, sprite=f"{scene}/Furniture/{name}{layer}",
                     position=(-x, -y), order=ORDER[item.art.mount], sortOffset=sort_height)
    out.template(f"{scene}/Upgrade/{name}", Element(
        "FurnitureInfo", body, Element("Object", name="UpdateEffectTrans", position=(x, y)),
        parts="Body"))


def write_themes(out, district, homes, names):
    """The looks and icons of the named themes' pieces, under "Scene<district>"."""
    scene = f"Scene{district}"
    looks, icons = set(), set()
    for home in homes:
        if home.theme not in names:
            continue
        theme = themes.THEMES.get(home.theme, themes.BARE)
        for item in home.items:
            for level in range(1, home.levels + 1):
                if (look := home.look(item, level)) not in looks:
                    looks.add(look)
                    _write_level(out, scene, home, item, level, theme)
                if (icon := home.icon(item, level)) not in icons:
                    icons.add(icon)
                    out.picture(f"{scene}/FurnitureIcon/{icon}", item.art.icon(level, theme))
