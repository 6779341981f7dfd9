// The news's banners and panels in `./check --shots`, with the news that ship with the server.

#include "events/news/news_broadcast_manager.h"
#include "events/news/panels/news_broadcast_ui.h"
#include "events/news/panels/news_editor_ui.h"
#include "platform/storage/profile.h"
#include "support/panel_shots.h"
#include "wire/protocol.h"

namespace doorstep {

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

// The banners as the entrance puts them, on the developers' list of the news.
DOORSTEP_PANEL_SHOT(NewsBanners,
                    {"NewsBanners", "NewsBroadcastUI", "wait 1", [] {
                       Soon([](NewsBroadcastManager&) { NewsBroadcastUI::Instance()->OpenUI(); });
                     }});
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
