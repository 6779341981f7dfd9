// The bot's commissions, as a sensible player's: from the half hour of a district on it looks at
// the house's activity every so often, reads a waiting request and takes it on (the first with its
// lesson), furnishes the commission's map to the brief from the backpack, buying in the house's
// shop the cheapest piece of a type it lacks, and never one that the request said the client would
// rather not have; then it starts the party, takes the pay and goes back to the district. The
// guests' leaving and the pieces coming home are answered as they come.

#include <fmt/format.h>

#include <functional>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/balance/balance_bot.h"
#include "bench/balance/balance_bot_reading.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/shop/furniture_shop_item.h"
#include "platform/canvas/image.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "playtest/target.h"
#include "shell/guide/guide_ui.h"
#include "tables/building_system_furniture.h"
#include "tables/building_system_furniture_type.h"
#include "ui/base/tr.h"

namespace doorstep {

using namespace balance;

namespace {

constexpr double kCommissionEvery = 10;  // Minutes of play between looks at the commissions.
// The first half hour of a district keeps the player busy with its rooms, as the album waits.
constexpr double kCommissionFrom = 30;

constexpr const char* kMapHud = "BuildingSystemMissionMainUI";
constexpr const char* kBrief = "BuildingMissionListUI";
constexpr const char* kCards = "BuildingMissionActivityUI/BuildingMissionInfoItem";
constexpr const char* kBackpackCells = "BackpackUI/BackpackItemParent/BackpackItemPrefab";
constexpr const char* kShopCells = "FurnitureShopUI/NormalFurnitureUI/FurnitureShopItemPrefab";
// The backpack's tabs that hold what a brief may ask for, and the shop's everyday pages.
constexpr const char* kBackpackTabs[] = {"FurnitureBtn", "DecorationBtn", "BaseBtn"};
constexpr int kShopClasses = 7;
bool Shown(const std::string& target) {
  const std::vector<Ref<Object>> found = Target(target).Matches();
  return !found.empty() && IsShown(*found.front());
}

// The house-shaped button among the HUD's activities.
std::optional<std::string> CommissionButton() {
  const std::vector<Ref<Object>> buttons = Target("LeftTopMenu/CloudActivityButton").Matches();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Ref<Object> picture = buttons[i]->Search("Icon/Picture");
    const Ref<Object> lock = buttons[i]->Search("Icon/Lock");
    const Ref<Image> image = picture ? picture->Get<Image>() : nullptr;
    if (image && image->GetSprite().Path() == "UI/Icons/House" && !(lock && IsShown(*lock))) {
      return fmt::format("LeftTopMenu/CloudActivityButton[{}]/Icon", i);
    }
  }
  return std::nullopt;
}

// A card whose red point says that its request waits, else one being furnished.
std::optional<std::string> CommissionCard() {
  const std::vector<Ref<Object>> cards = Target(kCards).Matches();
  const std::string furnishing = Tr("BuildingMissionInfoItem_Tip2");
  std::optional<std::string> going_on;
  for (size_t i = 0; i < cards.size(); ++i) {
    const std::string card = fmt::format("{}[{}]", kCards, i);
    if (Shown(card + "/RedPoint")) return card;
    for (const Ref<Text>& label : cards[i]->GetAllInChildren<Text>()) {
      if (!going_on && IsShown(label->GetObject()) && label->PlainContent() == furnishing) {
        going_on = card;
      }
    }
  }
  return going_on;
}

// The furniture types that the open brief still lacks: its rows read "Seating(0/1)".
std::vector<int> LackingTypes() {
  std::vector<int> lacking;
  for (const Ref<Object>& row : Target(std::string(kBrief) + "/FurnitureTypeListItem").Matches()) {
    const Ref<Object> text = row->Search("Text");
    if (!text) continue;
    const std::string line = text->Get<Text>()->PlainContent();
    int placed = 0, needed = 0;
    const size_t open = line.rfind('(');
    if (open == line.npos || std::sscanf(line.c_str() + open, "(%d/%d)", &placed, &needed) != 2) {
      continue;
    }
    if (placed >= needed) continue;
    const std::string name = line.substr(0, open);
    for (int id = 1; id <= BuildingSystemFurnitureTypeReps().Count(); ++id) {
      const BuildingSystemFurnitureTypeRow type = BuildingSystemFurnitureTypeReps().GetByPK(id);
      if (type && Tr(type.Language()) == name) lacking.push_back(id);
    }
  }
  return lacking;
}

// Where the bot puts a piece down on the map, as the room shows them on the screen: the free floor
// nearest its middle first, then farther out, then the walls' free cells likewise.
std::vector<std::string> Spots() {
  std::vector<std::string> spots;
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  if (!map) return spots;
  const auto add = [&](const BuildingGrid& grid, EPlacedLayerType layer, size_t most) {
    std::vector<Vec2i> free;
    for (int y = 0; y < grid.Height(); ++y) {
      for (int x = 0; x < grid.Width(); ++x) {
        const BuildingGridNode* node = grid.Item(x, y);
        if (node && node->CanBuild(layer)) free.push_back({x, y});
      }
    }
    if (free.empty()) return;
    Vec2 middle{0, 0};
    for (const Vec2i cell : free) middle += Vec2(cell);
    middle /= static_cast<float>(free.size());
    std::ranges::sort(free, {}, [&](Vec2i cell) { return glm::distance(Vec2(cell), middle); });
    // Every few cells outwards, so that a large piece finds room beside what stands.
    for (size_t i = 0; i < free.size() && spots.size() < most; i += 1 + free.size() / (2 * most)) {
      // The camera counts from the screen's foot, a script's point from its top.
      const Vec2 point = Camera::Main()->WorldToScreenPoint(grid.GetCellCenterWorld(free[i]));
      spots.push_back(fmt::format("{:.0f},{:.0f}", point.x, WholeScreen().Height() - point.y));
    }
  };
  add(map->NormalGridMap().MapGrid(), EPlacedLayerType::Middle, 12);
  for (const EPlacedGridType side : {EPlacedGridType::LeftWall, EPlacedGridType::RightWall}) {
    add(map->WallGridMap(side).MapGrid(), EPlacedLayerType::Middle, spots.size() + 3);
  }
  return spots;
}

int TypeOf(int furniture_id) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  return row ? row.FurnitureType() : 0;
}

