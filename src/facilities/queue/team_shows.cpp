/*
 * Makes a venue's screen, lights or music follow the state of its group steps. TeamShowQueue
 * listens at the shared NewQueueMessageCenter, drops events of steps that are not its own and
 * passes the rest to OnTeamState, which each venue overrides. The state is kept in
 * cur_team_state_; the cinema's completion callbacks read it later to decide whether to draw
 * another clip, so a film goes on clip by clip until the state changes.
 */
#include "facilities/queue/team_shows.h"

#include <algorithm>

#include "core/util/ut_helper.h"
#include "facilities/public/public_service_build.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "save/values/settings.h"

namespace doorstep {
namespace {

// The film's reels, by weight: mostly the feature, now and then a romance or a comedy.
const std::vector<std::string> kScreenClips{"dy_xh", "dy_bf_aqp", "dy_bf_xjp"};
// Matched to kScreenClips by index. The weights add up to 80, so the first clip holds 60 shares of
// 80 and the others 10 each.
const std::vector<int> kScreenWeights{60, 10, 10};
const std::vector<std::string> kLeftSpeakerClips{"dy_bf_sj1_z", "dy_bf_sj2_z"};
const std::vector<std::string> kRightSpeakerClips{"dy_bf_sj1_y", "dy_bf_sj2_y"};
const std::vector<int> kSpeakerWeights{10, 10};

void Play(const Ref<SkeletonAnimation>& figure, std::string_view clip, bool loop) {
  if (!figure) return;
  // Undoes a time scale left on the figure, so the clip runs at normal speed.
  figure->SetTimeScale(1);
  figure->SetAnimation(0, clip, loop);
}

const std::string& Drawn(const std::vector<std::string>& clips, const std::vector<int>& weights) {
  // A negative draw becomes the first clip. An index past the clips would throw in at(), so a
  // weight list must not be longer than its clip list.
  return clips.at(std::max(0, UT_Helper::GetRndWeightIndex(weights)));
}

}  // namespace

// Any show

void TeamShowQueue::Init(Ref<IQueueInfo> queue_info) {
  // Before the steps exist, so that none of their first states goes unheard. Set up again, it
  // listens once.
  EventDispatchers::RemoveEventListener<TeamQueueStateChangedEvent>(
      NewQueueMessageCenter::Instance(), this, &TeamShowQueue::OnTeamQueueStateChanged);
  EventDispatchers::AddEventListener<TeamQueueStateChangedEvent>(
      NewQueueMessageCenter::Instance(), this, &TeamShowQueue::OnTeamQueueStateChanged);
  NewCommonPointsQueue::Init(queue_info);
}

void TeamShowQueue::OnDestroy() {
  NewCommonPointsQueue::OnDestroy();
  EventDispatchers::RemoveEventListener<TeamQueueStateChangedEvent>(
      NewQueueMessageCenter::Instance(), this, &TeamShowQueue::OnTeamQueueStateChanged);
}

void TeamShowQueue::OnTeamQueueStateChanged(const TeamQueueStateChangedEvent& event) {
  const Ref<IQueueInfo> owner = OwnerQueueInfo();
  // Without an owner there is no list to tell its own steps by, so the event is dropped.
  if (!owner) return;
  const std::vector<int> own = owner->GetInteractionRegularList();
  if (std::ranges::find(own, event.InteractionRegularId) == own.end()) return;
  OnTeamState(event.ChangedTeamState);
}

// The cinema

void CinemaNewPointsQueue::Init(Ref<IQueueInfo> queue_info) {
  owner_public_service_ = Get<PublicServiceBuild>();
  // Init can run more than once; without this flag each run would add its callbacks again, and one
  // finished clip would start several.
  if (!listening_) {
    listening_ = true;
    if (screen_) screen_->on_complete.Add(this, &CinemaNewPointsQueue::OnScreenComplete);
    if (audio_left_) {
      audio_left_->on_complete.Add(
          this, [this](const std::string&) { OnSpeakerComplete(audio_left_, kLeftSpeakerClips); });
    }
    if (audio_right_) {
      audio_right_->on_complete.Add(this, [this](const std::string&) {
        OnSpeakerComplete(audio_right_, kRightSpeakerClips);
      });
    }
  }
  // Its music is the film's, and waits for one.
  if (owner_public_service_) {
    // Taken from the stored state, so setting up again during a show keeps the film's music on.
    owner_public_service_->Set3DMusicState(cur_team_state_ == ServiceTeamState::Busy);
  }
  // Comes last because the steps it sets up may announce their first state at once, and
  // OnTeamState then needs the service found above.
  TeamShowQueue::Init(queue_info);
}

void CinemaNewPointsQueue::OnTeamState(ServiceTeamState state) {
  // Stored for every state, though only Busy and Idle start clips. Any other state leaves the
  // current clips alone, but keeps the callbacks from drawing a new one.
  cur_team_state_ = state;
  if (state == ServiceTeamState::Busy) {
    // Played once, not looped, so that its end reaches OnScreenComplete, which draws the first
    // reel.
    Play(screen_, "dy_rc", false);
    Play(audio_left_, "dy_bf_sj1_z", false);
    Play(audio_right_, "dy_bf_sj1_y", false);
    Play(zhaji_, "zj_g", false);
    if (owner_public_service_) owner_public_service_->Set3DMusicState(true);
  } else if (state == ServiceTeamState::Idle) {
    Play(screen_, "dy_tc", true);
    Play(audio_left_, "dy_dj_z", true);
    Play(audio_right_, "dy_dj_y", true);
    Play(zhaji_, "zj_k", false);
    if (owner_public_service_) owner_public_service_->Set3DMusicState(false);
  }
}

void CinemaNewPointsQueue::OnScreenComplete(const std::string& name) {
  // The closing clip is started as a loop, but its first finished pass hands over to dy_xh. That
  // name has no "_tc" in it, so while the state is Idle its own passes change nothing and it keeps
  // looping.
  if (name.find("_tc") != std::string::npos) return Play(screen_, "dy_xh", true);
  if (cur_team_state_ == ServiceTeamState::Busy) {
    Play(screen_, Drawn(kScreenClips, kScreenWeights), false);
  }
}

void CinemaNewPointsQueue::OnSpeakerComplete(const Ref<SkeletonAnimation>& speaker,
                                             const std::vector<std::string>& clips) {
  // Each drawn clip plays once and its end draws the next; after the show a finished pass is
  // ignored and the looping idle clip goes on.
  if (cur_team_state_ == ServiceTeamState::Busy)
    Play(speaker, Drawn(clips, kSpeakerWeights), false);
}

// The club

void ClubNewPointsQueue::OnTeamState(ServiceTeamState state) {
  // States other than these two are ignored entirely, so CurTeamState keeps the last Busy or Idle,
  // unlike in the cinema and the concert.
  if (state != ServiceTeamState::Busy && state != ServiceTeamState::Idle) return;
  const bool busy = state == ServiceTeamState::Busy;
  cur_team_state_ = state;
  const std::pair<Ref<SkeletonAnimation>, const char*> lights[] = {{light1_, "club_light_top"},
                                                                   {light2_, "club_lightball"}};
  for (const auto& [light, clip] : lights) {
    if (!light) continue;
    light->GetObject().SetActive(busy);
    // The object is switched on first, and the clip starts only if it really became active.
    if (busy && light->GetObject().Active()) Play(light, clip, true);
  }
}

// The concert

void OutdoorConcertNewPointsQueue::OnTeamState(ServiceTeamState state) {
  cur_team_state_ = state;
  if (state == ServiceTeamState::Busy) {
    // The set that its stage has learnt; a stage beyond the third has none.
    const Ref<IQueueInfo> owner = OwnerQueueInfo();
    // Stage 1 gives index 0 and start1_, stage 3 gives index 2 and start3_; stage 4 gives 3, which
    // is out of range, so no set is started. Without an owner the first set is used.
    const int stage_index = owner ? owner->GetQueueOwnerStage() - 1 : 0;
    const Ref<AudioEmitter> starts[] = {start1_, start2_, start3_};
    if (stage_index >= 0 && stage_index < std::ssize(starts)) Switch(starts[stage_index], true);
    Switch(end_, false);
  } else if (state == ServiceTeamState::Idle) {
    Switch(end_, true);
    // All three are switched off, not just the current stage's, so a stage that changed during the
    // show leaves no set playing.
    for (const Ref<AudioEmitter> start :
         {Ref<AudioEmitter>(start1_), Ref<AudioEmitter>(start2_), Ref<AudioEmitter>(start3_)}) {
      Switch(start, false);
    }
  }
}

void OutdoorConcertNewPointsQueue::Switch(const Ref<AudioEmitter>& emitter, bool on) {
  if (!emitter) return;
  emitter->GetObject().SetActive(on);
  // Read at each switch, so a changed sound setting takes effect at the next one.
  emitter->SetVolume(GameDataManager::SoundVolumes());
}

REGISTER_COMPONENT(CinemaNewPointsQueue);
REGISTER_COMPONENT(ClubNewPointsQueue);
REGISTER_COMPONENT(OutdoorConcertNewPointsQueue);

}  // namespace doorstep
