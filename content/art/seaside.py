"""What the bay's quays, gardens and beach are dressed with: fish crates, nets drying on poles,
barrels, lobster pots, potted flowers, agaves and hibiscus; towels, deck chairs, sandcastles, a
volleyball net, surfboards and kayaks, and a driftwood fire; lit windows for the houses up the
hill; the boats that ply the canals and the ferry's lamps on the water.

As in bay.py, round things stand on the origin and square ones have the far corner of their
footprint there; a thing that glows at night also comes as its light, shown unlit after dark.
"""

import math

from art.bay import DRIFTWOOD, FOAM, LANTERN, PLANK, ROPE, SAND, SEA, dinghy, shadow
from art.scenery import bush
from drawing import Gradient, Iso, circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import INK, RED, WHITE, YELLOW

LAMP = LANTERN
NET = "#5E9E96"
TERRACOTTA = "#D9825B"
BOUGAINVILLEA = "#E2559A"


def _halo(x, y, radius, color=LAMP, strength=0.7):
    glow = Gradient(color, color, True, 0)
    return circle(x, y, radius, glow, stroke=None, opacity=strength)


# On the quays

def mooring_post():
    """A short post at the quay's edge, a loop of rope round its top."""
    return group(ellipse(3, 2, 14, 6, INK, stroke=None, opacity=0.15),
                 rect(-7, -44, 14, 44, DRIFTWOOD, 4, width=1.6),
                 rect(-9, -34, 18, 7, ROPE, 3, width=1.2))


def fish_crates():
    """Three slatted fish crates, two stacked, one with its catch under ice."""
    s = Iso()
    s.shadow(-0.1, -0.1, 2.3, 1.4)
    for x, y, z in ((0, 0, 0), (1.1, 0.1, 0), (0.1, 0.05, 0.45)):
        with s.together():
            s.box(x, y, z, 1, 1.1, 0.45, PLANK, top=shade(PLANK, 0.8))
            s.front(y + 1.1, [line([(x + 0.05, z + h), (x + 0.95, z + h)], shade(PLANK, 0.7), 1.2)
                              for h in (0.15, 0.3)])
    s.floor(0.46, [ellipse(1.35 + 0.22 * i, 0.4 + 0.18 * (i % 2), 0.2, 0.08, "#A9C6D3",
                           width=1) for i in range(3)])
    return s.drawing()


def net_rack():
    """A fishing net drying between two poles, with cork floats along its top."""
    s = Iso()
    s.shadow(-0.2, -0.2, 0.6, 3.2)
    for y in (0, 2.8):
        s.rod([(0, y, 0), (0, y, 2)], DRIFTWOOD, 5)
    s.rod([(0, 0, 1.85), (0, 2.8, 1.85)], ROPE, 2)
    s.sheet([(0, 0.1, 1.8), (0, 2.7, 1.8), (0, 2.5, 0.3), (0, 1.4, 0.5), (0, 0.3, 0.35)], NET,
            opacity=0.55)
    for i in range(1, 9):
        s.rod([(0, 0.3 * i, 1.8), (0, 0.3 * i - 0.1, 0.4 + 0.1 * (i % 3))], shade(NET, 0.7), 1,
              stroke=None)
    for z in (0.75, 1.3):
        s.rod([(0, 0.2, z), (0, 2.6, z + 0.05)], shade(NET, 0.7), 1, stroke=None)
    for i in range(5):
        s.ball(0, 0.3 + 0.55 * i, 1.8, 0.1, "#F2A03D")
    return s.drawing()


def barrels():
    """Two barrels and a coil of rope."""
    s = Iso()
    s.shadow(-0.1, -0.1, 2.2, 1.3)
    for x, y in ((0.5, 0.5), (1.45, 0.6)):
        s.cylinder(x, y, 0, 0.45, 0.9, "#A0703F", top=shade("#A0703F", 0.85))
        for z in (0.2, 0.7):
            s.cylinder(x, y, z, 0.47, 0.05, "#5B5B5B", stroke=None)
    s.cylinder(1.1, 1.4, 0, 0.4, 0.18, ROPE, top_radius=0.36, top=shade(ROPE, 0.85))
    s.floor(0.18, circle(1.1, 1.4, 0.14, shade(ROPE, 0.6), stroke=None))
    return s.drawing()


