"""The face puzzle's faces: the first district's fourteen tenants close up, on a video call.

Skin k of the face rig is the k-th career's first look (careers.LOOKS, in order), with its eyes in
the slot "yj" and its mouth in "zui". Each of them is also a picture of its own, the loose organ
that the player has to stop in the right place, size and look; the two are drawn alike to the
pixel, so that an organ stopped just right cannot be told from the face's own.
"""

from drawing import Picture, circle, ellipse, group, line, path, polygon, rect, star, stroke
from drawing.color import mix, shade, tint
from drawing.palette import INK, PURPLE, WHITE, YELLOW
from people import careers, clothes, heads
from people.look import MAN
from rigs import Keys, Rig

FACE = "Rigs/FacePuzzle/Face"
SCALE = 2.5  # A head as the game draws it, made this much larger.
LINE = 5  # The usual outline at that size.
# Where the head's neck lies on the display, and the eyes and the mouth on the head (rig units).
HEAD_AT = (-heads.MIDDLE * SCALE / 100, -2.2)
EYES_AT = (heads.MIDDLE * SCALE / 100, -heads.EYE_Y * SCALE / 100)
MOUTH_AT = (heads.MIDDLE * SCALE / 100, 23 * SCALE / 100)
CHIN = 2  # The skull's lowest point, in a head's own units (y down).
EYES_SIZE = (190, 100)
MOUTH_SIZE = (140, 100)
PUPIL = heads.PUPIL
LIPS = "#B5504A"
TONGUE = "#F79A9A"

CAREERS = list(careers.LOOKS)  # Skin k is CAREERS[k - 1].


def looks():
    return [careers.LOOKS[career][0] for career in CAREERS]


def _highlight(x=-1.8, y=-3, r=2.3):
    return circle(x, y, r, WHITE, stroke=None)


def _dot(rx=6, ry=7.8):
    return group(ellipse(0, 0, rx, ry, PUPIL, stroke=None), _highlight())


def _brow(look, data, width=2.6):
    return stroke(data, shade(look.hair_color, 0.85), width)


def _lashes(*points):
    return [line([start, end], PUPIL, 2.2) for start, end in points]


