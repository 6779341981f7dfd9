#pragma once

// What the monkey does now and then besides random taps (docs/testing.md).

#include <string_view>

namespace doorstep {

// Of a hundred of the monkey's actions, how many are errands when it runs them.
inline constexpr int kErrandsInAHundred = 4;

// A commission taken through to its party, from the activity button at that place of the row.
#define DOORSTEP_COMMISSION_WALK(button)                                                          \
  "maybe settle 6 \n tap LeftTopMenu/CloudActivityButton[" button                                 \
  "]/Icon \n"                                                                                     \
  "tap BuildingMissionInfoItem/DailyBg \n tap BuildingMissionDialogUI/Response \n"                \
  "tap BuildingMissionDialogUI/Accept \n wait-for Editor 20 \n"                                   \
  "maybe tap NormalNoticeUI/Confirm \n tap BuildingSystemMissionMainUI/NormalPart/Backpack \n"    \
  "drag BackpackUI/BackpackItemParent/*[0] 250,300 \n tap BuildingLayoutController/Place \n"      \
  "tap BackpackUI/Close \n tap BuildingSystemMissionMainUI/MissionList \n"                        \
  "tap BuildingMissionListUI/StartParty \n wait-for BuildingMissionEndUI/Continue 10 \n"          \
  "tap BuildingMissionEndUI/Continue \n wait 1 \n tap BuildingMissionEndUI/Continue \n wait 1 \n" \
  "tap BuildingMissionEndUI/Continue"

// Walks that random taps seldom finish, each played until its first line that does not hold, unless
// it begins with "maybe": a district switch, a house visit and its editor, the cloud save (signing
// in first if need be), the districts' own panels, and the activities: their panels, a sign-in, a
// trip to the board, a commission, a face-puzzle level, a news's gift, a card pack and Christmas.
inline constexpr std::string_view kErrands[] = {
    "tap MainUI/Districts \n tap ChangeSceneUI/NextButton \n tap ChangeSceneUI/BuySceneBtn \n"
    "tap ChangeSceneUI/ChangeSceneBtn",
    "tap MainUI/Districts \n tap ChangeSceneUI/NextButton \n tap ChangeSceneUI/ChangeSceneBtn",
    "tap MainUI/Districts \n tap ChangeSceneUI/PreButton \n tap ChangeSceneUI/ChangeSceneBtn",
    "tap MainUI/EnterBuildingSystem \n wait-for Editor 20 \n tap BuildingSystemMainUI/Backpack \n"
    "drag BackpackUI/BackpackItemParent/*[0] 300,320 \n tap BuildingLayoutController/Place",
    "tap BuildingSystemMainUI/Shop \n tap FurnitureShopUI/Class1",
    "tap BuildingSystemMainUI/DecorationCoin/Add",
    "tap BuildingSystemMainUI/Room",
    // As a player waits for the sign-in's tips to fade and for the server's answers.
    "tap MainUI/Settings \n tap Entries/Account \n maybe tap SignInView/Agree \n"
    "maybe tap SignInView/SignIn \n wait-for AccountView 3 \n wait-gone WaitUI 5 \n wait 3 \n"
    "tap AccountView/Cloud/Upload \n wait-for UploadConfirm 3 \n tap UploadConfirm/Choices/Confirm "
    "\n"
    "wait-gone WaitUI 5",
    "tap MainUI/Settings \n tap Entries/Account \n maybe tap SignInView/Agree \n"
    "maybe tap SignInView/SignIn \n wait-for AccountView 3 \n wait-gone WaitUI 5 \n wait 3 \n"
    "tap AccountView/Cloud/Download \n wait-for DownloadConfirm 3 \n"
    "tap DownloadConfirm/Choices/Confirm \n wait-gone WaitUI 10",
    "tap MainUI/Power \n tap PowerMachineUI/Piece/Upgrade",
    "look PowerMachine1001 \n tap PowerMachine1001 \n tap PowerMachineUI/ReplaceNewBtn",
    "look Room70000 \n tap Room70000 \n tap RoomUpdateUIForPet/PetTab \n"
    "tap RoomUpdateUIForPet/PetFurnitureTab",
    "look DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center \n"
    "tap DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center \n"
    "tap DeliveryCenterUI/PurchaseButton",
    "tap MainUI/Collection \n tap CollectionUI/LandMarkTab",
    "tap MainUI/AddCoin \n tap BankItemForScene/ExchangeInputField \n type \"5000\\n\" \n"
    "tap BankItemForScene/ComfirmBtn",
    // The calendar's. Its buttons stand in the order of its list: the upgrade race, the board, the
    // sign-in week, the commissions and the face puzzle, on the week when all of them run. Each
    // walk first closes what covers the HUD, as a player would.
    "maybe settle 6 \n tap LeftTopMenu/CloudActivityButton[0]/Icon \n wait-for UpActivityUI 3 \n"
    "wait 1 \n back",
    "maybe settle 6 \n tap LeftTopMenu/CloudActivityButton[2]/Icon \n"
    "wait-for ActivitySignUI 3 \n maybe tap ActivitySignUI/ButtonResign \n"
    "tap ActivitySignUI/ButtonSign \n wait 2 \n maybe tap BonusUI/Collect \n tap "
    "ActivitySignUI/Close",
    // A trip to the board, a roll and its square played, and back; dice bought for diamonds.
    "maybe settle 6 \n tap LeftTopMenu/CloudActivityButton[1]/Icon \n wait-for ChessMainUI 10 \n"
    "wait 1 \n tap ChessMainUI/DownMenu/Roll \n wait 8 \n maybe tap ChessEventUI/Go \n"
    "maybe wait-for ChessResultUI 8 \n maybe tap ChessResultUI/BtnOk \n"
    "tap ChessMainUI/TopMenu/Return \n wait-for MainUI 10",
    "maybe settle 6 \n tap LeftTopMenu/CloudActivityButton[1]/Icon \n wait-for ChessMainUI 10 \n"
    "wait 1 \n tap ChessMainUI/DownMenu/AddRoll \n tap ChessAddDiceUI/GetBtnZS \n wait 1 \n"
    "tap ChessAddDiceUI/Close \n tap ChessMainUI/TopMenu/Return \n wait-for MainUI 10",
    // A commission taken, its map furnished with the backpack's first piece, and its party. The
    // commissions' button goes to the end of the row when their list is handed over again, so
    // it and the face puzzle's are tried in either place.
    DOORSTEP_COMMISSION_WALK("3"),
    DOORSTEP_COMMISSION_WALK("4"),
    // A face-puzzle level, stopped when the face allows it.
    "maybe settle 6 \n tap LeftTopMenu/CloudActivityButton[4]/Icon \n"
    "maybe tap FacePuzzleNoticeUI/GoBtn \n tap FacePuzzleRewardUI/Go \n"
    "wait-for FacePuzzleUI/Desktop/Confirm/On 20 \n tap FacePuzzleUI/Desktop/Confirm \n"
    "wait-for FacePuzzleResultUI/Buttons/Back 12 \n tap FacePuzzleResultUI/Buttons/Back",
    "maybe settle 6 \n tap LeftTopMenu/CloudActivityButton[3]/Icon \n"
    "maybe tap FacePuzzleNoticeUI/GoBtn \n tap FacePuzzleRewardUI/Go \n"
    "wait-for FacePuzzleUI/Desktop/Confirm/On 20 \n tap FacePuzzleUI/Desktop/Confirm \n"
    "wait-for FacePuzzleResultUI/Buttons/Back 12 \n tap FacePuzzleResultUI/Buttons/Back",
    // The entrance: the news's gift claimed, and a tenant's letter read.
    "maybe settle 6 \n tap GameObj_ActivityEntry \n"
    "tap ActivityEntranceUI/NewsBroadcastBannerItem_2 \n tap NewsRewardUI/GetRewardBtn \n"
    "wait 1 \n tap ActivityEntranceUI/Close",
    "maybe settle 6 \n tap GameObj_ActivityEntry \n"
    "tap ActivityEntranceUI/NewsBroadcastBannerItem_4 \n wait 1 \n back \n wait 1 \n back",
    // Christmas, from the head of the entrance: a sign or a make-up, a task's claim, the shop; and
    // a shop's festive piece raised in its panel.
    "maybe settle 6 \n tap GameObj_ActivityEntry \n look ActivityEntranceUI/Content/Christmas \n"
    "tap ActivityEntranceUI/Content/Christmas \n"
    "maybe tap ActivityChristmas2022UI/ButtonRepair \n tap ActivityChristmas2022UI/ButtonSign \n"
    "wait 2 \n maybe tap BonusUI/Collect \n tap ActivityChristmas2022UI/Close",
    "maybe settle 6 \n tap GameObj_ActivityEntry \n look ActivityEntranceUI/Content/Christmas \n"
    "tap ActivityEntranceUI/Content/Christmas \n"
    "tap ActivityChristmas2022UI/TaskTab \n maybe tap ActivityChristmas2022UI/ButtonGetReward \n"
    "wait 1 \n tap ActivityChristmas2022UI/ShopTab \n tap ActivityChristmas2022UI/ButtonGet \n"
    "wait 1 \n tap ActivityChristmas2022UI/Close",
    "look Shop10003_left \n tap Shop10003_left \n tap FacilityUpdateUI/ChristmasPiece \n"
    "tap FacilityUpdateUI/Piece/Upgrade",
    // The day's free card pack, opened to the end.
    "maybe settle 6 \n tap CollectionCardEntrance \n tap CollectionCardAlbumUI/Shop \n"
    "tap CollectionCardShopUI_GN/Free \n maybe wait-gone VideoCard 10 \n"
    "wait-for CollectionCardOpenPackageAnimationUI/Continue 10 \n"
    "tap CollectionCardOpenPackageAnimationUI/Continue \n back \n back",
};

#undef DOORSTEP_COMMISSION_WALK

}  // namespace doorstep