def lobster_pots():
    """A stack of lobster pots with a marker buoy on its line."""
    s = Iso()
    s.shadow(-0.1, -0.1, 2.2, 1.2)
    for x, z in ((0.5, 0), (1.5, 0), (1, 0.6)):
        with s.together():
            s.box(x - 0.45, 0.1, z, 0.9, 0.9, 0.6, "#8E7B5A", 0.3, top=tint("#8E7B5A", 0.2))
            s.front(1, [line([(x - 0.45 + 0.18 * i, z + 0.05), (x - 0.45 + 0.18 * i, z + 0.55)],
                             shade("#8E7B5A", 0.7), 1) for i in range(1, 5)])
    s.ball(2.1, 0.9, 0.15, 0.16, RED)
    s.rod([(2.1, 0.9, 0.3), (1.5, 0.6, 0.55)], ROPE, 1.4, stroke=None)
    return s.drawing()


# In the gardens

def flower_pot(flower=BOUGAINVILLEA, leaves="#4E9A52"):
    """A terracotta pot of a flowering shrub."""
    pot = path("M-30 -46H30L22 0H-22Z", TERRACOTTA, width=2)
    rim = rect(-34, -54, 68, 12, shade(TERRACOTTA, 0.9), 4, width=2)
    shrub = bush(leaves, flower).scale(0.75).move(0, -48)
    return group(shadow(34), pot, rim, shrub)


def agave():
    """A spiky blue-green agave in the sand."""
    blades = [polygon([(x0, 0), (x0 + lean, -h), (x0 + 9, 0)], shade("#6FA79A", light), width=1.6)
              for x0, lean, h, light in ((-34, -30, 40, 0.85), (22, 34, 44, 0.85),
                                         (-20, -14, 66, 0.95), (8, 18, 62, 0.95),
                                         (-8, 0, 78, 1.05))]
    return group(shadow(40), blades)


def hibiscus():
    return bush("#3F8F4E", "#E8433B")


def beach_grass_patch():
    """A low clump of grass and sea holly where the sand meets the boardwalk."""
    blades = [line([(x, 0), (x + lean, -h)], shade("#7FAF5A", light), 3)
              for x, lean, h, light in ((-40, -8, 26, 0.9), (-30, 2, 34, 1), (-18, -6, 22, 0.85),
                                        (-4, 4, 36, 1.05), (10, 10, 28, 0.9), (24, 2, 32, 1),
                                        (36, 12, 20, 0.85))]
    heads = [circle(x, -h, 5, "#9FB6E8", width=1.2) for x, h in ((-27, 36), (8, 32))]
    return group(ellipse(0, 2, 50, 12, "#D9C28F", stroke=None, opacity=0.6), blades, heads)


# On the beach

def towel(color=RED, stripe=WHITE):
    """A striped towel laid on the sand, with sandals beside it."""
    s = Iso()
    s.floor(0.01, rect(0, 0, 1.1, 2.2, color, 0.08, width=1.4),
            [rect(0.05, 0.3 + 0.55 * i, 1, 0.2, stripe, stroke=None) for i in range(3)])
    s.floor(0.02, ellipse(1.35, 0.4, 0.12, 0.22, "#3C6E9E", width=1),
            ellipse(1.6, 0.45, 0.12, 0.22, "#3C6E9E", width=1))
    return s.drawing()


def sunbather(towel_color=RED, suit="#2F80C8", skin="#F2C9A0", hair="#5B4636"):
    """Someone lying on a towel in the sun, hands behind their head."""
    mat = polygon([(-70, -6), (30, -34), (80, -8), (-20, 20)], towel_color, 6, width=1.6)
    stripes = [line([(-50 + 24 * i, 0 - 7 * i), (0 + 24 * i, 14 - 7 * i)], WHITE, 3)
               for i in (1, 3)]
    legs = path("M-2 -4L46 -18L50 -12L2 4Z", skin, width=1.6)
    body = path("M-40 4Q-30 -14 -4 -10L4 4Q-22 14 -40 4Z", suit, width=1.6)
    head = circle(-50, 2, 11, skin, width=1.6)
    return group(mat, stripes, legs, body, head, path("M-60 0Q-52 -12 -40 -4Z", hair, width=1.2),
                 rect(-64, -10, 20, 6, "#3C3C3C", 3, stroke=None))


def deck_chair(color="#3FA7C9"):
    """A striped canvas deck chair on a wooden frame."""
    s = Iso()
    s.shadow(0, 0, 1.2, 1.8)
    for x in (0.1, 1.0):
        s.rod([(x, 0, 0), (x, 1.6, 0)], PLANK, 4)
        s.rod([(x, 0.2, 0), (x, 0.1, 1.1)], PLANK, 4)
        s.rod([(x, 1.5, 0), (x, 0.9, 0.55)], PLANK, 4)
    s.sheet([(0.1, 0.15, 1.05), (1.0, 0.15, 1.05), (1.0, 1.2, 0.35), (0.1, 1.2, 0.35)], color)
    s.sheet([(0.4, 0.15, 1.05), (0.7, 0.15, 1.05), (0.7, 1.2, 0.35), (0.4, 1.2, 0.35)], WHITE,
            stroke=None)
    return s.drawing()


