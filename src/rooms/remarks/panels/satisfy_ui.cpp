/*
 * Fills the satisfaction panel and narrows its comment list. Opening it sets up the zone tabs,
 * refreshes everything, fits the view to whole rows and scrolls to the end; the fit measures a
 * row, so it has to follow the refresh. Rows match the comment log by index and are kept for
 * reuse, while the tab and the filter merely show or hide them.
 */
#include "rooms/remarks/panels/satisfy_ui.h"

#include <cmath>

#include "core/framework/hud_answers.h"
#include "core/framework/hud_buttons.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/android/analytics.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "rooms/district_state.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/remarks/satisfy_manager.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

// Also names the filter's button in the menu, and its text.
std::string_view NameOf(CommentFilter filter) {
  if (filter == CommentFilter::All) return "All";
  return filter == CommentFilter::Positive ? "Positive" : "Negative";
}

std::string_view FaceFor(int average, bool any_comments) {
  if (!any_comments) return "Calm";
  // The bounds are not alike: 90 is Love and 51 is Happy, but 50 and 30 are both Calm, and 29 is
  // Sad.
  return average >= 90 ? "Love" : average > 50 ? "Happy" : average >= 30 ? "Calm" : "Sad";
}

}  // namespace

DOORSTEP_HUD_BUTTON(Satisfaction, "Satisfaction", [] { SatisfyUI::Instance()->InitUI(); });

REGISTER_COMPONENT(SatisfyUI);

void SatisfyUI::OnCreate() {
  filter_button_->OnClick(this, &SatisfyUI::OnFilterBtnClick);
  for (const auto filter : {CommentFilter::All, CommentFilter::Positive, CommentFilter::Negative}) {
    // The filter is captured by value, as the loop variable is gone by the time of a click.
    filter_go_->Search(NameOf(filter))->Get<Button>()->OnClick(this, [this, filter] {
      OnFilterToggleBtnClick(filter);
    });
  }
}

void SatisfyUI::InitUI() {
  PlayClickSound();
  Analytics::NewDesignEvent("gameplay_screen:neighborhood");
  // Set before the refresh, which already filters the rows by it.
  cur_tab_type_ = ZoneTab::Total;
  const int first_zone = GameManager::Instance()->GetFirstZoneIdForScene();
  for (int i = 0; i < std::ssize(toggle_btns_); ++i) {
    // Tab 1 stands for the first zone. If that is 4 and zone 5 is the last one opened, tabs 0 to 2
    // get ids 3 to 5 and show, and later tabs are hidden.
    const int zone_id = first_zone + i - 1;
    toggle_btns_[i]->SetActive(zone_id <= OpenedZoneID());
    toggle_btns_[i]->InitBtn(zone_id, ZoneTab{i}, [this](ZoneTab tab) { OnToggleBtnClick(tab); });
  }
  RefreshAllUI();
  FitWholeRows();
  ScrollToNewest();
}

// The list opens at its newest comment, at its end: a view as high as a whole number of rows then
// begins on a whole row, never on one cut through its face and room. The rows are all of one
// height, and the gap and the bottom padding are the template's.
void SatisfyUI::FitWholeRows() {
  constexpr float kGap = 12;
  constexpr float kBottomPad = 8;
  if (talking_comment_item_list_.empty()) return;
  // The rows may have been made just now, and their heights are read below.
  SettleLayouts();
  const auto view = renter_scroll_rect_->GetObject().Get<RectTransform>();
  const Ref<Object> room = renter_scroll_rect_->GetObject().Parent();
  const auto row = talking_comment_item_list_.front()->GetObject().Get<RectTransform>();
  if (!view || !room || !row) return;
  const float pitch = row->Height() + kGap;
  const float space = room->Get<RectTransform>()->Height();
  // n rows need n * pitch - gap + padding, solved here for n. With rows 88 high the pitch is 100,
  // and a space of 500 gives 5.04, so 5 rows and a height of 496.
  const float rows = std::floor((space + kGap - kBottomPad) / pitch);
  // Not even one whole row fits, so the view keeps its size.
  if (rows < 1) return;
  const float height = rows * pitch - kGap + kBottomPad;
  view->SetOffsets({0, space - height}, {0, 0});
}

