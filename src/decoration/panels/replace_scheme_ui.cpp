/*
 * Lets the player pick which slot of a room a ready-made scheme overwrites, then pays for it and
 * carries it out. Init loads the scheme and its room, builds the slot cells and turns to the page
 * of the slot in use. A chosen slot opens the confirm box, and confirming starts the ReplaceScheme
 * routine and closes the panel. The routine works over several frames from its own arguments, so
 * it does not need the panel to stay open.
 */
#include "decoration/panels/replace_scheme_ui.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_system_manager.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/schemes/building_system_local_data.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "economy/currency_reasons.h"
#include "platform/base/format.h"
#include "platform/canvas/layout.h"
#include "platform/scene/template.h"
#include "platform/storage/prefs.h"
#include "save/values/decoration.h"
#include "ui/base/tr.h"
#include "ui/dialogs/wait_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ReplaceSchemeUI);

namespace {

constexpr Color kRed = Color::Rgb(0xc32b30), kGreen = Color::Rgb(0x58b011);

// Gives 0 when no building manager exists, so that a scheme's room is then not taken for the one
// on show.
int OpenRoomId() {
  const Ref<BuildingSystemManager> manager = BuildingSystemManager::Instance();
  return manager ? manager->LandlordId() : 0;
}

void CloseWait() {
  if (!WaitUI::InstanceIsNull()) WaitUI::Instance()->CloseWaitUI();
}

}  // namespace

void ReplaceSchemeUI::OnCreate() {
  pre_page_btn_->OnClick(this, &ReplaceSchemeUI::OnPrePageBtnClick);
  next_page_btn_->OnClick(this, &ReplaceSchemeUI::OnNextPageBtnClick);
  comfirm_decoration_btn_->OnClick(this, &ReplaceSchemeUI::OnComfirmDecorationClick);
  GetObject()
      .Search("ConfirmDecoration/Close")
      ->Get<Button>()
      ->OnClick(this, &ReplaceSchemeUI::OnCloseComfirmDecorationClick);
  scheme_item_prefab_->SetActive(false);
}

