"""The shopkeepers' small pictures: the four trades, on a badge or bare, and the three buffs that a
shop's mark swaps in while its keeper serves."""

from art.ui import things, treasure
from art.ui.finish import token
from drawing import Picture, circle, ellipse, group, line, polygon, rect
from drawing.palette import BLUE, CREAM, GO, GOLD, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, WOOD

# Trades in EFacilityClassify order, with their icon's name and badge colour.
TRADES = [("uitb_mrgw", PINK), ("uitb_cy", ORANGE), ("uitb_ry", BLUE), ("uitb_wtyl", PURPLE)]


def scissors():
    blades = group(polygon([(-6, -8), (40, -52), (46, -46), (6, 2)], STEEL),
                   polygon([(6, -8), (-40, -52), (-46, -46), (-6, 2)], STEEL))
    rings = group(circle(-22, 26, 17, RED), circle(-22, 26, 8, WHITE),
                  circle(22, 26, 17, RED), circle(22, 26, 8, WHITE))
    return group(blades, line([(-10, 8), (-16, 14)], RED, 10), line([(10, 8), (16, 14)], RED, 10),
                 rings, circle(0, -3, 5, GOLD))


def noodles():
    bowl = group(polygon([(-52, -4), (52, -4), (34, 40), (-34, 40)], RED, r=10),
                 rect(-56, -12, 112, 12, CREAM, r=6), rect(-20, 40, 40, 8, WOOD, r=3))
    steam = group(line([(-18, -24), (-26, -40), (-16, -54)], WHITE, 6),
                  line([(10, -22), (2, -38), (12, -52)], WHITE, 6))
    sticks = group(line([(8, -10), (56, -58)], WOOD, 7), line([(20, -6), (62, -46)], WOOD, 7))
    return group(steam, sticks, bowl, ellipse(0, 14, 18, 6, GOLD, stroke=None))


def token_coin():
    """A draw token: a pink coin stamped with the mystery box."""
    return group(circle(0, 4, 52, "#C44B62", stroke=None), circle(0, 0, 52, "#E9677A", width=5),
                 circle(0, 0, 40, "#F4A3B0", stroke=None, opacity=0.6),
                 rect(-22, -6, 44, 32, WHITE, r=4, width=4), rect(-26, -18, 52, 14, CREAM, r=4,
                                                                  width=4),
                 rect(-5, -18, 10, 44, GOLD, stroke=None))


def shelf():
    """The draw shop's shelf: three planks in a wooden frame, 720 by 540."""
    planks = [rect(20, y, 680, 26, WOOD, r=6, width=4) for y in (150, 320, 490)]
    return group(rect(0, 0, 720, 540, "#F6E3C6", r=26, width=5),
                 rect(14, 14, 692, 512, "#F1D6AE", r=20, stroke=None), *planks)


def trade(index, board):
    drawing = [scissors, noodles, things.shop, things.music][index]()
    _, colour = TRADES[index]
    return token(colour, drawing.scale(0.9)) if board else drawing


def build(out):
    out.picture("UI/Icons/LeaderToken", Picture(token_coin().move(64, 64), (128, 128), line=5))
    out.picture("UI/Leader/Shelf", Picture(shelf(), (720, 540), slice=40, line=5))
    for index, (name, _) in enumerate(TRADES):
        out.picture(f"Common/LeaderClassify/{name}", Picture(trade(index, True).move(64, 64),
                                                             (128, 128), line=5))
        out.picture(f"Common/LeaderClassify/{name}2", Picture(trade(index, False).move(64, 64),
                                                              (128, 128), line=5))
    buffs = {"ssbuff_sj": token(GO, things.clock().scale(0.85)),
             "ssbuff_jq": token(GOLD, treasure.coins().scale(0.85)),
             "ssbuff_hp": token(RED, treasure.heart().scale(0.85))}
    for name, drawing in buffs.items():
        out.picture(f"Common/LeaderHeadIcon/{name}", Picture(drawing.move(64, 64), (128, 128),
                                                             line=5))
