"""The board's two mini-games: the card that announces one, the chat with a tenant and its pigeon,
the camera's scene of a landmark of the first district, its shutter's black screen and the photo's
face; and the clips that the tenants play in them."""

from art.ui import things
from drawing import Picture, circle, ellipse, group, line, path, polygon, rect, star, stroke
from drawing.color import shade, tint
from drawing.palette import (BLUE, CLOSE, CREAM, GOLD, GRASS, INK, LEAF, NAVY, PANEL, PAVING,
                             PINK, SLATE, STONE, TRIM, WATER, WHITE, WOOD, YELLOW)
from rigs import Keys, Rig

CARD = "Rigs/Chess/MiniGameCard"
CARD_VFX = "Rigs/Chess/MiniGameCardVFX"
PIGEON = "Rigs/Chess/Pigeon"
TALK_VFX = "Rigs/Chess/TalkVFX"
BLACK_SCREEN = "Rigs/Chess/BlackScreen"
EMOJI = "Rigs/Chess/Emoji"
FLIP = 0.9  # The card's turn, with the picture showing at its middle ("cx").


def _card_rig():
    """A card that turns from its back to its face, then breathes."""
    rig = Rig(CARD)
    back = group(rect(-150, -210, 300, 420, NAVY, 30),
                 rect(-122, -182, 244, 364, shade(NAVY, 0.8), 20, stroke=None),
                 star(0, 0, 70, YELLOW, r=6))
    face = group(rect(-150, -210, 300, 420, PANEL, 30), rect(-130, -190, 260, 380, CREAM, 20,
                                                             stroke=TRIM))
    rig.part("card", {"back": back, "face": face})
    rig.clip("YXK_ck", FLIP, {"card.scale-x": Keys({0: 1, FLIP / 2: 0.02, FLIP: 1}),
                              "card.scale": Keys({0: 0.6, FLIP: 1}, "OutQuad"),
                              "card.show": {0: "back", FLIP / 2: "face"}},
             events=[(FLIP / 2, "cx")])
    rig.clip("YXK_xh", 2, {"card.show": {0: "face"}, "card.scale": [1, 1.03]})
    return rig


def _card_vfx_rig():
    """Sparks that burst from behind the card as it turns."""
    rig = Rig(CARD_VFX)
    sparks = group([star(x, y, 26, YELLOW, r=3) for x, y in
                    ((-190, -170), (180, -200), (-200, 150), (200, 140), (0, -260))])
    rig.part("sparks", sparks)
    rig.clip("YXK_ck", FLIP, {"sparks.scale": Keys({0: 0.3, FLIP: 1.3}, "OutQuad"),
                              "sparks.alpha": Keys({0: 0, FLIP / 2: 1, FLIP: 0})})
    return rig


def _pigeon():
    body = group(ellipse(0, 0, 46, 34, STONE), ellipse(-6, 6, 30, 18, shade(STONE, 0.85),
                                                        stroke=None))
    head = group(circle(38, -30, 22, STONE), circle(44, -34, 5, INK, stroke=None),
                 polygon([(58, -30), (74, -24), (58, -20)], YELLOW))
    wing = ellipse(-8, -6, 34, 16, shade(STONE, 0.75))
    return body, head, wing


def _pigeon_rig():
    """The pigeon that lands beside the tenant when the chat begins."""
    rig = Rig(PIGEON)
    body, head, wing = _pigeon()
    rig.part("body", body)
    rig.part("head", head, parent="body")
    rig.part("wing", wing, parent="body")
    rig.clip("DFW_game_rc", 1.2, {"body.move": Keys({0: (-2.5, 2), 0.7: (0, 0), 1.2: (0, 0)},
                                                    "OutQuad"),
                                  "wing.rotate": [0, 40, 0, 40, 0, 0],
                                  "head.rotate": Keys({0: 0, 0.9: 0, 1.05: -15, 1.2: 0})})
    rig.clip("idle", 2, {"head.rotate": [0, -8, 0]})
    return rig


