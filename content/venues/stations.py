"""Kinds of station that several shops use."""

from art.venues import fittings
from venues.model import Act, Fitting, Spot, Staff, Station

IDLE = Act("huxi huxi2 wipe")


def counter(goods, work="cashier", draw=fittings.till):
    """Served from behind. The customer leaves with `goods`: a bag, a parcel or greens."""
    return Station((Fitting(draw, blocks=(1, 0)), ),
                   Spot(0, 2, "back_right", Act("order huxi", end=f"pay take_{goods}")),
                   Spot(0, -1, "left", Act(work, "greet", f"give_{goods}")))


def display(draw, clips="browse"):
    """Looked at from its end, so that the customer's face shows."""
    return Station((Fitting(draw, blocks=(1, 0)), ), Spot(2, -1, "left", Act(clips)))


def seat(draw, clips):
    return Station((Fitting(draw), ), Spot(0, 1, "left", Act(clips, wait="sit"), (0, 0, 0)))


def behind(name, rig, stations):
    """One member of staff for each of these stations."""
    return Staff(name, rig, [station.staff._replace(act=IDLE) for station in stations])
