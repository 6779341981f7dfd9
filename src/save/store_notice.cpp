/*
 * Takes the pending notice from Prefs and gives its text through Tr, or nothing when none is
 * pending.
 */
#include "save/store_notice.h"

#include "core/language/tr.h"
#include "platform/storage/prefs.h"

namespace doorstep {

std::optional<std::string> TakeStoreNoticeText() {
  const std::optional<StoreNotice> notice = Prefs::TakeNotice();
  if (!notice) return std::nullopt;
  switch (*notice) {
    case StoreNotice::kRestoredFromBackup:
      return Tr("Save_RestoredFromBackup");
    case StoreNotice::kStartedAfresh:
      return Tr("Save_StartedAfresh");
    case StoreNotice::kCannotWrite:
      // Leaves for the return below, which also answers for a value outside the enumerators.
      break;
  }
  return Tr("Save_CannotWrite");
}

}  // namespace doorstep
