/*
 * Builds the sign-in week on screen and carries out a tap on one of its days. Open dresses the
 * panel, then RefreshSignCard works out the week's states and hands each card its reward and
 * state. A tap comes back through the card's callback to Sign, which asks SignDay, pays the reward
 * only if the day was signed, and draws the week again. Cards read their colours from their makeup
 * component, so the palettes must be in place before the cards are filled.
 */
#include "events/activities/sign/panels/activity_sign_ui.h"

#include <algorithm>
#include <utility>

#include "config/global_config.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/currency_reasons.h"
#include "economy/rewards/panels/bonus_ui.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_rules.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "rooms/income.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

// The plain week's look: warm for today, green once signed, grey once missed.
constexpr SignCardTextColors kPlainText = {Color::Rgb(0x8C7B6B), Color::Rgb(0xFFFFFF),
                                           Color::Rgb(0x5A4636), Color::Rgb(0xFFFFFF),
                                           Color::Rgb(0x5A4636), Color::Rgb(0xFFFFFF)};
constexpr SignCardTextColors kTodayText = {Color::Rgb(0x9A6A2E), Color::Rgb(0xFFF6DD),
                                           Color::Rgb(0x7A4A12), Color::Rgb(0xFFF6DD),
                                           Color::Rgb(0x7A4A12), Color::Rgb(0xFFF6DD)};
// The wide last day has no look of its own in the plain week: its blocks repeat those of the other
// days.
constexpr SignCardPalette kPlainSignCard = {
    .content_signing = kTodayText,
    .content_unsigned = kPlainText,
    .content_other = kPlainText,
    .last_content_signing = kTodayText,
    .last_content_unsigned = kPlainText,
    .last_content_other = kPlainText,
    .signing_bg = Color::Rgb(0xFFF1C9),
    .signed_bg = Color::Rgb(0xDDEFCB),
    .unsigned_bg = Color::Rgb(0xFFFFFF),
    .resign_bg = Color::Rgb(0xFFE0C7),
    .miss_bg = Color::Rgb(0xE4DCCF),
};
constexpr float kOutline = 2;

// Filled by position, in the order of SignCardTextColors' fields. They are all colours, so a
// swapped pair would still compile and only show as wrong tints.
SignCardTextColors TextColorsOf(const ChessSignItemContent& c) {
  return {c.tipColor,          c.tipOutlineColor, c.countColor,
          c.countOutlineColor, c.dayColor,        c.dayOutlineColor};
}

// A festival's cells, in its skin's colours.
SignCardPalette PaletteOf(const ChessSignItem& item) {
  return {
      .content_signing = TextColorsOf(item.contentSigning),
      .content_unsigned = TextColorsOf(item.contentUnsigned),
      .content_other = TextColorsOf(item.contentOther),
      .last_content_signing = TextColorsOf(item.lastContentSigning),
      .last_content_unsigned = TextColorsOf(item.lastCntentUnsigned),
      .last_content_other = TextColorsOf(item.lastContentOther),
      .signing_bg = item.signingBGColor,
      .signed_bg = item.signedBGColor,
      .unsigned_bg = item.unsignedBGColor,
      .resign_bg = item.resignBGColor,
      .miss_bg = item.missBGColor,
  };
}

// An id that the furniture table lacks gives an empty name.
std::string FurnitureName(int furniture_id) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  return row ? Tr(row.Name()) : "";
}

}  // namespace

REGISTER_COMPONENT(ActivitySignRewardMakeup);
REGISTER_COMPONENT(ActivitySignReward);
REGISTER_COMPONENT(ActivitySignUI);

// Only stores the palette; a card takes the new colours at its next ChangeStatus.
void ActivitySignRewardMakeup::Init(const SignCardPalette& config) { _item = config; }

void ActivitySignRewardMakeup::SetFestivalFx(std::string_view fx_template) {
  // The old effect goes before the early return, so an empty name clears it and a reopened panel
  // does not pile up copies.
  for (const Ref<Object>& old : TransFx->Children()) old->Destroy();
  if (fx_template.empty()) return;
  if (const Template fx = Template::Find(fx_template)) {
    fx.Instantiate(TransFx)->SetLocalPosition(Vec2(0));
  }
}

