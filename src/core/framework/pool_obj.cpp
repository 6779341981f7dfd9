/*
 * Applies the font and button setup to the object each time it is enabled.
 */
#include "core/framework/pool_obj.h"

#include "core/lc_helper.h"

namespace doorstep {

void CommonPoolObj::OnEnable() {
  LC_Helper::SetFont(GetObject());
  LC_Helper::SetButton(GetObject());
}

}  // namespace doorstep
