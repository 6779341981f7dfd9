/*
 * Sells missing fragments for points, one cell per star, and plays the reveal of what was drawn.
 * The panel clones a cell for each star; a cell sorts its star's fragments into owned and missing
 * in InitUI, while RefreshUI only reads the points again. A click draws from the missing ones,
 * lets the manager make the exchange, then corrects the cell's lists, starts the reveal and
 * refreshes the panels that show points or fragments. The reveal is a chain of named animations,
 * each started by the end of the one before or by the player's click.
 */
#include "events/cards/panels/exchange_ui.h"

#include "core/sound/sound_manager.h"
#include "events/cards/panels/album_ui.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "save/values/codecs.h"
#include "save/values/collection_cards.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

CollectionCardSystemManager& Cards() { return CollectionCardSystemManager::Instance(); }

}  // namespace

REGISTER_COMPONENT(CollectionCardFragmentExchangeUI_Item);
REGISTER_COMPONENT(CollectionCardFragmentExchangeUI);
REGISTER_COMPONENT(CollectionCardFragmentGetAnimationUI);

// A star's cell

void CollectionCardFragmentExchangeUI_Item::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &CollectionCardFragmentExchangeUI_Item::OnButtonClick);
}

// Runs again on a live cell when an exchange is refused, so it rebuilds the lists from the manager
// and can't count on a fresh object.
void CollectionCardFragmentExchangeUI_Item::InitUI(int activityID, int star) {
  // The range is checked before the manager is asked. A star outside it, or one without a list,
  // makes the cell destroy itself, which is why the panel tests each cell before use.
  const std::vector<CollectionCardFragment>* all =
      star >= 1 && star <= GameDataManager::MAX_CollectionLevel
          ? Cards().GetAllFragmentsByStar(star)
          : nullptr;
  if (!all) return GetObject().Destroy();
  iStar = star;
  iActivityID = activityID;
  GameObj_AllOwnText->SetActive(false);
  AllStarLevelList = *all;
  GotStarLevelList = Cards().GetAllGotFragmentByStar(star);
  // Without this a second InitUI would add the missing fragments twice and skew the draw.
  RemainStarLevelList.clear();
  for (const CollectionCardFragment& fragment : AllStarLevelList) {
    if (!Cards().bFragementGot(fragment)) RemainStarLevelList.push_back(fragment);
  }
  const std::vector<std::string>& icons = *Sprites_IconArr;
  // Tables count from 0 and stars from 1: star 1 takes the first icon and the colours 94f2d7 and
  // 5bdcb7. A list with too few icons leaves the picture as it was.
  if (star <= static_cast<int>(icons.size())) Image_Icon->SetSprite(icons[star - 1]);
  Image_IconBG->SetColor(GameDataManager::GetColorFromHex(BGColors[star - 1]));
  Image_IconPattern->SetColor(GameDataManager::GetColorFromHex(PatternColors[star - 1]));
  iNeedPoint = Cards().GetExChangeNeedPoint(star);
  Text_NeedPoint->SetContent(ToString(iNeedPoint, "N0"));
  Text_NotEnoughNeedPoint->SetContent(ToString(iNeedPoint, "N0"));
  RefreshUI();
}

// Shows exactly one of three states. At a price of 100, 100 points show Enough and 99 show
// NotEnough; with nothing missing the points don't matter. The missing list is not read again
// here, only in InitUI.
void CollectionCardFragmentExchangeUI_Item::RefreshUI() {
  iCurrentPoint = Cards().GetCurrentCollectionPoint();
  const bool remain = !RemainStarLevelList.empty();
  GameObj_AllOwnText->SetActive(!remain);
  GameObj_Enough->SetActive(remain && iCurrentPoint >= iNeedPoint);
  GameObj_NotEnough->SetActive(remain && iCurrentPoint < iNeedPoint);
}

