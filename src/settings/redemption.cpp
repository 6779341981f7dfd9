/*
 * Takes a gift code through two requests, first a check and then the receipt, and pays out what
 * the received message lists. RedeemCode starts the chain, GrantInDistrict holds the message until
 * a GameManager exists, and ParseMsg matches its keys against kRewardKeys and calls a Grant method
 * for each one found. Grant changes the balances straight away and gathers some rewards in
 * summary_ for a single closing notice. The screen position of the press is carried through the
 * whole chain, so that rewards can fly from it to the HUD.
 */
#include "settings/redemption.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/currency_reasons.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/board/chess_data_server.h"
#include "events/cards/card_system.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/view.h"
#include "platform/scene/routine.h"
#include "rooms/gm_scene_data.h"
#include "save/client/data_net_manager.h"
#include "save/client/net_dao.h"
#include "save/values/balances.h"
#include "save/values/settings.h"
#include "tables/building_system_furniture.h"
#include "tables/scene.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/feedback/common_tips_ui.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

// Pairs a refusal with its tip: 1003 shows CommonTip_10. A failure that is neither listed here nor
// NO_LOGIN is logged without a tip.
constexpr std::pair<int, std::string_view> kRefusalTips[] = {
    {1001, "CommonTip_7"}, {1002, "CommonTip_8"}, {1003, "CommonTip_10"}, {1004, "CommonTip_11"}};

// What a card pack is worth out of season, by its stars.
constexpr int kPackDiamonds[] = {0, 10, 25, 40, 100, 200};

constexpr float kTipHeight = 550;

// "3:2" gives {3, 2}. Throws unless there are so many numbers.
std::vector<int> Numbers(std::string_view text, size_t count) {
  // Surplus numbers are let through and ignored by the callers, so "3:2:9" passes for a count of
  // 2. The error thrown below ends in ParseMsg, which skips that one reward.
  std::vector<int> numbers = SplitInts(text, ':');
  if (numbers.size() < count) throw FormatError("too few numbers");
  return numbers;
}

// One code's rewards on their way to the player.
class Grant {
 public:
  explicit Grant(Vec2 screen_position) : screen_position_(screen_position) {}

  void Coins(int amount) {
    LogInfo("添加金钱：{}", amount);
    game_->RefreshCoin(amount, GoldReason::RedemptionCode);
    FlyIn(RewardType::Coin);
  }

  void Diamonds(int amount) {
    LogInfo("添加钻石 :{}", amount);
    game_->RefreshDiamond(amount, DiamondReason::RedemptionCode);
    FlyIn(RewardType::Diamond);
  }

  // Reads pairs of id and count: "101:2,102:1" gives two of 101 and one of 102. A malformed or
  // non-positive pair is passed over and the rest still count, whereas Numbers would give up the
  // whole reward. An id without a table row is still added to the backpack but is not named in the
  // notice.
  void Furniture(const std::string& list) {
    for (const std::string& entry : Split(list, ',')) {
      const std::vector<int> numbers = SplitValidInts(entry, ':');
      if (numbers.size() != 2 || numbers[0] <= 0 || numbers[1] <= 0) continue;
      GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(numbers[0], numbers[1]);
      if (const auto row = BuildingSystemFurnitureReps().GetByPK(numbers[0])) {
        summary_ += fmt::format("<color=#3ED5E8>{}x{},</color>", Tr(row.Name()), numbers[1]);
      }
    }
  }

  // Opens and builds everything up to that zone, and restarts; what is open already stays so.
  void FullZone(int zone) {
    LogInfo("一键开放区域:{}", zone);
    GMSceneData::OpenZoneId(zone);
  }

  void DecorationCoins(int amount) {
    LogInfo("添加装修币 :{}", amount);
    game_->RefreshDecorationCoin(amount, DiamondReason::RedemptionCode);
    // No flight and no tip here; the amount is told in the notice that Finish shows.
    summary_ += Tr("Common_DecorationCoin", amount);
  }

  void AdsSkipTickets(int amount) {
    LogInfo("增加广告跳过券:{}", amount);
    game_->RefreshAdsSkipTickets(amount, AdsSkipReason::RedemptionCode);
    ShowTip(Concat(Tr("AdsSkip_CommonGet"), amount), kTipHeight);
  }

