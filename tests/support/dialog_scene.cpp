// The scene "Dialogs": a button for each common dialog. The answers go to the saved value "Said".

#include "core/framework/physics_exit_support.h"
#include "platform/storage/prefs.h"
#include "ui/base/delay.h"
#include "ui/dialogs/bubble_tip_ui.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/second_confirm_delete_ui.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/dialogs/wait_ui.h"

namespace doorstep {
namespace {

// Puts up a menu whose buttons each open one dialog, and records the answers in a saved value.
// DialogMenu wires the buttons when it is created, and the dialogs' callbacks end here. Each word
// is appended with a semicolon, so a notice read before a yes leaves "read;yes;", which keeps the
// order of the answers as well as their content.
void Say(const std::string& word) {
  Prefs::SetString("Said", Prefs::GetString("Said") + word + ";");
}

// Holds its own copy of the word, since the action runs long after the call.
Action Saying(std::string word) {
  return [word] { Say(word); };
}

class GalleryUI : public ABaseSingletonFloatCanvas<GalleryUI> {
 public:
  static constexpr PathAttribute kPath{"Test/GalleryUI"};
};

class DialogMenu : public UIItemBase {
  void OnCreate() override {
    PhysicsExitSupport::Instance()->Init();
    // The handlers below run after OnCreate has returned, so they capture these strings by value.
    const std::string title = Tr("CancelAccountUI_Step5_Btn2"), text = Tr("ExitGame_Tip");
    const std::string yes = Tr("Common_Comfirm"), no = Tr("Common_Cancel");
    const auto answer = [](bool confirmed) { Say(confirmed ? "yes" : "no"); };

    On("Ask", [=] {
      // Its toggle brings a notice up over it.
      SecondConfirmUI::Instance()->InitUI(
          ConfirmMessageType::RemindAgain, title, text, yes, no, answer,
          [=](bool) { NormalNoticeUI::Instance()->InitUI(title, text, Saying("read")); });
    });
    On("Terms", [=] {
      std::string terms = text;
      // Twelve more copies make thirteen in all, a long text for the dialog that scrolls.
      for (int i = 0; i < 12; ++i) terms += "\n" + text;
      SecondConfirmUI_ScrollText::Instance()->InitUI(ConfirmMessageType::Confirm, title, terms, yes,
                                                     no, answer);
    });
    On("Discard", [=] {
      SecondConfirmDeleteUI::Instance()->OpenUI(title, title, text, yes, Saying("deleted"));
    });
    On("Offer", [=] {
      NormalNoticeUI_Close::Instance()->InitUI(title, text, yes, Saying("taken"), Saying("left"));
    });
    On("Busy", [this] {
      WaitUI::Instance()->InitUI(true);
      // Nothing in the wait dialog answers here, so a delay of 3 closes it; no word is saved.
      DelayCallExtention::Delay(
          this, [] { WaitUI::Instance()->CloseWaitUI(); }, 3);
    });
    On("Hint", [=] { BubbleTipUI::Instance()->Init({-5, 0}, text, kWhite); });
    On("Gallery", [] { GalleryUI::Instance(); });
  }

  // Finds the button by its name under this object, so each name above must match one in the
  // scene's content.
  void On(std::string_view button, Action action) {
    GetObject().Search(button)->Get<Button>()->OnClick(this, std::move(action));
  }
};

REGISTER_COMPONENT(GalleryUI);
REGISTER_COMPONENT(DialogMenu);

}  // namespace
}  // namespace doorstep
