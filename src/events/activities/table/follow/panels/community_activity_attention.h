#pragma once

#include "events/activities/panels/activity_base_ui.h"
#include "platform/scene/routine.h"

namespace doorstep {

class Button;
class Image;
class RectTransform;
class Text;

// The follow activity's panel: two buttons open the makers' pages on Weibo and Xiaohongshu, and
// pressing one counts as following (the game cannot see more). The first page followed gives 50
// diamonds, the second the postcard board (427). A follow is saved, bit and owed reward, before
// its page opens, so a reward cut off by the app closing is paid the next time the panel opens.
class CommunityActivity_Attention final : public ActivityBaseUI<CommunityActivity_Attention> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivityAttention"};
  static constexpr int kFurnitureId = 427;
  static constexpr int kDiamonds = 50;

  void OpenActivityUI(int activityId, Ref<ActivityManager> manager) override;
  // Refused while a follow is being paid.
  void CloseActivityUI() override;

  void OnWeiboAttentionButtionClick();
  void OnXiaohongshuAttentionButtionClick();

  // Bit 1 of Activity_Attention is Weibo, bit 0 Xiaohongshu.
  static bool GetAttension_Weibo();
  static bool GetAttension_Xiaohongshu();
  static void SetAttension_Weibo();
  static void SetAttention_Xiaohongshu();
  // A reward is owed from the press until it is paid.
  static void SetCanGetReward();
  static void SetGetReward();
  static bool IsCanGetReward();

  int AttentionCount() const { return AttentionCount_; }

 private:
  void OnCreate() override;
  void InitUI();
  void Follow(Button& button, bool followed, void (*mark)(), std::string url);
  void GetReward();
  void RepairReward();
  void RefreshGetImage();
  void SetButtonDisable(Button& btn);
  void AddAttentionCount(Button& btn);
  float Precent2RealLength(float Precent) const;
  void ShowProgress(float Percent);
  Routine Progress(float Percent);

  Child<Image> MissionProgress{this, "Bar/Track/Fill"};
  Child<RectTransform> MissionProgressFull{this, "Bar/Track"};
  Child<Object> DiamondIcon{this, "Bar/Marks/Diamond/Icon"};
  Child<Text> Text_ProgressText{this, "Bar/Marks/Diamond/Label"};
  Child<Text> Text_ProgressText2{this, "Bar/Marks/Furniture/Label"};
  Child<Button> Button_WeiBo{this, "Buttons/WeiBo"};
  Child<Button> Button_XiaoHongShu{this, "Buttons/XiaoHongShu"};
  Child<Object> GameObj_Diamond{this, "Bar/Marks/Diamond/Got"};
  Child<Object> GameObj_Furniture{this, "Bar/Marks/Furniture/Got"};
  Child<Image> furniture_icon_{this, "Bar/Marks/Furniture/Icon"};
  Child<Text> furniture_name_{this, "Bar/Marks/Furniture/Name"};
  Value<std::string> Sprite_ButtonDiasable{this, "disabledSprite", "UI/Theme/ButtonGrey"};

  float FullLength = 800.8f;
  float ProgressInit = 0;
  int AttentionCount_ = 0;
  bool _CanClick = true;
};

}  // namespace doorstep
