#include "ui/framework/ui_item_base.h"

#include "core/lc_helper.h"

namespace doorstep {

REGISTER_COMPONENT(UIItemBase);

void UIItemBase::OnEnable() {
  LC_Helper::SetFont(GetObject());
  LC_Helper::SetButton(GetObject());
}

}  // namespace doorstep
