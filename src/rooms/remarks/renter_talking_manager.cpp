/*
 * Turns an event in a tenant's or a pet's day into a spoken line. A Show method may first roll for
 * whether to speak, then reads the tables, picks a line and passes it to a Comment overload, which
 * logs it and shows the bubble through Say. The log is a ring of saved slots with a copy in
 * memory, read from the store on first use. AddOneComment is the one place that writes to both, so
 * the slot, the praise counters and the open panel stay in step.
 */
#include "rooms/remarks/renter_talking_manager.h"

#include "characters/tenant/renter_state_data.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "config/po_repository_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/facility_types.h"
#include "facilities/public/public_service_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/upgrade_types.h"
#include "rooms/remarks/common_talking.h"
#include "rooms/remarks/panels/satisfy_ui.h"
#include "rooms/remarks/remark_text.h"
#include "rooms/remarks/satisfy_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/furniture.h"
#include "tables/leader.h"
#include "tables/pet.h"
#include "tables/pet_comment.h"
#include "tables/profession.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"
#include "tables/renter_comment.h"

namespace doorstep {
namespace {

using Bubble = RenterTalkingManager::Bubble;
using enum FacilityUnSatisfyTalkingType;

// Compared with Random::Value() rather than RollAtMost, so a room remark passes about four times
// in ten.
constexpr float kRoomRate = 0.4f;
// For RollAtMost.
constexpr int kShopRoll = 25;
constexpr int kAmenityRoll = 30;
constexpr int kUnbuiltAmenityRoll = 50;
constexpr int kStrollRoll = 10;
// RollAtMost counts its bound as a pass, so 29 gives 30 draws in 100.
constexpr int kLeaderRoll = 29;

// One counter for each scene, kept apart from the log so that it does not fall when old comments
// drop out.
constexpr SavedFor<int, int> kTotalPositiveCommentCount{"TotalPositiveCommentCount{0}"};

PoRepositoryManager& Config() { return PoRepositoryManager::Instance(); }
int Draw(FieldList<int> pool) { return PoRepositoryManager::DrawRemark(pool); }
std::string Line(int id, Blanks blanks = {}) { return RemarkText(RenterCommentReps(), id, blanks); }
Mood MoodOf(bool positive) { return positive ? Mood::Positive : Mood::Negative; }

// Every bubble of this manager is made here. An empty text gives none, so callers may pass on the
// result of a failed lookup unchecked.
Bubble Say(Ref<Object> speaker, const Speech& speech) {
  if (speech.text.empty()) return nullptr;
  return CommonTalkingPool::Instance()->ShowAtPos(speaker, speech);
}

struct Verdict {
  bool positive;
  int comment_id;
};

// What someone so demanding makes of a room's or a shop's piece, which pleases `rate` in a hundred.
template <class Piece>
Verdict Judge(const Piece& piece, ERequireLevel demand, int rate) {
  // The rate itself does not pass, unlike the bound of RollAtMost: 70 pleases on draws 0 to 69, 0
  // on none and 100 on all of them.
  const bool pleased = Random::Range(0, 100) < rate;
  switch (demand) {
    case ERequireLevel::Low:
      return {pleased, Draw(pleased ? piece.PositiveComment_Low() : piece.NegativeComment_Low())};
    case ERequireLevel::Middle:
      return {pleased,
              Draw(pleased ? piece.PositiveComment_Middle() : piece.NegativeComment_Middle())};
    // Whatever is neither Low nor Middle is judged by the High lines.
    default:
      return {pleased, Draw(pleased ? piece.PositiveComment_High() : piece.NegativeComment_High())};
  }
}

// A shop or an amenity as it stands: its row and that of its main piece. Either may be absent.
template <class Row, class PieceRow>
struct Venue {
  Row row;
  PieceRow main_piece;
};

// Finds the shop by its type, then the piece that its Income upgrade stands at. With no manager,
// no shop or no valid id both rows are empty; with a shop but no such piece only the second is.
// Callers have to test the row they use.
Venue<FacilityRow, FacilityFurnitureRow> BuiltShop(EFacilityType type) {
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  const Ref<FacilityBuild> shop = shops ? shops->GetFacilityBuildByFacilityType(type) : nullptr;
  if (!shop || shop->FacilityId() <= 0) return {};
  const int piece = shop->GetFurnitureIdByUpdateType(static_cast<int>(FacilityUpgradeType::Income));
  return {FacilityReps().GetByPK(shop->FacilityId()),
          piece > 0 ? FacilityFurnitureReps().GetByPK(piece) : FacilityFurnitureRow()};
}

// Works like BuiltShop, but is given the amenity itself and takes the InteractivePos piece as the
// main one.
Venue<PublicServiceRow, PublicServiceFurnitureRow> BuiltAmenity(Ref<PublicServiceBuild> service) {
  if (!service || service->TemplatePublicServiceID() <= 0) return {};
  const int piece = service->GetFurnitureIdByUpdateType(
      static_cast<int>(PublicServiceUpgradeType::InteractivePos));
  return {PublicServiceReps().GetByPK(service->TemplatePublicServiceID()),
          piece > 0 ? PublicServiceFurnitureReps().GetByPK(piece) : PublicServiceFurnitureRow()};
}

}  // namespace

REGISTER_COMPONENT(RenterTalkingManager);

Bubble RenterTalkingManager::ShowRoomTalking(Tenant renter, Ref<Object> follow_target,
                                             int furniture_id) {
  // Rolled before the lookups, so a visit that stays silent reads no table.
  if (Random::Value() > kRoomRate) return nullptr;
  const FurnitureRow piece = FurnitureReps().GetByPK(furniture_id);
  const ProfessionRow career = ProfessionReps().GetByPK(renter->Career());
  if (!piece || !career) return nullptr;
  const ERequireLevel demand = career.FurnitureRequire();
  // CommentRate holds one rate for each demand level, so the numbers of ERequireLevel must match
  // the order of that list.
  const auto [positive, id] = Judge(piece, demand, piece.CommentRate()[static_cast<int>(demand)]);
  return Comment(renter, Line(id, {{"{furniture}", Tr(piece.Name())}}), positive, {},
                 follow_target);
}

Bubble RenterTalkingManager::ShowFacilityServingTalking(Tenant renter, EFacilityType type) {
  if (!RollAtMost(kShopRoll)) return nullptr;
  const auto [shop, piece] = BuiltShop(type);
  const ProfessionRow career = ProfessionReps().GetByPK(renter->Career());
  if (!piece || !career) return nullptr;
  const ERequireLevel demand = career.FacilityRequire();
  // A shopkeeper with the reputation buff sets the chance of praise outright.
  const LeaderBuffSystem& buffs = LeaderBuffs();
  // Empty without the buff, and then the piece's own rate decides. The value also goes along with
  // the comment, so the bubble and the log entry carry it even when the verdict is a complaint.
  const std::optional<int> buff_rate =
      buffs.IsHaveBuff(shop.Id(), ELeaderBuff::GoodReputation)
          ? std::optional(buffs.GetBuffResult(shop.Id(), ELeaderBuff::GoodReputation, 0))
          : std::nullopt;
  const auto [positive, id] =
      Judge(piece, demand, buff_rate.value_or(piece.CommentRate()[static_cast<int>(demand)]));
  if (positive) {
    ActivityMissionManager::Report(ActivityMissionType::FacilityPositiveComment,
                                   [&shop](std::vector<int>& v) {
                                     v.insert(v.end(), {shop.Id(), 1});
                                   });
  }
  return Comment(renter, Line(id, {{"{facility}", Tr(shop.Name())}}), positive, buff_rate);
}

Bubble RenterTalkingManager::ShowPublicServingTalking(Tenant renter,
                                                      Ref<PublicServiceBuild> service) {
  if (!RollAtMost(kAmenityRoll)) return nullptr;
  const auto [amenity, piece] = BuiltAmenity(service);
  if (!amenity || !piece) return nullptr;
  // This path gives praise only; complaints about amenities come through
  // ShowPublicServiceUnSatisfyTalking.
  return Comment(renter, Line(Draw(piece.PositiveComment()), {{"{facility}", Tr(amenity.Name())}}),
                 true);
}

Bubble RenterTalkingManager::ShowFacilityUnSatisfyTalking(Tenant renter, EFacilityType type,
                                                          TalkType talk_type) {
  // Types up to NoEmployeeState skip the roll, while those after it pass only on a draw of 0, one
  // in a hundred. The order of the enum's members therefore decides how often a complaint is
  // heard.
  if (talk_type > NoEmployeeState && !RollAtMost(0)) return nullptr;
  const std::string kind = GetFacilityTypeName(static_cast<int>(type));
  const FacilityRow shop = BuiltShop(type).row;
  // If no shop of this type stands, there is no shop name to use, and the name of the type fills
  // both blanks.
  return Comment(renter,
                 Line(Config().GetFacilityUnSatisfyCommentId(talk_type),
                      {{"{type}", kind}, {"{facility}", shop ? Tr(shop.Name()) : kind}}),
                 false);
}

Bubble RenterTalkingManager::ShowPublicServiceUnSatisfyTalking(Tenant renter,
                                                               EPublicServiceType type,
                                                               TalkType talk_type) {
  // Only UnBuilt is rolled for, passing on 51 draws in 100; the other complaints go straight on.
  if (talk_type == UnBuilt && !RollAtMost(kUnbuiltAmenityRoll)) return nullptr;
  return Comment(renter,
                 Line(Config().GetPublicServiceUnSatisfyCommentId(talk_type),
                      {{"{publicservice}", GetPublicServiceTypeName(static_cast<int>(type))}}),
                 false);
}

Bubble RenterTalkingManager::ShowDeliveryFailTalking(Tenant renter, EFacilityType type,
                                                     TalkType talk_type) {
  return CommentOnDelivery(renter, type, Config().GetFacilityUnSatisfyCommentId(talk_type), false);
}

Bubble RenterTalkingManager::ShowDeliverySuccessTalking(Tenant renter, EFacilityType type) {
  return CommentOnDelivery(renter, type, Draw(Config().Global().DeliverySuccess()), true);
}

// Both delivery outcomes end here and differ only in line and mood. The goods are found through
// the shop's own row, so without a built shop, or without goods for it, nothing is said or logged.
Bubble RenterTalkingManager::CommentOnDelivery(Tenant renter, EFacilityType type, int comment_id,
                                               bool positive) {
  const FacilityRow shop = BuiltShop(type).row;
  if (!shop) return nullptr;
  const DeliveryGoodsRow goods = DeliveryGoodsPoReps().GetByPK(shop.DeliveryGoods());
  if (!goods) return nullptr;
  return Comment(
      renter, Line(comment_id, {{"{delivery}", Tr(goods.Name())}, {"{facility}", Tr(shop.Name())}}),
      positive);
}

Bubble RenterTalkingManager::ShowLeaderTalking(Tenant renter, int leader_id) {
  if (!RollAtMost(kLeaderRoll)) return nullptr;
  const LeaderRow leader = leader_id > 0 ? LeaderReps().GetByPK(leader_id) : LeaderRow();
  if (!leader) return nullptr;
  const std::string text = LeaderDisplaySystem::GetRandomEmotionName(leader.RenterComment(), true);
  // An empty text must not reach Log, which does not turn it away: it would be saved as a slot
  // without text, and the next read of the store would stop there.
  if (text.empty()) return nullptr;
  // Calls Log directly, because Comment would put a mood on the bubble. Log still fills in the
  // pet's name and gives back the finished text.
  return Say(renter->ObjectRef(), {Log(renter, text, true, {})});
}

Bubble RenterTalkingManager::ShowStrollTalking(Tenant renter) {
  if (!RollAtMost(kStrollRoll)) return nullptr;
  return Say(renter->ObjectRef(), {Line(Draw(Config().Global().ScrollComment()))});
}

// Not left to chance, unlike a stroll remark: each call speaks if a line is found.
Bubble RenterTalkingManager::ShowPowerCutTalking(Tenant renter) {
  return Say(renter->ObjectRef(), {Line(Draw(Config().Global().PowerCut())), Mood::Negative});
}

Bubble RenterTalkingManager::ShowPetFurnitureNagativeTalking(const PetSpeaker& pet,
                                                             EPetAttribute attribute) {
  const PetRow breed = PetReps().GetByPK(pet.pet_id);
  if (!breed) return nullptr;
  // The list of complaints depends on the breed's scale as well as the attribute, so the breed's
  // row has to be found first.
  const auto complaints = Config().GetPetNagativeCommentCfg(attribute, breed.PetScale());
  return complaints ? Comment(pet, Draw(complaints.CommentIdList()), false) : nullptr;
}

Bubble RenterTalkingManager::ShowPetFurniturePositiveTalking(const PetSpeaker& pet,
                                                             const PetFurnitureRow& furniture) {
  const Bubble bubble = Comment(pet, Draw(furniture.PositiveComment()), true);
  // Comes after Comment, which by then has raised the pets' praise count through AddOneComment.
  // Without a bubble there is no check.
  if (bubble) ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel();
  return bubble;
}

Bubble RenterTalkingManager::Comment(Tenant renter, std::string text, bool positive,
                                     std::optional<int> buff_rate, Ref<Object> follow_target) {
  if (text.empty()) return nullptr;
  // The text is taken back from Log because the pet's name is filled in there, and the bubble
  // should read as the log does.
  text = Log(renter, std::move(text), positive, buff_rate);
  return Say(follow_target ? follow_target : renter->ObjectRef(),
             {.text = text, .mood = MoodOf(positive), .buff_rate = buff_rate});
}

std::string RenterTalkingManager::Log(Tenant renter, std::string text, bool positive,
                                      std::optional<int> buff_rate) {
  // Dereferenced without a test, so a tenant who speaks must have a spawn record.
  const RenterSpawnData& record = *renter->CurRenterSpawnData();
  if (record.pet_data) text = Replace(text, "{PetName}", record.pet_data->pet_name);
  // Here comment_id is the tenant's career, by which HeadIcon later finds the portrait, and not
  // the id of the line.
  AddOneComment({.comment_id = record.career_type,
                 .skin_name = record.skin_name,
                 .comment_text = text,
                 .positive = positive,
                 .room_id = record.rent_room_id,
                 .buff_rate = buff_rate});
  return text;
}

Bubble RenterTalkingManager::Comment(const PetSpeaker& pet, int comment_id, bool positive) {
  const PetRow breed = PetReps().GetByPK(pet.pet_id);
  const std::string text = RemarkText(PetCommentReps(), comment_id, {{"{PetName}", pet.pet_name}});
  // Tested before the entry is added, so an unknown breed or a missing line leaves no trace in the
  // log or the counters.
  if (!breed || text.empty()) return nullptr;
  AddOneComment({.comment_id = pet.pet_id,
                 .skin_name = pet.skin_name,
                 .comment_text = text,
                 .positive = positive,
                 .room_id = pet.room_id,
                 .is_renter = false});
  return Say(pet.figure, {text, MoodOf(positive), static_cast<int>(breed.CanGoOut())});
}

void RenterTalkingManager::AddOneComment(TalkingCommentInfo comment) {
  GetTalkingCommentList();  // Or the first comment after a start would take the first slot.
  auto& log = talking_comment_info_list_;
  // The slot follows that of the last entry and wraps round: after 12 comes 13, and after 29 comes
  // (29 + 1) % 30 = 0, whose old content is overwritten in the store.
  comment.comment_index = log.empty() ? 0 : (log.back().comment_index + 1) % kMaxCommentCount;
  comment.SaveCommentInfo();
  if (comment.positive && comment.is_renter) {
    kTotalPositiveCommentCount.Add(GameDataManager::CurrentSceneID(), 1);
  } else if (comment.positive) {
    // Pets' praise is counted by zone, taken from the room of the entry; a room without a row
    // counts under zone 0.
    GameDataManager::AddTotalPetPositiveCommentCount(PetDistrictId(), comment.RoomBelongZone(), 1);
  }
  // Makes room before the new entry goes in, so the list never grows past kMaxCommentCount.
  if (std::ssize(log) >= kMaxCommentCount) log.erase(log.begin());
  log.push_back(std::move(comment));
  if (!SatisfyUI::InstanceIsNull()) SatisfyUI::Instance()->RefreshAllUI();
}

const std::vector<TalkingCommentInfo>& RenterTalkingManager::GetTalkingCommentList() {
  // The flag is set before the read, so the store is read once for each manager, even if it turns
  // out to hold nothing.
  if (std::exchange(have_init_, true)) return talking_comment_info_list_;
  for (int slot = 0; slot < kMaxCommentCount; ++slot) {
    TalkingCommentInfo comment;
    comment.comment_index = slot;
    comment.GetCommentInfo();
    // Slots are filled from 0 upwards, so the first one without text marks the end of what has
    // been saved.
    if (comment.comment_text.empty()) break;
    talking_comment_info_list_.push_back(std::move(comment));
  }
  return talking_comment_info_list_;
}

int RenterTalkingManager::TotalPositiveCommentCount() {
  return kTotalPositiveCommentCount(GameDataManager::CurrentSceneID());
}

}  // namespace doorstep
