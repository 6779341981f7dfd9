"""The bay's street furniture and boats: palms, beach umbrellas, a lifeguard's tower, rope-and-post
lanterns, beach huts, buoys, moored dinghies and the ferry.

As in scenery.py, round things stand on the origin and square ones have the far corner of their
footprint there. A thing that glows at night comes in two drawings: itself, lit by the time of day,
and its light, which the scene shows unlit after dark.
"""

from art.furniture.parts import inlay
from art.ui import things
from drawing import (Gradient, Iso, circle, ellipse, group, line, path, polygon, rect, shade, stroke,
                     tint)
from drawing.palette import INK, RED, WHITE, WOOD, YELLOW

SEA = "#3FA7C9"
DEEP_SEA = "#2B86B0"
SAND = "#F2DDB0"
WET_SAND = "#E2C48D"
FOAM = "#F4FBFF"
PLANK = "#C79A66"
DRIFTWOOD = "#9C7651"
ROPE = "#D8C39A"
SUNSET = "#FF9E5E"
PALM = "#4FA35A"
LANTERN = "#FFE2A6"


def shadow(radius):
    """A soft shadow on the ground under something round standing on the origin."""
    return ellipse(radius * 0.12, 2, radius, radius * 0.42, INK, stroke=None, opacity=0.15)


def _frond(length, angle, color):
    """A drooping palm leaf from the origin, turned by the angle (0 points right)."""
    w = length * 0.16
    leaf = group(
        path(f"M0 0Q{length * 0.5} {-length * 0.32} {length} {length * 0.18}"
             f"Q{length * 0.52} {-length * 0.08 + w} 0 0Z", color, width=2),
        stroke(f"M0 0Q{length * 0.5} {-length * 0.24} {length * 0.95} {length * 0.15}",
               shade(color, 0.78), 1.6))
    return leaf.rotate(angle)


def palm(lean=1, height=300, color=PALM):
    """A coconut palm about three units tall, its trunk bending one way (lean -1 or 1)."""
    top_x = lean * 46
    trunk = path(f"M-13 2Q{lean * 6} {-height * 0.5} {top_x - 7} {-height}"
                 f"H{top_x + 7}Q{lean * 22} {-height * 0.5} 13 2Z", "#B08556")
    rings = [line([(lean * 46 * (t ** 1.6) - 10 + t * 3, -height * t),
                   (lean * 46 * (t ** 1.6) + 10 - t * 3, -height * t + 4)],
                  shade("#B08556", 0.75), 2) for t in (0.15, 0.3, 0.45, 0.6, 0.75, 0.88)]
    crown = group(
        [_frond(length, angle, shade(color, light)).move(top_x, -height)
         for length, angle, light in ((120, 200, 0.82), (115, -20, 0.82), (130, 160, 0.95),
                                      (125, 20, 0.95), (110, 235, 1), (112, -55, 1),
                                      (100, 100, 0.9), (95, 75, 1.05))],
        [circle(top_x + dx, -height + 14, 11, "#7A5A36", width=1.6) for dx in (-12, 4, 14)])
    return group(shadow(70), trunk, rings, crown)


def beach_umbrella(color=RED, stripe=WHITE):
    """A striped umbrella stuck in the sand, with a towel beneath."""
    top = -190
    panels = [polygon([(0, top - 26), (x0, top + 30), (x1, top + 30)],
                      color if i % 2 else stripe, width=1.6)
              for i, (x0, x1) in enumerate(zip(range(-110, 110, 44), range(-66, 154, 44)))]
    return group(shadow(80),
                 polygon([(-70, -4), (40, -30), (90, 6), (-20, 30)], tint(color, 0.5), width=1.6),
                 line([(0, 0), (0, top - 20)], "#E8E2D6", 5), panels,
                 stroke(f"M-110 {top + 30}Q0 {top + 6} 110 {top + 30}", shade(color, 0.7), 2))


def lifeguard_tower():
    """A white hut on stilts with a red cross, a ladder and a flag."""
    s = Iso()
    s.shadow(0, 0, 3, 3)
    for x, y in ((0.2, 0.2), (2.6, 0.2), (0.2, 2.6), (2.6, 2.6)):
        s.box(x, y, 0, 0.2, 0.2, 2, WHITE)
    s.box(0, 0, 2, 3, 3, 0.15, PLANK)
    s.box(0.3, 0.3, 2.15, 2.4, 2.4, 1.3, WHITE, top=RED)
    s.roof(0, 0, 3.45, 3, 3, 0.5, RED, 0.6)
    s.front(2.7, rect(0.9, 2.5, 1.2, 0.7, "#37405A", 0.05))
    s.side(2.7, rect(0.7, 2.6, 0.7, 0.22, RED, stroke=None),
           rect(0.94, 2.38, 0.22, 0.66, RED, stroke=None))
    for i in range(6):
        s.box(1.1, 3.05 + 0.0, 0.3 * i + 0.2, 0.8, 0.06, 0.05, PLANK)
    s.rod([(2.8, 2.8, 3.4), (2.8, 2.8, 5)], WHITE, 3)
    s.sheet([(2.8, 2.8, 5), (2.8, 3.7, 4.75), (2.8, 2.8, 4.5)], YELLOW)
    return s.drawing()


