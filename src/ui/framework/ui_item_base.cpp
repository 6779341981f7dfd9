/*
 * Dresses the item at each enabling, so a reused cell is dressed again.
 */
#include "ui/framework/ui_item_base.h"

#include "ui/base/dressing.h"

namespace doorstep {

REGISTER_COMPONENT(UIItemBase);

void UIItemBase::OnEnable() {
  LC_Helper::SetFont(GetObject());
  LC_Helper::SetButton(GetObject());
}

}  // namespace doorstep
