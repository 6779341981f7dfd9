// The shop's buy view: how many of a piece, what they cost in decoration coins or, for a theme
// set's, in diamonds, and the purchase.

#include <algorithm>
#include <limits>

#include "config/guide_moments.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "economy/currency_reasons.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/base/format.h"
#include "save/values/decoration.h"
#include "save/values/economy_events.h"
#include "save/values/tutorial.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

// "BuildingHomeGuideInfo": the shop's chain has run; the bank's chain has started.
constexpr int kShopGuideStarted = 4, kBankGuideStarted = 5;
// The limit itself still counts as low: 50 coins can start the bank's guide, 51 cannot.
constexpr int64_t kLowDecorationCoins = 50;

constexpr Color kRed = Color::Rgb(0xc32b30), kGreen1 = Color::Rgb(0x57af0e),
                kGreen2 = Color::Rgb(0x0faf0e), kGrey = Color::Rgb(0x9d9c8f);

// Decides the currency throughout this view: diamonds for a theme piece, decoration coins for the
// rest.
bool IsTheme(const BuildingSystemFurnitureRow& row) { return row.ThemeType() > 0; }

}  // namespace

// The count is widened before multiplying: 50,000 pieces at 50,000 make 2,500,000,000, which a
// 32-bit int cannot hold.
int64_t TotalPrice(int count, int unit_price) { return int64_t(count) * unit_price; }

// A free piece has no limit, and returning early also avoids dividing by zero. Otherwise the
// division rounds down: 250 coins at 100 each buy 2. A negative balance gives 0.
int AffordableCount(int64_t balance, int unit_price) {
  if (unit_price <= 0) return std::numeric_limits<int>::max();
  return int(std::clamp<int64_t>(balance / unit_price, 0, std::numeric_limits<int>::max()));
}

// The balance in the currency of the piece on view, or 0 with no piece. It follows buy_row_, so
// that must be set before anything asks for prices.
int64_t FurnitureShopUI::Balance() const {
  if (!buy_row_) return 0;
  return IsTheme(buy_row_) ? Wallet::Instance().GetDiamond() : BackpackLocalData::DecorationCoin();
}

// Keeps the row for the later taps and the tapped card, so that the card can be redrawn after a
// purchase. With an unknown id the view is not opened, and the empty buy_row_ stops
// OnBuyButtonClick.
void FurnitureShopUI::InitBuyUI(int furnirtue_id, Ref<FurnitureShopItem> shop_item) {
  buy_row_ = BuildingSystemFurnitureReps().GetByPK(furnirtue_id);
  buy_item_ = std::move(shop_item);
  if (!buy_row_) {
    SoundManager::PlaySound("UI/UI_click_normal");
    return;
  }
  const BuildingSystemFurnitureRow& row = buy_row_;
  buy_ui_->SetActive(true);
  buy_furniture_name_->SetContent(Tr(row.Name()));
  buy_furniture_des_->SetContent(row.Describe().empty() ? std::string() : Tr(row.Describe()));
  buy_furniture_theme_->SetContent(
      row.ThemeType() != 0 ? Concat(Tr("FurnitureDescriptionUI_Theme"), Tr(row.ThemeName())) : "");
  buy_furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  buy_furniture_icon_->SetNativeSize();
  // Half as large again as on the shop's card: a scaler of 80 gives 1.2 here and 0.8 there.
  buy_furniture_icon_->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f * 1.5f);
  buy_price_->SetActive(!IsTheme(row));
  buy_price_diamond_->SetActive(IsTheme(row));
  width_and_height_text_->SetContent(Concat(row.Width(), "X", row.Height()));
  type_item_->InitShowItem(true, row.FurnitureType());
  const auto tags = row.FurnitureTag();
  const std::vector<Ref<Object>> chips = tag_item_list_->Children();
  // The chips are a fixed set of children, reused for each piece. Spare ones are hidden, and tags
  // beyond the last chip are not shown.
  for (int k = 0; k < int(chips.size()); ++k) {
    chips[size_t(k)]->SetActive(k < int(tags.size()));
    if (k < int(tags.size())) chips[size_t(k)]->Get<TagTypeItem>()->InitShowItem(false, tags[k]);
  }
  RefreshBuyUI(row);
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Puts the view back to a count of one and redraws what depends on the stock held. A BuyCount of
// -1 means the piece is bought by number, so the held number and the stepper appear; other pieces
// show ∞ once held and 0 before.
void FurnitureShopUI::RefreshBuyUI(const BuildingSystemFurnitureRow& row) {
  const int held = BackpackLocalData::GetBackpackFurnitureCountByID(row.Id());
  remaining_count_->SetContent(
      Concat(Tr("FurnitureDescriptionUI_Num"), row.BuyCount() == -1 ? ToString(held)
                                               : held > 0           ? std::string("∞")
                                                                    : std::string("0")));
  buy_count_ = 1;
  buy_num_->SetContentQuietly("1");
  // ShowPrices compares against buy_count_, so the count is reset first. For one piece the total
  // is the unit price.
  ShowPrices(row.NeedDecorationCoins());
  const bool counted = row.BuyCount() == -1;
  add_button_->SetActive(counted);
  reduce_button_->SetActive(counted);
  buy_num_->SetInteractable(counted);
  // A piece sold once and already held loses its count field and buy button, and shows the owned
  // mark instead.
  const bool owned = row.BuyCount() == 1 && held > 0;
  buy_num_->GetObject().Parent()->SetActive(!owned);
  buy_button_->SetActive(!owned);
  haved_tips_->SetActive(owned);
}

