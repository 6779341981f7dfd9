/*
 * Declares the panel of help topics and its buttons. The panel's Init creates the buttons and
 * gives each its type, which the button keeps until a tap opens the questions.
 */
#pragma once

#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A topic, which opens its questions.
class FQADiretoryItem final : public UIItemBase {
 public:
  // Must run before a tap, since until then the type is the enum's zero value.
  void Init(FQADirectoryType type);

 private:
  void OnCreate() override { button_->OnClick(this, &FQADiretoryItem::OnButtonClick); }
  void OnButtonClick();

  Child<Button> button_{this, "."};
  Child<Image> image_icon_{this, "Picture"};
  Child<Text> text_name_{this, "Name"};
  FQADirectoryType type_{};
};

// The help pages' first level: the topics.
class FQADirectoryUI final : public ABaseSingletonFloatCanvas<FQADirectoryUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FQADirectoryUI"};

  void Init();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Object> content_{this, "Topics"};
};

}  // namespace doorstep
