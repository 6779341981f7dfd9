/*
 * Shows one landmark and carries out its placing and taking down. Init stores the list that the
 * arrows go round and calls RefreshUI, which loads the table row and redraws the panel from it;
 * Browse calls RefreshUI again with a neighbour's id. The place and take-down handlers work on the
 * id and row that RefreshUI stored, so it has to run before them. They test ownership again and
 * ask the player first, except when a free slot in the current scene is filled.
 */
#include "city/landmarks/panels/land_mark_info_ui.h"

#include <algorithm>

#include "city/landmarks/land_mark_manager.h"
#include "city/landmarks/landmark_rules.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "platform/base/format.h"
#include "rooms/collection/panels/collection_ui.h"
#include "save/scene/landmarks.h"
#include "save/values/game.h"
#include "tables/big_scene.h"
#include "tables/scene.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(LandMarkInfoUI);

namespace {

// Copies the zone's steps into the vector that LandMarkNeedExp takes. A missing zone gives an
// empty one, and the stars asked for then read 0.
std::vector<RenterExpRewardStep> ThresholdsOf(const SceneRow& zone) {
  std::vector<RenterExpRewardStep> steps;
  if (zone) {
    for (const RenterExpRewardStep& step : zone.RenterExpReward()) steps.push_back(step);
  }
  return steps;
}

std::string Green(int coins) {
  return Concat("<color=#58AF0F>", ToString(coins, "N0"), "</color>");
}

void Ask(std::string text, std::function<void(bool)> on_answer) {
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::ConfirmCancel, Tr("Login_Title"), text,
                                      Tr("Common_Comfirm"), Tr("Common_Cancel"),
                                      std::move(on_answer));
}

}  // namespace

void LandMarkInfoUI::OnCreate() {
  place_btn_->OnClick(this, &LandMarkInfoUI::OnPlaceButtonClick);
  cancel_place_btn_->OnClick(this, &LandMarkInfoUI::OnCancelPlaceButtonClick);
  pre_btn_->OnClick(this, &LandMarkInfoUI::OnPreBtnClick);
  next_btn_->OnClick(this, &LandMarkInfoUI::OnNextBtnClick);
  coin_part_obj_->SetActive(false);
  pre_btn_->SetActive(false);
  next_btn_->SetActive(false);
}

