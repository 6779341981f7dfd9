// The dice board game and the face puzzle.
#pragma once

#include "platform/storage/saved.h"

namespace doorstep::GameDataManager {

inline constexpr SavedString CurChessKey{"CurChessKey"};  // the running activity
inline constexpr SavedInt MapID{"MapID", 1};
inline constexpr SavedInt ChessCurrIndex{"NowPosIndex"};
inline constexpr SavedInt NumDice{"diceNum"};
inline constexpr SavedInt ExtraNumDice{"AlreadyAddNumToday"};
inline constexpr SavedInt LastResetDiceTime{"LastResetDiceTime"};
inline constexpr SavedString DicePurchaseFlag{"DicePurchaseFlag"};
// The exchange shop's purchases by item, as integer maps (codecs.h).
inline constexpr SavedString ShopItemBuyTimeFlag{"ChessFestivalExchangeSopItemFlag"};
inline constexpr SavedString ShopItemBuyCountFlag{"ShopItemBuyCountFlag"};

inline constexpr SavedString CurFacePuzzleKey{"CurFacePuzzleKey"};  // the running activity
inline constexpr SavedInt FacePuzzleKey{"FacePuzzleKey"};           // keys owned
inline constexpr SavedInt FacePuzzleBonus{"FacePuzzleBonus"};
inline constexpr SavedInt FacePuzzleBonusEarned{"FacePuzzleBonusEarned"};  // not yet in the total
inline constexpr SavedInt FacePuzzleLevelIndex{"FacePuzzleLevelIndex"};
inline constexpr SavedString FacePuzzleRoleOrganPairs{"FacePuzzleRoleOrganPairs"};
inline constexpr SavedInt FacePuzzleIsFirst{"FacePuzzleIsFirst", 1};
inline constexpr SavedInt FacePuzzleLevelTemplateIndex{"FacePuzzleLevelTemplateIndex", -1};
inline constexpr SavedInt FacePuzzleLevelStructureIndex{"FacePuzzleLevelStructureIndex"};

}  // namespace doorstep::GameDataManager
