// A festival's skin: how the board, its notices, its exchange shop, the HUD's buttons of the board
// and of the sign-in week, and the sign-in panel dress for that festival. One file a festival in
// Configs/ChessFestivalArtConfigs/, named after it; the calendar loads them all once a run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "events/activities/cloud_activity_owners.h"
#include "platform/base/math.h"

namespace doorstep {

class Json;
class JsonFields;

// A colour written "#RRGGBB" or "#RRGGBBAA" in the skin's file; white when it cannot be read.
struct SkinColor {
  Color value = Color::Rgb(0xFFFFFF);
  operator Color() const { return value; }

  Json ToJsonValue() const;
  void ReadJsonValue(const Json& json);
};

// The art of one HUD button, kept as text so that the button's views stay valid.
struct SkinButton {
  std::string iconSprite;
  SkinColor lockColor;
  std::string decorate;
  void MapJson(JsonFields& field);
  CloudActivityButtonConfig View() const { return {iconSprite, lockColor, decorate}; }
};

struct ChessNotice {
  std::string titleKey;
  SkinColor introductionColor;
  std::string duringSprite, comingSprite, coinSprite;
  void MapJson(JsonFields& field);
};

struct ChessMarketIcon {
  std::string iconSprite;
  SkinColor numColor, numOutlineColor;
  std::string effectTemplate;  // the fly-in's template; empty: coins come without one
  void MapJson(JsonFields& field);
};

struct ChessMarket {
  std::string titleKey;
  SkinColor titleColor, titleOutlineColor, numColor;
  std::string closeBtnSprite, titleBGSprite, furnitureSprite, bubbleSprite, coinSprite;
  void MapJson(JsonFields& field);
};

struct ChessCoin {
  std::string coinSprite;    // on squares and prices
  std::string rewardSprite;  // as a reward
  void MapJson(JsonFields& field);
};

struct ChessSign {
  std::string titleKey;
  SkinColor titleColor, titleOutlineColor;
  std::string titleBGSprite, closeBtnSprite;
  std::vector<std::string> dectorates;
  void MapJson(JsonFields& field);
};

struct ChessSignItemContent {
  SkinColor tipColor, tipOutlineColor, countColor, countOutlineColor, dayColor, dayOutlineColor;
  void MapJson(JsonFields& field);
};

struct ChessSignItem {
  ChessSignItemContent contentSigning, contentUnsigned, contentOther;
  ChessSignItemContent lastContentSigning, lastCntentUnsigned, lastContentOther;
  SkinColor signingBGColor, signedBGColor, unsignedBGColor, resignBGColor, missBGColor;
  void MapJson(JsonFields& field);
};

struct ChessSignLastItem {
  SkinColor tipColor, tipOutlineColor;
  std::string otherBG, unsignedBG, signingBG, signingDecorate;
  std::string signingFx;  // the template of the effect over the last day
  void MapJson(JsonFields& field);
};

class ChessFestivalArtConfig {
 public:
  std::vector<std::string> _mapDecorates;  // templates, map 1 first
  SkinButton _chessButtonConfig, _signButtonConfig;
  ChessNotice _chessNotice;
  ChessMarketIcon _chessMarktItem;
  ChessMarket _chessMarket;
  ChessCoin _chessCoin;
  ChessSign _chessSign;
  ChessSignItem _chessSignItem;
  ChessSignLastItem _chessSignItemLastExtra;

  void MapJson(JsonFields& field);

  CloudActivityButtonConfig ChessButtonConfig() const { return _chessButtonConfig.View(); }
  CloudActivityButtonConfig SignButtonConfig() const { return _signButtonConfig.View(); }
  const ChessNotice& chessNotice() const { return _chessNotice; }
  const ChessMarketIcon& chessMarketIcon() const { return _chessMarktItem; }
  const ChessMarket& chessMarket() const { return _chessMarket; }
  const ChessCoin& chessCoin() const { return _chessCoin; }
  const ChessSign& chessSign() const { return _chessSign; }
  const ChessSignItem& chessSignItem() const { return _chessSignItem; }
  const ChessSignLastItem& chessSignLastItemExtra() const { return _chessSignItemLastExtra; }
  // The decoration of map `map_id` (1 or 2), or empty when the skin has none for it.
  std::string GetMapDecorate(int map_id) const;
};

// Every skin in the content, by festival name, read once a run. A file that does not read is
// skipped with a log line.
const std::map<std::string, ChessFestivalArtConfig, std::less<>>& FestivalArtConfigs();

}  // namespace doorstep
