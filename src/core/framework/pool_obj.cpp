#include "core/framework/pool_obj.h"

namespace doorstep {

void CommonPoolObj::OnEnable() {
  // TODO(LC_Helper): SetFont and SetButton on this object
}

}  // namespace doorstep
