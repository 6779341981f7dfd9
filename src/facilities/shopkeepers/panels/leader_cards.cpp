/*
 * Paints shopkeeper cards from a config row and, for cards of held shopkeepers, from the model's
 * saved level and assignment. The shared refresh steps read `mConfig`, so InitUI must set it
 * before any of them runs. On the draw's card an entry animation leads to PlayScheduleAnim,
 * OnUpdate then moves the bar frame by frame, and EndSchedule hands control back through one of
 * the two stored callbacks. The result card shows the model's present state without that sequence.
 * The tab's cards send commands to change who works where, then tell their owner through a
 * callback so that it can redraw.
 */
#include "facilities/shopkeepers/panels/leader_cards.h"

#include <utility>

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_card_rules.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"
#include "platform/android/analytics.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "tables/facility.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderCard);
REGISTER_COMPONENT(LeaderCardResult);
REGISTER_COMPONENT(LeaderCardChoose);
REGISTER_COMPONENT(LeaderCardChooseFinish);

namespace {

LeaderManager& Leaders() { return LeaderManager::Instance(); }
// Read-only on purpose of use here: the cards look things up through it and make changes through
// SendCommand.
const LeaderModel& Model() { return *Leaders().GetModel<LeaderModel>(); }
bool IsShowingAnim() { return Leaders().GetSystem<LeaderDisplaySystem>()->IsShowingAnim(); }
// Stages count from 1 and the config's lists from 0, so stage 1 reads entry 0. A stage of 0 would
// give -1, which Pick answers with an empty string.
int StageIndex(const LeaderRow& row) { return static_cast<int>(row.Stage()) - 1; }

// An entry of one of the config's picture lists; empty past its end.
std::string Pick(const std::vector<std::string>& sprites, int index) {
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : std::string();
}

// An id without a table row gives an empty name, so the sentence it is put into can still be
// built.
std::string FacilityName(int facility_id) {
  const FacilityRow row = FacilityReps().GetByPK(facility_id);
  return row ? Tr(row.Name()) : "";
}

}  // namespace

void LeaderCard::InitUI(int leader_id) { mConfig = FindLeaderRow(leader_id); }

// Shows the one child whose place matches the stage: stage 2 turns on child 1 and turns the others
// off. A value past the last child hides them all.
void LeaderCard::RefreshStage(ELeaderStage stage) {
  for (size_t i = 0; i < stage_.size(); ++i) {
    stage_[i]->SetActive(static_cast<int>(stage) == static_cast<int>(i) + 1);
  }
}

// Two separate limits are at work: `stars.count` says how many stars the card has, `level` how
// many are filled. With a count of 5 and level 3, children 0 to 4 show and the "On" of 0 to 2 is
// lit. A star without an "On" child is simply shown or hidden.
void LeaderCard::RefreshLevelStar(int level) {
  const LeaderCardStars stars = GetLeaderCardStars(mConfig, level);
  for (size_t i = 0; i < level_trs_.size(); ++i) {
    const Ref<Object>& star = level_trs_[i];
    star->SetActive(static_cast<int>(i) < stars.count);
    if (const Ref<Object> on = star->Find("On")) on->SetActive(static_cast<int>(i) < level);
  }
  RefreshLevelNum(level);
}

void LeaderCard::RefreshLevelNum(int level) {
  if (level_num_) level_num_->SetContent(LeaderLevelNumText(level));
}

void LeaderCard::RefreshClassify(bool is_board) {
  classify_->SetSprite(LeaderCollectionSystem::GetClassifySpritePath(mConfig.Classify(), is_board));
}

void LeaderCard::RefreshName() { name_->SetContent(Tr(mConfig.Name())); }

std::string LeaderCard::GetHeadSprite() const {
  return Concat("Common/LeaderHeadIcon/", mConfig.HeadIconName());
}

// Built from the head icon's name with "_0" added, not from the body icon's, so a locked picture
// must be named after the head.
std::string LeaderCard::GetLockBodySprite() const {
  return Concat("Common/LeaderLockIcon/", mConfig.HeadIconName(), "_0");
}

std::string LeaderCard::GetBodySprite() const {
  return Concat("Common/LeaderBodyIcon/", mConfig.BodyIconName());
}