void ActivitySignRewardMakeup::SetContent(const SignCardTextColors& config, Text& tip, Text& count,
                                          Text& day) const {
  tip.SetColor(config.tip);
  tip.SetOutline(kOutline, config.tip_outline);
  count.SetColor(config.count);
  count.SetOutline(kOutline, config.count_outline);
  day.SetColor(config.day);
  day.SetOutline(kOutline, config.day_outline);
}

Color ActivitySignRewardMakeup::Background(ActivitySignStatus status) const {
  switch (status) {
    case ActivitySignStatus::Miss:
      return _item.miss_bg;
    case ActivitySignStatus::Signing:
      return _item.signing_bg;
    case ActivitySignStatus::Signed:
      return _item.signed_bg;
    case ActivitySignStatus::Unsigned:
      return _item.unsigned_bg;
    case ActivitySignStatus::Resgin:
      return _item.resign_bg;
  }
  return _item.unsigned_bg;
}

void ActivitySignReward::OnCreate() {
  // The callback and the day are read at the time of the tap, so these handlers are set once here
  // while Init goes on replacing both. Only the make-up button passes true.
  _statusSigning->OnClick(this, [this] { Call(_CallbackSign, _dayIndex, false); });
  _statusResign->OnClick(this, [this] { Call(_CallbackSign, _dayIndex, true); });
  _statusMiss->OnClick(this, [this] { Call(_CallbackSign, _dayIndex, false); });
}

// Runs again on the same card at each refresh, so the parts that depend on the reward are switched
// off as well as on. ChangeStatus comes last because the colours depend on _isLast.
void ActivitySignReward::Init(SignDayReward data, int day_index, bool is_last,
                              ActivitySignStatus status, SignCallback callback) {
  data_ = data;
  _dayIndex = day_index;
  _isLast = is_last;
  _CallbackSign = std::move(callback);
  ViewSt& view = _contentView;
  view.day->SetContent(Tr("ActivitySevenSign_DayInfo", day_index + 1));
  const bool furniture = data.type == RewardType::Furniture;
  view.furnitureIcon->GetObject().SetActive(furniture);
  view.moneyIcon->GetObject().SetActive(!furniture);
  view.tip->GetObject().SetActive(data.type == RewardType::Coin);
  if (furniture) {
    // The piece's picture fits the card's box, whatever its own size.
    if (const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(data.value)) {
      view.furnitureIcon->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
    }
    // Only the wide last card has room for the piece's name.
    view.count->GetObject().SetActive(is_last);
    if (is_last) view.count->SetContent(FurnitureName(data.value));
  } else {
    view.count->GetObject().SetActive(true);
    view.moneyIcon->SetSprite(GlobalConfig::Instance().GetIcon(data.type));
    if (data.type == RewardType::Coin) {
      view.tip->SetContent(Tr("CoinGetTips", data.value));
      // For coins the value is minutes of output, not an amount: with a value of 60 the tip is
      // given the 60, and the count shows the coins that sixty minutes bring.
      view.count->SetContent(Concat("x", ToString(GetTotalOutputWithMinutes(data.value), "N0")));
    } else {
      view.count->SetContent(Concat("x", ToString(data.value, "N0")));
    }
  }
  resign_price_->SetContent(
      ToString(GlobalConfig::Instance().GetActivitySignConfig().resign_custom_diamond));
  ChangeStatus(status);
}

void ActivitySignReward::ChangeStatus(ActivitySignStatus status) {
  status_ = status;
  // The order must be that of the enum, whose value is the index below; one object is shown and
  // the other four are hidden.
  Object* const states[] = {&_statusMiss->GetObject(), &_statusSigning->GetObject(),
                            &*_statusSigned, &*_statusUnsigned,
                            &_statusResign->GetObject()};  // by ActivitySignStatus
  Object* const shown = states[static_cast<int>(status)];
  for (Object* state : states) state->SetActive(state == shown);
  _currStatusTrans = shown;
  tick_->SetActive(status == ActivitySignStatus::Signed);
  // Today's look on the day to sign, the later days' on those to come, the plain one otherwise.
  const SignCardPalette& look = _makeup->Item();
  // The last card has its own block in four states out of five: signed or missed it takes
  // last_content_other, but when it can be made up it takes content_other like the other days.
  const SignCardTextColors& colors =
      status == ActivitySignStatus::Signing
          ? (_isLast ? look.last_content_signing : look.content_signing)
      : status == ActivitySignStatus::Unsigned
          ? (_isLast ? look.last_content_unsigned : look.content_unsigned)
      : _isLast && status != ActivitySignStatus::Resgin ? look.last_content_other
                                                        : look.content_other;
  ViewSt& view = _contentView;
  _makeup->SetContent(colors, *view.tip, *view.count, *view.day);
  GetObject().Get<Image>()->SetColor(_makeup->Background(status));
  const bool faded = status == ActivitySignStatus::Miss;
  view.moneyIcon->SetColor(faded ? Color::Rgb(0xBCBCBC) : Color::Rgb(0xFFFFFF));
  view.furnitureIcon->SetColor(faded ? Color::Rgb(0xBCBCBC) : Color::Rgb(0xFFFFFF));
}

