"""The sign-in week in a festival's skin: the HUD's button and the panel's parts (its title plate,
close button and decorations, the cells' colours and the last day's glow), as a festival's skin
file names them. Each festival gives its own art folder, title, decorations and colours."""

from drawing.palette import WHITE

SIGN_FX = "Prefabs/UI/Chess/FestivalSignGlow"  # the gold rays, made by the Spring Festival's board
RESIGN = "#F2B85B"
MISSED = "#D9CFC4"


def sign_button_config(art, lock):
    return {"iconSprite": f"{art}/SignButton", "lockColor": lock, "decorate": ""}


def sign_panel(art, title_key, decorations, *, paper, ink, deep, signing, signed, unsigned):
    """`paper` is the light text on the title and on today's cell, `ink` its outline, `deep` the
    text of the other cells; `signing`, `signed` and `unsigned` the cells' grounds."""
    light = {"tipColor": paper, "tipOutlineColor": ink, "countColor": WHITE,
             "countOutlineColor": ink, "dayColor": "#FFE08A", "dayOutlineColor": ink}
    dark = {"tipColor": ink, "tipOutlineColor": paper, "countColor": deep,
            "countOutlineColor": paper, "dayColor": deep, "dayOutlineColor": paper}
    return {
        "chessSign": {"titleKey": title_key, "titleColor": paper, "titleOutlineColor": ink,
                      "titleBGSprite": f"{art}/TitleTab", "closeBtnSprite": f"{art}/Close",
                      "dectorates": decorations},
        "chessSignItem": {
            "contentSigning": light, "contentUnsigned": dark, "contentOther": dark,
            "lastContentSigning": light, "lastCntentUnsigned": dark, "lastContentOther": dark,
            "signingBGColor": signing, "signedBGColor": signed, "unsignedBGColor": unsigned,
            "resignBGColor": RESIGN, "missBGColor": MISSED},
        "chessSignLastItemExtra": {"tipColor": paper, "tipOutlineColor": ink,
                                   "otherBG": "", "unsignedBG": "", "signingBG": "",
                                   "signingDecorate": "", "signingFx": SIGN_FX},
    }
