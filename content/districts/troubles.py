"""A district's troubles: small stories that its tenants tell the landlord, with the answers that
end them.

Each trouble is a short talk of two or three steps. An answer adds its points and may lead to a
step of its own, so what the landlord says changes what comes next. The points choose an ending;
the endings rise, and the last one is for the kindest answers. Some bad endings make the tenant
move out.
"""

from typing import NamedTuple


class Answer(NamedTuple):
    text: tuple
    points: int
    next: int = 0  # the number of a step in the same trouble, from 1; 0 ends the talk


class Step(NamedTuple):
    line: tuple
    answers: tuple


class Ending(NamedTuple):
    most: int  # the highest score that leads here
    text: tuple
    coins: int = 0
    diamonds: int = 0
    leaves: bool = False


class Trouble(NamedTuple):
    id: int
    cast: tuple  # (career, gender) for each tenant of the room
    title: tuple
    desc: tuple
    steps: tuple
    endings: tuple
    hours: int = 2
    exp: int = 20


def A(zh, en, points, next=0):
    return Answer((zh, en), points, next)


def S(zh, en, *answers):
    return Step((zh, en), answers)


def E(most, zh, en, coins=0, diamonds=0, leaves=False):
    return Ending(most, (zh, en), coins, diamonds, leaves)


def endings(coins, leaving, middle, best, diamonds=(2, 5)):
    """The usual three: the tenant leaves, things mend, and all ends well, paying the three of
    `coins` and, the last two, the diamonds."""
    low, mid, high = coins
    return (E(1, *leaving, low, leaves=True), E(3, *middle, mid, diamonds[0]),
            E(4, *best, high, diamonds[1]))


def talk(first, answers, second, closing):
    """Two steps: the first's three answers, best first, all lead on to the second, whose two
    answers end it."""
    return (S(*first, *(A(*text, points, 2) for text, points in zip(answers, (2, 1, 0)))),
            S(*second, *(A(*text, points) for text, points in zip(closing, (2, 0)))))


def _key(trouble, *parts):
    return "_".join(("TreeHole", str(trouble.id), *map(str, parts)))


def _dialog_id(trouble, step):
    return trouble.id * 10 + step


def write(out, troubles_of_district, district):
    """The TreeHole rows of a district's troubles, their steps and their texts."""
    troubles, steps = [], []
    for trouble in troubles_of_district:
        for field in ("Title", "Desc"):
            out.text(_key(trouble, field), *getattr(trouble, field.lower()))
        for n, step in enumerate(trouble.steps, 1):
            out.text(_key(trouble, "Step", n), *step.line)
            answers = []
            for a, answer in enumerate(step.answers):
                out.text(_key(trouble, "Step", n, a), *answer.text)
                answers.append({"Response": _key(trouble, "Step", n, a), "Point": answer.points,
                                "NextDialogId": answer.next and _dialog_id(trouble, answer.next)})
            steps.append({"id": _dialog_id(trouble, n), "DialogTitle": _key(trouble, "Step", n),
                          "ResponeArray": answers})
        endings = []
        for n, ending in enumerate(trouble.endings):
            out.text(_key(trouble, "Ending", n), *ending.text)
            endings.append({"MaxPoint": ending.most, "Ending": _key(trouble, "Ending", n),
                            "BRenterLeave": ending.leaves, "DiamondCount": ending.diamonds,
                            "CoinCount": ending.coins})
        troubles.append({
            "id": trouble.id, "Area": [5], "NeedProsperityLv": 1, "Scene": district,
            "ProfessionCondition": [career for career, _ in trouble.cast],
            "GenderCondition": [gender for _, gender in trouble.cast],
            "TroubleTitle": _key(trouble, "Title"), "TroubleDesc": _key(trouble, "Desc"),
            "FirstDialogId": _dialog_id(trouble, 1), "EndingCD": trouble.hours,
            "EndingArray": endings, "RewardRenterExp": trouble.exp})
    out.rows("TreeHole", troubles)
    out.rows("TreeHoleStoryDialog", steps)
