"""What the valley's own pieces are called, and the grades that Winter Valley gives every piece."""

# Pieces drawn for the valley's chalets, with their name and a line about them.
VALLEY_PIECES = {
    "WoodStove": ("柴火炉灶", "Wood Stove", "炉火一旺，屋里就暖了。", "Stoke it up, and the room is warm."),
    "Hearth": ("石砌壁炉", "Stone Hearth", "外面下雪，里面噼啪作响。",
               "Snow outside, a crackle inside."),
    "FurRug": ("毛绒地毯", "Fur Rug", "光脚踩上去，软软的。", "Soft under bare feet."),
    "SkiWall": ("滑雪板墙", "Ski Wall", "雪一停，就上山去！", "When the snow stops, up the slopes!"),
    "SaunaBench": ("桑拿木凳", "Sauna Bench", "蒸一蒸，寒气全消。", "A good steam melts the chill away."),
    "CocoaCorner": ("热可可角", "Hot-Cocoa Corner", "一杯热可可，再加棉花糖。",
                    "A mug of cocoa, marshmallows on top."),
    "SnowWindow": ("雪景窗", "Snow-View Window", "窗外是落雪的松林。", "Snowy pines beyond the glass."),
}

# What goes before a piece's name at each level, in the valley's words.
GRADES = (("旧木的", "Old Timber"), ("朴素的", "Plain"), ("暖和的", "Cosy"),
          ("松香的", "Pine-Scented"), ("雪光的", "Snowlit"), ("山谷臻选", "Valley's Finest"))
