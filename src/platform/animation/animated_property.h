#pragma once

#include <functional>
#include <string_view>

namespace doorstep {

class Object;

// Does nothing once its object is gone.
using PropertySetter = std::function<void(float)>;

// The way to set one number of an object, by the name that clips and templates give it:
//
//   x, y, rotate, scale, scale-x, scale-y    the local transform
//   active                                   switches the object on from 0.5 up
//   anchored-x, anchored-y, width, height    its rect transform
//   red, green, blue, alpha                  its image, text, sprite or skeleton
//   fill                                     its image
//
// On a canvas, alpha fades the object's children too, through a canvas group that is added if need
// be. An unknown property, or one that the object cannot have, is a fault and gives null.
PropertySetter BindProperty(Object& object, std::string_view name);

}  // namespace doorstep
