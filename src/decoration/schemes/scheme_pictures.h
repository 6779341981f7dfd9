#pragma once

#include <optional>

#include "platform/render/sprite.h"

namespace doorstep {

// A small picture of each room scheme's layout for its slot, taken while the layout stands in the
// house and kept in the profile. A picture is named after the layout it shows, so a layout that
// changed since, here or by a cloud copy, shows no picture rather than a wrong one.
namespace SchemePictures {

// Draws the room as it stands as the picture of the slot, if the slot is in use and its layout
// stands whole in the house.
void Take(int landlord_id, int scheme_idx);
// The picture of the slot's saved layout, if one was taken of it.
std::optional<Sprite> Of(int landlord_id, int scheme_idx);

}  // namespace SchemePictures
}  // namespace doorstep
