"""Shopkeepers and their draw."""

from tables.rules import none_of, rule


def _skeletons():
    # The figures are content; the list that SpineIndex counts in lives beside the shopkeepers.
    from shopkeepers.cast import SKELETONS
    return SKELETONS


@rule("Leader")
def levels_need_cards(leader, db):
    """every entry of UpgradeExpArray asks for at least one card"""
    return all(need >= 1 for need in leader.UpgradeExpArray)


@rule("Leader")
def has_a_figure(leader, db):
    """SpineIndex names one of the shopkeepers' figures (shopkeepers/cast.py)"""
    return 0 <= leader.SpineIndex < len(_skeletons())


@rule("Global")
def shopkeepers_can_be_drawn(settings, db):
    """with shopkeepers in the table, LeaderFirstGetPool names some, and each stage among them
    weighs above 0 in LeaderProbability"""
    if not len(db.Leader):
        return True
    stages = {int(leader.Stage) for leader in db.Leader}
    weights = settings.LeaderProbability
    light = [stage for stage in sorted(stages) if not 0 < stage <= len(weights)
             or weights[stage - 1] <= 0]
    return bool(settings.LeaderFirstGetPool) and none_of(light)