// Paid in the frame of the tap, with the day's mark: the fly-ins only show it.
void ActivitySignReward::GetReward() const {
  GameManager& game = *GameManager::Instance();
  // Coins and diamonds fly from moneyIcon, which Init shows for both.
  const Vec2 from = _contentView.moneyIcon->GetObject().Position();
  switch (data_.type) {
    case RewardType::Coin:
      game.RefreshCoin(static_cast<float>(GetTotalOutputWithMinutes(data_.value)),
                       GoldReason::SevenSignActivity);
      return FlyRewardToHud(RewardType::Coin, from);
    case RewardType::Diamond:
      game.RefreshDiamond(data_.value, DiamondReason::SevenSignActivity);
      return FlyRewardToHud(RewardType::Diamond, from);
    case RewardType::RenterExp:
      return game.RefreshRenterExp(data_.value, "CloudActivity_Growup_Get");
    case RewardType::DecorationCoin:
      return BonusUI::Instance()->InitUI({{BonusType::DecorationCoin, 0, data_.value}});
    case RewardType::Furniture:
      // The second field is the piece's id and the third the number given, so for furniture the
      // value is the id, while for the other bonuses here it is the amount.
      return BonusUI::Instance()->InitUI({{BonusType::Furniture, data_.value, 1}});
    case RewardType::SkipAds:
      return BonusUI::Instance()->InitUI({{BonusType::SkipAds, 0, data_.value}});
    default:
      // The dice, the shopkeepers' currencies and the festival's coins: the table has none.
      return;
  }
}

void ActivitySignUI::OnCreate() {
  // The prefab sets the length of the week: cells are taken from Day1 up to the first missing
  // number, so a gap would cut off the days after it. items_ and makeups_ stay parallel, and index
  // 0 is Day1.
  for (int day = 1;; ++day) {
    const Ref<Object> cell = GetObject().Search(Concat("Day", day));
    if (!cell) break;
    items_.push_back(cell->Get<ActivitySignReward>());
    makeups_.push_back(cell->Get<ActivitySignRewardMakeup>());
  }
}

void ActivitySignUI::Open(const CloudActivityInfo& info) {
  activityinfo_ = info;
  const ChessFestivalArtConfig* skin =
      info.IsFestival() ? CloudActivityManager::Instance()->GetFestivalArtConfig(info.Festival)
                        : nullptr;
  // Must run before RefreshSignCard, which colours the cards from the palettes given out here.
  DressFor(skin);
  const DateTime start = info.StartTime;
  const DateTime end = info.EndTime;
  text_activity_time_->SetContent(
      Tr("ActivitySevenSign_TimeInfo", start.Month(), start.Day(), end.Month(), end.Day()));
  RefreshUsedRepairCount();
  RefreshSignCard();
  Show();
}

