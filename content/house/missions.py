"""Building missions: tenants who commission a room of their own, furnished to a brief.

Each commission names its client (a figure of the house's), the friends who come to its party
(figures lent for the map), the furniture types the brief needs and how many of each, one taste
the client dislikes and one or two it likes, a cap on the pieces, its pay in hundredths of a minute
of income, and its map. 101 is the teaching commission; the daily ones come in four groups of
seven, one group a week (Global's BuilingMissionGroupLoopCount), so that 28 days pass without a
commission coming twice.

The maps are rooms in the house's look (house/room.py), each a scene of its own with the mission's
editor and HUD in place of the landlord's."""

from house.room import RoomPlan, anchor, grid_lines, grids, icon, roof_drawing, shell_drawing
from markup import Element

# Furniture types (house/pieces.py TYPES) and tags (TAGS) that the briefs name.
SEAT, TABLE, BED, STORAGE, APPLIANCE, PLANT, WALL_ART, FLOORING, WALLPAPER, RUG, FIGURE, LAMP, \
    ORNAMENT = range(1, 14)
COSY, WOODEN, BRIGHT, GREEN, CLASSIC, PLAYFUL, MODERN, RUSTIC, SEASIDE, WINTER, ORIENTAL, RETRO, \
    LUXURY, CUTE, SIMPLE, FLORAL, INDUSTRIAL, FESTIVE = range(1, 19)
ANY = -1

GROUPS = [(1, 7), (2, 7), (3, 7), (4, 7)]  # a group a week
TEACHING = 101
FIRST_DAILY = 201

# The maps: id, scene, plan, names, roof.
MAPS = [
    (1, "Scene_BuildingMission_1", RoomPlan(1001, "Mint", size=14, camera=7.4, backdrop="#E4F2EA"),
     ("委托人的小公寓", "The Client's Studio"), "#5F9E7E"),
    (2, "Scene_BuildingMission_2", RoomPlan(1002, "Forest", size=16, camera=8.2, backdrop="#E8EEDC"),
     ("花园小屋", "The Garden Flat"), "#6E8B4E"),
    (3, "Scene_BuildingMission_3", RoomPlan(1003, "Loft", size=18, camera=9.0, backdrop="#E9E4EE"),
     ("车站旁的阁楼", "The Loft by the Station"), "#7A6A8C"),
]

