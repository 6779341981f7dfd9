#pragma once

#include <memory>
#include <string>

#include "config/guide_item.h"
#include "platform/animation/tween.h"
#include "platform/base/signal.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/framework/float_canvas.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {

// The tutorial's panel, which plays one chain of the guide table at a time: the landlady says a
// line, the screen darkens, and a finger may point at the one thing to tap. The tap on the finger
// reaches that thing as if it had been tapped itself. Only its destroy step is overridden, so the
// back key does nothing while it is on top.
class GuideUI final : public ABaseSingletonFloatCanvas<GuideUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/GuideUI"};

  static bool IsOpen() { return !InstanceIsNull(); }
  // Whether the world must ignore taps because of a panel. During a tutorial it need not.
  static bool PanelBlocksWorld() { return FloatCanvasEvent::IsShowingCanvas() && !IsOpen(); }

  // Starts a chain in a district. An id that the table lacks is a fault, and closes the panel.
  void StartGuide(int guide_id);
  // The same in the decoration editor, which leaves the speed-up and the bottom menu alone.
  void StarGuide_Building(int guide_id);
  // Moves on, showing the next step after that many seconds of game time.
  void GuideNextItem(float wait_time);
  // The current step's line is typing, fading, or held back by a wait.
  bool IsBusy() const { return text_typing_ || animating_ || cur_wait_time_ > 0; }

  void OnClickGuideBg();
  void OnClickFinger();
  void OnFingerButtonClickDown();
  void OnSkipGuide();
  void OnClickMask() {}
  void EndGuide() {}
  void ShowDownUI() const;
  void HideDownUI() const;

  int CurGuideId() const { return cur_guide_id_; }
  const GuideItem* CurGuideItem() const { return cur_guide_item_.get(); }
  Ref<Object> GuideTargetObj() const { return guide_target_obj_; }
  // The finger, when the step shows one, and what it points at, once that has been found.
  Ref<Object> Finger() const;
  Ref<Object> FingerTarget() const { return finger_obj_; }

  // Set by the rent panel for the satisfaction chain, which runs on that room.
  bool m_bSatisfyGuide = false;
  int m_SatisfyGuideRoomId = 0;
  // Set for the chains that recruit: the camera follows each tenant who checks in.
  bool m_bRecruitGuide = false;

 private:
  Ref<Object> FingerTargetOf(std::string_view path) const;
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void SetRole();
  void Begin(int guide_id);
  void ShowGuide();
  void ShowLine();
  void SpeedUpTyping();
  void EndTyping();
  void MoveCameraFor(int step);
  void MoveCameraTo(Vec2 place, float wait, bool at_once);
  void PlaceFinger();
  void ShowFingerAt(Ref<Object> target);
  void SendStepEvents() const;
  void ReachLastStep(const GuideItem& last);
  void Fail(std::string_view what, int id);
  void StepDrag();
  void SetCatchesTaps(bool catches);
  void PlaceDialogue();
  void PlaceMaskHole();
  // The path with the satisfaction chain's room and building put in.
  std::string ResolvePath(const std::string& path) const;

  Child<Text> guide_text_{this, "Dialogue/Box/Line"};
  Child<Object> guide_down_ui_{this, "Dialogue"};
  Child<CanvasGroup> guide_down_group_{this, "Dialogue"};
  Child<Button> dialogue_button_{this, "Dialogue"};
  Child<Object> finger_{this, "Finger"};
  Child<Button> finger_button_{this, "Finger"};
  Child<Object> finger_hand_{this, "Finger/Hand"};
  Child<Object> dot_{this, "Dialogue/Box/Dot"};
  Child<RectTransform> mask_rect_{this, "Shade"};
  Children<Image> mask_pieces_{this, "Shade"};
  Child<Image> catcher_img_{this, "Catcher"};
  Child<Button> mask_button_{this, "Catcher"};
  Child<Object> skip_button_{this, "Dialogue/Box/Skip"};
  Child<Button> skip_{this, "Dialogue/Box/Skip"};
  Child<Image> role_image_{this, "Dialogue/Role"};
  Child<Text> role_name_text_{this, "Dialogue/Box/Name/Label"};

  int cur_guide_id_ = 0;
  std::shared_ptr<const GuideItem> cur_guide_item_;
  Ref<Object> guide_target_obj_;
  Ref<Object> finger_obj_;
  std::string finger_path_;
  // On a step without a finger, what its line speaks of, which the dark leaves clear and the line
  // keeps off: the object at the step's finger path.
  Ref<Object> spoken_of_;
  // The chain that was started was the one that "GuideInfo" held.
  bool started_pending_ = false;
  bool is_dragging_ = false;
  bool has_scroll_ = false;
  Vec2 mouse_pos_{0};
  bool text_typing_ = false;
  bool animating_ = false;
  Tween typing_tweener_;
  std::string typing_line_;
  float cur_wait_time_ = 0;
  // A camera move holds the wait; it ends on arrival, or when the move is cut short.
  bool waiting_for_camera_ = false;
  bool advance_on_arrival_ = false;
  bool dialogue_at_top_ = false;
  // What the step shows the player, in the mask's own space.
  std::optional<Rect> ShownBox() const;
  // What shows an object or takes its taps, in the world: its rectangle, or else its collider.
  static std::optional<Rect> BoxOf(Object& object);
  // Where the finger belongs on an object: the middle of that.
  static Vec2 PointOf(Object& object);
  int show_serial_ = 0;
  int typing_sped_up_serial_ = -1;
};

// Hears the press on the guide's finger before it is let go.
class GuidePointDownListener final : public Component, public PressHandler {
 public:
  Signal<> PointDownEvent;

 private:
  void OnPointerDown(const PointerEvent&) override { PointDownEvent.Emit(); }
};

}  // namespace doorstep