void ActivitySignUI::DressFor(const ChessFestivalArtConfig* skin) {
  const SignCardPalette palette = skin ? PaletteOf(skin->chessSignItem()) : kPlainSignCard;
  for (const Ref<ActivitySignRewardMakeup>& makeup : makeups_) {
    makeup->Init(palette);
    if (makeup->IsLast())
      makeup->SetFestivalFx(skin ? skin->chessSignLastItemExtra().signingFx : "");
  }
  const std::vector<Ref<Object>> decorations = Trans_Decorate->Children();
  for (std::size_t i = 0; i < decorations.size(); ++i) {
    // Decorations beyond the skin's list are hidden: with three objects and two sprites, the first
    // two are dressed and the third is switched off. With no skin they are all off.
    const bool shown = skin && i < skin->chessSign().dectorates.size();
    decorations[i]->SetActive(shown);
    if (shown) decorations[i]->Get<Image>()->SetSprite(skin->chessSign().dectorates[i]);
  }
  // Taken once, at the first opening, before a skin can overwrite the prefab's look; a later
  // capture could record a festival's look as the plain one.
  if (!plain_title_) {
    plain_title_ = PlainLook{title_->Content(), title_->GetColor(), Trans_Title->GetSprite(),
                             Image_CloseBtn->GetSprite()};
  }
  if (skin) {
    const ChessSign& sign = skin->chessSign();
    title_->SetContent(Tr(sign.titleKey));
    title_->SetColor(sign.titleColor);
    title_->SetOutline(kOutline, sign.titleOutlineColor);
    title_->SetOutlineEnabled(true);
    Trans_Title->SetSprite(sign.titleBGSprite);
    Image_CloseBtn->SetSprite(sign.closeBtnSprite);
  } else if (std::exchange(dressed_, false)) {
    // Reached only if a skin was worn since the plain look was last in place; the exchange clears
    // the mark in the same step.
    title_->SetContent(plain_title_->title);
    title_->SetColor(plain_title_->color);
    title_->SetOutlineEnabled(false);
    Trans_Title->SetSprite(plain_title_->tab);
    Image_CloseBtn->SetSprite(plain_title_->close);
  }
  dressed_ = dressed_ || skin;
}

void ActivitySignUI::RefreshUsedRepairCount() {
  const int total = GlobalConfig::Instance().GetActivitySignConfig().total_resgin_count;
  // The floor at 0 keeps a negative number out of the tip: 3 allowed and 1 used leaves 2, and more
  // used than allowed shows 0.
  text_repair_tips_->SetContent(
      Tr("ActivitySevenSign_Tip", std::max(total - ActivityManager::UsedRepairCount(), 0)));
}

void ActivitySignUI::RefreshSignCard() {
  const int days = static_cast<int>(items_.size());
  // Counted from 0, like the indexes of items_: in a week that starts on the 3rd, today is 2 on
  // the 5th, which is the card Day3.
  const int today =
      CalendarDaysBetween(activityinfo_.StartTime, TimeManager::Instance().GetServerDateTime());
  const std::vector<SignDayReward> rewards =
      FestivalSignRewards(activityinfo_.IsFestival() ? activityinfo_.Festival : "", days);
  // The states are worked out for the whole week at once, because a make-up used on one day
  // changes what the others allow.
  const std::vector<ActivitySignStatus> states =
      SignDayStates(days, today, ActivityManager::SignFlag(), ActivityManager::UsedRepairCount(),
                    GlobalConfig::Instance().GetActivitySignConfig().total_resgin_count);
  for (int day = 0; day < days; ++day) {
    items_[day]->Init(rewards[day], day, day == days - 1, states[day],
                      [this](int i, bool make_up) { Sign(i, make_up); });
  }
}

// Only Signed gives true, which lets Sign go on to pay. AlreadySigned and NotOpen fail without a
// tip, and NoMakeUpLeft picks its words by last_day.
bool SignedOrSaysWhy(SignOutcome outcome, bool last_day) {
  switch (outcome) {
    case SignOutcome::Signed:
      return true;
    case SignOutcome::NoDiamond:
      ShowTip(Tr("ActivitySeven_Repair_NoDiamond"));
      return false;
    case SignOutcome::NoMakeUpLeft:
      ShowTip(Tr(last_day ? "ActivitySignUI_LastDayWaits" : "ActivitySignUI_NoRepair"));
      return false;
    case SignOutcome::AlreadySigned:
    case SignOutcome::NotOpen:
      return false;
  }
  return false;
}

void ActivitySignUI::Sign(int i, bool is_resign) {
  if (i < 0 || i >= static_cast<int>(items_.size())) return;
  const ActivitySignReward& cell = *items_[i];
  // SignDay gets the state the card was last drawn with. An outcome other than Signed ends here,
  // before the reward, so a refused tap pays nothing and redraws nothing.
  if (!SignedOrSaysWhy(SignDay(i, is_resign, cell.Status()), cell.IsLast())) return;
  cell.GetReward();
  if (is_resign) RefreshUsedRepairCount();
  // The last make-up turns the other missed days to Miss, and the last day may open.
  RefreshSignCard();
}

// Moves the pop-up queue on at each closing, whether the queue or the activity's button opened the
// panel.
void ActivitySignUI::OnCloseButtonClick() {
  Close();
  OpenNextPopUp();
  PlayClickSound();
}

}  // namespace doorstep
