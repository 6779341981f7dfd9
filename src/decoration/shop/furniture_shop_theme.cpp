// The shop's theme page: 30 slots, the first ThemeSlotCount of them offering a theme piece drawn
// at random, renewed at 03:00 and 15:00 or at once for diamonds; the next slot can be unlocked.

#include <algorithm>

#include "config/po_repository_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "economy/currency_reasons.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "save/values/economy_events.h"
#include "tables/building_furniture_theme.h"
#include "tables/global.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

namespace {

constexpr Color kRed = Color::Rgb(0xc32b30), kGreen1 = Color::Rgb(0x57af0e),
                kGreen2 = Color::Rgb(0x0faf0e), kGrey = Color::Rgb(0x9d9c8f);

BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }

// Element `unlocked` of the global row's prices; none past its end.
std::optional<int> SlotPrice(int unlocked) {
  const auto prices = PoRepositoryManager::Global().LockSlot();
  // No price also means that no further slot is for sale: with four prices, counts 0 to 3 have one
  // and a count of 4 has none.
  if (unlocked < 0 || unlocked >= int(prices.size())) return std::nullopt;
  return prices[unlocked];
}

// A slot is sold only while there is a theme piece left to put in it.
bool AnyPieceLeft() {
  return Backpack().CurThemeFurnitureList().size() <
         PoRepositoryManager::Instance().AllThemeFurnitureList().size();
}

}  // namespace