def sandcastle():
    """A castle of wet sand with a bucket, a spade and a paper flag."""
    wet = "#E2C48D"
    s = Iso()
    s.shadow(-0.1, -0.1, 1.8, 1.8)
    s.box(0, 0, 0, 1.4, 1.4, 0.35, wet, top=shade(wet, 1.05))
    for x, y in ((0.2, 0.2), (1.2, 0.2), (0.2, 1.2), (1.2, 1.2)):
        s.cylinder(x, y, 0.35, 0.18, 0.35, wet, top=shade(wet, 1.05))
    s.cylinder(0.7, 0.7, 0.35, 0.3, 0.6, wet, top=shade(wet, 1.05))
    s.rod([(0.7, 0.7, 0.95), (0.7, 0.7, 1.5)], INK, 1.6)
    s.sheet([(0.7, 0.7, 1.5), (0.7, 1.05, 1.4), (0.7, 0.7, 1.3)], RED)
    s.cylinder(1.9, 1.3, 0, 0.22, 0.35, YELLOW, top_radius=0.28, top=shade(YELLOW, 0.8))
    return s.drawing()


def beach_ball():
    return group(ellipse(4, 2, 22, 8, INK, stroke=None, opacity=0.15),
                 circle(0, -22, 22, WHITE, width=2),
                 path("M0 -44Q-18 -22 0 0Q-26 -22 0 -44Z", RED, stroke=None),
                 path("M0 -44Q18 -22 0 0Q26 -22 0 -44Z", "#2F80C8", stroke=None),
                 circle(0, -22, 22, None, stroke=INK, width=2))


def volleyball_net():
    """Two posts with a net between them, across the sand."""
    s = Iso()
    s.shadow(-0.2, -0.2, 0.6, 6.4)
    for y in (0, 6):
        s.rod([(0, y, 0), (0, y, 2.4)], WHITE, 5)
    s.sheet([(0, 0, 2.35), (0, 6, 2.35), (0, 6, 1.6), (0, 0, 1.6)], WHITE, opacity=0.25)
    for z in (1.6, 1.85, 2.1, 2.35):
        s.rod([(0, 0, z), (0, 6, z)], WHITE, 1.2 if z < 2.3 else 3, stroke=None)
    for i in range(1, 20):
        s.rod([(0, 0.3 * i, 1.6), (0, 0.3 * i, 2.35)], WHITE, 1, stroke=None)
    return s.drawing()


def surfboards():
    """Three boards standing in a driftwood rack."""
    boards = [path(f"M{x - 14} 0Q{x - 18} -110 {x} -190Q{x + 18} -110 {x + 14} 0Z", color,
                   width=2) for x, color in ((-34, "#F2C14E"), (0, "#3FA7C9"), (34, "#F08A6C"))]
    stripes = [line([(x, -20), (x, -170)], WHITE, 3) for x in (-34, 0, 34)]
    rack = [rect(-58, -56, 116, 10, DRIFTWOOD, 3, width=1.6),
            rect(-58, -6, 8, 10, DRIFTWOOD, 2), rect(50, -6, 8, 10, DRIFTWOOD, 2)]
    return group(shadow(60), boards, stripes, rack)


def kayak(color="#F2A03D"):
    """A kayak pulled up on the sand, its paddle across it."""
    s = Iso("back_left")
    s.shadow(-0.5, -1.8, 1.1, 3.8)
    with s.together():
        s.prism([(-0.4, -1.8), (0, -2), (0.4, -1.8), (0.45, 1.5), (0, 2), (-0.45, 1.5)], 0, 0.35,
                color)
        s.floor(0.36, ellipse(0, 0, 0.22, 0.5, INK, stroke=None, opacity=0.7))
    s.rod([(-0.9, -0.3, 0.42), (0.9, 0.3, 0.42)], "#5B5B5B", 3)
    return s.drawing()


