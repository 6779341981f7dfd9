/*
 * Plays the client's verdict on a furnished map one step at a time, then pays for it and starts
 * the party. The Continue button drives it: the base reward comes first, then each dislike, then
 * each like, and the total follows by itself when the likes run out. cur_reward_step_ and
 * cur_check_index_ hold the place in that order, while total_extra_minute_ gathers the units
 * earned on the way for the final sum. The needs and their counts are read from the live map, so
 * the map has to outlast the verdict for anything to be paid.
 */
#include "decoration/missions/panels/building_mission_end_ui.h"

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_client.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/missions/mission_rules.h"
#include "economy/rewards/panels/bonus_entity.h"
#include "economy/rewards/panels/reward_gain_ui.h"
#include "platform/base/random.h"
#include "platform/canvas/button.h"
#include "platform/scene/template.h"
#include "tables/building_system_furniture_tag.h"
#include "tables/building_system_furniture_type.h"
#include "tables/global.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingMissionEndUI);

namespace {

// A need names a tag (FType -1), a type (FTag -1) or both.
enum class NeedForm { Tag, Type, Single };

// An id of 0 counts as unset, like -1. Type -1 with tag 5 is Tag, type 3 with tag -1 is Type, and
// type 3 with tag 5 is Single.
NeedForm FormOf(const FurnitureTagType& need) {
  if (need.f_type <= 0) return NeedForm::Tag;
  if (need.f_tag <= 0) return NeedForm::Type;
  return NeedForm::Single;
}

// The first list serves needs that name only a tag. The chosen texts are copied into a vector of
// their own.
std::vector<std::string> Lines(FieldList<std::string> plain, FieldList<std::string> type,
                               FieldList<std::string> single, NeedForm form) {
  const FieldList<std::string>& chosen = form == NeedForm::Tag    ? plain
                                         : form == NeedForm::Type ? type
                                                                  : single;
  return {chosen.begin(), chosen.end()};
}

// The cells and the total both take their price from here, so they rest on the same income.
int Income() { return BuildingMissionManager::Instance()->IncomePerMinute(); }

}  // namespace

// Returns the tag's name first and the type's second. A name stays empty when its id is unset or
// has no row.
std::pair<std::string, std::string> GetFurnitureTagTypeName(const FurnitureTagType& need) {
  std::pair<std::string, std::string> names;
  if (need.f_tag > 0) {
    if (const auto tag = BuildingSystemFurnitureTagReps().GetByPK(need.f_tag)) {
      names.first = Tr(tag.Language());
    }
  }
  if (need.f_type > 0) {
    if (const auto type = BuildingSystemFurnitureTypeReps().GetByPK(need.f_type)) {
      names.second = Tr(type.Language());
    }
  }
  return names;
}

void BuildingMissionEndUI::OnCreate() {
  GetObject()
      .Search("Continue")
      ->Get<Button>()
      ->OnClick(this, &BuildingMissionEndUI::ShowNextReward);
}

void BuildingMissionEndUI::OpenUI(const BuildingMissionRow& cfg, bool is_act) {
  is_act_mission_ = is_act;
  // The row and the activity flag must both be in place before ShowBaseBonus, which picks the
  // rewards by them.
  cur_mission_cfg_ = cfg;
  if (!cfg) return;
  ShowRenterAnimation(cfg.ClientRenter());
  ShowBaseBonus();
}

void BuildingMissionEndUI::ShowRenterAnimation(int client_id) {
  const MissionClient client = MissionClientOf(client_id);
  if (!client) return;
  renter_name_->SetContent(client.name);
  LC_Helper::SetRenterAnimForUI(static_cast<RenterType>(client.career), renter_anim_,
                                client.SkinName(), "DFW_bq2");
}

// Used for the verdicts on single needs. The base step does without it: its pleased pose is
// already set by ShowRenterAnimation, and it plays the motion and the sound itself.
void BuildingMissionEndUI::React(bool pleased) {
  renter_anim_->Loop(pleased ? "DFW_bq2" : "DFW_bq3");
  renter_motion_anim_->SetAnimation(0, pleased ? "DFW_bq2_tx" : "DFW_bq3_tx", false);
  SoundManager::PlaySound(pleased ? "UI/UI_settle_victory" : "UI/UI_settle_fail");
}

