"""What the city's own pieces are called, and the grades that Neon Heights gives every piece."""

# Pieces drawn for the city, with their name and a line about them.
CITY_PIECES = {
    "PlatformBed": ("低床", "Platform Bed", "离地不远，离梦很近。", "Low to the floor, close to dreams."),
    "GamingDesk": ("电竞桌", "Gaming Desk", "再来一局就睡。", "One more round, then bed."),
    "CityWindow": ("城景窗", "City Window", "万家灯火尽收眼底。", "The whole city, lit up for you."),
    "RecordPlayer": ("唱片机", "Record Player", "老歌总是最好听。", "The old songs are still the best."),
    "NeonSign": ("霓虹灯牌", "Neon Sign", "夜越深，它越亮。", "The later it gets, the brighter it glows."),
}

# What goes before a piece's name at each level, in the city's words.
GRADES = (("二手的", "Second-hand"), ("简约的", "Simple"), ("时髦的", "Stylish"),
          ("潮流的", "Trendy"), ("炫彩的", "Dazzling"), ("顶配的", "Top-spec"))
