#pragma once

#include <filesystem>
#include <functional>

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

class InputField;

// The editor's file list, in place of the system's dialogs: the maps of the maps' folder, and a
// name field. To open, a tap on a map; to save, a name (a tap on a map takes its name) and OK. A
// name stands for a file in that folder alone (chess::MapFileIn); the folder is made on a save.
class ChessEditorFileUI final : public ABaseSingletonFloatCanvas<ChessEditorFileUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessEditorFileUI"};
  using Chosen = std::function<void(const std::filesystem::path&)>;

  void Open(Chosen on_chosen);
  void Save(Chosen on_chosen);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void Fill(bool saving);
  void OnConfirm();

  Child<Text> title_{this, "Title"};
  Child<Object> list_{this, "Files/Viewport/Content"};
  Child<Object> model_{this, "Models/File"};
  Child<Text> empty_{this, "Empty"};
  Child<InputField> name_{this, "Name"};
  Child<Button> confirm_{this, "Confirm"};
  Child<Text> confirm_label_{this, "Confirm/Label"};
  Chosen on_chosen_;
  bool saving_ = false;
};

}  // namespace doorstep
