/*
 * Fetches the news in two stages, the list and then a data file for each folder it names, and
 * keeps what may be shown by folder. pending_ tells when the feed has settled, and fetch_ ties
 * each answer to the fetch that asked for it. The saved ids of opened and claimed news decide the
 * red dot. The start-up routine waits on the settled state before it offers the entrance.
 */
#include "events/news/news_broadcast_manager.h"

#include <algorithm>

#include "core/framework/entrance_banners.h"
#include "core/language/language_manager.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/activities/local/activity_events.h"
#include "events/news/news_rules.h"
#include "events/news/panels/news_panels.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"
#include "platform/net/http.h"
#include "save/client/data_net_config.h"
#include "save/client/net_request.h"
#include "save/values/activity_progress.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

// How long the start-up pop-ups wait for the feed before going on without it.
constexpr int kSettleFrames = 5 * 60;

bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

REGISTER_COMPONENT(NewsBroadcastManager);

std::string NewsBroadcastManager::NewsGetRewardIdsFlag() {
  return GameDataManager::NewsGetRewardIdsFlag();
}
void NewsBroadcastManager::NewsGetRewardIdsFlag(const std::string& text) {
  GameDataManager::NewsGetRewardIdsFlag.Set(text);
}
std::string NewsBroadcastManager::NewsHaveReadIdsFlag() {
  return GameDataManager::NewsHaveReadIdsFlag();
}
void NewsBroadcastManager::NewsHaveReadIdsFlag(const std::string& text) {
  GameDataManager::NewsHaveReadIdsFlag.Set(text);
}
int NewsBroadcastManager::NewsShowEntranceUITime() {
  return GameDataManager::NewsShowEntranceUITime();
}
void NewsBroadcastManager::NewsShowEntranceUITime(int day) {
  GameDataManager::NewsShowEntranceUITime.Set(day);
}

// The fetch clears the old news and refreshes the dot before the saved ids are read. That is
// harmless to the news's part of the dot, because IsRed is false for an empty map whatever the ids
// say.
void NewsBroadcastManager::Init() {
  GetNewsListFromCOS();
  GetRewardIds = ReadNewsIds(NewsGetRewardIdsFlag());
  HaveReadIds = ReadNewsIds(NewsHaveReadIdsFlag());
}

// The list lies directly under the news folder. Other files lie one level down by language, so
// folder "12" and "data.json" end in "12/", the language's name and "/data.json".
std::string NewsBroadcastManager::Address(const std::string& folder, std::string_view file) const {
  const std::string& base = DataNetConfig::Instance().CosBrowserUrl();
  if (folder.empty()) return Concat(base, protocol::kNewsFolder, file);
  return Concat(base, protocol::kNewsFolder, folder, "/",
                EnumName(LanguageManager::Instance().CurLanguageType()), "/", file);
}

void NewsBroadcastManager::GetNewsListFromCOS() {
  newsServerInfos.clear();
  newsFolderNameList.clear();
  RefreshRedPoint();
  // The callbacks carry this number: an answer to fetch 1 that arrives when fetch_ is 2 is
  // dropped, and neither fills the map nor lowers the new count.
  const int fetch = ++fetch_;
  pending_ = 0;
  // With no server there is no news, and nothing to tell the player.
  if (DataNetConfig::Instance().CosBrowserUrl().empty() || !Http::IsReachable()) return;
  // Set only once a request will go out. The early return above leaves 0, so a feed that cannot be
  // reached counts as settled at once.
  pending_ = -1;
  NetRequest::GetRequest<NewsListInfo>(
      this, Address("", protocol::kNewsListFile),
      [this, fetch](const NewsListInfo& list) {
        if (fetch == fetch_) OnListArrived(list);
      },
      [this, fetch](const std::string&) {
        if (fetch == fetch_) pending_ = 0;
      });
}

void NewsBroadcastManager::OnListArrived(const NewsListInfo& list) {
  pending_ = 0;
  if (!list.IsOn) return;
  for (const std::string& folder : list.NewsFolderNames) {
    // The name goes into a request's path, so it is never sent unless it is a plain number.
    if (!IsNewsFolderName(folder)) {
      LogWarning("news: the list names a folder that is not 1 to 9 digits; it is dropped");
      continue;
    }
    newsFolderNameList.push_back(folder);
  }
  // The full count is set before the first request, so an early answer cannot make the feed look
  // settled. With three folders it goes 3, 2, 1, 0; with none it is settled here.
  pending_ = static_cast<int>(newsFolderNameList.size());
  const int fetch = fetch_;
  for (const std::string& folder : newsFolderNameList) {
    GetNewsDataFromCOS(folder, [this, fetch, folder](const NewsServerInfo& info) {
      if (fetch != fetch_) return;
      // A news that is not to be shown still counts as answered, or the feed would never settle.
      if (IsNewsShown(info, Vals::Instance().debug_mod)) newsServerInfos[folder] = info;
      OnDataAnswered();
    });
  }
}

void NewsBroadcastManager::OnDataAnswered() {
  // Held at 0, because -1 would mean that the list is still awaited.
  pending_ = std::max(pending_ - 1, 0);
  RefreshRedPoint();
}