void BuildingMissionEndUI::ShowBaseBonus() {
  cur_reward_step_ = ShowRewardStep::BaseReward;
  const GlobalRow global = GlobalReps().GetByPK(1);
  const auto satisfied = global.BuildingMissionBaseSatisfy();
  // With no texts in the table there is nothing to draw from, and the dialog keeps its content.
  if (satisfied.size() > 0) {
    dialog_content_text_->SetContent(
        Tr(satisfied[Random::Range(0, static_cast<int>(satisfied.size()))]));
  }
  renter_motion_anim_->SetAnimation(0, "DFW_bq2_tx", false);
  pack_parent_->SetActive(is_act_mission_);
  single_reward_title_->SetContent(Tr("BuildingMissionEnd_Tip1"));
  // An activity mission pays its base in packs, an ordinary one in coins, renter experience and
  // diamonds, so one set of cells hides the other.
  if (is_act_mission_) {
    ShowCollectionPacks();
    single_reward_coin_->SetActive(false);
    base_renter_exp_->SetActive(false);
    base_diamond_->SetActive(false);
  } else {
    single_reward_coin_->SetActive(true);
    // The last value is the pay in hundredths of a minute, the same unit that SetCoinCell and the
    // total hand over.
    single_reward_coin_->Set(RewardType::Coin,
                             MissionCoins(cur_mission_cfg_.BaseReward(), Income()),
                             cur_mission_cfg_.BaseReward());
    base_renter_exp_->SetActive(cur_mission_cfg_.BaseRenterExp() > 0);
    base_renter_exp_->Set(RewardType::RenterExp, cur_mission_cfg_.BaseRenterExp(), 0);
    base_diamond_->SetActive(cur_mission_cfg_.BaseDiamond() > 0);
    base_diamond_->Set(RewardType::Diamond, cur_mission_cfg_.BaseDiamond(), 0);
  }
  SoundManager::PlaySound("UI/UI_settle_victory");
}

void BuildingMissionEndUI::ShowCollectionPacks() {
  const auto rewards = cur_mission_cfg_.ActBaseReward();
  for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
    // The cell in the layout takes the first pack; only further packs are cloned.
    const Ref<BonusEntity> cell =
        i == 0 ? Ref<BonusEntity>(pack_bonus_entity_) : Clone(pack_bonus_entity_, pack_parent_);
    cell->SetActive(true);
    cell->Set(static_cast<RewardType>(rewards[i].reward_type), rewards[i].reward_count, 0);
    pack_list_.push_back(cell);
  }
}

void BuildingMissionEndUI::ShowNextReward() {
  switch (cur_reward_step_) {
    case ShowRewardStep::BaseReward:
      // From here on each step shows a single coin cell. An activity mission had it hidden on the
      // base page, so it is switched on again along with clearing the base rewards.
      pack_parent_->SetActive(false);
      single_reward_coin_->SetActive(true);
      base_renter_exp_->SetActive(false);
      base_diamond_->SetActive(false);
      cur_reward_step_ = ShowRewardStep::AvoidReward;
      // The first dislike is shown by this same click at index 0; later clicks advance the index
      // before they show.
      cur_check_index_ = 0;
      ShowAvoidBonus();
      break;
    case ShowRewardStep::AvoidReward:
      ++cur_check_index_;
      ShowAvoidBonus();
      break;
    case ShowRewardStep::ExtraReward:
      ++cur_check_index_;
      ShowExtraBonus();
      break;
    // The total is worked out as soon as the likes run out and closes the window itself, so a
    // further click has nothing to do.
    case ShowRewardStep::TotalReward:
      break;
  }
}

void BuildingMissionEndUI::SetCoinCell(int hundredths, int units, bool met) {
  if (!met) {
    // An unmet need shows 0 coins, with -1 where a met one gives its hundredths of a minute.
    single_reward_coin_->Set(RewardType::Coin, 0, -1);
    return;
  }
  // With 50 hundredths and 3 pieces the tip is 0.5 * 3 * 100 = 150; at an income of 200 the cell
  // shows 0.5 * 200 * 3 = 300 coins.
  const int tip =
      static_cast<int>(static_cast<float>(hundredths) * 0.01f * static_cast<float>(units) * 100);
  single_reward_coin_->Set(RewardType::Coin, MissionCoins(hundredths, Income(), units), tip);
}

void BuildingMissionEndUI::SayLine(const std::vector<std::string>& lines,
                                   const FurnitureTagType& need, int count) {
  // Without a line for this form of need the previous text stays up.
  if (lines.empty()) return;
  const auto [tag, type] = GetFurnitureTagTypeName(need);
  const std::string line = lines[static_cast<size_t>(Random::Range(0, int(lines.size())))];
  // The texts' arguments go in as type, count, tag, which is not the order of the pair; the
  // table's lines depend on it.
  dialog_content_text_->SetContent(Tr(line, type, count, tag));
}

void BuildingMissionEndUI::ShowAvoidBonus() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  // Without a map there are no needs to judge, so the verdict runs straight through to the total.
  const auto [need, count] = map ? map->CheckTriggerAvoidFurniture(cur_check_index_)
                                 : std::pair<std::optional<FurnitureTagType>, int>{std::nullopt, 0};
  // Past the last dislike the same click goes on to the first like. A mission with neither reaches
  // its total in this one click.
  if (!need) {
    cur_reward_step_ = ShowRewardStep::ExtraReward;
    cur_check_index_ = 0;
    ShowExtraBonus();
    return;
  }
  single_reward_title_->SetContent(Tr("BuildingMissionEnd_Tip3"));
  const GlobalRow global = GlobalReps().GetByPK(1);
  const NeedForm form = FormOf(*need);
  const int extra =
      is_act_mission_ ? cur_mission_cfg_.ActExtraReward() : cur_mission_cfg_.ExtraReward();
  // A dislike is met when no standing piece matches it. That earns one unit whatever else is
  // placed, and a failure earns none but takes nothing away.
  const bool met = count <= 0;
  if (met) {
    ++total_extra_minute_;
    SayLine(Lines(global.BuildingMissionAvoidSuccess(), global.BuildingMissionAvoidSuccessType(),
                  global.BuildingMissionAvoidSuccessSingle(), form),
            *need, count);
  } else {
    SayLine(Lines(global.BuildingMissionAvoidFail(), global.BuildingMissionAvoidFailType(),
                  global.BuildingMissionAvoidFailSingle(), form),
            *need, count);
  }
  SetCoinCell(extra, 1, met);
  React(met);
}

