/*
 * Runs the district pager. Init fills the pages and jumps to one; when the scroll view reports a
 * page, the callback sets current_scene_node_ and refreshes the buttons. Turn only asks for a move
 * and leaves that bookkeeping to the callback.
 */
#include "scenes/change_scene_ui.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "save/values/game.h"
#include "scenes/scene_info_item.h"
#include "tables/big_scene.h"

namespace doorstep {

REGISTER_COMPONENT(ChangeSceneUI);

void ChangeSceneUI::OnCreate() {
  pre_button_->OnClick(this, &ChangeSceneUI::OnPreButtonClick);
  next_button_->OnClick(this, &ChangeSceneUI::OnNextButtonClick);
}

void ChangeSceneUI::Init(int scene_id) {
  // The districts are numbered from 1 with no gaps.
  flip_scroll_view_->Init<SceneInfoItem>(
      [](SceneInfoItem& cell, int page) { cell.InitItem(page + 1); });
  flip_scroll_view_->func_on_click_call_back = [this](int page) {
    current_scene_node_ = page;
    RefreshButtonState();
  };
  max_scene_node_ = BigSceneReps().Count();
  flip_scroll_view_->ShowList(max_scene_node_);
  // Resolved before the clamp below, which would otherwise turn -1 into district 1.
  if (scene_id == kCurrentScene) scene_id = GameDataManager::CurrentSceneID();
  flip_scroll_view_->SetToPageIndex(std::clamp(scene_id, 1, max_scene_node_) - 1, true);
  PlayClickSound();
}

void ChangeSceneUI::Turn(int pages) {
  flip_scroll_view_->SetToPageIndex(
      std::clamp(current_scene_node_ + pages, 0, max_scene_node_ - 1));
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void ChangeSceneUI::RefreshButtonState() {
  pre_button_->SetActive(current_scene_node_ > 0);
  next_button_->SetActive(current_scene_node_ + 1 < max_scene_node_);
  bool for_sale_further = false;
  // On page 0 of 4 this checks pages 1 to 3, which are districts 2 to 4. A district behind the
  // current page does not light the dot.
  for (int page = current_scene_node_ + 1; page < max_scene_node_; ++page) {
    for_sale_further |= IsDistrictForSale(page + 1);
  }
  next_red_dot_->SetActive(for_sale_further);
}

}  // namespace doorstep
