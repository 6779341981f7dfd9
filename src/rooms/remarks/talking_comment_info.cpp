/*
 * Saves a comment field by field and reads it back, and looks up the portrait, room name and zone
 * it is shown with. The keys are made of the current scene and the slot, so comment_index must be
 * set before either call, and a change of scene between the two would reach another entry.
 */
#include "rooms/remarks/talking_comment_info.h"

#include "platform/render/sprite.h"
#include "platform/storage/saved.h"
#include "rooms/tenants/renter_manager.h"
#include "save/values/game.h"
#include "tables/room.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// By district and slot.
constexpr SavedFor<int, int, int> kSpeaker{"scene{0}CommentId{1}", 1001};
constexpr SavedFor<std::string, int, int> kSkin{"scene{0}CommentSkinName{1}", "1"};
constexpr SavedFor<std::string, int, int> kText{"scene{0}CommentText{1}"};
constexpr SavedFor<int, int, int> kRoom{"scene{0}RoomId{1}"};
constexpr SavedFor<bool, int, int> kPositive{"scene{0}CommentPositive{1}"};
// A slot with no saved flag reads as a tenant's.
constexpr SavedFor<bool, int, int> kIsRenter{"scene{0}IsRenter{1}", true};

// Ids of 0 and below skip the lookup and give an empty row.
RoomRow FindRoom(int id) { return id > 0 ? RoomReps().GetByPK(id) : RoomRow(); }

}  // namespace

void TalkingCommentInfo::SaveCommentInfo() const {
  const int scene = GameDataManager::CurrentSceneID();
  kSpeaker.Set(scene, comment_index, comment_id);
  kSkin.Set(scene, comment_index, skin_name);
  kText.Set(scene, comment_index, comment_text);
  kRoom.Set(scene, comment_index, room_id);
  kPositive.Set(scene, comment_index, positive);
  kIsRenter.Set(scene, comment_index, is_renter);
}

void TalkingCommentInfo::GetCommentInfo() {
  const int scene = GameDataManager::CurrentSceneID();
  comment_id = kSpeaker(scene, comment_index);
  // The key is kSkin's, but the value is read through GetNumberText, so the default has to be
  // given again.
  skin_name = Prefs::GetNumberText(kSkin.Key(scene, comment_index), "1");
  comment_text = kText(scene, comment_index);
  room_id = kRoom(scene, comment_index);
  positive = kPositive(scene, comment_index);
  is_renter = kIsRenter(scene, comment_index);
}

Sprite TalkingCommentInfo::HeadIcon() const {
  return is_renter ? RenterManager::GetRenterIconSprite(comment_id, skin_name)
                   : RenterManager::GetPetIconSprite(comment_id, skin_name);
}

std::string TalkingCommentInfo::RoomName() const {
  const RoomRow room = FindRoom(room_id);
  return room ? Tr(room.Name()) : "";
}

int TalkingCommentInfo::RoomBelongZone() const {
  const RoomRow room = FindRoom(room_id);
  return room ? room.Zone() : 0;
}

}  // namespace doorstep
