"""The bay's dressing, which follows its open zones (`Env3Manager` on "Env3"): until the last zone
opens, a rope and a "closed" board bar the boardwalk up to it, and the pennants by its venues and
the lifebuoy board at the gull park wait out of sight."""

from art import bay
from district3 import plan
from districts.plan import STREET_ORDER
from drawing import group, line, polygon, rect
from drawing.palette import INK, RED, WHITE, YELLOW
from markup import Element

PREFIX = "Scene3/Env"


def rope_barrier():
    """Two posts with a rope between them and a board hung on it."""
    posts = [rect(x - 8, -120, 16, 120, bay.DRIFTWOOD, 4) for x in (-110, 110)]
    rope = line([(-104, -96), (0, -70), (104, -96)], bay.ROPE, 7, r=40)
    board = group(rect(-52, -96, 104, 56, WHITE, 6, width=2.4),
                  line([(-30, -82), (30, -54)], RED, 9), line([(30, -82), (-30, -54)], RED, 9))
    return group(posts, rope, board)


def pennant():
    """A tall pole with a swallow-tailed pennant, as the bay flies by its venues."""
    return group(rect(-5, -330, 10, 330, WHITE, 3),
                 polygon([(5, -326), (120, -310), (90, -292), (120, -276), (5, -262)], YELLOW,
                         width=2),
                 polygon([(5, -310), (70, -300), (5, -288)], RED, stroke=None))


def lifebuoy_board():
    """A board on two legs with a lifebuoy and a gull painted on it."""
    return group(rect(-70, -200, 10, 200, bay.DRIFTWOOD, 3),
                 rect(60, -200, 10, 200, bay.DRIFTWOOD, 3),
                 rect(-90, -230, 180, 110, bay.SEA, 10, width=2.4),
                 bay.seagull().scale(1.6).move(-30, -190),
                 group(rect(20, -214, 50, 50, RED, 25, stroke=INK, width=2),
                       rect(32, -202, 26, 26, bay.SEA, 13, stroke=INK, width=2)))


def _sprite(name, picture, position, **more):
    return Element("SpriteRenderer", name=name, sprite=f"{PREFIX}/{picture}", position=position,
                   layer="Floor0", order=STREET_ORDER, **more)


def _parked(name, *children):
    return Element("Object", *children, name=name)


def env_object():
    last = plan.ZONES[-1]
    x, start, end = plan.WALKS[-1]
    facilities = [plot for kind, plot in plan.SHOPS.items() if plot.zone == last.id]
    park = plan.AMENITIES["SeagullPark"]
    env = Element(
        "Env3Manager",
        _parked("Zone3FacilityTrans", *(
            _sprite(f"Pennant{plot.id}", "Pennant", plot.at(plot.size + 2, plot.size / 2))
            for plot in facilities)),
        _parked("Zone3PublicTrans", _sprite("ParkBoard", "LifebuoyBoard",
                                            park.at(park.size + 2, park.size / 2))),
        _sprite("Zone9Barrier", "RopeBarrier", (x, start + (end - start) * 0.85)),
        name="Env3")
    # Set apart, since `set` would turn their underscores into hyphens.
    env.attributes |= dict(Zone3FacilityTrans="Env3/Zone3FacilityTrans",
                           Zone3PublicTrans="Env3/Zone3PublicTrans",
                           Zone3_Exclude="Env3/Zone9Barrier")
    return env


def build(out):
    for name, draw in (("RopeBarrier", rope_barrier), ("Pennant", pennant),
                       ("LifebuoyBoard", lifebuoy_board)):
        out.picture(f"{PREFIX}/{name}", draw())
