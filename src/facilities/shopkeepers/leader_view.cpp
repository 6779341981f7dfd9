/*
 * Runs a shopkeeper's figure as a chain of clips on two skeletons, the stand and the body.
 * SetAnimation starts a phase, PlayOn plays its clip, and when the clip ends StateComplete or
 * TaiziStateComplete picks what follows by the clip's name. Between those ends OnUpdate polls the
 * shop's queue through RunWorkingLoop, which moves the body between serving and idling. Both paths
 * share cur_animation_trigger_, where None means that the loop has nothing to decide, as while an
 * entry or exit clip runs. Sound and glow follow the same clips.
 */
#include "facilities/shopkeepers/leader_view.h"

#include <map>

#include "characters/role_state_data.h"
#include "core/sound/sound_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rooms/remarks/common_talking.h"
#include "save/values/settings.h"
#include "tables/facility.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderView);

namespace {

constexpr int kWorkingLoopFrames = 2;  // the loop looks at the queue every third frame

bool IsAny(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view one : names) {
    if (name == one) return true;
  }
  return false;
}

}  // namespace

// The id and the shop are stored first because ShowWorkingVFX at the end reads both.
void LeaderView::Init(int leader_id, Ref<FacilityBuild> facility_build) {
  leader_id_ = leader_id;
  my_facility_build_ = facility_build;
  config_ = FindLeaderRow(leader_id);
  const std::vector<std::string>& rigs = GetLeaderConfig().Skeletons;
  const int index = config_ ? config_.SpineIndex() : -1;
  if (index >= 0 && index < static_cast<int>(rigs.size())) {
    my_skeleton_->SetRig(rigs[index]);
    // Its stage is its skin.
    const std::string skin = ToString(static_cast<int>(config_.Stage()));
    if (my_skeleton_->HasSkin(skin)) my_skeleton_->SetSkin(skin);
  }
  if (facility_build) {
    const FacilityRow row = FacilityReps().GetByPK(facility_build->FacilityId());
    if (row && row.LeaderOffset() > 0) {
      my_skeleton_->SetSortingOrder(row.LeaderOffset());
      my_head_sprite_->SetSortingOrder(row.LeaderOffset());
      // One below the body, so the stand is drawn behind the figure.
      taizi_skeleton_->SetSortingOrder(row.LeaderOffset() - 1);
    }
  }
  if (config_) {
    // Placed from the row where it says so; each with exactly four values.
    const auto taizi = config_.TaiziData();
    if (taizi.size() == 4) {
      taizi_skeleton_->GetObject().SetLocalPosition({taizi[0], taizi[1]});
      taizi_skeleton_->GetObject().SetLocalScale({taizi[2], taizi[3]});
    }
  }
  // The body stays hidden until PlayOn shows it, which on entry happens once the stand has
  // arrived.
  my_skeleton_->GetObject().SetActive(false);
  taizi_skeleton_->GetObject().SetActive(true);
  ShowWorkingVFX(false);
}

// ---- Starting phases ----

float LeaderView::PlayOn(SkeletonAnimation& skeleton, const std::string& name, bool loop,
                         bool complete_turn_idle) {
  skeleton.GetObject().SetActive(true);
  is_anim_loop_ = loop;
  // These two flags are shared by stand and body, so they describe whichever clip was started
  // last. A loop has no end to act on and clears the second.
  is_complete_turn_idle_ = complete_turn_idle && !loop;
  // A clip the rig lacks gives 0 and reports no end, so the chain stops here.
  if (!skeleton.HasAnimation(name)) return 0;
  if (loop) {
    skeleton.SetAnimation(0, name, true);
  } else {
    const bool is_body = &skeleton == my_skeleton_.Get();
    skeleton.Play(name, this, [this, name, is_body] {
      is_body ? StateComplete(name) : TaiziStateComplete(name);
    });
  }
  return skeleton.Duration(name);
}

float LeaderView::PlayBody(const std::string& name, bool loop, bool complete_turn_idle) {
  if (name.empty()) return 0;
  Set3DMusicByAnimation(name);
  return PlayOn(*my_skeleton_, name, loop, complete_turn_idle);
}

float LeaderView::SetAnimationTaizi(LeaderAnimationTrigger trigger) {
  if (trigger == LeaderAnimationTrigger::tuichang) {
    return PlayOn(*taizi_skeleton_, "tc", false, true);
  }
  if (trigger == LeaderAnimationTrigger::ruchang) {
    if (config_) {
      my_head_sprite_->SetSprite(
          Sprite::Load(Concat("Common/LeaderHeadIcon/", config_.HeadIconName())));
    }
    return PlayOn(*taizi_skeleton_, "rc", false, true);
  }
  return 0;
}

