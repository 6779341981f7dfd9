/*
 * Chooses the update page for the build and ties the Android one to the button of both update
 * panels.
 */
#include "notices/update_notices.h"

#include "core/vals.h"
#include "notices/link_button.h"

namespace doorstep {

REGISTER_COMPONENT(NewVesionForceTipUI);
REGISTER_COMPONENT(NewVesionTipUI);

std::string GetAndroidURL() {
  const Vals& build = Vals::Instance();
  const bool own_site = build.cur_android_channel_type == AndroidChannelType::dez;
  // at() throws on a missing key, so a build without a page needs an empty entry, which hides the
  // button.
  return build.update_pages.at(own_site ? "Web" : "TapTap");
}

std::string GetIOSURL() {
  const Vals& build = Vals::Instance();
  if (build.version == ActivityValidVersion::CHS) return build.update_pages.at("Web");
  // Other versions look for a page under their own name and fall back to "English".
  const auto own_store = build.update_pages.find(EnumName(build.version));
  return own_store != build.update_pages.end() ? own_store->second
                                               : build.update_pages.at("English");
}

void NewVesionForceTipUI::OnCreate() { MakeLinkButton(*yes_, GetAndroidURL()); }

void NewVesionTipUI::OnCreate() { MakeLinkButton(*yes_, GetAndroidURL()); }

void NewVesionTipUI::OnCloseButtonClick() {
  // Emptied before the call, so the refusal is reported only once.
  Call(std::exchange(on_refuse_, {}));
  AFloatCanvas::OnCloseButtonClick();
}

}  // namespace doorstep