# One eye each, the one on the left of the picture, around (0, 0); the other is its mirror image.
# Look-alikes come in pairs (EYE_GROUPS), and each pair is told apart by a detail.
EYES = [
    lambda k: group(  # A homebody who games till late: heavy lids and dark rings.
        _dot(), path("M-10.5 -1 Q0 -6 10.5 -1 Q0 -16 -10.5 -1 Z", k.skin, stroke=None),
        stroke("M-9 -1 Q0 -5 9 -1", PUPIL, 2.8), stroke("M-7 9 Q0 12 7 9", shade(k.skin, 0.72), 2),
        _brow(k, "M-9 -14 L8 -13")),
    lambda k: group(  # The model: shadowed almond eyes with long lashes.
        path("M-12 -1 Q0 -14 12 -1 Q0 -9 -12 -1 Z", PURPLE, stroke=None, opacity=0.6),
        path("M-11 0 Q0 -9 11 0 Q0 8 -11 0 Z", WHITE, width=2),
        circle(0, 0, 4.8, "#6B8F71", stroke=None), circle(0, 0, 2.4, PUPIL, stroke=None),
        _highlight(-1.5, -1.8, 1.4),
        _lashes(((-10, -2), (-16, -6)), ((-7, -5), (-11, -11)), ((-3, -7), (-5, -13))),
        _brow(k, "M-12 -15 Q0 -21 11 -16", 2)),
    lambda k: group(  # The programmer: small tired dots and bags under them.
        circle(0, 0, 3.8, PUPIL, stroke=None), _highlight(-1, -1.5, 1.2),
        stroke("M-6 7 Q0 10 6 7", shade(k.skin, 0.72), 1.8),
        stroke("M-4 11 Q0 13 4 11", shade(k.skin, 0.78), 1.4), _brow(k, "M-8 -11 L8 -11")),
    lambda k: group(_dot(5, 7), _brow(k, "M-8 -14 Q0 -18 8 -14", 2.4)),  # The teacher: gentle.
    lambda k: group(  # Between jobs: drooping lids and worried brows.
        _dot(5.5, 7), stroke("M-8 -5 Q0 -9 8 -3", PUPIL, 2.4), _brow(k, "M-9 -11 L7 -16", 3)),
    lambda k: group(  # The local: eyes shut with delight.
        stroke("M-8 3 Q0 -8 8 3", PUPIL, 3.4), _brow(k, "M-8 -13 Q0 -18 8 -13", 2.4)),
    lambda k: group(  # The fast-food fan: wide eyes on the look-out for a snack.
        circle(0, 0, 9.5, WHITE, width=2), circle(1, 1, 5, PUPIL, stroke=None),
        _highlight(-0.5, -1.5, 1.8), _brow(k, "M-7 -15 Q0 -19 7 -15", 2.4)),
    lambda k: group(_dot(5.5, 6.5), _brow(k, "M-9 -16 L8 -10", 4.2)),  # The chef: determined.
    lambda k: group(  # The pensioner: a squint, crow's feet and bushy brows.
        stroke("M-7 0 Q0 -3 7 0", PUPIL, 3),
        [stroke(f"M-10 {y} L-14 {y * 2}", shade(k.skin, 0.7), 1.4) for y in (-2, 1.5)],
        ellipse(0, -11, 10, 3.8, k.hair_color, width=1.6)),
    lambda k: group(  # The fitness lover: fierce, sparkling, brows up and ready.
        ellipse(0, 0, 6, 7.6, PUPIL, stroke=None), star(-2, -3, 3.4, WHITE, stroke=None),
        _brow(k, "M-9 -12 L8 -17", 4.2)),
    lambda k: group(  # The homemaker: warm, with a lash or two.
        _dot(5.5, 7), _lashes(((-5, -5), (-10, -9)), ((-1, -7), (-3, -12))),
        _brow(k, "M-9 -14 Q0 -19 9 -15", 2.2)),
    lambda k: group(  # The nurse: smiling eyes with lashes.
        stroke("M-8 3 Q0 -8 8 3", PUPIL, 3.2), _lashes(((-8, 2), (-13, -1)), ((-5, -3), (-9, -7))),
        _brow(k, "M-8 -13 Q0 -17 8 -13", 2.2)),
    lambda k: group(  # The child model: big, shiny, lashed.
        ellipse(0, 0, 8, 10, PUPIL, stroke=None), circle(0, 0, 6, "#8C5A7A", stroke=None),
        circle(0, 0, 3.5, PUPIL, stroke=None), _highlight(-2.5, -4, 3), _highlight(3, 3.5, 1.5),
        _lashes(((-6, -8), (-9, -13)), ((-2, -10), (-3, -15)), ((-9, -4), (-13, -7)))),
    lambda k: group(  # The top student: narrow, focused, brows straight.
        ellipse(0, 0, 4.5, 6, PUPIL, stroke=None), _highlight(-1.2, -2, 1.6),
        _brow(k, "M-8 -12 L8 -12", 3)),
]

