#pragma once

#include <memory>
#include <vector>

#include "config/reward_info.h"
#include "platform/base/math.h"
#include "platform/scene/routine.h"
#include "ui/framework/panel.h"

namespace doorstep {

class RectTransform;
class Button;
class ScrollView;
class SkeletonGraphic;
class Text;

// The face puzzle's hub: the time left, the keys, the points against the last tier, and a track
// that scrolls sideways with a node for each tier on a bar that the points fill, the last tier a
// gift. Go starts the levels; back from them, the points just earned fly in, the bar grows and
// the tiers it passes are paid. The first opening in a window runs the track back from its end.
class FacePuzzleRewardUI final : public ABaseSingletonFloatCanvas<FacePuzzleRewardUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacePuzzleRewardUI"};
  static constexpr int MAX_COUNT_DISPLAYED = 3;  // nodes across the view
  static constexpr float BACK_OFFSET = 0.52f;  // the reached node stands this far in from the left
  static constexpr float LAST_OFFSET = 0.54f;  // room past the gift at the far end

  // One tier's node: its points on the bar and a bubble of what it pays, ticked once paid.
  class Node {
   public:
    Node(Ref<Object> cell, int threshold, const std::vector<RewardInfo>& rewards, bool collected);
    virtual ~Node() = default;
    void SetBonus(int threshold);
    virtual void SetCheck(bool collected);
    // Shows it as collected.
    virtual void GetReward() { SetCheck(true); }
    Ref<Object> Cell() const { return cell_; }

   protected:
    Node() = default;
    void SetBubble(const std::vector<RewardInfo>& rewards);
    void SetReward(Ref<Object> bubble, const std::vector<RewardInfo>& rewards);

    Ref<Object> cell_;
    Ref<Text> bonus_txt_;
    Ref<Object> bubble_;
  };

  // The last tier: a gift that opens once its points are reached, and shows what it holds when
  // tapped.
  class FinalNode final : public Node {
   public:
    FinalNode(Ref<Object> gift, int threshold, const std::vector<RewardInfo>& rewards,
              bool collected);
    void SetBubbleActive(bool b, bool hasSound);
    void BtnOnBubble();
    void SetCheck(bool collected) override;
    void GetReward() override;
    Ref<SkeletonGraphic> Animation() const { return animation_; }
    Ref<Object> Button() const { return btn_; }

   private:
    Ref<SkeletonGraphic> animation_;
    Ref<Object> btn_;
    bool shown_ = false;
  };

  void Open();
  // The keys and points after the levels: the gain is animated and its tiers claimed.
  void Refresh(int key, int bonus, int bonusEarned, const std::vector<ValueRewardPair>& rewards);
  void RefreshAboutKey(int val);
  void AddBonus(const std::vector<ValueRewardPair>& rewards, int currBonus, int bonusEarned);

  void OnGoBtnClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void OnEscKey() override;
  void SetExplainingPanel(bool b);
  // The developers' buttons: points, then keys.
  void Test(int val);
  void TestAddKey(int val);

  bool InGame() const { return is_in_game_; }
  const std::vector<std::unique_ptr<Node>>& Nodes() const { return nodes_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float GetProgressWidth(const std::vector<ValueRewardPair>& tiers, int bonus) const;
  float GetPosX(float val) const;
  float GetPosition(float index) const { return GetPosX(item_width_ * index); }
  float GetBackPosition(float index) const {
    return GetPosX(std::max(0.f, index - BACK_OFFSET) * item_width_);
  }
  void SetContentX(float x);
  void SetScrolling(bool on);
  void Layout(int count);
  void BuildNodes(const std::vector<ValueRewardPair>& tiers, int shown);
  void RunGiftAnimation();
  Routine ScrollFromEnd(int index);
  Routine AnimateGain(std::vector<ValueRewardPair> tiers, int bonus, int earned);

  Child<Text> time_txt_{this, "Head/Time/Value"};
  Child<Text> key_txt_{this, "Head/Keys/Value"};
  Child<Text> current_bonus_txt_{this, "Points/Current"};
  Child<Text> max_bonus_txt_{this, "Points/Max"};
  Child<Object> go_btn_{this, "Go"};
  Child<Object> go_btn_disable_{this, "GoDisabled"};
  Child<ScrollView> scroll_rect_{this, "Track"};
  Child<RectTransform> view_port_{this, "Track/Viewport"};
  Child<RectTransform> content_{this, "Track/Viewport/Content"};
  Child<Object> item_{this, "Track/Viewport/Content/Node"};
  Child<RectTransform> bar_{this, "Track/Viewport/Content/Bar"};
  Child<RectTransform> progress_{this, "Track/Viewport/Content/Bar/Fill"};
  Child<Object> gift_trans_{this, "Track/Viewport/Content/Gift"};
  Child<SkeletonGraphic> gift_animation_{this, "Track/Viewport/Content/Gift/animation"};
  Child<doorstep::Button> gift_btn_{this, "Track/Viewport/Content/Gift/btn"};
  Child<Object> tip_go_{this, "Tip"};
  Child<Text> tip_text_{this, "Tip/Label"};
  Child<Object> explaining_go_{this, "Rules"};
  Child<Object> fx_coin_fly_{this, "CoinFly"};
  Child<Object> fx_coin_hit_{this, "Points/CoinHit"};
  Child<Object> debug_go_{this, "Debug"};

  float item_width_ = 0;
  float max_pos_x_ = 0;
  float min_pos_x_ = 0;
  float width_offset_ = 0;
  Vec2 fx_coin_fly_init_position_{0};
  std::vector<std::unique_ptr<Node>> nodes_;
  FinalNode* final_node_ = nullptr;
  bool is_in_game_ = false;
};

}  // namespace doorstep