// Time left to the next renewal as hours, minutes and seconds. At 14:59:30 it gives 00:00:30; at
// 15:00 sharp that renewal counts as past, and 12:00:00 remains until 03:00 tomorrow.
std::string GetNextRefreshThemeFurnitureTime(DateTime now) {
  const DateTime today = now.Date();
  const DateTime target = now < today.AddHours(3)    ? today.AddHours(3)
                          : now < today.AddHours(15) ? today.AddHours(15)
                                                     : today.AddDays(1).AddHours(3);
  const int left = int((target - now).TotalSeconds());
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

// Takes the price as a positive number and does not look at the balance, so callers compare the
// two first.
void FurnitureShopUI::PayDiamonds(int price, std::string_view reason, std::string_view event) {
  Wallet::Instance().RefreshDiamond(-price, reason);
  GameDataManager::GAPoint_DiamondPoint(false, event, price);
}

void FurnitureShopUI::RefreshRenewButton() {
  const bool can_renew = Wallet::Instance().GetDiamond() >= RefreshDiamondCount;
  refresh_theme_furniture_btn_->SetInteractable(can_renew);
  refresh_need_diamond_->SetContent(ToString(RefreshDiamondCount));
  refresh_need_diamond_->SetColor(can_renew ? kGreen1 : kRed);
}

void FurnitureShopUI::RefreshThemeFurnitureShopUI() {
  RefreshRenewButton();
  // The old countdown is stopped before a new one starts; otherwise each redraw would leave one
  // more running.
  count_down_.Stop();
  count_down_ = StartRoutine(CountDownRefreshTime());

  const int unlocked = Backpack().GetThemeSlotCount();
  const std::vector<int>& offer = Backpack().CurThemeFurnitureList();
  const bool filtering = retrieval_module_->HasCondition();
  int shown = 0;
  for (int j = 0; j < MaxSlotCount; ++j) {
    // Id 0 stands for a slot without a piece, whether still locked or open with nothing drawn.
    // With 6 slots open and 5 pieces on offer, slots 0 to 4 show pieces, 5 is empty and 6 is the
    // next to unlock.
    const int id = j < unlocked && j < int(offer.size()) ? offer[size_t(j)] : 0;
    const Ref<FurnitureShopItem> made =
        j < int(theme_cells_.size()) ? theme_cells_[size_t(j)] : nullptr;
    // A filter hides the slots without a piece altogether and leaves those whose piece passes.
    bool show = !filtering;
    if (id > 0) {
      show = retrieval_module_->Passes(BuildingSystemFurnitureReps().GetByPK(id));
      shown += show;
    }
    if (!show) {
      if (made) made->SetActive(false);
      continue;
    }
    // A cell's index in theme_cells_ is its slot number, and the unlocking code relies on that.
    // Cells are therefore made for skipped slots as well when a later one has to be shown.
    while (int(theme_cells_.size()) <= j) {
      const Ref<FurnitureShopItem> cell =
          Clone(furniture_shop_item_prefab_, theme_furniture_shop_item_parent_);
      cell->GetObject().SetLocalPosition({0, 0});
      cell->GetObject().SetLocalScale(1);
      theme_cells_.push_back(cell);
    }
    const Ref<FurnitureShopItem>& cell = theme_cells_[size_t(j)];
    cell->SetActive(true);
    cell->RefreshFurnitureShopItem(id, this);
    // Just one slot can be offered for unlocking, the first locked one, and only with a price and
    // a piece left for it.
    cell->SetCurrentCanLockSlot(j == unlocked && SlotPrice(unlocked) && AnyPieceLeft());
  }
  // Slots without a piece are not counted, so the tip also appears when the offer itself is empty.
  theme_retrieval_tag_empty_tip_->SetActive(shown == 0);
}

// Writes the time left once a second from the server's clock, and redraws the page when the
// backpack reports a renewal. It must end after that redraw, which has already started its
// successor.
Routine FurnitureShopUI::CountDownRefreshTime() {
  while (true) {
    refresh_theme_furniture_count_down_->SetContent(
        GetNextRefreshThemeFurnitureTime(TimeManager::Instance().GetServerDateTime()));
    co_await Seconds(1);
    if (Backpack().RefreshThemeFurniture()) {
      // This routine is stopped and started afresh there.
      RefreshThemeFurnitureShopUI();
      co_return;
    }
  }
}

void FurnitureShopUI::OnRefreshImmediatelyClick() {
  // Checked again here because the button shows the balance of the last redraw.
  if (Wallet::Instance().GetDiamond() < RefreshDiamondCount) return;
  CommonTipsUIPool::Instance()->ShowAtPos({0, 650}, Tr("CommonTip_24"));
  PayDiamonds(RefreshDiamondCount, DiamondReason::RenewThemeOffer, "RefreshThemeFurniture");
  // A new offer; the stamp stays, so the next renewal still comes at 03:00 or 15:00.
  Backpack().RefreshThemeFurnitureId();
  SoundManager::PlaySound("UI/UI_furniturestore_refresh");
  RefreshThemeFurnitureShopUI();
}

// The number of open slots picks the price of the next one. It is kept in lock_price_, so that the
// tap charges the amount shown here. Without a price the dialog stays closed.
void FurnitureShopUI::InitLockSlotUI() {
  const std::optional<int> price = SlotPrice(Backpack().GetThemeSlotCount());
  if (!price) return;
  lock_slot_ui_->SetActive(true);
  lock_price_ = *price;
  const bool covered = Wallet::Instance().GetDiamond() >= lock_price_;
  lock_need_diamond_->SetContent(ToString(lock_price_));
  lock_slot_btn_->SetInteractable(covered);
  diamond_icon_->SetColor(covered ? kWhite : kRed);
  lock_need_diamond_->SetColor(covered ? kGreen2 : kRed);
  lock_word_text_->SetColor(covered ? kGreen1 : kGrey);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::OnlcokBtnClick() {
  // The balance and the slots are read again at the tap.
  if (Wallet::Instance().GetDiamond() < lock_price_ || !AnyPieceLeft()) return;
  CommonTipsUIPool::Instance()->ShowAtPos({0, 450}, Tr("CommonTip_1"));
  lock_slot_ui_->SetActive(false);
  PayDiamonds(lock_price_, DiamondReason::UnlockThemeSlot, "BuyFurniture");
  Backpack().AddThemeSlotCount();
  const int id = Backpack().RefreshOneThemeFurnitureId();
  // Read after the increase: going from 6 to 7 open slots, index 6 is the slot just opened and
  // index 7 the next one for sale. Either cell may not exist yet, since a filtered page makes
  // cells only as far as it needs them.
  const int unlocked = Backpack().GetThemeSlotCount();
  if (unlocked - 1 < int(theme_cells_.size())) {
    // A negative id from the draw is shown as an empty slot.
    theme_cells_[size_t(unlocked - 1)]->RefreshFurnitureShopItem(std::max(id, 0), this);
    theme_cells_[size_t(unlocked - 1)]->SetCurrentCanLockSlot(false);
  }
  if (unlocked < int(theme_cells_.size())) {
    // Asked again after the draw, which may have taken the last theme piece left.
    theme_cells_[size_t(unlocked)]->SetCurrentCanLockSlot(SlotPrice(unlocked) && AnyPieceLeft());
  }
  SoundManager::PlaySound("UI/UI_furniture_purchase");
}

// The slots open one at a time, in order.
void FurnitureShopUI::ExplainLockedSlot(const FurnitureShopItem& slot) const {
  // The position in theme_cells_ gives the slot number. With 6 slots open, slots 0 to 5 are open
  // and 6 is next in turn, so none of these gets the tip; from slot 7 on it appears.
  const auto at =
      std::ranges::find(theme_cells_, &slot, [](const auto& cell) { return cell.Get(); });
  if (at - theme_cells_.begin() <= Backpack().GetThemeSlotCount()) return;
  SoundManager::PlaySound("UI/UI_click_invalid");
  ShowTip(Tr("FurnitureShopUI_LockOrder"));
}

void FurnitureShopUI::OnCloselockSlotUI() {
  lock_slot_ui_->SetActive(false);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::InitThemeList() {
  theme_item_prefab_->SetActive(false);
  // Cards are made from the highest id down to 1, counting on ids that run from 1 to the number of
  // rows; an id without a row is skipped.
  for (int id = BuildingFurnitureThemeReps().Count(); id >= 1; --id) {
    if (!BuildingFurnitureThemeReps().GetByPK(id)) continue;
    const Ref<ThemeShopItem> card = Clone(theme_item_prefab_, theme_item_parent_);
    card->SetActive(true);
    card->GetObject().SetLocalPosition({0, 0});
    card->GetObject().SetLocalScale(1);
    card->InitThemeItem(id, this);
  }
}

// Shows the pieces of one theme, reusing the cells of earlier openings and cloning more only when
// they run out.
void FurnitureShopUI::InitCheckThemeUI(int theme_id) {
  theme_check_ui_->SetActive(true);
  theme_furniture_check_prefab_->SetActive(false);
  if (const BuildingFurnitureThemeRow row = BuildingFurnitureThemeReps().GetByPK(theme_id)) {
    theme_title_->SetContent(Concat(Tr(row.Name()), Tr("FurnitureShopUI_TaoZu")));
    int kept = 0;
    for (const int id : row.FurnitureIDList()) {
      // Unknown pieces do not advance the kept count, so the cells in use stay together from index
      // 0 without gaps.
      if (!BuildingSystemFurnitureReps().GetByPK(id)) continue;
      if (kept == int(check_cells_.size())) {
        const Ref<ThemeFurnitureCheckItem> cell =
            Clone(theme_furniture_check_prefab_, theme_furniture_check_parent_);
        cell->GetObject().SetLocalPosition({0, 0});
        cell->GetObject().SetLocalScale(1);
        check_cells_.push_back(cell);
      }
      check_cells_[size_t(kept)]->SetActive(true);
      check_cells_[size_t(kept)]->InitCheckItem(id);
      ++kept;
    }
    // Rows of three: the last row has no line under it.
    for (int k = kept > 0 ? 3 * ((kept - 1) / 3) : 0; k < kept; ++k) {
      // Seven pieces leave only cell 6 in the last row, six leave cells 3 to 5. With none kept,
      // the loop does not run.
      check_cells_[size_t(k)]->SetBgLine(false);
    }
    // Cells left over from a theme with more pieces are hidden, or they would still show that
    // theme's furniture.
    for (size_t k = size_t(kept); k < check_cells_.size(); ++k) check_cells_[k]->SetActive(false);
  }
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::OnCheckUICloseBtnClick() {
  theme_check_ui_->SetActive(false);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::OnTestBtnClick() {
  Backpack().RefreshThemeFurnitureId();
  SoundManager::PlaySound("UI/UI_furniturestore_refresh");
  RefreshThemeFurnitureShopUI();
}

}  // namespace doorstep
