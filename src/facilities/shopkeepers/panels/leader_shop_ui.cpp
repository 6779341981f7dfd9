/*
 * Draws the shop as a list of cells cloned from a hidden template, one for each index below the
 * row count of the shop table. A cell's position plus one is its row's primary key, so the list
 * order and the table ids have to agree. A press goes from the cell to a confirm dialog and then
 * to the exchange, and the outcome returns to the panel. The panel then redraws all cells and the
 * balance, since coins spent on one row change what the others can afford.
 */
#include "facilities/shopkeepers/panels/leader_shop_ui.h"

#include "core/sound/sound_manager.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_exchange.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "tables/leader.h"
#include "tables/leader_shop.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderShopUnitUI);
REGISTER_COMPONENT(LeaderShopUI);

namespace {

constexpr Color kAllowed = Color::Rgb(0xFFFFFF);
constexpr Color kNotAllowed = Color::Rgb(0xE2DACB);
constexpr Color kInk = Color::Rgb(0x5B4636);
constexpr Color kGreyInk = Color::Rgb(0x9C9282);
constexpr Vec2 kTipPosition{0, 650};

LeaderModel& Model() { return *LeaderManager::Instance().GetModel<LeaderModel>(); }

}  // namespace

void LeaderShopUnitUI::OnCreate() {
  btn_get_->OnClick(this, &LeaderShopUnitUI::OnGetButtonClick);
  btn_leader_info_->OnClick(this, [this] {
    if (leader_id_ > 0) LeaderSoloInfoUI::OpenPanel(leader_id_);
  });
}

void LeaderShopUnitUI::RefreshPanel(int index, Ref<LeaderShopUI> parent_panel) {
  parent_panel_ = parent_panel;
  // The cell at index 0 shows row 1, index 1 shows row 2, and so on. If there is no such row, the
  // cell keeps the look it already had.
  id_ = index + 1;
  const LeaderShopRow row = LeaderShopReps().GetByPK(id_);
  if (!row || row.Id() != id_) return;
  use_count_->SetContent(ToString(row.NeedNum()));
  item_count_->SetContent(Concat("X", row.ItemNum()));
  leader_bg_->SetActive(false);
  item_icon_->SetActive(false);
  // Only item type 0 carries a shopkeeper. For other types the id becomes 0, which hides the info
  // button and makes its handler do nothing.
  leader_id_ = row.ItemType() == 0 ? row.LeaderId() : 0;
  btn_leader_info_->SetActive(leader_id_ > 0);
  if (row.ItemType() == 1) {
    item_name_->SetContent(Tr("RenterExpName"));
    item_icon_->SetActive(true);
  } else if (row.ItemType() == 0) {
    const LeaderRow leader = FindLeaderRow(row.LeaderId());
    if (leader) {
      item_name_->SetContent(Tr(leader.Name()));
      const std::vector<std::string>& chips = GetLeaderConfig().BgSmallSprites;
      // Stages count from 1 and the sprites from 0, so stage 1 takes chips[0]. A stage outside the
      // list leaves the background sprite as it was.
      const int stage = static_cast<int>(leader.Stage()) - 1;
      if (stage >= 0 && stage < static_cast<int>(chips.size())) leader_bg_->SetSprite(chips[stage]);
      leader_icon_->SetSprite(Concat("Common/LeaderHeadIcon/", leader.HeadIconName()));
      leader_bg_->SetActive(true);
    }
  }
  // The whole look follows from this one state: too few coins disables the button and turns the
  // price red, while the top level swaps the button for the Max mark.
  const LeaderShopCellState state = GetLeaderShopCellState(row, Model());
  is_allowed_ = state.IsAllowed();
  btn_get_->SetInteractable(!state.is_short);
  use_count_->SetColor(state.is_short ? Color::Rgb(0xAE1D24) : Color::Rgb(0xFFFFFF));
  bg_->SetColor(is_allowed_ ? kAllowed : kNotAllowed);
  item_count_->SetColor(is_allowed_ ? kInk : kGreyInk);
  item_name_->SetColor(is_allowed_ ? kInk : kGreyInk);
  btn_get_->SetActive(!state.is_top_level);
  max_->SetActive(state.is_top_level);
}

void LeaderShopUnitUI::OnGetButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  // Whether the button can be pressed depends on is_short alone, so the wider condition is tested
  // here before a dialog opens.
  if (!is_allowed_) return;
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::ConfirmCancel, Tr("BankUI_DuiHuan"),
                                      Tr("LeaderShopTips2"), Tr("Common_Comfirm"),
                                      Tr("Common_Cancel"),
                                      [unit = Ref<LeaderShopUnitUI>(this)](bool confirmed) {
                                        // InitUI destroys the cells, possibly while the dialog is
                                        // still open, so the Ref is tested before it is used.
                                        if (confirmed && unit) unit->Buy();
                                      });
}

void LeaderShopUnitUI::Buy() {
  const LeaderShopRow row = LeaderShopReps().GetByPK(id_);
  if (!row) return;
  // Tested again here: a second confirm of the same unit must not overspend nor pass Max.
  if (ExchangeLeaderShopGood(row, Model()) != LeaderExchangeResult::Bought) {
    SoundManager::PlaySound("UI/UI_click_invalid");
    // A refusal means the cells no longer match the model, so they are all drawn again.
    if (parent_panel_) parent_panel_->RefreshAllChild();
    return;
  }
  if (parent_panel_) parent_panel_->OnBought();
}

void LeaderShopUI::OpenUI() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (const Ref<LeaderShopUI> panel = Instance()) panel->InitUI();
}

void LeaderShopUI::InitUI() {
  // The old cells go first, or opening the shop a second time would add a second set below them.
  unit_parent_->DestroyChildren();
  unit_template_->SetActive(false);
  for (int index = 0; index < LeaderShopReps().Count(); ++index) {
    const Ref<Object> unit = Clone(unit_template_, unit_parent_);
    unit->SetName(ToString(index + 1));
    unit->SetActive(true);
    unit->Get<LeaderShopUnitUI>()->RefreshPanel(index, this);
  }
  coins_->SetContent(ToString(Model().LeaderCoinNum(), "N0"));
}

void LeaderShopUI::RefreshAllChild() {
  // InitUI made the children in row order, so a child's index still leads to the same row id here.
  for (int index = 0; index < unit_parent_->ChildCount(); ++index) {
    unit_parent_->ChildAt(index)->Get<LeaderShopUnitUI>()->RefreshPanel(index, this);
  }
  coins_->SetContent(ToString(Model().LeaderCoinNum(), "N0"));
}

void LeaderShopUI::OnBought() {
  SoundManager::PlaySound("UI/Manager_UI_Click_Exchange");
  RefreshAllChild();
  // Asking for Instance() is also how panels are brought up, so the null test comes first and a
  // purchase does not open the draw shop.
  if (!LeaderLotteryShopUI::InstanceIsNull()) LeaderLotteryShopUI::Instance()->RefreshTop();
  CommonTipsUIPool::Instance()->ShowAtPos(kTipPosition, Tr("BankUI_Tip3"));
}

}  // namespace doorstep