// Only a failure is counted here. On success the count is left to on_success, as OnListArrived
// does, so a new caller must not expect it to drop by itself.
void NewsBroadcastManager::GetNewsDataFromCOS(
    const std::string& folder, std::function<void(const NewsServerInfo&)> on_success) {
  const int fetch = fetch_;
  const auto read = [folder, on_success](const std::string& body) -> Action {
    std::optional<NewsServerInfo> info = ReadNewsData(body, folder);
    if (!info) throw FormatError("not a news");
    return [on_success, info = std::move(*info)] { Call(on_success, info); };
  };
  // A news that fails or does not read is simply missing; the request logs it.
  NetRequest::Fetch(this, Address(folder, "data.json"), read, [this, fetch](const std::string&) {
    if (fetch == fetch_) OnDataAnswered();
  });
}

void NewsBroadcastManager::GetNewsLinkDataFromCOS(
    const std::string& folder, std::function<void(const NewsLinkServerInfo&)> on_success) {
  NetRequest::GetRequest<NewsLinkServerInfo>(this, Address(folder, "link.json"),
                                             std::move(on_success), nullptr);
}

void NewsBroadcastManager::GetNewsTextureFromCOS(const std::string& folder,
                                                 const std::string& picture,
                                                 std::function<void(const Sprite&)> on_success) {
  NetRequest::GetTexture(this, Address(folder, picture), std::move(on_success));
}

void NewsBroadcastManager::SetTexture(Ref<Image> image, const Sprite& picture) {
  // A null image or an empty picture changes nothing, so the image keeps the sprite it had.
  if (image && picture) image->SetSprite(picture);
}

std::string NewsBroadcastManager::GetBannerPrefabName(NewsType type) {
  return NewsBannerPrefabName(type);
}

bool NewsBroadcastManager::IsHaveReadById(int id) const { return Contains(HaveReadIds, id); }
bool NewsBroadcastManager::IsGotRewardById(int id) const { return Contains(GetRewardIds, id); }

bool NewsBroadcastManager::IsRedById(int id, NewsType type) const {
  return IsNewsRed(type, IsHaveReadById(id), IsGotRewardById(id));
}

// Folders that have not answered are not in the map, so the result can turn true as data files
// arrive.
bool NewsBroadcastManager::IsRed() const {
  return std::ranges::any_of(newsServerInfos, [this](const auto& entry) {
    return IsRedById(entry.second.Id, entry.second.Type);
  });
}

// Each id once, however often its news is opened, so that the saved list does not grow with use.
void NewsBroadcastManager::Read(int id) {
  if (IsHaveReadById(id)) return;
  HaveReadIds.push_back(id);
  NewsHaveReadIdsFlag(WriteNewsIds(HaveReadIds));
}

void NewsBroadcastManager::GetReward(int id) {
  GetRewardIds.push_back(id);
  NewsGetRewardIdsFlag(WriteNewsIds(GetRewardIds));
}

void NewsBroadcastManager::OpenNewsPanel(const NewsServerInfo& info, const std::string& folder) {
  // The id is copied first, so nothing reads info after the panel has opened. Read comes before
  // the refresh, so that the dot already sees this news as opened.
  const int id = info.Id;
  OpenNewsKindPanel(info, folder);
  Read(id);
  LeaveActivityEntrance();
  RefreshRedPoint();
}

bool NewsBroadcastManager::NeedShowActivityEntranceUI() {
  const int today = TimeManager::Instance().GetServerDateTime().DayStamp();
  // An unsettled feed returns before the stamp and leaves the day unspent. Past this line the day
  // is spent even if nothing turns out to be new.
  if (NewsShowEntranceUITime() == today || !Settled()) return false;
  NewsShowEntranceUITime(today);
  // The news's own red dot, through its banners' registration, with any other source that heads
  // the entrance.
  return EntranceBannersWantAttention();
}

Routine NewsBroadcastManager::OfferEntranceOnceSettled(std::function<bool()> open_entrance) {
  // The limit is counted in frames: 300 are five seconds at 60 frames a second, ten at 30. After a
  // timeout the check below fails while the feed is unsettled, and the next pop-up opens instead.
  for (int frame = 0; !Settled() && frame < kSettleFrames; ++frame) co_await NextFrame();
  if (NeedShowActivityEntranceUI() && open_entrance()) co_return;
  OpenNextPopUp();
}

std::vector<std::pair<std::string, NewsServerInfo*>> NewsBroadcastManager::ShownNews() {
  std::vector<std::pair<std::string, NewsServerInfo*>> shown;
  // Walks the list rather than the map, which sorts folders as text and would put "10" before "9".
  // The pointers lead into newsServerInfos, so they must not be kept past the next fetch, which
  // clears it.
  for (const std::string& folder : newsFolderNameList) {
    if (NewsServerInfo* info = FindNews(folder)) shown.emplace_back(folder, info);
  }
  return shown;
}

NewsServerInfo* NewsBroadcastManager::FindNews(const std::string& folder) {
  const auto found = newsServerInfos.find(folder);
  return found == newsServerInfos.end() ? nullptr : &found->second;
}

// The HUD's activity dot asks the activities, whose answer ends with the news.
void NewsBroadcastManager::RefreshRedPoint() { ActivityEvents::RefreshRedPoint(); }

}  // namespace doorstep
