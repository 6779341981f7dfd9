/*
 * Looks up the figure's furniture row, takes career and look from its icon, falls back on the
 * row's own parameter for the career, then reads the career's name from the profession table.
 */
#include "decoration/missions/mission_client.h"

#include "config/po_repository_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "tables/building_system_furniture.h"
#include "tables/profession.h"
#include "ui/base/tr.h"

namespace doorstep {

MissionClient MissionClientOf(int client_furniture_id) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(client_furniture_id);
  if (!row) {
    LogError("BuildingSystemFurniture表里找不到id为 {0} 的一行，请检查", client_furniture_id);
    // An empty client has career 0, so it tests false and callers can tell the failure.
    return {};
  }
  const auto [career, skin] =
      PoRepositoryManager::Instance().GetProfessionIdByBodyIcon(row.FurnitureIcon());
  MissionClient client{.career = career, .skin = skin};
  // A figure drawn for the house names its career in CustomParam, in its first look.
  if (client.career == 0) client.career = TryParseInt(row.CustomParam()).value_or(0);
  // Without a profession row the name stays empty, yet a client with a nonzero career still tests
  // true.
  if (const ProfessionRow profession = ProfessionReps().GetByPK(client.career)) {
    client.name = Tr(profession.Name());
  }
  return client;
}

}  // namespace doorstep