# A commission: id, group, client, friends, map, needs (type, n), dislike, likes, limit, base pay,
# extra pay, the request, the answer. The figures are the house's (house/sets/figures.py): 443
# the teacher, 444 the job seeker, 446 the programmer, 447 the model, 448 the old neighbour, 449
# the retiree, 450 the chef, 451 the fitness fan, 452 the homemaker, 453 the nurse, 455 the top
# student, 457 the reporter, 458 the commuter, 462 the photographer, 465 the streamer, 468 the
# lounge singer; 20 the homebody and 19 the ginger cat.
MISSIONS = [
    (TEACHING, 0, 20, [(19, 1)], 1, [(SEAT, 1)], (ANY, APPLIANCE), [(COSY, ANY)], 4, 3000, 500,
     ("房东，我想有个能窝着看书的角落，一把舒服的椅子就够了。",
      "Landlord, I'd love a corner to curl up with a book. One comfy seat is all it needs."),
     ("包在我身上。", "Leave it to me.")),
    # The first week: small briefs from the first district's careers.
    (201, 1, 443, [(455, 1)], 1, [(SEAT, 1), (TABLE, 1)], (ANY, APPLIANCE), [(WOODEN, ANY)], 6,
     3000, 500, ("我要批改作业，给我一张桌子和一把椅子吧，最好是原木的。",
                 "I've homework to mark. A table and a chair, please; wooden ones if you can."),
     ("马上安排。", "Coming right up.")),
    (202, 1, 444, [(458, 1)], 1, [(SEAT, 1), (PLANT, 1)], (LUXURY, ANY), [(GREEN, ANY)], 6, 3000,
     500, ("找工作好累，想要一个有绿植、能坐下歇歇的地方。",
           "Job hunting wears me out. I want somewhere green to sit and rest."),
     ("交给我吧。", "I'll see to it.")),
    (203, 1, 446, [(464, 1)], 1, [(TABLE, 1), (LAMP, 1)], (ANY, PLANT), [(MODERN, ANY)], 6, 3200,
     500, ("我晚上写代码，要一张桌子和一盏好灯，别放植物，我会忘了浇水。",
           "I code at night: a desk and a good lamp. No plants, I'd forget to water them."),
     ("没问题。", "No problem.")),
    (204, 1, 447, [(462, 1)], 2, [(SEAT, 1), (WALL_ART, 1)], (RUSTIC, ANY), [(BRIGHT, ANY)], 6,
     3200, 500, ("拍照要好看！墙上挂幅画，再来个亮堂的座位。",
                 "It has to look good in photos! A picture on the wall and a bright seat."),
     ("一定好看。", "It'll look great.")),
    (205, 1, 448, [(449, 1)], 2, [(SEAT, 2)], (MODERN, ANY), [(CLASSIC, ANY)], 6, 3000, 500,
     ("老伙计要来下棋，给我们摆两把椅子，老式的最好。",
      "An old pal's coming for chess. Two chairs for us, old-fashioned ones are best."),
     ("这就去办。", "On it.")),
    (206, 1, 450, [(445, 1)], 1, [(TABLE, 1), (SEAT, 2)], (ANY, BED), [(COSY, ANY)], 8, 3400, 500,
     ("我想请朋友来吃饭，要一张桌子和两把椅子，温馨一点。",
      "I'm having friends to dinner: a table and two chairs, and make it cosy."),
     ("开饭前准备好。", "Ready before dinner.")),
    (207, 1, 452, [(19, 1)], 2, [(STORAGE, 1), (RUG, 1)], (ANY, APPLIANCE), [(CUTE, ANY)], 6, 3200,
     500, ("家里东西太多啦，来个柜子收一收，再铺块地毯，猫咪喜欢。",
           "Too much clutter! A cupboard to tidy it away, and a rug the cat will love."),
     ("收拾得妥妥的。", "All tidy soon.")),
    # The second week: larger briefs.
    (208, 2, 453, [(449, 1)], 2, [(BED, 1), (STORAGE, 1)], (PLAYFUL, ANY), [(SIMPLE, ANY)], 8,
     4000, 600, ("夜班回来只想睡觉，一张床、一个柜子，简单就好。",
                 "Back from the night shift I just want sleep: a bed, a cupboard, simple."),
     ("安静又简单。", "Quiet and simple.")),
    (209, 2, 451, [(461, 1)], 2, [(SEAT, 1), (PLANT, 2)], (ANY, BED), [(GREEN, ANY)], 8, 4000, 600,
     ("练完拉伸要有地方坐，再来两盆绿植，空气好。",
      "Somewhere to sit after stretching, and two plants for fresh air."),
     ("绿意满满。", "Green it is.")),
    (210, 2, 455, [(443, 1)], 1, [(TABLE, 1), (SEAT, 1), (LAMP, 1)], (ANY, APPLIANCE),
     [(CLASSIC, ANY)], 8, 4200, 600, ("考试周到了，书桌、椅子、台灯，一样都不能少。",
                                      "Exam week: a desk, a chair, a lamp, and none of them missing."),
     ("祝你考好。", "Good luck with the exams.")),
    (211, 2, 457, [(462, 1)], 3, [(TABLE, 1), (WALL_ART, 1)], (CUTE, ANY), [(RETRO, ANY)], 8,
     4000, 600, ("我要写稿，一张桌子，墙上来点有味道的装饰。",
                 "I've a story to file: a table, and something with character on the wall."),
     ("截稿前搞定。", "Done before the deadline.")),
    (212, 2, 458, [(444, 1)], 3, [(SEAT, 1), (STORAGE, 1)], (ANY, PLANT), [(SIMPLE, ANY)], 8,
     4000, 600, ("通勤回来累坏了，要能坐的地方和放包的柜子。",
                 "Worn out after the commute: a seat, and a cupboard for my bag."),
     ("回家就能歇。", "Rest as soon as you're home.")),
    (213, 2, 465, [(464, 1)], 3, [(SEAT, 1), (LAMP, 2)], (RUSTIC, ANY), [(MODERN, ANY)], 8, 4200,
     600, ("直播要打光！两盏灯，一把好椅子。", "I stream, so lighting! Two lamps and a good chair."),
     ("灯光就位。", "Lights ready.")),
    (214, 2, 468, [(467, 1)], 3, [(SEAT, 2), (RUG, 1)], (ANY, BED), [(LUXURY, ANY)], 8, 4200, 600,
     ("我想在家开个小演唱会，两把椅子给观众，再铺块地毯。",
      "A little concert at home: two chairs for the audience and a rug."),
     ("等你开唱。", "Ready for your show.")),
    # The third week.
    (215, 3, 449, [(448, 1), (19, 1)], 2, [(SEAT, 1), (PLANT, 1), (RUG, 1)], (MODERN, ANY),
     [(CLASSIC, ANY)], 10, 5000, 700, ("退休了，想要个晒太阳的角落：一把椅子、一盆花、一块地毯。",
                                       "Retired at last: a sunny corner with a chair, a plant and a rug."),
     ("慢慢享受。", "Enjoy every minute.")),
    (216, 3, 443, [(455, 1), (454, 1)], 1, [(TABLE, 1), (SEAT, 2), (STORAGE, 1)], (ANY, APPLIANCE),
     [(WOODEN, ANY)], 10, 5000, 700, ("学生们要来补课，一张桌子、两把椅子、一个书柜。",
                                      "Pupils are coming for extra lessons: a table, two chairs, a bookcase."),
     ("课堂备好。", "Classroom ready.")),
    (217, 3, 450, [(456, 1), (460, 1)], 1, [(TABLE, 1), (SEAT, 2), (ORNAMENT, 1)], (ANY, BED),
     [(COSY, ANY)], 10, 5200, 700, ("新菜试吃会！桌椅摆好，再放个好看的摆件。",
                                    "A tasting of my new dishes! Table and chairs, and a pretty ornament."),
     ("闻着就香。", "Smells good already.")),
    (218, 3, 446, [(465, 1), (464, 1)], 3, [(TABLE, 2), (LAMP, 1)], (FLORAL, ANY),
     [(MODERN, ANY)], 10, 5200, 700, ("我们要通宵做项目，两张桌子，一盏灯。",
                                      "We're working all night on a project: two desks and a lamp."),
     ("加油。", "Good luck.")),
    (219, 3, 452, [(19, 1), (20, 1)], 2, [(BED, 1), (RUG, 1), (STORAGE, 1)], (ANY, APPLIANCE),
     [(CUTE, ANY)], 10, 5000, 700, ("孩子要回家住了，一张床、一块地毯、一个柜子。",
                                    "The kids are coming home: a bed, a rug and a cupboard."),
     ("温暖的家。", "A warm home.")),
    (220, 3, 462, [(447, 1), (457, 1)], 3, [(WALL_ART, 2), (SEAT, 1)], (RUSTIC, ANY),
     [(BRIGHT, ANY)], 10, 5200, 700, ("要办个小影展，两幅墙饰，再来个座位。",
                                      "A small photo show: two things for the walls and a seat."),
     ("展厅开张。", "The gallery opens.")),
    (221, 3, 453, [(449, 1), (448, 1)], 2, [(SEAT, 2), (PLANT, 1)], (PLAYFUL, ANY),
     [(GREEN, ANY)], 10, 5000, 700, ("街坊们来喝茶，两把椅子，一盆绿植。",
                                     "The neighbours are coming for tea: two chairs and a plant."),
     ("茶水备好。", "The kettle's on.")),
    # The fourth week: the grandest briefs.
    (222, 4, 447, [(462, 1), (468, 1)], 3, [(SEAT, 2), (WALL_ART, 1), (LAMP, 1)], (RUSTIC, ANY),
     [(LUXURY, ANY)], 12, 6000, 800, ("时装派对！两把椅子、一幅画、一盏灯，要气派。",
                                      "A fashion party! Two chairs, a picture, a lamp, and make it grand."),
     ("闪亮登场。", "Ready to shine.")),
    (223, 4, 448, [(449, 1), (453, 1), (19, 1)], 2, [(TABLE, 1), (SEAT, 2), (PLANT, 1)],
     (MODERN, ANY), [(CLASSIC, ANY)], 12, 6000, 800, ("老街坊聚会，桌子、两把椅子、一盆花。",
                                                      "An old neighbours' get-together: a table, two chairs, a plant."),
     ("老地方见。", "See you there.")),
    (224, 4, 451, [(461, 1), (458, 1)], 2, [(SEAT, 1), (PLANT, 2), (RUG, 1)], (ANY, BED),
     [(GREEN, ANY), (BRIGHT, ANY)], 12, 6000, 800,
     ("健身小组来做瑜伽：一块地毯、两盆绿植、一把椅子，敞亮一点。",
      "The fitness group's coming for yoga: a rug, two plants, a chair, and plenty of light."),
     ("深呼吸。", "Breathe in.")),
    (225, 4, 455, [(443, 1), (459, 1)], 1, [(TABLE, 1), (SEAT, 1), (STORAGE, 1), (LAMP, 1)],
     (ANY, APPLIANCE), [(CLASSIC, ANY), (WOODEN, ANY)], 12, 6200, 800,
     ("学习小组要一个像样的书房：桌子、椅子、书柜、台灯。",
      "Our study group needs a proper study: desk, chair, bookcase and lamp."),
     ("书香满屋。", "Books and quiet.")),
    (226, 4, 457, [(462, 1), (446, 1)], 3, [(TABLE, 1), (SEAT, 2), (WALL_ART, 1)], (CUTE, ANY),
     [(RETRO, ANY)], 12, 6200, 800, ("编辑部开会：桌子、两把椅子，墙上挂点有故事的东西。",
                                     "An editorial meeting: a table, two chairs, something with a story on the wall."),
     ("头版见。", "See you on the front page.")),
    (227, 4, 465, [(464, 1), (467, 1)], 3, [(SEAT, 2), (LAMP, 2)], (RUSTIC, ANY),
     [(MODERN, ANY), (BRIGHT, ANY)], 12, 6400, 800, ("联机直播夜！两把椅子、两盏灯，要炫。",
                                                     "A co-op stream night! Two chairs, two lamps, and make it flashy."),
     ("开播吧。", "Go live.")),
    (228, 4, 468, [(467, 1), (469, 1)], 3, [(SEAT, 2), (TABLE, 1), (RUG, 1)], (ANY, BED),
     [(LUXURY, ANY), (COSY, ANY)], 12, 6400, 800,
     ("驻唱之夜：两把椅子、一张小桌、一块地毯，要有氛围。",
      "A lounge night: two chairs, a little table and a rug, with plenty of atmosphere."),
     ("音乐响起。", "Cue the music.")),
]

