#pragma once

#include <string>

#include "platform/animation/tween.h"

namespace doorstep {

class Image;
class Text;

// The tweens of things on a canvas. Fade and Tint, in tween.h, work on them too.
namespace Tweens {

// The target must have a rect transform.
Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds);
Tween AnchoredMoveX(TweenTarget target, float to, float seconds);
Tween AnchoredMoveY(TweenTarget target, float to, float seconds);
Tween SizeDelta(TweenTarget target, Vec2 to, float seconds);

Tween Fill(Ref<Image> image, float to, float seconds);
// Types the content out from nothing at an even pace, keeping its tags whole.
Tween Type(Ref<Text> text, std::string content, float seconds);

}  // namespace Tweens
}  // namespace doorstep
