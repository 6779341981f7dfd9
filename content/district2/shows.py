"""The shows of Neon Heights' cinema, club and rooftop stage: what each adds to its building, and
the rigs of what moves when the show is on (art/venues/shows.py). docs/shops.md has the rules."""

from art.venues import shows
from drawing import to_world
from markup import Element
from venues.model import BAY, FORECOURT
from venues.pictures import STANDING

SCREEN = "Rigs/Shows/CinemaScreen"
SPEAKER = "Rigs/Shows/CinemaSpeaker"
GATE = "Rigs/Shows/CinemaGate"
CLUB_TOP = "Rigs/Shows/ClubLightTop"
CLUB_BALL = "Rigs/Shows/ClubLightBall"
SCREEN_BAYS = (1, 2)  # The cinema's right wall: a speaker, two screens, a speaker.
SPEAKER_BAYS = (0, 3)


def _on_wall(name, rig, bay, corner, animation, **more):
    """A rig on the right wall's bay, just in front of what hangs there."""
    x, y = corner + BAY * bay + 0.4, corner
    position = to_world(x, y)
    behind = to_world(corner + BAY * bay + BAY - 1, corner)[1]
    return Element("SkeletonAnimation", name=name, rig=rig, animation=animation,
                   position=position, **STANDING | more, sortOffset=behind - 0.03 - position[1])


def cinema_show(venue):
    """The screens, the two speakers and the gate at the door."""
    corner = venue.corner
    gate_at = to_world(venue.size - 2.6, venue.size - FORECOURT + 0.6)
    objects = [
        _on_wall("Screen", SCREEN, SCREEN_BAYS[0], corner, "dy_xh", lit=False),
        _on_wall("SpeakerLeft", SPEAKER, SPEAKER_BAYS[0], corner, "dy_dj_z"),
        _on_wall("SpeakerRight", SPEAKER, SPEAKER_BAYS[1], corner, "dy_dj_y"),
        Element("SkeletonAnimation", name="Gate", rig=GATE, animation="zj_k", loop=False,
                position=gate_at, **STANDING),
    ]
    return objects, {"ScreenAnimation": "Screen", "AudioAnimationLeft": "SpeakerLeft",
                     "AudioAnimationRight": "SpeakerRight", "ZhajiAnimation": "Gate"}


def club_show(venue):
    """A bar of sweeping spots over the dance floor, and a mirror ball; both dark until it dances."""
    objects = [
        Element("SkeletonAnimation", name="LightTop", rig=CLUB_TOP, animation="club_light_top",
                position=to_world(10.5, 3.2, 3.3), **STANDING, sortOffset=-0.6, lit=False,
                active=False),
        Element("SkeletonAnimation", name="LightBall", rig=CLUB_BALL, animation="club_lightball",
                position=to_world(8, 6.5, 3.6), **STANDING, sortOffset=-1.2, lit=False,
                active=False),
    ]
    return objects, {"Light1": "LightTop", "Light2": "LightBall"}


CONCERT_SETS = ("Concert_1", "Concert_2", "Concert_3")


def concert_show(venue):
    """The band's set of each stage, and the applause, from the stage's middle."""
    middle = to_world(venue.size / 2, 2)

    def emitter(name, event):
        return Element("AudioEmitter", name=name, event=f"event:/Ambient/Show/{event}", range=18,
                       position=middle, active=False)

    objects = [emitter(f"Set{i}", event) for i, event in enumerate(CONCERT_SETS, 1)]
    objects.append(emitter("Applause", "Concert_End"))
    return objects, {"EventEmitter_Start_1": "Set1",
                     "EventEmitter_Start_2": "Set2",
                     "EventEmitter_Start_3": "Set3",
                     "EventEmitter_End": "Applause"}


def build(out):
    shows.screen_rig(SCREEN).write(out)
    shows.speaker_rig(SPEAKER).write(out)
    shows.turnstile_rig(GATE).write(out)
    shows.club_light_top_rig(CLUB_TOP).write(out)
    shows.club_light_ball_rig(CLUB_BALL).write(out)