# The second page of every chain: the pay and the choice.
LAST_PAGE = ("报酬不会少你的。房东，接下这个委托吗？",
             "I'll pay you well for it. Landlord, will you take it on?")
ACCEPT, REFUSE = ("接受委托", "Accept"), ("下次再说", "Maybe later")
# During an activity a commission pays decoration coins on top of its score.
ACT_REWARD = [{"RewardType": "DecorationCoin", "RewardCount": 100}]


# The client's lines at the verdict: {0} a type's name, {1} how many, {2} a tag's name. A list
# without a suffix is for a need that names a tag, "Type" for a type, "Single" for both.
VERDICT = {
    "BuildingMissionBaseSatisfy": [("房间收拾得真不错，谢谢你！", "The room looks lovely. Thank you!"),
                                   ("和我想的一模一样！", "Just as I pictured it!")],
    "BuildingMissionAvoidSuccess": [("太好了，一点{2}的东西都没有。", "Wonderful, nothing {2} at all.")],
    "BuildingMissionAvoidSuccessType": [("没有{0}，正合我意。", "No {0}, just as I wanted.")],
    "BuildingMissionAvoidSuccessSingle": [("没有{2}的{0}，正合我意。", "No {2} {0}, just as I wanted.")],
    "BuildingMissionAvoidFail": [("哎呀，这里有{1}件{2}的东西……", "Oh dear, {1} {2} things in here…")],
    "BuildingMissionAvoidFailType": [("我说过不要{0}的，这里有{1}件。", "I did say no {0}, and there are {1}.")],
    "BuildingMissionAvoidFailSingle": [("这里有{1}件{2}的{0}，我不太喜欢。", "{1} {2} {0} here; not quite me.")],
    "BuildingMissionExtraScoreSuccess": [("{1}件{2}的家具，我太喜欢了！", "{1} {2} pieces. I love them!")],
    "BuildingMissionExtraScoreSuccessType": [("{1}件{0}，真贴心！", "{1} {0}, how thoughtful!")],
    "BuildingMissionExtraScoreSuccessSingle": [("{1}件{2}的{0}，太棒了！", "{1} {2} {0}, wonderful!")],
    "BuildingMissionExtraScoreFail": [("要是有点{2}的家具就更好了。", "A few {2} pieces would have been nice.")],
    "BuildingMissionExtraScoreFailType": [("要是有{0}就更好了。", "Some {0} would have been nice.")],
    "BuildingMissionExtraScoreFailSingle": [("要是有{2}的{0}就更好了。", "A {2} {0} would have been nice.")],
}


