"""Winter Valley's weather: a cycle of twelve days, each with the kind of delivery event it calls
for, and the weather's texts."""

# The kinds of event a day calls for: a deep snow keeps everyone in and hungry, a light one makes
# them want a treat, and a clear day sends them out, so that they order less.
BIG_SNOW_RUSH, LIGHT_SNOW_TREAT, CLEAR_DAY_OUTING = 1, 2, -1

# Weather, and the event kind it calls for (0 for none), day by day.
CYCLE = [
    ("Sun", 0), ("Sun", CLEAR_DAY_OUTING), ("SmallSnow", 0), ("SmallSnow", LIGHT_SNOW_TREAT),
    ("BigSnow", BIG_SNOW_RUSH), ("BigSnow", 0), ("SmallSnow", 0), ("Sun", 0),
    ("Sun", CLEAR_DAY_OUTING), ("SmallSnow", LIGHT_SNOW_TREAT), ("BigSnow", BIG_SNOW_RUSH),
    ("SmallSnow", 0),
]

TEXTS = {
    "WeatherUI_Title": ("天气预报", "Weather Forecast"),
    "WeatherUI_Sun": ("晴", "Sunny"),
    "WeatherUI_SmallSnow": ("小雪", "Snowy"),
    "WeatherUI_BigSnow": ("大雪", "Blizzard"),
    "WeatherUI_Today": ("今天", "Today"),
    "WeatherUI_Tomorrow": ("明天", "Tomorrow"),
    "WeatherUI_Monday": ("周一", "Mon"),
    "WeatherUI_Tuesday": ("周二", "Tue"),
    "WeatherUI_Wednesday": ("周三", "Wed"),
    "WeatherUI_Thursday": ("周四", "Thu"),
    "WeatherUI_Friday": ("周五", "Fri"),
    "WeatherUI_Saturday": ("周六", "Sat"),
    "WeatherUI_Sunday": ("周日", "Sun"),
    "WeatherUI_Event": ("的外卖行情", "'s delivery outlook"),
    "WeatherUI_PriceLow": ("进货价低", "Stock is cheap"),
    "WeatherUI_PriceMid": ("进货价较低", "Stock costs a fair price"),
    "WeatherUI_PriceHigh": ("进货价高", "Stock is dear"),
    "WeatherUI_NoEvent": ("这一天没有特别的外卖行情。", "Nothing special for deliveries that day."),
    "WeatherTipsUI_Sun": ("天晴了，大家都想出门走走。", "Clear skies: everyone wants to get out."),
    "WeatherTipsUI_SmallSnow": ("下小雪了，点外卖的人多了起来。",
                                "Light snow: more tenants order in."),
    "WeatherTipsUI_BigSnow": ("大雪封门，几乎人人都点外卖！",
                              "Snowed in: nearly everyone orders in!"),
    "DeliveryCenterPurchaseUI_YAsix1": ("低", "Low"),
    "DeliveryCenterPurchaseUI_YAsix2": ("较低", "Fair"),
    "DeliveryCenterPurchaseUI_YAsix3": ("中", "Mid"),
    "DeliveryCenterPurchaseUI_YAsix4": ("高", "High"),
    "EventFormat_Start": ("观众朋友们好！欢迎收看暖冬山谷外卖快讯。",
                          "Hello, Winter Valley! Here is the delivery news."),
    "EventFormat_End": ("以上就是本期快讯，我们下期再见！",
                        "That's all for now. See you next time!"),
    "EventFormat_Up": ("上涨", "up"),
    "EventFormat_Down": ("下降", "down"),
    "EventFormat_1": ("{0}后，{1}的外卖订单量将{2}{3}，持续{4}。",
                      "In {0}, orders of {1} go {2} by {3}, for {4}."),
    "EventFormat_OneDay": ("1天", "1 day"),
    "EventFormat_Days": ("{0}天", "{0} days"),
    "EventFormat_2": ("{0}订单量{1}{2}", "{0} orders {1} {2}"),
    "EventFormat_3": ("今天的焦点：{0}的{1}。", "Today's story: {1} from {0}."),
}


def build(out):
    out.rows("Weather", [{"id": day, "WeatherType": weather, "BuffType": kind}
                         for day, (weather, kind) in enumerate(CYCLE, 1)])
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