void LandMarkInfoUI::Init(int land_mark_id, std::vector<int> zone_land_marks) {
  // The amount sent with the event is ignored; RefreshCoinText reads the balance from the session,
  // so both ways of calling it show the same figure.
  Wallet::Instance().coin_changed.Add(this, [this](int) { RefreshCoinText(); });
  coin_part_obj_->SetActive(false);
  // Stored before RefreshUI, which decides from this list whether the arrows show.
  area_land_mark_item_list_ = std::move(zone_land_marks);
  RefreshUI(land_mark_id);
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Also tests the row, so a handler that has passed this check may read land_mark_cfg_.
bool LandMarkInfoUI::Owned() const {
  return land_mark_cfg_ && LandMarkManager::Instance().bHaveOneLandMark(land_mark_id_);
}

void LandMarkInfoUI::RefreshUI(int land_mark_id) {
  land_mark_id_ = land_mark_id;
  land_mark_cfg_ = FindLandMark(land_mark_id);
  // An id without a row leaves the texts and pictures as they were. Owned() is false from then on,
  // so the place and take-down buttons do nothing.
  if (!land_mark_cfg_) return;
  const bool owned = Owned();
  const bool placed = LandMarkManager::IsLandMarkPlaced(land_mark_id);
  place_btn_->SetActive(!placed);
  cancel_place_btn_->SetActive(placed);
  un_lock_go_->SetActive(owned);
  lock_go_->SetActive(!owned);
  land_mark_name_->SetContent(Tr(land_mark_cfg_.Name()));
  un_lock_land_mark_image_->SetSprite(LandMarkManager::GetLandMarkIconSprite(land_mark_id, true));
  lock_land_mark_image_->SetSprite(LandMarkManager::GetLandMarkIconSprite(land_mark_id, false));
  un_lock_land_mark_image_->SetActive(owned);

  const BigSceneRow district = BigSceneReps().GetByPK(land_mark_cfg_.BelongSceneId());
  const SceneRow zone = SceneReps().GetByPK(land_mark_cfg_.BelongZoneId());
  const std::string scene_name = district ? Tr(district.SceneName()) : "";
  const std::string zone_name = zone ? Tr(zone.ZoneBuildingName()) : "";
  const int need = LandMarkNeedExp(land_mark_id, ThresholdsOf(zone));
  land_mark_condition_text_->SetContent(Tr("LandMark_GetFormat", zone_name, need));
  location_text_->SetContent(Tr("LandMark_LocationTip", scene_name, zone_name));
  addition_info1_->SetContent(Tr("LandMark_Info", ToString(land_mark_cfg_.AdditionCoin(), "N0")));
  addition_info2_->SetContent(Tr("LandMark_Info1", ToString(land_mark_cfg_.Capacity(), "N0")));
  // A list of one still shows the arrows; both lead back to the same landmark.
  pre_btn_->SetActive(!area_land_mark_item_list_.empty());
  next_btn_->SetActive(!area_land_mark_item_list_.empty());
}

void LandMarkInfoUI::RefreshCoinText() {
  if (!coin_num_text_) return;
  const Ref<GameManager> session = GameManager::Instance();
  coin_num_text_->SetContent(ToString(session ? session->GetCoin() : 0.0f, "N0"));
}

void LandMarkInfoUI::Browse(int step) {
  const auto& list = area_land_mark_item_list_;
  if (list.empty()) return;
  // An id that is not in the list counts as the first position.
  int at = 0;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i] == land_mark_id_) at = i;
  }
  const int count = static_cast<int>(list.size());
  // The remainder of a negative number is negative in C++, hence the second step: from position 0
  // of 3, a step of -1 gives -1, then 2, the last landmark.
  RefreshUI(list[((at + step) % count + count) % count]);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void LandMarkInfoUI::OnPlaceButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  // Only one that the player owns is placed; the button is inside the owned part.
  if (!Owned()) return;
  const int scene_id = land_mark_cfg_.BelongSceneId();
  const int slot_id = land_mark_cfg_.BelongSlotId();
  const auto on_answer = [this](bool confirmed) {
    if (confirmed) ConfirmPlaceLandMark();
  };
  // A slot already in use asks first and names the coins held there. A free slot in the current
  // scene is filled at once, and one in another scene asks with a different text.
  if (CommonSceneData::GetLandMarkSlotBuildInfo(scene_id, slot_id) > 0) {
    return Ask(Tr("LandMark_Tip4", Green(CommonSceneData::GetLandMarkCoin(scene_id, slot_id))),
               on_answer);
  }
  if (scene_id == GameDataManager::CurrentSceneID()) return ConfirmPlaceLandMark();
  Ask(Tr("LandMark_Tip5"), on_answer);
}

void LandMarkInfoUI::ConfirmPlaceLandMark() {
  // Tested again because the answer comes some time after the click.
  if (!Owned()) return;
  LandMarkManager::Instance().PlaceOneLandMark(land_mark_id_);
  if (!CollectionUI::InstanceIsNull()) CollectionUI::Instance()->Close();
  Close();
}

void LandMarkInfoUI::OnCancelPlaceButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (!Owned()) return;
  // Read once before the question and captured by value, so the answer is judged by the amount the
  // player was shown. The cast drops fractions: a pool of 0.6 counts as 0 and the counter stays
  // hidden.
  const int coins = static_cast<int>(LandMarkManager::GetLandMarkCollectionCoin(land_mark_id_));
  coin_part_obj_->SetActive(coins > 0);
  RefreshCoinText();
  Ask(Tr("LandMark_Tip3", Green(coins)), [this, coins](bool confirmed) {
    if (!confirmed) return coin_part_obj_->SetActive(false);
    LandMarkManager::Instance().CancelPlaceOneLandMark(land_mark_id_);
    if (coins <= 0) return RefreshUI(land_mark_id_);
    cancel_place_btn_->SetActive(false);
    // The pool flies in; the counter beside the buttons shows it land.
    RefreshCoinText();
    RefreshUI(land_mark_id_);
  });
}

}  // namespace doorstep