def lantern_post():
    """A driftwood post with a ship's lantern on a hook, roped to the next."""
    return group(shadow(22), rect(-7, -230, 14, 230, DRIFTWOOD, 3),
                 [line([(-8, -y), (8, -y + 5)], shade(DRIFTWOOD, 0.75), 2) for y in (40, 150)],
                 stroke("M0 -230Q0 -262 30 -262", INK, 5),
                 rect(20, -258, 20, 8, INK, 2),
                 rect(16, -250, 28, 40, LANTERN, 6, width=3),
                 rect(22, -206, 16, 6, INK, 2))


def lantern_glow():
    glow = Gradient(LANTERN, LANTERN, True, 0)
    return group([ellipse(20, 0, 36 * i, 18 * i, LANTERN, stroke=None, opacity=0.12)
                  for i in (1.4, 2.2, 3)], circle(30, -230, 80, glow, stroke=None))


def beach_hut(color, door=WHITE):
    """A bathing hut of painted boards under a gable."""
    s = Iso()
    s.shadow(-0.1, -0.1, 2.4, 2.4)
    s.box(0, 0, 0, 2.2, 2.2, 0.15, PLANK)
    s.box(0.1, 0.1, 0.15, 2, 2, 1.9, color)
    s.front(2.1, [line([(x, 0.2), (x, 2)], shade(color, 0.8), 1.4)
                  for x in (0.4, 0.8, 1.2, 1.6)],
            rect(0.65, 0.15, 0.7, 1.45, door, 0.05))
    s.side(2.1, [line([(y, 0.2), (y, 2)], shade(color, 0.8), 1.4) for y in (0.5, 1, 1.5)])
    s.roof(-0.1, -0.1, 2.05, 2.4, 2.4, 0.8, WHITE)
    return s.drawing()


def buoy(color=RED):
    return group(ellipse(0, 0, 30, 12, FOAM, stroke=None, opacity=0.8),
                 path("M-18 0Q-16 -40 0 -46Q16 -40 18 0Z", color),
                 rect(-16, -22, 32, 8, WHITE, stroke=None), line([(0, -46), (0, -62)], INK, 3))


def seagull():
    return group(path("M-26 0Q-14 -14 0 -2Q14 -14 26 0Q14 -6 0 4Q-14 -6 -26 0Z", WHITE,
                      width=1.8), circle(0, -1, 3, YELLOW, stroke=None))


_GULL_GREY = "#B8C2CC"


def gull(pose="stand"):
    """A gull on the ground or a railing, its feet on the origin: standing, pecking at something,
    or asleep with its head tucked in. "fly" is the gull of the sky, seen from below."""
    if pose == "fly":
        return seagull().scale(1.6).move(0, -40)
    legs = [line([(x, 0), (x + 2, -22)], "#F2A03D", 3) for x in (-6, 6)]
    body = group(ellipse(0, -34, 26, 15, WHITE, width=2),
                 path("M-22 -36Q-4 -52 20 -38Q4 -30 -22 -36Z", _GULL_GREY, width=1.6),
                 path("M-24 -34L-38 -30L-22 -28Z", "#6B7580", width=1.4))
    if pose == "sleep":
        return group(body.move(0, 12), circle(14, -30, 9, WHITE, width=1.8))
    head_x, head_y = (24, -40) if pose == "peck" else (18, -56)
    head = group(circle(head_x, head_y, 10, WHITE, width=2),
                 polygon([(head_x + 8, head_y - 1), (head_x + 20, head_y + 3),
                          (head_x + 8, head_y + 4)], YELLOW, width=1.4),
                 circle(head_x + 3, head_y - 3, 1.8, INK, stroke=None))
    return group(ellipse(2, 0, 18, 5, INK, stroke=None, opacity=0.14), legs, body, head)


def dinghy(heading="left", color=WHITE, trim=SEA):
    """A rowing boat, its bow along y, on the water."""
    s = Iso(heading)
    s.floor(0, ellipse(0, 0, 1.4, 2.8, FOAM, stroke=None, opacity=0.5))
    with s.together():
        s.prism([(-0.7, -1.8), (0.7, -1.8), (0.8, 0.8), (0, 2.1), (-0.8, 0.8)], 0, 0.55, color)
        s.prism([(-0.55, -1.6), (0.55, -1.6), (0.62, 0.7), (0, 1.8), (-0.62, 0.7)], 0.55, 0.05,
                shade(color, 0.8))
        s.box(-0.6, -0.3, 0.35, 1.2, 0.3, 0.08, PLANK)
        s.side(0.8, inlay(-1.8, 0.35, 2.6, 0.1, trim, 0.02))
    return s.drawing()


