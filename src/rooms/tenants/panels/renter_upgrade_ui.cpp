/*
 * Runs the page where a career's stars are bought. Init keeps the neighbours and the callback,
 * then RefreshUI loads the career's row and fills the page, ending with the stars and the button.
 * Browsing goes through RefreshUI again with another career. The star count is not kept here:
 * Stars() asks RenterStarManager each time, so its answer changes in the middle of a purchase.
 */
#include "rooms/tenants/panels/renter_upgrade_ui.h"

#include <algorithm>

#include "config/guide_moments.h"
#include "config/po_repository_manager.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "economy/shop/panels/shop_ui.h"
#include "platform/animation/tween.h"
#include "rooms/recruiting/recruit_rules.h"
#include "rooms/tenants/panels/renter_level_info.h"
#include "rooms/tenants/panels/renter_star_item.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/values/balances.h"
#include "tables/area.h"
#include "tables/big_scene.h"
#include "tables/scene.h"
#include "ui/widgets/color_define.h"

namespace doorstep {
namespace {

constexpr float kStarScale = 0.8f;

std::string LocationOf(ProfessionRow career) {
  const BigSceneRow district = BigSceneReps().GetByPK(career.SceneRestrict());
  // Only the first zone is named, so the career's zone list must not be empty.
  const SceneRow zone = SceneReps().GetByPK(career.ZoneRestrict()[0]);
  const auto& areas = PoRepositoryManager::Instance().ProfessionAreaMap();
  const auto found = areas.find(career.Id());
  // A career without an area gets an empty row, which tests false below and gives an empty name.
  const AreaRow area = found != areas.end() ? AreaReps().GetByPK(found->second) : AreaRow();
  return Tr("RenterUpgradeUI_LocationTip", district ? Tr(district.SceneName()) : "",
            zone ? Tr(zone.ZoneBuildingName()) : "", area ? Tr(area.Name()) : "");
}

}  // namespace

void RenterUpgradeUI::OnCreate() {
  upgrade_btn_->OnClick(this, &RenterUpgradeUI::OnUpgradeButtonClick);
  previous_->OnClick(this, [this] { Browse(-1); });
  next_->OnClick(this, [this] { Browse(1); });
  add_exp_->OnClick(this, &RenterUpgradeUI::OnAddExpButtonClick);
}

void RenterUpgradeUI::OnAddExpButtonClick() { ShopUI::Instance()->InitUI(); }

void RenterUpgradeUI::Init(int career, std::vector<int> neighbours,
                           std::function<void(int, int)> on_upgraded) {
  neighbours_ = std::move(neighbours);
  on_upgraded_ = std::move(on_upgraded);
  RefreshUI(career);
  PlayClickSound();
}

void RenterUpgradeUI::RefreshUI(int career) {
  renter_type_ = career;
  profession_cfg_ = ProfessionReps().GetByPK(career);
  RefreshRenterExpText();
  // An unknown career stops here: the balance is up to date, but the rest of the page stays as it
  // was.
  if (!profession_cfg_) return;

  renter_name_->SetContent(Tr(profession_cfg_.Name()));
  const bool unlocked = CanRentForCurProsperity(profession_cfg_);
  upgrade_go_->SetActive(unlocked);
  lock_go_->SetActive(!unlocked);
  // A required level below 1 is shown as 1.
  const int level = std::max(profession_cfg_.NeedProsperityLv(), 1);
  prosperity_level_text_->SetContent(Tr("RenterUpgradeUI_ProsperityLevelTip", level));
  unlock_prosperity_level_text_->SetContent(Tr("RenterUpgradeUI_UnlockCondition", level));
  location_text_->SetContent(LocationOf(profession_cfg_));
  // The page has a fixed set of images. With 2 body sprites the first two are filled and the rest
  // hidden, and no sprite is asked for beyond the career's own.
  for (int i = 0; i < std::ssize(renter_body_go_); ++i) {
    const bool shown = i < std::ssize(profession_cfg_.BodyIconSprite());
    renter_body_go_[i]->SetActive(shown);
    if (shown) renter_body_go_[i]->SetSprite(RenterManager::GetRenterBodySprite(career, i));
  }
  RefreshStars();
}

void RenterUpgradeUI::RefreshStars() {
  const int stars = Stars();
  for (int i = 0; i < std::ssize(renter_star_items_); ++i) {
    // Each upgrade cost stands for one star, so a career with 5 costs and 2 stars shows five, two
    // of them lit.
    renter_star_items_[i]->Init(i < stars, i < std::ssize(profession_cfg_.UpgradeExpArray()),
                                kStarScale);
  }
  for (int i = 0; i < std::ssize(renter_level_infos_); ++i) {
    renter_level_infos_[i]->Refresh(profession_cfg_, i, stars);
  }
  RefreshButtonState();
}

void RenterUpgradeUI::RefreshButtonState() {
  const bool has_next = HasNextStar();
  upgrade_btn_->SetActive(has_next);
  cost_->SetActive(has_next);
  top_level_->SetActive(!has_next);
  // At the top star there is no next cost to read, so NeedExp must not be reached.
  if (!has_next) return;
  const bool affordable = GameDataManager::TotalRenterExp() >= NeedExp();
  upgrade_btn_->SetInteractable(affordable);
  need_renter_exp_text_->SetContent(ToString(NeedExp()));
  need_renter_exp_text_->SetColor(affordable ? ColorDefine::kGreenColor : ColorDefine::kRedColor);
}

void RenterUpgradeUI::RefreshRenterExpText() {
  total_renter_exp_text_->SetContent(ToString(GameDataManager::TotalRenterExp()));
}

void RenterUpgradeUI::OnUpgradeButtonClick() {
  // Checked here as well as on the button, because the guide calls this method directly.
  if (!CanRentForCurProsperity(profession_cfg_) || !HasNextStar() ||
      GameDataManager::TotalRenterExp() < NeedExp()) {
    return;
  }
  // Payment comes before the upgrade because NeedExp depends on the present star count. With costs
  // of 10, 20 and 30 and 1 star, this takes 20; after the upgrade it would read 30.
  GameManager::Instance()->RefreshRenterExp(-NeedExp(), RenterExpReason::UpgradeRenter);
  RenterStarManager::Instance().UpgradeRenterStar(renter_type_);
  RefreshStars();
  RefreshRenterExpText();
  // Stars() now counts the new star, whose item is therefore one place lower. A star beyond the
  // page's items has nothing to animate.
  if (Stars() <= std::ssize(renter_star_items_)) {
    const Ref<Object> star = renter_star_items_[Stars() - 1]->ObjectRef();
    // This scales the whole item, while the image inside keeps the scale that Init gave it.
    star->SetLocalScale(2.2f);
    Tweens::Scale(star, 1.f, 0.4f).SetEase(Ease::kOutBack).SetUnscaled();
  }
  // Called after the upgrade, so the callback hears the new count.
  Call(on_upgraded_, renter_type_, Stars());
  SoundManager::PlaySound("UI/UI_Tenant_upgrade");
}

void RenterUpgradeUI::OnGuideTargetClick(int step) {
  if (IsGuideMoment("TapUpgradeTenant", step)) OnUpgradeButtonClick();
}

void RenterUpgradeUI::Browse(int step) {
  const int count = static_cast<int>(neighbours_.size());
  // With no neighbours the arrows do nothing; the remainder below would otherwise divide by zero.
  if (count == 0) return;
  const auto found = std::ranges::find(neighbours_, renter_type_);
  // A career that is not among its neighbours counts as the first of them.
  const int position = found == neighbours_.end() ? 0 : found - neighbours_.begin();
  // Adding the count keeps the index from going negative: of 5 careers, a step back from 0 gives
  // (0 - 1 + 5) % 5 = 4.
  RefreshUI(neighbours_[(position + step + count) % count]);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

int RenterUpgradeUI::Stars() const {
  return RenterStarManager::Instance().GetStarNumByRenterType(renter_type_);
}

bool RenterUpgradeUI::HasNextStar() const {
  return profession_cfg_ && Stars() < std::ssize(profession_cfg_.UpgradeExpArray());
}

// Call only while HasNextStar is true. The cost at index Stars() is that of the next star, and at
// the top star the index is past the end.
int RenterUpgradeUI::NeedExp() const { return profession_cfg_.UpgradeExpArray()[Stars()]; }

REGISTER_COMPONENT(RenterUpgradeUI);

}  // namespace doorstep
