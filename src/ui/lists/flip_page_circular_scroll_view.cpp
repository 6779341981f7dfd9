/*
 * Turns the circular list into pages by steering its scroll distance towards target_, the start of
 * the current page. Arrows, drags, the timer and callers all end in TurnTo, which sets the target,
 * dots and arrows and then tells the listener. Advance does the gliding frame by frame, in place
 * of the base's drift. When the base jumps a looping list by a copy, target_ shifts by as much, so
 * a glide goes on unbroken.
 */
#include "ui/lists/flip_page_circular_scroll_view.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/scene/template.h"
#include "ui/base/sounds.h"

namespace doorstep {

REGISTER_COMPONENT(FlipPageCircularScrollView, ScrollView);

namespace {

constexpr float kArrivalDistance = 0.1f;
// How far past the gap an automatic turn starts, to bring the next cell into range.
constexpr float kFlipNudge = 10;
// Where the search for the page before the first one starts.
constexpr int kPageBeforeFirst = 3;

int Sign(float value) { return (value > 0) - (value < 0); }

}  // namespace

void FlipPageCircularScrollView::OnCreate() {
  if (previous_) previous_->OnClick(this, [this] { TurnByArrow(-1); });
  if (next_) next_->OnClick(this, [this] { TurnByArrow(1); });
}

void FlipPageCircularScrollView::ShowList(int num, bool) {
  UICircularScrollView::ShowList(num, false);
  Jump2Start();
  // Each page starts one cell after the last, and the final page is still full: 10 cells with 3 to
  // a page give 8 pages, the last starting at cell 7. A list shorter than a page has one.
  all_page_count_ = Count() == 0 ? 0 : std::max(Count() - one_page_count_ + 1, 1);
  last_auto_flip_time_ = Clock::UnscaledNow();
  MakeDots();
  TurnTo(0);
}

void FlipPageCircularScrollView::SetToPageIndex(int index, bool immediately) {
  if (all_page_count_ == 0) return;
  // The remainder of a negative number is negative, hence the second step: with 5 pages, -1 gives
  // -1, then 4, and 5 gives 0.
  const int page = (index % all_page_count_ + all_page_count_) % all_page_count_;
  // OnUpdate skips Advance during a drag, so the glide could not start.
  is_drag_ = false;
  if (immediately) SetScrolled(StartOf(page));
  TurnTo(page);
}

void FlipPageCircularScrollView::TurnTo(int page) {
  now_index_ = page;
  // An empty list gets here with page 0, and must not read a cell or call the listener.
  target_ = Has(page) ? StartOf(page) : 0;
  RefreshNavState(page);
  if (previous_) previous_->SetActive(Loops() || page > 0);
  if (next_) next_->SetActive(Loops() || page < all_page_count_ - 1);
  if (Has(page)) Call(func_on_click_call_back, page);
}

void FlipPageCircularScrollView::TurnByArrow(int direction) {
  // Only arrows make the sound; timed turns go straight to TurnTo.
  PlayUiSound("UI/UI_tab_switch");
  SetToPageIndex(now_index_ + direction);
}

void FlipPageCircularScrollView::OnLayoutChanged() {
  // Moves at once, with no glide, because the old distance means nothing in the new layout.
  if (Has(now_index_)) SetScrolled(target_ = StartOf(now_index_));
}

void FlipPageCircularScrollView::Advance() {
  if (all_page_count_ < 2) return;
  if (std::abs(target_ - Scrolled()) >= kArrivalDistance) {
    lerping_ = true;
    return SetScrolled(Lerp(Scrolled(), target_, Clock::UnscaledDelta() * slide_speed_));
  }
  if (Scrolled() != target_) SetScrolled(target_);
  // The wait for the next automatic turn counts from the arrival, not from the start of the glide.
  if (std::exchange(lerping_, false)) last_auto_flip_time_ = Clock::UnscaledNow();
  if (Loops() && Clock::UnscaledNow() - last_auto_flip_time_ > auto_scroll_speed_) {
    // GetNextIndex takes only cells in range. With a view and cells of 600 and a gap of 20, the
    // next cell starts at 620; a move of 30 brings it to 590, inside the view. The check then
    // updates the copies that StartOf relies on.
    MoveContent(spacing_ + kFlipNudge);
    CheckItemIsOutRangeForAutoScroll();
    TurnTo(GetNextIndex(1));
  }
}

void FlipPageCircularScrollView::OnBeginDrag(const PointerEvent& event) {
  UICircularScrollView::OnBeginDrag(event);
  last_pos_ = event.position;
}

void FlipPageCircularScrollView::OnDrag(const PointerEvent& event) {
  UICircularScrollView::OnDrag(event);
  const Vec2 move = event.position - std::exchange(last_pos_, event.position);
  const int direction = Sign(glm::dot(move, Forward()));
  if (all_page_count_ < 2 || direction == 0) return;
  // Only the dots follow the finger. now_index_ waits for the release.
  if (const int page = GetNextIndex(direction); page != last_show_index_) RefreshNavState(page);
}

void FlipPageCircularScrollView::OnEndDrag(const PointerEvent& event) {
  UICircularScrollView::OnEndDrag(event);
  if (all_page_count_ < 2) return;
  scroll_rect_->StopMovement();
  // The way is the net distance from the page, whatever the finger did last.
  const int page = is_max_range_ ? GetNearestIndex() : GetNextIndex(Sign(Scrolled() - target_));
  // Back on the same page, the dots may have moved during the drag, but the listener has nothing
  // to hear.
  page == now_index_ ? RefreshNavState(page) : TurnTo(page);
}

// The furthest page in that direction that is in range.
int FlipPageCircularScrollView::GetNextIndex(int direction) const {
  int found = now_index_;
  if (direction == 0 || all_page_count_ < 2) return found;
  const int next = now_index_ + direction;
  const int first = (next < 0 ? kPageBeforeFirst : next) % all_page_count_;
  for (int page = first; page >= 0 && page < all_page_count_; page += direction) {
    if (page != first) {
      const int copy_step = cell_infos_[page].page_idx - cell_infos_[page - direction].page_idx;
      // Going forward, a cell in an earlier copy than its neighbour lies behind the view, so the
      // search ends. From the last of 5 pages it starts at page 0 in copy 1, and stops at the
      // first page still in copy 0.
      if (copy_step * direction < 0) break;
    }
    if (!IsOutRange(page)) found = page;
  }
  return found;
}

int FlipPageCircularScrollView::GetNearestIndex() const {
  const auto distance = [this](int page) { return std::abs(StartOf(page) - Scrolled()); };
  int nearest = 0;
  for (int page = 1; page < all_page_count_; ++page) {
    if (distance(page) < distance(nearest)) nearest = page;
  }
  return nearest;
}

bool FlipPageCircularScrollView::HasDots() const {
  return is_open_nav_icon_ && all_page_count_ >= 2 && nav_normal_template_ &&
         nav_selected_template_ && obj_navigation_parent_;
}

void FlipPageCircularScrollView::MakeDots() {
  // The selected dot stands in for one page, so 5 pages need 4 normal dots. Dots are kept for
  // later lists and the spare ones switched off.
  const int wanted = HasDots() ? all_page_count_ - 1 : 0;
  if (HasDots() && !nav_selected_trans_) {
    nav_selected_trans_ = Clone(nav_selected_template_, obj_navigation_parent_);
  }
  while (std::ssize(nav_normal_trans_list_) < wanted) {
    nav_normal_trans_list_.push_back(Clone(nav_normal_template_, obj_navigation_parent_));
  }
  if (nav_selected_trans_) nav_selected_trans_->SetActive(HasDots());
  for (int i = 0; const auto& dot : nav_normal_trans_list_) dot->SetActive(i++ < wanted);
}

void FlipPageCircularScrollView::RefreshNavState(int selected) {
  last_show_index_ = selected;
  if (!HasDots()) return;
  // Many pages close the dots up, so that they stay clear of an arrow at either end, which is
  // as wide as the row is high.
  const Ref<RectTransform> row = obj_navigation_parent_->Get<RectTransform>();
  const float room = row ? row->Width() - 2 * row->Height() : 0;
  const float normal = nav_normal_trans_list_.front()->Width();
  const float selected_width = nav_selected_trans_->Width();
  float spacing = nav_spacing_;
  if (room > 0 && (all_page_count_ - 1) * (normal + spacing) + selected_width > room) {
    // With a room of 100, 11 pages, dots of 10 and a selected one of 20, the spacing is 80 / 10 -
    // 10 = -2. It stops at half a dot of overlap, even if the row then outgrows the room.
    spacing = std::max((room - selected_width) / (all_page_count_ - 1) - normal, -normal / 2);
  }
  float edge = -((all_page_count_ - 1) * (normal + spacing) + selected_width) / 2;
  for (int page = 0; page < all_page_count_; ++page) {
    RectTransform& dot =
        page == selected ? *nav_selected_trans_ : *nav_normal_trans_list_[page - (page > selected)];
    dot.SetAnchoredPosition({edge + dot.Width() / 2, 0});
    edge += dot.Width() + spacing;
  }
}

}  // namespace doorstep