// Whether the piece is what the client's request said it would rather not have: a tag, a type, or
// a type with a tag.
bool Disliked(int furniture_id) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  if (!row || !map) return false;
  for (const FurnitureTagType dislike : map->CurMissionCfg().AvoidFurniture()) {
    const auto tags = row.FurnitureTag();
    const bool tag = dislike.f_tag <= 0 || std::ranges::find(tags, dislike.f_tag) != tags.end();
    const bool type = dislike.f_type <= 0 || row.FurnitureType() == dislike.f_type;
    if ((dislike.f_tag > 0 || dislike.f_type > 0) && tag && type) return true;
  }
  return false;
}

// A piece of the type that the client would not mind.
bool Wanted(int furniture_id, int type) {
  return TypeOf(furniture_id) == type && !Disliked(furniture_id);
}

}  // namespace

bool BalanceBot::OnMissionMap() const {
  return Reachable(std::string(kMapHud) + "/LeftMenu/MissionList");
}

// After a scene change: waits for the map or the district, following a lesson or answering a
// notice that comes on the way.
void BalanceBot::SettleOnArrival() {
  for (int i = 0; i < 60; ++i) {
    Lines("wait 0.5");
    if (FollowGuide()) continue;
    if (TryTap("NormalNoticeUI/Confirm")) continue;
    if (OnMissionMap() || Reachable("MainUI/Missions")) {
      Lines("wait 0.5");
      if (!GuideUI::IsOpen()) return;
    }
  }
}

