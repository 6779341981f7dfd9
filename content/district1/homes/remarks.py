"""What tenants say of the pieces in their rooms, by how demanding they are.

Every piece draws from the same lines; "{furniture}" is the piece's name with its grade, such as
"Makeshift Bed" or "Elegant Toilet", so a line must read well with any of them: no "a" before it.
"""

REMARKS = 600000  # The first id of the remarks made at home.

DEMANDS = ("Low", "Middle", "High")

# By demand: (kind lines, unkind lines), each a pair of Chinese and English.
LINES = {
    "Low": ((
        ("这个{furniture}真不错，我很满意！", "This {furniture} suits me fine!"),
        ("有{furniture}用就很开心啦。", "My very own {furniture}. Lovely."),
        ("{furniture}用着挺顺手的。", "The {furniture} does the job nicely."),
        ("房东真好，连{furniture}都准备了。", "The {furniture}? Our landlord thinks of everything."),
    ), (
        ("这个{furniture}有点旧了……", "This {furniture} has seen better days..."),
        ("{furniture}凑合能用吧。", "The {furniture} will do, I suppose."),
        ("要是{furniture}再好一点就好了。", "I hope the {furniture} gets better one day."),
    )),
    "Middle": ((
        ("{furniture}刚刚好，很舒服。", "The {furniture} is just right."),
        ("这个{furniture}挑得很有眼光。", "Whoever chose this {furniture} has taste."),
        ("每天用{furniture}都心情很好。", "The {furniture} puts me in a good mood."),
        ("{furniture}比我以前住的地方好多了。", "Much better {furniture} than my last place."),
    ), (
        ("{furniture}该换换了吧？", "Isn't it time this {furniture} was replaced?"),
        ("这个{furniture}不太好用。", "This {furniture} is a bit of a struggle."),
        ("{furniture}配不上这个房租。", "This {furniture} isn't worth the rent."),
    )),
    "High": ((
        ("这个{furniture}，终于像样了。", "At last, this {furniture} is worthy of me."),
        ("{furniture}的品质无可挑剔。", "I can't fault this {furniture}."),
        ("朋友来了都夸这个{furniture}。", "My friends all envy this {furniture}."),
    ), (
        ("这种{furniture}也好意思摆出来？", "This {furniture}? Really?"),
        ("{furniture}太寒酸了，我可住不惯。", "I'm not used to living with this {furniture}."),
        ("房东，{furniture}什么时候升级？", "Landlord, when does the {furniture} get an upgrade?"),
        ("这个{furniture}让我很失望。", "This {furniture} is a let-down."),
    )),
}


def _numbered():
    """Each demand's kind and unkind ids, and the rows of the comment table."""
    rows, pools = [], {}
    for demand in DEMANDS:
        for positive, lines in zip((True, False), LINES[demand]):
            ids = []
            for line in lines:
                ids.append(REMARKS + len(rows) + 1)
                rows.append({"id": ids[-1], "Comment": list(line)})
            pools[demand, positive] = ids
    return rows, pools


COMMENT_ROWS, _POOLS = _numbered()


def pools():
    """The comment lists of a piece's row."""
    fields = {}
    for demand in DEMANDS:
        fields[f"PositiveComment_{demand}"] = _POOLS[demand, True]
        fields[f"NegativeComment_{demand}"] = _POOLS[demand, False]
    return fields
