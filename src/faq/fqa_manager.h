#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/enums.h"
#include "tables/fqa.h"
#include "ui/base/singleton.h"

namespace doorstep {

// A topic of the help pages.
struct FQADirItems {
  FQADirectoryType type{};
  std::string icon_path;
  std::string name_key;
};

// The help pages' topics, and the questions under each.
class FQAManager : public SingleInstanceWithoutBehavior<FQAManager> {
 public:
  FQAManager() { InitData(); }

  void InitData();

  int GetFQACount() const { return static_cast<int>(fqa_dir_list_.size()); }
  // Outside the list, a topic of type Max.
  FQADirItems GetFQAItem(int index) const;
  FQADirItems GetFQADirItemsByType(FQADirectoryType type) const;
  std::vector<FQARow> GetFQADetailsListByType(FQADirectoryType type) const;
  FQARow GetFQADetailsByID(int id) const { return FQAReps().GetByPK(id); }

 private:
  std::vector<FQADirItems> fqa_dir_list_;
  std::map<FQADirectoryType, std::vector<FQARow>> fqa_details_list_;
};

}  // namespace doorstep
