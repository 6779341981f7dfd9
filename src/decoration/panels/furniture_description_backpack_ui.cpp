/*
 * Shows one backpack piece and lets the player throw some or all of it away. Opening reads the
 * piece's table row and held count, draws the description, then resets the stepper to 0 and picks
 * the buttons. Stepper taps and typed text both end in the input field's change handler, which
 * bounds the count and redraws the buttons. Deletion goes through a confirm dialog, and the
 * backpack changes only in that dialog's callback.
 */
#include "decoration/panels/furniture_description_backpack_ui.h"

#include <algorithm>

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/panels/backpack_ui.h"
#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_delete_ui.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FurnitureDescriptionBackpackUI);

namespace {

// The stepper's buttons wear these while they can be used, and the grey one while they cannot.
constexpr Color kNumBtnNormal = kWhite, kNumBtnGrey = Color::Rgb(0x9d9c8f);

void DrawStepButton(Button& button, bool usable) {
  button.SetInteractable(usable);
  button.GetObject().Get<Image>()->SetColor(usable ? kNumBtnNormal : kNumBtnGrey);
}

}  // namespace

// BuyCount of -1 marks a piece that is counted one by one, so the held number itself is shown,
// such as 7. With any other BuyCount the piece is either owned without limit ("∞" when held is
// above 0) or not owned ("0").
void ShowFurnitureDescription(Object& panel, const BuildingSystemFurnitureRow& row, int held) {
  const auto text = [&panel](std::string_view name) { return panel.Search(name)->Get<Text>(); };
  text("FurnitureName")->SetContent(Tr(row.Name()));
  text("FurnitureDes")->SetContent(row.Describe().empty() ? std::string() : Tr(row.Describe()));
  // A ThemeType of 0 means no theme. The text is then blanked rather than left alone, since the
  // panel may still show the last piece's theme.
  text("FurnitureTheme")
      ->SetContent(row.ThemeType() != 0
                       ? Concat(Tr("FurnitureDescriptionUI_Theme"), Tr(row.ThemeName()))
                       : std::string());
  const Ref<Image> icon = panel.Search("FurnitureIcon")->Get<Image>();
  icon->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  icon->SetNativeSize();
  // The scaler is a percentage, enlarged half as much again for this panel: 100 gives a scale of
  // 1.5, and 80 gives 1.2.
  icon->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f * 1.5f);
  text("WidthAndHeightText")->SetContent(Concat(row.Width(), "X", row.Height()));
  text("RemainingCount")
      ->SetContent(Concat(Tr("FurnitureDescriptionUI_Num"), row.BuyCount() == -1 ? ToString(held)
                                                            : held > 0 ? std::string("∞")
                                                                       : std::string("0")));
  panel.Search("TypeItem")->Get<TagTypeItem>()->InitShowItem(true, row.FurnitureType());
  const auto tags = row.FurnitureTag();
  const std::vector<Ref<Object>> chips = panel.Search("TagItemList")->Children();
  // The chips are fixed children of the panel, reused for each piece. With three chips and two
  // tags, the third is hidden; tags beyond the number of chips are not drawn.
  for (int k = 0; k < int(chips.size()); ++k) {
    chips[size_t(k)]->SetActive(k < int(tags.size()));
    if (k < int(tags.size())) chips[size_t(k)]->Get<TagTypeItem>()->InitShowItem(false, tags[k]);
  }
}

void FurnitureDescriptionBackpackUI::OnCreate() {
  GetObject()
      .Search("CloseBtn")
      ->Get<Button>()
      ->OnClick(this, &FurnitureDescriptionBackpackUI::OnCloseButtonClick);
  add_num_btn_->OnClick(this, &FurnitureDescriptionBackpackUI::OnAddBuyCount);
  reduce_num_btn_->OnClick(this, &FurnitureDescriptionBackpackUI::OnReduceBuyCount);
  // Both delete buttons, counted and unlimited, share one handler. The grey button gets none here,
  // as it only stands in while the chosen count is 0.
  for (const Ref<Object>& button : {Ref<Object>(delete_btn_), Ref<Object>(delete_infinite_btn_)}) {
    button->Get<Button>()->OnClick(this, [this] {
      SoundManager::PlaySound("UI/UI_furniture_delete");
      DeleteFurniture();
    });
  }
  buy_num_->OnChange(this, &FurnitureDescriptionBackpackUI::OnBuyNumChange);
}

