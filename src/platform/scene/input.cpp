/*
 * Queues input as it is fed and lets it out one frame at a time. The Feed methods only append;
 * BeginFrame clears what belonged to the last frame and applies events in order until one fills
 * the frame. The queries read the resulting per-run state, so their answers hold still until the
 * next BeginFrame.
 */
#include "platform/scene/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

struct Event {
  enum Kind { kMove, kPress, kRelease, kCancel, kWheel, kKey, kKeyUp, kText, kComposition };

  Kind kind;
  Vec2 position{0};
  float notches = 0;
  Key key{};
  std::string text;
};

// The pointer's position, held, held_keys and composition last until an event changes them; down,
// up, cancelled, wheel, keys and typed are reset for each frame.
struct State {
  // Returns whether the frame is full: what follows a press, a release or a key waits its turn.
  bool Apply(const Event& event) {
    switch (event.kind) {
      case Event::kMove:
        position = event.position;
        return false;
      case Event::kPress:
        // Moving both makes the delta zero in the frame of a press, so a finger landing far from
        // its last place is no drag.
        previous = position = event.position;
        // A second press while held is not a new one: down stays false, yet the frame still ends.
        down = !std::exchange(held, true);
        return true;
      case Event::kRelease:
        position = event.position;
        // A release with nothing held reports no up and does not end the frame.
        return up = std::exchange(held, false);
      case Event::kCancel:
        // Cleared even if no pointer is held, so that a key whose release never arrives does not
        // stay down.
        held_keys.clear();
        return cancelled = up = std::exchange(held, false);
      case Event::kWheel:
        wheel += event.notches;
        return false;
      case Event::kKey:
        keys.push_back(event.key);
        // A repeated key counts as down again, but is held only once.
        if (std::ranges::count(held_keys, event.key) == 0) held_keys.push_back(event.key);
        return true;
      case Event::kKeyUp:
        std::erase(held_keys, event.key);
        return false;
      case Event::kText:
        typed += event.text;
        // Finished text takes the place of what was being composed.
        composition.clear();
        return false;
      case Event::kComposition:
        composition = event.text;
        return false;
    }
    return false;
  }

  std::deque<Event> queue;
  Vec2 position{0};
  Vec2 previous{0};
  bool down = false;
  bool held = false;
  bool up = false;
  bool cancelled = false;
  float wheel = 0;
  std::vector<Key> keys;
  std::vector<Key> held_keys;
  std::string typed;
  std::string composition;
};

void Feed(Event event) { PerRun<State>().queue.push_back(std::move(event)); }

}  // namespace

Vec2 Input::PointerPosition() { return PerRun<State>().position; }
Vec2 Input::PointerDelta() { return PointerPosition() - PerRun<State>().previous; }
bool Input::PointerDown() { return PerRun<State>().down; }
bool Input::PointerHeld() { return PerRun<State>().held; }
bool Input::PointerUp() { return PerRun<State>().up; }
bool Input::PointerCancelled() { return PerRun<State>().cancelled; }
float Input::Wheel() { return PerRun<State>().wheel; }
bool Input::KeyDown(Key key) { return std::ranges::count(KeysDown(), key) > 0; }
bool Input::KeyHeld(Key key) { return std::ranges::count(PerRun<State>().held_keys, key) > 0; }
std::span<const Key> Input::KeysDown() { return PerRun<State>().keys; }
const std::string& Input::TypedText() { return PerRun<State>().typed; }
const std::string& Input::Composition() { return PerRun<State>().composition; }

void Input::FeedMove(Vec2 position) { Feed({Event::kMove, position}); }
void Input::FeedPress(Vec2 position) { Feed({Event::kPress, position}); }
void Input::FeedRelease(Vec2 position) { Feed({Event::kRelease, position}); }
void Input::FeedCancel() { Feed({Event::kCancel}); }
void Input::FeedWheel(float notches) { Feed({.kind = Event::kWheel, .notches = notches}); }
void Input::FeedKey(Key key) { Feed({.kind = Event::kKey, .key = key}); }
void Input::FeedKeyUp(Key key) { Feed({.kind = Event::kKeyUp, .key = key}); }
void Input::FeedText(std::string text) { Feed({.kind = Event::kText, .text = std::move(text)}); }
void Input::FeedComposition(std::string text) {
  Feed({.kind = Event::kComposition, .text = std::move(text)});
}

void Input::BeginFrame() {
  State& state = PerRun<State>();
  // Taken before the events, so the delta spans all of the frame's moves: from x 10 by way of 12
  // to 15 gives 5.
  state.previous = state.position;
  state.down = state.up = state.cancelled = false;
  state.wheel = 0;
  state.keys.clear();
  state.typed.clear();
  // The event that fills the frame is popped too, before the loop tests full. With a move, a press
  // and a release queued, this frame takes the first two and the next frame the release.
  for (bool full = false; !full && !state.queue.empty(); state.queue.pop_front()) {
    full = state.Apply(state.queue.front());
  }
}

}  // namespace doorstep
