// The news's banners and panels in `./check --shots`, with the news that ship with the server.

#include "core/framework/entrance_banners.h"
#include "events/news/news_broadcast_manager.h"
#include "events/news/panels/news_editor_ui.h"
#include "platform/storage/profile.h"
#include "support/panel_shots.h"
#include "ui/framework/panel.h"
#include "wire/protocol.h"

namespace doorstep {

// The banners as the entrance puts them, on a panel that only the pictures have.
class NewsShelfUI final : public ABaseSingletonFloatCanvas<NewsShelfUI> {
 public:
  static constexpr PathAttribute kPath{"Test/NewsShelfUI"};

  void Fill() { AddEntranceBanners(banners_); }

 private:
  Child<Object> banners_{this, "Banners"};
};

REGISTER_COMPONENT(NewsShelfUI);

void FillShelfForShots() { NewsShelfUI::Instance()->Fill(); }

namespace {

Routine WhenTheFeedHasSettled(std::function<void(NewsBroadcastManager&)> then) {
  co_await Until([] { return NewsBroadcastManager::Instance()->Settled(); });
  then(*NewsBroadcastManager::Instance());
}

// The tests' own server keeps a quiet list in front of the shipped one (tests/support/
// own_server.cpp); without it the feed fetched again has the shipped news.
void Soon(std::function<void(NewsBroadcastManager&)> then) {
  std::filesystem::remove(Profile::Dir() / "server/files" / protocol::kNewsFolder /
                          protocol::kNewsListFile);
  const Ref<NewsBroadcastManager> feed = NewsBroadcastManager::Instance();
  feed->Init();
  feed->StartRoutine(WhenTheFeedHasSettled(std::move(then)));
}

// Opens the shipped news of that folder as its banner does.
std::function<void()> OpenNews(std::string folder) {
  return [folder] {
    Soon([folder](NewsBroadcastManager& feed) {
      if (NewsServerInfo* info = feed.FindNews(folder)) feed.OpenNewsPanel(*info, folder);
    });
  };
}

}  // namespace

DOORSTEP_PANEL_SHOT(NewsBanners,
                    {"NewsBanners", "NewsShelfUI", "wait 1",
                     [] { Soon([](NewsBroadcastManager&) { NewsShelfUI::Instance()->Fill(); }); }});
DOORSTEP_PANEL_SHOT(NewsNewVersionUI,
                    {"NewsNewVersionUI", "NewsNewVersionUI", "wait 2", OpenNews("1")});
DOORSTEP_PANEL_SHOT(NewsRewardUI, {"NewsRewardUI", "NewsRewardUI", "wait 2", OpenNews("2")});
DOORSTEP_PANEL_SHOT(NewsBuildingShowUI,
                    {"NewsBuildingShowUI", "NewsBuildingShowUI", "wait 2", OpenNews("3")});
DOORSTEP_PANEL_SHOT(NewsTreeHoleUI, {"NewsTreeHoleUI", "NewsTreeHoleUI", "wait 2", OpenNews("4")});
DOORSTEP_PANEL_SHOT(NewsEditorUI, {"NewsEditorUI", "NewsEditorUI", "wait 1",
                                   [] { NewsEditorUI::Instance()->OpenUI(); }});
DOORSTEP_PANEL_SHOT(NewsActivitylUI,
                    {"NewsActivitylUI", "NewsActivitylUI", "wait 2", OpenNews("5")});

}  // namespace doorstep
