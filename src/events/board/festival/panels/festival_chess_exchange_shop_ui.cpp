/*
 * Fills the exchange shop with one row for each of the current festival's offers and keeps the
 * rows in step with purchases. InitUI dresses the panel, rebuilds the rows from the table and
 * shows it. A row copies its offer, works out whether it can be bought and, when tapped, opens the
 * dialog for its kind of goods. After a purchase the panel's RefreshUI redraws the balance, here
 * and on the board's entry, and has each row judge itself again.
 */
#include "events/board/festival/panels/festival_chess_exchange_shop_ui.h"

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "decoration/backpack/backpack_local_data.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "events/board/festival/festival_exchange_rules.h"
#include "events/board/festival/panels/exchange_dialogs.h"
#include "events/board/festival/panels/exchange_shop_enter_ui.h"
#include "events/board/panels/chess_main_ui.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"
#include "ui/buttons/ui_click_animation.h"

namespace doorstep {

REGISTER_COMPONENT(FestivalChessExchangeShopItemUI);
REGISTER_COMPONENT(FestivalChessExchangeShopUI);

namespace {

constexpr float kOutline = 2;
constexpr float kDimmed = 0.45f;
// How much larger the diamond's icon is drawn than the others.
constexpr float kScales[] = {1, 1.2f, 1};

void SetSpriteNative(Image& image, std::string_view sprite) {
  image.SetSprite(sprite);
  image.SetNativeSize();
}

}  // namespace

void FestivalChessExchangeShopItemUI::OnCreate() {
  button_get_->OnClick(this, &FestivalChessExchangeShopItemUI::OnGetButtonClick);
}

void FestivalChessExchangeShopItemUI::initui(const FestivalChessExchangeShopRow& config,
                                             Ref<FestivalChessExchangeShopUI> parent) {
  if (const ChessFestivalArtConfig* skin = ChessDataServer::Instance()->GetArtConfig()) {
    use_icon_->SetSprite(skin->chessCoin().coinSprite);  // at the price's own size
  }
  parent_panel_ = std::move(parent);
  // The row keeps its own copies of the offer's values, because later redraws and taps come
  // without the table row.
  item_config_ = config;
  id_ = config.Id();
  item_count_value_ = config.ItemNum();
  need_num_ = config.NeedNum();
  use_count_->SetContent(ToString(need_num_));
  max_count_ = config.BuyCount();
  furniture_id_ = config.BuildingSystemFurnitureId();
  item_type_ = config.ItemType();
  // Hidden by default; ShowIcon turns it on for animated furniture only.
  tips_obj_->SetActive(false);
  is_buy_limit_ = chess::IsBuyLimit(max_count_);
  // The stored count is brought up to date before RefreshUI reads it. A limit of 3 takes this
  // path, -1 needs neither branch, and 0 or -5 is logged as a mistake in the table.
  if (max_count_ > 0) {
    ChessDataServer::Instance()->RefreshBuyCount(id_);
  } else if (chess::IsBadLimit(max_count_)) {
    LogError("FestivalChessExchangeShop配置有误");
  }
  RefreshUI();
  ShowIcon();
  // Furniture shows no pack size; other goods read like "x50".
  item_count_->SetContent(item_type_ == int(chess::ExchangeItem::Furniture)
                              ? std::string()
                              : Concat("x", item_count_value_));
}

void FestivalChessExchangeShopItemUI::ShowIcon() {
  float scale = 1;
  // kScales has three entries, so the test against 3 guards it as well, while the size test guards
  // the sprites set in the panel.
  if (item_type_ >= 0 && item_type_ < 3 && size_t(item_type_) < icon_sprites_->size()) {
    item_icon_->SetSprite((*icon_sprites_)[size_t(item_type_)]);
    scale = kScales[item_type_];
  } else if (item_type_ == int(chess::ExchangeItem::Furniture)) {
    // A furniture id that the table does not know leaves the sprite as it was, at scale 1.
    if (const BuildingSystemFurnitureRow row =
            BuildingSystemFurnitureReps().GetByPK(furniture_id_)) {
      item_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
      scale = row.FurnitureIconScaler() * 0.01f;
      tips_obj_->SetActive(row.IsDynamic());
    }
  }
  item_icon_->GetObject().SetLocalScale(scale);
  item_icon_->SetNativeSize();
}

void FestivalChessExchangeShopItemUI::RefreshUI() {
  // The usual text for an offer that is used up; a unique piece already owned replaces it below.
  // Either is seen only when SetAlpha dims the row.
  got_->SetContent(Tr("ActivityChristmasUI_ShopBug"));
  const auto type = static_cast<chess::ExchangeItem>(item_type_);
  int owned = 0, furniture_buy_count = 0;
  if (type == chess::ExchangeItem::Furniture) {
    owned = BackpackLocalData::GetBackpackFurnitureCountByID(furniture_id_);
    const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id_);
    // A missing table row gives 0, which is not the 1 of a unique piece, so such an offer is not
    // refused as owned.
    furniture_buy_count = row ? row.BuyCount() : 0;
    if (owned > 0 && furniture_buy_count == 1) got_->SetContent(Tr("Build_Owend"));
  }
  const int today = ChessDataServer::Instance()->GetBuyCount(id_);
  // With a limit of 3, an offer of coins is open at 2 bought today and closed at 3. The result is
  // kept, as the tap handler tests it too.
  is_allow_today_ = chess::CanBuyExchangeOffer(type, max_count_, today, owned, furniture_buy_count);
  SetAlpha(is_allow_today_);
}