void BuildingMissionEndUI::ShowExtraBonus() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  const auto [need, count] = map ? map->CheckTriggerExtraScoreFurniture(cur_check_index_)
                                 : std::pair<std::optional<FurnitureTagType>, int>{std::nullopt, 0};
  if (!need) {
    cur_reward_step_ = ShowRewardStep::TotalReward;
    ShowTotalBonus();
    return;
  }
  single_reward_title_->SetContent(Tr("BuildingMissionEnd_Tip2"));
  const GlobalRow global = GlobalReps().GetByPK(1);
  const NeedForm form = FormOf(*need);
  const int extra =
      is_act_mission_ ? cur_mission_cfg_.ActExtraReward() : cur_mission_cfg_.ExtraReward();
  const bool met = count > 0;
  if (met) {
    // Each matching piece earns a unit, unlike a dislike's single one: three pieces add 3 here and
    // make the cell below show three times the extra reward.
    total_extra_minute_ += count;
    SayLine(Lines(global.BuildingMissionExtraScoreSuccess(),
                  global.BuildingMissionExtraScoreSuccessType(),
                  global.BuildingMissionExtraScoreSuccessSingle(), form),
            *need, count);
  } else {
    SayLine(
        Lines(global.BuildingMissionExtraScoreFail(), global.BuildingMissionExtraScoreFailType(),
              global.BuildingMissionExtraScoreFailSingle(), form),
        *need, count);
  }
  SetCoinCell(extra, count, met);
  React(met);
}

// Adds up the whole verdict and pays it. The steps before only displayed their amounts; what they
// leave for this sum is total_extra_minute_.
void BuildingMissionEndUI::ShowTotalBonus() {
  std::vector<RewardInfo> rewards;
  float minutes = 0;
  if (is_act_mission_) {
    for (const CollectionReward& reward : cur_mission_cfg_.ActBaseReward()) {
      rewards.push_back({static_cast<RewardType>(reward.reward_type), reward.reward_count, 0});
    }
    minutes = static_cast<float>(cur_mission_cfg_.ActExtraReward()) * 0.01f *
              static_cast<float>(total_extra_minute_);
  } else {
    // With a base of 200, an extra of 50 and 4 units this is 0.5 * 4 + 2 = 4 minutes, or 400 coins
    // at an income of 100.
    minutes = static_cast<float>(cur_mission_cfg_.ExtraReward()) * 0.01f *
                  static_cast<float>(total_extra_minute_) +
              static_cast<float>(cur_mission_cfg_.BaseReward()) * 0.01f;
    // These belong to the ordinary base reward; an activity mission's base is the packs listed
    // above.
    total_renter_exp_ = cur_mission_cfg_.BaseRenterExp();
    total_diamond_ = cur_mission_cfg_.BaseDiamond();
  }
  // The minutes are summed before they are priced, so the fraction of a coin is cut once for the
  // whole total.
  const float coins = minutes * static_cast<float>(Income());
  if (coins > 0) {
    rewards.push_back({RewardType::Coin, static_cast<int>(coins), static_cast<int>(minutes * 100)});
  }
  if (total_renter_exp_ > 0) rewards.push_back({RewardType::RenterExp, total_renter_exp_, 0});
  if (total_diamond_ > 0) rewards.push_back({RewardType::Diamond, total_diamond_, 0});
  // Only a mission still being furnished is paid: a second verdict finds it partying.
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  // Must be tested before OnGetTotalReward, which starts the party and so moves the mission out of
  // Decoration. Without a map nothing is granted.
  if (!granted_ && map && map->CurMissionState() == MissionState::Decoration) {
    granted_ = true;
    RewardGainUI::Instance()
        ->Open(std::move(rewards), strActivityName)
        .SetConfig(true, false, false);
  }
  // Runs whether or not anything was paid, so a repeated verdict still closes its window.
  OnGetTotalReward();
}

void BuildingMissionEndUI::OnGetTotalReward() {
  CommonTipsUIPool::Instance()->ShowAtPos({0, 650}, Tr("CommonTip_BuildingMission"));
  if (const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance()) {
    BuildingMissionManager::Instance()->SetOneMissionBeginParty(map->BuildingSystemId());
    // Sent after the party has begun, so that the HUD reads the new state when it hears this.
    map->CountsChanged.Emit();
  }
  // Comes last, once the map and the manager have been told.
  DestroyObject();
}

}  // namespace doorstep
