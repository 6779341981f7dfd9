"""The activities that ship with the game, their banners on the entrance, and the tasks that they
hand out. An activity that opens a panel of its own is offered only once its panel is registered
in the game, so a row may stand here before its panel is built. Each row's banner is made from the
row itself, so no row names a banner that does not exist."""

from compiler.errors import ContentError

# id, type, dates shown, days ("yyyy/MM/dd yyyy/MM/dd", or "" for always), hidden once complete,
# banner. Row 3 is the dice track, whose days the rewarded videos ask about.
# The jigsaw's chests: the diamonds of each, in the order the pictures are finished.
PUZZLE_CHESTS = (30, 60, 100)

# Christmas, 16 to 25 December of each year, a row for each: 4 for 2026, then 20 onwards. The game
# takes the row whose days hold the server's date, so that each year's sign-in and tasks are new.
CHRISTMAS_ROWS = [(4, 2026), *((20 + year - 2027, year) for year in range(2027, 2036))]

ACTIVITIES = [
    (1, "Attention", "", "", 1, "Attention"),
    (2, "Puzzle", "2027.01.04 - 2027.01.31", "2027/01/04 2027/01/31", 0, "Puzzle"),
    (3, "RichMan", "2027.01.01 - 2027.01.31", "2027/01/01 2027/01/31", 0, "RichMan"),
    *((id_, "Christmas2022", f"{year}.12.16 - {year}.12.25", f"{year}/12/16 {year}/12/25", 0,
       "Christmas") for id_, year in CHRISTMAS_ROWS),
]

# Each banner's name and words, in both languages.
BANNERS = {
    "Attention": (("关注我们", "Follow Us"),
                  ("关注房东的社交主页，领取一份见面礼", "Follow the landlord's pages for a welcome gift")),
    "Puzzle": (("城市拼图", "City Jigsaw"),
               ("完成小任务，拼出整幅城市风景", "Finish small tasks to piece the city together")),
    "RichMan": (("大富翁之路", "Rich Man's Road"),
                ("掷骰子走格子，一路赢奖励", "Roll the dice down the road and win as you go")),
    "Christmas": (("圣诞小镇", "Christmas Town"),
                  ("装点小镇，签到领圣诞礼物", "Deck the town and sign in for Christmas gifts")),
}

# The tasks: id, type, goal (see tables/rules/missions.py), and the words in both languages with
# the placeholders that its type fills (the amenity and its visitors are named in the words).
TASKS = [
    (101, "PublicServiceReception", [10001, -1, 2],
     ("让广场舞同时接待{2}位客人", "Have the dance square serve {2} visitors at once")),
    (102, "FacilityPositiveComment", [10001, 3],
     ("在{0}收获好评 {1}", "Good remarks at {0}: {1}")),
    (103, "FacilityReception", [10001, 1005, 3],
     ("在{0}接待{2}客人 {1}", "Serve {2} visitors at {0}: {1}")),
    (104, "FurnitureShop", [1], ("在家具店买一件家具", "Buy a piece in the furniture shop")),
    (105, "MaintainSleeplessCityPower", [1], ("修好一台发电机 {0}", "Repair a power machine: {0}")),
    (106, "RichManReward", [1], ("领取富翁的奖励 {0}", "Take the rich man's reward: {0}")),
    (107, "GazeRenter", [1005, 1], ("跟随一位{0} {1}", "Follow a tenant who is a {0}: {1}")),
    (108, "TalkLandlord", [3], ("和房东聊天 {0}", "Talk to the landlord: {0}")),
    (109, "RoomComplete", [10001, 60], ("{0}的完成度达到{1}%", "Bring {0} to {1}% complete")),
    (110, "ResponeTreeHole", [1], ("回复一次树洞 {0}", "Answer a tenant in Stories: {0}")),
    (111, "PlaceFurniture", [2], ("在家里摆放家具 {0}", "Place furniture at home: {0}")),
    (112, "FindSceneObj", [1, 3], ("在{0}{1}", "In {0}, {1}")),
    (113, "RenterInRoomBehaviour", [1, 1, 22, 1],
     ("晚上十点，一号楼的租客都在家", "At ten at night, everyone of the first block at home")),
    (114, "FurnitureShop", [3], ("在家具店买三件家具 {0}", "Buy three pieces in the furniture shop: {0}")),
    (115, "TalkLandlord", [5], ("和房东聊五次天 {0}", "Talk to the landlord five times: {0}")),
    (116, "PlaceFurniture", [4], ("在家里摆放四件家具 {0}", "Place four pieces at home: {0}")),
    (117, "FacilityReception", [10001, 1005, 6],
     ("在{0}接待{2}客人 {1}", "Serve {2} visitors at {0}: {1}")),
    (118, "RichManReward", [2], ("领取两次富翁的奖励 {0}", "Take the rich man's reward twice: {0}")),
]

TEXTS = {
    # The words that a hidden-things task puts in its sentence, by kind.
    "ActivityMissionDes6": ("找到{0}只小黄鸭", "find the rubber ducks: {0}"),
    "ActivityMissionDes7": ("找到{0}只小黄鸭", "find the rubber ducks: {0}"),
    "ActivityMissionDes18": ("找到{0}个气球", "find the balloons: {0}"),
    "ActivityMissionDes19": ("发现了一个藏起来的小东西！", "You found one of the hidden things!"),
}


def build(out):
    banners_made = set()
    for name, ((title_zh, title_en), (about_zh, about_en)) in BANNERS.items():
        out.text(f"Activity_{name}_Title", title_zh, title_en)
        out.text(f"Activity_{name}_About", about_zh, about_en)
        out.template(f"Prefabs/Activity/Banner/{name}",
                     f'<ActivityBanner art="{name}" title="Activity_{name}_Title" '
                     f'about="Activity_{name}_About"/>\n')
        banners_made.add(name)
    rows = []
    for id_, kind, shown, days, hide, banner in ACTIVITIES:
        if banner not in banners_made:
            raise ContentError(f"activity {id_} names the banner {banner}, which is not made")
        rows.append({"id": id_, "ActivityType": kind, "ActivityShowTime": shown,
                     "ActivityTime": days, "HideWhenComplete": hide, "BannerPrefab": banner,
                     "ActivityValidVersion": ["All"],
                     "CustomParams": "|".join(map(str, PUZZLE_CHESTS)) if kind == "Puzzle" else ""})
    out.rows("Activity", rows)

    tasks = []
    for id_, kind, goal, (chinese, english) in TASKS:
        out.text(f"ActivityMission_{id_}", chinese, english)
        tasks.append({"id": id_, "Type": kind, "Param": goal, "Desc": f"ActivityMission_{id_}"})
    out.rows("ActivityMission", tasks)
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