// Without a config row the index is -1, and an index outside the rig list returns early too;
// either way the figure keeps what it had.
void LeaderCard::SetSkeletonData(SkeletonGraphic& figure, bool is_idle) {
  const std::vector<std::string>& rigs = GetLeaderConfig().Skeletons;
  const int index = mConfig ? mConfig.SpineIndex() : -1;
  if (index < 0 || index >= static_cast<int>(rigs.size())) return;
  figure.SetRig(rigs[index]);
  // Skins are named by the stage's number, so stage 2 asks for skin "2". The rig goes on first
  // because the skin is looked up in it, and a rig lacking that skin is left as it came.
  const std::string skin = ToString(static_cast<int>(mConfig.Stage()));
  if (figure.HasSkin(skin)) figure.SetSkin(skin);
  if (is_idle) figure.SetAnimation(0, "ui_idle", true);
}

// The text and the fill come from one calculation, so they agree. The level number is set here as
// well, which means a caller that moves the bar also updates the number.
void LeaderCard::RefreshSlider(int level, int exp) {
  const LeaderCardSlider slider = GetLeaderCardSlider(mConfig, level, exp);
  if (exp_num_) exp_num_->SetContent(slider.text);
  if (exp_slider_) exp_slider_->SetFillAmount(slider.fill);
  RefreshLevelNum(level);
}

// ---- The draw's card ----

void LeaderCard::InitUI(const LeaderLotteryInfo& info, bool is_complete, bool is_unlock,
                        bool is_old_not_new,
                        std::function<void(const LeaderLotteryInfo&)> unlock_callback,
                        std::function<void()> end_callback) {
  // The draw's details and both callbacks are kept because they are needed long after this call,
  // when the bar has finished.
  mInfo = info;
  mUnlockCallback = std::move(unlock_callback);
  mEndCallback = std::move(end_callback);
  InitUI(info.Id);
  // With no row there is nothing to paint: no animation starts from here, and so neither callback
  // is reached from here.
  if (!mConfig) return;
  // The card can open on the state before the draw or after it. For a draw that goes from level 2
  // to 3, `is_old_not_new` paints level 2 first, and EndSchedule repaints with level 3 once the
  // bar has run.
  RefreshPanel(is_old_not_new ? info.oldLevel : info.newLevel,
               is_old_not_new ? info.oldExp : info.newExp, is_complete, is_unlock);
  // An unlocked card plays its entry once and then idles in a loop. The bar moves only if the card
  // opened on the old state; opened on the new one it is already final, so EndSchedule and its
  // callbacks do not follow.
  if (is_complete && figure_) {
    SetSkeletonData(*figure_, false);
    figure_->Play("ui_rc", this, [this, is_old_not_new] {
      figure_->SetAnimation(0, "ui_idle", true);
      if (is_old_not_new) PlayScheduleAnim();
    });
  } else if (!is_complete && locked_figure_) {
    // A locked card runs its bar after the entry whatever `is_old_not_new` says.
    locked_figure_->Play("pt_rc", this, [this] {
      locked_figure_->SetAnimation(0, "pt_huxi", true);
      PlayScheduleAnim();
    });
  }
}

// Runs twice in a normal draw, first from InitUI and again from EndSchedule, so each switch is set
// both ways instead of relying on the prefab's state.
void LeaderCard::RefreshPanel(int level, int exp, bool is_complete, bool is_unlock) {
  const LeaderConfig& look = GetLeaderConfig();
  const int stage = StageIndex(mConfig);
  RefreshStage(mInfo.Stage);
  RefreshSlider(level, exp);
  RefreshLevelStar(level);
  RefreshClassify(false);
  if (chip_bg_) chip_bg_->SetSprite(Pick(look.BgSmallSprites, stage));
  if (chip_head_) chip_head_->SetSprite(GetHeadSprite());
  if (chip_num_) chip_num_->SetContent("x1");
  if (leader_coin_num_) leader_coin_num_->SetContent(Concat("x", mInfo.leaderCoinNum));
  if (tips_) tips_->SetContent(Tr(mInfo.isMaxAlready ? "LeaderCardMax" : "LeaderYouGet"));
  if (icon_) icon_->SetActive(!is_complete);
  if (figure_) figure_->GetObject().SetActive(is_complete);
  if (locked_figure_) locked_figure_->GetObject().SetActive(!is_complete);
  RefreshName();
  name_->SetColor(LeaderConfig::Pick(look.ClassifyNameColors, stage));
  if (exp_slider_) exp_slider_->SetColor(LeaderConfig::Pick(look.ClassifyLevelColors, stage));
  if (text_unlock_) text_unlock_->SetActive(is_complete && is_unlock);
  if (text_max_lv_) text_max_lv_->SetActive(is_complete && mInfo.isMaxAlready);
  // Hidden in one case only: the card is complete and the shopkeeper was already at the highest
  // level. The coin count sits under this object and disappears with it.
  if (chip_) chip_->SetActive(!is_complete || !mInfo.isMaxAlready);
  if (card_bg_) card_bg_->SetSprite(Pick(look.BgSprites, stage));
  // Must stay below the general colouring above, since a locked card replaces the bar's colour
  // with its class colour. The light strip takes the same colour at an alpha of 40/255, about
  // 0.16.
  if (!is_complete) {
    if (icon_) icon_->SetSprite(GetLockBodySprite());
    const Color colour = LeaderConfig::Pick(look.ClassifyColors, stage);
    if (exp_slider_) exp_slider_->SetColor(colour);
    if (exp_light_slider_) exp_light_slider_->SetColor(colour.WithAlpha(40.f / 255));
  }
  if (base_img_) base_img_->SetSprite(Pick(look.BaseSpritesForLottery, stage));
}

