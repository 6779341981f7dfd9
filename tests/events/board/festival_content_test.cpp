// The festivals' shipped content: the calendar runs the Spring Festival's board on the festival's
// days and Christmas's sign-in week on the last seven days of each Christmas, the festival's map
// alone has festival squares, the skins name pictures and templates that exist, and the exchange
// shop's offers are sound.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "apps/own_server.h"
#include "events/activities/sign/sign_rules.h"
#include "events/board/board_map.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "events/board/festival/festival_exchange_rules.h"
#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"
#include "server/catalog.h"
#include "server/time_text.h"
#include "tables/activity.h"
#include "tables/festival.h"
#include "tables/festival_chess_exchange_shop.h"

namespace doorstep {
namespace {

// Checks the shipped calendar, maps, skins and shop offers against one another, without starting a
// game. The tests read the content files and tables directly, so a change to one of them that its
// partner does not follow fails here. Skin looks a festival up in the shared skins and gives null
// for an unknown name, which is why its callers assert before they read from it.
const ChessFestivalArtConfig* Skin(std::string_view festival) {
  const auto& skins = FestivalArtConfigs();
  const auto found = skins.find(festival);
  return found == skins.end() ? nullptr : &found->second;
}

TEST(FestivalContentTest, TheCalendarRunsEachFestivalOnItsOwnDays) {
  const server::ScheduleRule rule =
      server::Catalog(Assets::ProgramDir() / "content/server", {}, FestivalSkinNames()).Schedule();
  // Each pair of sets is filled from two independent sources, the server's schedule and the game's
  // own tables, and compared at the end. Being sets, they ignore order and repeated rows.
  std::set<std::string> windows, festivals, christmas_weeks, christmases;
  for (const server::DatedSlot& dated : rule.dated) {
    // The first ten characters of the time text are the date alone, as in 2027-01-04.
    const auto day = [](server::Day d) {
      return server::ToTimeText(server::Time(d)).substr(0, 10);
    };
    if (dated.slot.type == "SevenSign") {
      EXPECT_EQ(dated.slot.festival, "Christmas");
      // The sign-in week is open from the start, while each board slot, dated or not, asks for
      // level 2 at least.
      EXPECT_EQ(dated.slot.level_limit, 0);
      christmas_weeks.insert(day(dated.first) + " " + day(dated.last));
      continue;
    }
    EXPECT_EQ(dated.slot.type, "Chess");
    EXPECT_EQ(dated.slot.festival, "SpringFestival");
    EXPECT_GE(dated.slot.level_limit, 2);
    windows.insert(day(dated.first) + " " + day(dated.last));
  }
  for (const ActivityRow row : ActivityReps()) {
    if (row.ActivityType() != ActivityUniqueId::Christmas2022) continue;
    const std::string year = row.ActivityTime().substr(0, 4);
    // Only the year is taken from the row. One that starts with 2027 gives "2027-12-19
    // 2027-12-25", the seven days that end on Christmas Day.
    christmases.insert(year + "-12-19 " + year + "-12-25");
  }
  EXPECT_EQ(christmas_weeks, christmases);
  for (const server::ScheduleSlot& slot : rule.slots) {
    if (slot.type == "Chess") EXPECT_GE(slot.level_limit, 2);
  }
  for (const FestivalRow& row : FestivalReps()) {
    // With the slashes replaced, the table's text has the same form as the schedule's "first last"
    // pairs, so the two can be compared as they stand.
    const std::string days = Replace(row.FestivalTime(), "/", "-");
    // This compares text, which works because the year comes first: "2026-12-31" sorts before
    // "2027", and "2027-01-01" after it. Earlier festivals are left out, so a dated board before
    // 2027 in the schedule would fail the comparison below.
    if (days >= "2027") festivals.insert(days);
  }
  EXPECT_EQ(windows, festivals);
}

TEST(FestivalContentTest, OnlyTheFestivalsMapHasFestivalSquares) {
  const auto read_map = [](std::string_view file) {
    const auto text = ReadFile(Assets::ProgramDir() / "content/server/files/Activity_Chinese" /
                               std::string(file));
    return chess::ReadBoardMap(Json::Parse(text.value()));
  };
  const auto festival_squares = [](const chess::MapData& map) {
    // A square counts as a festival square from a value of 1 upwards; 0 marks a plain one.
    return std::ranges::count_if(map.grids, [](const auto& g) { return g.festivalValue >= 1; });
  };
  for (const char* normal : {"chessData.json", "chessData_Chinese.json"}) {
    EXPECT_EQ(festival_squares(read_map(normal)), 0) << normal;
  }
  for (const char* festival : {"chessFestivalData.json", "chessFestivalData_Chinese.json"}) {
    EXPECT_GE(festival_squares(read_map(festival)), 6) << festival;
  }
}

TEST(FestivalContentTest, EachSkinNamesArtThatExists) {
  const ChessFestivalArtConfig* skin = Skin("SpringFestival");
  ASSERT_NE(skin, nullptr);
  // Art is named by text in the skin, so a misspelt name would show up only when its panel is
  // drawn. Loading each one here finds it earlier.
  for (const std::string& sprite :
       {skin->_chessButtonConfig.iconSprite, skin->_chessButtonConfig.decorate,
        skin->_signButtonConfig.iconSprite, skin->chessNotice().duringSprite,
        skin->chessNotice().comingSprite, skin->chessNotice().coinSprite,
        skin->chessMarketIcon().iconSprite, skin->chessMarket().closeBtnSprite,
        skin->chessMarket().titleBGSprite, skin->chessMarket().furnitureSprite,
        skin->chessMarket().bubbleSprite, skin->chessCoin().coinSprite,
        skin->chessSign().titleBGSprite, skin->chessSign().closeBtnSprite}) {
    EXPECT_TRUE(Sprite::Load(sprite)) << sprite;
  }
  for (const std::string& made :
       {skin->GetMapDecorate(1), skin->GetMapDecorate(2), skin->chessMarketIcon().effectTemplate}) {
    EXPECT_TRUE(Template::Find(made)) << made;
  }
  // An index past the two decorations gives an empty name, not a fault.
  EXPECT_EQ(skin->GetMapDecorate(3), "");
  EXPECT_EQ(Color(skin->_signButtonConfig.lockColor), Color::Rgb(0xB3261E)) << "read from its text";

  // Christmas dresses its sign-in week alone.
  const ChessFestivalArtConfig* christmas = Skin("Christmas");
  ASSERT_NE(christmas, nullptr);
  // A copy is taken because three more names are added to it. The count of 5 below therefore holds
  // the skin to exactly two decorations, and keeps the loop from passing on an empty list.
  std::vector<std::string> sprites = christmas->chessSign().dectorates;
  sprites.insert(sprites.end(),
                 {christmas->_signButtonConfig.iconSprite, christmas->chessSign().titleBGSprite,
                  christmas->chessSign().closeBtnSprite});
  EXPECT_EQ(sprites.size(), 5u);
  for (const std::string& sprite : sprites) EXPECT_TRUE(Sprite::Load(sprite)) << sprite;
  // One reward for each day of the week.
  EXPECT_EQ(FestivalSignRewards("Christmas", 7).size(), 7u);
}

TEST(FestivalContentTest, EachOfferBelongsToAFestivalWithASkinAndASoundLimit) {
  for (const FestivalChessExchangeShopRow& row : FestivalChessExchangeShopPoReps()) {
    // An offer whose festival has no skin would have no look to be shown in, and a limit of 0 or
    // below -1 could never be bought.
    EXPECT_TRUE(FestivalArtConfigs().contains(row.Festival())) << row.Id();
    EXPECT_FALSE(chess::IsBadLimit(row.BuyCount())) << row.Id();
  }
}

}  // namespace
}  // namespace doorstep
