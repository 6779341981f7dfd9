"""The banners' pictures: a wide card of the activity's colours with its emblem and a scatter of
confetti. 936 by 250, as the banner shows them."""

import random

from art.ui.icons import drawings
from drawing import Gradient, Picture, circle, group, rect, star
from drawing.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, RED, TEAL, WHITE

WIDTH, HEIGHT = 936, 250

# Each banner's sky, from its top to its bottom, its emblems (from the icon set) and its confetti.
LOOKS = {
    "Attention": (("#8FD0F5", BLUE), ("People", "Heart", "Share"), (WHITE, PINK, GOLD)),
    "Puzzle": (("#B8E39A", TEAL), ("Grid", "Star", "Map"), (WHITE, GOLD, ORANGE)),
    "RichMan": (("#FFD37A", ORANGE), ("Dice", "Coins", "Crown"), (WHITE, GOLD, RED)),
    "Christmas": (("#F59A8F", RED), ("Gift", "Bell", "Star"), (WHITE, GREEN, GOLD)),
}


def banner(name):
    (top, bottom), emblems, confetti = LOOKS[name]
    rng = random.Random(name)
    sky = rect(0, 0, WIDTH, HEIGHT, Gradient(top, bottom), r=28, stroke=None)
    bits = group(*(star(rng.uniform(20, WIDTH - 20), rng.uniform(16, HEIGHT - 16),
                        rng.uniform(6, 14), rng.choice(confetti), stroke=None).fade(0.8)
                   for _ in range(26)))
    glow = circle(WIDTH - 190, HEIGHT / 2, 150, Gradient(CREAM, top, radial=True, end_opacity=0),
                  stroke=None)
    icons = drawings()
    big, left, right = (icons[emblem] for emblem in emblems)
    emblem = group(left.scale(0.9).move(WIDTH - 300, 150), right.scale(0.9).move(WIDTH - 80, 150),
                   big.scale(1.5).move(WIDTH - 190, 118))
    return Picture(group(sky, bits, glow, emblem), size=(WIDTH, HEIGHT))


def build(out):
    for name in LOOKS:
        out.picture(f"Activity/Banner/{name}", banner(name))
