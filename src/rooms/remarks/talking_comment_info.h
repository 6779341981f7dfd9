#pragma once

#include <optional>
#include <string>

namespace doorstep {

class Sprite;

// One entry of the comment log. It is saved in a slot of its district's ring, without its buff.
struct TalkingCommentInfo {
  void SaveCommentInfo() const;
  // Reads the slot `comment_index`. An unused slot has no text.
  void GetCommentInfo();

  Sprite HeadIcon() const;
  // These give "" and 0 for a room that does not exist.
  std::string RoomName() const;
  int RoomBelongZone() const;

  int comment_id = 0;  // The speaker's Profession row, or its Pet row.
  std::string skin_name;
  std::string comment_text;  // As it was said, in the language of the time.
  bool positive = false;
  int comment_index = 0;
  int room_id = 0;
  bool is_renter = true;
  std::optional<int> buff_rate = {};  // See Speech.
};

}  // namespace doorstep