def bonfire():
    """A ring of stones round a driftwood fire, with logs to sit on."""
    s = Iso()
    s.floor(0, ellipse(0, 0, 0.8, 0.8, "#5E5247", stroke=None, opacity=0.35))
    for i in range(8):
        s.ball(0.7 * math.cos(i * math.pi / 4), 0.7 * math.sin(i * math.pi / 4), 0.05, 0.12,
               "#9A948C")
    for a, b in (((-0.5, -0.3), (0.4, 0.3)), ((-0.4, 0.4), (0.4, -0.4))):
        s.rod([(*a, 0.15), (*b, 0.15)], DRIFTWOOD, 6)
    flame = group(path("M-20 0Q-28 -30 -4 -62Q-6 -34 8 -40Q4 -20 20 0Z", "#F2703D", width=1.6),
                  path("M-10 0Q-14 -18 0 -36Q2 -18 10 0Z", YELLOW, stroke=None))
    s.sprite(0, 0, 0.2, flame)
    for x, y in ((-1.6, -0.4), (1.3, 0.6)):
        s.cylinder(x, y, 0, 0.25, 0.3, DRIFTWOOD, top=shade(DRIFTWOOD, 1.2))
    return s.drawing()


def bonfire_glow():
    return group(ellipse(0, -10, 150, 70, "#F2A03D", stroke=None, opacity=0.22),
                 _halo(0, -30, 90, "#FFB36B", 0.6))


def kite(color="#E85D75"):
    """A diamond kite high over the beach, its tail streaming and its string running down."""
    body = polygon([(0, -60), (36, -10), (0, 40), (-36, -10)], color, width=2)
    spars = [line([(0, -60), (0, 40)], WHITE, 2), line([(-36, -10), (36, -10)], WHITE, 2)]
    tail = path("M0 40Q-14 70 6 96Q22 122 4 150", None, stroke=INK, width=2)
    bows = [polygon([(x - 8, y - 5), (x + 8, y + 5), (x + 8, y - 5), (x - 8, y + 5)], YELLOW,
                    width=1.2) for x, y in ((-4, 66), (10, 104), (6, 138))]
    string = line([(0, 40), (120, 420)], "#7A7A7A", 1.4)
    return group(string, tail, bows, body, spars).move(0, -420)


def swimmer(cap=RED):
    """A head and an arm above the waves."""
    return group(ellipse(0, 4, 30, 9, FOAM, stroke=None, opacity=0.8),
                 circle(0, -6, 10, "#F2C9A0", width=1.6),
                 path("M-10 -8Q0 -22 10 -8Z", cap, width=1.4),
                 path("M10 0Q24 -26 34 -20", None, stroke="#F2C9A0", width=6),
                 path("M10 0Q24 -26 34 -20", None, stroke=INK, width=1.2))


def sailing_boat(heading="left", sail=WHITE, hull="#2E7D8C"):
    """A small yacht under sail, out on the sea."""
    s = Iso(heading)
    s.floor(0, ellipse(0, 0, 1.2, 2.8, FOAM, stroke=None, opacity=0.55))
    with s.together():
        s.prism([(-0.6, -1.8), (0.6, -1.8), (0.7, 0.9), (0, 2.2), (-0.7, 0.9)], 0, 0.45, hull)
        s.prism([(-0.5, -1.6), (0.5, -1.6), (0.58, 0.8), (0, 1.9), (-0.58, 0.8)], 0.45, 0.05,
                PLANK)
    s.rod([(0, 0.2, 0.5), (0, 0.2, 4.2)], INK, 3)
    s.sheet([(0, 0.1, 4.1), (0, -1.5, 0.7), (0, 0.1, 0.7)], sail)
    s.sheet([(0, 0.3, 3.6), (0, 1.9, 0.7), (0, 0.3, 0.7)], tint(sail, 0.2) if sail != WHITE
            else "#F2C14E")
    return s.drawing()


# Up the hill

def house_lights(width, depth, count=1, seed=0):
    """The lit windows of a house drawn by structures.house, most of them lit after dark."""
    s = Iso()
    lit = Gradient(tint(LAMP, 0.6), LAMP, True, 0)
    windows = []
    for side, (face, length) in enumerate(((s.at(y=depth), width),
                                           (s.at(x=width, facing="right"), depth))):
        bays = max(1, int(length / 3))
        windows += [(face, length * (bay + 0.5) / bays, storey * 3 + 1.1,
                     (storey * 5 + bay * 3 + side * 2 + seed) % 4 != 3)
                    for storey in range(count) for bay in range(bays)
                    if (side, storey, bay) != (0, 0, 0)]  # That one is the door.
    # A few rooms are dark, but never all of them.
    shown = [window for window in windows if window[3]] or windows
    for face, x, z, _ in shown:
        face.hang(x, 0.02, z, rect(-46, -112, 92, 118, LAMP, 12, stroke=None, opacity=0.25),
                  rect(-33, -100, 66, 94, LAMP, stroke=None, opacity=0.95),
                  rect(-33, -100, 66, 94, lit, stroke=None))
    return s.drawing()


