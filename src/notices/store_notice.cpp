/*
 * Turns a pending notice from storage into text and shows it when the screen is free.
 */
#include "notices/store_notice.h"

#include "platform/scene/scene_manager.h"
#include "platform/storage/prefs.h"
#include "scenes/loading_ui.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {

std::optional<std::string> TakeStoreNoticeText() {
  const std::optional<StoreNotice> notice = Prefs::TakeNotice();
  if (!notice) return std::nullopt;
  switch (*notice) {
    case StoreNotice::kRestoredFromBackup:
      return Tr("Save_RestoredFromBackup");
    case StoreNotice::kStartedAfresh:
      return Tr("Save_StartedAfresh");
    // Leaves the switch to share the last return, so every notice yields a text.
    case StoreNotice::kCannotWrite:
      break;
  }
  return Tr("Save_CannotWrite");
}

void ShowStoreNotice() {
  const bool leaving = SceneManager::ActiveScene() == "Login" || !LoadingUI::InstanceIsNull();
  // Tested before the notice is taken, so one that cannot be shown yet stays pending for a later
  // frame.
  if (leaving || !NormalNoticeUI::InstanceIsNull()) return;
  if (const auto text = TakeStoreNoticeText())
    NormalNoticeUI::Instance()->InitUI(Tr("提示"), *text);
}

}  // namespace doorstep
