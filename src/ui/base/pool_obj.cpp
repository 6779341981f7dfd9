/*
 * Dresses the object's font and buttons again each time it is enabled.
 */
#include "ui/base/pool_obj.h"

#include "ui/base/dressing.h"

namespace doorstep {

void CommonPoolObj::OnEnable() {
  LC_Helper::SetFont(GetObject());
  LC_Helper::SetButton(GetObject());
}

}  // namespace doorstep
