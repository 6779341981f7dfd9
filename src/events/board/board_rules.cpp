/*
 * Works out where the piece goes, which events a landing may draw and how the wheel slows to a
 * stop, from its arguments and constants alone. SpinFrames fixes a spin's length, which SpinStep
 * then needs to tell how near the end a frame is.
 */
#include "events/board/board_rules.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace doorstep::chess {

bool IsOnOrigin(int index) { return index == kOrigin; }
bool IsOnCorner(int index) { return index == kLeftCorner || index == kRightCorner; }
bool IsRight(int index) { return index >= kLeftCorner && index < kRightCorner; }

bool IsDrawnLeft(int index) {
  return (index >= 0 && index <= 6) || index == 15 || index == 16 || (index >= 18 && index <= 21);
}

int NextSquare(int index) { return index + 1 >= kSquares ? kOrigin : index + 1; }

int SquareAfter(int index, int steps) { return (index + steps) % kSquares; }

std::string_view HopAnimation(int from, int to) {
  if (IsOnCorner(to)) return "change";
  return IsOnOrigin(from) ? "go" : "up";
}

std::vector<const EventData*> DrawableEvents(const std::vector<EventData>& events, int coins) {
  std::vector<const EventData*> drawable;
  for (const EventData& event : events) {
    // A loss of 500 against 300 coins gives -200 and drops the event; against 500 it gives 0 and
    // the event stays.
    const bool ruinous =
        event.type == static_cast<int>(EventType::GoOut) &&
        std::ranges::any_of(event.rewardGroups, [coins](const RewardGroupData& group) {
          return group.quality == static_cast<int>(RewardGroupQuality::Worst) &&
                 std::ranges::any_of(group.rewards, [coins](const RewardData& reward) {
                   return reward.type == static_cast<int>(RewardType::coin) &&
                          reward.value + coins < 0;
                 });
        });
    // The pointers lead into `events`, which must stay unchanged while they are used.
    if (!ruinous) drawable.push_back(&event);
  }
  return drawable;
}

int SpinFrames(int section) {
  const float angle = kSectionAngles[section];
  // Up to the limit and back when it lies below 0, then two whole swings.
  const float distance = (angle >= 0 ? angle : 2 * kSwingLimit - angle) + 8 * kSwingLimit;
  // Section 0 rests at 90: (90 + 800) / 5 + 30 = 208 frames. Section 3 rests at -18: (218 + 800) /
  // 5 is cut to 203, + 30 = 233.
  return static_cast<int>(distance / kDegreesPerFrame) + kLastFrames;
}

float SpinStep(int frame, int frames, float step) {
  const int left = frames - (frame + 1);
  // In a spin of 208, frame 148 has 59 left and still takes the whole step; the steps then shrink
  // evenly to 0 at frame 207.
  return left >= 60 ? step : static_cast<float>(left) / 59 * step;
}

std::optional<int> ForcedEntry(std::string_view typed, int count) {
  const std::optional<int> entry = TryParseInt(Trim(typed));
  if (!entry || count < 1) return std::nullopt;
  return std::clamp(*entry - 1, 0, count - 1);
}

}  // namespace doorstep::chess