// For a Best shopkeeper "yr_rc" becomes "yr_rc1" or "yr_rc2"; for the others the name stays as it
// is.
std::string LeaderView::Take(std::string_view name) const {
  if (!config_ || config_.Stage() != ELeaderStage::Best) return std::string(name);
  return Concat(name, random_index_for_best_animation_);
}

float LeaderView::PlayBody(LeaderAnimationTrigger trigger) {
  using enum LeaderAnimationTrigger;
  const bool is_best = config_ && config_.Stage() == ELeaderStage::Best;
  switch (trigger) {
    case ruchang:
      // ruchang and shangban play the same "rc" clip. This flag tells StateComplete which one it
      // was, and the greeting follows just the first.
      is_ruchang_ = true;
      return PlayBody("rc", false, true);
    case tuichang:
      // tuichang and xiaban share "tc" in the same way. False sends the stand off after the body;
      // true leaves it in place.
      is_turn_on_ = false;
      return PlayBody("tc", false, true);
    case shangban:
      is_ruchang_ = false;
      return PlayBody("rc", false, true);
    case xiaban:
      is_turn_on_ = true;
      return PlayBody("tc", false, true);
    case youren:
    case meiren:
      // The take is drawn once on entry and kept, so the exit clip matches the loop before it.
      if (is_best) random_index_for_best_animation_ = Random::Range(0, 10) < 5 ? 1 : 2;
      return PlayBody(Take(trigger == youren ? "yr_rc" : "mr_rc"), false, true);
    default:
      return 0;
  }
}

// Entry begins with the stand, and TaiziStateComplete brings the body on afterwards. Leaving runs
// the other way, body first. The range test relies on the order of the enum's values from tuichang
// to meiren. The time returned covers the first clip and not the whole chain.
float LeaderView::SetAnimation(LeaderAnimationTrigger trigger) {
  using enum LeaderAnimationTrigger;
  if (trigger == ruchang) return SetAnimationTaizi(ruchang);
  if (trigger >= tuichang && trigger <= meiren) return PlayBody(trigger);
  return 0;
}

// ---- What follows a clip ----

void LeaderView::StateComplete(const std::string& name) {
  if (is_anim_loop_ || !is_complete_turn_idle_) return;
  using enum LeaderAnimationTrigger;
  if (name == "rc") {
    if (is_ruchang_) {
      LeaderManager::Instance().GetSystem<LeaderDisplaySystem>()->TriggerSpeak(
          LeaderSpeakTrigger::zhuangbei, leader_id_);
    }
    // The shop may have closed while the figure was walking on.
    if (IsFacilityShut()) {
      PlayBody(xiaban);
    } else {
      // ruchang means "arrived, nothing chosen yet": the loop picks serving or idling from it at
      // once.
      cur_animation_trigger_ = ruchang;
      RunWorkingLoop();
    }
  } else if (name == "tc") {
    if (!is_turn_on_) SetAnimationTaizi(tuichang);
    ShowWorkingVFX(false);
  } else if (IsAny(name, {"yr_rc", "yr_rc1", "yr_rc2"})) {
    // The first five characters are the clip's name and the rest is the take: "yr_rc2" leads to
    // "yr_xh2", and "yr_rc" to "yr_xh".
    PlayBody(Concat("yr_xh", name.substr(5)), true, false);
    ShowWorkingVFX(true);
    cur_animation_trigger_ = youren;
  } else if (IsAny(name, {"mr_rc", "mr_rc1", "mr_rc2"})) {
    PlayBody(Concat("mr_xh", name.substr(5)), true, false);
    cur_animation_trigger_ = meiren;
  } else if (IsAny(name, {"yr_tc", "yr_tc1", "yr_tc2", "mr_tc", "mr_tc1", "mr_tc2"})) {
    ShowWorkingVFX(false);
    cur_animation_trigger_ = ruchang;
    RunWorkingLoop();
    // None shows that the loop has just started an entry clip. At a shut shop the walk off
    // replaces that clip at once.
    if (IsFacilityShut() && cur_animation_trigger_ == None && !my_skeleton_->IsLooping()) {
      PlayBody(xiaban);
    }
  }
}

void LeaderView::TaiziStateComplete(const std::string& name) {
  if (name == "rc") {
    taizi_skeleton_->SetAnimation(0, "xh", true);
    PlayBody(LeaderAnimationTrigger::ruchang);
  } else if (name == "tc") {
    // The stand goes last, and the whole object goes with it.
    GetObject().Destroy();
  }
}

// A figure without a shop counts as not shut, so it doesn't walk off by itself.
bool LeaderView::IsFacilityShut() const {
  return my_facility_build_ && !my_facility_build_->IsFacilityOpen();
}

