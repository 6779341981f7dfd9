/*
 * Runs a tenant's use of a piece of furniture, with one class for nearly all pieces and a table
 * row for what differs. A run walks to the anchor, and the arrival picks the clips and calls Stay,
 * which sets the exit timer and raises the two flags that the base's SubStateUpdate turns into a
 * remark and a sound. ExitState then undoes what the arrival did to the tenant. The fridge alone
 * replaces the arrival step, and still ends through Stay.
 */
#include "characters/activities/furniture_activity.h"

#include <algorithm>

#include "characters/tenant/furniture_animation.h"
#include "characters/tenant/renter_state_data.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "rooms/room_info.h"

namespace doorstep {
namespace {

using enum FurnitureType;

// Below 0, since PlayRoomInteractSound plays every index from 0 up; 0 itself is a real sound, the
// kitchen's.
constexpr int kSilent = -1;

struct Use {
  std::string_view key;  // In a career's row.
  FurnitureType type;
  int sound;
};

constexpr Use kUses[] = {
    {"toilet", TOILET1, 3},
    {"computer", DESK1, 1},
    {"kitchen", KITCHEN1, 0},
    {"sofa", SOFA1, 7},
    {"mirror", MIRROR, 6},
    {"shower", SHOWER1, 4},
    {"wardrobe", Wardrobe, 30},
    {"bookcase", BookCase, kSilent},
    {"livingRoom", LivingRoomGroup, kSilent},
    {"diningTable", DiningTable, 12},
    {"washingMachine", WashingMechine, 9},
    {"sideCabinet", SideCabinet, 11},
    {"bedTable", BedTable, 8},
    {"basin", Basin, 10},
    {"refrigerator", IceBox, 13},
    {"TV", TV, 14},
    {"barcounter", BarCounter, kSilent},
    {"dressingTable", DressingTable, 16},
    {"window", Window, 19},
    {"featureWall", FeatureWall, 18},
    {"plant", Plant, 17},
    {"photography", Photography, 23},
    {"fineart", FineArt, 21},
    {"shoecabinet", ShoeCabinet, 22},
    {"music", Music, 20},
    {"astronomy", Astronomy, 24},
    {"design", FashionDesign, 25},
    {"shelf", Shelf, 28},
};

// Clips that sound different from the rest at their piece.
struct ClipSound {
  FurnitureType type;
  std::string_view clip_part;
  int sound;
};

// Matched by type and by a part of the running clip's name: a plant whose clip contains "ts_lvzhi"
// sounds 29 instead of its row's 17.
constexpr ClipSound kClipSounds[] = {
    {SideCabinet, "_bg", 27}, {DressingTable, "hz", 15}, {Plant, "ts_lvzhi", 29}};

constexpr int kZoneWithQuietDesks = 9;
constexpr int kQuietDeskSound = 26;
constexpr int kZoneWithBareBasins = 7;

// A dressing table needs level 3 in every zone, and a basin needs level 2 in zone 7 only. A basin
// of level 1 is thus usable in zone 6 and refused in zone 7.
int LowestUsableLevel(FurnitureType type, int zone_id) {
  if (type == DressingTable) return 3;
  return type == Basin && zone_id == kZoneWithBareBasins ? 2 : 1;
}

// A slow drink in front of the fridge, the same in every room.
class SubStateIceBox final : public SubStateFurniture {
 public:
  using SubStateFurniture::SubStateFurniture;

