"""The help pages: topics, each with its questions and answers in Chinese and English."""

from art.ui.icons import drawings, icon

# Type, icon, name; then (question, answer, optional picture).
TOPICS = (
    ("NoobGuide", "House", ("新手入门", "Getting started"), (
        (("怎么赚金币？", "How do I earn coins?"),
         ("每过一个游戏小时（30 秒），住了人的房间都会交租。家具越好，租金越高；租客去商店消费也会付钱给你。",
          "Every room with a tenant pays rent each game hour, which is 30 seconds. Better furniture "
          "raises the rent, and tenants also pay in your shops."), "Coins"),
        (("怎么招募住客？", "How do I find a tenant?"),
         ("点一间空房，再点招募。选好职业并签约后，租客就会坐车搬来。",
          "Tap an empty room and recruit. Choose a career, sign the contract, and a car brings your "
          "new tenant.")),
        (("水电不够了怎么办？", "What if I am short of water or power?"),
         ("新房间和商店都要用水用电。点屏幕上方的水滴或闪电，升级里面的设备就能增加供应。",
          "New rooms and shops need both. Tap the drop or the bolt at the top of the screen, and "
          "upgrade the machines to raise the supply."), "Power"),
        (("怎么解锁新的区域？", "How do I open a new zone?"),
         ("建好房间并升级家具，左上角的繁荣度就会上升；点一下等级，就能看到下一级还差什么。到达相应等级后，在“管理”里开放新区域。",
          "Build rooms and upgrade their furniture, and the prosperity level at the top left "
          "rises; tap the level to see what the next one asks for. At the right level, open the "
          "zone from Manage.")),
        (("天气预报里的星期几为什么和日历对不上？", "Why do the forecast's weekdays differ from the calendar's?"),
         ("暖冬山谷的天气按游戏自己的星期走：从开局算起，每七个游戏日是一周，和现实的日历无关。",
          "Winter Valley's weather keeps the game's own week: every seven game days from the start "
          "make a week, whatever the calendar says.")),
        (("怎么移动画面？", "How do I look around?"),
         ("按住鼠标拖动，滚轮缩放，Esc 返回。按住右下角的按钮可以让时间快五倍。",
          "Drag with the mouse, zoom with the wheel, and go back with Escape. Hold the button at the "
          "bottom right to make time run five times as fast.")))),
    ("AccountRelated", "Person", ("帐号与存档", "Account and saves"), (
        (("游戏会自动保存吗？", "Does the game save by itself?"),
         ("会。每一次变化都会立刻保存，随时关闭窗口都没关系。",
          "Yes. Every change is saved at once, so you can close the window at any time.")),
        (("存档在哪里？", "Where is my saved game?"),
         ("默认在 ~/.local/share/doorstep。关闭游戏后，把整个文件夹复制走就能备份或搬到另一台电脑。",
          "In ~/.local/share/doorstep, unless you chose another place. With the game closed, copy the "
          "whole folder to back it up or to move it to another computer.")),
        (("一定要登录吗？", "Must I sign in?"),
         ("不用。不登录也能玩到全部内容；登录以后，游戏可以把存档上传到服务器，以后再读取，"
          "也可以把另一个帐号的存档迁移过来。",
          "No. Everything can be played without it. Signed in, the game can keep a copy of itself on "
          "the server to bring back later, and a game can be moved here from another account.")))),
    ("ShopRelated", "Diamond", ("钻石与商店", "Diamonds and the shop"), (
        (("需要花真钱吗？", "Does anything cost real money?"),
         ("不需要。这个游戏里没有任何付费内容。", "No. Nothing in this game can be bought with money.")),
        (("钻石从哪里来？", "Where do diamonds come from?"),
         ("商店每天送一次免费钻石，看视频还能再领三次；较大的任务也会奖励钻石。在设置里输入兑换码也能获得，试试 WELCOME 吧！",
          "The shop gives free diamonds once a day, and three more times for a video, and the "
          "bigger missions pay some. A gift code typed in Settings gives some too: try WELCOME!"),
         "Diamonds"))),
    ("AdsRelated", "Video", ("视频奖励", "Video rewards"), (
        (("游戏里有广告吗？", "Are there adverts?"),
         ("没有。“看视频”只会显示一张四秒钟的卡片，不联网，看完就能领奖。",
          "No. A video is a card that shows for four seconds and connects to nothing. Wait for it to "
          "end, and the reward is yours.")),
        (("为什么没拿到奖励？", "Why did I get no reward?"),
         ("提前关闭卡片是没有奖励的，不过也不会扣掉次数，可以再看一次。",
          "A card that is closed early pays nothing. It does not count either, so just try again.")))),
    ("BugRelated", "Wrench", ("遇到问题", "When things go wrong"), (
        (("收入怎么停了？", "Why has my income stopped?"),
         ("二十分钟没有操作，小区就会暂停收租。点一下屏幕，就会继续收租。关掉游戏时，小区最多还能攒下四小时的离线收益，回来就能领取。",
          "After twenty minutes with no tap the district stops collecting rent. Tap the screen, "
          "and it starts again. While the game is closed, the district saves up to four hours of "
          "earnings for your return.")),
        (("存档损坏了怎么办？", "What if my save is damaged?"),
         ("游戏会自动改用上一次的备份并告诉你。损坏的文件会留在存档文件夹里，不会被删除。",
          "The game goes back to its last backup and tells you so. The damaged file is kept in the same "
          "folder.")),
        (("为什么没有声音？", "Why is there no sound?"),
         ("请看看设置里的音乐和音效开关。如果启动时没有可用的声音设备，接好以后重新打开游戏即可。",
          "Look at the music and sound switches in Settings. If there was no sound device when the game "
          "started, connect one and start it again.")))),
)


def build(out):
    out.text("FQA_Title", "常见问题", "Help")
    out.text("FQA_Understand", "明白了", "Got it")
    topics, rows, pictures = [], [], set()
    for number, (kind, picture, name, questions) in enumerate(TOPICS):
        out.text(f"FQA_{kind}", *name)
        topics.append({"type": number, "namekey": f"FQA_{kind}", "iconpath": picture})
        pictures.add(picture)
        for question, answer, *illustration in questions:
            pictures.update(illustration)
            rows.append({"id": len(rows), "FQAType": kind, "Question": list(question),
                         "Answer": list(answer), "AnswerImage": "".join(illustration)})
    out.rows("FQA", rows)
    out.rows("Global", [{"id": 1, "FQADiretoryList": topics}])
    for name, drawing in drawings().items():
        if name in pictures:
            out.picture(f"Common/FQAIcon/{name}", icon(drawing))
