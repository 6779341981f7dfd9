/*
 * Plays the event's news as a fixed chain of steps. InitUI starts RC, the end of that clip leads
 * to Welcome, and each accepted tap then moves one step on until TC, whose clip closes the panel.
 * SetContentText shuts out taps while a line is spoken, and CanClickBg lets them in again, called
 * by the typing tween or, for Arabic, by the countdown in OnUpdate. The event is read from the
 * scene's state at each use, not copied here.
 */
#include "city/delivery/events/panels/delivery_event_ui.h"

#include "city/delivery/events/delivery_event_news.h"
#include "core/language/language_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace doorstep {
namespace {

using PlayStep = DeliveryEventUI::PlayStep;

// Each step's sound, by step.
constexpr const char* kStepSounds[] = {"UI/UI_News_TV_open",    "UI/UI_News_Article_01",
                                       "UI/UI_News_Article_02", "UI/UI_News_Article_03",
                                       "UI/UI_News_Article_04", "UI/UI_News_Article_03",
                                       "UI/UI_News_TV_close"};

}  // namespace

REGISTER_COMPONENT(DeliveryEventUI);

void DeliveryEventUI::OnCreate() {
  // Background, bubble and arrow share one handler, so a tap on one of them moves the news on the
  // same way.
  background_->OnClick(this, &DeliveryEventUI::OnBgClick);
  speech_button_->OnClick(this, &DeliveryEventUI::OnBgClick);
  arrow_button_->OnClick(this, &DeliveryEventUI::OnBgClick);
}

const DeliveryEventForWeather& DeliveryEventUI::Event() const { return CurrentDeliveryEvent(); }

void DeliveryEventUI::InitUI() {
  const DeliveryEventForWeather& event = Event();
  goods_anim_->SetSkin(event.RaisesDemand() ? "sp_ss" : "sp_xj");
  goods_anim_->SetSlotsToSetupPose();
  ShowLine(false);
  arrow_obj_->SetActive(false);
  // Removed before it is added, so that a second InitUI on this panel does not run state_Complete
  // twice for one clip.
  event_anim_->on_complete.RemoveAll(this);
  event_anim_->on_complete.Add(this, &DeliveryEventUI::state_Complete);
  // Started before the goods are looked up: without a goods row the presenter still plays, and the
  // pictures and terms are left unfilled.
  SetAnimationStep(PlayStep::RC);

  const DeliveryGoodsRow goods = event.Goods();
  if (!goods) return;
  // Both pictures start hidden; the brief step shows the first, and the Detail step swaps it for
  // the second.
  for (const Ref<Image> image : {Ref<Image>(good_brief_img_), Ref<Image>(good_detail_img_)}) {
    image->SetSprite(goods.GoodsIcon());
    image->SetNativeSize();
    image->SetActive(false);
  }
  const std::string terms = Tr("EventFormat_2", Tr(goods.Name()),
                               Tr(event.RaisesDemand() ? "EventFormat_Up" : "EventFormat_Down"),
                               Concat(event.EventCfg().BuffValue(), '%'));
  event_format_text_1_->SetContent(terms);
  event_format_text_2_->SetContent(terms);
}

void DeliveryEventUI::ShowGoodsBoard(bool shown) { goods_anim_->SetActive(shown); }

void DeliveryEventUI::ShowLine(bool shown) {
  speech_->SetActive(shown);
  content_txt_->SetActive(shown);
}

