#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/routine.h"
#include "ui/framework/float_canvas.h"
#include "ui/lists/flip_page_circular_scroll_view.h"

namespace doorstep {

class BuildingSystemRoomInfoItem;
class HoldButton;
class ParticleSystem;
class SkeletonGraphic;
class Text;

// Where the landlord decorates: a page for each commission he is furnishing or partying in, one for
// each room of his house, then an empty card. A commission's map or a room he owns can be entered;
// a room he can afford, bought, after which he signs its deed by holding a fingerprint and the new
// room loads.
class ChangeBuildingSystemRoomUI final
    : public ABaseSingletonFloatCanvas<ChangeBuildingSystemRoomUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChangeBuildingSystemRoomUI"};
  // The deed's number is this followed by the room's id.
  static constexpr std::string_view kDeedPrefix = "ORVDC000";

  void Init();
  void RefreshDecorationNumAndDaimondNum();
  void ShowBuyUI(int landlord_id);
  void CloseUI() { Close(); }
  void RefreshButtonState();
  void OnPreButtonClick() { TurnTo(current_scene_node_ - 1); }
  void OnNextButtonClick() { TurnTo(current_scene_node_ + 1); }
  void OnAddDecorationCoinBtnClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;
  bool ShowsContract() const;
  // The ids of the pages: commissions, rooms, and -1 for the empty card.
  const std::vector<int>& ShowList() const { return show_list_; }
  int CurrentPage() const { return current_scene_node_; }

  void OnBeginPressFinger();
  void OnCancelPressFinger();
  void OnSuccessPressFingerprints();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void TurnTo(int page);
  void RefreshItemCallback(BuildingSystemRoomInfoItem& cell, int index);
  void RefreshItemIndexCallback(int index);
  void state_Complete(const std::string& animation);
  void state_Event(const std::string& event);
  Routine EnterNewScene(int landlord_id);

  Child<FlipPageCircularScrollView> flip_scroll_view_{this, "FlipScrollView"};
  Child<Button> pre_button_{this, "PreButton"};
  Child<Button> next_button_{this, "NextButton"};
  Child<Text> decoration_num_{this, "DecorationNum"};
  Child<Text> daimond_num_{this, "DaimondNum"};
  Child<Object> room_info_go_{this, "RoomInfoGo"};
  Child<Object> buy_go_{this, "BuyGo"};
  Child<HoldButton> press_area_{this, "PressArea"};
  Child<SkeletonGraphic> contract_ani_{this, "ContractAni"};
  Child<SkeletonGraphic> finger_ani_{this, "FingerAni"};
  Child<Text> buy_num_{this, "BuyNum"};
  Child<Text> buy_time_{this, "BuyTime"};
  Child<Text> buy_square_meters_{this, "BuySquareMeters"};
  Child<Text> buy_address_{this, "BuyAddress"};
  Child<Object> buy_tips_{this, "BuyTips"};
  Child<Text> bone_tips_{this, "BoneTips"};
  Child<ParticleSystem> effect_{this, "Effect"};

  int current_scene_node_ = 0;
  int max_scene_node_ = 0;
  int buying_id_ = 0;
  std::vector<int> show_list_;
  AudioInstance sound_;
};

}  // namespace doorstep