  void OnPathFindingFinish() override {
    constexpr std::string_view kDrink = "heshui2";
    constexpr float kPace = 0.5f;
    constexpr float kLaps = 3;
    in_interaction_ = true;
    PlayChangeEffect();
    Renter().PlayAnim(kDrink, 1, GetSubStateFurniturePos(), true);
    Skeleton& figure = *Renter().SkeletonAnim();
    figure.SetTimeScale(kPace);
    const float lap = figure.Duration(kDrink);
    // At half pace a lap takes twice the clip's own length, so three laps of a 2-second clip keep
    // the tenant here for 3 * 2 / 0.5 = 12 seconds, with the remark due in the first 2.
    Stay(kLaps * lap / kPace, lap);
  }
};

}  // namespace

std::unique_ptr<ISubState> SubStateFurniture::Make(std::string_view key) {
  const Use* use = std::ranges::find(kUses, key, &Use::key);
  if (use == std::end(kUses)) return nullptr;
  if (use->type == IceBox) return std::make_unique<SubStateIceBox>(use->type, use->sound);
  return std::make_unique<SubStateFurniture>(use->type, use->sound);
}

// Asked by BeginSubState before any walk; false makes the tenant stand for a moment and give up.
bool SubStateFurniture::CheckCanEnterState() {
  const RoomInfo& room = *Renter().OwnRoom();
  return room.IsFurnitureOpen(cur_furniture_type_) &&
         room.GetFurnitureLevel(cur_furniture_type_) >=
             LowestUsableLevel(cur_furniture_type_, room.belong_zone_id);
}

// Without an anchor this is the tenant's own position, so the walk there and the put-back in
// ExitState lead nowhere.
Vec2 SubStateFurniture::GetSubStateFurniturePos() {
  const Ref<Object> anchor = Renter().OwnRoom()->FurnitureAnchor(cur_furniture_type_);
  return anchor ? anchor->Position() : Role().Position();
}

void SubStateFurniture::ExecuteGotoTargetPos() {
  // Remark and sound belong to the stay, not the walk; Stay raises both flags again on arrival.
  time_down_room_talking_ = play_interact_sound_ = false;
  path_finding_->GotoPosByNodeList(Renter().OwnRoom()->RoomLayer(), GetSubStateFurniturePos(),
                                   true);
}

void SubStateFurniture::OnPathFindingFinish() {
  in_interaction_ = true;
  PlayChangeEffect();
  // An id below 0 yields no clips, and the stay then lasts 0 seconds.
  const std::vector<std::string> clips =
      GetProfessionAnimationNameList(LC_Helper::GetFurnitureAnimInfo(
          Renter(), cur_furniture_type_, [this] { return GetSubStateFurniturePos(); }));
  SetRenterAnimByList(clips);
  const float seconds = GetAnimationTime(clips);
  Stay(seconds, seconds);
}

void SubStateFurniture::Stay(float seconds, float talk_within) {
  ExitAfter(seconds);
  time_down_room_talking_ = play_interact_sound_ = true;
  talking_time_ = Random::Range(0.f, talk_within);
}

// Every piece is left in the same way: its spot is off the walk grid, and a room sorts by y.
void SubStateFurniture::ExitState() {
  // This has to run before the base's ExitState, which clears in_interaction_. A tenant stopped on
  // the way to the piece, or no longer in the room, is not moved.
  if (in_interaction_ && Renter().RenterInRoom()) {
    const RoomInfo& room = *Renter().OwnRoom();
    Renter().SetIdleAnim();
    Renter().SetPosition(GetSubStateFurniturePos());
    Renter().SetRendererLayer(room.RoomLayer(), room.RenterSortingOrder(), true);
  }
  ISubState::ExitState();
}

// The zone's desk sound wins over all else, then a match on the clip, then the row's number. The
// clip is the one running at the time of the call, so the answer can change during a stay.
int SubStateFurniture::InteractSoundIndex() const {
  if (cur_furniture_type_ == DESK1 && Renter().OwnRoom()->belong_zone_id == kZoneWithQuietDesks) {
    return kQuietDeskSound;
  }
  for (const auto& [type, clip_part, sound] : kClipSounds) {
    if (type == cur_furniture_type_ &&
        Contains(Role().SkeletonAnim()->AnimationName(), clip_part)) {
      return sound;
    }
  }
  return sound_;
}

}  // namespace doorstep