// Sets up one step's clips, pictures and line, then plays its sound. The step's value is the index
// into kStepSounds, so the enum and that table must keep the same order and length.
void DeliveryEventUI::SetAnimationStep(PlayStep step) {
  cur_step_ = step;
  const DeliveryEventForWeather& event = Event();
  switch (step) {
    case PlayStep::RC:
      event_anim_->Play("ds_rc_d");
      goods_anim_->Play("ds_rc");
      break;
    case PlayStep::Welcome:
      ShowGoodsBoard(false);
      SetContentText(Tr("EventFormat_Start"));
      break;
    case PlayStep::brief:
      ShowGoodsBoard(true);
      good_brief_img_->SetActive(true);
      goods_anim_->Play("sp_jssp");
      SetContentText(event.GetEventBriefStr());
      break;
    case PlayStep::Detail: {
      good_brief_img_->SetActive(false);
      good_detail_img_->SetActive(true);
      // The event may have lost its row while the panel is open; type 0 then hides both trend
      // marks.
      const int buff_type = event.EventCfg() ? event.EventCfg().BuffType() : 0;
      up_trend_obj_->SetActive(buff_type > 0);
      down_trend_obj_->SetActive(buff_type < 0);
      goods_anim_->Play("sp_spjm");
      SetContentText(event.GetEventDetailStr());
      break;
    }
    case PlayStep::Detail_Format:
      SetContentText(event.GetEventDetailFormatStr());
      break;
    case PlayStep::End:
      ShowGoodsBoard(false);
      SetContentText(Tr("EventFormat_End"));
      break;
    case PlayStep::TC:
      ShowLine(false);
      ShowGoodsBoard(false);
      arrow_obj_->SetActive(false);
      event_anim_->Play("ds_tc");
      break;
  }
  SoundManager::PlaySound(kStepSounds[static_cast<int>(step)]);
}

void DeliveryEventUI::SetContentText(const std::string& text) {
  arrow_obj_->SetActive(false);
  ShowLine(true);
  content_txt_->SetContent("");
  text_typing_ = true;
  can_click_bg_ = false;
  event_anim_->Loop("zcr_JiangHua");
  // The previous line's tween goes first, so that two of them do not write into the same text.
  typing_.Kill();
  if (LanguageManager::Instance().CurLanguageType() == LanguageType::Arabic) {
    // Arabic text appears whole instead of letter by letter, and the one-second wait set below
    // stands in for the typing time.
    content_txt_->SetContent(text);
    text_typing_ = false;
    waiting_talk_ = kArabicWaitSeconds;
    return;
  }
  // 50 characters at 0.04 seconds each take 2 seconds to type.
  const float seconds = kSecondsPerCharacter * static_cast<float>(Utf8Length(text));
  typing_ = Tweens::Type(content_txt_, text, seconds).SetEase(Ease::kLinear).OnComplete([this] {
    text_typing_ = false;
    CanClickBg();
  });
}

void DeliveryEventUI::OnUpdate() {
  // Below 0 means that no wait is running. The frame that takes the count below 0 lets taps in,
  // and later frames stop here.
  if (waiting_talk_ < 0) return;
  waiting_talk_ -= Clock::Delta();
  if (waiting_talk_ < 0) CanClickBg();
}

void DeliveryEventUI::CanClickBg() {
  event_anim_->Loop("zcr_JingZhi");
  can_click_bg_ = true;
  arrow_obj_->SetActive(true);
}

void DeliveryEventUI::OnBgClick() {
  if (!can_click_bg_) return;
  // The event can end while a line waits for its tap, and the next step would then have no row to
  // speak about.
  if (!Event().IsEventValid()) return DestroyUI();
  // Closed before the step changes, so one tap moves one step. TC speaks no line and so does not
  // pass through SetContentText, which makes this its only lock.
  can_click_bg_ = false;
  PlayClickSound();
  switch (cur_step_) {
    case PlayStep::Welcome:
      return SetAnimationStep(PlayStep::brief);
    case PlayStep::brief:
      return SetAnimationStep(PlayStep::Detail);
    case PlayStep::Detail:
      return SetAnimationStep(PlayStep::Detail_Format);
    case PlayStep::Detail_Format:
      return SetAnimationStep(PlayStep::End);
    case PlayStep::End:
      return SetAnimationStep(PlayStep::TC);
    // RC and TC ignore taps, as the end of their clips moves them on.
    default:
      return;
  }
}

void DeliveryEventUI::state_Complete(const std::string& animation) {
  // "ds_tc" holds "tc" and closes the panel, and "ds_rc_d" holds "rc" and leads to the greeting.
  // The loops "zcr_JiangHua" and "zcr_JingZhi" hold neither, so their completions change nothing.
  if (animation.find("tc") != std::string::npos) return DestroyUI();
  if (animation.find("rc") != std::string::npos) SetAnimationStep(PlayStep::Welcome);
}

}  // namespace doorstep
