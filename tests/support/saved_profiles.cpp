/*
 * Makes saved games for tests and turns them into text and back. SaveMiddleDistrict changes the
 * running district through the room and renter managers, while PrefsToText and PrefsFromText
 * convert between a table and its lines, the second skipping empty lines and those that begin with
 * '#'. The rest finds and reads files on disk.
 */
#include "support/saved_profiles.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/strings.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "shell/boot/command_line.h"
#include "tables/furniture.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

// Raises each piece one level at a time; `id` takes what each upgrade returns, since the next
// lookup starts from it.
void Furnish(RoomInfo& room) {
  for (int id : room.FurnitureIDs()) {
    const auto type = static_cast<FurnitureType>(FurnitureReps().GetByPK(id).FurnitureType());
    while (room.GetFurnitureNextLevelID(type, id) > 0) id = room.UpgradeFurniture(type, id);
  }
}

std::string ValueText(const PrefValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    // PrefsFromText splits at line ends, so such a text would come back as two broken entries.
    if (text->find('\n') != std::string::npos)
      throw std::invalid_argument("a text holds a line end");
    return "\"" + *text + "\"";
  }
  if (const float* real = std::get_if<float>(&value)) {
    std::string written = fmt::format("{}", *real);
    // A whole number written as "3" becomes "3.0"; "3.5" and "1e+20" stay as they are.
    if (written.find_first_of(".e") == std::string::npos) written += ".0";
    return written;
  }
  return fmt::format("{}", std::get<int>(value));
}

}  // namespace

void SaveMiddleDistrict() {
  const int scene = GameDataManager::CurrentSceneID();
  const int first_zone = CommonSceneData::GetSceneOpenedZoneIdBySceneId(scene);
  // The min keeps a scene that is at its last zone there.
  CommonSceneData::SaveSceneOpenedZoneId(
      scene, std::min(first_zone + 1, CommonSceneData::GetMaxZoneIdForScene(scene)));
  std::vector<int> careers;
  for (const ProfessionRow career : ProfessionReps()) {
    if (career.SceneRestrict() == scene) careers.push_back(career.Id());
  }

  size_t count = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (room->belong_zone_id != first_zone) continue;
    RoomManager::Instance()->FastFinishBuilding(room->RoomID());
    // Rooms 0, 2, 4 and so on of the zone go further. `count` has already moved on when the career
    // is picked, so with 5 careers those rooms get careers 1, 3 and 0.
    if (count++ % 2) continue;
    Furnish(*room);
    for (int place = 0; place < room->max_renter_num; ++place) {
      const RenterRecruitInfo candidate(careers[count % careers.size()], room->RoomID());
      RenterManager::GenOneRenter(room->RoomID(), candidate, place);
    }
  }
}

std::string PrefsToText(const PrefTable& values) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : values) lines.push_back(key + "=" + ValueText(value));
  std::ranges::sort(lines);
  return Join(lines, "\n") + "\n";
}

std::vector<std::pair<std::string, PrefValue>> PrefsFromText(const std::string& text) {
  std::vector<std::pair<std::string, PrefValue>> prefs;
  for (const std::string& line : Split(text, '\n')) {
    if (!line.empty() && !line.starts_with('#')) prefs.push_back(ParsePref(line));
  }
  return prefs;
}

std::filesystem::path MidGameSavePath() { return FixturePath("midgame.prefs"); }

std::filesystem::path FixturePath(std::string_view name) {
  return std::filesystem::path(DOORSTEP_FIXTURES) / name;
}

PrefTable ReadSavedPrefs(const std::filesystem::path& profile) {
  return PrefsFile(profile / "prefs.db").ReadAll();
}

}  // namespace doorstep
