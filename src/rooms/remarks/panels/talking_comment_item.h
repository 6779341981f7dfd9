/*
 * Binds a comment's row to the named parts of its prefab and routes a tap on the row to the jump.
 * The zone, room id and mood are the only parts of the comment it holds; Init sets them.
 */
#pragma once

#include "rooms/panels/zone_toggle_btn.h"
#include "ui/framework/panel.h"

namespace doorstep {

struct TalkingCommentInfo;

// All falls between the other two, at 0, and Positive at 1.
enum class CommentFilter { Negative = -1, All, Positive };

// One comment in the satisfaction panel. A tap on it goes to the speaker's room.
class TalkingCommentItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/TalkingCommentItem";

  void Init(const TalkingCommentInfo& comment);
  // Tells whether it now shows.
  bool RefreshVisibleState(ZoneTab tab, CommentFilter filter);
  void JumpCommentRoom();

 private:
  void OnCreate() override { button_->OnClick(this, &TalkingCommentItem::JumpCommentRoom); }

  Child<Button> button_{this, "."};
  Child<Image> background_{this, "."};
  Child<Image> head_icon_{this, "Head/Icon"};
  Child<Text> comment_text_{this, "Comment"};
  Child<Text> room_name_{this, "Room"};
  Child<Object> hand_postive_{this, "ThumbUp"};
  Child<Object> hand_negtive_{this, "ThumbDown"};
  Child<Object> pet_mark_{this, "Pet"};
  Child<Object> buff_trs_{this, "Buff"};
  Child<Text> buff_text_{this, "Buff/Value"};
  Value<Color> default_color_{this, "defaultColor"};
  Value<Color> buff_color_{this, "buffColor"};

  // Total until Init sets it, so a row not yet filled would match the Total tab alone.
  ZoneTab belong_zone_ = ZoneTab::Total;
  int room_id_ = 0;
  bool positive_ = false;
};

}  // namespace doorstep
