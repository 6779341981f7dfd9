#pragma once

#include "platform/base/per_run.h"

namespace doorstep {

// Remembers, for the run, where the player left the backpack panel.
struct BackPackManager {
  static constexpr int kSchemeTab = 4;

  static BackPackManager& Instance() { return PerRun<BackPackManager>(); }

  // Copies the open panel's tab and page here (beside the panel, in backpack_ui.cpp).
  static void RecordBackPackTabAndPageInformation();

  // Goes back to the start if the remembered tab is not on offer this time.
  void CheckRecordInfo(bool need_scheme) {
    if (!need_scheme && backpack_tab_type == kSchemeTab) *this = {};
  }

  int backpack_page = 0;
  int backpack_tab_type = 0;
};

}  // namespace doorstep
