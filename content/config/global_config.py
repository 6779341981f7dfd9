"""What GlobalConfig reads: reward icons, the region picker's list and the sign-in's rules."""

import json

# In the order of RewardType.
REWARD_ICONS = ["Coin", "Diamond", "Experience", "Dice", "DecorationCoin", "LeaderCoin", "Ticket",
                "FestivalCoin", "Decorate", "VideoTicket", "Key",
                *(f"CardPack{stars}" for stars in range(1, 6))]

REGIONS = {
    "Beijing": "北京", "Tianjin": "天津", "Shanghai": "上海", "Chongqing": "重庆",
    "Anhui": "安徽", "Fujian": "福建", "Gansu": "甘肃", "Guangdong": "广东", "Guangxi": "广西",
    "Guizhou": "贵州", "Hainan": "海南", "Hebei": "河北", "Heilongjiang": "黑龙江",
    "Henan": "河南", "Hubei": "湖北", "Hunan": "湖南", "Inner Mongolia": "内蒙古",
    "Jiangsu": "江苏", "Jiangxi": "江西", "Jilin": "吉林", "Liaoning": "辽宁", "Ningxia": "宁夏",
    "Qinghai": "青海", "Shaanxi": "陕西", "Shandong": "山东", "Shanxi": "山西", "Sichuan": "四川",
    "Tibet": "西藏", "Xinjiang": "新疆", "Yunnan": "云南", "Zhejiang": "浙江", "Elsewhere": "其他",
}


def build(out):
    regions = []
    for english, chinese in REGIONS.items():
        key = "Region_" + english.replace(" ", "")
        out.text(key, chinese, english)
        regions.append({"key": key, "ChineseName": chinese})
    icons = [{"type": kind, "sprite": f"UI/Icons/{name}"} for kind, name in enumerate(REWARD_ICONS)]

    out.file("ScriptableObject/GlobalConfig.json",
             json.dumps({"typeIconPairs": icons, "regions": regions}, ensure_ascii=False))
    out.file("ScriptableObject/ActivitySignConfig.json",
             json.dumps({"totalResginCount": 3, "resignCustomDiamond": 50}))
