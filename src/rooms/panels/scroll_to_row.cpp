/*
 * Turns a row's depth in a list into a scroll offset and tweens the content there, timed by where
 * the glide ends.
 */
#include "rooms/panels/scroll_to_row.h"

#include "platform/animation/canvas_tweens.h"
#include "platform/canvas/scroll_view.h"

namespace doorstep {
namespace {

// Left above the row, which keeps its heading in view.
constexpr float kHeadroom = 119;

}  // namespace

Routine ScrollToRow(Ref<ScrollView> list, Ref<Object> row, GlideSeconds seconds) {
  co_await NextFrame();
  if (!list || !row) co_return;
  RectTransform& content = list->Content();
  const float range = content.Height() - list->Viewport().Height();
  const float depth = (content.WorldRect().max.y - row->Get<RectTransform>()->WorldRect().max.y) /
                      content.GetObject().WorldScale().y;
  // With a range of 1000, a row 619 deep gives 500, position 0.5 and the middle time. A list that
  // fits its viewport gives zero or less and leaves before the division.
  const float target = std::min(depth - kHeadroom, range);
  if (target <= 0) co_return;

  const float position = 1 - target / range;
  Tweens::AnchoredMoveY(&content, target,
                        position > 0.6f   ? seconds.near_top
                        : position > 0.3f ? seconds.middle
                                          : seconds.near_bottom);
}

}  // namespace doorstep