def _talk_vfx_rig():
    """What bursts over the tenant and the stars: a glow as it greets, hearts for a right answer
    and a little grey cloud for a wrong one."""
    rig = Rig(TALK_VFX)
    hearts = group([path(f"M{x} {y + 12}C{x - 26} {y - 8} {x - 12} {y - 26} {x} {y - 12}"
                         f"C{x + 12} {y - 26} {x + 26} {y - 8} {x} {y + 12}Z", PINK)
                    for x, y in ((-60, -20), (50, -50), (0, -90))])
    cloud = group(circle(-24, 0, 26, "#B8BECB"), circle(10, -12, 30, "#B8BECB"),
                  circle(38, 4, 22, "#B8BECB"),
                  [line([(x, 30), (x - 6, 50)], BLUE, 5) for x in (-20, 6, 32)])
    shine = group(circle(0, 0, 90, tint(YELLOW, 0.5), stroke=None, opacity=0.6),
                  [star(x, y, 18, YELLOW, r=2) for x, y in ((-80, -60), (70, -80), (90, 40))])
    burst = group([star(0, 0, 60, GOLD, r=4)], circle(0, 0, 80, tint(YELLOW, 0.6), stroke=None,
                                                      opacity=0.5))
    rig.part("fx", {"shine": shine, "hearts": hearts, "cloud": cloud, "burst": burst,
                    "grey": circle(0, 0, 70, "#B8BECB", stroke=None, opacity=0.7)}, hidden=True)
    rig.clip("DFW_game_rc", 0.8, {"fx.show": {0: "shine"}, "fx.scale": Keys({0: 0.4, 0.8: 1.2}),
                                  "fx.alpha": Keys({0: 1, 0.5: 1, 0.8: 0})})
    rig.clip("DFW_pz_rc", 1.2, {"fx.show": {0: "shine"}, "fx.scale": Keys({0: 0.6, 1.2: 1.4}),
                                "fx.alpha": Keys({0: 0, 0.5: 1, 1.2: 0})})
    for name, shown in (("DFW_bq2_tx", "hearts"), ("DFW_bq3_tx", "cloud")):
        rig.clip(name, 1, {"fx.show": {0: shown}, "fx.y": Keys({0: 0.6, 1: 1.1}),
                           "fx.alpha": Keys({0: 0, 0.2: 1, 0.8: 1, 1: 0})})
    for name, shown in (("DFW_bq2", "burst"), ("DFW_bq3", "grey")):
        rig.clip(name, 0.5, {"fx.show": {0: shown}, "fx.scale": Keys({0: 0.2, 0.5: 1.3}),
                             "fx.alpha": Keys({0: 1, 0.5: 0})})
    return rig


def _black_screen_rig():
    """The camera's curtain: "zc" darkens into the viewfinder, "zc2" flashes white for the shot
    and darkens into the photo; each raises its event while the screen is covered."""
    rig = Rig(BLACK_SCREEN)
    rig.part("veil", {"black": rect(-50, -50, 100, 100, "#000000", stroke=None),
                      "white": rect(-50, -50, 100, 100, WHITE, stroke=None)})
    rig.clip("zc", 1, {"veil.show": {0: "black"},
                       "veil.alpha": Keys({0: 0, 0.4: 1, 0.6: 1, 1: 0}, "Linear")},
             events=[(0.5, "zc")])
    rig.clip("zc2", 1.1, {"veil.show": {0: "white", 0.25: "black"},
                          "veil.alpha": Keys({0: 1, 0.25: 0.3, 0.5: 1, 0.7: 1, 1.1: 0}, "Linear")},
             events=[(0.6, "zc2")])
    rig.clip("idle", 0.1, {"veil.alpha": 0})
    return rig


def _face(good):
    """A round face that beams or frowns, stamped on the photo."""
    ring = circle(0, 0, 46, YELLOW if good else "#C9D3E0")
    if good:
        eyes = [stroke(f"M{x - 9} -6 Q{x} -16 {x + 9} -6", INK, 5) for x in (-16, 16)]
        mouth = path("M-22 8 Q0 36 22 8 Z", CLOSE)
        cheeks = [circle(x, 10, 7, PINK, stroke=None, opacity=0.8) for x in (-30, 30)]
        return group(ring, eyes, mouth, cheeks)
    eyes = [circle(x, -8, 5, INK, stroke=None) for x in (-16, 16)]
    mouth = stroke("M-18 24 Q0 8 18 24", INK, 5)
    drop = path("M34 -24 Q26 -8 34 -4 Q42 -8 34 -24 Z", BLUE)
    return group(ring, eyes, mouth, drop)


