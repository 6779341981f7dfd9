/*
 * Fills one row of the satisfaction panel from a log entry, then shows or hides it as the tab and
 * filter change. Init must run first: it keeps the zone, the mood and the room id that the filter
 * and the tap read later, since the entry itself is not kept.
 */
#include "rooms/remarks/panels/talking_comment_item.h"

#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "rooms/remarks/panels/satisfy_ui.h"
#include "rooms/remarks/talking_comment_info.h"
#include "rooms/room_manager.h"

namespace doorstep {

REGISTER_COMPONENT(TalkingCommentItem);

void TalkingCommentItem::Init(const TalkingCommentInfo& comment) {
  room_id_ = comment.room_id;
  positive_ = comment.positive;
  // Tabs count from 1 at the scene's first zone: if that zone is 4, a room in zone 5 gets tab 5 -
  // 4 + 1 = 2.
  belong_zone_ =
      ZoneTab{comment.RoomBelongZone() - GameManager::Instance()->GetFirstZoneIdForScene() + 1};
  head_icon_->SetSprite(comment.HeadIcon());
  comment_text_->SetContent(comment.comment_text);
  room_name_->SetContent(comment.RoomName());
  hand_postive_->SetActive(positive_);
  hand_negtive_->SetActive(!positive_);
  pet_mark_->SetActive(!comment.is_renter);
  buff_trs_->SetActive(comment.buff_rate.has_value());
  if (comment.buff_rate) buff_text_->SetContent(Format("{0}%", *comment.buff_rate));
  background_->SetColor(comment.buff_rate ? *buff_color_ : *default_color_);
}

bool TalkingCommentItem::RefreshVisibleState(ZoneTab tab, CommentFilter filter) {
  const CommentFilter own = positive_ ? CommentFilter::Positive : CommentFilter::Negative;
  const bool shown = (tab == ZoneTab::Total || tab == belong_zone_) &&
                     (filter == CommentFilter::All || filter == own);
  SetActive(shown);
  return shown;
}

void TalkingCommentItem::JumpCommentRoom() {
  // A room that is not found leaves the camera alone, but the panel closes either way.
  if (const Ref<Object> room = RoomManager::Instance()->GetBuildTransByRoomID(room_id_)) {
    const Ref<CameraMoveController> camera = CameraMoveController::Instance();
    camera->SetFollower(room);
    camera->set_null_when_static = true;
  }
  SatisfyUI::Instance()->OnClickCloseButton();
}

}  // namespace doorstep
