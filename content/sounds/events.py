"""Which clip each sound event plays. The game asks for "event:/" followed by folder and name."""

from sound.bank import Switch, write_events
from sounds import day_music, games, home, night_music, places, scene_music, shows, world
from sounds import interface as ui

MUSIC = Switch(
    "night",
    {
        0: day_music.suburb_day,
        1: night_music.suburb_night,
        2: scene_music.comic,
        3: scene_music.decorating,
        4: day_music.city_day,
        5: night_music.city_night,
        6: day_music.bay_day,  # Also the board game's.
        7: night_music.bay_night,
        8: day_music.valley_day,
        9: night_music.valley_night,
    },
)

AIR = Switch(
    "Ambient_Noise_Switch",
    {
        1: places.summer_night,
        2: places.traffic,
        3: places.sleeping_city,
        4: places.indoors,
        5: places.shore,
        6: places.quiet_shore,
        7: places.light_snow,
        8: places.snowstorm,
    },
)

AT_HOME = Switch(
    "hudongindex",
    {
        0: home.cooking,
        1: home.typing,
        2: home.sleeping,
        3: home.flushing,
        4: home.shower,
        5: home.sweeping,
        6: home.humming,  # Mirror
        7: home.cloth,  # Sofa
        8: home.drawer,  # Bedside table
        9: home.washing_machine,
        10: home.running_tap,
        11: home.drawer,  # Side cabinet
        12: home.dishes,
        13: home.fridge,
        14: home.television,
        15: home.powder,
        16: home.hair_dryer,
        17: home.watering,
        18: home.humming,  # Feature wall
        19: home.open_window,
        20: home.practising,
        21: home.sketching,
        22: home.footsteps,  # Shoe cabinet
        23: home.photographing,
        24: home.stargazing,
        25: home.sewing,
        26: home.gaming,
        27: home.dishes,  # Side cabinet
        28: home.leafing,  # Shelf
        29: home.snipping,  # Plant
        30: home.cloth,  # Wardrobe
    },
)

PETS = Switch(
    "petindex", {0: home.cat, 1: home.dog, 2: home.munching, 3: home.squeaky_toy, 4: home.sleeping}
)


def _both_sizes(shops):
    return {f"{shop}_{size}": clip for shop, clip in shops.items() for size in ("Small", "Big")}


def _numbered(name, first, *clips):
    """`name` holds the pattern of the number."""
    return {name.format(number): clip for number, clip in enumerate(clips, first)}