bool BalanceBot::TakeCommission() {
  if (Minute() < kCommissionFrom) return false;
  if (commission_seen_ && Minute() - *commission_seen_ < kCommissionEvery) return false;
  const std::optional<std::string> button = CommissionButton();
  if (!button) return false;
  commission_seen_ = Minute();
  // The time away's panel, which a trip off the district may bring, can stand over the button.
  if (!TryTap(*button) || !AwaitPanel("BuildingMissionActivityUI")) return false;
  const std::optional<std::string> card = CommissionCard();
  if (!card) {
    BackToDistrict();
    return false;
  }
  Lines(fmt::format("tap {}/DailyBg\nwait 1", *card));
  if (Reachable("BuildingMissionDialogUI/Response")) {
    for (int page = 0; page < 8 && Reachable("BuildingMissionDialogUI/Response"); ++page) {
      Lines("tap BuildingMissionDialogUI/Response\nwait 0.5");
    }
    // The first commission's lesson takes it on itself; any other is accepted here.
    if (!FollowGuide()) Lines("tap BuildingMissionDialogUI/Accept");
    Note("took on a commission");
  }
  SettleOnArrival();
  // The lesson goes back to the district halfway; the house's way in leads to the map again.
  if (!OnMissionMap() && TryTap("MainUI/EnterBuildingSystem")) SettleOnArrival();
  if (!OnMissionMap()) {
    BackToDistrict();
    return false;
  }
  FurnishCommission();
  Lines(fmt::format("tap {}/TopMenu/Back\nwait-for MainUI 30\nwait 1", kMapHud));
  BackToDistrict();
  return true;
}

// Puts the pieces that the brief lacks, from the backpack or the shop, and starts the party once
// it is met.
void BalanceBot::FurnishCommission() {
  for (int round = 0; round < 8; ++round) {
    Lines(fmt::format("tap {}/LeftMenu/MissionList\nwait-for {} 5\nwait 0.5", kMapHud, kBrief));
    if (Reachable(std::string(kBrief) + "/StartParty/Finish")) {
      const double deco = BackpackLocalData::DecorationCoin();
      Lines(fmt::format("tap {}/StartParty\nwait-for BuildingMissionEndUI/Continue 15", kBrief));
      for (int step = 0; step < 12 && !Reachable("RewardGainUI/Collect"); ++step) {
        Lines("tap BuildingMissionEndUI/Continue\nwait 0.5");
      }
      const std::optional<double> paid = ShownNumber("RewardGainUI/Coin");
      Lines("wait-for RewardGainUI/Collect 5\ntap RewardGainUI/Collect\nwait-gone RewardGainUI 5");
      ++timeline_.commissions;
      Note(fmt::format("a commission partied: {:.0f} coins and {:.0f} decoration coins",
                       paid.value_or(0), BackpackLocalData::DecorationCoin() - deco),
           true);
      return;
    }
    const std::vector<int> lacking = LackingTypes();
    Lines(fmt::format("tap {}/Close\nwait-gone {} 5", kBrief, kBrief));
    if (lacking.empty()) return;
    if (!PlaceFromBackpack(lacking.front()) &&
        !(BuyPiece(lacking.front()) && PlaceFromBackpack(lacking.front()))) {
      Note(fmt::format("left a commission for want of a piece of type {}", lacking.front()));
      return;
    }
  }
}

// Turns the backpack's tabs and pages to a piece that `wanted` takes; its place on the page shown
// and its id.
std::optional<std::pair<size_t, int>> BalanceBot::ShowInBackpack(
    const std::function<bool(int)>& wanted) {
  for (const char* tab : kBackpackTabs) {
    Lines(fmt::format("tap BackpackUI/{}\nwait 0.5", tab));
    // The backpack keeps its page from the last look.
    for (int page = 0; page < 40 && TryTap("BackpackUI/Pager/PrePageBtn"); ++page) {
      Lines("wait 0.3");
    }
    for (int page = 0; page < 40; ++page) {
      const std::vector<Ref<Object>> cells = Target(kBackpackCells).Matches();
      for (size_t i = 0; i < cells.size(); ++i) {
        const Ref<BackpackItem> item = cells[i]->Get<BackpackItem>();
        if (item && wanted(item->ItemId())) return std::pair{i, item->ItemId()};
      }
      if (!TryTap("BackpackUI/Pager/NextPageBtn")) break;
      Lines("wait 0.4");
    }
  }
  return std::nullopt;
}