# The teaching commission's tutorial. The request's last page starts it (17001); its accept goes to
# the map, whose HUD goes on (17003): the brief, the shop's sunny armchair (51, cheap enough for the
# house's first coins), then back to the district, where it points at the house's way in again
# (17017), and on the map once more it has the armchair put down (17019).
def _step(number, zh, en, finger=None, target=None, next_id=None, mask=180):
    row = {"id": number, "GuideStr": [zh, en], "ImaskPercent": mask, "Show": 1}
    if finger:  # with a target, the finger's tap does it; without, the line speaks of it
        row["GuideFingerPath"] = finger
        if target:
            row.update(GuideTargetPath=target, ShowFinger=1)
    if next_id:
        row["NextID"] = next_id
    else:
        row["EndFlag"] = 1
    return row


HUD = "BuildingSystemMissionMainUI"
TUTORIAL = [
    _step(17001, "有租客想请你帮忙布置房间，报酬很丰厚哦。",
          "A tenant would like you to furnish a room, and pays well for it.", next_id=17002),
    _step(17002, "接下这个委托吧。", "Take the commission on.", "BuildingMissionDialogUI/Accept",
          "BuildingMissionDialogUI"),
    _step(17003, "这就是委托人的房间，先看看他想要什么。",
          "This is the client's room. First, what does he want?", next_id=17004),
    _step(17004, "点这里看委托要求。", "Tap here for the brief.", f"{HUD}/LeftMenu/MissionList",
          HUD, 17005),
    _step(17005, "要求里的家具都摆好，才能开派对。",
          "Place every piece the brief asks for, and the party can begin.",
          "BuildingMissionListUI/FurnitureTypes", next_id=17006),
    _step(17006, "委托人喜欢的摆得越多，报酬就越高。",
          "The more of what the client likes, the better the pay.", next_id=17008),
    _step(17008, "先把要求收起来。", "Close the brief for now.", "BuildingMissionListUI/Close",
          "BuildingMissionListUI", 17009),
    _step(17009, "他想要一把舒服的椅子，去家具商店挑一把。",
          "He wants a comfy seat. Let's pick one in the furniture shop.",
          f"{HUD}/NormalPart/Shop", HUD, 17010),
    _step(17010, "日常家具在这一页。", "Everyday furniture is on this page.",
          "FurnitureShopUI/NormalTabBtn", "FurnitureShopUI", 17011),
    _step(17011, "客厅家具在这里。", "The living room's pieces are here.", "FurnitureShopUI/Class2",
          "FurnitureShopUI", 17012),
    _step(17012, "这把暖阳扶手椅正合适。", "This sunny armchair is just right.",
          "FurnitureShopUI/NormalFurnitureUI/FurnitureShopItemPrefab", "FurnitureShopUI", 17013),
    _step(17013, "买下它。", "Buy it.", "FurnitureShopUI/BuyUI/BuyButton",
          "FurnitureShopUI/BuyUI/BuyButton", 17015),
    _step(17015, "买来的家具都在背包里。", "What you buy waits in the backpack.", next_id=17016),
    _step(17016, "装修可以慢慢来，先回去看看。",
          "There's no hurry with the furnishing. Let's go back for now.", f"{HUD}/TopMenu/Back",
          HUD),
    _step(17017, "委托还在等你完成呢。", "The commission is waiting for you.", next_id=17018),
    _step(17018, "从这里随时可以回到委托人的房间。", "You can go back to the client's room from here.",
          "MainUI/EnterBuildingSystem", "MainUI"),
    _step(17019, "打开背包，把扶手椅摆进房间，就可以开派对了！",
          "Open the backpack and put the armchair in the room, and the party can begin!"),
]


