// Why a balance changed. A reason only labels the analytics events of the change; it never affects
// the amount. The texts are sent as they stand, odd spellings included.
#pragma once

namespace doorstep {

// Coins, and decoration coins.
namespace GoldReason {
// Most texts end in `_Get` for a gain or `_Consume` for a cost, but the ending is no proof of
// direction: `ChristmasFurniture` below ends in `_Consume` and labels something given back. Go by
// the sign of the amount.
inline constexpr char RoomRent[] = "RoomRent_Get";
inline constexpr char SatisfyRoomRent[] = "Satisfy_RoomRent_Get";
inline constexpr char CarRent[] = "CarRent_Get";
inline constexpr char RenterCheckOut[] = "RenterCheckOut_Get";
inline constexpr char RenterCheckIn[] = "RenterCheckIn_Get";
// Here and in `DeliveryConsume` the constant's name says Consume while the text sent ends in
// `_Get`. Reports see only the text.
inline constexpr char StoreConsume[] = "Store_Get";
inline constexpr char DeliveryConsume[] = "Delivery_Get";
inline constexpr char Recycle[] = "Recycle_Get";
inline constexpr char Offline[] = "Offline_Get";
inline constexpr char Mission[] = "Mission_Get";
// Diamonds have `Richman_Get` with a small m beside this `RichMan_Get`, so a case-sensitive search
// for one text misses the other.
inline constexpr char RichMan[] = "RichMan_Get";
inline constexpr char BuildFacilityRefund[] = "Build_Facility_Refund_Get";
// Coins and diamonds share `Tree_Hole_Get`; tenant experience sends `TreeHole_Get`, without the
// first underscore.
inline constexpr char TreeHole[] = "Tree_Hole_Get";
inline constexpr char RedemptionCode[] = "RedemptionCode_Get";
inline constexpr char Festival[] = "Festival_Get";
// All five currencies have an `IAP` reason with this same text, so the text alone does not tell
// which balance changed. `ReceiveAward` uses three of them in one claim: coins, diamonds and
// tickets.
inline constexpr char IAP[] = "IAP_Get";
inline constexpr char SevenSignActivity[] = "SevenSignActivity_Get";
inline constexpr char ChristmasActivity[] = "ChristmasActivity_Get";
inline constexpr char News[] = "News_Get";
inline constexpr char LandMark[] = "LandMark_Get";
// A shop's festive piece for Christmas, given back when the shop is demolished.
inline constexpr char ChristmasFurniture[] = "ChristmasFurniture_Consume";
inline constexpr char Fund[] = "Fund_Get";
// The text shares no word with the constant's name except Activity, so look for `Growup` when
// tracing an event back to the code. Diamonds, tenant experience and draw tokens send the same
// text.
inline constexpr char UpActivity[] = "CloudActivity_Growup_Get";
inline constexpr char ChessActivity[] = "CloudActivity_Chess_Get";
inline constexpr char ChessHalloweenActivity[] = "CloudActivity_Chess_Halloween_Get";
// Sent without an ending, while the diamonds' and tenant experience's reasons of this name send
// `BuildingMission_Get`.
inline constexpr char BuildingMission[] = "BuildingMission";
inline constexpr char FacePuzzleReward[] = "FacePuzzleReward_Get";
inline constexpr char CollectionCardReward[] = "CollectionCardReward_Get";
inline constexpr char RoomUpdate[] = "RoomUpdate_Consume";
inline constexpr char CarUpdate[] = "CarUpdate_Consume";
inline constexpr char StoreUpdate[] = "StoreUpdate_Consume";
inline constexpr char DeliveryUpdate[] = "DeliveryUpdate_Consume";
inline constexpr char ElecUpdate[] = "ElecUpdate_Consume";
inline constexpr char WaterUpdate[] = "WaterUpdate_Consume";
inline constexpr char RoomLock[] = "RoomLock_Consume";
inline constexpr char PublicServiceLock[] = "PublicServiceLock_Consume";
inline constexpr char CarLock[] = "CarLock_Consume";
inline constexpr char StoreLock[] = "StoreLock_Consume";
inline constexpr char DeliveryLock[] = "DeliveryLock_Consume";
inline constexpr char RecruitRenter[] = "RecruitRenter_Consume";
inline constexpr char Salary[] = "Salary_Consume";
inline constexpr char ConsumeMaintain[] = "ConsumeMaintain_Consume";
// Shares the stem `Build_Facility` with `BuildFacilityRefund`, so a search by that stem finds both
// the cost and its refund. `UpgradeFacility` is written without the inner underscore and falls
// outside it.
inline constexpr char BuildFacility[] = "Build_Facility_Consume";
inline constexpr char UpgradeFacility[] = "UpgradeFacility_Consume";
inline constexpr char UnlockZone[] = "UnlockZone_Consume";
inline constexpr char PowerMachineFurnitureUpdate[] = "PowerMachineFurnitureUpdate_Consume";
inline constexpr char PowerMachineUpgrade[] = "PowerMachineUpgrade_Consume";
inline constexpr char PowerMachineRepair[] = "PowerMachineRepair_Consume";
inline constexpr char PowerMachineReplaceNew[] = "PowerMachineReplaceNew_Consume";
// This text and `SellPetFurniture`, `MailReward`, `DeliveryOrder` and `BuyStockItem` carry no
// ending, so anything that sorts events by `_Get` and `_Consume` has to list them by name.
inline constexpr char BuyPetFurniture[] = "BuyPetFurniture";
inline constexpr char SellPetFurniture[] = "SellPetFurniture";
inline constexpr char MailReward[] = "MailReward";
inline constexpr char DeliveryOrder[] = "DeliveryOrder";
inline constexpr char EmployeeDeliveryStaff[] = "EmployeeDeliveryStaff_Consume";
inline constexpr char BuyStockItem[] = "BuyStockItem";
// The house, paid in decoration coins: its shop's pieces, a room, a scheme slot, and a plan laid
// out in a slot.
inline constexpr char BuyHouseFurniture[] = "BuyHouseFurniture_Consume";
inline constexpr char BuyHouseRoom[] = "BuyHouseRoom_Consume";
inline constexpr char UnlockScheme[] = "UnlockScheme_Consume";
inline constexpr char LayOutPlan[] = "LayOutPlan_Consume";
// The banks: a district's coins spent, and the decoration coins, or the next district's coins,
// that they buy.
inline constexpr char DecorationBank[] = "DecorationBank_Exchange";
// One text covers both halves of a trade. `BankItemForScene::Pay` credits the target district and
// charges the source under it, so the reason does not tell the gain from the cost.
// `DecorationBank` is used in the same way across two currencies.
inline constexpr char DistrictBank[] = "DistrictBank_Exchange";
// A bank takes whole coins: the fraction of the paying balance goes with the trade.
inline constexpr char ExchangeFraction[] = "ExchangeFraction_Consume";
}  // namespace GoldReason

// Diamonds.
namespace DiamondReason {
// Coins and tenant experience have the same text under the same name. The reasons are plain
// character arrays, not separate types, so the compiler accepts a constant from the wrong
// namespace; take it from the one that matches the balance.
inline constexpr char Mission[] = "Mission_Get";
inline constexpr char Richman[] = "Richman_Get";
// `DiamondUI` labels the day's first claim with this and the later ones with `WatchAds`. Both pay
// the same amount, so only the reason tells them apart.
inline constexpr char DailyFree[] = "DailyFree_Get";
inline constexpr char TeamReward[] = "TeamReward_Get";
inline constexpr char WatchAds[] = "WatchAds_Get";
inline constexpr char TreeHole[] = "Tree_Hole_Get";
inline constexpr char RedemptionCode[] = "RedemptionCode_Get";
inline constexpr char Festival[] = "Festival_Get";
inline constexpr char Compensation[] = "Compensation_Get";
inline constexpr char AttentionActivity[] = "AttentonActivity_Get";
inline constexpr char IAP[] = "IAP_Get";
inline constexpr char LoginAccountBonus[] = "LoginAccountBonus_Get";
inline constexpr char SevenSignActivity[] = "SevenSignActivity_Get";
inline constexpr char RichManActivity[] = "RichManActivity_Get";
inline constexpr char PuzzleActivity[] = "PuzzleActivity_Get";
inline constexpr char ChristmasActivity[] = "ChristmasActivity_Get";
inline constexpr char News[] = "News_Get";
inline constexpr char Guide[] = "Guide_Get";
inline constexpr char Fund[] = "Fund_Get";
inline constexpr char UpActivity[] = "CloudActivity_Growup_Get";
inline constexpr char ChessActivity[] = "CloudActivity_Chess_Get";
inline constexpr char BF2023Acivity[] = "BF2023Acivity_Get";
inline constexpr char BuildingMission[] = "BuildingMission_Get";
inline constexpr char FacePuzzle[] = "FacePuzzle_Get";
inline constexpr char CollectionCardReward[] = "CollectionCardReward_Get";
inline constexpr char FastBuildUI[] = "FastBuildUI_Consume";
// The diamond side of buying tickets; the tickets gained by the same purchase go under
// `AdsSkipReason::Buy`.
inline constexpr char BuyAdsSkipTickets[] = "BuyAdsSkipTickets_Consume";
inline constexpr char BuyChessDice[] = "BuyChessDice_Consume";
// Shares its stem with `SevenSignActivity_Get` above, so only the ending parts the cost from the
// reward. The Christmas repair has a stem of its own.
inline constexpr char SevenSignRepair[] = "SevenSignActivity_Consume";
inline constexpr char SkipAdsByDiamond[] = "SkipAdsByDiamond_Consume";
inline constexpr char ChristmasActivitySignRepair[] = "ChristmasActivitySignRepair_Consume";
inline constexpr char RenterEXP[] = "RenterEXP_Consume";
// The text says `ManagerDraw`, not the constant's name. The ticket reason also called `GetLeader`
// sends `GetLeader_Consume`, so the two payments do not meet under one text.
inline constexpr char GetLeader[] = "ManagerDraw_Consume";
// Differs from the reward's text, `CollectionCardReward_Get`, only in the ending. Cutting the
// endings off would merge the cost with the reward.
inline constexpr char GetCollectionCard[] = "CollectionCardReward_Consume";
// The house's shop: theme pieces, a new offer, and one more slot of the offer.
inline constexpr char BuyThemeFurniture[] = "BuyThemeFurniture_Consume";
inline constexpr char RenewThemeOffer[] = "RenewThemeOffer_Consume";
inline constexpr char UnlockThemeSlot[] = "UnlockThemeSlot_Consume";
}  // namespace DiamondReason

// Tenant experience.
namespace RenterExpReason {
inline constexpr char Mission[] = "Mission_Get";
inline constexpr char TreeHole[] = "TreeHole_Get";
inline constexpr char RedemptionCode[] = "RedemptionCode_Get";
inline constexpr char IAP[] = "IAP_Get";
inline constexpr char LeaderShop[] = "LeaderShop_Get";
inline constexpr char UpActivity[] = "CloudActivity_Growup_Get";
inline constexpr char ChessActivity[] = "CloudActivity_Chess_Get";
inline constexpr char BuildingMission[] = "BuildingMission_Get";
inline constexpr char CollectionCardReward[] = "CollectionCardReward_Get";
// The one cost among this currency's reasons; its text is the short `Renter_Consume`, while
// diamonds have `RenterEXP_Consume`.
inline constexpr char UpgradeRenter[] = "Renter_Consume";
}  // namespace RenterExpReason

// Shopkeeper draw tokens.
namespace LeaderDBReason {
inline constexpr char IAP[] = "IAP_Get";
inline constexpr char RedemptionCode[] = "RedemptionCode_Get";
inline constexpr char UpActivity[] = "CloudActivity_Growup_Get";
inline constexpr char ChessActivity[] = "CloudActivity_Chess_Get";
inline constexpr char CollectionCardReward[] = "CollectionCardReward_Get";
// The only cost here: the other draw token reasons all end in `_Get`.
inline constexpr char GambleLeader[] = "GambleLeader_Consume";
}  // namespace LeaderDBReason

// Ad-skip tickets.
namespace AdsSkipReason {
inline constexpr char Buy[] = "Buy_Get";
inline constexpr char IAP[] = "IAP_Get";
inline constexpr char Activity[] = "Activity_Get";
inline constexpr char RedemptionCode[] = "RedemptionCode_Get";
// Same name as the coins' `RichMan` but the opposite ending: there it labels a gain, here a ticket
// spent. From this line down the ticket reasons are all costs.
inline constexpr char RichMan[] = "RichMan_Consume";
inline constexpr char DoubleSpeed[] = "DoubleSpeed_Consume";
inline constexpr char WatchVideo[] = "WatchVideo_Consume";
inline constexpr char OfflineExp[] = "OfflineExp_Consume";
inline constexpr char FastBuilding[] = "FastBuilding_Consume";
inline constexpr char FreeRecruit[] = "FreeRecruit_Consume";
inline constexpr char GetLeader[] = "GetLeader_Consume";
inline constexpr char AddChessDice[] = "AddChessDice_Consume";
inline constexpr char RecruitDeliveryStaff[] = "RecruitDeliveryStaff_Consume";
inline constexpr char CollectionCard[] = "CollectionCard_Consume";
}  // namespace AdsSkipReason

}  // namespace doorstep
