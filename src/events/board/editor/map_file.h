// The board editor's files: a map written in the form that the game reads, a map read back for
// editing, and the maps' folder, which no name typed in the editor can leave.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/board/board_map.h"

namespace doorstep::chess {

// One line and a line break: grids, events, miniGames and coinCoefficient, each record's members
// in the game's order. No events or no mini-games are written as null.
std::string MapJsonText(const MapData& map);

// A map to edit: as the game's reader has it, unfiltered, and refused in words (FormatError) when
// an event has no groups or a kind is one the editor cannot show.
MapData ReadEditorMap(std::string_view text);

// The file that a typed name stands for in the folder: its last part after "/" (or "\"), with
// ".json" added when it has none; none for a name that is empty, hidden or a step up.
std::optional<std::filesystem::path> MapFileIn(const std::filesystem::path& folder,
                                               std::string_view name);
// The maps directly in the folder (no links, no folders), by name.
std::vector<std::string> ListMapFiles(const std::filesystem::path& folder);

}  // namespace doorstep::chess
