/*
 * Reads the record of the current level, clones a cell for each ordinary unlock and gives each
 * special one a page in a flip view. Init also settles two guide flags from that record, and they
 * take effect only when the panel is closed. The view's callback keeps the index of the page in
 * view, which the arrows and the share lookup read.
 */
#include "city/prosperity/panels/prosperity_level_upgrade_ui.h"

#include <algorithm>

#include "city/prosperity/panels/prosperity_level_items.h"
#include "city/prosperity/panels/share_level_upgrade_ui.h"
#include "city/prosperity/prosperity_events.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/scene/template.h"
#include "save/values/game.h"

namespace doorstep {

REGISTER_COMPONENT(ProsperityLevelUpgradeUI);

namespace {

constexpr int kSecondZone = 2;

}  // namespace

void ProsperityLevelUpgradeUI::OnCreate() {
  previous_->OnClick(this, [this] { Turn(-1); });
  next_->OnClick(this, [this] { Turn(+1); });
  share_->OnClick(this, [this] { OnShareClick(); });
}

void ProsperityLevelUpgradeUI::Init() {
  pages_->Init<SpecialProsperityLevelItem>([this](SpecialProsperityLevelItem& item, int index) {
    const ProsperityUnlock& unlock = special_pages_.at(index);
    item.InitItem(unlock.id, unlock.type, false, 1);
  });
  pages_->func_on_click_call_back = [this](int index) {
    cur_page_index_ = index;
    RefreshButtonState();
  };
  normal_model_->SetActive(false);
  Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  const int level = prosperity->CurProsperityLevel();
  // Without a record nothing is added, no title is set and the guide flags keep their values.
  if (const ProsperityLevelInfo* info = prosperity->GetProsperityLevelInfo(level)) {
    level_ = level;
    title_->SetContent(Tr("ProsperityLevelUpgradeUI_Title", level));
    for (const ProsperityUnlock& unlock : NormalUnlocksOf(*info)) {
      Ref<NormalProsperityLevelItem> item =
          Clone(normal_model_, normal_model_->GetObject().Parent());
      // The model was switched off above, so its copy is switched on here.
      item->SetActive(true);
      item->InitItem(unlock.id, unlock.type, false, 1, false);
      ++normal_count_;
    }
    special_pages_ = SpecialUnlocksOf(*info);
    // The tutorial is played in the first district.
    lock_zone_guide_ =
        info->new_zone_id == kSecondZone && GameDataManager::CurrentSceneID() == FirstDistrictId();
    lock_zone_guide_build_system_ =
        std::ranges::find(info->new_system_type_list, ESystemType::BuildingSystem) !=
        info->new_system_type_list.end();
  }
  special_part_->SetActive(!special_pages_.empty());
  normal_part_->SetActive(normal_count_ > 0);
  page_count_ = static_cast<int>(special_pages_.size());
  pages_->ShowList(page_count_);
  // Called directly as well, so the arrows do not depend on ShowList calling back; with no pages,
  // 0 < -1 fails and the next arrow is hidden.
  RefreshButtonState();
  SoundManager::PlaySound("UI/UI_prosperity_upgrade");
}

void ProsperityLevelUpgradeUI::Turn(int pages) {
  // std::clamp needs its low bound no higher than its high one, and with no pages the bounds would
  // be 0 and -1.
  if (page_count_ == 0) return;
  pages_->SetToPageIndex(std::clamp(cur_page_index_ + pages, 0, page_count_ - 1));
}

void ProsperityLevelUpgradeUI::RefreshButtonState() {
  previous_->SetActive(cur_page_index_ > 0);
  next_->SetActive(cur_page_index_ < page_count_ - 1);
  // The level-up offers none of its shares: the postcard is opened only from elsewhere.
  share_->SetActive(false);
}

// The page in view is what a share shows, if it is a district, a zone, the decoration editor or a
// landlord's room.
std::optional<ShareLevelUpgradeUI::Share> ProsperityLevelUpgradeUI::CurrentShare() const {
  // The index starts at 0 even with no pages, so it is checked against the count before
  // special_pages_ is read.
  if (cur_page_index_ < 0 || cur_page_index_ >= page_count_) return std::nullopt;
  return ShareLevelUpgradeUI::ShareOf(special_pages_[cur_page_index_]);
}

void ProsperityLevelUpgradeUI::OnShareClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (const auto share = CurrentShare()) {
    ShareLevelUpgradeUI::Instance()->OpenUI(share->source, share->id, level_);
  }
}

void ProsperityLevelUpgradeUI::OnCloseButtonClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
  // Both flags can hold at once, and then the zone lock is set before the building system one.
  if (lock_zone_guide_) GameManager::Instance()->SetGuideLockZone(true);
  if (lock_zone_guide_build_system_) {
    ProsperityEvents::HouseOpened().Emit();
    GameManager::Instance()->SetGuideLock_BuildSystem(true);
  }
}

}  // namespace doorstep
