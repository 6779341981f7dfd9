/*
 * Shows the shopkeepers in the book, in one block for each stage, once the prosperity level allows
 * it. RefreshPanel chooses between the lock text and the blocks, which are built once and then
 * kept. A block collects its stage's ids from the table and clones a cell for each; a cell draws
 * itself from its table row and from the player's record of that shopkeeper, and shows its locked
 * side if there is none. A tap hands the block's ids to the info panel.
 */
#include "rooms/collection/panels/leader_collection_view.h"

#include "city/landmarks/landmark_rules.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "core/sound/sound_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "rooms/collection/panels/collection_ui.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderCollectionItem);
REGISTER_COMPONENT(AreaLeaderCollectionItem);
REGISTER_COMPONENT(LeaderCollectionView);

namespace {

// Shopkeepers show in the book from this prosperity level.
constexpr int kUnlockLevel = 6;

// These words become part of the cells' object names, which Find compares with the guide's
// constant. Changing one breaks that match.
std::string_view StageName(ELeaderStage stage) {
  switch (stage) {
    case ELeaderStage::Best:
      return "Best";
    case ELeaderStage::Better:
      return "Better";
    case ELeaderStage::Normal:
      return "Normal";
    default:
      return "None";
  }
}

const LeaderInfo* Held(int leader_id) {
  const LeaderInfo* info = LeaderManager::Instance().GetModel<LeaderModel>()->GetLeader(leader_id);
  // A record at level 0 counts as not held, so callers have one test, for null, to tell the locked
  // side from the owned.
  return info && info->Level > 0 ? info : nullptr;
}

}  // namespace

// LeaderCollectionItem

void LeaderCollectionItem::OnCreate() {
  button_->OnClick(this, &LeaderCollectionItem::OnItemClick);
}

void LeaderCollectionItem::InitItem(int id, Ref<AreaLeaderCollectionItem> area,
                                    bool is_display_all_level) {
  m_is_display_all_level_ = is_display_all_level;
  // Fillers pass -1. All four parts are hidden, and neither the id nor the block is stored.
  if (id < 0) {
    unlock_state_->SetActive(false);
    lock_state_->SetActive(false);
    name_->SetActive(false);
    classify_->SetActive(false);
    return;
  }
  m_leader_id_ = id;
  m_area_ = area;
  // Comes before RefreshLeader, which gives up at once while mConfig is empty.
  InitUI(id);
  RefreshLeader();
}

void LeaderCollectionItem::RefreshLeader() {
  if (!mConfig) return;
  RefreshName();
  const LeaderInfo* held = Held(m_leader_id_);
  unlock_state_->SetActive(held);
  lock_state_->SetActive(!held);
  if (!held) {
    lock_classify_->SetSprite(
        LeaderCollectionSystem::GetClassifySpritePath(mConfig.Classify(), true));
    lock_body_icon_->SetSprite(GetLockBodySprite());
    // The locked side has its own class icon, set just above, so the one shared by the cell is
    // switched off.
    classify_->SetActive(false);
    return;
  }
  if (icon_) {
    icon_->SetSprite(GetBodySprite());
    // A Normal portrait is drawn at full size and a Better one at 0.8; for another stage the scale
    // the icon already has is written back unchanged.
    const float scale = mConfig.Stage() == ELeaderStage::Normal ? 1.0f
                        : mConfig.Stage() == ELeaderStage::Better
                            ? 0.8f
                            : icon_->GetObject().LocalScale().x;
    icon_->GetObject().SetLocalScale(scale);
  }
  // A shopkeeper assigned to no facility has 0 here and shows as idle.
  const bool idle = held->FacilityId == 0;
  RefreshStateText(idle);
  RefreshLevelStar(held->Level);
  classify_->SetActive(true);
  RefreshClassify(true);
}

void LeaderCollectionItem::RefreshStateText(bool is_not_work) {
  text_state_->SetContent(Tr(is_not_work ? "LeaderStateIdle" : "LeaderStateWorking"));
}

void LeaderCollectionItem::OnItemClick() {
  // A block that displays all levels is for looking at, so its cells do not open the info panel.
  if (m_leader_id_ < 0 || m_is_display_all_level_) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  // The block's ids go along so that the panel can step through the stage; the list is empty if
  // the block is gone.
  LeaderSoloInfoUI::OpenPanel(m_leader_id_,
                              m_area_ ? m_area_->AreaLeaderList() : std::vector<int>());
}

// AreaLeaderCollectionItem

