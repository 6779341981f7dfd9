#include "shell/comic/chapter.h"

#include "core/sound/sound_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/strings.h"
#include "save/values/tutorial.h"
#include "shell/app/game_app.h"

namespace doorstep {

REGISTER_COMPONENT(ChapterInfo);
REGISTER_COMPONENT(Chapter);
REGISTER_COMPONENT(ChapterManager);

namespace {

constexpr float kPromptSeconds = 0.3f;

}  // namespace

void Chapter::OnEnable() {
  show_finish_ = false;
  StartRoutine(ChpaterAnimation());
}

Routine Chapter::ChpaterAnimation() {
  const auto pictures = GetObject().GetAllInChildren<ChapterInfo>(true);
  for (const Ref<ChapterInfo>& picture : pictures) picture->canvasGroup()->SetAlpha(0);
  click_text_->SetColor(click_text_->GetColor().WithAlpha(0));
  for (const Ref<ChapterInfo>& picture : pictures) {
    Tweens::Fade(picture->canvasGroup(), 1, picture->aniTime());
    co_await Seconds(picture->delayTime());
  }
  show_finish_ = true;
  Tweens::Tint(click_text_, click_text_->GetColor().WithAlpha(1), kPromptSeconds);
}

void ChapterManager::OnCreate() {
  for (const Ref<Object>& page : pages_->Children()) {
    if (page->Get<Chapter>()) chapter_array_.push_back(page);
  }
  page_button_->OnClick(this, &ChapterManager::OnClickChapter);
  skip_->OnClick(this, &ChapterManager::OnSkipButtonClick);
}

void ChapterManager::InitChapter() {
  for (size_t i = 0; i < chapter_array_.size(); ++i) {
    const bool current = static_cast<int>(i) == cur_chapter_index_;
    chapter_array_[i]->SetActive(current);
    if (current) cur_chapter_ = chapter_array_[i]->Get<Chapter>();
  }
  if (cur_chapter_index_ < static_cast<int>(chapter_array_.size())) {
    SoundManager::PlaySound(Concat("Ambient/Comic/Ambience_comic_P", cur_chapter_index_ + 1));
  }
}

void ChapterManager::OnClickChapter() {
  if (!cur_chapter_ || !cur_chapter_->IsShowFinish() || finished_) return;
  ++cur_chapter_index_;
  InitChapter();
  SoundManager::PlaySound("UI/UI_click_normal");
  if (cur_chapter_index_ > kLastPage) OnFinished();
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

}  // namespace doorstep
