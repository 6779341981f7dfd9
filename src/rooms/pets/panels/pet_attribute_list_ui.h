// The traits of pets and of pet furniture as coloured tags, lit where the room has the other half.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/template.h"
#include "tables/enums.h"
#include "tables/pet.h"
#include "ui/framework/panel.h"

namespace doorstep {

class RoomInfo;

enum class TagState { Match, NoMatch, CanBuy, Have, Unlock };

// The text key of a trait; "" for one past the table.
std::string_view PetAttributeKey(EPetAttribute attribute);

// One tag. Template Prefabs/UI/PetAttributeTag.
class PetAttributeTagItem final : public UIItemBase {
 public:
  void Init(TagState state, EPetAttribute attribute);
  // The size tag: "Middle" has a text; the others none.
  void RefreshScaleAttribute(TagState state, EScaleType scale);
  void RefreshTagState(TagState state);
  TagState State() const { return state_; }
  std::string_view Key() const { return key_; }

 private:
  Child<Image> tag_bg_{this, "."};
  Child<Text> attribute_text_{this, "Text"};
  TagState state_ = TagState::NoMatch;
  std::string key_;
};

// A row of tags, reused by position; those past the list are hidden.
class PetAttributeListUI final : public UIItemBase {
 public:
  // The traits of a pet, matched with the room's pieces. A contract gathers those of every pet
  // passed in, each once, until it is cleared.
  void SetRenterPetInfo(PetRow pet, Ref<RoomInfo> room, bool is_contract, bool is_delete_renter);
  // A piece's traits are matched with the room's pets, a pet's with pieces of its size.
  void RefreshPetAttributeList(const std::vector<EPetAttribute>& list, EScaleType scale,
                               Ref<RoomInfo> room, bool is_furniture);
  void ClearData();
  const std::vector<Ref<PetAttributeTagItem>>& Tags() const {
    return pet_attribute_tag_items_list_;
  }

 private:
  Ref<PetAttributeTagItem> TagAt(size_t index);

  Value<Template> pet_attribute_tag_item_{this, "tag"};
  std::vector<Ref<PetAttributeTagItem>> pet_attribute_tag_items_list_;
  std::vector<EPetAttribute> attribute_list_;
};

}  // namespace doorstep