void AreaLeaderCollectionItem::Init(ELeaderStage stage, bool is_display_all_level) {
  stage_ = stage;
  leader_collection_item_->SetActive(false);
  area_name_->SetContent(Tr(Concat("LeaderStageName", static_cast<int>(stage))));
  area_leader_list_.clear();
  for (const LeaderRow row : LeaderReps()) {
    if (row.Stage() != stage) continue;
    area_leader_list_.push_back(row.Id());
  }
  // The stage's shopkeepers show newest first; the panel's arrows keep the table's order.
  for (auto it = area_leader_list_.rbegin(); it != area_leader_list_.rend(); ++it) {
    const Ref<Object> cell = Clone(*leader_collection_item_, leader_collection_item_root_);
    // Gives names such as Better_101, by which Find later picks the cell.
    cell->SetName(Concat(StageName(stage), "_", *it));
    cell->SetActive(true);
    const Ref<LeaderCollectionItem> item = cell->Get<LeaderCollectionItem>();
    // The cell keeps the block and asks it for the ids at the tap, so the panel gets them in the
    // table's order even though the cells are made in reverse: ids 101, 102, 103 show as 103, 102,
    // 101.
    item->InitItem(*it, this, is_display_all_level);
    leader_item_list_.push_back(item);
  }
  const int fillers = CollectionFillerCells(static_cast<int>(area_leader_list_.size()), *columns_);
  for (int i = 0; i < fillers; ++i) {
    const Ref<Object> cell = Clone(*leader_collection_item_, leader_collection_item_root_);
    cell->SetName(Concat(StageName(stage), "_Empty"));
    cell->SetActive(true);
    // Fillers are left out of leader_item_list_, so neither a refresh nor a search by name reaches
    // them.
    cell->Get<LeaderCollectionItem>()->InitItem(-1, this, is_display_all_level);
  }
}

void AreaLeaderCollectionItem::RefreshLeaderUI(int leader_id) {
  for (const Ref<LeaderCollectionItem>& item : leader_item_list_) {
    // Stops at the first match, as Init makes one cell for each table row of the stage.
    if (item->LeaderId() == leader_id) return item->RefreshLeader();
  }
}

Ref<LeaderCollectionItem> AreaLeaderCollectionItem::Find(std::string_view name) const {
  for (const Ref<LeaderCollectionItem>& item : leader_item_list_) {
    if (item->GetObject().Name() == name) return item;
  }
  return nullptr;
}

// LeaderCollectionView

void LeaderCollectionView::InitPanel(Ref<CollectionUI> collection_ui, bool is_refresh_panel,
                                     bool is_display_all_level) {
  m_parent_script_ = collection_ui;
  area_leader_collection_item_->SetActive(false);
  area_leader_collection_small_item_->SetActive(false);
  // When the book opens on another tab, the blocks are not built yet; the tab's change handler
  // calls RefreshPanel when the player gets there.
  if (is_refresh_panel) RefreshPanel(is_display_all_level);
}

void LeaderCollectionView::RefreshPanel(bool is_display_all_level) {
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  // A missing manager is treated like a level that is too low. At level 5 the lock text shows, and
  // from 6 on the blocks do.
  if (!prosperity || prosperity->CurProsperityLevel() < kUnlockLevel) return ShowUnlockContent();
  // Needed when the page was seen locked before and the level has been reached since.
  lock_content_->SetActive(false);
  // Blocks already made are kept as they stand: this call does not redraw their cells, and a
  // different is_display_all_level has no effect on them.
  if (!leader_collection_item_list_.empty()) return;
  for (const ELeaderStage stage :
       {ELeaderStage::Best, ELeaderStage::Better, ELeaderStage::Normal}) {
    RefreshLeaderArea(stage, is_display_all_level);
  }
}

void LeaderCollectionView::ShowUnlockContent() {
  lock_content_->SetActive(true);
  lock_text_->SetContent(Tr("Common_Prosperity_Lock", kUnlockLevel));
}

void LeaderCollectionView::RefreshLeaderArea(ELeaderStage stage, bool is_display_all_level) {
  if (stage == ELeaderStage::None) return;
  // Best has a model of its own, while Better and Normal share the small one.
  const Ref<Object>& model = stage == ELeaderStage::Best ? area_leader_collection_item_
                                                         : area_leader_collection_small_item_;
  const Ref<Object> block = Clone(*model, area_leader_collection_root_);
  // The model's name is part of the block's name, so blocks can be told apart by both model and
  // stage.
  block->SetName(Concat(model->Name(), "_", StageName(stage)));
  block->SetActive(true);
  const Ref<AreaLeaderCollectionItem> item = block->Get<AreaLeaderCollectionItem>();
  item->Init(stage, is_display_all_level);
  leader_collection_item_list_.push_back(item);
}

void LeaderCollectionView::ClickLeader(std::string_view name) const {
  for (const Ref<AreaLeaderCollectionItem>& block : leader_collection_item_list_) {
    // The blocks are searched in the order they were built and the first match takes the tap. If
    // the page is still locked or not yet built, there are no blocks and the call does nothing.
    if (const Ref<LeaderCollectionItem> cell = block->Find(name)) return cell->OnItemClick();
  }
}

}  // namespace doorstep
