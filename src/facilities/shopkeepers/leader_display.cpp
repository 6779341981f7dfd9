/*
 * Puts a shopkeeper's figure at a shop, swaps or removes it, and makes it move and speak. mLeaders
 * maps a shopkeeper's id to its figure, and animations and speech find the figure there, so an
 * entry has to be stored before a walk-on and erased only after a walk-off has started. The
 * ByFacility variants first ask LeaderModel who works at the shop. Walks also push
 * showing_anim_until_ forward, which IsShowingAnim compares with the clock.
 */
#include "facilities/shopkeepers/leader_display.h"

#include "core/session/time_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "tables/leader.h"
#include "tables/leader_comment.h"
#include "tables/renter_comment.h"
#include "ui/base/tr.h"

namespace doorstep {

namespace {

// The figure stands on the shop's anchor, just inside its door.
constexpr Vec2 kStandOffset{0, 0};
// Of the sales, about this many in a hundred are remarked on.
constexpr int kSaleLineRoll = 29;

}  // namespace

void LeaderDisplaySystem::OnInit() { myModel = GetModel<LeaderModel>(); }

const LeaderConfig& LeaderDisplaySystem::DisplayConfig() const { return GetLeaderConfig(); }

bool LeaderDisplaySystem::IsShowingAnim() const { return Clock::Now() < showing_anim_until_; }

void LeaderDisplaySystem::ShowAnimFor(float seconds) {
  // The end time only moves later. If it is 12 and a 1-second walk starts at 10, it stays 12, so a
  // short walk can't cut a longer one off.
  if (seconds > 0) showing_anim_until_ = std::max(showing_anim_until_, Clock::Now() + seconds);
}

Ref<LeaderView> LeaderDisplaySystem::GetView(int leader_id) const {
  // An entry can outlive its figure when the district goes, so callers test the returned Ref, not
  // whether the id is in the map.
  const auto at = mLeaders.find(leader_id);
  return at == mLeaders.end() ? nullptr : at->second;
}

void LeaderDisplaySystem::SpawnLeader(Ref<FacilityBuild> facility_build) {
  if (!facility_build || !myModel) return;
  const int leader_id = myModel->GetLeaderIdByFacilityId(facility_build->FacilityId());
  // Id 0 means that nobody works at the shop. Passing 0 as the old shopkeeper skips the walk-off.
  if (leader_id != 0) SpawnLeader(leader_id, facility_build, 0);
}

void LeaderDisplaySystem::SpawnLeader(int leader_id, Ref<FacilityBuild> facility_build,
                                      int old_leader_id) {
  if (old_leader_id != 0) {
    // The walk-off has to start before the erase, since TriggerAnimation finds the figure through
    // mLeaders.
    const float seconds = TriggerAnimation(LeaderAnimationTrigger::tuichang, old_leader_id);
    mLeaders.erase(old_leader_id);
    // A length of 0, as when the old one has no figure, leaves nothing to wait for, and the new
    // one is placed at once below.
    if (seconds > 0 && facility_build) {
      ShowAnimFor(seconds);
      // Owned by the shop: a shop that goes first takes the walk-on with it.
      TimeManager::Instance().RegisterDelayFuncEvent(
          facility_build, seconds,
          [self = Ref<LeaderDisplaySystem>(this), leader_id, facility_build] {
            if (self) self->RealSpawnLeader(leader_id, facility_build);
          });
      // The delayed call places the new figure. Going on from here would place it a second time,
      // while the old one is still walking off.
      return;
    }
  }
  RealSpawnLeader(leader_id, facility_build);
}

void LeaderDisplaySystem::RealSpawnLeader(int leader_id, Ref<FacilityBuild> facility_build) {
  if (!facility_build) return;
  const Ref<Object> anchor = facility_build->LeaderParentTrans();
  if (!anchor) return;
  // Clears whatever still stands on the anchor, including a predecessor that has just walked off,
  // so that figures don't pile up at one shop.
  anchor->DestroyChildren();
  const Template prefab = Template::Find(kPrefab);
  const Ref<Object> made = prefab ? prefab.Instantiate(anchor) : nullptr;
  const Ref<LeaderView> view = made ? made->Get<LeaderView>() : nullptr;
  if (!view) return;
  made->SetLocalPosition(kStandOffset);
  view->Init(leader_id, facility_build);
  // It stood at another shop, which loses its mark.
  if (const Ref<LeaderView> before = GetView(leader_id)) {
    // This has to come before the map entry is replaced, or GetView would return the new figure
    // and the former shop would keep its mark.
    if (const Ref<FacilityBuild> was_at = before->MyFacilityBuild()) was_at->HideBuffAnim();
    before->SetAnimation(LeaderAnimationTrigger::tuichang);
  }
  mLeaders[leader_id] = view;
  // Runs after the new figure is in the map, because the animation is looked up by id.
  const float seconds = TriggerAnimation(LeaderAnimationTrigger::ruchang, leader_id);
  // During scene loading the figure still walks on, but the time doesn't count as showing, so it
  // doesn't hold up the choose cards.
  if (!TimeManager::Instance().OnLoadingScene()) ShowAnimFor(seconds);
  facility_build->ShowBuffAnim(leader_id);
}

void LeaderDisplaySystem::DischargeLeader(int old_leader_id) {
  if (old_leader_id == 0) return;
  // The view is fetched before the erase, as it is needed to reach the shop whose mark is hidden.
  const Ref<LeaderView> view = GetView(old_leader_id);
  const float seconds = TriggerAnimation(LeaderAnimationTrigger::tuichang, old_leader_id);
  if (view && view->MyFacilityBuild()) view->MyFacilityBuild()->HideBuffAnim();
  mLeaders.erase(old_leader_id);
  ShowAnimFor(seconds);
}

float LeaderDisplaySystem::TriggerAnimation(LeaderAnimationTrigger type, int leader_id) {
  const Ref<LeaderView> view = GetView(leader_id);
  if (!view) return 0;
  PlayChangeEffect(type, view);
  return view->SetAnimation(type);
}

float LeaderDisplaySystem::TriggerAnimationByFacility(LeaderAnimationTrigger type,
                                                      int facility_id) {
  // A shop where nobody works gives id 0, for which there is no figure, so the result is 0
  // seconds.
  return myModel ? TriggerAnimation(type, myModel->GetLeaderIdByFacilityId(facility_id)) : 0;
}

void LeaderDisplaySystem::PlayChangeEffect(LeaderAnimationTrigger type,
                                           const Ref<LeaderView>& view) {
  using enum LeaderAnimationTrigger;
  // The effect goes with walking on, opening and closing; a walk-off (tuichang) plays without it.
  if (view && (type == ruchang || type == shangban || type == xiaban)) view->PlayChangeEffect();
}

void LeaderDisplaySystem::TriggerSpeak(LeaderSpeakTrigger type, int leader_id) {
  const Ref<LeaderView> view = GetView(leader_id);
  const LeaderRow row = FindLeaderRow(leader_id);
  // Without a figure there is nobody to speak, so no line is drawn at all.
  if (!view || !row) return;
  using enum LeaderSpeakTrigger;
  std::string line;
  bool is_cd = false;
  switch (type) {
    case paidui0:
      line = GetRandomEmotionName(row.Paidui0Comment(), true);
      // Only the three queue triggers set is_cd, which goes to ShowTalking with the line; the
      // other lines pass false.
      is_cd = true;
      break;
    case paidui50:
      line = GetRandomEmotionName(row.Paidu50Comment(), true);
      is_cd = true;
      break;
    case paidui95:
      line = GetRandomEmotionName(row.Paidu95Comment(), true);
      is_cd = true;
      break;
    case jiesuan:
      // The roll is 0 to 99 and 0 to 29 pass, so 30 sales in 100 go on to pick a line.
      if (Random::Range(0, 100) > kSaleLineRoll) return;
      line = GetRandomEmotionName(row.JiesuanComment(), true);
      break;
    case zhuangbei:
      line = GetRandomEmotionName(row.ZhuangbeiComment(), true);
      break;
    case shangban:
      line = GetRandomEmotionName(row.ShangbanComment(), true);
      break;
    case xiaban:
      line = GetRandomEmotionName(row.XiabanComment(), true);
      break;
  }
  if (line.empty()) return;
  // The name is translated and put in after the line itself is translated, so the placeholder must
  // survive in each language's text.
  view->ShowTalking(Replace(line, "{leadername}", Tr(row.Name())), is_cd);
}

void LeaderDisplaySystem::TriggerSpeakByFacility(LeaderSpeakTrigger type, int facility_id) {
  if (myModel) TriggerSpeak(type, myModel->GetLeaderIdByFacilityId(facility_id));
}

std::string LeaderDisplaySystem::GetRandomEmotionName(const FieldList<int>& comments,
                                                      bool is_leader_config_not_renter_config) {
  // A row without comments is an ordinary case and stays silent, unlike an id that leads to no
  // text, which is logged below.
  if (comments.size() == 0) return "";
  // Range leaves out its upper bound, so with 3 comments the index is 0, 1 or 2.
  const int id = comments[Random::Range(0, static_cast<int>(comments.size()))];
  std::string key;
  if (is_leader_config_not_renter_config) {
    const LeaderCommentRow row = LeaderCommentReps().GetByPK(id);
    // The row must carry the id that was asked for; a different row counts as missing and leaves
    // the key empty.
    if (row && row.Id() == id) key = row.Comment();
  } else {
    const RenterCommentRow row = RenterCommentReps().GetByPK(id);
    if (row && row.Id() == id) key = row.Comment();
  }
  if (key.empty()) {
    LogError("配置有误");
    return "";
  }
  return Tr(key);
}

Ref<FacilityBuild> LeaderDisplaySystem::GetMyFacilityBuild(int leader_id) const {
  // Goes by the saved FacilityId, not by the figure, so it can find the shop even when no figure
  // stands there.
  const LeaderInfo* info = myModel ? myModel->GetLeader(leader_id) : nullptr;
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  if (!info || !registry) return nullptr;
  return registry->GetFacilityBuildByFacilityId(info->FacilityId);
}

}  // namespace doorstep