// Fills both price labels; InitBuyUI has chosen which one is visible. With 250 coins at 100 each,
// the plus works at a count of 1 and greys at 2, because a third piece is not covered.
void FurnitureShopUI::ShowPrices(int64_t total) {
  const bool covered = Balance() >= total;
  buy_price_->SetContent(ToString(total));
  buy_price_diamond_->SetContent(ToString(total));
  buy_button_->SetInteractable(covered);
  buy_price_->SetColor(covered ? kGreen1 : kRed);
  buy_price_diamond_->SetColor(covered ? kGreen2 : kRed);
  // The stepper's plus greys where the balance stops.
  const bool more =
      AffordableCount(Balance(), buy_row_ ? buy_row_.NeedDecorationCoins() : 0) > buy_count_;
  add_button_->SetInteractable(more);
  add_button_->GetObject().Get<Image>()->SetColor(more ? kWhite : kGrey);
}

void FurnitureShopUI::OnAddBuyCount() {
  // Only the text is changed here; OnBuyNumChange turns it into buy_count_ and applies the limits.
  // The sum is made in 64 bits so that the largest int can still be stepped past without overflow.
  buy_num_->SetContent(ToString(int64_t(buy_count_) + 1));
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::OnReduceBuyCount() {
  buy_num_->SetContent(ToString(std::max(buy_count_ - 1, 1)));
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Text that is no number leaves the last count standing. Otherwise the count is held between 1 and
// what the balance covers: typing 9 with 250 coins at 100 each gives 2 and a total of 200. With 30
// coins it stays at 1, and the price shows red.
void FurnitureShopUI::OnBuyNumChange(std::string_view input_str) {
  const std::optional<int64_t> value = TryParseInt64(input_str);
  if (!value) return;
  // The count stops at what the balance buys (one at least, to show its price): a longer stepper
  // would only offer a total that cannot be paid.
  int64_t count = std::max<int64_t>(1, *value);
  if (buy_row_) {
    count = std::min<int64_t>(
        count, std::max(1, AffordableCount(Balance(), buy_row_.NeedDecorationCoins())));
  }
  buy_count_ = int(std::min<int64_t>(count, std::numeric_limits<int>::max()));
  if (!buy_row_) return;
  // The field is rewritten so that it shows the limited count, not what was typed.
  buy_num_->SetContentQuietly(ToString(buy_count_));
  ShowPrices(TotalPrice(buy_count_, buy_row_.NeedDecorationCoins()));
}

void FurnitureShopUI::OnBuyButtonClick() {
  // An emptied field is refused by its text, because buy_count_ may still hold the number from
  // before.
  if (buy_num_->Content().empty()) {
    CommonTipsUIPool::Instance()->ShowAtPos({0, 550}, Tr("CommonTip_3"));
    return;
  }
  if (!buy_row_) return;
  if (buy_count_ <= 0) {
    CommonTipsUIPool::Instance()->ShowAtPos({0, 550}, Tr("CommonTip_3"));
    return;
  }
  const BuildingSystemFurnitureRow row = buy_row_;
  const int64_t total = TotalPrice(buy_count_, row.NeedDecorationCoins());
  // The balance is read at the tap, not when the view was drawn.
  const int64_t balance = Balance();
  if (balance < total) return;
  // A piece bought once is never bought again: it would be paid for and not come.
  if (LC_Helper::IsUnLimitItemFurniture(row) &&
      BackpackLocalData::GetBackpackFurnitureCountByID(row.Id()) > 0) {
    return RefreshBuyUI(row);
  }
  if (IsTheme(row)) {
    Wallet::Instance().RefreshDiamond(-int(total), DiamondReason::BuyThemeFurniture);
    GameDataManager::GAPoint_DiamondPoint(false, "BuyFurniture", int(total));
  } else {
    Wallet::Instance().RefreshDecorationCoin(-int(total), GoldReason::BuyHouseFurniture);
  }
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(row.Id(), buy_count_);

  // Redrawn after the delivery, so that the held number includes it. It also resets buy_count_,
  // which the delivery above still needed.
  RefreshBuyUI(row);
  // The card ignores this if it has since been given another piece.
  if (buy_item_) buy_item_->RefreshShopItem(row.Id(), row);
  buy_ui_->SetActive(false);
  buy_success_ui_->SetActive(true);
  const bool figure = LC_Helper::CheckFurnitureIsFriendClassType(row);
  buy_success_title_->SetContent(Tr(figure ? "FurnitureShopUI_Sucess3" : "FurnitureShopUI_Sucess"));
  buy_success_content_->SetContent(
      Tr(figure ? "FurnitureShopUI_Sucess4" : "FurnitureShopUI_Sucess2"));
  SoundManager::PlaySound("UI/UI_furniture_purchase");
  ActivityMissionManager::Report(ActivityMissionType::FurnitureShop,
                                 [](std::vector<int>& v) { v.push_back(1); });
}

void FurnitureShopUI::OnCloseBuyUI() {
  buy_ui_->SetActive(false);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::OnBuySuccessCloseBtnClick() {
  buy_success_ui_->SetActive(false);
  // The house's tutorial shows the way to the bank once the coins run low, only once.
  if (GameDataManager::BuildingHomeGuideInfo() != kShopGuideStarted ||
      BackpackLocalData::DecorationCoin() > kLowDecorationCoins) {
    return;
  }
  // The stage moves on before the guide starts, so a later close fails the test above and does not
  // start it again.
  GameDataManager::BuildingHomeGuideInfo.Set(kBankGuideStarted);
  if (const EditorShell& shell = EditorShell::Get(); shell.start_guide) {
    shell.start_guide(GuideMomentStart("HouseCoinsRunLow"));
  }
}

}  // namespace doorstep