def _need(tag, kind):
    return {"FTag": tag, "FType": kind}


def mission_rows():
    rows = []
    for (number, group, client, friends, map_id, needs, dislike, likes, limit, base, extra, _ask,
         _answer) in MISSIONS:
        rows.append({
            "id": number, "IsDailyMission": 1, "MissionGroup": group, "PartyTime": 600,
            "ClientRenter": client,
            "FriendList": [{"Id": figure, "Count": count} for figure, count in friends],
            "BaseFuniture": [{"Id": kind, "Count": count} for kind, count in needs],
            "AvoidFurniture": [_need(*dislike)], "ExtraScoreFurniture": [_need(*like) for like in likes],
            "BaseReward": base, "ExtraReward": extra, "BaseRenterExp": 20 if group >= 3 else 0,
            "BaseDiamond": 5 if group == 4 else 0, "ActBaseReward": ACT_REWARD,
            "ActExtraReward": extra, "LimitCount": limit, "MapID": map_id,
            "FirstDialogId": number * 10 + 1})
    return rows


def dialog_rows():
    rows = []
    for number, *_rest, ask, answer in MISSIONS:
        first = number * 10 + 1
        rows.append({"id": first, "DialogTitle": list(ask), "Respone": [list(answer)],
                     "NextDialog": first + 1})
        rows.append({"id": first + 1, "DialogTitle": list(LAST_PAGE),
                     "Respone": [list(ACCEPT), list(REFUSE)], "NextDialog": -1})
    return rows


