// Dressing a panel as it is shown: its labels take the language's font, and its buttons spring when
// pressed. Part of the game's helpers (LC_Helper), kept in the kit, which dresses its own pieces.
#pragma once

#include "platform/scene/component.h"

namespace doorstep {

class Object;

// Marks a label that keeps its own font when LC_Helper::SetFont dresses a panel.
class LanguageUseDefaultFont : public Component {};

namespace LC_Helper {

// Both reach everything under the object, active or not. A label with no font of its own uses the
// language's, and follows when that changes.
void SetFont(const Object& object);
void SetButton(const Object& object);

}  // namespace LC_Helper
}  // namespace doorstep
