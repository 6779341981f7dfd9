"""The furniture types of every district: their numbers, names and descriptions."""

from typing import NamedTuple


class Kind(NamedTuple):
    number: int  # Of FurnitureType in schemas/enums.fbs.
    chinese: str
    english: str
    about_chinese: str
    about_english: str


KINDS = {name: Kind(*fields) for name, *fields in (
    ("BED1", 0, "床", "Bed", "睡得香，才有好心情。", "Good days begin with a good night."),
    ("DESK1", 1, "书桌", "Desk", "工作、追剧两不误。", "For deadlines, and one more episode."),
    ("KITCHEN1", 2, "灶台", "Kitchen", "有烟火气才像个家。", "Home is where something is simmering."),
    ("TOILET1", 3, "马桶", "Toilet", "灵感常在这里出现。", "Where the best ideas turn up."),
    ("SHOWER1", 4, "淋浴", "Shower", "冲走一天的疲惫。", "Rinses the whole day away."),
    ("DECORATE", 5, "地毯", "Rug", "光着脚也暖和。", "Kind to bare feet."),
    ("SOFA1", 6, "沙发", "Sofa", "一坐下就不想起来。", "Easy to get into, hard to leave."),
    ("MIRROR", 7, "穿衣镜", "Mirror", "出门前再看一眼。", "One last look before going out."),
    ("Wardrobe", 9, "衣柜", "Wardrobe", "永远少一件衣服。", "Always one outfit short."),
    ("BookCase", 10, "书柜", "Bookcase", "总有一天会读完的。", "They will all be read some day."),
    ("LivingRoomGroup", 11, "茶座", "Lounge Set", "泡壶茶，慢慢聊。", "Put the kettle on and stay a while."),
    ("DiningTable", 12, "餐桌", "Dining Table", "好好吃饭最重要。", "Every meal deserves a table."),
    ("DECORATE2", 13, "鱼缸", "Fish Tank", "最安静的室友。", "The quietest room-mates in town."),
    ("SideCabinet", 14, "边柜", "Sideboard", "零食都藏在这里。", "This is where the snacks hide."),
    ("BedTable", 15, "床头柜", "Nightstand", "闹钟伸手就能按掉。", "Keeps the snooze button in reach."),
    ("Basin", 16, "洗手台", "Basin", "清清爽爽迎接早晨。", "A fresh start to every morning."),
    ("WashingMechine", 17, "洗衣机", "Washer", "袜子总会少一只。", "Takes one sock as its fee."),
    ("Window", 18, "窗户", "Window", "把阳光请进来。", "Invites the sunshine in."),
    ("FloorWall", 19, "护墙板", "Panelling", "墙面也要穿新衣。", "Walls like to dress up too."),
    ("AuraDecorate", 20, "落地灯", "Floor Lamp", "总有一盏灯在等你。", "Someone left a light on for you."),
    ("Plant", 21, "绿植", "Plant", "记得浇水哦。", "Do remember to water it."),
    ("SmallSeat", 22, "单人椅", "Chair", "发呆专用座位。", "Reserved for daydreaming."),
    ("BarCounter", 23, "吧台", "Bar", "来一杯鲜榨果汁。", "Fresh juice, coming right up."),
    ("IceBox", 24, "冰箱", "Fridge", "深夜里最亮的光。", "The brightest light at midnight."),
    ("TV", 25, "电视", "TV", "再看五分钟就睡。", "Just five more minutes."),
    ("Shelf", 26, "置物架", "Shelves", "小宝贝们的舞台。", "A stage for small treasures."),
    ("DressingTable", 27, "梳妆台", "Vanity", "今天也要闪闪发光。", "A little sparkle for the day ahead."),
    ("WallCabinet", 28, "吊柜", "Wall Cupboard", "墙上也能装东西。", "Even the wall lends a hand."),
    ("FeatureWall", 29, "照片墙", "Picture Wall", "把回忆挂起来。", "Memories, nicely framed."),
    ("Photography", 30, "摄影角", "Photo Corner", "三、二、一，茄子！", "Three, two, one, smile!"),
    ("FineArt", 31, "画架", "Easel", "下一幅就是杰作。", "The next one is the masterpiece."),
    ("ShoeCabinet", 32, "鞋柜", "Shoe Rack", "每双鞋都有自己的家。", "A home for every pair."),
    ("Music", 33, "音乐角", "Music Corner", "邻居都说好听。", "Even the neighbours hum along."),
    ("FashionDesign", 34, "缝纫台", "Sewing Table", "一针一线都是心意。", "Made with love, stitch by stitch."),
    ("Astronomy", 35, "望远镜", "Telescope", "星星就住在隔壁。", "The stars live just next door."),
    ("WaterMechine", 100, "水箱", "Water Tank", "全小区的水都存在这里。", "Holds the water for every tap."),
    ("Water1", 101, "水泵", "Pump", "顶楼的水压也足足的。", "Good pressure, even on the top floor."),
    ("Water2", 102, "净水器", "Filter", "每一滴都干干净净。", "Every drop comes out clear."),
    ("Water3", 103, "热水炉", "Boiler", "热水随叫随到。", "Hot water for everyone."),
    ("ElectricMechine", 104, "发电机", "Generator", "点亮万家灯火。", "Keeps every window glowing."),
    ("Electric1", 105, "变压器", "Transformer", "电压稳稳当当。", "Hums along, steady as ever."),
    ("Electric2", 106, "配电柜", "Switchboard", "再也不怕跳闸。", "No more blown fuses."),
    ("Electric3", 107, "蓄电池", "Battery Bank", "存点电，心里不慌。", "Power saved for a rainy day."),
)}

# What goes before a piece's name at each level.
GRADES = (("简陋的", "Makeshift"), ("朴素的", "Plain"), ("实用的", "Sturdy"), ("精致的", "Charming"),
          ("典雅的", "Elegant"), ("豪华的", "Splendid"))
MACHINE_GRADES = (("老旧", "Rusty"), ("翻新", "Refitted"), ("标准", "Standard"), ("高效", "Efficient"),
                  ("智能", "Smart"), ("旗舰", "Flagship"))

# The supply machines' numbers start here.
FIRST_MACHINE = 100


def machine_icon(kind, level):
    """The name of a supply machine's icon at one level: its paint and its height change with each,
    so that the icon in a room's list is the machine that stands there."""
    return f"{kind}_{level}"
