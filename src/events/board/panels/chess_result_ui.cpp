/*
 * Shows the rewards of an event or a mini-game and pays them when the player confirms. Both ways
 * of opening first choose the decoration, then share InitUI, which fills the slots and keeps the
 * rewards and the calling panel for OnOk. Nothing is paid before OnOk, and paid_ guards that
 * single payment.
 */
#include "events/board/panels/chess_result_ui.h"

#include "core/sound/sound_manager.h"
#include "events/board/chess_data_server.h"
#include "events/board/panels/chess_event_ui.h"
#include "platform/base/format.h"
#include "platform/canvas/image.h"
#include "platform/render/sprite.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ChessResultUI);

void ChessResultUI::OnCreate() { ok_->OnClick(this, &ChessResultUI::OnOk); }

void ChessResultUI::OpenForEvent(std::string_view content,
                                 const std::vector<chess::RewardData>& rewards,
                                 Ref<AFloatCanvas> last_ui) {
  // The panel is a singleton, so stars or a face from an earlier mini-game must be hidden again.
  stars_->SetActive(false);
  face_->GetObject().SetActive(false);
  InitUI(content, rewards, last_ui);
}

void ChessResultUI::OpenForMiniGame(int type, int grade, std::string_view content,
                                    const std::vector<chess::RewardData>& rewards,
                                    Ref<AFloatCanvas> last_ui) {
  const bool talking = type == static_cast<int>(chess::MiniGameType::Talking);
  stars_->SetActive(talking);
  face_->GetObject().SetActive(!talking);
  if (talking) {
    const std::vector<Ref<Object>> stars = stars_->Children();
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
      // With three stars and a grade of 2, the first two show Right and the third shows Wrong.
      stars[i]->Search("Right")->SetActive(i < grade);
      stars[i]->Search("Wrong")->SetActive(i >= grade);
    }
  } else {
    face_->SetSkin(grade >= 1 ? "good" : "bad");
    // After a change of skin, slots can keep the old skin's attachments until they are reset to
    // the setup pose.
    face_->SetSlotsToSetupPose();
    face_->PlayThenLoop("rc", "xh");
  }
  InitUI(content, rewards, last_ui);
}

void ChessResultUI::InitUI(std::string_view text, const std::vector<chess::RewardData>& rewards,
                           Ref<AFloatCanvas> last_ui) {
  rewards_ = rewards;
  last_ui_ = last_ui;
  // Rearmed at each opening; without this the reused panel would ignore OK after its first
  // payment.
  paid_ = false;
  const std::vector<Ref<Object>> slots = rewards_root_->Children();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    slots[i]->SetActive(i < static_cast<int>(rewards.size()));
    if (i >= static_cast<int>(rewards.size())) continue;
    const chess::RewardData& reward = rewards[i];
    const std::string_view icon = GetRewardIcon(reward.type);
    const Ref<Object> picture = slots[i]->Search("Icon");
    picture->SetActive(!icon.empty());
    if (!icon.empty()) picture->Get<Image>()->SetSprite(Sprite::Load(icon));
    // A positive coin reward is counted in minutes: CoinsOf turns it into the coins to display,
    // and the tip names the minutes. Zero or negative coins, and other kinds, show their plain
    // value.
    const bool minutes =
        reward.type == static_cast<int>(chess::RewardType::coin) && reward.value >= 1;
    slots[i]->Search("Num")->Get<Text>()->SetContent(
        minutes ? ToString(ChessDataServer::Instance()->CoinsOf(reward.value), "N0")
                : ToString(reward.value));
    const Ref<Object> tip = slots[i]->Search("MoneyTip");
    tip->SetActive(minutes);
    if (minutes) tip->Get<Text>()->SetContent(Tr("CoinGetTips", reward.value));
  }
  content_->SetContent(std::string(text));
  Show();
}

void ChessResultUI::OnOk() {
  // A tap and the back key in one frame pay once.
  if (std::exchange(paid_, true)) return;
  ChessDataServer::Instance()->GetReward(rewards_, ok_->GetObject().Position());
  SoundManager::PlaySound("UI/UI_click_normal");
  // The opener may be null; otherwise it closes together with this panel.
  if (last_ui_) last_ui_->Close();
  Close();
}

}  // namespace doorstep
