/*
 * Dresses the labels and buttons under an object, passing over those that carry a component which
 * exempts them.
 */
#include "ui/base/dressing.h"

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"
#include "ui/buttons/ui_click_animation.h"

namespace doorstep {

REGISTER_COMPONENT(LanguageUseDefaultFont);

namespace LC_Helper {

void SetFont(const Object& object) {
  for (const Ref<Text>& text : object.GetAllInChildren<Text>(true)) {
    if (!text->Get<LanguageUseDefaultFont>()) text->SetFont("");
  }
}

void SetButton(const Object& object) {
  for (const Ref<Button>& button : object.GetAllInChildren<Button>(true)) {
    // A button that already has the animation is skipped, so dressing a panel again adds no second
    // one and keeps the scale recorded first.
    if (button->Get<NoClickAnimation>() || button->Get<UIClickAnimation>()) continue;
    const Ref<UIClickAnimation> animation = button->GetObject().Add<UIClickAnimation>();
    animation->owner_button = button;
    animation->origin_scale = button->GetObject().LocalScale();
  }
}

}  // namespace LC_Helper
}  // namespace doorstep