void SatisfyUI::RefreshAllUI() {
  // A busy district comments every few seconds: someone reading further up is left in peace.
  constexpr float kNearEnd = 0.02f;
  // Read before the refresh, since added rows change the length that the position is measured
  // against. The newest end is 0, so 0.01 counts as being there and 0.05 does not.
  const bool at_end = renter_scroll_rect_->NormalizedPosition().y <= kNearEnd;
  // The comments go first: the face chosen next depends on whether the list has rows.
  RefreshCommentUI();
  RefreshSatisfyUI();
  if (at_end) ScrollToNewest();
}

void SatisfyUI::RefreshCommentUI() {
  const auto& log = RenterTalkingManager::Instance()->GetTalkingCommentList();
  auto& rows = talking_comment_item_list_;
  // Makes just the rows that are lacking: with 12 rows and 15 comments, 3 more.
  while (rows.size() < log.size()) {
    rows.push_back(Instantiate<TalkingCommentItem>(TalkingCommentItem::kTemplate,
                                                   renter_scroll_rect_->Content().ObjectRef()));
  }
  // Old rows are filled again too, so each shows what the log now holds at its index.
  for (size_t i = 0; i < log.size(); ++i) rows[i]->Init(log[i]);
  ShowCommentItemVisibleState();
}

void SatisfyUI::RefreshSatisfyUI() {
  const int average = SatisfyManager::GetAverageSatisfy();
  total_satisfy_text_->SetContent(Concat(average, "%"));
  // Without the cast, 85 / 100 would be an integer division and leave the bar at 0.
  total_satisfy_progress_->SetFillAmount(static_cast<float>(average) / 100);
  face_->SetSprite(Concat("UI/Icons/Face", FaceFor(average, !talking_comment_item_list_.empty())));
  satisfy_describe_text_->SetContent(
      Concat(Tr("Satisfy_Add"), SatisfyManager::GetProfitFactor(), "%"));
  total_positive_comment_count_->SetContent(
      Tr("Satisfy_PositiveCount", SatisfyManager::GetTotalPositiveCommentCount()));
  total_pet_positive_comment_count_->SetActive(GameDataManager::IsPetScene());
  total_pet_positive_comment_count_->SetContent(
      Tr("Satisfy_PetPositiveCount", SatisfyManager::GetTotalPetPositiveCommentCount()));
}

void SatisfyUI::ShowCommentItemVisibleState() {
  bool any = false;
  for (const Ref<TalkingCommentItem>& row : talking_comment_item_list_) {
    // Unlike ||, this does not stop at the first visible row, so the remaining rows are refreshed
    // as well.
    any |= row->RefreshVisibleState(cur_tab_type_, cur_filter_type_);
  }
  empty_tip_->SetActive(!any);
}

void SatisfyUI::ScrollToNewest() { renter_scroll_rect_->SetNormalizedPosition(kVertical, 0); }

void SatisfyUI::OnToggleBtnClick(ZoneTab tab) {
  cur_tab_type_ = tab;
  ShowCommentItemVisibleState();
  // The old position meant something for the previous selection of rows, so the list starts again
  // from its newest.
  ScrollToNewest();
}

void SatisfyUI::OnFilterBtnClick() {
  filter_go_->SetActive(!filter_go_->ActiveSelf());
  PlayClickSound();
}

void SatisfyUI::OnFilterToggleBtnClick(CommentFilter filter) {
  cur_filter_type_ = filter;
  filter_label_->SetKey(Concat("Satisfy_", NameOf(filter)));
  filter_go_->SetActive(false);
  ShowCommentItemVisibleState();
  ScrollToNewest();
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void SatisfyUI::OnPhysicsExitClick() {
  // The tutorial check applies to this way out alone; OnClickCloseButton closes without it.
  if (!TutorialShowing()) OnClickCloseButton();
}

}  // namespace doorstep
