"""Sofas, armchairs and chairs, built from their parts: arms, backs and legs differ from piece to
piece, so that no two seats of a set are one shape in two colours."""

from house.sets.joinery import LEGS, SEAT, bun_feet, cushion_box, knob, pillow
from drawing import circle, rect, shade, tint


ARMS = {"square": 0.26, "rolled": 0.32, "slim": 0.12, "none": 0, "track": 0.2}
BACKS = {"low": 0.72, "cushions": 0.9, "tall": 1.1, "tufted": 0.95, "wing": 1.25, "curved": 0.85}


def sofa(s, w, d, seats, fabric, wood, arm="square", back="cushions", legs="peg", x=0.05,
         pillows=(), seam=None):
    """A sofa or an armchair along x, w wide and d deep, its back against y = 0."""
    s.shadow(x, 0.05, w, d)
    foot = 0 if legs == "skirt" else 0.15
    if legs == "skirt":
        pass
    elif legs == "bun":
        bun_feet(s, x + 0.05, 0.1, w - 0.1, d - 0.2, wood)
    else:
        LEGS[legs](s, x + 0.1, 0.15, w - 0.2, d - 0.3, foot, wood)
    arm_w, tall = ARMS[arm], BACKS[back]
    body = shade(fabric, 0.94)
    radius = {"curved": 0.5, "wing": 0.2, "tufted": 0.35}.get(back, 0.12)
    s.slab(x, 0.05, foot, w, 0.3, tall - foot, body, radius)
    if back == "tufted":
        s.front(0.35, [knob(x + arm_w + 0.25 + i * 0.4, z, shade(fabric, 0.7), 0.025)
                       for i in range(int((w - 2 * arm_w - 0.3) / 0.4) + 1)
                       for z in (0.62, 0.8)])
    if back == "wing":
        for u in (x, x + w - 0.22):
            s.slab(u, 0.05, SEAT, 0.22, 0.55, tall - SEAT - 0.05, body, 0.11)
    s.box(x + arm_w, 0.35, foot, w - 2 * arm_w, d - 0.4, SEAT - 0.12 - foot, body)
    each = (w - 2 * arm_w) / seats
    for i in range(seats):
        cushion_box(s, x + arm_w + i * each + 0.01, 0.35, SEAT - 0.14, each - 0.02, d - 0.42, 0.14,
                    tint(fabric, 0.1))
        if back == "cushions":
            s.slab(x + arm_w + i * each + 0.02, 0.33, SEAT, each - 0.04, 0.2, tall - SEAT - 0.02,
                   tint(fabric, 0.14), 0.2)
    if seam:
        s.floor(SEAT, [rect(x + arm_w + i * each + 0.08, 0.45, each - 0.16, d - 0.62, None, 0.1,
                            stroke=seam, width=1.5) for i in range(seats)])
    if arm == "slim":
        for u in (x, x + w - arm_w):
            s.box(u, 0.2, 0.6, arm_w, d - 0.25, 0.06, wood, 0.05)
            for v in (0.3, d - 0.15):
                s.rod([(u + arm_w / 2, v, 0), (u + arm_w / 2, v, 0.6)], wood, 5)
    elif arm == "rolled":
        for u in (x, x + w - arm_w):
            s.slab(u, 0.2, foot, arm_w, d - 0.2, 0.66 - foot, fabric, arm_w / 2)
            s.front(d, circle(u + arm_w / 2, 0.52, 0.09, shade(fabric, 0.9), width=1.4))
    elif arm == "track":
        for u in (x, x + w - arm_w):
            s.box(u, 0.1, foot, arm_w, d - 0.1, 0.62 - foot, fabric, 0.04)
    elif arm == "square":
        for u in (x, x + w - arm_w):
            s.box(u, 0.15, foot, arm_w, d - 0.15, 0.6 - foot, fabric, 0.1)
    for px, color, stripe in pillows:
        pillow(s, px, 0.55, SEAT, color, pattern=stripe)


def chair(s, cx, cy, wood, seat, back="slats", legs="peg", facing=1, tall=0.5):
    """A dining chair about a point. Its back is at -y when `facing` is 1, at +y when -1."""
    s.shadow(cx - 0.4, cy - 0.4, 0.8, 0.8)
    LEGS[legs](s, cx - 0.34, cy - 0.34, 0.68, 0.68, SEAT - 0.06, wood)
    s.box(cx - 0.38, cy - 0.38, SEAT - 0.06, 0.76, 0.76, 0.06, seat, 0.12)
    y = cy - 0.38 if facing == 1 else cy + 0.3
    z = SEAT
    if back == "slats":
        for u in (cx - 0.36, cx + 0.28):
            s.box(u, y, z, 0.08, 0.08, tall, wood)
        for j in range(3):
            s.box(cx - 0.3, y, z + 0.14 + j * 0.13, 0.6, 0.06, 0.06, wood)
    elif back == "spindle":
        s.slab(cx - 0.38, y, z + tall - 0.1, 0.76, 0.08, 0.12, wood, 0.05)
        for i in range(5):
            u = cx - 0.32 + i * 0.16
            s.rod([(u, y + 0.04, z), (u, y + 0.04, z + tall - 0.08)], wood, 3.5)
    elif back == "ladder":
        for u in (cx - 0.36, cx + 0.28):
            s.cylinder(u + 0.04, y + 0.04, z, 0.04, tall + 0.12, wood)
        for j in range(3):
            s.slab(cx - 0.32, y, z + 0.16 + j * 0.16, 0.64, 0.05, 0.1, wood, 0.04)
    elif back == "padded":
        s.slab(cx - 0.38, y, z, 0.76, 0.1, tall, shade(seat, 0.96), 0.3)
    elif back == "shell":
        s.slab(cx - 0.4, y, z - 0.05, 0.8, 0.12, tall * 0.7, seat, 0.4)
        for u in (cx - 0.44, cx + 0.32):
            s.slab(u, y + 0.05, z - 0.05, 0.12, 0.5, tall * 0.45, seat, 0.06)
    elif back == "bar":
        s.box(cx - 0.38, y, z + tall - 0.15, 0.76, 0.06, 0.14, wood, 0.04)
        for u in (cx - 0.34, cx + 0.3):
            s.rod([(u, y + 0.03, z), (u, y + 0.03, z + tall - 0.15)], wood, 4)


def stool(s, cx, cy, h, top, frame, ring=True, rim=None):
    """A round stool about a point, with a footrest ring for a tall one."""
    s.shadow(cx - 0.35, cy - 0.35, 0.7, 0.7, 0.35)
    for dx, dy in ((-0.22, -0.22), (0.22, -0.22), (-0.22, 0.22), (0.22, 0.22)):
        s.rod([(cx + dx * 0.6, cy + dy * 0.6, h), (cx + dx, cy + dy, 0)], frame, 5)
    if ring:
        s.cylinder(cx, cy, h * 0.35, 0.27, 0.03, frame)
    s.cylinder(cx, cy, h - 0.08, 0.32, 0.08, top, top=tint(top, 0.15))
    if rim:
        s.floor(h, circle(cx, cy, 0.24, None, stroke=rim, width=1.5))