EVENTS = {
    "music/": {"bgm": MUSIC},
    "Interact/": {"hd_hudong": AT_HOME, "pet": PETS},
    "UI/": {
        "UI_click_normal": ui.click,
        "UI_tab_switch": ui.tab,
        "UI_click_invalid": ui.refuse,
        "UI_click_upgrade": ui.upgrade,
        "UI_coin_collect": ui.coins,
        "UI_coin_facility": ui.small_coin,
        "UI_coin_fly": ui.coins_fly,
        "UI_coin_hourly": ui.rent,
        "UI_diamond_collect": ui.gem,
        "UI_diamond_fly": ui.gems_fly,
        "UI_key_fly": ui.tokens_fly,
        "UI_socks_collect": ui.token,
        "UI_socks_fly": ui.tokens_fly,
        "UI_Socks_collect": ui.token,
        "UI_Socks_fly": ui.tokens_fly,
        "UI_exchange_money": ui.till,
        "UI_construction_finished": ui.built,
        "UI_construction_loop": world.construction,
        "UI_mission_completed": ui.success,
        "UI_prosperity_upgrade": ui.fanfare,
        "UI_newzone_explord": ui.discovery,
        "UI_newzone_people": world.crowd_cheers,
        "UI_purchase_click": ui.till,
        "UI_recruit_adtime": ui.progress,
        "UI_speedup": ui.speed_up,
        "UI_speedup_loop": ui.hurrying,
        "UI_weather_click": ui.wind_chime,
        "UI_settle_loading": ui.progress,
        "UI_settle_victory": ui.fanfare,
        "UI_settle_fail": ui.failure,
        "UI_Buy_Hometype": ui.fine_reward,
        "UI_Buy_Newhouse": ui.scanning,
        "UI_Click_Recruit": ui.doorbell,
        "UI_Decorate_Upgrade": ui.upgrade,
        "UI_Landmark_Unlocked": ui.discovery,
        **_numbered("UI_Landmark_place_{}", 0, *[ui.monument] * 10),
        "UI_One_Click_Renovation": ui.makeover,
        "UI_Photograph": ui.camera,
        "UI_Tenant_upgrade": ui.fine_reward,
        "Manager_UI_Click_Exchange": ui.till,
        **_numbered("UI_News_Article_{:02}", 1, ui.confirm, ui.enter, ui.page, ui.token),
        "UI_News_TV_open": ui.news_on,
        "UI_News_TV_close": ui.news_off,
        "UI_Switch_To_Bay": ui.voyage,
        "UI_Switch_To_WinterValley": ui.sleigh_ride,
        "UI_city_to_suburb_overseas": ui.road_trip,
        "UI_suburb_to_city_overseas": ui.road_trip,
        "UI_furniture_cancel": ui.cancel,
        "UI_furniture_confirm": ui.put_down,
        "UI_furniture_delete": ui.swish,
        "UI_furniture_delete_confirm": ui.discard,
        "UI_furniture_fail": ui.refuse,
        "UI_furniture_liftup": ui.pick_up,
        "UI_furniture_purchase": ui.till,
        "UI_furniture_switch": ui.turn,
        "UI_furniturestore_refresh": ui.shuffle,
        "UI_home_click": ui.soft_click,
        "UI_home_enter": ui.enter,
        "UI_home_left": ui.leave,
        "UI_home_loading": ui.doorbell,
        "UI_home_move": ui.swish,
        "UI_home_return": ui.cancel,
        "UI_home_tag_click": ui.tab,
        "UI_home_tag_close": ui.cancel,
        "UI_home_turn": ui.turn,
    },
    "NPCs/": {
        "NPC_Worry": world.worry,
        "NPC_backhome": world.door_closes,
        "NPC_goout": world.door_opens,
        "NPC_richman_appear": world.rich_man_arrives,
        "NPC_richman_click": world.curious,
        "NPC_richman_sigh": world.sigh,
        "NPC_richman_smile": world.chuckle,
        "NPC_richman_car_horn": world.limousine_horn,
        "NPC_richman_boat_horn": world.yacht_horn,
        "NPC_Landlord_Click": world.hello,
        "NPC_Landlord_Click_Japan": world.brisk_hello,
        "NPC_Landlord_Click_Korea": world.warm_hello,
        "NPC_Landlord_Click_Sea": world.sunny_hello,
    },
    "Event/": {
        "event_electric_angry": world.grumble,
        "event_electric_broken": world.short_circuit,
        "event_electric_powercut": world.power_down,
        "event_electric_powerup": world.power_up,
        "event_electric_recover": world.repaired,
        # The falls and the changes of shape play once: the puzzle starts them again with each pass.
        "event_fivesenses_bgm": scene_music.face_puzzle,
        "event_fivesenses_coin": ui.coins,
        "event_fivesenses_countdown": games.count,
        **_numbered(
            "event_fivesenses_countdown{}", 0, games.go, games.last_count, *[games.count] * 8
        ),
        "event_fivesenses_fall_00": games.fall,
        "event_fivesenses_fall_01": ui.put_down,
        "event_fivesenses_fall_02": games.quick_fall,
        "event_fivesenses_fall_03": games.wobbly_fall,
        "event_fivesenses_fall_04": games.tumble,
        "event_fivesenses_flicker": ui.soft_click,
        "event_fivesenses_result": games.stamp,
        "event_fivesenses_result_": ui.confirm,
        **_numbered("event_fivesenses_result_{:02}", 0, ui.success, ui.fanfare, ui.failure),
        "event_fivesenses_shape_00": games.swell,
        "event_fivesenses_shape_01": games.shrink,
        "event_fivesenses_start": games.go,
        "event_jigsaw_bgm": scene_music.decorating,
        **_numbered("event_jigsaw_buy_{:02}", 1, ui.till, ui.reward, ui.fine_reward),
        **_numbered(
            "event_jigsaw_card_{:02}", 1, games.unwrap, ui.reward, ui.fine_reward, ui.grand_reward
        ),
        "event_jigsaw_change": ui.shuffle,
        "event_jigsaw_chime": ui.wind_chime,
        "event_jigsaw_click": ui.click,
        "event_jigsaw_open_01": games.unwrap,
        "event_jigsaw_reward": ui.success,
        "event_jigsaw_transform": games.magic,
    },
    "Anniversary/": {
        "UI_Click_Dice": games.dice,
        "UI_Click_Jigsaw": ui.put_down,
        "UI_Get_Rewards": ui.reward,
        "UI_Monopoly_Jump": games.hop,
    },
    "Manager/": {
        "appear": world.shopkeeper_appears,
        "leave": world.shopkeeper_leaves,
        "work": world.shopkeeper_works,
        "greet": world.hello,
        "cheer": world.delight,
    },
    "Manager/Manager_UI/": {
        "Manager_UI_Blindbox_drop": games.box_lands,
        "Manager_UI_Click_Blindbox": games.unwrap,
        "Manager_UI_Click_Card": games.magic,
        "Manager_UI_Common_Get": ui.reward,
        "Manager_UI_Common_Unlock": ui.unlock,
        "Manager_UI_Rare_Get": ui.fine_reward,
        "Manager_UI_Rare_Unlock": ui.discovery,
        "Manager_UI_Elite_CardFly": ui.gems_fly,
        "Manager_UI_Elite_Get": ui.grand_reward,
        "Manager_UI_Elite_Unlock": ui.fanfare,
    },
    "Monopoly/": {
        "Monopoly_enter": ui.voyage,
        "Monopoly_exit": ui.leave,
        "Monopoly_Spin_spin": games.wheel,
        "Monopoly_spin_cardflip": ui.card_flip,
        "Monopoly_reward_worst": ui.failure,
        "Monopoly_reward_middle": ui.reward,
        "Monopoly_reward_best": ui.fine_reward,
        "Monopoly_board_FesTokenFly": ui.tokens_fly,
        "Monopoly_board_collect": ui.token,
        "Monopoly_board_diceRotate": games.dice,
        "Monopoly_board_diceWater": games.splash,
        "Monopoly_board_jump": games.hop,
        "Monopoly_talking_cardflip": ui.card_flip,
        "Monopoly_talking_happy": world.delight,
        "Monopoly_talking_intro": games.question,
        "Monopoly_talking_pigeon": world.pigeon,
        "Monopoly_talking_unhappy": world.worry,
        "Monopoly_Photo_focus1": games.focus_out,
        "Monopoly_Photo_focus2": games.focus_in,
        "Monopoly_Photo_intro": ui.enter,
        "Monopoly_Photo_shotButton": ui.camera,
        "Monopoly_Photo_timing": games.in_focus,
        "Monopoly_Photo_good": ui.success,
        "Monopoly_Photo_bad": ui.failure,
    },
    "Ambient/": {"Ambience_express_big": places.parcels, "Ambience_express_small": places.parcels},
    "Ambient/Ambient_Noise/": {
        "Ambient_Noise": AIR,
        "Ambience_change_morning": world.suburb_dawn,
        "Ambience_change_night": world.suburb_dusk,
        "Ambience_change_morning_city": world.city_dawn,
        "Ambience_change_night_city": world.city_dusk,
        "Ambience_change_morning_Bay": world.bay_dawn,
        "Ambience_change_night_Bay": world.bay_dusk,
        "Ambience_change_morning_WinterValley": world.valley_dawn,
        "Ambience_change_night_WinterValley": world.valley_dusk,
    },
    "Ambient/Comic/": {
        "Ambience_comic_P": ui.page,
        "Ambience_comic_P1": world.comic_street,
        "Ambience_comic_P2": world.comic_surprise,
        "Ambience_comic_P3": world.comic_garden,
        "Ambience_comic_P4": world.comic_keys,
    },
    "Ambient/Building/": {
        **_both_sizes(
            {
                "Region_1/Ambience_restaurant": places.restaurant,
                "Region_1/Ambience_express": places.parcels,
                "Region_2/Ambience_grocery": places.checkout,
                "Region_2/Ambience_hospital": places.clinic,
                "Region_2/Ambience_Vegetableshop": places.market,
                "Region_3/Ambience_childcloth": places.boutique,
                "Region_3/Ambience_bookstore": places.bookshop,
                "Region_City_1/Ambience_BBQ": places.grill,
                "Region_City_1/Ambience_convenience": places.checkout,
                "Region_City_2/Ambience_InternetCafe": places.arcade,
                "Region_City_3/Ambience_KTV": places.singalong,
                "Region_City_3/Ambience_Disco": places.dance_floor,
                "Region_Bay_1/Ambience_Petshop": places.pet_shop,
                "Region_Bay_1/Ambience_PetBathingShop": places.pet_bath,
                "Region_Bay_2/Ambience_Bakery": places.cafe,
            }
        ),
        "Region_Bay_2/Ambience_Photo_Big": places.photo_studio,
        "Region_Bay_2/Ambience_Photo_Samll": places.photo_studio,
        "Region_Bay_3/Ambience_PladaVerdon_Small": places.boutique,
        "Region_Bay_3/Ambience_Spa": places.spa,
        "Region_WinterValley_1/Ambience_bubbletea": places.cafe,
        "Region_WinterValley_1/Ambience_ramen": places.noodle_bar,
        "Region_WinterValley_1/Ambience_Seagull_cry": world.seagull,
    },
    # The rest are for the emitters of templates.
    "Ambient/Service/": {
        "SquareDance": places.singalong,
        "Gym": places.gym,
        "Park": places.park,
        "SwimmingPool": places.pool,
        "SecretBase": places.park,
        "Cinema": places.cinema,
        "FishingWharf": places.wharf,
        "OutdoorCafe": places.cafe,
        "OutdoorConcert": shows.rooftop_crowd,  # Its sets are the show's (shows.py).
        "SeagullPark": places.wharf,
        "Applause": world.crowd_cheers,
    },
    "Ambient/Machine/": {"Water": places.water_pump, "Electric": places.generator},
    "Ambient/Delivery/": {"Center": places.parcels, "Doorbell": ui.doorbell},
    # A show's sounds, switched on and off as it goes.
    "Ambient/Show/": {
        "Concert_1": shows.concert_small,
        "Concert_2": shows.concert_band,
        "Concert_3": shows.concert_headline,
        "Concert_End": shows.concert_applause,
        "Singer": shows.singer,
        "DJ": shows.dj_set,
    },
    "Ambient/Vehicle/": {
        "Bus": world.car,
        "Car": world.car,
        "Limousine": world.limousine,
        "Yacht": world.limousine,
        "Scooter": world.scooter,
        "Ship": world.boat,
        "Taxi": world.taxi,
        "Train": world.train,
        "Tram": world.tram,
    },
}


def build(out):
    write_events(
        out,
        ((start + name, sound) for start, group in EVENTS.items() for name, sound in group.items()),
    )