# On the canals

def rowing_boat(heading="left", color=WHITE, trim=SEA, shirt=RED, stroke=0):
    """A dinghy with someone at the oars: stroke 0 has the blades forward, 1 pulled back."""
    s = Iso(heading)
    oar = -0.9 if stroke == 0 else 0.5
    for side in (-1, 1):
        s.rod([(side * 0.5, 0, 0.6), (side * 1.6, oar, 0.05)], PLANK, 3)
    boat = dinghy(heading, color, trim)
    rower = Iso(heading)
    rower.sprite(0, -0.1, 0.5, group(rect(-12, -46, 24, 34, shirt, 8, width=1.8),
                                     circle(0, -58, 11, "#F2C9A0", width=1.8),
                                     path("M-11 -60Q0 -74 11 -60Z", "#5B4636", stroke=None)))
    return group(boat, s.drawing(), rower.drawing())


def water_taxi(heading="left"):
    """The canal's water taxi: a yellow launch with a canopy and a lamp on its roof."""
    s = Iso(heading)
    s.floor(0, ellipse(0, 0, 1.7, 3.6, FOAM, stroke=None, opacity=0.5))
    with s.together():
        hull = [(-1, -2.6), (1, -2.6), (1.05, 1.4), (0, 3), (-1.05, 1.4)]
        s.prism(hull, -0.05, 0.6, YELLOW)
        s.prism([(x * 0.9, y * 0.92) for x, y in hull], 0.55, 0.06, PLANK)
        s.side(1.05, [rect(y, 0.2, 0.4, 0.2, INK if i % 2 else WHITE, stroke=None)
                      for i, y in enumerate((-2.4, -2, -1.6, -1.2, -0.8, -0.4, 0, 0.4, 0.8))])
        for x in (-0.8, 0.8):
            for y in (-1.6, 0.6):
                s.rod([(x, y, 0.6), (x, y, 1.6)], WHITE, 2.4)
        s.box(-0.9, -1.8, 1.6, 1.8, 2.6, 0.12, WHITE, top=tint(SEA, 0.4))
        s.box(-0.25, -0.6, 1.72, 0.5, 0.5, 0.3, YELLOW, top=tint(YELLOW, 0.5))
    return s.drawing()


def water_taxi_glow():
    """Its roof lamp and its lights on the water after dark."""
    return group(ellipse(0, 20, 130, 50, LAMP, stroke=None, opacity=0.25),
                 _reflections(0, 40, 4, 80), _halo(0, -160, 36, YELLOW, 0.8))


def _reflections(x, y, count, width, color="#FFC46B"):
    """Streaks of light on the water below a lamp."""
    return group([rect(x - width * (1 - 0.18 * i) / 2 + (i % 2) * 8, y + 16 * i,
                       width * (1 - 0.18 * i), 5, color, 2.5, stroke=None,
                       opacity=0.55 - 0.1 * i) for i in range(count)])


def ferry_glow():
    """The ferry's lamps after dark: its masthead light and cabin lamps, their glow on the water
    and their reflections trailing down it."""
    halo = Gradient(LAMP, LAMP, True, 0)
    return group(ellipse(0, 40, 300, 150, halo, stroke=None, opacity=0.75),
                 ellipse(0, 60, 200, 90, "#FFB85C", stroke=None, opacity=0.18),
                 _reflections(-50, 150, 6, 170), _reflections(70, 175, 5, 110),
                 _reflections(0, 260, 3, 60))


def ferry_lamps():
    """The lamps themselves, over the hull: shown after dark above its deck."""
    return group(_halo(0, -300, 44, LAMP, 1), circle(0, -300, 8, WHITE, stroke=None),
                 _halo(-50, -150, 46, "#FFD27A", 0.8), _halo(45, -140, 46, "#FFD27A", 0.8),
                 circle(-50, -150, 6, WHITE, stroke=None), circle(45, -140, 6, WHITE,
                                                                 stroke=None))


def beach_sand():
    """A few shells and pebbles in the sand."""
    return group(ellipse(0, 0, 9, 6, WHITE, width=1.2), ellipse(24, 6, 6, 4, "#C9B8A6", width=1),
                 path("M-22 8Q-18 -2 -12 8Z", "#F2B8A0", width=1), circle(10, -6, 3, SAND,
                                                                         width=1))


def hut_glow():
    """A beach hut's lamp by its door, glowing after dark."""
    return group(_halo(0, -140, 70, LAMP, 0.55), ellipse(0, 10, 90, 30, LAMP, stroke=None,
                                                         opacity=0.2))

