/*
 * Switches the object's own Image and Text, whichever it has, and on request walks down the tree
 * below it.
 */
#include "ui/buttons/expand_method.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace doorstep {

void ExpandMethod::SetGrey(Object& object, bool grey, bool include_children) {
  if (const Ref<Image> image = object.Get<Image>()) image->SetGrey(grey);
  if (const Ref<Text> text = object.Get<Text>()) {
    text->SetGrey(grey);
    text->SetOutlineEnabled(!grey);
  }
  if (!include_children) return;
  // Passing true on takes the change to grandchildren and deeper.
  for (Object* child : object.ChildView()) SetGrey(*child, grey, true);
}

}  // namespace doorstep
