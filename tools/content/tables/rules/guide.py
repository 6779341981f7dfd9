"""Tutorial chains."""

from tables.rules import rule

# The chains that lead on to another, by their thousands.
NEXT_CHAIN = {1: 2001, 2: 3001, 13: 14001}


@rule("Guide")
def chains_end(step, db):
    """chain 1 leads to 2001, chain 2 to 3001 and chain 13 to 14001; others end with 0 or less"""
    if step.EndFlag != 1:
        return True
    following = NEXT_CHAIN.get(step.id // 1000)
    return step.NextID == following if following else step.NextID <= 0


@rule("Guide")
def steps_lead_on(step, db):
    """a step that does not end its chain names the next"""
    return step.EndFlag == 1 or step.NextID > 0