  // Reads scene, zone and count: "2:5:10" adds ten comments to zone 5 of scene 2. A count of 0 or
  // less does nothing.
  void PetPraise(const std::string& text) {
    const std::vector<int> numbers = Numbers(text, 3);
    const int scene = numbers[0], zone = numbers[1], count = numbers[2];
    if (count <= 0) return;
    LogInfo("{0}场景{1}区域补发了宠物好评{2}个", scene, zone, count);
    GameDataManager::AddTotalPetPositiveCommentCount(scene, zone, count);
    // The row serves the notice alone; without one the building's name is left empty and the
    // comments still count.
    const SceneRow row = SceneReps().GetByPK(zone);
    NormalNoticeUI::Instance()->InitUI(Tr("FacilityUpdateUI_UpgradeTitle"),
                                       Tr("PetPositiveComment_Get", LC_Helper::GetSceneName(scene),
                                          row ? Tr(row.ZoneBuildingName()) : "", count));
    // Comes after the comments are added, so that the check can take them into account.
    ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel();
  }

  void RenterExp(int amount) {
    LogInfo("增加租客经验:{}", amount);
    game_->RefreshRenterExp(amount, RenterExpReason::RedemptionCode);
    FlyIn(RewardType::RenterExp);
    ShowTip(Tr("RenterExp_CommonGet", amount), kTipHeight);
  }

  void BoardDice(int amount) {
    ChessDataServer::Instance()->AddNumDice(amount, "RedemptionCode_get");
    ShowTip(Tr("ChessDice_CommonGet", amount), kTipHeight);
  }

  // Keys for the activity that grants them now; with none running they go nowhere.
  void ActivityKeys(int amount) {
    LogInfo("增加拼五官钥匙数量:{}", amount);
    CloudActivityManager::Instance()->GetGainKeyInfo().Fire(amount, DiamondReason::RedemptionCode);
    ShowTip(Tr("FacePuzzleKey_CommonGet", amount), kTipHeight);
  }

  void FestivalCoins(int amount) {
    ChessDataServer::Instance()->AddFestivalCoin(amount, "redemptionCode_get");
    ShowTip(Tr("FestivalCoin_CommonGet", amount), kTipHeight);
  }

  void LeaderTokens(int amount) {
    LogInfo("增加店长代币:{}", amount);
    game_->RefreshLeaderdb(amount, LeaderDBReason::RedemptionCode);
    ShowTip(Tr("LeaderDB_CommonGet", amount), kTipHeight);
  }

  void LeaderCoins(int amount) {
    LogInfo("增加店长币:{}", amount);
    LeaderManager::Instance().GetModel<LeaderModel>()->RefreshLeaderCoin(amount);
    ShowTip(Tr("LeaderDot_CommonGet", amount), kTipHeight);
  }

  void ExactDiamonds(const std::string& text) {
    // Replaces the balance instead of adding to it. It takes a text because 0 is a valid value
    // here, while ParseMsg drops amounts that are not above 0.
    if (const int amount = ParseInt(text); amount >= 0) Wallet::Instance().SetDiamond(amount);
  }

  void ExactCoins(const std::string& text) {
    const std::vector<int> numbers = Numbers(text, 2);
    if (numbers[0] > 0 && numbers[1] >= 0) {
      // The numbers change places: "2:500" becomes SetCoin(500, 2). The first must be above 0, the
      // second may be 0, and the balance is set rather than raised.
      Wallet::Instance().SetCoin(static_cast<float>(numbers[1]), numbers[0]);
    }
  }

  void CardPacks(const std::string& text) {
    const std::vector<int> numbers = Numbers(text, 2);
    const int stars = numbers[0], amount = numbers[1];
    // The range of stars keeps the index into kPackDiamonds within the table. The cap on the
    // amount keeps the product in an int: 200 times 1,000,000 is 200,000,000.
    if (stars < 1 || stars > 5 || amount <= 0 || amount > 1'000'000) return;
    CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
    // With no season running the packs are paid in diamonds: two packs of 3 stars give 2 * 40 =
    // 80.
    if (!cards.bInActivity()) return Diamonds(amount * kPackDiamonds[stars]);
    cards.OpenMultiPackage(stars, amount, "redemption", true);
    ShowTip(Tr("BankUI_Tip3"), kTipHeight);
  }

  // Points wait for the next season when none runs, as the album keeps them.
  void CardPoints(int amount) {
    CollectionCardSystemManager::Instance().ExchangePointChange(amount, "redemption");
  }

  void Finish() {
    // Only Furniture and DecorationCoins write to the summary, so a code without either shows no
    // notice.
    if (summary_.empty()) return;
    NormalNoticeUI::Instance()->InitUI(Tr("ProsperityLevelItem_XJJ"),
                                       Tr("NormalNoticeUI_Format1", summary_));
  }

 private:
  void FlyIn(RewardType type) const {
    // Converted at the moment of payment, since the view may have moved between the press and the
    // reply.
    FlyRewardToHud(type, View::Current().ScreenToWorld(screen_position_));
  }

