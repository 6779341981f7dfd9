#pragma once

#include <filesystem>

// A news list that is off. The tests' servers keep it where an upload would stand in front of the
// shipped list, so that no start of theirs is greeted by the activity entrance, as they keep a
// calendar of their own: tests/support/own_server.cpp, tests/journeys/journey_main.cpp.
namespace doorstep {

inline constexpr char kQuietNewsList[] = R"({"IsOn": false, "NewsFolderNames": []})";

// Has the game's own server of that profile serve the shipped news, in place of the quiet list.
void ServeTheShippedNews(const std::filesystem::path& profile);

}  // namespace doorstep
