/*
 * Keeps the mini-games' fixed tables and answers lookups in them: a card by mini-game type, a
 * background by map, and the landmarks with their districts. The tables have static lifetime, so
 * the references, views and spans into them stay valid for the whole run.
 */
#include "events/board/chess_config.h"

#include <algorithm>
#include <vector>

#include "platform/base/random.h"

namespace doorstep {
namespace {

using MiniGameCard = ChessConfig::MiniGameCard;
using TalkingBG = ChessConfig::TalkingBG;
using CameraLandMark = ChessConfig::CameraLandMark;

constexpr MiniGameCard kCards[] = {
    {chess::MiniGameType::Talking, "Chess/MiniGames/Talking", "ChessMiniGame_Talking",
     "ChessMiniGame_TalkingPre"},
    {chess::MiniGameType::Camera, "Chess/MiniGames/Camera", "ChessMiniGame_Camera",
     "ChessMiniGame_CameraPre"},
};
constexpr MiniGameCard kNoCard{};

constexpr TalkingBG kTalkingBGs[] = {{1, "Chess/MiniGames/TalkPark"},
                                     {2, "Chess/MiniGames/TalkPlaza"}};

// The first district's square: its fountain, its clock tower and its bandstand.
constexpr CameraLandMark kLandMarks[] = {
    {1, 101, "LandMark_Name_101"}, {1, 102, "LandMark_Name_102"}, {1, 104, "LandMark_Name_104"}};
constexpr int kScenes[] = {1};

}  // namespace

// An unknown type gets the blank kNoCard, so ChessMiniGameUI::Open has no null to test for and
// tests the texts for being empty.
const MiniGameCard& ChessConfig::GetMiniGameCard(int type) {
  const auto card = std::ranges::find(
      kCards, type, [](const MiniGameCard& card) { return static_cast<int>(card.type); });
  return card == std::end(kCards) ? kNoCard : *card;
}

std::string_view ChessConfig::GetTalkingBG(int map_id) {
  const auto bg = std::ranges::find(kTalkingBGs, map_id, &TalkingBG::sceneID);
  return bg == std::end(kTalkingBGs) ? "" : bg->sprite;
}

std::span<const CameraLandMark> ChessConfig::CameraLandMarks() { return kLandMarks; }
std::span<const int> ChessConfig::CameraScenes() { return kScenes; }

// Draws the district first and then one of its landmarks, so that a district with many is not
// favoured: with three marks in one and a single mark in another, each district still comes up
// half the time.
std::optional<CameraLandMark> ChessConfig::GetRandomLandMark(
    std::span<const int> scenes, std::span<const CameraLandMark> marks) {
  // A district listed without a landmark would leave nothing to draw.
  std::vector<int> districts;
  for (const int scene : scenes) {
    if (std::ranges::any_of(marks, [scene](const auto& mark) { return mark.sceneID == scene; }))
      districts.push_back(scene);
  }
  if (districts.empty()) return std::nullopt;
  const int district = Random::Pick(districts);
  std::vector<CameraLandMark> choice;
  std::ranges::copy_if(marks, std::back_inserter(choice),
                       [district](const auto& mark) { return mark.sceneID == district; });
  // There is at least one mark to pick from, because districts without one were left out above.
  return Random::Pick(choice);
}

}  // namespace doorstep
