/*
 * Carries a district's finished talks between the saved game and the JSON objects of the archive.
 * Going up, the stored talk of each trouble in the district is brought up to date and copied into
 * plain numbers, which are then written as JSON. Coming down, the district's talks are all cleared
 * before the records are parsed and stored one by one. Both ways start from the table of troubles,
 * so a talk whose trouble has no row is neither sent nor cleared.
 */
#include "cloud/archive/tree_hole_data.h"

#include "platform/base/log.h"
#include "save/records/archive_json.h"
#include "tables/tree_hole.h"

namespace doorstep {
namespace {

using namespace ArchiveJson;

using Info = TreeHoleManager::EndTroubleInfo;

template <typename Visit>
void ForEachTroubleOf(int scene_id, Visit visit) {
  for (const TreeHoleRow row : TreeHoleReps()) {
    if (row.Scene() == scene_id) visit(row.Id());
  }
}

}  // namespace

void TreeHoleData::FillSaveData(const Info& info) {
  TroubleId = info.trouble_id;
  TroubleState = static_cast<int>(info.trouble_state);
  ShowResultTime = info.show_result_time.ToBinary();
  EndResultIdx = info.end_result_idx;
  RenterExpState = info.renter_exp_state ? 1 : 0;
}

Json TreeHoleData::WriteData() const {
  return Json::Object({{"TroubleId", TroubleId},
                       {"TroubleState", TroubleState},
                       {"ShowResultTime", ShowResultTime},
                       {"EndResultIdx", EndResultIdx},
                       {"RenterExpState", RenterExpState}});
}

// ShowResultTime and RenterExpState may be absent and then count as 0; the other three are
// required. The first fault ends the reading, so the fields after it keep what they had before the
// call.
void TreeHoleData::ParseGameData(const Json& json) {
  try {
    TroubleId = ReadInt(Required(json, "TroubleId"), "TroubleId");
    TroubleState = ReadInt(Required(json, "TroubleState"), "TroubleState");
    const Json* shown = json.Find("ShowResultTime");
    if (shown && !shown->IsInteger()) throw JsonError("ShowResultTime is not an integer");
    ShowResultTime = shown ? shown->AsInt64() : 0;
    EndResultIdx = ReadInt(Required(json, "EndResultIdx"), "EndResultIdx");
    const Json* exp = json.Find("RenterExpState");
    RenterExpState = exp ? ReadInt(*exp, "RenterExpState") : 0;
  } catch (const std::exception& error) {
    LogError("treehole data ParseGameData : {}", error.what());
  }
}

void TreeHoleData::ApplyServerGameData() const {
  Info info;
  info.trouble_id = TroubleId;
  // The word enum is needed: inside this struct the member TroubleState hides the type of the same
  // name.
  info.trouble_state = static_cast<enum TroubleState>(TroubleState);
  info.show_result_time = DateTime::FromBinary(ShowResultTime);
  info.end_result_idx = EndResultIdx;
  info.renter_exp_state = RenterExpState == 1;
  info.SaveConsultInfo();
}

// The saved game and the district's manager hold the same talks: the manager stores each change at
// once.
std::vector<TreeHoleData> TreeHoleData::FillScene(int scene_id) {
  std::vector<TreeHoleData> records;
  ForEachTroubleOf(scene_id, [&](int trouble_id) {
    Info info;
    info.trouble_id = trouble_id;
    // A trouble without a finished talk adds no record.
    if (!info.GetTroubleEndConsultInfo()) return;
    // Must come before the copy, or the record would carry the state from before the move.
    info.CheckTroubleState();
    records.emplace_back().FillSaveData(info);
  });
  return records;
}

void TreeHoleData::ApplyScene(int scene_id, const std::vector<Json>& records) {
  ForEachTroubleOf(scene_id, [](int trouble_id) {
    Info info;
    info.trouble_id = trouble_id;
    info.Clear();
  });
  for (const Json& item : records) {
    TreeHoleData record;
    // A fault is caught inside the call, so one damaged record does not keep those after it from
    // being stored.
    record.ParseGameData(item);
    // A talk of another district would outlive that district's own clearing.
    if (TreeHoleRow row = TreeHoleReps().GetByPK(record.TroubleId);
        row && row.Scene() == scene_id) {
      record.ApplyServerGameData();
    }
  }
}

}  // namespace doorstep
