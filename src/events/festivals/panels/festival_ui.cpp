/*
 * Shows the running festival's gift and pays it out once. The HUD flag and OfferFestivalGift both
 * open the panel through Init, which fills it from the festival's row and keeps the coin and
 * diamond amounts in fields. The claim pays those fields, reads the pieces from the row again,
 * then marks the gift taken and refreshes the flag. The saved state, 1 once taken, decides whether
 * the button or the taken mark is shown.
 */
#include "events/festivals/panels/festival_ui.h"

#include "city/prosperity/panels/prosperity_unlock_tip_ui.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/framework/hud_buttons.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/currency_reasons.h"
#include "events/festivals/festival.h"
#include "events/festivals/festival_manager.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "save/values/activities.h"
#include "tables/building_system_furniture.h"
#include "tables/festival.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

constexpr float kIconScale = 0.005f;

// "7 2|9 1": each piece and its count, in the order written.
std::vector<std::pair<int, int>> PiecesOf(std::string_view text) {
  std::vector<std::pair<int, int>> pieces;
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<std::string> parts = Split(entry, ' ');
    // An entry that is not two whole numbers is dropped and the others are kept: "7|9 1" gives
    // only piece 9, once. An empty text gives no pieces.
    if (parts.size() != 2) continue;
    const std::optional<int> id = TryParseInt(parts[0]);
    const std::optional<int> count = TryParseInt(parts[1]);
    if (id && count) pieces.emplace_back(*id, *count);
  }
  return pieces;
}

void ShowAmount(Text& text, int amount) {
  text.SetContent(ToString(amount, "N0"));
  // The parent is switched rather than the text, so an amount of 0 hides everything grouped with
  // the figure.
  if (const Ref<Object> parent = text.GetObject().Parent()) parent->SetActive(amount > 0);
}

}  // namespace

REGISTER_COMPONENT(FestivalFurnitureItem);
REGISTER_COMPONENT(FestivalUI);

bool OfferFestivalGift() {
  if (!FestivalManager::bShowFestivalTip()) return false;
  FestivalUI::Instance()->Init();
  return true;
}

DOORSTEP_HUD_BUTTON(FestivalFlag, "FestivalFlag", [] { FestivalUI::Instance()->Init(); });

void FestivalFurnitureItem::InitItem(int itemId, int count) {
  current_item_id_ = itemId;
  cur_count_ = count;
  furniture_count_->SetContent(Concat("x", count));
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(itemId);
  // A piece missing from the table still shows its count, but its tip title stays empty and a
  // press on it does nothing.
  if (!row) return;
  furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  // Takes its size from the sprite, so the sprite has to be set first. The scale then shrinks the
  // result: a scaler of 100 gives 0.5.
  furniture_icon_->SetNativeSize();
  furniture_icon_->GetObject().SetLocalScale(Vec2(row.FurnitureIconScaler() * kIconScale));
  tip_title_ = Tr(row.Name());
  tip_content_ = Tr(row.Describe());
}

void FestivalFurnitureItem::OnPointerDown(const PointerEvent&) {
  if (tip_title_.empty()) return;
  b_pressed_item_ = true;
  ProsperityUnlockTipUI::Instance()->Init(show_ui_tip_trans_->Position(), tip_title_, tip_content_);
}

void FestivalFurnitureItem::OnPointerUp(const PointerEvent&) {
  // Only a release that follows a press on this item closes the tip, so one opened from elsewhere
  // is left alone.
  if (!b_pressed_item_) return;
  b_pressed_item_ = false;
  // The tip may have gone while the finger was down, so its presence is tested before it is
  // fetched.
  if (!ProsperityUnlockTipUI::InstanceIsNull()) ProsperityUnlockTipUI::Instance()->Destroy();
}

void FestivalUI::OnCreate() {
  get_button_obj_->OnClick(this, &FestivalUI::OnGetButtonClick);
  // The pattern item sits in the panel itself; it stays hidden and only its clones are shown.
  festival_item_prefab_->SetActive(false);
}