void FestivalChessExchangeShopItemUI::SetAlpha(bool is_normal) {
  const float alpha = is_normal ? 1 : kDimmed;
  bg_->SetAlpha(alpha);
  item_icon_->SetAlpha(alpha);
  item_count_->SetAlpha(alpha);
  // The price and the closing text take turns: one is shown exactly when the other is hidden.
  use_trs_->SetActive(is_normal);
  got_->GetObject().SetActive(!is_normal);
  // The press animation is optional on the row; a dimmed row has it switched off.
  if (const Ref<UIClickAnimation> press = GetObject().Get<UIClickAnimation>()) {
    press->SetEnabled(is_normal);
  }
}

void FestivalChessExchangeShopItemUI::OnGetButtonClick() {
  // Dimming does not disable the button itself, so a tap on a closed offer has to end here.
  if (!is_allow_today_) return;
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  const int bought = board->GetBuyCount(id_);
  if (item_type_ == int(chess::ExchangeItem::Furniture)) {
    // The last argument, 0, pays with festival coins. No callback is passed, as this dialog
    // redraws the shop itself after a purchase.
    FurnitureDescriptionAndBuyUI::Instance()->InitUI(furniture_id_, need_num_, 0);
  } else if (item_type_ >= 0 && item_type_ < 3) {
    // The callback captures the id and not the row, since InitItem may have destroyed the row by
    // the time the purchase is made.
    const int id = id_;
    ExchangeCoinAndDiamond::Instance()->InitUI(
        static_cast<ERewardType>(item_type_), item_count_value_, need_num_, bought, max_count_,
        [id](int count) {
          const Ref<ChessDataServer> server = ChessDataServer::Instance();
          server->SetBuyTime(id);
          // Recorded before the redraw, so that the row sees the new number: with a limit of 3 and
          // 1 bought, buying 2 makes 3 and the row dims at once.
          server->AddBuyCount(id, count);
          // The shop may have been closed while the dialog was open; the purchase is recorded
          // either way.
          if (FestivalChessExchangeShopUI::InstanceIsActive()) {
            FestivalChessExchangeShopUI::Instance()->RefreshUI();
          }
          if (const Ref<ChessMainUI> main = ChessMainUI::Instance()) main->RefreshTopText();
        },
        0);
  }
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FestivalChessExchangeShopUI::OnCreate() {
  test_add_button_->OnClick(this, &FestivalChessExchangeShopUI::TestAddToken);
}

void FestivalChessExchangeShopUI::InitUI() {
  // Without a skin the panel keeps the look it has, and the offers are still listed.
  if (const ChessFestivalArtConfig* skin = ChessDataServer::Instance()->GetArtConfig()) {
    const ChessMarket& look = skin->chessMarket();
    text_title_->SetContent(Tr(look.titleKey));
    text_title_->SetColor(look.titleColor);
    text_title_->SetOutline(kOutline, look.titleOutlineColor);
    text_title_->SetOutlineEnabled(true);
    text_token_count_->SetColor(look.numColor);
    image_close_btn_->SetSprite(look.closeBtnSprite);
    image_title_bg_->SetSprite(look.titleBGSprite);
    SetSpriteNative(*image_title_show_, look.furnitureSprite);
    SetSpriteNative(*image_bubble_, look.bubbleSprite);
    image_token_->SetSprite(look.coinSprite);  // at the balance's own size
  }
  test_add_button_->GetObject().SetActive(Vals::Instance().debug_mod);
  RefreshTokenCount();
  // Rows are made anew at each call, which also picks up a change of festival; RefreshUI, by
  // contrast, keeps them and only updates their state.
  InitItem();
  RefreshLimitTime();
  since_countdown_ = 0;
  Show();
}

void FestivalChessExchangeShopUI::OnUpdate() {
  since_countdown_ += Clock::Delta();
  if (since_countdown_ < 1) return;
  since_countdown_ = 0;
  RefreshLimitTime();
}

void FestivalChessExchangeShopUI::RefreshUI() {
  RefreshTokenCount();
  // All rows are judged again, not just the one bought from, as two offers may sell the same
  // piece.
  for (const Ref<FestivalChessExchangeShopItemUI>& row : Rows()) row->RefreshUI();
}

void FestivalChessExchangeShopUI::RefreshTokenCount() {
  text_token_count_->SetContent(ToString(ChessDataServer::FestivalCoin()));
  // The board's entry shows the same balance, so it is redrawn along with the panel's, if it
  // exists.
  if (const Ref<ExChangeShopEnterUI> entry = ExChangeShopEnterUI::Instance()) {
    entry->RefreshTokenCount();
  }
}

void FestivalChessExchangeShopUI::InitItem() {
  // A destroyed row can stay among the children for a while, which is why Rows passes over doomed
  // ones.
  for (const Ref<Object>& old : rows_->Children()) old->Destroy();
  const std::string& festival = ChessDataServer::Instance()->Info().Festival;
  const auto& table = FestivalChessExchangeShopPoReps();
  // Keys run from 0 to Count() - 1; a key without a row is skipped, and so is an offer of another
  // festival.
  for (int k = 0; k < table.Count(); ++k) {
    const FestivalChessExchangeShopRow row = table.GetByPK(k);
    if (!row || row.Festival() != festival) continue;
    const Ref<Object> made = row_template_->Instantiate(rows_);
    made->SetLocalPosition(Vec2(0));
    made->Get<FestivalChessExchangeShopItemUI>()->initui(row, this);
  }
}

std::vector<Ref<FestivalChessExchangeShopItemUI>> FestivalChessExchangeShopUI::Rows() const {
  std::vector<Ref<FestivalChessExchangeShopItemUI>> rows;
  for (const Ref<Object>& child : rows_->Children()) {
    // Without this test, a redraw soon after InitItem would also reach rows on their way out.
    if (child->Doomed()) continue;
    if (const auto row = child->Get<FestivalChessExchangeShopItemUI>()) rows.push_back(row);
  }
  return rows;
}

void FestivalChessExchangeShopUI::RefreshLimitTime() {
  text_left_time_->SetContent(ChessDataServer::Instance()->Info().DuringRemainTime());
}

void FestivalChessExchangeShopUI::TestAddToken() {
  // InitUI hides the button outside debug mode; the flag is tested again here, so the method adds
  // nothing however it is called.
  if (!Vals::Instance().debug_mod) return;
  ChessDataServer::Instance()->AddFestivalCoin(100, "debug");
  RefreshTokenCount();
}

void FestivalChessExchangeShopUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  DestoryUI();
}

}  // namespace doorstep
