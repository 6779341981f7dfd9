#pragma once

// The publisher's SDK as the game sees it: on any channel but toutiao these do nothing.
namespace doorstep::ParentPackManager {

bool IsUsingParentPack();
void InitSDK();
void RealNameSuccess();
void ShowFeedAD();
void ShowRewardAd();

}  // namespace doorstep::ParentPackManager