// The room id must be set before the cells and pages are built, as both look up that room's
// unlocked and used slots.
void ReplaceSchemeUI::Init(int scheme_id) {
  scheme_cfg_ = BuildingSystemSchemeReps().GetByPK(scheme_id);
  if (scheme_cfg_) {
    scheme_name_->SetContent(Tr(scheme_cfg_.Name()));
    scheme_icon_->SetSprite(Concat("Common/SchemeIcon/", scheme_cfg_.SchemeIcon()));
    scheme_icon_->SetNativeSize();
    decorate_landlord_id_ = scheme_cfg_.BelongBuildingRoom();
  }
  RefreshSchemeItems();
  InitTabAndPageInfo();
  confirm_decoration_->SetActive(false);
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Only appends: it starts at the number of cells already made, so after a slot is bought it adds
// what is lacking and leaves the others as they are. With 3 cells made and 6 wanted, it makes
// indexes 3, 4 and 5.
void ReplaceSchemeUI::RefreshSchemeItems() {
  const int unlocked = GameDataManager::GetUnLockedSchemeCount(decorate_landlord_id_);
  const int in_use = GameDataManager::GetUseSchemeIndex(decorate_landlord_id_);
  for (int index = int(scheme_item_ui_list_.size()); index < SchemeCellCount(unlocked); ++index) {
    const Ref<SchemeItemUI> cell =
        Clone(scheme_item_prefab_, Ref<Object>(&scheme_content_rect_->GetObject()));
    cell->GetObject().SetLocalPosition({0, 0});
    cell->GetObject().SetLocalScale(1);
    cell->SetActive(true);
    cell->InitSchemeItem(SchemeStateOf(index, unlocked, in_use), index, decorate_landlord_id_,
                         Ref<ReplaceSchemeUI>(this));
    scheme_item_ui_list_.push_back(cell);
    // Remembered so that RefreshCurSchemeItem can later take the mark off this cell.
    if (index == in_use) cur_scheme_item_ = cell;
  }
}

void ReplaceSchemeUI::InitTabAndPageInfo() {
  cur_total_page_ = SchemePageCount(GameDataManager::GetUnLockedSchemeCount(decorate_landlord_id_));
  // Held to the last page, in case the used slot's page lies beyond the pages there are.
  cur_page_ = std::min(SchemePageOf(GameDataManager::GetUseSchemeIndex(decorate_landlord_id_)),
                       cur_total_page_);
  RefreshPageInfo();
}

void ReplaceSchemeUI::RefreshPageInfo() {
  // Counted again on each refresh, because unlocking a slot can add a page while the panel is
  // open.
  cur_total_page_ = SchemePageCount(GameDataManager::GetUnLockedSchemeCount(decorate_landlord_id_));
  const Ref<Layout> strip = scheme_content_rect_->GetObject().Get<Layout>();
  // The strip is moved rather than the cells, and its offset depends on the layout's spacing;
  // without a layout the spacing counts as 0.
  scheme_content_rect_->SetAnchoredX(SchemeStripX(cur_page_, strip ? strip->Spacing().x : 0));
  pre_page_btn_->SetActive(cur_page_ > 1);
  next_page_btn_->SetActive(cur_page_ < cur_total_page_);
  page_info_->SetContent(Concat(cur_page_, "/", cur_total_page_));
}

// The old cell is unmarked before the new one is marked, so passing the same cell again still
// leaves it marked. A null item leaves no cell in use.
void ReplaceSchemeUI::RefreshCurSchemeItem(Ref<SchemeItemUI> item) {
  if (cur_scheme_item_) cur_scheme_item_->RefreshSchemeItem(SchemeState::Unuse);
  cur_scheme_item_ = std::move(item);
  if (cur_scheme_item_) cur_scheme_item_->RefreshSchemeItem(SchemeState::Use);
}

void ReplaceSchemeUI::OnPrePageBtnClick() {
  if (cur_page_ <= 1) return;
  --cur_page_;
  RefreshPageInfo();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void ReplaceSchemeUI::OnNextPageBtnClick() {
  if (cur_page_ >= cur_total_page_) return;
  ++cur_page_;
  RefreshPageInfo();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Also called again by the confirm handler to redraw the box when the balance has dropped. A
// balance equal to the fee is enough: 200 coins cover a fee of 200.
void ReplaceSchemeUI::ShowComfirmDecoration(int scheme_idx) {
  use_scheme_idx_ = scheme_idx;
  const int fee = NeedDecoration();
  decoration_coin_->SetContent(ToString(fee));
  const bool covered = BackpackLocalData::DecorationCoin() >= fee;
  comfirm_decoration_btn_->SetInteractable(covered);
  // The figure turns red or green; the coin, a coloured picture, keeps its colours.
  decoration_coin_->SetColor(covered ? kGreen : kRed);
  confirm_decoration_->SetActive(true);
}

void ReplaceSchemeUI::OnCloseComfirmDecorationClick() {
  confirm_decoration_->SetActive(false);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void ReplaceSchemeUI::OnComfirmDecorationClick() {
  // Without a scheme the fee would read as 0, so nothing may start.
  if (!scheme_cfg_) return;
  // The balance of the tap: coins spent since the box was drawn must not come back.
  if (BackpackLocalData::DecorationCoin() < NeedDecoration()) {
    return ShowComfirmDecoration(use_scheme_idx_);
  }
  // Started on Owner::Run() and not on this panel, which closes a few lines below while the
  // routine still has frames to wait.
  doorstep::StartRoutine(Owner::Run(),
                         ReplaceScheme(scheme_cfg_.Id(), use_scheme_idx_, NeedDecoration()));
  if (!FurnitureShopUI::InstanceIsNull()) FurnitureShopUI::Instance()->OnCloseButtonClick();
  SoundManager::PlaySound("UI/UI_One_Click_Renovation");
  Close();
}

void ReplaceSchemeUI::OnCloseButtonClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

Routine ReplaceScheme(int scheme_id, int slot, int fee) {
  const BuildingSystemSchemeRow plan = BuildingSystemSchemeReps().GetByPK(scheme_id);
  if (!plan) co_return;
  // Taken before the fee, so that the charge and the new layout reach the save together; it is
  // released only once the slot's data is complete.
  CommitHold hold;
  Wallet::Instance().RefreshDecorationCoin(-fee, GoldReason::LayOutPlan);

  const int landlord_id = plan.BelongBuildingRoom();
  // Settled once, before any waiting, and used for both the clearing and the final placing.
  const bool on_show = landlord_id == OpenRoomId();
  BuildingSystemLocalData& room = GameDataManager::GetBuildingLocalData(landlord_id, false);
  WaitUI::Instance()->InitUI(false);
  // Only the room on show has pieces in the scene to clear; for another room just the saved data
  // changes.
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance(); editor && on_show) {
    editor->ClearAllPlacedObj(true);
  }
  room.ChangeUseSchemeIndex(slot);
  const Ref<BuildingSchemeData> target = room.GetTargetBuildingSchemeData(slot);
  if (!target) {
    CloseWait();
    co_return;
  }
  // Each step is awaited and then polled frame by frame until the data reports it done, so that
  // the new layout is not written while old pieces are still being removed.
  co_await target->OnRemoveAllPlacedObject(false);
  while (!target->HasRemoveAll()) co_await NextFrame();
  co_await target->ReplaceLocalSaveDataFromScheme(scheme_id);
  while (!target->HasInit()) co_await NextFrame();
  // The old layout is gone and the new one is in place, so the save may now take the fee and the
  // layout as one.
  hold.Release();

  if (on_show) {
    // Looked up afresh, because the editor may have gone during the frames waited above.
    const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
    if (!editor) {
      CloseWait();
      co_return;
    }
    // Its placing closes the wait panel.
    editor->StartInitPlacedData(target->LoadSaveData());
    co_return;
  }
  CloseWait();
  // The room was not on show, so it is made the current one before its scene loads. The loader is
  // a hook that may be unset, hence the test before the call.
  GameDataManager::CurrentLandlordID.Set(landlord_id);
  const EditorShell& shell = EditorShell::Get();
  if (shell.load_landlord_scene) shell.load_landlord_scene();
}

}  // namespace doorstep
