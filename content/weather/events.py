"""Winter Valley's delivery news: fifteen stories of the weather sending tenants' orders of one
shop's goods up or down. Each story is told on the district's television when its event begins.

An event answers one kind of day (weather.cycle): a heavy snow's rush, a light snow's treat or a
clear day's outing. Its shop is named by kind, and its zone is the newest that must be open for it;
the later shops' events wait for the prosperity at which those shops can be built.
"""

from district4.shops import book_store, convenience_store, milk_tea, noodles
from weather.cycle import BIG_SNOW_RUSH, CLEAR_DAY_OUTING, LIGHT_SNOW_TREAT

FIRST_ID = 1
# The district's shop of each kind that the news speaks of.
SHOPS = {module.SHOP.kind: module.SHOP.id
         for module in (milk_tea, noodles, convenience_store, book_store)}

# Zone, the shop's kind, the day it answers, lead and length in days, percent, prosperity, story.
EVENTS = [
    (10, "MilkTea", BIG_SNOW_RUSH, 1, 3, 40, 0,
     ("大雪封路，谁都不想出门，热奶茶的外卖单一下子多了起来！",
      "The roads are snowed shut and nobody wants to go out: hot milk tea orders are pouring in!")),
    (10, "Noodles", BIG_SNOW_RUSH, 2, 3, 50, 0,
     ("气象台说暴雪还要下好几天，大家都想囤点热汤面。",
      "The forecast says the blizzard will last for days, and everyone wants hot noodle soup.")),
    (10, "MilkTea", LIGHT_SNOW_TREAT, 1, 2, 25, 0,
     ("初雪飘飘，窗边捧一杯奶茶看雪成了暖冬山谷最流行的事。",
      "First flakes at the window and a milk tea in hand: the valley's favourite way to watch snow.")),
    (10, "Noodles", CLEAR_DAY_OUTING, 1, 2, 30, 0,
     ("难得放晴，大家都跑去滑雪场，面馆的外卖清淡了不少。",
      "A rare clear day: everyone is off to the ski slopes, and noodle deliveries go quiet.")),
    (10, "MilkTea", CLEAR_DAY_OUTING, 2, 2, 20, 64,
     ("阳光正好，冰湖上开起了溜冰会，奶茶都在湖边摊上卖掉了。",
      "Sunshine and a skating party on the frozen lake: the milk tea is sold at the lakeside stalls.")),
    (11, "Noodles", BIG_SNOW_RUSH, 1, 4, 45, 0,
     ("暴风雪把缆车停了，山上的住客只能靠外卖填饱肚子。",
      "The blizzard stopped the cable car, and the folk up the hill live on deliveries.")),
    (11, "MilkTea", BIG_SNOW_RUSH, 2, 3, 35, 0,
     ("大学宿舍停暖气了，学生们一杯接一杯地点热奶茶取暖。",
      "The student halls lost their heating, and the students order hot milk tea after hot milk tea.")),
    (11, "ConvenienceStore", LIGHT_SNOW_TREAT, 1, 3, 30, 69,
     ("小雪夜适合窝在家看电影，夜宵零食袋卖疯了。",
      "A light snow makes a film night at home, and the snack bags are flying off the shelves.")),
    (11, "MilkTea", CLEAR_DAY_OUTING, 1, 2, 25, 0,
     ("雪后初晴，山谷里办起了冰雕节，大家都在外面逛。",
      "Sun after the snow, and an ice sculpture fair in the valley: everyone is out and about.")),
    (11, "Noodles", CLEAR_DAY_OUTING, 2, 3, 15, 66,
     ("天文台说今晚星空最美，大家都带着干粮上山看星星去了。",
      "The observatory says tonight's stars are the best of the year: everyone has packed a picnic "
      "for the hill.")),
    (12, "MilkTea", BIG_SNOW_RUSH, 1, 3, 50, 0,
     ("雪大得连门都推不开，网红店的奶茶外卖排起了长队。",
      "The snow is too deep to open the door, and the famous milk tea shop has a queue of orders.")),
    (12, "BookStore", BIG_SNOW_RUSH, 2, 4, 40, 71,
     ("大雪要下一整周，大家都想围着炉子读本新书。",
      "The snow will fall all week, and everyone wants a new book to read by the stove.")),
    (12, "MilkTea", LIGHT_SNOW_TREAT, 1, 2, 30, 0,
     ("暖冬山谷舞蹈大赛开赛，舞者们练完都要来一杯热奶茶。",
      "The valley dance contest has begun, and every dancer wants a hot milk tea after practice.")),
    (12, "Noodles", LIGHT_SNOW_TREAT, 2, 2, 25, 66,
     ("时装周在雪中开幕，设计师们忙得顾不上吃饭，只好点外卖。",
      "Fashion week opens in the snow, and the designers are too busy to eat out: they order in.")),
    (12, "MilkTea", CLEAR_DAY_OUTING, 1, 3, 20, 0,
     ("晴空万里，大家都去雪地音乐节了，奶茶外卖少了一截。",
      "Blue skies and a snow music festival: milk tea orders are down while everyone dances.")),
]


def story_key(number):
    return f"DeliveryEvent_{number}_Story"


def rows():
    for number, (zone, kind, day, lead, length, percent, prosperity, _) in enumerate(EVENTS, 1):
        yield {"id": FIRST_ID + number - 1, "Describe": story_key(number), "ZoneId": zone,
               "NeedProsperityLv": prosperity, "BuffType": day, "FacilityID": SHOPS[kind],
               "BuffPreTime": lead, "BuffTime": length, "BuffValue": percent}


def build(out):
    out.rows("DeliveryEvent", rows())
    for number, event in enumerate(EVENTS, 1):
        chinese, english = event[-1]
        out.text(story_key(number), chinese, english)
