"""The scene "Sample": a street corner that uses every part of the engine's world."""

from art import rooms, scenery, structures, vehicles
from art.furniture import PIECES
from art.themes import THEMES
from drawing import Iso, rect, star, to_world
from drawing.palette import INK, PAVING, PINK, RED, ROAD, WHITE, YELLOW
from markup import Element
from tilemap import points_attribute, tilemap_attributes

ROOM = 9  # Cells along each wall.
ROOMS = {  # Where the far corner is, and (piece, x, y, facing).
    "Sky": ((-9.3, -9.3, 2.8), [("SOFA1", 0, 4, "right"), ("BookCase", 1, 0, "left"),
                                ("DESK1", 5, 0, "left"), ("DECORATE", 4, 4.5, "left")]),
    "Mint": ((-9.3, 0, 0), [("Wardrobe", 0, 1.6, "right"), ("DiningTable", 4, 3, "left"),
                            ("Plant", 0.2, 7, "left"), ("KITCHEN1", 3, 0, "left")]),
    "Rose": ((0, -9.3, 0), [("DressingTable", 1.5, 0, "left"), ("DECORATE2", 6, 0, "left"),
                            ("LivingRoomGroup", 0, 4, "right"), ("AuraDecorate", 4.4, 0, "left")]),
}
SHOP = ("SOFA1", "BookCase", "DESK1", "Wardrobe", "TV", "Plant", "IceBox", "Music")


def area(x, y, w, d):
    return [to_world(*corner) for corner in ((x, y), (x + w, y), (x + w, y + d), (x, y + d))]


def ground():
    def flat(order, color, *shapes, outline=None):
        return Element("PolygonRenderer", layer="Ground", order=order, color=color, outline=outline,
                       outlineWidth=0.02, points=points_attribute(*shapes))

    dashes = [area(t, 24.4, 1.6, 0.22) for t in range(-40, 70, 3) if not 18 < t < 29]
    dashes += [area(24.4, t, 0.22, 1.6) for t in range(-40, 70, 3) if not 18 < t < 29]
    return [flat(0, PAVING, area(-12, -12, 33, 33), area(28, 28, 14, 14), outline=INK),
            flat(1, ROAD, area(-40, 21, 110, 7), area(21, -40, 7, 110)),
            flat(2, WHITE, *dashes)]


def footpath(out):
    for name, color in (("Light", "#F8F0DC"), ("Dark", "#E6D3AC")):
        tile = Iso()
        tile.floor(0, rect(-0.5, -0.5, 1, 1, color, stroke="#D5C29A", width=1.5))
        out.picture(f"Sample/Tile{name}", tile.drawing())
    # The grid's x and y run the other way from the drawing kit's y and x.
    cells = {(x, y): f"Path sprite=Sample/Tile{'Light' if (x + y) % 2 else 'Dark'}"
             for x in range(-20, -17) for y in range(-20, -2)}
    return Element("Tilemap", name="Footpath", layer="Ground", order=3, **tilemap_attributes(cells))


def build(out):
    def sprite(name, drawing, *place, **attributes):
        out.picture(f"Sample/{name}", drawing)
        return Element("SpriteRenderer", name=name, sprite=f"Sample/{name}",
                       position=to_world(*place), **attributes)

    def spot(element, **collider):
        element.set(with_="BoxCollider SampleSpot", **collider)
        element.add("ParticleSystem", name="Sparkle", sprites="Sample/Star", layer="Sky", burst=14,
                    playOnEnable=False, position=(0, 1.2), speed=(2, 5), angle=(30, 150), gravity=6,
                    width=(0.3, 0.55), spin=(-200, 200))
        return element

    out.picture("Sample/Star", star(0, 0, 30, YELLOW))
    scene = Element("Scene", Element("SampleCamera", size=17, position=(0, -4)), ground(),
                    footpath(out))
    for order, (name, (corner, pieces)) in enumerate(ROOMS.items(), -len(ROOMS)):
        theme = THEMES[name]
        room = scene.add("SortingGroup", name=name, order=order, position=to_world(*corner))
        shell = rooms.shell(theme, ROOM, ROOM, windows=[("left", 6.5)])
        room.append(sprite(f"{name}Shell", shell, 0, 0, order=-1))
        room.append(sprite(name + piece, PIECES[piece].drawing(4, theme, facing), x, y)
                    for piece, x, y, facing in pieces)
    scene.append(
        spot(sprite("Fountain", scenery.fountain(), 12, 5), size=(3.4, 2.6), offset=(0, 0.4)),
        spot(sprite("PostBox", scenery.post_box(), 45, 15), size=(1, 1.6), offset=(0, 0.5)),
        sprite("Table", scenery.parasol_table(), 5, 13), sprite("Bench", scenery.bench(), 11, 14),
        sprite("Lamp", scenery.street_lamp(), 20.3, 15),
        sprite("Taxi", vehicles.taxi("left"), 26, 13),
        sprite("Site", structures.building_site(8, 8), 32, 32),
        sprite("Blossom", scenery.tree(PINK), 19, 4), sprite("Apple", scenery.tree(fruit=RED), 33, 19),
        sprite("Tree", scenery.tree(variant=1), 19, 31),
        sprite("Pine", scenery.conifer(), -18, -6, order=-9),
        sprite("Elm", scenery.tree(variant=2), -7, -19, order=-9))
    scene.add("SkeletonAnimation", name="Landlady", with_="SampleWalker", rig="Rigs/People/Landlady",
              animation="zou", path="Footpath", cell=(-19, -14), position=to_world(13.5, 18.5))
    scene.add("SkeletonAnimation", name="Gardener", rig="Rigs/People/Gardener", animation="huxi",
              position=to_world(5, -3))
    scene.add("Include", path="Sample/SampleUI")
    out.template("Scenes/Sample", scene)
    for piece in SHOP:
        out.picture(f"Sample/Shop/{piece}", PIECES[piece].drawing(4, THEMES["Rose"]))
