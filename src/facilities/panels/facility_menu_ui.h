#pragma once

#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A shop's menu: a line for every level that its income piece has reached.
class FacilityMenuUI final : public ABaseSingletonFloatCanvas<FacilityMenuUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacilityMenuUI"};

  void Init(EFacilityType facility_type, int facility_id);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  int LineCount() const { return lines_; }

 private:
  void AddTitle(Ref<Object> title);
  void AddChild(std::string_view text);

  Child<Object> parent_{this, "Parent"};
  Child<Object> text_clone_{this, "Models/Line"};
  Child<Object> normal_title_{this, "Models/NormalTitle"};
  int lines_ = 0;
};

}  // namespace doorstep
