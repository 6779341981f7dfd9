// The pop-ups that greet the player on entering a district, in the order that they declare.

#include "core/framework/feature.h"
#include "shell/app/game_app.h"

namespace doorstep {

void GameApp::FillOpenUIList() {
  open_ui_list_.clear();
  for (const Feature* feature : FeaturesWith(&FeatureSteps::pop_up)) {
    open_ui_list_.push_back(feature->steps.pop_up.open);
  }
}

void GameApp::OpenNextUI() {
  while (!open_ui_list_.empty()) {
    const PopUp pop_up = open_ui_list_.front();
    open_ui_list_.pop_front();
    if (pop_up()) return;
  }
}

}  // namespace doorstep
