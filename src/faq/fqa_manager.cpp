/*
 * Builds the help topics from a JSON list and groups the question rows by topic type, then answers
 * lookups with copies.
 */
#include "faq/fqa_manager.h"

#include "config/po_repository_manager.h"
#include "core/vals.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

namespace doorstep {
namespace {

// A bad entry is listed with what could be read of it.
FQADirItems ReadTopic(const Json& json) {
  // The fields are read in order, and the first failure ends the reading: a bad name key keeps the
  // type but leaves the icon empty.
  FQADirItems topic;
  try {
    topic.type = static_cast<FQADirectoryType>(json["type"].AsInt());
    topic.name_key = json["namekey"].AsString();
    topic.icon_path = json["iconpath"].AsString();
  } catch (const JsonError& error) {
    LogError("[] ParseDateFromJson : {}", error.what());
  }
  return topic;
}

}  // namespace

void FQAManager::InitData() {
  // Clearing both first lets InitData run again without doubling entries; a list that cannot be
  // parsed leaves both empty.
  fqa_dir_list_.clear();
  fqa_details_list_.clear();
  const auto topics = Json::TryParse(PoRepositoryManager::Instance().GetFQADiretoryList());
  if (!topics || !topics->IsArray()) return;
  // On one channel the account topic is left out of the list, though its questions are still
  // grouped below.
  const bool has_accounts = Vals::Instance().cur_android_channel_type != AndroidChannelType::douyin;
  for (const Json& json : topics->Items()) {
    const FQADirItems topic = ReadTopic(json);
    if (has_accounts || topic.type != FQADirectoryType::AccountRelated) {
      fqa_dir_list_.push_back(topic);
    }
  }
  for (FQARow row : FQAReps()) fqa_details_list_[row.FQAType()].push_back(row);
}

FQADirItems FQAManager::GetFQAItem(int index) const {
  if (index < 0 || index >= GetFQACount()) return {FQADirectoryType::Max};
  return fqa_dir_list_[index];
}

FQADirItems FQAManager::GetFQADirItemsByType(FQADirectoryType type) const {
  // Searching from the back makes the last of several topics with the same type win.
  const auto last_first = fqa_dir_list_ | std::views::reverse;
  const auto found = std::ranges::find(last_first, type, &FQADirItems::type);
  return found == last_first.end() ? FQADirItems() : *found;
}

std::vector<FQARow> FQAManager::GetFQADetailsListByType(FQADirectoryType type) const {
  const auto found = fqa_details_list_.find(type);
  return found == fqa_details_list_.end() ? std::vector<FQARow>() : found->second;
}

}  // namespace doorstep
