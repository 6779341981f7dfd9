"""What the four theme sets share: a set's table as `Decor`s, sold for diamonds on the shop's
theme page, and its `BuildingFurnitureTheme` row with its card. The rewards use the same rows,
never sold (prosperity 9999)."""

from decor import Decor, build_pieces, theme_card

PLACES = {"wall": ("LeftWall", "Top"), "low": ("Floor", "Middle"), "floor": ("Floor", "Top")}
NEVER_SOLD = 9999


def pieces(rows, theme=0, theme_name=("", "")):
    """A table as `Decor`s. A row is: id, Chinese and English names, Chinese and English
    descriptions, ClassType, where it goes (floor, low or wall), size, price (diamonds in a theme
    set), prosperity level, type, tags and the drawing."""
    made = []
    for (number, zh, en, about_zh, about_en, kind, place, size, price, level, type_, tags,
         draw) in rows:
        grid, layer = PLACES[place]
        made.append(Decor(number, (zh, en), kind, size, price, draw, grid=grid, layer=layer,
                          describe=(about_zh, about_en), type=type_, tags=tags, level=level,
                          theme=theme, theme_name=theme_name))
    return made


def write_set(out, theme, name, made, wall, trim, card=(0, 1, 2)):
    """A theme set's pieces, its card (three of its pieces on its wall colour) and its row."""
    build_pieces(out, made)
    background = f"Theme{theme}"
    out.picture(f"BuildingSystem/themeBg/{background}",
                theme_card([made[i] for i in card], wall, trim))
    out.rows("BuildingFurnitureTheme", [{"id": theme, "Name": list(name), "ThemeBg": background,
                                         "FurnitureIDList": [decor.id for decor in made]}])
