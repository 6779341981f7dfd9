#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "decoration/tag_tool/one_furniture_data.h"

namespace doorstep {

// The developers' tag tool's records: the furniture table's types and tags, overridden by the
// sheet FurnitureInfo.xlsx in the data folder, where the tool keeps its work. Only the tool reads
// or writes the sheet; the game reads the table.
//
// The sheet's worksheet "FurnitureInfo" has no header: one row per record, in ascending id, with
// the id (a number), the type id (a number, never 0) and the tags as "[3,12]" (a text).
class FurniturePropertyDataMgr {
 public:
  explicit FurniturePropertyDataMgr(const std::filesystem::path& data_folder);

  // Makes an empty sheet when there is none; then the table, then the sheet. False when the sheet
  // could not be made or read, or one of its rows is damaged: what was read is kept.
  bool InitData();
  void InitFromBuildingSystemFurniture();
  bool ReadFromTmpExcel();

  // Made, with no type or tags, when the furniture has none yet.
  OneFurnitureData& GetFurnitureData(int furniture_id);
  void SetDirty() { dirty_ = true; }
  bool IsDirty() const { return dirty_; }
  // Writes the records read from the sheet or edited that have a type, when anything changed.
  // False when the sheet could not be written.
  bool SaveToTmpExcel();
  // Tag id to the furniture that carry it, in ascending id.
  std::map<int, std::vector<int>> GetTagUseDetailInfo() const;

  const std::filesystem::path& FilePath() const { return file_path_; }
  const std::map<int, OneFurnitureData>& FurnitureDataDic() const { return furniture_data_dic_; }

 private:
  std::map<int, OneFurnitureData> furniture_data_dic_;
  std::filesystem::path file_path_;
  bool dirty_ = false;
};

}  // namespace doorstep
