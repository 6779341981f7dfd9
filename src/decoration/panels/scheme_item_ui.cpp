/*
 * Draws the card of one scheme slot and carries out its taps: switching the room to the slot,
 * buying it, or handing a rename or replacement to the owning panel. One of the two public
 * InitSchemeItem overloads must run first, as it sets the panel, the slot and the room's data that
 * the tap handlers read. Which panel was given decides which buttons show and what a tap does. A
 * switch runs over several frames as a routine that clears the grid, changes the slot in use,
 * waits for its records, has the editor place them and takes a new picture.
 */
#include "decoration/panels/scheme_item_ui.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/replace_scheme_ui.h"
#include "decoration/schemes/building_system_local_data.h"
#include "decoration/schemes/scheme_pictures.h"
#include "decoration/schemes/scheme_slots.h"
#include "economy/currency_reasons.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/decoration.h"
#include "tables/building_system_room.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(SchemeItemUI);

namespace {

constexpr Color kRed = Color::Rgb(0xc32b30), kGreen1 = Color::Rgb(0x57af0e);

// A name wider than the label holds at its smallest size is cut, and ends in an ellipsis.
void ShowCut(Text& label, const std::string& name) {
  label.SetContent(name);
  // With best fit the text may shrink before it has to be cut, so the limit is widened by the same
  // ratio. Sizes from 40 down to 20 give 0.5, and a label 200 wide then accepts text that measures
  // up to 400.
  const float shrink = label.BestFit() ? label.BestFitMin() / label.BestFitMax() : 1.f;
  const float widest = label.GetRectTransform().MaxLength(kHorizontal) / shrink;
  if (label.PreferredWidth() <= widest) return;
  // Cutting works on whole code points, because dropping single bytes could split a UTF-8
  // sequence.
  std::u32string characters = DecodeUtf8(name);
  while (!characters.empty()) {
    characters.pop_back();
    label.SetContent(EncodeUtf8(characters) + "…");
    // If nothing fits, the loop ends with the ellipsis alone on the label.
    if (label.PreferredWidth() <= widest) return;
  }
}

}  // namespace

void SchemeItemUI::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &SchemeItemUI::OnChangeSchemeButtonClick);
  buy_scheme_btn_->OnClick(this, &SchemeItemUI::OnBuySchemeButtonClick);
  change_name_btn_obj_->Get<Button>()->OnClick(this, &SchemeItemUI::OnChangeSchemeNameClick);
  decoration_btn_->Get<Button>()->OnClick(this, &SchemeItemUI::OnDecorationBtnClick);
}

void SchemeItemUI::InitSchemeItem(SchemeState state, int index, int landlord_id,
                                  Ref<BackpackUI> backpack_ui) {
  // The panel is stored before the shared part runs, because RefreshSchemeItem reads it to choose
  // the buttons.
  backpack_ui_ = std::move(backpack_ui);
  InitSchemeItem(state, index, landlord_id);
}

void SchemeItemUI::InitSchemeItem(SchemeState state, int index, int landlord_id,
                                  Ref<ReplaceSchemeUI> replace_scheme_ui) {
  replace_scheme_ui_ = std::move(replace_scheme_ui);
  InitSchemeItem(state, index, landlord_id);
}

void SchemeItemUI::InitSchemeItem(SchemeState state, int index, int landlord_id) {
  scheme_index_ = index;
  landlord_id_ = landlord_id;
  local_data_ = &GameDataManager::GetBuildingLocalData(landlord_id, false);
  RefreshSchemeItem(state);
  // The name has just come from the local data, so it is shown without being written back.
  RefreshSchemeItemName(local_data_->GetBuildingSchemeName(index), false);
  ShowPrice();
}

void SchemeItemUI::ShowPrice() {
  have_decoration_ = BackpackLocalData::DecorationCoin();
  const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(landlord_id_);
  if (!room) return;
  const auto prices = room.SchemeLockDescoration();
  // A slot beyond the end of the price list costs 0: with prices 0 and 500, index 1 costs 500 and
  // index 2 costs nothing.
  need_decoration_ = scheme_index_ < int(prices.size()) ? prices[scheme_index_] : 0;
  scheme_lock_num_->SetContent(ToString(need_decoration_));
  const bool covered = have_decoration_ >= need_decoration_;
  buy_scheme_btn_->SetInteractable(covered);
  // The figure says whether the balance covers it; the coin, a coloured picture, keeps its colours.
  scheme_lock_num_->SetColor(covered ? kGreen1 : kRed);
}

void SchemeItemUI::RefreshSchemeItem(SchemeState state) {
  state_ = state;
  use_state_->SetActive(state == SchemeState::Use);
  un_use_state_->SetActive(state == SchemeState::Unuse);
  lock_state_->SetActive(state == SchemeState::Lock);
  const bool open = state != SchemeState::Lock;
  // Renaming belongs to the backpack and replacing to the other panel, so at most the buttons of
  // the panels that were given show, and a locked slot has neither.
  change_name_btn_obj_->SetActive(open && backpack_ui_);
  decoration_btn_->SetActive(open && replace_scheme_ui_);
  // Only the backpack switches the room by a tap on the slot.
  switch_tip_->SetActive(bool(backpack_ui_));
  ShowLayout();
}

