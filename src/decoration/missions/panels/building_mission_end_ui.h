#pragma once

#include <string>
#include <vector>

#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "tables/building_mission.h"
#include "ui/framework/panel.h"

namespace doorstep {

class BonusEntity;
struct FurnitureTagType;

// The client's verdict on a furnished map, a step at a time: the base pay, then each dislike the
// room avoids or not, then each like it meets, each with the client's line and what it adds; the
// total is granted at the end, and the mission's party begins.
class BuildingMissionEndUI final : public ABaseSingletonFloatCanvas<BuildingMissionEndUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissionEndUI"};
  static constexpr std::string_view strActivityName = "BuildingMission";

  enum class ShowRewardStep { BaseReward, AvoidReward, ExtraReward, TotalReward };

  void OpenUI(const BuildingMissionRow& cfg, bool is_act);
  // The continue button.
  void ShowNextReward();

  ShowRewardStep CurRewardStep() const { return cur_reward_step_; }
  int TotalExtraMinute() const { return total_extra_minute_; }

 private:
  void OnCreate() override;
  void ShowBaseBonus();
  void ShowCollectionPacks();
  void ShowAvoidBonus();
  void ShowExtraBonus();
  void ShowTotalBonus();
  void OnGetTotalReward();
  // The client's line: a random text of the list, with the need's names and the count.
  void SayLine(const std::vector<std::string>& lines, const FurnitureTagType& need, int count);
  void SetCoinCell(int hundredths, int units, bool met);
  void ShowRenterAnimation(int client);
  void React(bool pleased);

  Child<SkeletonGraphic> renter_anim_{this, "RenterAnim"};
  // Hearts or a rain cloud over the figure, played once at each step.
  Child<SkeletonGraphic> renter_motion_anim_{this, "RenterMotionAnim"};
  Child<Text> renter_name_{this, "RenterName"};
  Child<Text> dialog_content_text_{this, "DialogContent"};
  Child<Object> pack_parent_{this, "Packs"};
  Child<BonusEntity> pack_bonus_entity_{this, "Packs/BonusEntity"};
  Child<Text> single_reward_title_{this, "SingleRewardTitle"};
  Child<BonusEntity> single_reward_coin_{this, "Cells/Coin"};
  Child<BonusEntity> base_renter_exp_{this, "Cells/RenterExp"};
  Child<BonusEntity> base_diamond_{this, "Cells/Diamond"};

  BuildingMissionRow cur_mission_cfg_;
  ShowRewardStep cur_reward_step_ = ShowRewardStep::BaseReward;
  int cur_check_index_ = 0;
  int total_extra_minute_ = 0;
  int total_renter_exp_ = 0;
  int total_diamond_ = 0;
  bool is_act_mission_ = false;
  bool granted_ = false;
  std::vector<Ref<BonusEntity>> pack_list_;
};

// The names of a like or a dislike: (its tag's, its type's), each empty when it names none.
std::pair<std::string, std::string> GetFurnitureTagTypeName(const FurnitureTagType& need);

}  // namespace doorstep
