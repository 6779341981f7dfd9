// A board's map: what each square does, and which events and mini-games the board offers with which
// rewards. It comes from the game's server beside the calendar, so it is read as outside input:
// ReadBoardMap refuses a map that the board could not play, in words, and the board keeps the one
// it had.
#pragma once

#include <vector>

namespace doorstep {

class Json;

namespace chess {

// The squares of the board scene, the start square being 0.
inline constexpr int kSquares = 32;
// The sections of an event's wheel: an event pays one of its first six groups.
inline constexpr int kWheelSections = 6;

enum class GridType { Money = 0, Event = 1, MiniGame = 2 };
enum class EventType { Shopping = 0, GoOut = 1, BossGift = 2 };
enum class MiniGameType { Talking = 0, Camera = 1 };
enum class RewardGroupQuality { Worst = 0, Middle = 1, Best = 2 };
// The board's own kinds, apart from the shared reward kinds.
enum class RewardType {
  coin = 0,
  gem = 1,
  flower = 2,
  leaderCoin = 3,
  leaderDB = 4,
  dice = 5,
  move = 6,
  festivalCoin = 7
};

struct RewardData {
  int type = 0;
  // Coins: minutes of income when 1 or more, else a loss in whole coins; move: squares ahead.
  int value = 0;
};

struct RewardGroupData {
  int quality = 0;
  std::vector<RewardData> rewards;
};

struct GridData {
  int index = 0;  // written by the editor; the square's place in the list is what counts
  int type = 0;
  int moneyValue = 0;     // minutes of income, on a money square
  int festivalValue = 0;  // festival coins carried, whatever the type
};

struct EventData {
  int type = 0;
  std::vector<RewardGroupData> rewardGroups;
};

struct MiniGameData {
  int type = 0;
  std::vector<RewardGroupData> rewardGroups;
};

struct MapData {
  std::vector<GridData> grids;
  std::vector<EventData> events;
  std::vector<MiniGameData> miniGames;
  float coinCoefficient = 0;
};

// The map in the body as it stands, unfiltered: lists and numbers of the right kinds within their
// bounds, and at least the board's squares. What the editor opens; throws FormatError naming the
// fault.
MapData ReadMapData(const Json& body);

// The map in the body, filtered (FiltrateData). Throws FormatError naming what is wrong: a list or
// number of the wrong kind or out of its bounds, fewer squares than the board has, an event square
// with no event or a mini-game square with no mini-game left, an event with fewer than six groups,
// a group without rewards, or a move outside 1 to 31.
MapData ReadBoardMap(const Json& body);

// Keeps the events and mini-games whose kind the game knows, in their order.
void FiltrateData(MapData& data);

// What a money square shows and pays: ceil(coefficient × (minutes × income)), in 32-bit floats.
int SquareCoins(int money_value, int income_per_minute, float coin_coefficient);

}  // namespace chess
}  // namespace doorstep
