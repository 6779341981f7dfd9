/*
 * Shows the window that lists the running activities and takes its taps. It is reached from the
 * start-up pop-ups, from a HUD button and from panels that close, and InitUI builds the banners
 * anew each time: first those of other sources, then those of the valid Activity rows. A banner's
 * tap goes to ActivityManager::OpenActivityUI, which closes this window in turn. Closing moves the
 * start-up queue on, so closing_ lets it happen once for each opening.
 */
#include "events/activities/panels/activity_entrance_ui.h"

#include "cloud/server_data_helper.h"
#include "core/framework/entrance_banners.h"
#include "core/framework/feature.h"
#include "core/framework/hud_buttons.h"
#include "core/language/hardcore_manager.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "events/activities/local/activity_events.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/panels/activity_collection_ui.h"
#include "events/news/news_broadcast_manager.h"
#include "platform/base/strings.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "save/client/net_dao.h"
#include "save/values/links.h"
#include "save/values/tutorial.h"
#include "tables/activity.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"
#include "ui/feedback/open_link.h"

namespace doorstep {
namespace {

using enum ActivityUniqueId;

constexpr std::string_view kBannerFolder = "Prefabs/Activity/Banner/";
constexpr std::string_view kClick = "UI/UI_click_normal";

// The chat group's keys are kept for the run; a reply that is not whole is only told.
void TakeGroupKeys(int result, const std::string& data) {
  if (!GameDataManager::GetQQGroupKeyAndNumber(result, data)) ShowTip(Tr("CommonTip_4"));
}

void OpenPage(const std::string& url) {
  SoundManager::PlaySound(kClick);
  OpenLink(url);
}

bool OnDouyin() { return Vals::Instance().cur_android_channel_type == AndroidChannelType::douyin; }

// The seventh start-up pop-up. On the hardcore channel, and once the entrance is up, the queue
// waits: the entrance moves it on as it closes. The news feed is waited for, a few seconds at most,
// since it asks once a day.
bool ShowActivityEntranceUI() {
  if (HardcoreManager::IsHardcoreChannel()) return true;
  // False lets the queue go on: no window was opened here, so no close would come to move it.
  if (GameDataManager::BaseGuideInfo() > 0) return false;
  const Ref<NewsBroadcastManager> feed = NewsBroadcastManager::Instance();
  feed->StartRoutine(feed->OfferEntranceOnceSettled([] {
    ActivityEntranceUI::Instance()->InitUI(true);
    return true;
  }));
  // Returned before the window is up, since the routine opens it later. The queue is then held
  // until OnCloseButtonClick calls OpenNextPopUp.
  return true;
}

}  // namespace

REGISTER_COMPONENT(ActivityBannerItem);
REGISTER_COMPONENT(ActivityEntranceUI);

DOORSTEP_FEATURE(ActivityEntrance, {.pop_up = {700, &ShowActivityEntranceUI}});

DOORSTEP_HUD_BUTTON(ActivityEntry, "GameObj_ActivityEntry",
                    [] { ActivityEntranceUI::Instance()->InitUI(false); });

void ActivityBannerItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &ActivityBannerItem::OnBannerClick);
}

void ActivityBannerItem::InitUI(int activityId) {
  // Kept even when the row is not found; a tap then ends in OpenActivityUI without effect.
  activity_id_ = activityId;
  const ActivityRow row = activityId > 0 ? ActivityReps().GetByPK(activityId) : ActivityRow();
  if (!row) return;
  // A row without dates is always open, so it has no time to show.
  TimeGo->SetActive(!row.ActivityTime().empty());
  ActivityTime->SetContent(row.ActivityShowTime());
  switch (row.ActivityType()) {
    case Puzzle:
      RedPointObj->SetActive(ActivityManager::PuzzleRedPoint());
      break;
    case Attention:
      RedPointObj->SetActive(!ActivityManager::CompleteAttensionActivity());
      break;
    case SevenSign:
      RedPointObj->SetActive(ActivityManager::SignHasRedPoint());
      break;
    case RichMan:
      RedPointObj->SetActive(ActivityManager::RichManRedPoint());
      break;
    case Christmas2022:
      RedPointObj->SetActive(ActivityManager::ChristmasRedPoint());
      // The translated text carries a line break as the two characters backslash and n, which are
      // turned into a real one here. It starts from the key each time, not from what the label
      // shows.
      des_->SetContent(Replace(Tr(des_->Key()), "\\n", "\n"));
      break;
    case HYKBRingBackMusic:
      RedPointObj->SetActive(false);
      break;
    // Other types, the sale's among them, keep the dot as the banner's prefab has it.
    default:
      break;
  }
}

void ActivityBannerItem::OnBannerClick() {
  // The manager stands only in a district; without one a tap does nothing.
  if (const Ref<ActivityManager> manager = ActivityManager::Instance()) {
    manager->OpenActivityUI(activity_id_);
  }
}

