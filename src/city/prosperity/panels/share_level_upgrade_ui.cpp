/*
 * Fills a card with the name, picture and one random line for an unlock, then photographs the area
 * between two anchors and hands the picture to a chosen app. ShareOf turns an unlock into a source
 * and id, and OpenUI uses that pair to pick the texts and, through IconIndexOf, the picture.
 * OpenUI also puts the screenshot component on the main camera, where OnShareClick later looks it
 * up, so it must run first.
 */
#include "city/prosperity/panels/share_level_upgrade_ui.h"

#include "config/districts.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "rooms/sharing/ravavur_uzuzu.h"
#include "tables/building_system_room.h"
#include "tables/scene.h"
#include "ui/capture/camera_screen_shot.h"

namespace doorstep {

REGISTER_COMPONENT(ShareLevelUpgradeUI);

namespace {

using enum ProsperityLevelUnlockType;
using Source = ShareLevelUpgradeUI::SourceType;

// The card's line under the name: one of five, by chance.
constexpr int kDescriptions = 5;

// Where a district's picture stands among the card's pictures.
int SceneIconIndex(int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  // A district that is not found takes the first picture.
  return district ? district.ShareIconIndex() : 0;
}

Vec2 ScreenPointOf(const Object& anchor) {
  return View::Current().WorldToScreen(anchor.Position());
}

}  // namespace

std::optional<ShareLevelUpgradeUI::Share> ShareLevelUpgradeUI::ShareOf(
    const ProsperityUnlock& unlock) {
  switch (unlock.type) {
    case NewScene:
      return Share{Source::NewScene, unlock.id};
    case NewZone:
      return Share{Source::NewZone, unlock.id};
    case NewSystem:
      // Of the systems only the building system has a card; its id becomes 1, which OpenUI reads
      // as a room key and IconIndexOf turns into picture 0.
      if (unlock.id != static_cast<int>(ESystemType::BuildingSystem)) return std::nullopt;
      return Share{Source::NewSystem_BuildingSystem, 1};
    case NewLandlord:
      return Share{Source::NewLandlord, unlock.id};
    default:
      return std::nullopt;
  }
}

// Room ids count from 1 and pictures from 0, so room 3 has picture 2, while a zone id is used as
// it stands. The caller must check the result against the icon list.
std::optional<int> ShareLevelUpgradeUI::IconIndexOf(SourceType source, int id) {
  switch (source) {
    case Source::NewSystem_BuildingSystem:
    case Source::NewLandlord:
      return id - 1;
    case Source::NewZone:
      return id;
    case Source::NewScene:
      return SceneIconIndex(id);
  }
  return std::nullopt;
}

void ShareLevelUpgradeUI::OnCreate() {
  facebook_->OnClick(this, [this] { OnShareClick(RavavurUzuzu::ShareTarget::Facebook); });
  instagram_->OnClick(this, [this] { OnShareClick(RavavurUzuzu::ShareTarget::Instagram); });
  twitter_->OnClick(this, [this] { OnShareClick(RavavurUzuzu::ShareTarget::Twitter); });
  tiktok_->OnClick(this, [this] { OnShareClick(RavavurUzuzu::ShareTarget::TikTok); });
}

void ShareLevelUpgradeUI::OpenUI(SourceType source, int id, int level) {
  if (const Ref<Camera> camera = Camera::Main())
    camera->GetObject().GetOrAdd<CameraScreenShot>()->Init();
  level_->SetContent(Tr("ProsperityLevelUpgradeUI_Title", level));

  std::string name;
  std::string_view describe_key;
  switch (source) {
    case Source::NewSystem_BuildingSystem:
    case Source::NewLandlord:
      if (const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(id)) {
        name = Tr(room.Name());
      }
      describe_key = "ShareUI_NewRoomDes";
      break;
    case Source::NewZone:
      if (const SceneRow zone = SceneReps().GetByPK(id)) name = Tr(zone.ZoneBuildingName());
      describe_key = "ShareUI_NewSceneDes";
      break;
    case Source::NewScene:
      name = LC_Helper::GetSceneName(id);
      describe_key = "ShareUI_NewSceneDes";
      break;
  }
  if (!describe_key.empty()) {
    const std::optional<int> index = IconIndexOf(source, id);
    // An index outside the list leaves the icon as it was.
    if (index && *index >= 0 && *index < static_cast<int>(icons_->size())) {
      icon_->SetSprite(std::string_view(icons_->at(*index)));
    }
    // The number is joined to the key, as in ShareUI_NewSceneDes3; the + 1 lets the fifth line be
    // drawn.
    describe_->SetContent(Tr(Concat(describe_key, Random::Range(1, kDescriptions + 1))));
  }
  name_->SetContent(name + "!");
  level_->SetContent(level_->Content() + "!");
  Analytics::NewDesignEvent("Share:Share_Click:ProsperityLevel");
}

void ShareLevelUpgradeUI::OnShareClick(std::string_view target) {
  // A missing app ends in a notice, before the share is logged or a picture taken.
  if (!RavavurUzuzu::IsTargetExists(target)) {
    RavavurUzuzu::NoticeTarget_NotExist(target);
    return;
  }
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraScreenShot> shot = camera ? camera->GetObject().Get<CameraScreenShot>() : nullptr;
  // Without a main camera, or without the component on it, nothing is captured and the card stays
  // open.
  if (!shot) return;
  Analytics::NewDesignEvent("Share:share_open:ProsperityLevel");
  // The target is copied into a std::string because the string_view may not outlive this call,
  // while the callback may run later. The card closes only when NormalShare calls back.
  shot->Capture(false, ScreenPointOf(*capture_from_), ScreenPointOf(*capture_to_),
                Bind(this, [this, target = std::string(target)](Pixels picture, float, float) {
                  RavavurUzuzu::NormalShare(target, std::move(picture),
                                            Bind(this, [this] { Close(); }), "ProsperityLevel");
                }));
}

void ShareLevelUpgradeUI::OnCloseButtonClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