// A piece of that type from the backpack, down on the first spot that takes it; a piece that no
// spot takes makes way for the next of its type.
bool BalanceBot::PlaceFromBackpack(int type) {
  Lines(fmt::format("tap {}/NormalPart/Backpack\nwait-for BackpackUI/FurnitureBtn 5", kMapHud));
  std::set<int> tried;
  for (int piece = 0; piece < 4; ++piece) {
    std::optional<std::pair<size_t, int>> cell =
        ShowInBackpack([&](int id) { return Wanted(id, type) && !tried.contains(id); });
    if (!cell) break;
    tried.insert(cell->second);
    for (const std::string& spot : Spots()) {
      Lines(fmt::format("drag {}[{}] {}\nwait 1", kBackpackCells, cell->first, spot));
      if (!Reachable("BuildingLayoutController/Place")) break;
      Lines("tap BuildingLayoutController/Place\nwait 0.6");
      if (!Reachable("BuildingLayoutController/Place")) {
        Lines("wait-for BackpackUI/FurnitureBtn 5\nwait 0.5");
        TryTap("BackpackUI/Close");
        Lines("wait 0.5");
        return true;
      }
      // The spot is taken: the piece goes back, and the next spot is tried.
      Lines("tap BuildingLayoutController/Back\nwait-for BackpackUI/FurnitureBtn 5\nwait 1");
      const int id = cell->second;
      cell = ShowInBackpack([id](int other) { return other == id; });
      if (!cell) break;
    }
  }
  Lines("wait 0.5");
  TryTap("BackpackUI/Close");
  Lines("wait 0.5");
  return false;
}

// The cheapest piece of that type on the shop's everyday pages that the decoration coins reach.
bool BalanceBot::BuyPiece(int type) {
  Lines(
      fmt::format("tap {}/NormalPart/Shop\nwait-for FurnitureShopUI/NormalTabBtn 5\n"
                  "tap FurnitureShopUI/NormalTabBtn\nwait 0.5",
                  kMapHud));
  const int coins = BackpackLocalData::DecorationCoin();
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  int best_class = -1, best_id = 0, best_price = std::numeric_limits<int>::max();
  for (int page = 0; page < kShopClasses; ++page) {
    Lines(fmt::format("tap FurnitureShopUI/Class{}\nwait 0.5", page));
    for (const Ref<Object>& cell : Target(kShopCells).Matches()) {
      const Ref<FurnitureShopItem> item = cell->Get<FurnitureShopItem>();
      if (!item || !item->CanBuy() || item->Locked() || !Wanted(item->FurnitureId(), type))
        continue;
      const BuildingSystemFurnitureRow row =
          BuildingSystemFurnitureReps().GetByPK(item->FurnitureId());
      const Ref<Object> label = cell->Search("DecorationCoin");
      const std::optional<double> price =
          label && IsShown(*label) ? ParsePrice(label->Get<Text>()->PlainContent()) : std::nullopt;
      if (!price || *price > coins || *price >= best_price || row.NeedProsperityLv() > level)
        continue;
      best_class = page;
      best_id = item->FurnitureId();
      best_price = static_cast<int>(*price);
    }
  }
  bool bought = false;
  if (best_class >= 0) {
    Lines(fmt::format("tap FurnitureShopUI/Class{}\nwait 0.5", best_class));
    const std::vector<Ref<Object>> cells = Target(kShopCells).Matches();
    for (size_t i = 0; i < cells.size(); ++i) {
      const Ref<FurnitureShopItem> item = cells[i]->Get<FurnitureShopItem>();
      if (!item || item->FurnitureId() != best_id) continue;
      const std::string cell = fmt::format("{}[{}]", kShopCells, i);
      Lines(
          fmt::format("look {}\ntap {}\nwait-for FurnitureShopUI/BuyUI/BuyButton 3\n"
                      "tap FurnitureShopUI/BuyUI/BuyButton\nwait 0.6",
                      cell, cell));
      bought = BackpackLocalData::DecorationCoin() < coins;
      if (bought) Note(fmt::format("bought piece {} for {} decoration coins", best_id, best_price));
      break;
    }
  }
  // The back key closes the success view, then the shop.
  for (int i = 0; i < 3 && !Target("FurnitureShopUI").Matches().empty(); ++i) {
    Lines("back\nwait 0.5");
  }
  return bought;
}

}  // namespace doorstep