def _emoji_rig():
    rig = Rig(EMOJI)
    rig.part("face")
    for skin in ("good", "bad"):
        rig.skin(skin, {"face": _face(skin == "good")})
    rig.clip("rc", 0.5, {"face.scale": Keys({0: 0, 0.35: 1.25, 0.5: 1}, "OutQuad"),
                         "face.rotate": Keys({0: -30, 0.5: 0})})
    rig.clip("xh", 1.6, {"face.scale": [1, 1.06], "face.rotate": [0, 4, 0, -4]})
    return rig


def _talk_backdrop(plaza):
    """Behind the chat: the park of the first map, or the square by the water of the second."""
    sky = rect(0, 0, 1080, 1920, "#CDEBF7", stroke=None)
    if plaza:
        ground = group(rect(0, 1100, 1080, 820, PAVING, stroke=None),
                       ellipse(800, 1180, 220, 70, STONE), ellipse(800, 1160, 140, 40, WATER))
    else:
        ground = group(rect(0, 1100, 1080, 820, GRASS, stroke=None),
                       ellipse(200, 1300, 160, 50, WATER, stroke=None))
    clouds = [group(circle(x, y, 56, WHITE, stroke=None), circle(x + 64, y + 12, 44, WHITE,
                                                                   stroke=None))
              for x, y in ((180, 420), (780, 330))]
    trees = [group(rect(x - 16, 880, 32, 240, WOOD), circle(x, 830, 130, LEAF),
                   circle(x - 46, 780, 60, tint(LEAF, 0.3), stroke=None)) for x in (110, 970)]
    bench = group(rect(360, 1110, 360, 34, WOOD, 8), rect(390, 1144, 22, 70, shade(WOOD, 0.8)),
                  rect(668, 1144, 22, 70, shade(WOOD, 0.8)))
    return group(sky, clouds, ground, trees, bench)


def _camera_backdrop():
    """The first district's square, where the tenant poses before a landmark."""
    sky = rect(0, 0, 1080, 1920, "#BFE6F7", stroke=None)
    clouds = [group(circle(x, y, 50, WHITE, stroke=None), circle(x + 60, y + 10, 40, WHITE,
                                                                   stroke=None))
              for x, y in ((160, 420), (760, 340))]
    houses = [rect(x, 760, 200, 400, color, 10) for x, color in
              ((20, "#F4C7A1"), (260, "#E9B38F"), (620, "#F1D3A6"), (860, "#E6A98A"))]
    windows = [rect(x + dx, 820 + dy, 50, 60, "#FFF3C4", 6) for x in (20, 260, 620, 860)
               for dx in (30, 120) for dy in (0, 130, 260)]
    ground = group(rect(0, 1160, 1080, 760, PAVING, stroke=None),
                   line([(0, 1300), (1080, 1300)], TRIM, 4))
    return group(sky, clouds, houses, windows, ground)


def _view_frame():
    """The viewfinder's frame and corners, in white: the focus tints them."""
    return rect(6, 6, 748, 968, None, 8, stroke=WHITE, width=8)


def _view_corner():
    return line([(10, 80), (10, 10), (80, 10)], WHITE, 14)


def _shutter():
    return group(circle(100, 100, 92, WHITE, stroke=SLATE, width=8), circle(100, 100, 64, CLOSE),
                 circle(80, 78, 14, WHITE, stroke=None, opacity=0.6))


def _photo_paper():
    return rect(4, 4, 772, 1152, WHITE, 14, stroke=TRIM, width=6)


def build(out):
    for rig in (_card_rig(), _card_vfx_rig(), _pigeon_rig(), _talk_vfx_rig(),
                _black_screen_rig(), _emoji_rig()):
        rig.write(out)
    out.picture("Chess/MiniGames/Talking", things.chat().scale(1.6))
    out.picture("Chess/MiniGames/Camera", things.camera().scale(1.6))
    screen = (1080, 1920)
    out.picture("Chess/MiniGames/TalkPark", Picture(_talk_backdrop(False), size=screen))
    out.picture("Chess/MiniGames/TalkPlaza", Picture(_talk_backdrop(True), size=screen))
    out.picture("Chess/MiniGames/CameraScene1", Picture(_camera_backdrop(), size=screen))
    out.picture("Chess/MiniGames/ViewFrame", _view_frame())
    out.picture("Chess/MiniGames/ViewCorner", _view_corner())
    out.picture("Chess/MiniGames/Shutter", _shutter())
    out.picture("Chess/MiniGames/PhotoPaper", _photo_paper())
