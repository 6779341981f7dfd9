#pragma once

#include "config/reward_info.h"
#include "ui/framework/panel.h"

namespace doorstep {

class InputField;
class Toggle;
class VideoOffer;

// The developers' panel, reached from the HUD's test controls in a debug build: currencies, whole
// zones opened and built, the server's date, and the trouble results.
class DebugUI final : public ABaseSingletonFloatCanvas<DebugUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/DebugUI"};

  void TestOneKeyUpgrade();
  void ClearCurZonePublicService();
  void TestAddMoney();
  void TestAddDiamond();
  void TestAddRenterExp();
  void TestSetNeedCoin();
  void TestAddSpeed(bool on);
  void TestSetAutoSave(bool on);
  void TestFinishAllTreeHole();
  void TestClearAccountData();
  void TestSetSignedDate();
  void SetTestServerTimeDate();
  void AddDayTestServerTimeDate();
  void RevertTestServerTimeDate();
  void AdsOver();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowServerTime();
  void Fly(RewardType type) const;

  Child<Object> add_money_{this, "AddMoney"};
  Child<InputField> test_input_zone_id_{this, "ZoneId"};
  Child<InputField> test_need_coin_{this, "NeedCoin"};
  Child<InputField> test_server_time_date_{this, "ServerTime"};
  Child<InputField> test_sign_date_{this, "SignDate"};
  Child<Text> server_time_now_{this, "ServerNow"};
  Child<Toggle> speed_{this, "Speed"};
  Child<Toggle> auto_save_{this, "AutoSave"};
  Child<VideoOffer> ad_{this, "Ad"};
};

}  // namespace doorstep
