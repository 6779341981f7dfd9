/*
 * Fills the two fragment views from a fragment's data: picture by card path and place, stars by
 * count. The large view also shows points, and since one view may go from fragment to points and
 * back, each InitUI sets again what the other changed.
 */
#include "events/cards/panels/fragment_views.h"

#include "events/cards/card_system.h"
#include "platform/base/format.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/collection_cards.h"

namespace doorstep {
namespace {

constexpr float kPointsScale = 1.7f;

// Lights the first `lit` stars: 3 of 5 lights indices 0 to 2. 0 puts all out, and a number above
// the size lights them all.
void LightStars(const std::vector<Ref<Object>>& stars, int lit) {
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < lit);
}

}  // namespace

REGISTER_COMPONENT(CollectionCardEffectFragment);
REGISTER_COMPONENT(CollectionCardFragmentUI);

Sprite FragmentSprite(const std::string& card_picture, int place) {
  if (place < 0 || place >= GameDataManager::FragmentsPreCard) return {};
  // Card picture "a/b" and place 4 give "a/b/4".
  return Sprite::Find(Concat(card_picture, "/", place));
}

void CollectionCardEffectFragment::InitUI(const CollectionCardFragment& fragment) {
  fragment_ = fragment;
  GameObj_PointBG->SetActive(false);
  Text_Name->SetContent(fragment.strParentImageName());
  Image_Icon->SetSprite(FragmentSprite(fragment.strParentImagePath, fragment.iFragmentIndex));
  // Undoes the kPointsScale and native size that the points version leaves behind.
  Image_Icon->GetObject().SetLocalScale(1);
  Image_Icon->Get<RectTransform>()->SetSize(Vec2(*size));
  LightStars(GameObj_Stars, fragment.iStar);
}

// Leaves fragment_ alone, so Fragment() still answers with the fragment shown before.
void CollectionCardEffectFragment::InitUI(int points) {
  GameObj_PointBG->SetActive(true);
  Image_Icon->SetSprite(*Sprite_Point);
  Image_Icon->SetNativeSize();
  Image_Icon->GetObject().SetLocalScale(kPointsScale);
  Text_Name->SetContent(Concat("x", points));
  LightStars(GameObj_Stars, 0);
}

// Drops only the picture; name, stars and fragment_ stay until the next InitUI.
void CollectionCardEffectFragment::ClearUI() { Image_Icon->SetSprite(Sprite()); }

void CollectionCardFragmentUI::InitUI(const CollectionCardFragment& fragment) {
  this->fragment = fragment;
  SetFragmant();
}

// Can be called alone to bring the grey up to date after a fragment was won, as ownership is asked
// on each call.
void CollectionCardFragmentUI::SetFragmant() {
  LightStars(GameObj_Star, fragment.iStar);
  image_->SetSprite(FragmentSprite(fragment.strParentImagePath, fragment.iFragmentIndex));
  image_->SetGrey(!CollectionCardSystemManager::Instance().bFragementGot(fragment));
}

}  // namespace doorstep
