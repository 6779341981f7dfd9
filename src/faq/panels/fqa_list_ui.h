/*
 * Declares the question list, its items and the answer panel, which hand a question on as a table
 * row. The two panels are singletons and find each other through Instance().
 */
#pragma once

#include "tables/fqa.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A question, which opens its answer.
class FQAListItem final : public UIItemBase {
 public:
  void Init(FQARow row);

 private:
  // The handler reads question_details_ only when a click comes, so it can be bound before Init
  // has set the row.
  void OnCreate() override { button_->OnClick(this, &FQAListItem::OnButtonClick); }
  void OnButtonClick();

  Child<Button> button_{this, "."};
  Child<Text> text_question_{this, "Question"};
  FQARow question_details_;
};

// The questions of one topic. Closing it goes back to the topics.
class FQAListUI final : public ABaseSingletonFloatCanvas<FQAListUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FQAListUI"};

  void Init(FQADirectoryType type);
  void OnCloseButtonClick() override;
  // Takes the same path as the close button, so leaving this way also goes back to the topics.
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Text> text_title_{this, "Title"};
  Child<Object> content_{this, "Questions/Content"};
};

// One answer. Closing it goes back to the questions.
class FQAQuestionDetailsUI final : public ABaseSingletonFloatCanvas<FQAQuestionDetailsUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FQAQuestionDetailsUI"};

  void Init(FQARow row);
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void OnContactServiceButtonClick();

  Child<Text> text_question_des_{this, "Question"};
  Child<Text> text_answer_des_{this, "Answer"};
  Child<Image> image_illustration_{this, "Illustration"};
  Child<Button> contact_button_{this, "Contact"};
  Child<Button> understand_button_{this, "Understand"};
  // Kept after the texts are filled in, because closing may need its topic to rebuild the list.
  FQARow details_;
};

}  // namespace doorstep
