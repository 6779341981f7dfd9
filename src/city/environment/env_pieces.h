// What the districts' dressing does with a piece of the scene.
#pragma once

#include "platform/scene/object.h"

namespace doorstep::env_pieces {

// Far out of the view; a shown piece sits where its parent put it.
inline constexpr Vec2 kParked{10000, 10000};

inline void ShowOrPark(const Ref<Object>& piece, bool shown) {
  if (piece) piece->SetLocalPosition(shown ? Vec2{0, 0} : kParked);
}

inline void Activate(const Ref<Object>& piece, bool active) {
  if (piece) piece->SetActive(active);
}

}  // namespace doorstep::env_pieces
