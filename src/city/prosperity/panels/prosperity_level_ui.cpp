/*
 * Shows one page per level in the list from ProsperityPageLevels, opening on the last, with arrows
 * to step between them. Turn only asks the scroll view to move; the view's callback records the
 * page in view and refreshes the arrows. Init fills the level list before ShowList, because pages
 * look their level up in it by index.
 */
#include "city/prosperity/panels/prosperity_level_ui.h"

#include <algorithm>

#include "city/prosperity/panels/prosperity_level_page.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "city/prosperity/prosperity_unlocks.h"
#include "core/framework/hud_buttons.h"
#include "core/sound/sound_manager.h"
#include "tables/prosperity_level.h"

namespace doorstep {

DOORSTEP_HUD_BUTTON(Level, "Level", [] { ProsperityLevelUI::Instance()->Init(); });

REGISTER_COMPONENT(ProsperityLevelUI);

void ProsperityLevelUI::OnCreate() {
  previous_->OnClick(this, [this] { Turn(-1); });
  next_->OnClick(this, [this] { Turn(+1); });
}

void ProsperityLevelUI::Init() {
  pages_->Init<ProsperityLevelPage>(
      [this](ProsperityLevelPage& page, int index) { page.Init(page_levels_.at(index)); });
  pages_->func_on_click_call_back = [this](int index) {
    cur_page_index_ = index;
    RefreshButtonState();
  };
  page_levels_ = ProsperityPageLevels(ProsperityLevelManager::Instance()->CurProsperityLevel(),
                                      ProsperityLevelReps().Count());
  page_count_ = static_cast<int>(page_levels_.size());
  pages_->ShowList(page_count_);
  pages_->SetToPageIndex(page_count_ - 1, true);
  PlayClickSound();
}

void ProsperityLevelUI::Turn(int pages) {
  pages_->SetToPageIndex(std::clamp(cur_page_index_ + pages, 0, page_count_ - 1));
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void ProsperityLevelUI::RefreshButtonState() {
  previous_->SetActive(cur_page_index_ > 0);
  // With three pages, index 2 fails 2 + 1 < 3 and hides this arrow.
  next_->SetActive(cur_page_index_ + 1 < page_count_);
}

}  // namespace doorstep
