#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/prosperity/prosperity_unlocks.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A postcard of a new prosperity level, photographed and passed to a social app.
class ShareLevelUpgradeUI final : public ABaseSingletonFloatCanvas<ShareLevelUpgradeUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ShareLevelUpgradeUI"};

  enum class SourceType {
    NewScene = 0,
    NewZone = 1,
    NewSystem_BuildingSystem = 2,
    NewLandlord = 3
  };

  struct Share {
    SourceType source{};
    int id = 0;
    bool operator==(const Share&) const = default;
  };

  // What a big unlock of a level-up shares, if it is one worth showing off.
  static std::optional<Share> ShareOf(const ProsperityUnlock& unlock);
  // The place of the card's picture in the panel's icons, or nothing for a source without one.
  static std::optional<int> IconIndexOf(SourceType source, int id);

  void OpenUI(SourceType source, int id, int level);
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void OnShareClick(std::string_view target);

  Child<Text> name_{this, "Card/Name"};
  Child<Text> level_{this, "Card/Level"};
  Child<Text> describe_{this, "Card/Describe"};
  Child<Image> icon_{this, "Card/Icon"};
  Child<Object> capture_from_{this, "Card/CaptureFrom"};
  Child<Object> capture_to_{this, "Card/CaptureTo"};
  Child<Button> facebook_{this, "Apps/Facebook"};
  Child<Button> instagram_{this, "Apps/Instagram"};
  Child<Button> twitter_{this, "Apps/Twitter"};
  Child<Button> tiktok_{this, "Apps/TikTok"};
  Value<std::vector<std::string>> icons_{this, "icons"};
};

}  // namespace doorstep
