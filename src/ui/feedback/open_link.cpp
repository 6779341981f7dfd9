/*
 * Tries the browser first, and only on failure copies the address and shows a tip.
 */
#include "ui/feedback/open_link.h"

#include "platform/android/device.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

void OpenLink(std::string_view url) {
  if (Device::OpenUrl(url)) return;
  Device::CopyToClipboard(url);
  ShowTip(Tr("CommonTip_LinkCopied"));
}

}  // namespace doorstep