def scene(plan):
    """A mission's map: a room as the house's are, with the mission's editor and HUD."""
    back_x, back_y = anchor(plan.size, plan.size)
    folder = plan.folder
    return Element(
        "Scene",
        Element("Camera", name="Main Camera", size=plan.camera, position=(0, 3.0 * plan.size / 20),
                background=plan.backdrop),
        Element("Include", path="Prefabs/UI/UILvRoot"),
        Element("Include", path="Prefabs/UI/ToppestUIRoot"),
        Element("Include", path="Prefabs/UI/ToastUI"),
        grids(plan),
        Element("SpriteRenderer", name="Shell", sprite=f"{folder}/Shell", layer="Ground",
                position=(back_x, back_y)),
        Element("SpriteRenderer", name="SceneGrid", sprite=f"{folder}/Grid", layer="Floor0",
                order=30, position=(0, 0), active=False),
        Element("MissionGridBuildingSystem", name="Editor", floorBase="FloorBase", normal="Normal",
                leftWall="LeftWall", rightWall="RightWall", sceneGrid="SceneGrid",
                colorGridNormal="Prefabs/BuildingSystem/ColorGridNormal",
                colorGridWall="Prefabs/BuildingSystem/ColorGridWall"),
        Element("BuildingGhost", name="Ghost", buildHelp="Prefabs/BuildingSystem/BuildHelp",
                with_="BrushBtnScript"),
        Element("SpriteRenderer", name="Roof", sprite=f"{folder}/Roof", layer="Sky",
                position=(back_x, back_y), active=False),
        Element("Include", path="Prefabs/UI/BuildingSystemMissionMainUI"),
    )


def build(out):
    map_rows = []
    for number, scene_name, plan, name, roof in MAPS:
        folder = plan.folder
        out.picture(f"Common/LandlordIcon/Mission{number}", icon(plan, roof))
        out.picture(f"{folder}/Shell", shell_drawing(plan))
        out.picture(f"{folder}/Roof", roof_drawing(plan, roof))
        out.picture(f"{folder}/Grid", grid_lines(plan))
        out.template(f"Scenes/{scene_name}", scene(plan))
        map_rows.append({"id": number, "MapName": list(name), "MapSceneName": scene_name,
                         "MapIcon": f"Mission{number}"})
    out.rows("BuildingMissionMap", map_rows)
    out.rows("BuildingMission", mission_rows())
    out.rows("BuildingMissionDialog", dialog_rows())
    out.rows("Guide", TUTORIAL)
    out.rows("Global", [{"BuilingMissionGroupLoopCount": [{"Id": group, "Count": days}
                                                           for group, days in GROUPS],
                         **{name: [list(line) for line in lines]
                            for name, lines in VERDICT.items()}}])