# One around (0, 0) each.
MOUTHS = [
    lambda k: stroke("M-9 1 Q-1 4 9 -4", INK, 2.6),  # A lopsided smirk.
    lambda k: group(  # Red lips.
        path("M-11 0 Q-6 -6 0 -2 Q6 -6 11 0 Q0 8 -11 0 Z", "#D9485A", width=2),
        stroke("M-10 0 Q0 2 10 0", shade("#D9485A", 0.7), 1.6),
        ellipse(-3, 3.5, 2.5, 1, WHITE, stroke=None, opacity=0.7)),
    lambda k: stroke("M-9 0 Q-4.5 -4 0 0 Q4.5 4 9 0", INK, 2.4),  # Not sure, like the code.
    lambda k: stroke("M-8 -2 Q0 6 8 -2", INK, 2.6),  # A gentle smile.
    lambda k: stroke("M-7 3 Q0 -3 7 3", INK, 2.6),  # Glum.
    lambda k: group(  # A big laugh.
        path("M-11 -3 Q0 -1 11 -3 C11 14 -11 14 -11 -3 Z", LIPS, width=2),
        ellipse(0, 6, 5.5, 3, TONGUE, stroke=None)),
    lambda k: group(  # Licking the lips, crumbs and all.
        path("M-9 -3 Q0 -1 9 -3 C9 9 -9 9 -9 -3 Z", LIPS, width=2),
        ellipse(3, 6, 5, 4.5, TONGUE, width=1.6),
        [circle(x, y, 1.5, YELLOW, width=0.8) for x, y in ((-12, 4), (13, -1), (11, 7))]),
    lambda k: group(  # A proud grin.
        rect(-10, -4, 20, 9, WHITE, 4, width=2), line([(-9, 0.5), (9, 0.5)], INK, 1.2)),
    lambda k: ellipse(0, 1, 3.4, 4.2, LIPS, width=2),  # Whistling a tune.
    lambda k: group(  # A wide grin, teeth and all.
        path("M-13 -4 L13 -4 Q11 10 0 10 Q-11 10 -13 -4 Z", WHITE, width=2),
        line([(-12, 1), (12, 1)], INK, 1.2),
        [line([(x, -4), (x, 1)], INK, 1) for x in (-4, 4)]),
    lambda k: path("M-9 -2 Q0 2 9 -2 Q0 9 -9 -2 Z", "#E8788A", width=2),  # Pink lipstick.
    lambda k: group(  # A kind smile with dimples.
        stroke("M-6 -1 Q0 4 6 -1", INK, 2.4),
        [stroke(f"M{x} -3 Q{x + way} 0 {x} 2", shade(k.skin, 0.7), 1.6)
         for x, way in ((-9, -2), (9, 2))]),
    lambda k: group(  # A little round "oh".
        ellipse(0, 1, 5, 6, "#E66B7F", width=2), ellipse(-1.5, -1.5, 1.8, 1.2, WHITE,
                                                            stroke=None, opacity=0.8)),
    lambda k: stroke("M-7 -1 Q0 1 7 -1", INK, 2.4),  # Neat and serious.
]

# Which of them look alike, by index: a choice never offers two of one group.
EYE_GROUPS = ["0,4", "1,10", "2,8", "3,13", "5,11", "6,12", "7,9"]
MOUTH_GROUPS = ["0,13", "1,10", "2,4", "3,11", "5,6", "7,9", "8,12"]


def _moustached(look):
    return "moustache" in look.extras


def eyes(look, index):
    one = EYES[index](look)
    return group(one.move(heads.EYE_X[0] - heads.MIDDLE, 0),
                 one.flip().move(heads.EYE_X[1] - heads.MIDDLE, 0)).scale(SCALE)


def mouth(look, index):
    drawn = MOUTHS[index](look)
    if _moustached(look):  # The moustache goes with the mouth, which it sits on.
        drawn = group(drawn.move(0, 5), heads.ON_THE_FACE["moustache"](look).move(-heads.MIDDLE, 21))
    return drawn.scale(SCALE)


def face(look):
    """The bust without eyes or mouth: the neck at the origin."""
    bare = look._replace(gender=MAN,  # Whose lashes go with the eyes.
                         wears=" ".join(w for w in look.extras if w != "moustache"))
    hangs = heads.hanging_hair(look)
    return group(hangs, clothes.torso(look, False).move(0, 62), heads.front(bare)).scale(SCALE)


def organ_picture(drawing, size):
    return Picture(drawing.move(size[0] / 2, size[1] / 2), size=size, line=LINE)