// Setting the time to 0 is what starts the bar, as OnUpdate does nothing while it is negative. The
// light strip gets its starting fill before it is shown, so it does not appear at an earlier
// length.
void LeaderCard::PlayScheduleAnim() {
  const LeaderScheduleShares shares = GetLeaderScheduleShares(mInfo, mConfig);
  schedule_from_ = shares.from;
  schedule_to_ = shares.to;
  schedule_time_ = 0;
  if (exp_light_slider_) {
    exp_light_slider_->SetFillAmount(shares.from);
    exp_light_slider_->SetActive(true);
  }
}

// Moves both fills in a straight line between the two shares: from 0.2 to 0.8, half of the time
// gives 0.5. Unscaled time keeps the bar moving when the game's time scale is slowed or stopped.
// `t` is capped at 1, so a long frame cannot push the bar past its target.
void LeaderCard::OnUpdate() {
  if (schedule_time_ < 0) return;
  schedule_time_ += Clock::UnscaledDelta();
  const float t = std::min(schedule_time_ / kLeaderScheduleSeconds, 1.f);
  const float fill = schedule_from_ + (schedule_to_ - schedule_from_) * t;
  if (exp_slider_) exp_slider_->SetFillAmount(fill);
  if (exp_light_slider_) exp_light_slider_->SetFillAmount(fill);
  if (t >= 1) EndSchedule();
}

void LeaderCard::EndSchedule() {
  // Back to -1 first, so that later frames do not end the same run again.
  schedule_time_ = -1;
  if (exp_light_slider_) exp_light_slider_->SetActive(false);
  // Both waits are the card's, and go with it.
  if (IsUnlockJustNow(mInfo) && mUnlockCallback) {
    TimeManager::Instance().RegisterDelayFuncEvent(this, kLeaderUnlockDelay, [this] {
      if (mUnlockCallback) mUnlockCallback(mInfo);
    });
    return;
  }
  // Any level above 0 gets the unlocked look, while a shopkeeper still at level 0 stays on the
  // locked one with the bar at its new value. The last argument keeps the unlock text hidden.
  RefreshPanel(mInfo.newLevel, mInfo.newExp, mInfo.newLevel > 0, false);
  TimeManager::Instance().RegisterDelayFuncEvent(this, kLeaderNextCardDelay, [this] {
    if (mEndCallback) mEndCallback();
  });
}

// ---- A batch's result ----

