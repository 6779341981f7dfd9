/*
 * Shows ready-made room schemes in the shop: room tabs, scheme cards and the detail panel a card
 * opens. A tab switched on asks the shop to relist its room's schemes, and the shop hands the ids
 * back to the cards. A tapped card passes its id to the detail panel, which works out what
 * furniture is still lacking and at what cost. Starting construction then leads either to ordering
 * the lacking pieces or straight to choosing where the scheme goes.
 */
#include "decoration/shop/scheme_shop_item.h"

#include "core/sound/sound_manager.h"
#include "decoration/editor/building_system_manager.h"
#include "decoration/panels/replace_scheme_ui.h"
#include "decoration/schemes/building_system_local_data.h"
#include "decoration/shop/furniture_order_ui.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "tables/building_system_room.h"
#include "tables/building_system_scheme.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(TabBuildingRoomScheme);
REGISTER_COMPONENT(SchemeShopItem);
REGISTER_COMPONENT(SchemeDescriptionUI);

namespace {

constexpr Color kChooseColor = Color::Rgb(0x5d4810);

}  // namespace

// The tab

void TabBuildingRoomScheme::Init(int room_id, bool choose) {
  building_room_id_ = room_id;
  // Set quietly because the shop fills the cards itself when it makes the tabs; ShowChosen below
  // sets the colour that the handler would otherwise have set.
  tab_toggle_->SetOnQuietly(choose);
  tab_toggle_->OnChange(this, &TabBuildingRoomScheme::OnTabClick);
  ShowChosen(choose);
  // kAllRooms is no room id, so its label comes from a fixed text key and not from the room table.
  if (room_id == kAllRooms) {
    tab_name_->SetContent(Tr("Satisfy_Filter1"));
    tab_name_->SetFontSize(82);
  } else if (const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(room_id)) {
    tab_name_->SetContent(Tr(room.Name()));
  }
}

void TabBuildingRoomScheme::ShowChosen(bool chosen) {
  tab_name_->SetColor(chosen ? kChooseColor : kWhite);
}

void TabBuildingRoomScheme::OnTabClick(bool is_on) {
  // Runs for both directions, so the tab that loses the choice returns to white; only the tab
  // gaining it goes on to relist the cards and play the sound.
  ShowChosen(is_on);
  if (!is_on) return;
  if (!FurnitureShopUI::InstanceIsNull()) {
    FurnitureShopUI::Instance()->RefreshSchemeItem(building_room_id_);
  }
  SoundManager::PlaySound("UI/UI_tab_switch");
}

// The card

void SchemeShopItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &SchemeShopItem::OnItemClick);
}

void SchemeShopItem::RefreshSchemeShopItem(int scheme_id) {
  // Stored before the row is looked up, because a tap passes on this id and nothing else.
  scheme_id_ = scheme_id;
  const BuildingSystemSchemeRow row = BuildingSystemSchemeReps().GetByPK(scheme_id);
  if (!row) return;
  scheme_name_->SetContent(Tr(row.Name()));
  scheme_des_->SetContent(Tr(row.Des()));
  scheme_icon_->SetSprite(Concat("Common/SchemeIcon/", row.SchemeIcon()));
  scheme_icon_->SetNativeSize();
  scheme_icon_->GetObject().SetLocalScale(0.5f * 0.79f);
  // Comes last and overrides the visibility set by the shop: the card stays on only if the
  // scheme's room has been bought.
  SetActive(GameDataManager::GetBuildingLocalData(row.BelongBuildingRoom()).HasBuy());
}

void SchemeShopItem::OnItemClick() { SchemeDescriptionUI::Instance()->InitUI(scheme_id_); }

// The detail

void SchemeDescriptionUI::OnCreate() {
  GetObject()
      .Search("StartConstruction")
      ->Get<Button>()
      ->OnClick(this, &SchemeDescriptionUI::OnStartConstructionClick);
}

void SchemeDescriptionUI::InitUI(int scheme_id) {
  scheme_id_ = scheme_id;
  // The panel is a singleton opened for one scheme after another, so the previous scheme's
  // shortfall is dropped before anything else.
  still_need_furniture_dic_.clear();
  const BuildingSystemSchemeRow row = BuildingSystemSchemeReps().GetByPK(scheme_id);
  if (row) {
    scheme_name_->SetContent(Tr(row.Name()));
    scheme_icon_->SetSprite(Concat("Common/SchemeIcon/", row.SchemeIcon()));
    scheme_icon_->SetNativeSize();

    const Ref<BuildingSystemManager> manager = BuildingSystemManager::Instance();
    // With no manager the plan is empty rather than a null access.
    const BuildingSystemManager::SchemeData plan =
        manager ? manager->GetSchemeData(scheme_id) : BuildingSystemManager::SchemeData();
    BuildingSystemManager::Cost cost;
    // The call gives two results: the returned map holds the pieces still lacking, and cost
    // receives their price in coins and diamonds.
    still_need_furniture_dic_ = BuildingSystemManager::CalculateFurnitureDataStillNeedCost(
        BuildingSystemManager::ConvertSchemeDataToFurnitureData(plan), cost);
    need_furniture_decoration_ = cost.decoration_coin;
    need_furniture_diamond_ = cost.diamond;
    need_decoration_ = row.NeedDecoration();
    need_furniture_decoration_text_->SetContent(ToString(need_furniture_decoration_));
    need_furniture_diamond_text_->SetContent(ToString(need_furniture_diamond_));
    need_decoration_text_->SetContent(ToString(need_decoration_));
    // Only the furniture counts here, not the scheme's own fee. A shortfall of 300 coins and 0
    // diamonds shows the price part; 0 and 0 shows the tip that everything is there.
    const bool have_all = need_furniture_decoration_ == 0 && need_furniture_diamond_ == 0;
    price_part_go_->SetActive(!have_all);
    have_all_furniture_tips_->SetActive(have_all);

    // The frame takes the scheme's trim colour and the backdrop its background.
    const Color trim = Color::Parse(row.SchemeZsColor()).value_or(kWhite);
    for (const Ref<Object>& piece : wood_zs_sprite_array_->Children()) {
      // Children without an Image are passed over, so the frame may hold other objects.
      if (const Ref<Image> image = piece->Get<Image>()) image->SetColor(trim);
    }
    // The fallbacks chain: an unreadable background colour takes the trim colour, and an
    // unreadable trim colour is white.
    scheme_bg_->SetColor(Color::Parse(row.SchemeBgColor()).value_or(trim));
    plan_origin_->SetContent(Tr(row.PlanOrigin()));
  }
  SoundManager::PlaySound("UI/UI_click_normal");
}

void SchemeDescriptionUI::OnStartConstructionClick() {
  // The branch follows the map filled by InitUI, so InitUI must have run for this scheme. With
  // nothing lacking the player goes on to ReplaceSchemeUI; otherwise the order panel gets the
  // lacking pieces with both totals.
  if (still_need_furniture_dic_.empty()) {
    ReplaceSchemeUI::Instance()->Init(scheme_id_);
  } else {
    FurnitureOrderUI::Instance()->InitUI(scheme_id_, still_need_furniture_dic_,
                                         need_furniture_decoration_, need_furniture_diamond_);
  }
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

void SchemeDescriptionUI::OnCloseButtonClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
