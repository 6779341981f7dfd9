// The editor's small pieces: a drop-down over one of the map's kinds, and the rows of a reward
// group and of a reward, each made from its model in the editor's template.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/board/board_map.h"
#include "platform/base/ref.h"
#include "platform/scene/object.h"

namespace doorstep {

class Dropdown;
class InputField;

namespace chess {

// The member names of the map's kinds, in value order: an option's place is its value.
extern const std::vector<std::string> kGridTypeNames;
extern const std::vector<std::string> kEventTypeNames;
extern const std::vector<std::string> kMiniGameTypeNames;
extern const std::vector<std::string> kQualityNames;
extern const std::vector<std::string> kRewardTypeNames;

// A field's text as a whole number: none when it is not one. An empty text counts as `empty`,
// when that is given.
std::optional<int> FieldInt(std::string_view text, std::optional<int> empty = std::nullopt);
// The same for a decimal number.
std::optional<float> FieldFloat(std::string_view text, std::optional<float> empty = std::nullopt);

}  // namespace chess

// The first drop-down under the object, over the names of a kind; its option's place is the value.
class EnumFieldInfo : public Tracked {
 public:
  EnumFieldInfo(const Object& object, const std::vector<std::string>& names,
                std::function<void(int)> on_value_changed = {});
  EnumFieldInfo(const EnumFieldInfo&) = delete;

  int GetValue() const;
  // Quietly: a value that the editor set is no change of the player's.
  void SetValue(int v);

 private:
  Ref<Dropdown> dropdown_;
  std::function<void(int)> on_value_changed_;
  bool quiet_ = false;
};

// Raised when a save meets a field that does not hold a number: what the field is, in the
// player's words.
struct FieldError {
  std::string what;
};

// One reward of a group: its kind and its value field.
class RewardItem : public Tracked {
 public:
  RewardItem(const chess::RewardData& data, Ref<Object> object);

  // Throws FieldError when the value is not a whole number.
  chess::RewardData GetData() const;
  Ref<Object> Trans;

 private:
  EnumFieldInfo type_;
  Ref<InputField> input_field_;
};

// One reward group: its quality, where its template has one, and its rewards, which "Add" and
// "Delete" lengthen and shorten at the end.
class RewardGroupItem : public Tracked {
 public:
  RewardGroupItem(const chess::RewardGroupData& data, Ref<Object> object,
                  const Object& reward_model);

  RewardItem& CreateRewardItem(const chess::RewardData& data);
  chess::RewardGroupData GetData() const;
  Ref<Object> Trans;

 private:
  const Object* reward_model_;
  Ref<Object> parent_;
  std::optional<EnumFieldInfo> quality_;
  std::vector<std::unique_ptr<RewardItem>> reward_items_;
};

}  // namespace doorstep
