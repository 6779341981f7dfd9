/*
 * Fills one row of the career panel from its index and the number of stars owned. An index below
 * the stars is reached, an equal one is next and a higher one is later: with 2 stars, rows 0 and 1
 * are reached and row 2 is next. That state picks the colours, the icons and whether the animation
 * plays.
 */
#include "rooms/tenants/panels/renter_level_info.h"

#include "config/po_repository_manager.h"
#include "platform/animation/skeleton_graphic.h"

namespace doorstep {
namespace {

struct RowColors {
  Color text;
  Color background;
};

constexpr RowColors kLaterColors{Color::Rgb(0xBEBEB9), Color::Rgb(0xE2E4D9)};
constexpr RowColors kReachedColors{Color::Rgb(0x5D4810), Color::Rgb(0xF0E0A6)};
constexpr RowColors kNextColors{Color::Rgb(0x7DCD15), Color::Rgb(0xD4E8B3)};

}  // namespace

void RenterLevelInfo::Refresh(ProfessionRow career, int index, int stars) {
  const int most = static_cast<int>(career.UpgradeExpArray().size());
  // A career has one row for each upgrade cost, so with 3 costs rows 0 to 2 show and any further
  // row hides itself.
  SetActive(index < most);
  if (index >= most) return;

  const int furniture = career.FurnitureType();
  const std::string piece = PoRepositoryManager::Instance().GetFurnitureName(furniture);
  level_->SetContent(Concat("Lv", index + 1, ":"));
  // The first row, and a career whose furniture type is -1, get the general text. The furniture
  // addition is thus read only from index 1 on.
  level_info_->SetContent(index < 1 || furniture == -1 ? Tr("RenterUpgradeUI_Info2")
                                                       : Tr("RenterUpgradeUI_Info", piece,
                                                            career.FurnitureAddition()[index]));

  const bool last = index == most - 1;
  // Only the second and last rows carry the extra note. A row that is both, as with 2 costs, gets
  // the last row's text.
  extra_info_bg_->SetActive(last || index == 1);
  extra_info_->SetContent(last ? Tr("RenterUpgradeUI_Info4") : Tr("RenterUpgradeUI_Info3", piece));

  reached_->SetActive(index < stars);
  anim_->SetActive(index == stars);
  if (index == stars) {
    // The first animation plays once, and the second is queued behind it on the same track and
    // loops.
    anim_->SetAnimation(0, "rc", false);
    anim_->AddAnimation(0, "xh", true);
  }
  SetColor(index < stars ? State::kReached : index == stars ? State::kNext : State::kLater);
}

void RenterLevelInfo::SetColor(State state) {
  const RowColors colors = state == State::kReached ? kReachedColors
                           : state == State::kNext  ? kNextColors
                                                    : kLaterColors;
  for (Text* text : {&*level_, &*level_info_, &*extra_info_}) text->SetColor(colors.text);
  extra_info_bg_->SetColor(colors.background);
  extra_icon1_->SetActive(state == State::kReached);
  extra_icon2_->SetActive(state != State::kReached);
}

REGISTER_COMPONENT(RenterLevelInfo);

}  // namespace doorstep
