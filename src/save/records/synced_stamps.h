// For each keyed record, the stamp of the version that the server is known to hold. The table lasts
// for one sign-in, and the archive carries it from one device to another.
#pragma once

#include <optional>
#include <string>

namespace doorstep {
class Json;
}

namespace doorstep::GameDataManager {

inline constexpr char BackpackServerSaveKey[] = "BackpackServer";
inline constexpr char Scene2ServerSaveKey[] = "Scene2ServerData";
inline constexpr char Scene3ServerSaveKey[] = "Scene3ServerData";
inline constexpr char Scene4ServerSaveKey[] = "Scene4ServerData";
std::string GetBuildingServerSaveKey(int landlord_id);
std::string GetMissionBuildingServerSaveKey(int mission_id);

// Nothing the first time an unknown key is asked for, and "none" from then on.
std::optional<std::string> GetServerSaveTime(const std::string& key);
void SetServerSaveTime(const std::string& key, std::string stamp);
// Whether the server is known to hold this version. It leaves the table alone.
bool IsServerSaveTime(const std::string& key, const std::string& stamp);
void ClearServerSaveTimes();

// The archive's stamp members.
void WriteServerSaveTime(Json& archive);
void ParseLoadJsonData(const Json& archive);

}  // namespace doorstep::GameDataManager
