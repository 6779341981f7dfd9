"""What the bay's own pieces are called, and the grades that Sunset Bay gives every piece."""

# Pieces drawn for the bay, with their name and a line about them.
BAY_PIECES = {
    "Hammock": ("吊床", "Hammock", "海风一吹，就想睡。", "One sea breeze, and you're asleep."),
    "PortholeWindow": ("舷窗", "Porthole Window", "窗外就是整片海。", "The whole sea, just outside."),
    "SurfBoard": ("冲浪板", "Surfboard", "浪来了，走吧！", "Surf's up. Let's go!"),
}

# Common pieces that the bay says something of its own about, the rest keeping the town's words.
BAY_ABOUT = {
    "IceBox": ("冰镇西瓜，随时开吃。", "Cold watermelon, any time you like."),
}

# What goes before a piece's name at each level, in the bay's words.
GRADES = (("旧旧的", "Weathered"), ("朴素的", "Plain"), ("清爽的", "Breezy"),
          ("海风的", "Seaside"), ("阳光的", "Sunlit"), ("海湾臻选", "Bay's Finest"))
