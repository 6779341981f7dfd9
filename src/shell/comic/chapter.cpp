/*
 * Plays two comics page by page. Activating a page starts a coroutine that reveals its pictures in
 * turn and then marks the page complete, and a tap turns the page only after that mark. Both
 * comics keep their pages in the same helper and end through OnFinished, reached by the skip
 * button or by an index past the last page, and guarded so that it acts once.
 */
#include "shell/comic/chapter.h"

#include "config/guide_moments.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/strings.h"
#include "save/values/tutorial.h"
#include "shell/app/game_app.h"
#include "shell/guide/guide_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ChapterInfo);
REGISTER_COMPONENT(Chapter);
REGISTER_COMPONENT(ChapterManager);
REGISTER_COMPONENT(ChapterManager_BuildingSystem);

namespace {

constexpr float kPromptSeconds = 0.3f;

}  // namespace

void Chapter::OnEnable() {
  // A page that is shown again starts out incomplete, so taps have to wait for its pictures anew.
  show_finish_ = false;
  StartRoutine(ChpaterAnimation());
}

Routine Chapter::ChpaterAnimation() {
  const auto pictures = GetObject().GetAllInChildren<ChapterInfo>(true);
  for (const Ref<ChapterInfo>& picture : pictures) picture->canvasGroup()->SetAlpha(0);
  click_text_->SetColor(click_text_->GetColor().WithAlpha(0));
  for (const Ref<ChapterInfo>& picture : pictures) {
    Tweens::Fade(picture->canvasGroup(), 1, picture->aniTime());
    // The wait runs from the start of the fade, not its end. With the defaults, a picture is
    // complete at 0.5 seconds and the next begins at 0.6; a delay shorter than the fade makes the
    // two overlap. Three pictures at the default delay make the page tappable after 1.8 seconds.
    co_await Seconds(picture->delayTime());
  }
  show_finish_ = true;
  Tweens::Tint(click_text_, click_text_->GetColor().WithAlpha(1), kPromptSeconds);
}

void ComicPages::Collect(const Object& pages) {
  for (const Ref<Object>& page : pages.Children()) {
    // Children without a Chapter are passed over, so they do not count in the page index.
    if (page->Get<Chapter>()) pages_.push_back(page);
  }
}

void ComicPages::Show() {
  for (size_t i = 0; i < pages_.size(); ++i) {
    const bool current = static_cast<int>(i) == index_;
    pages_[i]->SetActive(current);
    // Replaced only when a page matches. Past the last page, this still refers to the page that
    // was just hidden.
    if (current) current_ = pages_[i]->Get<Chapter>();
  }
}

bool ComicPages::Turn() {
  // Before the first Show there is no current page, and a tap is ignored just as it is while
  // pictures are coming in.
  if (!current_ || !current_->IsShowFinish()) return false;
  ++index_;
  Show();
  return true;
}

// The opening comic

void ChapterManager::OnCreate() {
  pages_.Collect(*pages_root_);
  page_button_->OnClick(this, &ChapterManager::OnClickChapter);
  skip_->OnClick(this, &ChapterManager::OnSkipButtonClick);
}

void ChapterManager::InitChapter() {
  pages_.Show();
  // The turn past the last page comes through here too and has no ambience. The sounds are
  // numbered from 1, so index 0 plays the one ending in P1.
  if (pages_.Within()) {
    SoundManager::PlaySound(Concat("Ambient/Comic/Ambience_comic_P", pages_.Index() + 1));
  }
}

void ChapterManager::OnClickChapter() {
  if (finished_ || !pages_.Turn()) return;
  InitChapter();
  SoundManager::PlaySound("UI/UI_click_normal");
  // With kLastPage at 3, the tap on the fourth page moves the index from 3 to 4 and ends the
  // comic.
  if (pages_.Index() > kLastPage) OnFinished();
}

void ChapterManager::OnFinished() {
  if (std::exchange(finished_, true)) return;
  GameDataManager::WatchCartoon.Set(1);
  if (const auto app = GameApp::Instance()) {
    app->SetPlayCartoonMusic(false);
    app->SetChangeBgMusic();
  }
  Close();
}

// The comic of the house

void ChapterManager_BuildingSystem::OnCreate() {
  pages_.Collect(*pages_root_);
  page_button_->OnClick(this, &ChapterManager_BuildingSystem::OnClickChapter);
  skip_->OnClick(this, &ChapterManager_BuildingSystem::OnSkipButtonClick);
}

void ChapterManager_BuildingSystem::OnClickChapter() {
  if (finished_ || !pages_.Turn()) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  if (pages_.Index() > kLastPage) OnFinished();
}

void ChapterManager_BuildingSystem::OnFinished() {
  if (std::exchange(finished_, true)) return;
  Close();
  GuideUI::Instance()->StartGuide(GuideMomentStart("HouseLesson"));
}

}  // namespace doorstep
