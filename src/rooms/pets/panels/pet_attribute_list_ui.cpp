/*
 * Turns pet traits into a row of coloured, translated tags. SetRenterPetInfo gathers a pet's
 * traits without repeats and passes them to RefreshPetAttributeList, which can also be called
 * directly with a ready list. That method asks the room about each trait, takes tags by position
 * from TagAt and hides the ones left over. The tags stay in the list between refreshes until
 * ClearData destroys them.
 */
#include "rooms/pets/panels/pet_attribute_list_ui.h"

#include <array>

#include "characters/pet/pet_rules.h"
#include "rooms/room_info.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// Indexed by the numeric value of EPetAttribute, so the order here must follow the enum. The 18
// keys serve values 0 to 17; a new trait needs its key at its own position.
constexpr std::array<std::string_view, 18> kAttributeKeys{
    "Pet_Attribute_Quiet",         "Pet_Attribute_Shy",      "Pet_Attribute_SelfHigh",
    "Pet_Attribute_BigEater",      "Pet_Attribute_Parkour",  "Pet_Attribute_Middle",
    "Pet_Attribute_Clingy",        "Pet_Attribute_Beauty",   "Pet_Attribute_Sportsman",
    "Pet_Attribute_Bite",          "Pet_Attribute_Destroy",  "Pet_Attribute_Curious",
    "Pet_Attribute_Relatives",     "Pet_Attribute_Agile",    "Pet_Attribute_AfraidHeat",
    "Pet_Attribute_SkinSensitive", "Pet_Attribute_LongHair", "Pet_Attribute_Lively"};

constexpr Color kMatchColor = Color::Rgb(0x50BF44), kNoMatchColor = Color::Rgb(0xBFBFBC),
                kCanBuyColor = Color::Rgb(0x00AA19), kHaveColor = Color::Rgb(0xEB7800),
                kUnlockColor = Color::Rgb(0x746D65);

Color ColorOf(TagState state) {
  switch (state) {
    case TagState::Match:
      return kMatchColor;
    case TagState::CanBuy:
      return kCanBuyColor;
    case TagState::Have:
      return kHaveColor;
    // Despite its name, the shop passes Unlock for pieces that the prosperity level still keeps
    // locked, hence the dull colour.
    case TagState::Unlock:
      return kUnlockColor;
    default:
      return kNoMatchColor;
  }
}

template <class List>
std::vector<EPetAttribute> ToList(const List& list) {
  return {list.begin(), list.end()};
}

}  // namespace

std::string_view PetAttributeKey(EPetAttribute attribute) {
  // A negative value turns into a huge index here, so the one bounds check catches it as well.
  const auto index = static_cast<size_t>(attribute);
  return index < kAttributeKeys.size() ? kAttributeKeys[index] : "";
}

void PetAttributeTagItem::Init(TagState state, EPetAttribute attribute) {
  RefreshTagState(state);
  key_ = PetAttributeKey(attribute);
  attribute_text_->SetContent(key_.empty() ? "" : Tr(key_));
}

void PetAttributeTagItem::RefreshScaleAttribute(TagState state, EScaleType scale) {
  RefreshTagState(state);
  key_ = scale == EScaleType::Middle ? "Pet_Attribute_Middle" : "";
  attribute_text_->SetContent(key_.empty() ? "" : Tr(key_));
}

void PetAttributeTagItem::RefreshTagState(TagState state) {
  state_ = state;
  tag_bg_->SetColor(ColorOf(state));
}

// Destroys the tag objects as well as forgetting the gathered traits, so the next refresh builds
// its tags anew.
void PetAttributeListUI::ClearData() {
  attribute_list_.clear();
  for (const Ref<PetAttributeTagItem>& tag : pet_attribute_tag_items_list_) {
    if (tag) tag->DestroyObject();
  }
  pet_attribute_tag_items_list_.clear();
}

void PetAttributeListUI::SetRenterPetInfo(PetRow pet, Ref<RoomInfo> room, bool is_contract,
                                          bool is_delete_renter) {
  // Outside a contract each call starts from nothing. Within one, traits add up: a pet with Quiet
  // and Shy, then one with Shy and Bite, leave three tags. With is_delete_renter the gathering
  // starts again from the pet passed in.
  if (!is_contract || is_delete_renter) ClearData();
  // With no pet, a contract's row stays as it was, while any other row has just been emptied.
  if (!pet) return;
  for (const EPetAttribute attribute : pet.PetAttribute()) {
    if (!Lists(attribute_list_, attribute)) attribute_list_.push_back(attribute);
  }
  // The whole gathered list is matched again, using the size of the latest pet and the room given
  // with it.
  RefreshPetAttributeList(attribute_list_, pet.PetScale(), room, false);
}

// Reuses the tag at this position or appends a single new one. The index may therefore be at most
// the present count, which holds because the caller counts up from 0.
Ref<PetAttributeTagItem> PetAttributeListUI::TagAt(size_t index) {
  if (index < pet_attribute_tag_items_list_.size()) {
    pet_attribute_tag_items_list_[index]->SetActive(true);
    return pet_attribute_tag_items_list_[index];
  }
  const Ref<Object> made = pet_attribute_tag_item_->Instantiate(ObjectRef());
  made->SetLocalScale(1);
  pet_attribute_tag_items_list_.push_back(made->Get<PetAttributeTagItem>());
  return pet_attribute_tag_items_list_.back();
}

void PetAttributeListUI::RefreshPetAttributeList(const std::vector<EPetAttribute>& list,
                                                 EScaleType scale, Ref<RoomInfo> room,
                                                 bool is_furniture) {
  size_t used = 0;
  for (const EPetAttribute attribute : list) {
    // Without a room nothing matches. The size counts only when a pet looks for furniture; HasPet
    // is asked by trait alone.
    const bool matched =
        room && (is_furniture ? room->HasPet(attribute) : room->HasPetFurniture(attribute, scale));
    TagAt(used++)->Init(matched ? TagState::Match : TagState::NoMatch, attribute);
  }
  if (scale == EScaleType::Big) TagAt(used++)->RefreshScaleAttribute(TagState::NoMatch, scale);
  // After a row of five, a list of three uses tags 0 to 2 and hides 3 and 4, which a longer list
  // can show again.
  for (size_t i = used; i < pet_attribute_tag_items_list_.size(); ++i)
    pet_attribute_tag_items_list_[i]->SetActive(false);
}

REGISTER_COMPONENT(PetAttributeTagItem);
REGISTER_COMPONENT(PetAttributeListUI);

}  // namespace doorstep
