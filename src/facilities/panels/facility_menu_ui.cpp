/*
 * Rebuilds a shop's menu each time Init is called: a title, then one line for each level of the
 * income piece that has a table row.
 */
#include "facilities/panels/facility_menu_ui.h"

#include "facilities/panels/facility_panel_rules.h"
#include "facilities/registry/facility_manager.h"
#include "platform/scene/template.h"
#include "tables/facility_furniture.h"

namespace doorstep {

REGISTER_COMPONENT(FacilityMenuUI);

namespace {

// The same piece type that FacilityMenuFurnitureId builds into its ids; the two must agree.
constexpr int kIncomePiece = 1;

}  // namespace

// The lines lie in a column of the template, which does the spacing.
void FacilityMenuUI::Init(EFacilityType facility_type, int facility_id) {
  // Clears the lines of the last shop. The templates lie under Models, not under Parent, so they
  // survive.
  parent_->DestroyChildren();
  lines_ = 0;
  const int level =
      FacilityManager::Instance()->GetFacilityFurnitureLevelByType(facility_type, kIncomePiece);
  AddTitle(normal_title_);
  // Levels count from 1, so level 0 leaves the title alone.
  for (int i = 1; i <= level; ++i) {
    if (const FacilityFurnitureRow dish =
            FacilityFurnitureReps().GetByPK(FacilityMenuFurnitureId(facility_id, i))) {
      AddChild(Tr(dish.Name()));
    }
  }
  text_clone_->SetActive(false);
  normal_title_->SetActive(false);
  PlayClickSound();
}

void FacilityMenuUI::AddTitle(Ref<Object> title) { Clone(*title, parent_)->SetActive(true); }

void FacilityMenuUI::AddChild(std::string_view text) {
  const Ref<Object> line = Clone(*text_clone_, parent_);
  line->SetActive(true);
  line->Get<Text>()->SetContent(text);
  ++lines_;
}

}  // namespace doorstep
