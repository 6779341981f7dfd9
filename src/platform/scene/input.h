#pragma once

#include <span>
#include <string>

#include "platform/base/math.h"

namespace doorstep {

// Escape is the back key.
enum class Key {
  kEscape,
  kEnter,
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kTab,
  kPaste,
  // Letters that tools read as keys; typing reaches a text field as text all the same.
  kA,
  kD
};

// What the player did for this frame. The mouse is the first finger and the wheel is the pinch.
// Positions are screen pixels from the bottom left.
class Input {
 public:
  // How far a press on something in the world may move, in pixels, and still tap it.
  static constexpr float kWorldTapSlack = 20;

  static Vec2 PointerPosition();
  static Vec2 PointerDelta();
  static bool PointerDown();  // Went down this frame.
  static bool PointerHeld();
  static bool PointerUp();  // Came up this frame.
  // Whether this frame's release was forced, by a loss of focus or a scene load: it is no click.
  static bool PointerCancelled();
  // Notches this frame; away from the player is positive.
  static float Wheel();
  static bool KeyDown(Key key);
  // Down now, whether it went down this frame or earlier; until its release is fed.
  static bool KeyHeld(Key key);
  static std::span<const Key> KeysDown();
  static const std::string& TypedText();
  // What the input method is still composing.
  static const std::string& Composition();

  // The window or a play script feeds these. They take effect in order from the next frame on; a
  // press and a release never share a frame.
  static void FeedMove(Vec2 position);
  static void FeedPress(Vec2 position);
  static void FeedRelease(Vec2 position);
  static void FeedCancel();
  static void FeedWheel(float notches);
  static void FeedKey(Key key);
  static void FeedKeyUp(Key key);
  static void FeedText(std::string text);
  static void FeedComposition(std::string text);

  static void BeginFrame();
};

}  // namespace doorstep
