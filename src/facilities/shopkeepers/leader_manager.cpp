#include "facilities/shopkeepers/leader_manager.h"

#include <memory>

#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_model.h"

namespace doorstep {

void LeaderManager::Init() {
  // Its trace lines stay quiet even in debug mode.
  is_debug_log_ = false;
  // The prices stand until the Global row replaces them; a Best shopkeeper is assumed present.
  RegisterSystem(std::make_shared<LeaderLotterySystem>(100, 1000, 1, 10, true));
  RegisterSystem<LeaderBuffSystem>();
  RegisterSystem<LeaderCollectionSystem>();
  RegisterSystem<LeaderDisplaySystem>();
  RegisterModel<LeaderModel>();
  RegisterModel(std::make_shared<LeaderLotteryModel>(5));
}

}  // namespace doorstep