void LeaderCardResult::RefreshPanel(int leader_id, const LeaderLotteryResultInfo& value,
                                    bool is_icon_scale) {
  InitUI(leader_id);
  if (!mConfig) return;
  // A shopkeeper the model does not know counts as level 0 with no experience, the same as one
  // known but still at level 0: both are drawn locked.
  const LeaderInfo* data = Model().GetLeader(leader_id);
  const int level = data ? data->Level : 0;
  const int exp = data ? data->Exp : 0;
  const bool unlocked = data && data->Level > 0;
  const LeaderConfig& look = GetLeaderConfig();
  const int stage = StageIndex(mConfig);
  RefreshStage(mConfig.Stage());
  RefreshLevelStar(level);
  RefreshClassify(true);
  RefreshName();
  RefreshSlider(level, exp);
  if (icon_) icon_->SetSprite(unlocked ? GetBodySprite() : GetLockBodySprite());
  if (chip_bg_) chip_bg_->SetSprite(Pick(look.BgSmallSprites, stage));
  if (chip_head_) chip_head_->SetSprite(GetHeadSprite());
  if (chip_num_) chip_num_->SetContent("x1");
  if (leader_coin_num_) leader_coin_num_->SetContent(Concat("x", value.LeaderCoinNum));
  // The draw's "you got" line is the card step's; a result shows only what came with the card.
  if (tips_) tips_->GetObject().SetActive(false);
  // Needs both a level-up in this batch and a present level of exactly 1; a shopkeeper now at
  // level 2 shows no unlock text even if the batch raised it.
  if (text_unlock_) text_unlock_->SetActive(unlocked && level == 1 && value.IsLevelUp);
  if (text_max_lv_) text_max_lv_->SetActive(unlocked && Model().IsLeaderMaxLv(leader_id));
  if (card_bg_) card_bg_->SetSprite(Pick(look.BaseSprites, stage));
  // Comes after the line above so that it overrides the background for a locked shopkeeper.
  if (!unlocked && card_bg_) card_bg_->SetSprite(Pick(look.BgSprites, stage));
  if (exp_slider_) exp_slider_->SetColor(LeaderConfig::Pick(look.ClassifyColors, stage));
  // Affects what is seen only on a card without a figure, because the figure's branch below hides
  // the picture.
  if (icon_ && is_icon_scale && unlocked && mConfig.Stage() != ELeaderStage::Normal) {
    icon_->GetObject().SetLocalScale(0.9f);
  }
  // A result shows the picture or the figure, never the card's back.
  if (locked_figure_) locked_figure_->GetObject().SetActive(false);
  // An unlocked shopkeeper is shown by its idling figure in place of the picture. A locked one
  // hides the figure and keeps the lock picture set earlier.
  if (figure_ && unlocked) {
    if (icon_) icon_->SetActive(false);
    figure_->GetObject().SetActive(true);
    SetSkeletonData(*figure_, true);
  } else if (figure_) {
    figure_->GetObject().SetActive(false);
  }
  leader_id_ = leader_id;
}

void LeaderCardResult::OnCreate() {
  if (info_btn_) {
    // Reads `leader_id_` at the click, so one listener set at creation serves whichever shopkeeper
    // the card was last filled with.
    info_btn_->OnClick(this, [this] {
      SoundManager::PlaySound("UI/UI_click_normal");
      LeaderSoloInfoUI::OpenPanel(leader_id_);
    });
  }
}

// ---- In a shop's shopkeeper tab ----

void LeaderCardChoose::OnCreate() {
  // Both are ignored while a figure walks on or off.
  if (btn_turn_on_) {
    btn_turn_on_->OnClick(this, [this] {
      if (IsShowingAnim()) return;
      SoundManager::PlaySound("UI/UI_click_normal");
      // Looked up afresh at the click, since the assignment may have changed after the card was
      // painted.
      const LeaderInfo* data = Model().GetLeader(id_);
      if (!data) return;
      if (!IsTurnOnNeedConfirm(*data)) {
        OnTurnOnLeader(id_, facility_id_, turn_on_callback_);
        return;
      }
      // The question names the shop the shopkeeper would leave and the one it would join. The
      // dialog can outlast the card, so it holds a Ref and tests it before use. The two ids are
      // copied when it opens, so refilling the card meanwhile does not change what is being
      // confirmed; the callback is the one the card holds at the answer.
      SecondConfirmUI::Instance()->InitUI(
          ConfirmMessageType::ConfirmCancel, Tr("Login_Title"),
          Tr("LeaderChangeTips", FacilityName(data->FacilityId), FacilityName(facility_id_)),
          Tr("Common_Comfirm"), Tr("Common_Cancel"),
          [card = Ref<LeaderCardChoose>(this), id = id_, facility = facility_id_](bool confirmed) {
            if (confirmed && card) card->OnTurnOnLeader(id, facility, card->turn_on_callback_);
          });
    });
  }
  if (btn_turn_off_) {
    btn_turn_off_->OnClick(this, [this] {
      if (IsShowingAnim()) return;
      SoundManager::PlaySound("UI/UI_click_normal");
      OnTurnOffLeader(id_, facility_id_, turn_on_callback_);
    });
  }
}