def chin_height():
    """The lowest point that still counts as on the face, on the display (canvas units)."""
    return round((HEAD_AT[1] - CHIN * SCALE / 100) * 100)


def face_rig():
    rig = Rig(FACE, line=LINE)
    rig.bone("head", at=HEAD_AT)
    rig.slot("face", "head")
    rig.bone("eyes", "head", EYES_AT)
    rig.slot("yj", "eyes")
    rig.bone("mouth", "head", MOUTH_AT)
    rig.slot("zui", "mouth")
    for skin, look in enumerate(looks(), 1):
        rig.skin(skin, {"face": face(look), "yj": eyes(look, skin - 1),
                        "zui": mouth(look, skin - 1)})
    rig.clip("huxi", 2.6, {"head.scale-y": [1, 1.012, 1], "head.y": [0, 0.03, 0],
                           "head.rotate": [0, 0.8, 0, -0.8, 0]})
    # Glad to be whole again: a blink and a happy shake, or a chatter.
    rig.clip("fankui_yan", 1.2, {
        "head.rotate": Keys({0: 0, 0.3: -5, 0.6: 5, 0.9: -3, 1.2: 0}),
        "eyes.scale-y": Keys({0: 1, 0.45: 1, 0.55: 0.12, 0.65: 1, 0.9: 1, 1.0: 0.12, 1.1: 1},
                             "Linear")})
    rig.clip("fankui_zui", 1.2, {
        "head.y": Keys({0: 0, 0.3: 0.08, 0.6: 0, 0.9: 0.08, 1.2: 0}),
        "mouth.scale": Keys({0: 1, 0.2: 1.25, 0.4: 0.9, 0.6: 1.2, 0.8: 0.92, 1.2: 1})})
    return rig


def _at(point):
    return f"{round(point[0] * 100)} {round(point[1] * 100)}"


def bones_template():
    """The organs' places on a face display, in canvas units from the rig's origin: the organ
    objects ride on their bones, and the corners frame where an organ may end up."""
    eyes = (HEAD_AT[0] + EYES_AT[0], HEAD_AT[1] + EYES_AT[1])
    mouth = (HEAD_AT[0] + MOUTH_AT[0], HEAD_AT[1] + MOUTH_AT[1])
    marker = 'anchor="center" size="0 0"'
    return "\n".join([
        f'<RectTransform name="Bones" {marker}>',
        f'  <RectTransform name="eyes" with="BoneFollower" bone="eyes" {marker} pos="{_at(eyes)}"/>',
        f'  <RectTransform name="mouth" with="BoneFollower" bone="mouth" {marker} '
        f'pos="{_at(mouth)}"/>',
        f'  <RectTransform name="pos" {marker}/>',
        f'  <RectTransform name="left" {marker} pos="-260 0"/>',
        f'  <RectTransform name="right" {marker} pos="260 0"/>',
        f'  <RectTransform name="top" {marker} pos="0 160"/>',
        f'  <RectTransform name="bottom" {marker} pos="0 {chin_height() - 40}"/>',
        '</RectTransform>', ""])


def outlines_template():
    """Below its chin an organ is off the face, whatever the face."""
    lines = ['<RectTransform name="Outlines" anchor="center" size="0 0">']
    lines += [f'  <RectTransform name="{skin}" anchor="center" size="0 0" pos="0 {chin_height()}"/>'
              for skin in range(1, len(CAREERS) + 1)]
    return "\n".join(lines + ["</RectTransform>", ""])


def build(out):
    face_rig().write(out)
    out.template("Prefabs/FacePuzzle/FaceBones", bones_template())
    out.template("Prefabs/FacePuzzle/FaceOutlines", outlines_template())
    for skin, look in enumerate(looks(), 1):
        out.picture(f"FacePuzzle/Eyes/{skin}", organ_picture(eyes(look, skin - 1), EYES_SIZE))
        out.picture(f"FacePuzzle/Mouth/{skin}", organ_picture(mouth(look, skin - 1), MOUTH_SIZE))
