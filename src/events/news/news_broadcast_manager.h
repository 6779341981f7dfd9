#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "events/news/news_info.h"
#include "platform/scene/routine.h"
#include "ui/base/singleton.h"

namespace doorstep {

class Image;

// The news that the server publishes: its list names the folders in the order they show, and each
// folder holds a news a language. Every scene start fetches them anew. A file that does not read is
// dropped as it arrives, with one line in the log. It remembers which news the player opened and
// which rewards were claimed, and offers the activity entrance once a server day while something
// is new.
class NewsBroadcastManager final : public SingletonScript<NewsBroadcastManager> {
 public:
  // Forgets the last scene's news, reads the saved ids and fetches the list.
  void Init();

  void GetNewsListFromCOS();
  void GetNewsDataFromCOS(const std::string& folder,
                          std::function<void(const NewsServerInfo&)> on_success);
  void GetNewsLinkDataFromCOS(const std::string& folder,
                              std::function<void(const NewsLinkServerInfo&)> on_success);
  void GetNewsTextureFromCOS(const std::string& folder, const std::string& picture,
                             std::function<void(const Sprite&)> on_success);
  static void SetTexture(Ref<Image> image, const Sprite& picture);
  static std::string GetBannerPrefabName(NewsType type);

  bool IsHaveReadById(int id) const;
  bool IsGotRewardById(int id) const;
  bool IsRedById(int id, NewsType type) const;
  // Whether any news that came is unread or has a reward waiting.
  bool IsRed() const;
  void Read(int id);
  void GetReward(int id);

  // A banner's tap: opens the kind's panel in place of the entrance and marks the news read.
  void OpenNewsPanel(const NewsServerInfo& info, const std::string& folder);

  // True at most once a server day, when something at the head of the entrance is new (IsRed, for
  // the news); asked only once the feed has settled, since a day that is stamped is spent.
  bool NeedShowActivityEntranceUI();
  // The list and every data file it names have come or failed.
  bool Settled() const { return pending_ == 0; }
  // Waits a few seconds at most for the feed to settle, then opens the entrance if the day's check
  // says so and `open_entrance` does, or else moves the start-up pop-ups on.
  Routine OfferEntranceOnceSettled(std::function<bool()> open_entrance);

  // The news that came, in the list's order, with their folders.
  std::vector<std::pair<std::string, NewsServerInfo*>> ShownNews();
  NewsServerInfo* FindNews(const std::string& folder);
  const std::vector<std::string>& NewsFolderNames() const { return newsFolderNameList; }

  static std::string NewsGetRewardIdsFlag();
  static void NewsGetRewardIdsFlag(const std::string& text);
  static std::string NewsHaveReadIdsFlag();
  static void NewsHaveReadIdsFlag(const std::string& text);
  static int NewsShowEntranceUITime();
  static void NewsShowEntranceUITime(int day);

 private:
  std::string Address(const std::string& folder, std::string_view file) const;
  void OnListArrived(const NewsListInfo& list);
  void OnDataAnswered();
  static void RefreshRedPoint();

  std::vector<std::string> newsFolderNameList;
  std::map<std::string, NewsServerInfo> newsServerInfos;
  std::vector<int> GetRewardIds;
  std::vector<int> HaveReadIds;
  // The data files still to answer; -1 while the list is awaited.
  int pending_ = 0;
  // Counts the scene starts, so that an answer to an earlier one is not taken.
  int fetch_ = 0;
};

}  // namespace doorstep
