/*
 * Builds the editor's form rows over scene objects and reads them back into the map's data
 * structs. A group row clones one reward row per reward under its "Rewards" object, each row fills
 * its widgets from the data it is given, and GetData walks the rows in order to build the data
 * anew. The widgets hold the edits, and nothing flows back to the data a row was built from. A
 * reward value that is no number leaves GetData as a FieldError.
 */
#include "events/board/editor/editor_fields.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/template.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace chess {

const std::vector<std::string> kGridTypeNames = {"Money", "Event", "MiniGame"};
const std::vector<std::string> kEventTypeNames = {"Shopping", "GoOut", "BossGift"};
const std::vector<std::string> kMiniGameTypeNames = {"Talking", "Camera"};
const std::vector<std::string> kQualityNames = {"Worst", "Middle", "Best"};
const std::vector<std::string> kRewardTypeNames = {"coin",     "gem",  "flower", "leaderCoin",
                                                   "leaderDB", "dice", "move",   "festivalCoin"};

// " 12 " gives 12, a blank text gives `empty`, and "-" gives none even when `empty` is set, so a
// caller can tell a blank field from a malformed one.
std::optional<int> FieldInt(std::string_view text, std::optional<int> empty) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return empty;
  return TryParseInt(trimmed);
}

std::optional<float> FieldFloat(std::string_view text, std::optional<float> empty) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return empty;
  return TryParseFloat(trimmed);
}

}  // namespace chess

EnumFieldInfo::EnumFieldInfo(const Object& object, const std::vector<std::string>& names,
                             std::function<void(int)> on_value_changed)
    : dropdown_(object.GetInChildren<Dropdown>(true)),
      on_value_changed_(std::move(on_value_changed)) {
  dropdown_->SetOptions(names);
  // Set before the listener is attached, so that building the field reports no change.
  dropdown_->SetIndex(0);
  dropdown_->OnChange(this, [this](int value) {
    if (!quiet_ && on_value_changed_) on_value_changed_(value);
  });
}

// A negative index, with no option chosen, reads as the first kind: -1 becomes 0.
int EnumFieldInfo::GetValue() const { return std::max(dropdown_->Index(), 0); }

void EnumFieldInfo::SetValue(int v) {
  quiet_ = true;
  dropdown_->SetIndex(v);
  quiet_ = false;
}

RewardItem::RewardItem(const chess::RewardData& data, Ref<Object> object)
    : Trans(std::move(object)),
      type_(*Trans->Search("Type"), chess::kRewardTypeNames),
      input_field_(Trans->Search("Value")->GetInChildren<InputField>(true)) {
  type_.SetValue(data.type);
  input_field_->SetContentQuietly(ToString(data.value));
}

chess::RewardData RewardItem::GetData() const {
  // No `empty` is passed, so a blank value is refused here just as a malformed one is.
  const std::optional<int> value = chess::FieldInt(input_field_->Content());
  if (!value) throw FieldError{Tr("ChessEditor_BadReward", input_field_->Content())};
  return {.type = type_.GetValue(), .value = *value};
}

RewardGroupItem::RewardGroupItem(const chess::RewardGroupData& data, Ref<Object> object,
                                 const Object& reward_model)
    : Trans(std::move(object)), reward_model_(&reward_model), parent_(Trans->Search("Rewards")) {
  if (const Ref<Object> quality = Trans->Search("Quality")) {
    quality_.emplace(*quality, chess::kQualityNames);
    quality_->SetValue(data.quality);
  }
  for (const chess::RewardData& reward : data.rewards) CreateRewardItem(reward);
  Trans->Search("Add")->Get<Button>()->OnClick(this, [this] { CreateRewardItem({}); });
  Trans->Search("Delete")->Get<Button>()->OnClick(this, [this] {
    if (reward_items_.empty()) return;
    // The scene object goes first, while the row that holds its reference still exists.
    reward_items_.back()->Trans->Destroy();
    reward_items_.pop_back();
  });
}

RewardItem& RewardGroupItem::CreateRewardItem(const chess::RewardData& data) {
  const Ref<Object> object = Clone(*reward_model_, parent_);
  object->SetActive(true);
  // The rows sit behind pointers, so the returned reference outlives growth of the vector, until
  // "Delete" removes that row.
  return *reward_items_.emplace_back(std::make_unique<RewardItem>(data, object));
}

chess::RewardGroupData RewardGroupItem::GetData() const {
  // A template without a quality drop-down gives quality 0, whatever the loaded data held.
  chess::RewardGroupData data{.quality = quality_ ? quality_->GetValue() : 0};
  for (const std::unique_ptr<RewardItem>& reward : reward_items_) {
    data.rewards.push_back(reward->GetData());
  }
  return data;
}

}  // namespace doorstep
