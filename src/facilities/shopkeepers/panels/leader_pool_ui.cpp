/*
 * Builds the list of shopkeepers grouped by stage, with each one's rate and a mark if it is held.
 * LeaderPoolUI clones one AreaLeaderPoolItem per stage, and each area scans the shopkeeper table
 * and clones a LeaderPoolItem for every row of its stage. Both levels get their percentage from
 * LeaderStageRate, so heading and cells agree. A tap on a cell opens that shopkeeper's information
 * panel.
 */
#include "facilities/shopkeepers/panels/leader_pool_ui.h"

#include "core/sound/sound_manager.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "tables/global.h"
#include "tables/leader.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderPoolItem);
REGISTER_COMPONENT(AreaLeaderPoolItem);
REGISTER_COMPONENT(LeaderPoolUI);

namespace {

// Rates by stage - 1, as the draw's stage colours.
constexpr std::string_view kRateColors[] = {"#4E8F2E", "#2F6FB5", "#C4861F"};

}  // namespace

// Reads the list in Global row 1 at stage - 1, so stage 2 takes entry 1. A missing row, None or a
// stage beyond the list gives 0 instead of reading out of range.
int LeaderStageRate(ELeaderStage stage) {
  const GlobalRow global = GlobalReps().GetByPK(1);
  const int index = static_cast<int>(stage) - 1;
  if (!global || index < 0 || index >= static_cast<int>(global.LeaderProbability().size()))
    return 0;
  return global.LeaderProbability()[index];
}

void LeaderPoolItem::InitItem(int id, Ref<AreaLeaderPoolItem> area) {
  if (id <= 0) return;
  // Set before Refresh, which looks up the held level by this id.
  mLeaderId = id;
  mArea = area;
  InitUI(id);
  Refresh();
}

void LeaderPoolItem::OnCreate() { button_->OnClick(this, &LeaderPoolItem::OnItemClick); }

void LeaderPoolItem::OnItemClick() {
  if (mLeaderId <= 0) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  LeaderSoloInfoUI::OpenPanel(mLeaderId);
}

void LeaderPoolItem::Refresh() {
  if (!mConfig) return;
  if (icon_) icon_->SetSprite(GetBodySprite());
  RefreshName();
  const LeaderInfo* held = LeaderManager::Instance().GetModel<LeaderModel>()->GetLeader(mLeaderId);
  // Being in the model is not enough: an entry at level 0 gets no mark.
  got_->SetActive(held && held->Level > 0);
  const int stage = static_cast<int>(mConfig.Stage()) - 1;
  rate_->SetRich(true);
  rate_->SetContent(Format("<color={0}>{1}%</color>",
                           stage >= 0 && stage < 3 ? kRateColors[stage] : "#7B7161",
                           LeaderStageRate(mConfig.Stage())));
  // The list comes from configuration and may be shorter than the stages; the card then keeps its
  // background.
  const std::vector<std::string>& bases = GetLeaderConfig().BaseSprites;
  if (card_bg_ && stage >= 0 && stage < static_cast<int>(bases.size())) {
    card_bg_->SetSprite(bases[stage]);
  }
  RefreshStage(mConfig.Stage());
  RefreshClassify(true);
}

void AreaLeaderPoolItem::Init(ELeaderStage stage) {
  stage_ = stage;
  area_leader_list_.clear();
  leader_pool_item_->SetActive(false);
  const int index = static_cast<int>(stage) - 1;
  // These colours have no leading #, so the format string adds it, whereas kRateColors carry their
  // own.
  const std::vector<std::string>& colours = *name_colors_;
  area_name_for_pool_->SetRich(true);
  area_name_for_pool_->SetContent(
      Format("<color=#{1}>【{0}】</color>", Tr(Concat("LeaderStageName", static_cast<int>(stage))),
             index >= 0 && index < static_cast<int>(colours.size()) ? colours[index] : "5B4636"));
  rate_text_for_pool_->SetContent(Tr("LeaderGetRate", LeaderStageRate(stage)));
  for (const LeaderRow row : LeaderReps()) {
    if (row.Stage() != stage) continue;
    const Ref<Object> cell = Clone(leader_pool_item_, leader_pool_item_root_);
    cell->SetName(Concat(static_cast<int>(stage), "_", row.Id()));
    cell->SetActive(true);
    // The clone is filled only after it is active, and the area passes itself as the owner.
    cell->Get<LeaderPoolItem>()->InitItem(row.Id(), this);
    area_leader_list_.push_back(row.Id());
  }
}

void LeaderPoolUI::OpenUI() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (const Ref<LeaderPoolUI> panel = Instance()) panel->RefreshPanel();
}

void LeaderPoolUI::RefreshPanel() {
  // The areas are cloned once per panel; without this flag a second call would append all three
  // again.
  if (is_built_) return;
  is_built_ = true;
  area_leader_pool_item_->SetActive(false);
  // Listed from the rarest down, and the clones keep this order.
  for (const ELeaderStage stage :
       {ELeaderStage::Best, ELeaderStage::Better, ELeaderStage::Normal}) {
    RefreshLeaderArea(stage);
  }
}

void LeaderPoolUI::RefreshLeaderArea(ELeaderStage stage) {
  if (stage == ELeaderStage::None) return;
  const Ref<Object> block = Clone(area_leader_pool_item_, area_leader_pool_root_);
  block->SetName(Concat("AreaLeaderPoolItem_", static_cast<int>(stage)));
  block->SetActive(true);
  block->Get<AreaLeaderPoolItem>()->Init(stage);
}

}  // namespace doorstep