void SchemeItemUI::ShowLayout() {
  // A locked slot never asks for a picture. For an open one without a picture the house is shown
  // instead.
  const std::optional<Sprite> picture =
      state_ == SchemeState::Lock ? std::nullopt : SchemePictures::Of(landlord_id_, scheme_index_);
  const auto show = [&picture](Object& house, Image& layout) {
    house.SetActive(!picture);
    layout.GetObject().SetActive(bool(picture));
    if (picture) layout.SetSprite(*picture);
  };
  // Both cards are updated whatever the state, since RefreshSchemeItem alone decides which of them
  // is visible.
  show(*use_house_, *use_layout_);
  show(*un_use_house_, *un_use_layout_);
}

void SchemeItemUI::RefreshSchemeItemName(std::string_view scheme_name, bool save) {
  if (save && local_data_) local_data_->SetBuildingSchemeName(scheme_index_, scheme_name);
  // An empty name is shown as the translated word with the slot's number from 1, so index 0 reads
  // as 1. This default is not saved, and an empty name stays empty in the data.
  ShowCut(*scheme_name_text_, scheme_name.empty() ? Concat(Tr("BackPackUI_FA"), scheme_index_ + 1)
                                                  : std::string(scheme_name));
}

void SchemeItemUI::OnChangeSchemeButtonClick() {
  // The whole card is the button, so the tap also arrives in the other panel and on locked slots,
  // where it must do nothing. A tap on the slot already in use goes through and lays it out again.
  if (!backpack_ui_ || state_ == SchemeState::Lock) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  ChangeSchemeClick();
}

void SchemeItemUI::ChangeSchemeClick() {
  // The layout that is left keeps its picture, as it stands before it is taken down.
  if (local_data_ && local_data_->UseSchemeIndex() != scheme_index_) {
    SchemePictures::Take(landlord_id_, local_data_->UseSchemeIndex());
  }
  if (backpack_ui_) backpack_ui_->RefreshCurSchemeItem(this);
  // A second tap on this card ends its switch in progress, so that two routines do not fill the
  // same grid.
  changing_.Stop();
  changing_ = StartRoutine(ChangeScheme());
}

Routine SchemeItemUI::ChangeScheme() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->ClearAllPlacedObj(true);
  }
  local_data_->ChangeUseSchemeIndex(scheme_index_);
  const Ref<BuildingSchemeData> scheme = local_data_->GetCurrentBuildingSchemeData();
  if (!scheme) co_return;
  // Passing false keeps records that are already loaded or loading, so for a slot visited before
  // the wait below can end at once.
  scheme->LoadLocalSaveData(false);
  while (!scheme->HasInit()) co_await NextFrame();
  // Frames may have passed during the wait, so the editor is looked up afresh. Without one the
  // slot in use has still changed, and only the placing is left out.
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  if (!editor) co_return;
  editor->StartInitPlacedData(scheme->LoadSaveData());
  // Once the layout stands, its slot shows it.
  while (editor && editor->Placing()) co_await NextFrame();
  SchemePictures::Take(landlord_id_, scheme_index_);
  ShowLayout();
}

void SchemeItemUI::OnBuySchemeButtonClick() {
  // The balance of the tap, not of the drawing: coins spent since then must not come back.
  ShowPrice();
  if (have_decoration_ < need_decoration_) return;
  // What is paid is this slot's price, and what is bought the next slot: a card drawn before
  // another panel unlocked it would pay for one slot and open another, or none.
  const int unlocked = GameDataManager::GetUnLockedSchemeCount(landlord_id_);
  // Slots open in order, so the only one for sale has the index that equals the unlocked count.
  // With 2 unlocked, index 2 can be bought, while 0, 1 and 3 are only redrawn in their present
  // state.
  if (scheme_index_ != unlocked || unlocked >= BuildingSystemLocalData::kMaxSchemeCount) {
    return RefreshSchemeItem(SchemeStateOf(scheme_index_, unlocked, local_data_->UseSchemeIndex()));
  }
  Wallet::Instance().RefreshDecorationCoin(-need_decoration_, GoldReason::UnlockScheme);
  local_data_->AddUnlockSchemeCount();
  if (backpack_ui_) backpack_ui_->RefreshSchemeItems();
  if (replace_scheme_ui_) {
    // Here the new slot is open but not put to use, and the card must leave the locked state for
    // its replace button to appear.
    RefreshSchemeItem(SchemeState::Unuse);
    replace_scheme_ui_->RefreshSchemeItems();
  }
  if (backpack_ui_) backpack_ui_->RefreshPageInfo();
  if (replace_scheme_ui_) replace_scheme_ui_->RefreshPageInfo();
  SoundManager::PlaySound("UI/UI_Buy_Hometype");
  // In the backpack a bought slot is also switched to at once.
  if (backpack_ui_) ChangeSchemeClick();
}

void SchemeItemUI::OnChangeSchemeNameClick() {
  if (backpack_ui_) backpack_ui_->ChangeSchemeName(this);
}

void SchemeItemUI::OnDecorationBtnClick() {
  if (!replace_scheme_ui_) return;
  replace_scheme_ui_->ShowComfirmDecoration(scheme_index_);
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
