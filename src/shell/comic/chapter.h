#pragma once

#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// One picture of a comic's page. It fades in over `aniTime`, and the next one starts `delayTime`
// after it began.
class ChapterInfo final : public Component {
 public:
  Ref<CanvasGroup> canvasGroup() const { return group_; }
  float delayTime() const { return delay_time_; }
  float aniTime() const { return ani_time_; }

 private:
  Child<CanvasGroup> group_{this, "."};
  Value<float> delay_time_{this, "delayTime", 0.6f};
  Value<float> ani_time_{this, "aniTime", 0.5f};
};

// A page: its pictures come in one after another each time it is shown, then the prompt to tap.
class Chapter final : public Component {
 public:
  bool IsShowFinish() const { return show_finish_; }

 private:
  void OnEnable() override;
  Routine ChpaterAnimation();

  Child<Text> click_text_{this, "ClickText"};
  bool show_finish_ = false;
};

// The pages of a comic under its "Pages", and the one on screen.
class ComicPages {
 public:
  void Collect(const Object& pages);
  // Shows the current page and hides the others; past the last, hides them all.
  void Show();
  // Turns to the next page once the one on screen is complete; false while it is coming in.
  bool Turn();
  int Index() const { return index_; }
  bool Within() const { return index_ < static_cast<int>(pages_.size()); }

 private:
  std::vector<Ref<Object>> pages_;
  int index_ = 0;
  Ref<Chapter> current_;
};

// The opening comic: four pages that the player taps through, once, at the first start. The back
// key does nothing while it shows; its skip button ends it at once.
class ChapterManager final : public ABaseSingletonFloatCanvas<ChapterManager> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CartoonCanvas"};
  static constexpr int kLastPage = 3;

  // Shows the current page, and hides the others.
  void InitChapter();
  void OnClickChapter();
  void OnSkipButtonClick() { OnFinished(); }
  void OnFinished();
  int CurChapterIndex() const { return pages_.Index(); }

 private:
  void OnCreate() override;

  Child<Object> pages_root_{this, "Pages"};
  Child<Button> page_button_{this, "Pages"};
  Child<Button> skip_{this, "Skip"};
  ComicPages pages_;
  bool finished_ = false;
};

// The comic of the landlord's house: three pages, played once when the house opens, after which
// the investor's tutorial of the house begins. Its pages play no ambience.
class ChapterManager_BuildingSystem final
    : public ABaseSingletonFloatCanvas<ChapterManager_BuildingSystem> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CartoonCanvas_BuildingSystem"};
  static constexpr int kLastPage = 2;

  void InitChapter() { pages_.Show(); }
  void OnClickChapter();
  void OnSkipButtonClick() { OnFinished(); }
  void OnFinished();
  int CurChapterIndex() const { return pages_.Index(); }

 private:
  void OnCreate() override;

  Child<Object> pages_root_{this, "Pages"};
  Child<Button> page_button_{this, "Pages"};
  Child<Button> skip_{this, "Skip"};
  ComicPages pages_;
  bool finished_ = false;
};

}  // namespace doorstep
