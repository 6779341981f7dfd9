#pragma once

// What the monkey does now and then besides random taps (docs/testing.md).

#include <string_view>

namespace doorstep {

// Of a hundred of the monkey's actions, how many are errands when it runs them.
inline constexpr int kErrandsInAHundred = 4;

// Walks that random taps seldom finish, each played until its first line that does not hold, unless
// it begins with "maybe": a district switch, a house visit and its editor, the cloud save (signing
// in first if need be) and the districts' own panels.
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
};

}  // namespace doorstep