  // Fetched when the Grant is built and then used without a test, so a GameManager must exist
  // before ParseMsg runs.
  Ref<GameManager> game_ = GameManager::Instance();
  Vec2 screen_position_;
  std::string summary_;
};

// A key of the server's message: either an amount, which counts when above 0, or a text.
struct RewardKey {
  // Exactly one of the two pointers is set in each entry of the table. The one left out is null,
  // and ParseMsg tests text first to choose the call.
  std::string_view key;
  void (Grant::*amount)(int);
  void (Grant::*text)(const std::string&);
};

// In the order in which they are granted.
constexpr RewardKey kRewardKeys[] = {
    {"full", &Grant::FullZone},
    {"coin", &Grant::Coins},
    {"diamond", &Grant::Diamonds},
    {"furniture", nullptr, &Grant::Furniture},
    {"decorationcoin", &Grant::DecorationCoins},
    {"adsskip", &Grant::AdsSkipTickets},
    {"PetPosComment", nullptr, &Grant::PetPraise},
    {"renterexp", &Grant::RenterExp},
    {"leaderDB", &Grant::LeaderTokens},
    {"leaderDot", &Grant::LeaderCoins},
    {"ChessDice", &Grant::BoardDice},
    {"HallowenToken", &Grant::FestivalCoins},
    {"SpecifiedQuantityDiamond", nullptr, &Grant::ExactDiamonds},
    {"SpecifiedQuantityCoin", nullptr, &Grant::ExactCoins},
    {"FacePuzzleKey", &Grant::ActivityKeys},
    {"CollectionPackage", nullptr, &Grant::CardPacks},
    {"CollectionExchangePoint", &Grant::CardPoints},
};

// The reply may come between two scenes, when there is nobody to pay it to.
Routine GrantInDistrict(std::string message, Vec2 screen_position) {
  // The message and the position are parameters by value, so the routine keeps its own copies
  // across this wait, after the callback that started it has returned.
  co_await Until([] { return static_cast<bool>(GameManager::Instance()); });
  ParseMsg(message, screen_position);
}

void OnCheckFinishCallback(int result, const std::string& code, Vec2 screen_position) {
  LogInfo("兑换码验证:{}", result);
  for (const auto& [refusal, tip] : kRefusalTips) {
    if (result == refusal) ShowTip(Tr(tip));
  }
  if (result == SystemCode::NO_LOGIN) ShowTip(Tr("CommonTip_22"));
  // A passed check pays nothing yet; the rewards come with the answer to Receive.
  if (result != SystemCode::SUCCESS) return;
  const auto on_receive = [screen_position](int received, const std::string& message) {
    // A failed receipt ends here without a tip and without any reward.
    if (received != SystemCode::SUCCESS) return;
    StartRoutine(Owner::Run(), GrantInDistrict(message, screen_position));
  };
  RedemptionCodeDao::Receive(GameDataManager::GetRedemptionCodeUserId(), code, on_receive);
}

}  // namespace

void RedeemCode(std::string code, Vec2 screen_position) {
  // A code goes only to the account that asks for it, so one must be signed in first.
  if (DataNetManager::Instance().PKey().empty()) {
    ShowTip(Tr("CommonTip_22"));
    return;
  }
  // Captures by copy, because the answer comes after RedeemCode has returned and its parameters
  // are gone.
  RedemptionCodeDao::Check(GameDataManager::GetRedemptionCodeUserId(), code, [=](int result) {
    OnCheckFinishCallback(result, code, screen_position);
  });
}

// The table sets the order, not the message, and keys the table does not know are ignored. For
// {"diamond": 5, "coin": 100} the coins are paid first.
void ParseMsg(std::string_view message, Vec2 screen_position) {
  // Text that is not JSON becomes an empty value, in which no key is found, so nothing is granted.
  const Json rewards = Json::TryParse(message).value_or(Json());
  Grant grant(screen_position);
  for (const RewardKey& reward : kRewardKeys) {
    const Json* value = rewards.Find(reward.key);
    if (!value) continue;
    // Caught inside the loop, so that an unreadable value costs only its own reward and the later
    // keys are still paid.
    try {
      if (reward.text) {
        (grant.*reward.text)(value->ToString());
      } else if (const int amount = ParseInt(value->ToString()); amount > 0) {
        (grant.*reward.amount)(amount);
      }
    } catch (const FormatError& error) {
      LogWarning("A gift code's \"{}\" cannot be read: {}", reward.key, error.what());
    }
  }
  // Runs after the last key, so that one notice covers everything gathered on the way.
  grant.Finish();
}

}  // namespace doorstep
