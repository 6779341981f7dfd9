/*
 * Fills the draw history with one line per record kept by the lottery model. OpenUI rebuilds the
 * list on each opening, so draws made since the last one appear. Each line looks its shopkeeper up
 * in the table for the name, stage background and head icon, while the time and counts come from
 * the record.
 */
#include "facilities/shopkeepers/panels/leader_record_ui.h"

#include "core/sound/sound_manager.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "tables/leader.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderRecordUnitUI);
REGISTER_COMPONENT(LeaderRecordUI);

void LeaderRecordUnitUI::RefreshPanel(const LeaderRecordInfo& info) {
  const LeaderRow row = FindLeaderRow(info.Id);
  // A record whose id no longer has a row leaves its line with the template's contents.
  if (!row) return;
  name_->SetContent(Tr(row.Name()));
  time_->SetContent(info.T);
  chip_count_->SetContent(Concat("x", info.C1));
  coin_count_->SetContent(Concat("x", info.C2));
  const std::vector<std::string>& chips = GetLeaderConfig().BgSmallSprites;
  const int stage = static_cast<int>(row.Stage()) - 1;
  if (stage >= 0 && stage < static_cast<int>(chips.size())) leader_bg_->SetSprite(chips[stage]);
  leader_icon_->SetSprite(Concat("Common/LeaderHeadIcon/", row.HeadIconName()));
}

void LeaderRecordUI::OpenUI() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (const Ref<LeaderRecordUI> panel = Instance()) panel->InitUI();
}

void LeaderRecordUI::InitUI() {
  // Old lines go first, otherwise each opening would add the whole history again.
  unit_parent_->DestroyChildren();
  unit_template_->SetActive(false);
  const std::vector<LeaderRecordInfo>& records =
      LeaderManager::Instance().GetModel<LeaderLotteryModel>()->LeaderRecords();
  // Walked from the back because the newest record is stored last.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    const Ref<Object> line = Clone(unit_template_, unit_parent_);
    line->SetActive(true);
    line->Get<LeaderRecordUnitUI>()->RefreshPanel(*record);
  }
  no_record_->SetActive(records.empty());
}

}  // namespace doorstep