void LeaderCardChoose::RefreshPanel(int id, int facility_id, bool is_not_change,
                                    std::function<void(bool)> turn_on_callback) {
  // Stored before the early return below because the buttons read these fields when tapped.
  id_ = id;
  facility_id_ = facility_id;
  turn_on_callback_ = std::move(turn_on_callback);
  InitUI(id);
  const LeaderInfo* data = Model().GetLeader(id);
  if (!mConfig || !data) return;
  // This one answer drives the colours, the "working" mark and the choice of button, so exactly
  // one of the two buttons is on. Working in another shop counts as off here.
  const bool is_on = GetLeaderWorkState(*data, facility_id) == LeaderWorkState::WorkingHere;
  const LeaderConfig& look = GetLeaderConfig();
  RefreshStage(mConfig.Stage());
  RefreshLevelStar(data->Level);
  RefreshLevelStarBg(is_on);
  RefreshClassify(true);
  RefreshHead();
  RefreshHeadFrame();
  RefreshName();
  bg_->SetColor(LeaderConfig::Pick(look.StateBgColor, is_on));
  const Color ink = LeaderConfig::Pick(look.StateNameColor, is_on);
  name_->SetColor(ink);
  text_buff_->SetColor(ink);
  if (working_) working_->SetActive(is_on);
  if (btn_turn_on_) btn_turn_on_->SetActive(!is_on);
  if (btn_turn_off_) btn_turn_off_->SetActive(is_on);
  RefreshState(*data, is_on);
  RefreshBuffText(id);
  if (btn_text_) btn_text_->SetContent(Tr(LeaderTurnOnLabelKey(is_not_change)));
}

void LeaderCardChoose::RefreshHead() { head_icon_->SetSprite(GetHeadSprite()); }

void LeaderCardChoose::RefreshHeadFrame() {
  head_frame_->SetColor(LeaderConfig::Pick(GetLeaderConfig().ClassifyColors, StageIndex(mConfig)));
}

// Tints each star's own image, not its "On" child, and skips a star that has no image.
void LeaderCardChoose::RefreshLevelStarBg(bool is_on) {
  const Color colour = LeaderConfig::Pick(GetLeaderConfig().StateLevelColor, is_on);
  for (const Ref<Object>& star : level_trs_) {
    if (const Ref<Image> image = star->Get<Image>()) image->SetColor(colour);
  }
}

void LeaderCardChoose::RefreshState(const LeaderInfo& data, bool is_on) {
  if (!text_state_) return;
  const std::string_view key = LeaderWorkStateKey(GetLeaderWorkState(data, facility_id_));
  // Of these texts only the "LeaderStateWorkon" one is given a shop's name, taken from where the
  // shopkeeper is assigned and not from this tab's shop.
  text_state_->SetContent(key == "LeaderStateWorkon" ? Tr(key, FacilityName(data.FacilityId))
                                                     : Tr(key));
  text_state_->SetColor(LeaderConfig::Pick(GetLeaderConfig().StateNameColor, is_on));
}

void LeaderCardChoose::RefreshBuffText(int id) {
  text_buff_->SetContent(Leaders().GetSystem<LeaderBuffSystem>()->GetBuffDes(id, false));
}

void LeaderCardChoose::OnTurnOnLeader(int id, int facility_id,
                                      const std::function<void(bool)>& callback) {
  // The command goes before the callback, because the callback's owner rebuilds its list from the
  // model and has to see the new assignment.
  Leaders().SendCommand(TurnOnLeaderCommond(id, facility_id));
  if (callback) callback(false);
  // The event name is sent exactly as spelled, with the id at its end, such as
  // "gamplay_MangerUse:12"; respelling it would start a separate event.
  Analytics::NewDesignEvent(Concat("gamplay_MangerUse:", id));
}

void LeaderCardChoose::OnTurnOffLeader(int id, int facility_id,
                                       const std::function<void(bool)>& callback) {
  Leaders().SendCommand(TurnOffLeaderCommond(id, facility_id));
  if (callback) callback(false);
}

// Does not set `id_` or `facility_id_`, which is why the state text is written directly below and
// not through RefreshState, which compares against `facility_id_`.
void LeaderCardChooseFinish::RefreshPanel(int id) {
  InitUI(id);
  const LeaderInfo* data = Model().GetLeader(id);
  if (!mConfig || !data) return;
  RefreshStage(mConfig.Stage());
  RefreshLevelStar(data->Level);
  RefreshClassify(true);
  RefreshHead();
  RefreshHeadFrame();
  RefreshName();
  RefreshBuffText(id);
  // It is the one working here: its buttons are the tab's own.
  if (btn_turn_on_) btn_turn_on_->SetActive(false);
  if (btn_turn_off_) btn_turn_off_->SetActive(false);
  if (text_state_) text_state_->SetContent(Tr("LeaderStateWorking"));
}

}  // namespace doorstep
