"""The pictures that all venues share."""

from art.ui import people, things
from art.venues import premises
from drawing.palette import DISABLED
from venues.model import STAGES
from venues.pictures import framed
from venues.templates import SHARED


def build(out):
    for name, drawing in {
        "Unbuilt": premises.unbuilt_point(), "QueueMarker": premises.queue_marker(),
        "ShutGate": premises.shut_gate(), "HelpWanted": premises.balloon(people.person(DISABLED)),
        "BuildHere": premises.balloon(things.shop()), "BoardOpen": premises.door_board(True),
        "BoardClosed": premises.door_board(False),
    }.items():
        out.picture(f"{SHARED}/{name}", drawing)
    out.picture("Common/FurnitureTypeIcon/VenueQueue", framed(people.people(), 96))
    out.picture("Common/FurnitureTypeIcon/VenueSpeed", framed(things.clock(), 96))
    for stage in STAGES:
        out.picture(f"Common/FurnitureIcon/ui_tb_sssj_{stage}",
                    framed(premises.stage_icon(stage), 200, 6))
