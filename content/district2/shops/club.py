"""A dance floor of lit tiles with the DJ above it, and the bar on the way out."""

from art.furniture.city import NEON_CYAN, NEON_LIME, NEON_PINK, NEON_VIOLET
from art.themes import Theme
from art.venues import nightlife
from district2.shops import FIRST_SHOP, PLOTS
from district2.shows import club_show
from drawing.palette import GOLD, ORANGE, RED, YELLOW
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step

_DANCES = "dance_1 dance_2 dance_3"
_TILE = Station((Fitting(nightlife.disco_tile, blocks=None, flat=True), ),
                Spot(0, 0, "left", Act(_DANCES, end="cheer")))
_BAR = Station(
    (Fitting(nightlife.bar_counter, blocks=(1, 0)), Fitting(nightlife.bar_stool, 0, 1.2, None)),
    Spot(0, 2, "back_right", Act("barcounter drink", end="pay")),
    Spot(0, -1, "left", Act("cashier", "greet", "wipe")))
_BARS = [_BAR.at(x, 9) for x in (13, 9)]

SHOP = Shop(
    id=FIRST_SHOP + 4, kind="Club", trade="ArtSport", plot=PLOTS["Club"], scene=2,
    walls=nightlife.city_walls,
    icons="tb_wt_0 ss_t_wt qp_wt",
    name=("极光俱乐部", "Aurora Club"),
    description=("音乐一响，整座城都在跳。", "When the beat drops, the whole city dances."),
    emblem=nightlife.cocktail(NEON_CYAN, NEON_PINK),
    theme=Theme("#4B3FA8", NEON_CYAN, "#5A5470", "#252446", "#6A6690", "diamonds", "tiles"),
    prosperity=35, worth=4000, hours=(1900, 2400),
    main=Piece(("酒单", "Drinks"), ("酒越特别，夜越难忘。", "Rarer drinks, longer memories.")),
    speed=Piece(("打碟台", "Decks"), ("节奏越快，人流越快。", "A faster beat, a faster crowd.")),
    goods=[("柠檬苏打", "Lemon Soda", nightlife.can(YELLOW)),
           ("蓝色海洋", "Blue Lagoon", nightlife.cocktail(NEON_CYAN)),
           ("莓果特调", "Berry Special", nightlife.cocktail(RED, ORANGE)),
           ("霓虹之夜", "Neon Night", nightlife.cocktail(NEON_PINK)),
           ("青柠气泡", "Lime Fizz", nightlife.cocktail(NEON_LIME, YELLOW)),
           ("紫色梦境", "Violet Dream", nightlife.cocktail(NEON_VIOLET, NEON_PINK)),
           ("落日橙", "Sunset Orange", nightlife.cocktail(ORANGE, RED)),
           ("金色香槟", "Gold Fizz", nightlife.cocktail(GOLD, NEON_CYAN)),
           ("极光特调", "Aurora Special", nightlife.cocktail(NEON_CYAN, GOLD))],
    # The floor dances as one, so that the lights can follow it. Dancers drift in one by one
    # through the night, so it starts a few game minutes after the last has come.
    steps=[Step(("舞池", "Dance floor"), [_TILE.at(*at) for at in ((12, 4), (9, 4))], together=True,
                gather=8),
           Step(("吧台", "Bar"), _BARS, pays=True)],
    staff=[Staff(("调酒师", "Bartender"), "Bartender",
                 [bar.staff._replace(act=Act("wipe huxi")) for bar in _BARS]),
           Staff(("打碟师", "DJ"), "DJ", [Spot(5, 3, "left", Act("music huxi2"))], False,
                 Act("music"), music="Ambient/Show/DJ")],
    right_wall=[nightlife.neon_wall, (nightlife.speaker_stack, SPEED), nightlife.city_glass,
                (nightlife.drinks_wall, MAIN)],
    left_wall=[(nightlife.speaker_stack, SPEED), nightlife.city_glass],
    fittings=[Fitting(nightlife.dj_booth, 5, 4.5, (1, 0), follows=SPEED)],
    queue_component="ClubNewPointsQueue", show=club_show,
    praise=[("跳到脚软了！", "Danced till my legs gave out!"),
            ("{facility}的DJ太会了。", "The DJ at {facility} knows what we want."),
            ("这杯特调绝了。", "That special was something else.")],
    complaints=[("酒单太短了。", "The drinks list is too short."),
                ("舞池有点挤。", "The floor's a bit crowded."),
                ("{facility}的音乐该换换了。", "{facility} should change the music.")])
