#pragma once

#include <vector>

#include "events/board/board_map.h"
#include "events/board/chess_config.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

using EventCard = ChessConfig::EventCard;

// The card of an event kind; an empty card for a kind without one.
inline const EventCard& GetEventCard(int type) { return ChessConfig::GetEventCard(type); }
// The icon of a reward kind of the board, or "" for none.
inline std::string_view GetRewardIcon(int type) { return ChessConfig::GetSpriteIcon(type); }
// What a wheel's section or a result writes for a reward.
std::string RewardNumText(const chess::RewardData& reward);

// An event square's card and its wheel of six outcomes. The outcome is drawn as it opens, each
// section one chance in six; Go swings the pointer, which comes to rest on it, and a second later
// the result panel says what it pays.
class ChessEventUI final : public ABaseSingletonFloatCanvas<ChessEventUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessEventUI"};

  void Open(int type, const std::vector<chess::RewardGroupData>& reward_groups);
  void OnClosePanle() { Close(); }
  int ResultIndex() const { return result_index_; }
  float CurDegree() const { return cur_degree_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnGo();
  void ShowResult();
  void InitSection(int index, const chess::RewardGroupData& group);

  Child<Text> title_{this, "Card/Title"};
  Child<Text> description_{this, "Card/Description"};
  Child<Image> icon_{this, "Card/Icon"};
  Child<Object> sections_{this, "Wheel/Sections"};
  Child<Object> pointer_{this, "Wheel/Pointer"};
  Child<Button> go_{this, "Go"};
  std::vector<chess::RewardGroupData> groups_;
  const EventCard* card_ = nullptr;
  bool is_go_ = false;
  int curframe_ = 0;
  int needframe_ = 0;
  float interval_degree_ = 5;
  int result_index_ = 0;
  int pointed_ = -1;
  float cur_degree_ = 0;
};

}  // namespace doorstep