std::optional<CollectionCardFragment> CollectionCardFragmentExchangeUI_Item::RandomRemainFragment()
    const {
  if (RemainStarLevelList.empty()) return std::nullopt;
  // With three missing, the bounds are 0 and 3 and the index has to be 0, 1 or 2. The check above
  // keeps an empty list from being indexed.
  return RemainStarLevelList[Random::Range(0, static_cast<int>(RemainStarLevelList.size()))];
}

void CollectionCardFragmentExchangeUI_Item::OnButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  // Asks the manager again, as iCurrentPoint dates from the last refresh and points may have been
  // spent since.
  if (Cards().GetCurrentCollectionPoint() < iNeedPoint) return;
  const std::optional<CollectionCardFragment> got = RandomRemainFragment();
  if (!got) return;
  // The spend and the fragment are written together; a list gone stale (a pack opened since) is
  // read again rather than trusted.
  if (!Cards().ExchangeFragment(*got)) return InitUI(iActivityID, iStar);
  // Keeps the cell's lists in step without a full InitUI, so the next draw can't offer the same
  // fragment.
  std::erase(RemainStarLevelList, *got);
  GotStarLevelList.push_back(*got);
  CollectionCardFragmentGetAnimationUI::Instance()->InitUI(*got);
  RefreshUI();
  if (CollectionCardAlbumUI::InstanceIsActive()) CollectionCardAlbumUI::Instance()->RefreshUI();
  // The whole panel follows because the spend touches every star: from 500 points, an exchange at
  // 300 leaves 200, and a cell priced at 250 must turn to NotEnough.
  if (CollectionCardFragmentExchangeUI::InstanceIsActive()) {
    CollectionCardFragmentExchangeUI::Instance()->RefreshUI();
  }
}

// The exchange

void CollectionCardFragmentExchangeUI::InitUI(int activityID) {
  iActivityID = activityID;
  GameObj_Item->SetActive(false);
  // Empties the list first, so a repeated InitUI replaces the cells instead of adding a second
  // set.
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
  // The opening "duihuan" leads to "duihuan_xh", whose end brings up the button; the click plays
  // "duihuan_tc", whose end closes the panel. A renamed animation would break the chain at that
  // point.
  FragmentAnimation->on_complete.Add(this, [this](const std::string& name) {
    if (name == "duihuan") FragmentAnimation->Play("duihuan_xh");
    if (name == "duihuan_xh") GameObj_Button->GetObject().SetActive(true);
    if (name == "duihuan_tc") {
      FragmentIcon->GetObject().SetActive(false);
      Close();
    }
  });
}

// leaving_ is cleared nowhere else; left true from an earlier reveal, it would make OnButtonClick
// ignore each click.
void CollectionCardFragmentGetAnimationUI::ResetStatus() {
  GameObj_Button->GetObject().SetActive(false);
  FragmentIcon->GetObject().SetActive(false);
  FragmentAnimation->GetObject().SetActive(true);
  leaving_ = false;
}

void CollectionCardFragmentGetAnimationUI::InitUI(const CollectionCardFragment& fragment) {
  ResetStatus();
  // Filled while still hidden; Event_ShowIcon brings it up when the animation reaches "pingtu".
  FragmentIcon->InitUI(fragment);
  // Skins are named by star, "1" to "5"; a star of 0 takes "1" and one of 7 takes "5".
  FragmentAnimation->SetSkin(Concat(std::clamp(fragment.iStar, 1, 5)));
  FragmentAnimation->Play("duihuan");
  SoundManager::PlaySound("Event/event_jigsaw_change");
}

void CollectionCardFragmentGetAnimationUI::Event_ShowIcon(const std::string& name) {
  if (name == "pingtu") FragmentIcon->GetObject().SetActive(true);
}

void CollectionCardFragmentGetAnimationUI::OnButtonClick() {
  // OnCloseButtonClick lands here too, so closing has no effect until the button is up, and a
  // second call can't restart the leaving animation.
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