void FestivalUI::Init() {
  const FestivalRow festival = GameDataManager::CurFestivalCfg();
  SoundManager::PlaySound("UI/UI_click_normal");
  if (!festival) return;
  festival_title_->SetContent(Tr(festival.Title()));
  festival_word_->SetContent(Tr(festival.Talk()));
  festival_time_->SetContent(festival.BonusTime());
  // These fields are what the claim pays, so Init has to run before the button can pay anything.
  bonus_coin_ = static_cast<float>(festival.BonusCoin());
  bonus_diamond_ = festival.BonusDiamond();
  bonus_decoration_coin_ = festival.BonusDecorationCoin();
  ShowAmount(*festival_coin_, festival.BonusCoin());
  ShowAmount(*festival_diamond_, bonus_diamond_);
  ShowAmount(*festival_decoration_, bonus_decoration_coin_);

  bonus_furniture_dic_.clear();
  // Init can run again on the same panel, so the earlier clones go first. The pattern may lie
  // among them and is spared, since the loop below clones it.
  for (const Ref<FestivalFurnitureItem>& made :
       festival_item_parent_->GetAllInChildren<FestivalFurnitureItem>(true)) {
    if (made.Get() != festival_item_prefab_.Get()) made->DestroyObject();
  }
  for (const auto& [id, count] : PiecesOf(festival.BonusFurniture())) {
    // A repeated piece is summed here but still gets a cell for each entry: "7 2|7 1" stores 3
    // under 7 and shows x2 and x1.
    bonus_furniture_dic_[id] += count;
    const Ref<FestivalFurnitureItem> item =
        Clone(Ref<FestivalFurnitureItem>(festival_item_prefab_), festival_item_parent_);
    // The clone is taken from a hidden pattern, so it has to be switched on.
    item->SetActive(true);
    item->InitItem(id, count);
  }
  const bool taken = GameDataManager::FestivalBonusState() == 1;
  get_button_obj_->SetActive(!taken);
  festival_got_->SetActive(taken);
}

// The coins, diamonds, decoration coins, pieces and the mark are all written in this frame.
void FestivalUI::OnGetButtonClick() {
  // The state is written further down in this same call, so a second tap ends here and pays
  // nothing.
  if (GameDataManager::FestivalBonusState() == 1) return;
  const FestivalRow festival = GameDataManager::CurFestivalCfg();
  // The festival can end while the panel is open; a tap then pays nothing and leaves the gift
  // unmarked.
  if (!festival) return;
  GameManager& game = *GameManager::Instance();
  game.RefreshCoin(bonus_coin_, GoldReason::Festival);
  game.RefreshDiamond(bonus_diamond_, DiamondReason::Festival);
  game.RefreshDecorationCoin(bonus_decoration_coin_, GoldReason::RedemptionCode);

  std::string notice;
  BackpackLocalData& backpack = GameDataManager::GetBackpackLoadData();
  for (const auto& [id, count] : PiecesOf(festival.BonusFurniture())) {
    // Added entry by entry, so repeats add up. A piece missing from the table is still added to
    // the backpack, only without a name in the notice.
    backpack.AddFurnitureIntoBackPack(id, count);
    if (const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(id)) {
      notice += Concat("<color=#3ED5E8>", Tr(row.Name()), "x", count, ",</color>");
    }
  }
  // Must precede RefreshMarker(), which reads this state to decide whether the HUD flag stays.
  GameDataManager::SetFestivalBonusState(1);
  FestivalManager::RefreshMarker();

  const Vec2 from = get_button_obj_->Position();
  if (bonus_coin_ > 0) FlyRewardToHud(RewardType::Coin, from);
  if (bonus_diamond_ > 0) FlyRewardToHud(RewardType::Diamond, from);
  // Decoration coins get no flight to the HUD, so the notice names them instead.
  if (bonus_decoration_coin_ > 0) notice += Tr("Common_DecorationCoin", bonus_decoration_coin_);
  get_button_obj_->SetActive(false);
  festival_got_->SetActive(true);
  // A gift of coins and diamonds alone leaves the notice empty, and only the flights are seen.
  if (!notice.empty()) {
    NormalNoticeUI::Instance()->InitUI(Tr("ProsperityLevelItem_XJJ"),
                                       Tr("NormalNoticeUI_Format1", notice));
  }
}

}  // namespace doorstep
