#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decoration/backpack/back_pack_base.h"
#include "platform/base/date_time.h"
#include "platform/storage/saved.h"
#include "save/values/decoration.h"

namespace doorstep {

// The player's backpack, saved as it changes, and what goes to the cloud with it: the decoration
// coins, the theme shop's offer and the bank's daily counters. There is one, reached through
// GameDataManager::GetBackpackLoadData.
//
// The methods call the change callback, which marks the cloud record as changed. Writing one of the
// saved values directly does not.
class BackpackLocalData : public BackPackBase {
 public:
  static constexpr int kFreeThemeSlots = 8;
  // The piece that a new backpack holds, which the house's tutorial drags in.
  static constexpr int kFirstPiece = 1;

  static constexpr SavedInt InitItem{"InitItem", -1};  // 1 once the first piece has been given
  static constexpr const SavedInt& DecorationCoin = GameDataManager::DecorationCoin;
  static constexpr SavedInt CompensationDiamondCode{"CompensationDiamondCode"};
  static constexpr SavedInt ThemeSlotCount{"ThemeSlotCount", kFreeThemeSlots};
  static constexpr SavedInt RefreshThemeFurnitureTime{"RefreshThemeFurnitureTime"};
  static constexpr SavedString GetThemeFurnitureList{"ThemeFurnitureList"};  // "12|5|40"
  static constexpr SavedFor<int, int> GetBackpackFurnitureCountByID{"BackpackFurniture{0}"};
  static constexpr Setter SetBackpackFurnitureCountByID{GetBackpackFurnitureCountByID};

  void SetDataChangedCallback(Action callback) { data_changed_callback_ = std::move(callback); }
  // Reads everything anew. On the very first run it gives the player one piece.
  void LoadLocalSaveData();

  void SetDecorationCoin(int coin);
  void SetCompensationDiamondCode(int code);

  // The theme shop

  const std::vector<int>& CurThemeFurnitureList() const { return cur_theme_furniture_list_; }
  int GetThemeSlotCount() const { return ThemeSlotCount(); }
  void AddThemeSlotCount();
  // Draws a new offer if 03:00 or 15:00 has passed since the last one it drew, and says so.
  bool RefreshThemeFurniture();
  // Draws a new offer in any case.
  void RefreshThemeFurnitureId();
  // Fills one more slot and gives its piece, or -1 when every piece is on offer.
  int RefreshOneThemeFurnitureId();
  // Saves the text alone; the offer in memory stays.
  void SetThemeFurnitureList(std::string_view list);
  std::string SaveCurThemeFurnitureList();

  // The bank: each district counts its exchanges by the server's day.

  void RefreshExchangeCount(int scene_id);
  int GetTodayExchangeCount(int scene_id);
  void AddExchangeCount(int scene_id, int count);
  static int GetExchangeDailyCount(int scene_id);
  static void SetExchangeDailyCount(int scene_id, int count);
  static int GetExchangeDecorationCoinTime(int scene_id);
  static void SetExchangeDecorationCoinTime(int scene_id, int day_stamp);
  // The first district's keys, here and in the cloud record, carry no number.
  static std::string DistrictKey(std::string_view name, int scene_id);

 private:
  void OnCountChanged(int furniture_id, int count) override;
  void NotifyChanged() const { Call(data_changed_callback_); }
  // Adds pieces that are not on offer yet, as far as there are any.
  void DrawThemeFurniture(int count);

  Action data_changed_callback_;
  std::vector<int> cur_theme_furniture_list_;
};

// A moment as RefreshThemeFurnitureTime holds it, and whether the offer drawn then still stands.
int ThemeStamp(DateTime time);
bool IsSameThemeWindow(int stamp, DateTime now);

}  // namespace doorstep

namespace doorstep::GameDataManager {

// Good for the whole run (decoration/house_records.cpp).
BackpackLocalData& GetBackpackLoadData();

}  // namespace doorstep::GameDataManager
