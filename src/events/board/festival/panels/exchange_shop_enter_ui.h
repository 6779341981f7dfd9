#pragma once

#include <functional>
#include <string>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The exchange shop's entry on the board's panel, in a festival's edition only: the festival coins
// held, the time left, and the coins that fly in from the squares, counted up as they land. A tap
// opens the shop.
class ExChangeShopEnterUI final : public SingletonNoNewScript<ExChangeShopEnterUI> {
 public:
  static constexpr int kPathPoints = 25;
  static constexpr float kFlySeconds = 0.6f;

  void InitUI();
  void RefreshTokenCount();
  void RefreshCountdown();
  void OnEnterButtonClick();
  // The coins were added: they fly from the world position, and the balance counts up to `final`.
  void PlayAnima(Vec2 from, int token_count, int final_token_count);
  void FlyToken(Vec2 from_world, std::function<void()> complete);

  std::string ShownCount() const { return text_token_count_->Content(); }
  bool AddCountShown() const { return text_add_count_->GetObject().ActiveSelf(); }

 private:
  void OnStart() override;
  // Shown again, it tells the time left at once.
  void OnEnable() override;
  void OnUpdate() override;
  void Tick();

  Child<Button> button_{this, "."};
  Child<Image> image_icon_{this, "Image_icon"};
  Child<Text> text_time_{this, "Text_Time"};
  Child<Text> text_token_count_{this, "Text_TokenCount"};
  Child<Text> text_add_count_{this, "Text_AddCount"};
  std::string effect_prefab_;
  float since_countdown_ = 0;
  int label_generation_ = 0;
};

}  // namespace doorstep
