/*
 * Drives the shop's entry on the board. OnStart hides it outside a festival, or dresses it from
 * the skin and wires the tap; after that the time left is redrawn about once a second. PlayAnima
 * only animates: it sends one object along a curve to the entry, then ticks the shown number up
 * coin by coin, and at last writes the final balance over it. The tick count, the "+" label and
 * the final number all come from its caller.
 */
#include "events/board/festival/panels/exchange_shop_enter_ui.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "events/board/festival/festival_exchange_rules.h"
#include "events/board/festival/panels/festival_chess_exchange_shop_ui.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/template.h"
#include "ui/screen/ui_utils.h"

namespace doorstep {

REGISTER_COMPONENT(ExChangeShopEnterUI);

namespace {

constexpr float kOutline = 2;
constexpr float kLabelSeconds = 1;
constexpr float kTickSeconds = 0.05f;

}  // namespace

void ExChangeShopEnterUI::OnStart() {
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  // InitUI uses the skin without a null check, so an entry without one has to stop here.
  if (!board->IsFestival() || !board->GetArtConfig()) return GetObject().SetActive(false);
  button_->OnClick(this, &ExChangeShopEnterUI::OnEnterButtonClick);
  InitUI();
}

void ExChangeShopEnterUI::InitUI() {
  const ChessMarketIcon& look = ChessDataServer::Instance()->GetArtConfig()->chessMarketIcon();
  image_icon_->SetSprite(look.iconSprite);
  text_token_count_->SetColor(look.numColor);
  text_token_count_->SetOutline(kOutline, look.numOutlineColor);
  effect_prefab_ = look.effectTemplate;
  RefreshTokenCount();
  RefreshCountdown();
  text_add_count_->GetObject().SetActive(false);
}

void ExChangeShopEnterUI::OnEnable() {
  since_countdown_ = 0;
  // The time left is asked for only while an activity exists.
  if (ChessDataServer::Instance()->HasActivity()) RefreshCountdown();
}

void ExChangeShopEnterUI::OnUpdate() {
  since_countdown_ += Clock::Delta();
  if (since_countdown_ < 1) return;
  // The rest above one second is dropped, so redraws come a second or slightly more apart.
  since_countdown_ = 0;
  RefreshCountdown();
}

void ExChangeShopEnterUI::RefreshTokenCount() {
  text_token_count_->SetContent(ToString(ChessDataServer::FestivalCoin()));
}

void ExChangeShopEnterUI::RefreshCountdown() {
  text_time_->SetContent(ChessDataServer::Instance()->Info().DuringRemainTime());
}

void ExChangeShopEnterUI::OnEnterButtonClick() {
  FestivalChessExchangeShopUI::Instance()->InitUI();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void ExChangeShopEnterUI::PlayAnima(Vec2 from, int token_count, int final_token_count) {
  // Without a template there is no flight, and the balance is read from the board's data at once.
  if (effect_prefab_.empty()) return RefreshTokenCount();
  FlyToken(from, [this, token_count, final_token_count] {
    float delay = 0;
    // The first tick comes on landing and the others 0.05 to 0.2 seconds apart: with 5 coins the
    // last falls 0.2 to 0.8 seconds after it, before the label goes.
    for (int i = 0; i < token_count; ++i) {
      Tweens::After(this, delay, [this] { Tick(); });
      delay += Random::Range(0.05f, 0.2f);
    }
    text_add_count_->GetObject().SetActive(true);
    text_add_count_->SetContent(Concat("+", token_count));
    // Each landing takes a new number. If the second lands while the first one's timer still runs,
    // that timer holds 1, finds 2 and leaves the label and the balance to the later one.
    const int generation = ++label_generation_;
    Tweens::After(this, kLabelSeconds, [this, generation, final_token_count] {
      if (generation != label_generation_) return;  // a later fly-in has the label now
      // An absolute value, so it settles the text whatever the ticks had reached.
      text_token_count_->SetContent(ToString(final_token_count));
      text_add_count_->GetObject().SetActive(false);
    });
  });
}

void ExChangeShopEnterUI::FlyToken(Vec2 from_world, std::function<void()> complete) {
  const Template effect = Template::Find(effect_prefab_);
  if (!effect) return;
  // The square lies in the world and the entry on the screen: the flight starts where the square
  // is seen, in the entry's own space.
  Vec2 start;
  const Vec2 screen = UICanvas_Utils::WorldToScreenPoint(from_world);
  if (!UICanvas_Utils::ScreenPointToLocalPointInRectangle(*GetObject().Get<RectTransform>(), screen,
                                                          start)) {
    return;
  }
  // As a child of the entry the flying object shares its space, where Vec2(0), the end of the
  // path, is the entry's own origin.
  const Ref<Object> fly = effect.Instantiate(ObjectRef());
  fly->SetLocalPosition(start);
  fly->SetAsLastSibling();
  SoundManager::PlaySound("UI/UI_coin_fly");
  // The bend goes one of two ways: from (200, -400) the control point is (200, -200) or (0, -200).
  const Vec2 control{Random::Range(0, 2) == 0 ? start.x : 0.f, start.y * 0.5f};
  // The list leaves out the start, where the object already stands.
  std::vector<Vec2> path = chess::GetCubicBeizerList(start, control, Vec2(0), kPathPoints);
  Tweens::LocalPath(fly, std::move(path), kFlySeconds)
      .SetEase(Ease::kLinear)
      .OnComplete([fly, complete = std::move(complete)] {
        fly->Destroy();
        complete();
      });
}

void ExChangeShopEnterUI::Tick() {
  Object& entry = GetObject();
  Tweens::Scale(entry, 0.9f, kTickSeconds).OnComplete([&entry] {
    Tweens::Scale(entry, 1.f, kTickSeconds);
  });
  // The tick counts on from the text, not from the real balance: "41" becomes 42, and text that is
  // no number counts as 0.
  const int shown = TryParseInt(text_token_count_->Content()).value_or(0);
  const Ref<Text> label = text_token_count_;
  // Rounding keeps the text whole while the value glides from 41 to 42; it changes halfway.
  Tweens::Value(this, static_cast<float>(shown), static_cast<float>(shown + 1), kTickSeconds,
                [label](float value) { label->SetContent(ToString(std::lround(value))); });
}

}  // namespace doorstep
