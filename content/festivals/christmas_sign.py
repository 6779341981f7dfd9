"""The Christmas edition of the sign-in week: its skin (the HUD's sign-in button, the panel's title
plate, close button and decorations, the cells' colours and the last day's glow) and its pictures.
The calendar runs it from 19 to 25 December (content/server/schedule.json); its days' rewards are
the FestivalSign rows of Christmas (christmas.py)."""

import json

from art.ui.icons import icon
from drawing import Picture, circle, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import COIN, WHITE
from festivals.christmas import HOLLY, RED, SNOW, stocking, wreath
from festivals.sign_skin import sign_button_config, sign_panel

FESTIVAL = "Christmas"
ART = f"Chess/Festival/{FESTIVAL}"
SKIN = f"Configs/ChessFestivalArtConfigs/{FESTIVAL}.json"
DEEP_GREEN = shade(HOLLY, 0.65)
INK_GREEN = "#1F4D2C"

TEXTS = {
    "ChristmasSign_Title": ("圣诞签到", "Christmas Sign-in"),
}


def sign_button():
    """The HUD's button: a stocking hung from a holly sprig, a star over it."""
    sprig = group(polygon([(-8, -46), (-30, -58), (-20, -40)], HOLLY, 3),
                  polygon([(8, -46), (30, -58), (20, -40)], HOLLY, 3),
                  circle(0, -46, 6, RED, width=2))
    return group(stocking().scale(2.2).move(0, 6), sprig, star(30, -30, 10, COIN, inner=0.5,
                                                               width=2))


def title_tab():
    """A green title plate with a red ribbon's ends, stretching between its rounded ends."""
    w, h = 280, 108
    return Picture(group(rect(3, 6, w - 6, h - 9, DEEP_GREEN, 50),
                         rect(3, 3, w - 6, h - 12, HOLLY, 50),
                         rect(50, 12, 180, 10, tint(HOLLY, 0.35), 5, stroke=None),
                         circle(36, 50, 8, RED, stroke=None), circle(244, 50, 8, RED, stroke=None)),
                   (w, h), slice=(60, 0, 60, 0), line=5)


def close_button():
    cross = group(line([(-18, -18), (18, 18)], WHITE, 10), line([(-18, 18), (18, -18)], WHITE, 10))
    return Picture(group(circle(52, 52, 46, RED, stroke=shade(RED, 0.7), width=6),
                         cross.move(52, 52)), (104, 104), line=5)


def bell():
    """A gold bell under a red bow, the panel's corner decoration."""
    body = path("M-30 24Q-30 -34 0 -36Q30 -34 30 24Z", COIN, width=3)
    bow = group(polygon([(0, -40), (-24, -52), (-22, -30)], RED, 2),
                polygon([(0, -40), (24, -52), (22, -30)], RED, 2), circle(0, -40, 6, RED, width=2))
    return group(body, rect(-34, 20, 68, 10, shade(COIN, 0.8), 5), circle(0, 34, 7, shade(COIN,
                                                                                           0.6)),
                 bow, path("M-14 -10Q-16 10 -12 18", None, stroke=WHITE, width=4, opacity=0.6))


def skin():
    return {
        # Christmas has no board of its own; its skin dresses the sign-in week alone.
        "signButtonConfig": sign_button_config(ART, lock=shade(RED, 0.85)),
        **sign_panel(ART, "ChristmasSign_Title", [f"{ART}/Bell", f"{ART}/Wreath"], paper=SNOW,
                     ink=INK_GREEN, deep=shade(RED, 0.85), signing="#3E8E4E", signed="#DCEFD9",
                     unsigned="#FBEFE6"),
    }


def build(out):
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
    out.file(SKIN, json.dumps(skin(), ensure_ascii=False, indent=1))
    out.picture(f"{ART}/SignButton", icon(sign_button()))
    out.picture(f"{ART}/TitleTab", title_tab())
    out.picture(f"{ART}/Close", close_button())
    out.picture(f"{ART}/Bell", icon(bell()))
    out.picture(f"{ART}/Wreath", icon(wreath().scale(1.4)))