// ---- The working loop ----

void LeaderView::RunWorkingLoop() {
  if (!my_facility_build_ || !my_facility_build_->NewPointsQueue()) return;
  using enum LeaderAnimationTrigger;
  const bool served = my_facility_build_->NewPointsQueue()->HasServiceTarget();
  switch (cur_animation_trigger_) {
    case ruchang:
      cur_animation_trigger_ = None;
      PlayBody(served ? youren : meiren);
      break;
    case youren:
      // Closing isn't tested here: a serving shopkeeper finishes, plays its exit clip, and
      // StateComplete then looks at the shop.
      if (served) break;
      cur_animation_trigger_ = None;
      PlayBody(Take("yr_tc"), false, true);
      break;
    case meiren:
      if (served) {
        cur_animation_trigger_ = None;
        PlayBody(Take("mr_tc"), false, true);
      } else if (IsFacilityShut()) {
        cur_animation_trigger_ = None;
        PlayBody(xiaban);
      }
      break;
    default:
      break;
  }
}

void LeaderView::OnUpdate() {
  if (cur_speaking_cd_time_ >= 0) cur_speaking_cd_time_ -= Clock::Delta();
  // The count reaches 1 and 2 without a look, then 3 runs the loop and starts again from 0.
  if (++frame_index_ > kWorkingLoopFrames) {
    frame_index_ = 0;
    RunWorkingLoop();
  }
}

// ---- Sound ----

void LeaderView::Set3DMusicByAnimation(const std::string& name) {
  if (!config_) return;
  const std::map<std::string_view, std::string> sounds = {
      {"rc", config_.RcSound()},         {"tc", config_.TcSound()},
      {"yr_rc1", config_.Yr_rc1Sound()}, {"yr_rc2", config_.Yr_rc2Sound()},
      {"yr_xh1", config_.Yr_xh1Sound()}, {"yr_xh2", config_.Yr_xh2Sound()},
      {"yr_tc1", config_.Yr_tc1Sound()}, {"yr_tc2", config_.Yr_tc2Sound()},
      {"yr_sj1", config_.Yrsj1Sound()},  {"yr_sj2", config_.Yrsj2Sound()},
      {"mr_sj2", config_.Mrsj2Sound()}};
  // A keeper of one take plays the unnumbered clip, with the first take's sound.
  const bool one_take = IsAny(name, {"yr_rc", "yr_xh", "yr_tc"});
  const auto at = sounds.find(one_take ? Concat(name, "1") : name);
  if (at != sounds.end() && !at->second.empty()) Set3DMusic(Concat("event:/Manager/", at->second));
  // The elite's idle is quiet.
  if ((name == "mr_rc1" || name == "mr_rc2") && music_) music_->GetObject().SetActive(false);
}

void LeaderView::Set3DMusic(const std::string& event) {
  // When muted or at zero volume, nothing is set and the emitter is left alone.
  if (event.empty() || !music_ || SoundManager::Instance()->InteractMute()) return;
  const float volume = GameDataManager::SoundVolumes();
  if (volume <= 0) return;
  music_->SetAllowFadeOut(false);
  music_->SetEvent(event);
  music_->SetVolume(volume);
  // Off and on again starts it afresh.
  music_->GetObject().SetActive(false);
  music_->GetObject().SetActive(true);
}

// ---- Effects and lines ----

void LeaderView::ShowWorkingVFX(bool is_show) {
  texiao_skeleton_->GetObject().SetActive(is_show);
  const ELeaderBuff kind =
      LeaderManager::Instance().GetModel<LeaderModel>()->GetLeaderBuff(leader_id_, false).first;
  if (!my_facility_build_) return;
  my_facility_build_->SetBuffVFX(is_show, kind);
  const Ref<NewCommonPointsQueue> queue = my_facility_build_->NewPointsQueue();
  if (!queue) return;
  for (const Ref<RoleStateData>& role : queue->GetCurServingRoles()) {
    if (role) role->ShowBuffVFX(is_show);
  }
}

void LeaderView::ShowTalking(const std::string& text, bool is_cd) {
  if (is_cd) {
    if (cur_speaking_cd_time_ > 0) {
      LogError("cd中");
      return;
    }
    cur_speaking_cd_time_ = *speaking_cd_;
  }
  if (const Ref<CommonTalkingPool> pool = CommonTalkingPool::Instance()) {
    pool->ShowAtPos(talking_pos_, Speech{.text = text});
  }
}

void LeaderView::PlayChangeEffect() {
  ShowEffect(GetObject().Position() + Vec2(0, 3), "EffectRenterChangeState", 5);
}

}  // namespace doorstep