def locked_mooring():
    """A berth that the wharf has not built yet: no boat, only its two posts with a rope slung
    between them and a padlock hanging from the rope."""
    s = Iso("left")
    s.floor(0, ellipse(0, 0, 1.3, 2.6, FOAM, stroke=None, opacity=0.3))
    for y in (-1.6, 1.6):
        s.cylinder(0, y, -0.1, 0.12, 1.1, DRIFTWOOD, top=PLANK)
    s.rod([(0, -1.6, 0.9), (0, -0.8, 0.62), (0, 0, 0.55), (0, 0.8, 0.62), (0, 1.6, 0.9)], ROPE, 4)
    s.sprite(0, 0, 0.12, things.lock().scale(0.42))
    return s.drawing()


def ferry(heading="left"):
    """The water bus that brings new tenants: a white hull with a blue stripe, a cabin of windows
    and a striped awning over the stern."""
    s = Iso(heading)
    s.floor(0, ellipse(0, 0, 2.4, 5, FOAM, stroke=None, opacity=0.55))
    with s.together():
        hull = [(-1.3, -3.6), (1.3, -3.6), (1.4, 2), (0, 4.2), (-1.4, 2)]
        s.prism(hull, -0.1, 0.8, WHITE)
        s.prism([(x * 0.92, y * 0.95) for x, y in hull], 0.7, 0.08, PLANK)
        s.side(1.4, inlay(-3.6, 0.2, 5.6, 0.18, DEEP_SEA, 0.02))
        s.box(-1, -1.6, 0.78, 2, 2.8, 1.2, WHITE, top=SEA)
        s.side(1, [rect(y, 1.05, 0.55, 0.55, "#8FD3E8", 0.08, width=1.4)
                   for y in (-1.45, -0.75, -0.05, 0.65)])
        s.front(1.2, rect(-0.7, 1.05, 1.4, 0.6, "#8FD3E8", 0.08, width=1.4))
        for x in (-1.1, 1.1):
            s.rod([(x, -3.2, 0.78), (x, -3.2, 1.9)], WHITE, 3)
        s.sheet([(-1.2, -3.4, 1.9), (1.2, -3.4, 1.9), (1.2, -1.6, 2.0), (-1.2, -1.6, 2.0)], RED)
        s.rod([(0, -0.2, 1.98), (0, -0.2, 2.9)], INK, 3)
        s.sheet([(0, -0.2, 2.9), (0, 0.7, 2.7), (0, -0.2, 2.5)], YELLOW)
    return s.drawing()


def ferry_glow():
    """The ferry's deck lights on the water after dark."""
    halo = Gradient(LANTERN, LANTERN, True, 0)
    return ellipse(0, 0, 240, 110, halo, stroke=None, opacity=0.7)


def yacht(heading="left"):
    """The rich man's motor yacht: long, white and gold, tinted glass and a flag at the stern."""
    s = Iso(heading)
    s.floor(0, ellipse(0, 0, 2.6, 6, FOAM, stroke=None, opacity=0.55))
    with s.together():
        hull = [(-1.4, -4.4), (1.4, -4.4), (1.5, 2.4), (0, 5.4), (-1.5, 2.4)]
        s.prism(hull, -0.1, 0.9, WHITE)
        s.side(1.5, inlay(-4.4, 0.7, 6.8, 0.08, "#D4AF37", 0.02))
        s.prism([(x * 0.9, y * 0.93) for x, y in hull], 0.8, 0.08, "#B98552")
        s.box(-1.05, -2.6, 0.88, 2.1, 3.8, 0.9, WHITE, top=tint("#D4AF37", 0.6))
        s.side(1.05, rect(-2.4, 1.0, 3.4, 0.5, "#2E3550", 0.1, width=1.4))
        s.box(-0.8, -1.9, 1.78, 1.6, 2.2, 0.6, WHITE, top=WHITE)
        s.side(0.8, rect(-1.75, 1.88, 1.9, 0.38, "#2E3550", 0.08, width=1.4))
        s.rod([(0, -4.2, 0.9), (0, -4.2, 2.1)], INK, 2)
        s.sheet([(0, -4.2, 2.1), (0, -3.5, 1.95), (0, -4.2, 1.8)], "#D4AF37")
    return s.drawing()


def wave(width=120):
    """A crest of foam on the sea, drawn flat."""
    return stroke(f"M{-width / 2} 0Q{-width / 4} -10 0 0Q{width / 4} 10 {width / 2} 0", FOAM, 5,
                  opacity=0.8)


def sun_reflection():
    """The sunset's streak on the water."""
    return group([rect(-w / 2, y, w, 7, SUNSET, 3, stroke=None, opacity=0.55)
                  for y, w in ((0, 160), (22, 120), (44, 190), (66, 90), (88, 140))])
