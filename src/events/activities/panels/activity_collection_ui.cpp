/*
 * Fills a window with one card for each id in CollectionList. InitUI makes the cards anew from the
 * furniture table and the saved game at each opening, so ownership is as it stood then and does
 * not change while the window is up. Closing hands the player back to the entrance.
 */
#include "events/activities/panels/activity_collection_ui.h"

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/panels/activity_entrance_ui.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr float kTilt = 4;

}  // namespace

REGISTER_COMPONENT(ActivityCollectionItem);
REGISTER_COMPONENT(ActivityCollectionUI);

void ActivityCollectionItem::SetImgGary(Ref<Image> image, bool grey) {
  if (image) LC_Helper::SetGrey(image, grey);
}

void ActivityCollectionItem::InitItem(int furnitureCollectionId, int idx) {
  const BuildingSystemFurnitureRow row =
      furnitureCollectionId > 0 ? BuildingSystemFurnitureReps().GetByPK(furnitureCollectionId)
                                : BuildingSystemFurnitureRow();
  // An id without a row leaves the card as its template has it.
  if (!row) return;
  FurnitureImage->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  FurnitureImage->SetNativeSize();
  // The table holds a percentage: 80 gives a scale of 0.8.
  FurnitureImage->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f);
  const int count = BackpackLocalData::GetBackpackFurnitureCountByID(furnitureCollectionId);
  const bool owned = count > 0 || GameDataManager::GetFurnitureIsPlaced(furnitureCollectionId);
  HavePartObj->SetActive(owned);
  NoHavePartObj->SetActive(!owned);
  // Goes by the backpack alone, not by owned: with none there and one standing in a room, the card
  // shows HavePartObj over a grey picture.
  SetImgGary(FurnitureImage, count <= 0);
  // Neighbours lean opposite ways: 4 for idx 0, -4 for idx 1.
  GetObject().SetLocalRotation(idx % 2 == 1 ? -kTilt : kTilt);
  // A caption of the collection where the row names one, else the piece's own name.
  const std::string caption = Tr(row.CustomParam().empty() ? row.Name() : row.CustomParam());
  HaveText->SetContent(caption);
  NoHaveText->SetContent(caption);
}

void ActivityCollectionUI::InitUI() {
  const std::string dates = ActivityManager::GetActivityShowTime(ActivityUniqueId::Puzzle);
  TimeText->SetContent(dates);
  time_->SetActive(!dates.empty());
  // Without this each opening would add another set of cards to the last one's.
  CollectionRoot->DestroyChildren();
  for (int idx = 0; idx < static_cast<int>(CollectionList.size()); ++idx) {
    const Ref<ActivityCollectionItem> item =
        Instantiate<ActivityCollectionItem>(ActivityCollectionItem::kTemplate, CollectionRoot);
    if (item) item->InitItem(CollectionList[idx], idx);
  }
  Show();
}

void ActivityCollectionUI::OnCloseButtonClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
  // The entrance marked itself as closing when it opened this window; InitUI clears that mark, so
  // its close button works again.
  ActivityEntranceUI::Instance()->InitUI(false);
}

}  // namespace doorstep