void ActivityEntranceUI::OnCreate() {
  // Each name given below must be an object in the prefab with a Button on it, as the search
  // result is used at once.
  const auto on = [this](std::string_view button, void (ActivityEntranceUI::*handler)()) {
    GetObject().Search(button)->Get<Button>()->OnClick(this, handler);
  };
  on("CollectionBtn", &ActivityEntranceUI::OnCollectionButtonClick);
  on("QQGroup", &ActivityEntranceUI::OnQQGroupClick);
  on("WeiBo", &ActivityEntranceUI::OnWeiBoClick);
  on("RedBook", &ActivityEntranceUI::OnRedBookClick);
  on("FaceBook", &ActivityEntranceUI::OnFaceBookClick);
  on("Instagram", &ActivityEntranceUI::OnInstagramClick);
  on("Line", &ActivityEntranceUI::OnLinePageClick);
  on("Twitter", &ActivityEntranceUI::OnTwitterPageClick);
  on("TikTok", &ActivityEntranceUI::OnTikTokPageClick);
}

// Runs at each opening, also on the way back from a panel, so closing_ has to be cleared here or
// the window could not be closed a second time. The argument makes no difference.
void ActivityEntranceUI::InitUI(bool /*isGamestart*/) {
  closing_ = false;
  BuildBanners();
  Show();
}

void ActivityEntranceUI::BuildBanners() {
  ActivityBannerRoot->DestroyChildren();
  banners_ = AddEntranceBanners(ActivityBannerRoot);
  // Also the position just after the other sources' banners: with two of those it is 2, and the
  // Christmas banner is moved there, ahead of the other activities but behind those two.
  const int first_activity = banners_;
  for (const ActivityRow row : ActivityReps()) {
    const ActivityUniqueId type = row.ActivityType();
    // These get no banner even when their row is valid. NeedShowRedPoint leaves out the follow
    // activity on douyin to match.
    if (type == HYKBRingBackMusic || (type == Attention && OnDouyin())) continue;
    if (!ActivityManager::CheckActivityValid(row.Id())) continue;
    const Ref<Object> banner =
        Template::Load(Concat(kBannerFolder, row.BannerPrefab())).Instantiate(ActivityBannerRoot);
    // A banner that could not be made is not counted, so the notice for no activities still
    // appears when nothing is on the screen.
    if (!banner) continue;
    // A prefab without this component still stands as a banner and is counted, but gets no row,
    // dot or dates from here.
    if (const Ref<ActivityBannerItem> item = banner->Get<ActivityBannerItem>()) {
      item->InitUI(row.Id());
    }
    if (type == Christmas2022) banner->SetSiblingIndex(first_activity);
    ++banners_;
  }
  // Kind 0 is "Enter". The call checks the sale's validity and the day itself, so rebuilding the
  // window many times sends one event a day at most.
  ActivityManager::BlackFiveActivityPoint(0);
  HasActivityGo->SetActive(banners_ > 0);
  NoActivityGo->SetActive(banners_ == 0);

  const bool chs = Vals::Instance().version == ActivityValidVersion::CHS;
  // The two groups of links exclude each other: CHS shows its own, except on douyin and the
  // hardcore channel, and every other edition shows the second group.
  CHSButtonsGo->SetActive(chs && !OnDouyin() && !HardcoreManager::IsHardcoreChannel());
  TCButtonsGo->SetActive(!chs);
  // Follows the dates of the dice track's first row, although the window behind the button shows
  // the jigsaw's dates. With no such row the id is -1, which is never in its days, and the button
  // is hidden.
  CollectionBtn->SetActive(
      ActivityManager::CheckIsInActivityTime(ActivityManager::GetActivityIDFromUniqueId(RichMan)));
  if (chs) GameConfigDao::Load("QQgroup", &TakeGroupKeys);
  SoundManager::PlaySound(kClick);
}

void ActivityEntranceUI::OnCloseButtonClick() {
  // A second close before the next InitUI would call OpenNextPopUp again and move the queue on
  // twice.
  if (closing_) return;
  closing_ = true;
  Close();
  SoundManager::PlaySound(kClick);
  ActivityEvents::RefreshRedPoint();
  OpenNextPopUp();
}

// Leaves without OpenNextPopUp, so the queue stays where it is while the collection is up and goes
// on once the player comes back and closes the entrance. Setting closing_ makes a stray close in
// between do nothing.
void ActivityEntranceUI::OnCollectionButtonClick() {
  ActivityCollectionUI::Instance()->InitUI();
  SoundManager::PlaySound(kClick);
  closing_ = true;
  Close();
}

void ActivityEntranceUI::OnQQGroupClick() {
  SoundManager::PlaySound(kClick);
  ServerDataHelper::Instance()->OneKeyAddGroup();
}

// This and the handlers below ask for their address at the tap, not when the window is built.
void ActivityEntranceUI::OnWeiBoClick() { OpenPage(GameDataManager::GetWeiBoUrl()); }
void ActivityEntranceUI::OnRedBookClick() { OpenPage(GameDataManager::GetRedBookUrl()); }
void ActivityEntranceUI::OnFaceBookClick() { OpenPage(GameDataManager::GetFaceBookUrl()); }
void ActivityEntranceUI::OnInstagramClick() { OpenPage(GameDataManager::GetInstagramUrl()); }
void ActivityEntranceUI::OnLinePageClick() { OpenPage(GameDataManager::GetLineUrl()); }
void ActivityEntranceUI::OnTwitterPageClick() { OpenPage(GameDataManager::GetTwitterUrl()); }
void ActivityEntranceUI::OnTikTokPageClick() { OpenPage(GameDataManager::GetTikTokUrl()); }

}  // namespace doorstep