void FurnitureDescriptionBackpackUI::OpenUI(int furniture_id) {
  furniture_id_ = furniture_id;
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (row) {
    // A friend's piece counts as lent only while a mission's grid exists; FlushBtns then offers no
    // stepper and no delete button.
    lent_ =
        MissionGridBuildingSystem::Instance() && LC_Helper::CheckFurnitureIsFriendClassType(row);
    held_count_ = BackpackLocalData::GetBackpackFurnitureCountByID(furniture_id);
    // Same rule as the count text: BuyCount other than -1 with at least one held. Such a piece has
    // no stepper and is deleted whole.
    unlimited_ = row.BuyCount() != -1 && held_count_ > 0;
    ShowFurnitureDescription(GetObject(), row, held_count_);
  }
  SoundManager::PlaySound("UI/UI_click_normal");
  chosen_count_ = 0;
  // The field is set quietly because the count is already reset by hand and FlushBtns follows.
  buy_num_->SetContentQuietly("0");
  FlushBtns();
}

// Hides everything first, so each early return leaves exactly the controls of its case: none for a
// lent piece, one button for an unlimited one, the stepper with a live or grey delete button for
// the rest. With 5 held and 5 chosen, add turns grey; with 0 held, both step buttons do.
void FurnitureDescriptionBackpackUI::FlushBtns() {
  delete_btn_->SetActive(false);
  delete_grey_btn_->SetActive(false);
  delete_infinite_btn_->SetActive(false);
  num_->SetActive(false);
  if (lent_) return;
  if (unlimited_) {
    delete_infinite_btn_->SetActive(true);
    return;
  }
  num_->SetActive(true);
  delete_btn_->SetActive(chosen_count_ > 0);
  delete_grey_btn_->SetActive(chosen_count_ == 0);
  DrawStepButton(*reduce_num_btn_, chosen_count_ > 0);
  DrawStepButton(*add_num_btn_, chosen_count_ != held_count_);
}

// Does not touch chosen_count_ itself: writing the field raises OnBuyNumChange, which stores the
// count and redraws the buttons. A quiet write here would leave the steppers without effect.
void FurnitureDescriptionBackpackUI::SetCount(int count) {
  buy_num_->SetContent(ToString(count));
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureDescriptionBackpackUI::OnAddBuyCount() {
  SetCount(std::min(chosen_count_ + 1, held_count_));
}

void FurnitureDescriptionBackpackUI::OnReduceBuyCount() {
  SetCount(std::max(chosen_count_ - 1, 0));
}

void FurnitureDescriptionBackpackUI::OnBuyNumChange(std::string_view input_str) {
  // Text that is no whole number leaves the count as it was.
  const std::optional<int64_t> value = TryParseInt64(input_str);
  // Clamping is done in 64 bits before narrowing, so with 5 held "9999999999" becomes 5 and "-3"
  // becomes 0. The held count must not be negative, as std::clamp needs its bounds in order.
  if (value) chosen_count_ = int(std::clamp<int64_t>(*value, 0, held_count_));
  // Writes the accepted count back over whatever was typed, quietly so that this handler does not
  // call itself again.
  buy_num_->SetContentQuietly(ToString(chosen_count_));
  FlushBtns();
}

void FurnitureDescriptionBackpackUI::DeleteFurniture() {
  // The id and count are read when the player confirms, not when the question opens. The panel may
  // be gone by then, so the callback checks its reference before using it.
  SecondConfirmDeleteUI::Instance()->OpenUI(
      Tr("DeleteFurnitureComfirm_Title"), Tr("DeleteFurnitureComfirm_SecondTitle"),
      Tr("DeleteFurnitureComfirm_Des"), Tr("Delete"),
      [self = Ref<FurnitureDescriptionBackpackUI>(this)] {
        SoundManager::PlaySound("UI/UI_furniture_delete_confirm");
        if (!self) return;
        // A piece held without limit goes whole: its chosen count is 0.
        GameDataManager::GetBackpackLoadData().DeleteFurnitureFromBackPack(self->furniture_id_,
                                                                           self->chosen_count_);
        // Counted, so that a piece thrown away is told from one the save lost.
        Analytics::NewDesignEvent(Concat("furniture_delete:", self->furniture_id_),
                                  static_cast<float>(self->chosen_count_));
        // Runs after the deletion so that the list is redrawn from the new counts.
        if (BackpackUI::InstanceIsActive()) BackpackUI::Instance()->RefreshBackpackItems(false);
        CommonTipsUIPool::Instance()->ShowAtPos({0, 600}, Tr("DeleteSucceed"));
        // Closes without the click sound, since the confirm sound has just played.
        self->ClosePanel(false);
      });
}

void FurnitureDescriptionBackpackUI::ClosePanel(bool is_play_sound) {
  Close();
  if (is_play_sound) SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
