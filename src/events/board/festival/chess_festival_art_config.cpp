/*
 * Reads the festivals' skins from JSON assets and gives them out by festival. The first call of
 * FestivalArtConfigs in a run lists the skin files and parses each one, and later calls return the
 * same map. Parsing starts at ChessFestivalArtConfig and goes down through the MapJson of the
 * nested parts to the single sprites and colours. A file that does not read is logged and left
 * out, and the rest still load.
 */
#include "events/board/festival/chess_festival_art_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "wire/protocol.h"

namespace doorstep {

namespace {

// `loaded` is kept apart from the map because an empty map is also a valid result. The transparent
// comparison allows lookup by a string view without making a string.
struct Skins {
  std::map<std::string, ChessFestivalArtConfig, std::less<>> by_festival;
  bool loaded = false;
};

int Channel(float value) {
  // Clamped first, so the result is 0 to 255 and fits two hex digits. Rounding takes 0.5, which is
  // 127.5, to 128.
  return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

}  // namespace

Json SkinColor::ToJsonValue() const {
  // Red, green, blue, then alpha: (1, 0.5, 0, 1) is written as "#FF8000FF".
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Channel(value.r), Channel(value.g),
                     Channel(value.b), Channel(value.a));
}

void SkinColor::ReadJsonValue(const Json& json) {
  // A text that does not parse leaves the colour as it was before the call.
  if (const std::optional<Color> parsed = Color::Parse(json.AsString())) value = *parsed;
}

// In this and the other MapJson methods the quoted name is the key in the file. Changing one
// changes the format that skins must follow, while renaming a member does not.
void SkinButton::MapJson(JsonFields& field) {
  field("iconSprite", iconSprite);
  field("lockColor", lockColor);
  field("decorate", decorate);
}

void ChessNotice::MapJson(JsonFields& field) {
  field("titleKey", titleKey);
  field("introductionColor", introductionColor);
  field("duringSprite", duringSprite);
  field("comingSprite", comingSprite);
  field("coinSprite", coinSprite);
}

void ChessMarketIcon::MapJson(JsonFields& field) {
  field("iconSprite", iconSprite);
  field("numColor", numColor);
  field("numOutlineColor", numOutlineColor);
  field("effectTemplate", effectTemplate);
}

void ChessMarket::MapJson(JsonFields& field) {
  field("titleKey", titleKey);
  field("titleColor", titleColor);
  field("titleOutlineColor", titleOutlineColor);
  field("numColor", numColor);
  field("closeBtnSprite", closeBtnSprite);
  field("titleBGSprite", titleBGSprite);
  field("furnitureSprite", furnitureSprite);
  field("bubbleSprite", bubbleSprite);
  field("coinSprite", coinSprite);
}

void ChessCoin::MapJson(JsonFields& field) {
  field("coinSprite", coinSprite);
  field("rewardSprite", rewardSprite);
}

void ChessSign::MapJson(JsonFields& field) {
  field("titleKey", titleKey);
  field("titleColor", titleColor);
  field("titleOutlineColor", titleOutlineColor);
  field("titleBGSprite", titleBGSprite);
  field("closeBtnSprite", closeBtnSprite);
  // Skins have to give this key in exactly this spelling, and the same goes for
  // "lastCntentUnsigned" below.
  field("dectorates", dectorates);
}

void ChessSignItemContent::MapJson(JsonFields& field) {
  field("tipColor", tipColor);
  field("tipOutlineColor", tipOutlineColor);
  field("countColor", countColor);
  field("countOutlineColor", countOutlineColor);
  field("dayColor", dayColor);
  field("dayOutlineColor", dayOutlineColor);
}

void ChessSignItem::MapJson(JsonFields& field) {
  field("contentSigning", contentSigning);
  field("contentUnsigned", contentUnsigned);
  field("contentOther", contentOther);
  field("lastContentSigning", lastContentSigning);
  field("lastCntentUnsigned", lastCntentUnsigned);
  field("lastContentOther", lastContentOther);
  field("signingBGColor", signingBGColor);
  field("signedBGColor", signedBGColor);
  field("unsignedBGColor", unsignedBGColor);
  field("resignBGColor", resignBGColor);
  field("missBGColor", missBGColor);
}

void ChessSignLastItem::MapJson(JsonFields& field) {
  field("tipColor", tipColor);
  field("tipOutlineColor", tipOutlineColor);
  field("otherBG", otherBG);
  field("unsignedBG", unsignedBG);
  field("signingBG", signingBG);
  field("signingDecorate", signingDecorate);
  field("signingFx", signingFx);
}

void ChessFestivalArtConfig::MapJson(JsonFields& field) {
  field("mapDecorates", _mapDecorates);
  field("chessButtonConfig", _chessButtonConfig);
  field("signButtonConfig", _signButtonConfig);
  field("chessNotice", _chessNotice);
  // Key and member differ here and in the last field; the key is what counts for a skin's file.
  field("chessMarketIcon", _chessMarktItem);
  field("chessMarket", _chessMarket);
  field("chessCoin", _chessCoin);
  field("chessSign", _chessSign);
  field("chessSignItem", _chessSignItem);
  field("chessSignLastItemExtra", _chessSignItemLastExtra);
}

std::string ChessFestivalArtConfig::GetMapDecorate(int map_id) const {
  // Map ids count from 1. With three decorations, id 1 takes element 0 and id 3 takes element 2,
  // while 0 and 4 give an empty name.
  if (map_id < 1 || map_id > static_cast<int>(_mapDecorates.size())) return "";
  return _mapDecorates[map_id - 1];
}

const std::map<std::string, ChessFestivalArtConfig, std::less<>>& FestivalArtConfigs() {
  Skins& skins = PerRun<Skins>();
  if (skins.loaded) return skins.by_festival;
  // Set before the loop, so files that failed are not read and logged again at the next call.
  skins.loaded = true;
  for (const std::string& file : Assets::List(protocol::kFestivalSkins)) {
    const std::filesystem::path path(file);
    if (path.extension() != ".json") continue;
    const std::optional<std::string> text = Assets::Read(file);
    std::optional<ChessFestivalArtConfig> skin;
    // A file that cannot be read and one that cannot be parsed both leave `skin` empty and share
    // the warning below.
    if (text) skin = TryFromJsonText<ChessFestivalArtConfig>(*text);
    if (!skin) {
      LogWarning("festival skin {}: does not read, skipped", file);
      continue;
    }
    // The key is the file's name without folder or extension, so "spring.json" is found as
    // "spring". emplace keeps the first skin when two files share a name.
    skins.by_festival.emplace(path.stem().string(), std::move(*skin));
  }
  return skins.by_festival;
}

}  // namespace doorstep
