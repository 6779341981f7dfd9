// The names of the whole-game archive's members that more than one place reads or writes, spelt as
// the first builds wrote them. Every other member is named once, in its row (game_data.cpp).
#pragma once

namespace doorstep::ArchiveKeys {

inline constexpr char DataLastUploadTimeKey[] = "LastUploadTime";

// The maps' members: the prefix, then the id in decimal.
inline constexpr char RechargeCloseClockKey[] = "RechargeCloseClock";
inline constexpr char RechargeLockKey[] = "RechargeLock";
inline constexpr char RenterStarKey[] = "RenterStar";
inline constexpr char SceneObjFindFlagKey[] = "SceneObjFindFlag";
inline constexpr char MissionItemProgressKey[] = "AMissionItemP";

}  // namespace doorstep::ArchiveKeys
