/*
 * Draws one reward in a cell by choosing among several prepared faces. BonusEntity::Set switches
 * all faces off, lets FaceFor pick one by the kind of reward, switches that on and hands it the
 * reward to draw. The faces live in an anonymous namespace, so code elsewhere handles them as
 * BonusTypeEntity. Each is an optional child, so a prefab may leave some out.
 */
#include "economy/rewards/panels/bonus_entity.h"

#include "core/lc_helper.h"
#include "economy/rewards/reward_look.h"
#include "events/activities/cloud_activity_manager.h"
#include "save/values/game.h"
#include "tables/building_system_furniture.h"
#include "ui/dialogs/bubble_tip_ui.h"

namespace doorstep {
namespace {

// Coins, with a tip that gives their worth in minutes of income or names the district that earns
// it.
class CoinBonusEntity final : public BonusTypeEntity {
  void Set(const RewardInfo& reward) override {
    val_->SetContent(ToString(CoinsOf(reward), "N0"));
    coin_tip_->SetContent(coin_tip_show_localtion_
                              ? LC_Helper::GetSceneName(GameDataManager::GetMaxSceneID())
                              : Tr(*custome_coin_tip_, MinutesOf(reward)));
  }

  Child<Text> val_{this, "Value"};
  Child<Text> coin_tip_{this, "Tip/Label"};
  // The text key of the tip, "CoinUnit" unless the prefab sets coinTip. It is used only while
  // showsDistrict is off, and is filled with the reward's minutes.
  Value<std::string> custome_coin_tip_{this, "coinTip", "CoinUnit"};
  Value<bool> coin_tip_show_localtion_{this, "showsDistrict"};
};

// Left open to inheritance, because CollectionPackBonusEntity takes its drawing from here and adds
// only the press handling.
class NormalBonusEntity : public BonusTypeEntity {
  void Set(const RewardInfo& reward) override {
    ShowRewardLook(reward.reward_type, reward.value, *icon_, *val_, default_val_color_);
  }

  Child<Image> icon_{this, "Icon"};
  Child<Text> val_{this, "Value"};
  Value<bool> default_val_color_{this, "defaultValColor"};
};

// A card pack, which explains itself while it is pressed.
class CollectionPackBonusEntity final : public NormalBonusEntity, public PressHandler {
  void OnPointerDown(const PointerEvent&) override {
    // Kept so that HideTip can take down the tip that this press opened.
    tip_ = BubbleTipUI::Instance();
    tip_->Init(Position(), Tr("CollectionCardShopUI_PackTip"), Color::Rgb(0x52CCC2));
  }
  void OnPointerUp(const PointerEvent&) override { HideTip(); }
  // A cell may be switched off while it is still pressed, so the tip must not depend on the
  // release alone to go away.
  void OnDisable() override { HideTip(); }

  void HideTip() {
    // OnDisable also reaches cells that were never pressed, where there is no tip to destroy.
    if (tip_) tip_->Destroy();
  }

  Ref<BubbleTipUI> tip_;
};

// A key, in the look of the activity that grants keys now; while none does it shows nothing, as
// such a key would go nowhere.
class ActivityKeyBonusEntity final : public BonusTypeEntity {
  struct Config {
    CloudActivityType type;
    std::string_view icon;
    Color val_color;
  };
  static constexpr Config kConfigs[] = {
      {CloudActivityType::FacePuzzle, "UI/Icons/Key", Color::Rgb(0xC98A0B)},
  };

  void Set(const RewardInfo& reward) override {
    const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
    if (!calendar->HasGainKeyInfo()) return;
    const CloudActivityType running = calendar->GetGainKeyInfo().ActivityType;
    // An activity without a row in kConfigs still gets its amount shown, with the icon and colour
    // that the face already has.
    for (const Config& config : kConfigs) {
      if (config.type != running) continue;
      icon_->SetSprite(config.icon);
      if (!default_val_color_) val_->SetColor(config.val_color);
    }
    val_->SetContent(ToString(reward.value, "N0"));
  }

  Child<Image> icon_{this, "Icon"};
  Child<Text> val_{this, "Value"};
  Value<bool> default_val_color_{this, "defaultValColor"};
};

class FurnitureBonusEntity final : public BonusTypeEntity {
  // No prosperity level puts a limited piece on sale.
  static constexpr int kLimited = 9999;

  void Set(const RewardInfo& reward) override {
    const int id = reward.extra_param;
    val_->SetContent(ToString(reward.value));
    // The order of the two tests matters: the catalogue row is looked up only when the icon could
    // be shown. If it could not, the tip stays hidden.
    tip_go_->SetActive(ShowFurnitureIcon(id, *icon_, 1.5f) &&
                       BuildingSystemFurnitureReps().GetByPK(id).NeedProsperityLv() == kLimited);
  }

  Child<Image> icon_{this, "Icon"};
  Child<Text> val_{this, "Value"};
  Child<Object> tip_go_{this, "Tip"};
};

}  // namespace

REGISTER_COMPONENT(CoinBonusEntity);
REGISTER_COMPONENT(NormalBonusEntity);
REGISTER_COMPONENT(CollectionPackBonusEntity);
REGISTER_COMPONENT(FurnitureBonusEntity);
REGISTER_COMPONENT(ActivityKeyBonusEntity);
REGISTER_COMPONENT(BonusEntity);

Ref<BonusTypeEntity> BonusEntity::FaceFor(RewardType type) const {
  // Tested before the range below, so that the key gets its face wherever its value lies in the
  // enum.
  if (type == RewardType::ActivityKey) return activity_key_reward_;
  if (type < RewardType::Coin || type > RewardType::CollectionPack5) return nullptr;
  if (type == RewardType::Coin) return coin_reward_;
  if (type == RewardType::Furniture) return furniture_reward_;
  // The upper bound was tested above, so this takes CollectionPack1 to CollectionPack5. Kinds in
  // the range with no face of their own fall through to the normal one.
  if (type >= RewardType::CollectionPack1) return collection_pack_reward_;
  return normal_reward_;
}

Ref<BonusTypeEntity> BonusEntity::Set(RewardType type, int val, int extra_param) {
  // A cell can be set more than once, so the face of an earlier reward has to go before the new
  // one shows, or both would be seen.
  for (const auto& face : GetObject().GetAllInChildren<BonusTypeEntity>(true)) {
    face->SetActive(false);
  }
  const Ref<BonusTypeEntity> face = FaceFor(type);
  // Null has two causes: a kind that FaceFor does not know, or a prefab without that child. In
  // both the cell is left with every face off.
  if (face) {
    face->SetActive(true);
    face->Set({type, val, extra_param});
  }
  return face;
}

// The group is added if the prefab has none. Set does not raise the alpha again, so a cell reused
// after this stays at half.
void BonusEntity::SetGot() { GetObject().GetOrAdd<CanvasGroup>()->SetAlpha(0.5f); }

}  // namespace doorstep
