#pragma once

namespace doorstep {

class Object;

namespace ExpandMethod {

// Greys out or restores an object's picture or text; a grey text loses its outline.
void SetGrey(Object& object, bool grey, bool include_children = false);

}  // namespace ExpandMethod
}  // namespace doorstep
