#pragma once

#include <string>
#include <vector>

#include "events/board/board_map.h"
#include "events/board/minigames/talk_rules.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

class ChessTalkUI;

// In debug mode, the row of the careers' table (from 0) that the board's main panel names for the
// mini-games' tenant; nothing otherwise.
std::optional<int> TestTalkRow();

// One answer button of the chat, copied from the hidden template for each step.
class TalkAnswerUI final : public Component {
 public:
  void Init(Ref<ChessTalkUI> parent, const std::string& language_key, int right_index,
            int my_index);
  void Clear();

 private:
  Child<Button> bg_{this, "Bg"};
  Child<Object> choose_{this, "Choose"};
  Child<Text> text_answer_{this, "Bg/TextAnswer"};
  Ref<ChessTalkUI> parent_ui_;
};

// The quiz: a tenant of a random career greets the landlord, asks three questions about what its
// career enjoys (one right answer of three each), reacts to each answer and says goodbye. The
// right answers, 0 to 3, choose the reward group that the result panel pays; closing the chat
// before its end pays nothing.
class ChessTalkUI final : public ABaseSingletonFloatCanvas<ChessTalkUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessTalkUI"};

  // Starts a chat that pays from `reward_datas`. A table without careers enough to ask about
  // leaves the panel shut.
  void Open(const std::vector<chess::RewardGroupData>& reward_datas);
  void NextTalk(int is_right);
  void OnCloseButtonClick() override;

  bool IsCanChoose = false;

  // For the tests: the steps of this chat, the one shown, and the answers graded so far.
  const std::vector<chess::TalkData>& TalkDatas() const { return talk_datas_; }
  int CurTalkIndex() const { return cur_talk_index_; }
  int RightNum() const { return right_num_; }
  const std::vector<bool>& Results() const { return results_; }
  int SpeakerId() const { return speaker_id_; }

 private:
  void OnCreate() override;
  void InitStars();
  bool GenerateDatas();
  void ShowQuestion(int is_right);
  void ShowAnswer();
  void ShowTalk(int is_right);
  void ShowStars(int is_right);
  void RefreshXins(int index, bool is_right);
  void EndTalk();

  Child<SkeletonGraphic> renter_{this, "Renter"};
  Child<SkeletonGraphic> pigeon_{this, "Pigeon"};
  Child<SkeletonGraphic> renter_vfx_{this, "RenterVFX"};
  Child<Object> talk_{this, "Talk"};
  Child<Text> text_talk_{this, "Talk/TextTalk"};
  Child<Text> text_name_{this, "TextName"};
  Child<Object> answers_{this, "Answers"};
  Child<Object> buttons_{this, "Answers/Buttons"};
  Child<Object> xins_{this, "Xins"};
  Child<Object> xin1_{this, "Xins/Xin1"};
  Child<Object> xin2_{this, "Xins/Xin2"};
  Child<Object> xin3_{this, "Xins/Xin3"};
  Child<TalkAnswerUI> answer_{this, "Answers/Answer"};
  Child<Image> bg_{this, "Root/Bg"};

  chess::TalkLines lines_;
  std::vector<chess::TalkData> talk_datas_;
  int cur_talk_index_ = 0;
  std::vector<bool> results_;
  int right_num_ = 0;
  std::vector<Ref<Object>> xins_list_;
  std::vector<chess::RewardGroupData> reward_datas_;
  int speaker_id_ = 0;
};

}  // namespace doorstep
