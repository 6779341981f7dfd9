#include "events/cards/panels/exchange_ui.h"

#include "core/sound/sound_manager.h"
#include "events/cards/panels/album_ui.h"
#include "platform/base/format.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// By star: the cell's background and its pattern.
const Color kBackgrounds[] = {Color::Rgb(0x94F2D7), Color::Rgb(0xB5EEF7), Color::Rgb(0xF0D1FF),
                              Color::Rgb(0xFAE59B), Color::Rgb(0xB6E6FA)};
const Color kPatterns[] = {Color::Rgb(0x5BDCB7), Color::Rgb(0x7FCCD8), Color::Rgb(0xE4AEFF),
                           Color::Rgb(0xFBD85E), Color::Rgb(0xC2ABF9)};

CollectionCardSystemManager& Cards() { return CollectionCardSystemManager::Instance(); }

}  // namespace

REGISTER_COMPONENT(CollectionCardFragmentExchangeUI_Item);
REGISTER_COMPONENT(CollectionCardFragmentExchangeUI);
REGISTER_COMPONENT(CollectionCardFragmentGetAnimationUI);

// A star's cell

void CollectionCardFragmentExchangeUI_Item::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &CollectionCardFragmentExchangeUI_Item::OnButtonClick);
}

void CollectionCardFragmentExchangeUI_Item::InitUI(int activityID, int star) {
  if (star > 5 || !Cards().GetAllFragmentsByStar(star)) return GetObject().Destroy();
  iStar = star;
  iActivityID = activityID;
  GameObj_AllOwnText->SetActive(false);
  Image_Icon->SetSprite(Concat("UI/Cards/Pack", star));
  Image_IconBG->SetColor(kBackgrounds[star - 1]);
  Image_IconPattern->SetColor(kPatterns[star - 1]);
  iNeedPoint = Cards().GetExChangeNeedPoint(star);
  Text_NeedPoint->SetContent(ToString(iNeedPoint, "N0"));
  Text_NotEnoughNeedPoint->SetContent(ToString(iNeedPoint, "N0"));
  RefreshUI();
}

void CollectionCardFragmentExchangeUI_Item::RefreshUI() {
  CollectionCardSystemManager& cards = Cards();
  iCurrentPoint = cards.GetCurrentCollectionPoint();
  const auto* all = cards.GetAllFragmentsByStar(iStar);
  remaining_ = all ? all->size() - cards.GetAllGotFragmentByStar(iStar).size() : 0;
  GameObj_AllOwnText->SetActive(remaining_ == 0);
  GameObj_Enough->SetActive(remaining_ > 0 && iCurrentPoint >= iNeedPoint);
  GameObj_NotEnough->SetActive(remaining_ > 0 && iCurrentPoint < iNeedPoint);
}

void CollectionCardFragmentExchangeUI_Item::OnButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  const std::optional<CollectionCardFragment> got = Cards().ExchangeFragment(iStar);
  if (!got) return;
  CollectionCardFragmentGetAnimationUI::Instance()->InitUI(*got);
  if (CollectionCardAlbumUI::InstanceIsActive()) CollectionCardAlbumUI::Instance()->RefreshUI();
  if (CollectionCardFragmentExchangeUI::InstanceIsActive()) {
    CollectionCardFragmentExchangeUI::Instance()->RefreshUI();
  }
}

// The exchange

void CollectionCardFragmentExchangeUI::InitUI(int activityID) {
  iActivityID = activityID;
  GameObj_Item->SetActive(false);
  for (const auto& cell : std::exchange(childlist, {})) {
    if (cell) cell->GetObject().Destroy();
  }
  for (int star = 1; star <= 5; ++star) {
    const Ref<Object> made = Clone(*GameObj_Item, Trand_Parent);
    made->SetActive(true);
    const auto cell = made->Get<CollectionCardFragmentExchangeUI_Item>();
    cell->InitUI(activityID, star);
    childlist.push_back(cell);
  }
  RefreshUI();
}

void CollectionCardFragmentExchangeUI::RefreshUI() {
  Text_PointNum->SetContent(ToString(Cards().GetCurrentCollectionPoint(), "N0"));
  for (const auto& cell : childlist) {
    if (cell) cell->RefreshUI();
  }
}

// The reveal

void CollectionCardFragmentGetAnimationUI::OnCreate() {
  GameObj_Button->OnClick(this, &CollectionCardFragmentGetAnimationUI::OnButtonClick);
  FragmentAnimation->on_event.Add(this, &CollectionCardFragmentGetAnimationUI::Event_ShowIcon);
  FragmentAnimation->on_complete.Add(this, [this](const std::string& name) {
    if (name == "duihuan") FragmentAnimation->Play("duihuan_xh");
    if (name == "duihuan_xh") GameObj_Button->GetObject().SetActive(true);
    if (name == "duihuan_tc") {
      FragmentIcon->GetObject().SetActive(false);
      Close();
    }
  });
}

void CollectionCardFragmentGetAnimationUI::ResetStatus() {
  GameObj_Button->GetObject().SetActive(false);
  FragmentIcon->GetObject().SetActive(false);
  FragmentAnimation->GetObject().SetActive(true);
  leaving_ = false;
}

void CollectionCardFragmentGetAnimationUI::InitUI(const CollectionCardFragment& fragment) {
  ResetStatus();
  FragmentIcon->InitUI(fragment);
  FragmentAnimation->SetSkin(Concat(std::clamp(fragment.iStar, 1, 5)));
  FragmentAnimation->Play("duihuan");
  SoundManager::PlaySound("Event/event_jigsaw_change");
}

void CollectionCardFragmentGetAnimationUI::Event_ShowIcon(const std::string& name) {
  if (name == "pingtu") FragmentIcon->GetObject().SetActive(true);
}

void CollectionCardFragmentGetAnimationUI::OnButtonClick() {
  if (leaving_ || !GameObj_Button->GetObject().Active()) return;
  leaving_ = true;
  GameObj_Button->GetObject().SetActive(false);
  FragmentAnimation->Play("duihuan_tc");
  SoundManager::PlaySound("Event/event_jigsaw_click");
}

void CollectionCardFragmentGetAnimationUI::OnPhysicsExitClick() {
  if (GameObj_Button->GetObject().Active()) OnButtonClick();
}

}  // namespace doorstep
