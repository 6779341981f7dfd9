"""The icon set: 128 units square."""

from art.ui import glyphs, people, prizes, things, treasure
from art.ui.finish import token
from drawing import Picture
from drawing.palette import BLUE, CLOSE, GO, ORANGE, TRIM


def icon(drawing):
    """Frames a drawing of about 120 units, made around the origin, as an icon."""
    return Picture(drawing.move(64, 64), (128, 128), line=5)


def drawings():
    return {
        "Coin": treasure.coin(), "Coins": treasure.coins(), "MoneyBag": treasure.money_bag(),
        "Diamond": treasure.diamond(), "Diamonds": treasure.diamonds(), "Water": treasure.water(),
        "Power": treasure.power(), "Experience": treasure.experience(),
        "DecorationCoin": treasure.decoration_coin(), "Key": treasure.key(),
        "Ticket": treasure.ticket(), "VideoTicket": treasure.video_ticket(),
        "Star": treasure.gold_star(), "StarEmpty": treasure.gold_star(TRIM),
        "Heart": treasure.heart(), "HeartEmpty": treasure.heart(TRIM), "Gift": treasure.gift(),
        "Chest": treasure.chest(), "Trophy": treasure.trophy(), "Crown": treasure.crown(),
        "Medal": treasure.medal(), "Upgrade": treasure.upgrade(),
        "LeaderCoin": prizes.leader_coin(), "FestivalCoin": prizes.festival_coin(),
        **{f"CardPack{stars}": prizes.card_pack(stars) for stars in range(1, 6)},

        "Lock": things.lock(), "Unlock": things.lock(shut=False), "Gear": things.gear(),
        "Clock": things.clock(), "Hourglass": things.hourglass(), "Sun": things.sun(),
        "Moon": things.moon(), "Video": things.video(), "Dice": things.dice(),
        "Missions": things.missions(), "Shop": things.shop(), "House": things.house(),
        "Building": things.building(), "Bank": things.bank(),
        "Management": things.management(), "Pin": things.pin(),
        "Map": things.folded_map(), "Hammer": things.hammer(), "Wrench": things.wrench(),
        "Decorate": things.roller(), "Broom": things.broom(), "Speed": things.speed(),
        "Music": things.music(), "Sound": things.sound(), "Copy": things.copy(),
        "Eye": things.eye(), "Share": things.share(), "Mail": things.mail(), "Book": things.book(),
        "Backpack": things.backpack(), "Grid": things.iso_grid(),
        "Calendar": things.calendar(), "Camera": things.camera(), "Globe": things.globe(),
        "Chat": things.chat(), "Bell": things.bell(), "Search": things.search(),
        "Pencil": things.pencil(), "Bin": things.bin_(), "Bulb": things.bulb(),
        "Cloud": things.cloud(), "CloudDown": things.cloud_down(), "Exit": things.door(), "Paw": things.paw(),
        "Warning": things.warning(),

        "Person": people.person(), "People": people.people(), "Finger": people.finger(),
        "Thumb": people.thumb(), **{f"Face{mood}": people.face(mood) for mood in people.MOODS},

        "Tick": glyphs.tick(GO).scale(1.2).outlined(5),
        "Cross": glyphs.cross(CLOSE).scale(1.2).outlined(5),
        "Plus": glyphs.plus(GO).scale(1.2).outlined(5),
        "Minus": glyphs.minus(ORANGE).scale(1.2).outlined(5),
        "Help": token(BLUE, glyphs.question()),
        "Info": token(BLUE, glyphs.exclamation().rotate(180)),
        "Alert": token(CLOSE, glyphs.exclamation()), "Done": token(GO, glyphs.tick()),
        "Play": token(GO, glyphs.play()), "Refresh": token(ORANGE, glyphs.refresh()),
        "Back": token(ORANGE, glyphs.arrow().rotate(-90)),
    }


def build(out):
    for name, drawing in drawings().items():
        out.picture(f"UI/Icons/{name}", icon(drawing))
