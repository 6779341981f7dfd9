#pragma once

#include <chrono>
#include <string_view>

// The names that the game and its server must agree on. docs/server.md describes each endpoint.
namespace doorstep::protocol {

inline constexpr char kModeHeader[] = "x-p-mode";
inline constexpr char kMode[] = "bs1";
inline constexpr char kFormType[] = "application/x-www-form-urlencoded;charset=utf-8";

// The server tells UTC; the game's calendar runs this far ahead, so its days turn at 16:00 UTC.
inline constexpr std::chrono::hours kGameTimeZone{8};

inline constexpr std::string_view kLogin = "/game/login/login";
inline constexpr std::string_view kVersionCheck = "/game/login/check";
inline constexpr std::string_view kAccountCheck = "/game/login/checkaccount";
inline constexpr std::string_view kGetTime = "/game/login/getTime";
inline constexpr std::string_view kArchiveSave = "/game/archive/save";
inline constexpr std::string_view kArchiveLoad = "/game/archive/load";
inline constexpr std::string_view kDataSave = "/game/data/save";
inline constexpr std::string_view kDataLoad = "/game/data/load";
inline constexpr std::string_view kTransferCode = "/game/transfer/code";
inline constexpr std::string_view kTransferProve = "/game/transfer/prove";
inline constexpr std::string_view kConfigLoad = "/config/load";
inline constexpr std::string_view kCodeCheck = "/code/check";
inline constexpr std::string_view kCodeReceive = "/code/receive";
inline constexpr std::string_view kIdConfig = "/idverify/getConfig";
inline constexpr std::string_view kIdLogin = "/idverify/login";
inline constexpr std::string_view kIdLogout = "/idverify/logout";
inline constexpr std::string_view kIdCheck = "/idverify/check";
inline constexpr std::string_view kIdNewCheck = "/idverify/newCheck";
inline constexpr std::string_view kIdData = "/idverify/getIdVerifyData";

// Content files are fetched by plain GET from below this path.
inline constexpr std::string_view kContentRoot = "/content/";

// The activities' files lie in one folder below the content root, another in the debug mode; the
// server writes the calendar of activities afresh at each request.
inline constexpr std::string_view kActivityFolder = "Activity_Chinese/";
inline constexpr std::string_view kActivityTestFolder = "Activity_Test/";
inline constexpr std::string_view kScheduleFile = "schedule.json";
inline constexpr std::string_view kUpActivityFile = "upActivity.json";

// The festivals' skins in the game's compiled content, one file each, named for its festival. The
// calendar may name only festivals that have one.
inline constexpr std::string_view kFestivalSkins = "Configs/ChessFestivalArtConfigs";

}  // namespace doorstep::protocol
