/*
 * Lays out every cell as plain numbers and gives objects only to those near the view. Changes to
 * the list, its size or its scroll distance set dirty_ or resized_, and OnLateUpdate then
 * measures, wraps and binds in that order. Objects come from the pool's stacks and go back when
 * their cells leave the range. A looping list shows cells at their start plus a whole number of
 * list lengths, kept in page_idx. last_in_range_ holds the indexes of the cells that may have
 * objects, so it must be emptied before cells are replaced or renumbered.
 */
#include "ui/lists/ui_circular_scroll_view.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(UICircularScrollView, ScrollView);

namespace {

constexpr Vec2 kTopLeft{0, 1};
// A list must be this much longer than its view to loop, or to say that there is more.
constexpr float kLeastOverhang = 10;
constexpr float kPullDistance = 100;
constexpr float kRestSpeedSquared = 0.1f;

bool Stretches(const RectTransform& rect, Axis axis) {
  return rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
}

}  // namespace

void UICircularScrollView::Load(const Attributes& attributes) {
  direction_ = attributes.Choice(
      "scroll", e_Direction::Vertical,
      {{"vertical", e_Direction::Vertical}, {"horizontal", e_Direction::Horizontal}});
  // Later code divides by it and takes remainders.
  row_ = std::max(*row_, 1);
  // A line starts after the last cell of the line before, so the cells in a line must share one
  // length.
  if (row_ > 1) adapting_size_ = false;
  if (!cell_template_ && models_ && models_->ChildCount() > 0) {
    cell_template_.Set(models_->ChildAt(0));
  }
}

void UICircularScrollView::Init() {
  DisposeAll();
  PrepareView();
}

void UICircularScrollView::DisposeAll() {
  get_item_adapting_size = nullptr;
  refresh_item_call_back = nullptr;
  func_get_cell_template = nullptr;
}

void UICircularScrollView::PrepareView() {
  // Runs once, or the listeners would be added again. The per-frame steps also wait for this flag.
  if (std::exchange(is_inited_, true)) return;
  scroll_rect_->SetScrolls(Along(), true);
  scroll_rect_->SetScrolls(Across(), false);
  RectTransform& content = scroll_rect_->Content();
  // With the pivot at the top left, the anchored position gives the scroll distance directly.
  content.SetPivot(kTopLeft);
  if (content.AnchorMin() != kTopLeft || content.AnchorMax() != kTopLeft) {
    Along() == kVertical ? content.SetAnchors(kTopLeft, {1, 1})
                         : content.SetAnchors({0, 0}, kTopLeft);
  }
  // Only noted here; the new layout waits for OnLateUpdate.
  scroll_rect_->Viewport().SizeChanged().Add(this, [this] { resized_ = true; });
  scroll_rect_->OnScroll(this, &UICircularScrollView::ScrollRectListener);
  FitToView();
  UpdateTips();
}

// Layout

// A cell with no size of its own across the list takes its share of the line. With none along the
// list it fits its content, or the whole view if it is anchored to fill it.
Vec2 UICircularScrollView::MeasureCell(Object& model) {
  RectTransform& rect = *model.GetOrAdd<RectTransform>();
  Vec2 size = rect.Size();
  if (adapting_size_ || rect.FitsContent(Across()) || Stretches(rect, Across())) {
    // A width of 320 with 3 to a line and gaps of 10 gives 330 / 3 - 10 = 100, and three cells
    // with two gaps fill 320 again.
    size[Across()] = (scroll_rect_->Content().Size()[Across()] + spacing_) / *row_ - spacing_;
  }
  if (Stretches(rect, Along())) {
    size[Along()] = ViewLength();
  } else if (rect.FitsContent(Along())) {
    // A model is switched off and has no layout, so a copy is measured.
    const Ref<Object> sample = Clone(model, scroll_rect_->Content().ObjectRef());
    sample->SetActive(true);
    RectTransform& shown = *sample->Get<RectTransform>();
    // The height depends on the width, which is why the size across is settled first.
    size[Along()] = Along() == kVertical ? shown.PreferredHeight(size.x) : shown.PreferredWidth();
    sample->SetActive(false);
    sample->Destroy();
  }
  return size;
}

void UICircularScrollView::FitToView() {
  const Vec2 view = scroll_rect_->Viewport().Size();
  resized_ = false;
  // An inactive list leaves measured_view_ alone, so the view still counts as new when OnEnable
  // asks again.
  if (!GetObject().Active() || std::exchange(measured_view_, view) == view) return;
  if (cell_template_) cell_size_ = MeasureCell(*cell_template_);
  UnbindAll();
  LayOutFrom(0, 0, Count());
  OnLayoutChanged();
}

// Gives the cells in a range their lengths, and all from `first` on their places.
void UICircularScrollView::LayOutFrom(int first, int first_unmeasured, int end_unmeasured) {
  const float usual = cell_size_[Along()];
  for (int i = first_unmeasured; i < end_unmeasured; ++i) {
    // The callback counts from 1. A length of 0 is kept; only a negative one means the usual.
    const float own = Adapts() ? get_item_adapting_size(i + 1) : -1;
    cell_infos_[i].item_size = own >= 0 ? own : usual;
  }
  for (int i = first; i < Count(); ++i) {
    // With 3 to a line, cell 7 looks at 7 - 1 - 1 = 5, the last cell of the line above. Starts
    // must therefore be set in rising order.
    const CellInfo* above = i >= row_ ? &cell_infos_[i - i % row_ - 1] : nullptr;
    cell_infos_[i].start = above ? above->start + above->item_size + spacing_ : 0;
  }
  UpdateContentSize();
}

void UICircularScrollView::UpdateContentSize() {
  // The gap after the last cell is counted, so that copies join evenly: 3 cells of 100 with gaps
  // of 10 make 330, where the next copy starts. This also sets the content back to one copy, and
  // Wrap lets it grow again.
  list_length_ = Count() ? cell_infos_.back().start + cell_infos_.back().item_size + spacing_ : 0;
  scroll_rect_->Content().SetLength(Along(), std::max(list_length_, ViewLength()));
  if (can_auto_scroll_) {
    scroll_rect_->SetEnds(Loops() ? ScrollView::Ends::kNone : ScrollView::Ends::kElastic);
  }
  dirty_ = true;
}

void UICircularScrollView::ShowList(int num, bool jump_start) {
  PrepareView();
  if (!cell_template_ && func_get_cell_template && num > 0) {
    cell_template_.Set(func_get_cell_template(1));
    // Forces FitToView to measure the new model, though the view is the same.
    measured_view_ = {0, 0};
  }
  FitToView();
  // FitToView returns early for an unchanged view, so the objects must go back to the pool here,
  // before assign drops the cells that hold them.
  UnbindAll();
  cell_infos_.assign(std::max(num, 0), {});
  LayOutFrom(0, 0, Count());
  if (std::exchange(max_count_, num) != num && jump_start) Jump2Start();
  UpdateTips();
}

void UICircularScrollView::AddItems(int total_count) {
  const int before = Count();
  if (total_count <= before) return;
  // Asked before the resize, after which another cell is the last.
  const bool at_end = IsShowingLastItem();
  cell_infos_.resize(total_count);
  // The old cells keep their indexes, so their objects stay bound.
  LayOutFrom(before, before, total_count);
  if (at_end) Jump2Start();
}

void UICircularScrollView::InsertItems(int pos_idx, int insert_count) {
  if (insert_count <= 0 || pos_idx < 0 || pos_idx > Count()) return;
  if (can_auto_scroll_) {
    ShowList(Count() + insert_count, false);
    return Jump2Start();
  }
  UnbindAll();  // The later cells have new indexes.
  cell_infos_.insert(cell_infos_.begin() + pos_idx, insert_count, {});
  // Only the new cells are measured, but everything after them moves.
  LayOutFrom(pos_idx, pos_idx, pos_idx + insert_count);
  Jump2SpecificItem(pos_idx + insert_count - 1);
}

void UICircularScrollView::OneCellSizeChanged(int number, float size) {
  if (!Has(number - 1)) return;
  cell_infos_[number - 1].item_size = size;
  // `number` is the index of the cell after the changed one. Nothing is measured, so the given
  // size stays.
  LayOutFrom(number, 0, 0);
  if (!can_auto_scroll_ && number == Count()) Jump2Start();
}

// Position

float UICircularScrollView::Scrolled() const {
  // A horizontal content at x = -250 and a vertical one at y = 250 are both scrolled by 250.
  return glm::dot(scroll_rect_->Content().AnchoredPosition(), Forward());
}

void UICircularScrollView::SetScrolled(float distance) {
  Vec2 position = scroll_rect_->Content().AnchoredPosition();
  position[Along()] = Forward()[Along()] * distance;
  scroll_rect_->Content().SetAnchoredPosition(position);
  dirty_ = true;
}

void UICircularScrollView::Jump2Start() {
  scroll_rect_->StopMovement();
  SetScrolled(inverse_ ? scroll_rect_->Content().Size()[Along()] - ViewLength() : 0);
}

void UICircularScrollView::Jump2SpecificItem(int index) {
  scroll_rect_->StopMovement();
  // This is the place in the first copy. An index out of range only stops the movement.
  SetScrolled(Has(index) ? cell_infos_[index].start : Scrolled());
}

float UICircularScrollView::StartOf(int index) const {
  // In a list of length 330, a cell that starts at 110 lies at 440 when shown in copy 1.
  return cell_infos_[index].start + cell_infos_[index].page_idx * list_length_;
}

Vec2 UICircularScrollView::GetSpecificCellPos(int index) const {
  return Has(index) ? Forward() * StartOf(index) : Vec2(0);
}

// The range is the view, and two gaps before it.
bool UICircularScrollView::IsOutRange(int index) const {
  const float start = StartOf(index) - Scrolled();
  return start + cell_infos_[index].item_size + 2 * spacing_ < 0 || start > ViewLength();
}

bool UICircularScrollView::IsShowingLastItem() const {
  // An empty list counts as showing its end, and one with canAutoScroll never does.
  return !can_auto_scroll_ && (Count() == 0 || !IsOutRange(Count() - 1));
}

bool UICircularScrollView::IsLargeEnough() const {
  return list_length_ >= ViewLength() + kLeastOverhang;
}

void UICircularScrollView::ScrollRectListener() {
  if (Count() > 0) dirty_ = true;
  UpdateTips();
}

void UICircularScrollView::UpdateTips() {
  // With a list of 2000, a view of 600 and a scroll of 1300, 100 is left: under the usual offset
  // of 200, so only the top tip shows.
  const float left = list_length_ - ViewLength() - Scrolled();
  Call(show_bottom_tip_call_back, IsLargeEnough() && left > show_tip_offset_);
  Call(show_top_tip_call_back, IsLargeEnough() && Scrolled() > show_tip_offset_);
}

// Dragging and looping

void UICircularScrollView::OnBeginDrag(const PointerEvent&) {
  is_drag_ = true;
  auto_scrolling_ = false;
}

void UICircularScrollView::OnDrag(const PointerEvent& event) {
  if (!Loops()) return;
  const float before = Scrolled();
  dirty_ = true;
  CheckItemIsOutRangeForAutoScroll();
  // After a jump the scroll view must take up the drag from the new position, or it would go on
  // from the old one.
  if (Scrolled() != before) scroll_rect_->OnBeginDrag(event);
}

void UICircularScrollView::OnEndDrag(const PointerEvent&) {
  is_drag_ = false;
  if (can_auto_scroll_ || Along() != kVertical) return;
  // Content of 1000 in a view of 600, let go at 520, is 120 past its end and emits. Content is
  // never shorter than the view, so a short list needs the same pull.
  const float past_end = Scrolled() + ViewLength() - scroll_rect_->Content().Height();
  if (Scrolled() < -kPullDistance) on_release_top_callback.Emit();
  if (past_end > kPullDistance) on_release_down_callback.Emit();
}

void UICircularScrollView::OnUpdate() {
  if (is_inited_ && !is_drag_) Advance();
}

void UICircularScrollView::Advance() {
  if (!Loops()) return;
  const Vec2 velocity = scroll_rect_->Velocity();
  // Drifting waits until a fling has almost stopped, and then stays on until the next drag.
  auto_scrolling_ |= glm::dot(velocity, velocity) < kRestSpeedSquared;
  if (auto_scrolling_) MoveContent(auto_scroll_speed_ * Clock::UnscaledDelta());
}

void UICircularScrollView::OnLateUpdate() {
  if (!is_inited_) return;
  if (resized_) FitToView();
  if (Loops()) {
    // Checked in every frame, since the position can run out of the content at any time.
    CheckItemIsOutRangeForAutoScroll();
  } else if (dirty_) {
    CheckItemIsOutRange();
  }
}

void UICircularScrollView::CheckItemIsOutRangeForAutoScroll() {
  // First, because a jump changes which copy each cell belongs to.
  Wrap();
  if (dirty_) CheckItemIsOutRange();
}

// The content grows to two copies, and from then on jumps back by one whenever it runs out.
void UICircularScrollView::Wrap() {
  RectTransform& content = scroll_rect_->Content();
  const float length = content.Size()[Along()];
  // Callers make sure that the list loops, so list_length_ is not zero. Take a list of 1000 and a
  // view of 600: at 402 the content grows to 2000 and nothing moves; at 1402 the view jumps to
  // 402. At -2 it grows and jumps to 998.
  const int way = Scrolled() < -1 ? -1 : Scrolled() + ViewLength() > length + 1 ? 1 : 0;
  if (way == 0) return;
  const bool grows = RoundToInt(length / list_length_) < 2;
  if (grows) content.SetLength(Along(), length + list_length_);
  if (grows && way > 0) return;
  MoveContent(-way * list_length_);
  // Lets a subclass shift the distances it keeps by the same copy.
  OnCheckItemOutRangeEnd(Forward() * (way * list_length_));
}

// Binding

void UICircularScrollView::CheckItemIsOutRange() {
  // Cleared first, as the binding below may set it again.
  dirty_ = false;
  for (int index : last_in_range_) cell_infos_[index].page_idx = 0;
  in_range_idx_list_.clear();
  const auto copy_at = [&](float distance) {
    return Loops() ? static_cast<int>(std::floor(distance / list_length_)) : 0;
  };
  // Scrolled by 900 in a looping list of 1000, a view of 600 reaches from copy 0 into copy 1.
  for (int copy = copy_at(Scrolled()); copy <= copy_at(Scrolled() + ViewLength()); ++copy) {
    FindCellsInRange(copy);
  }
  // Cells that leave give up their objects before any are bound, so that the new ones can use them
  // in this pass.
  for (int index : last_in_range_) {
    if (std::ranges::count(in_range_idx_list_, index) == 0) Unbind(cell_infos_[index]);
  }
  last_in_range_ = in_range_idx_list_;

  // By position, since a callback may show another list, which empties this one.
  bool may_bind = true;
  for (size_t i = 0; i < last_in_range_.size(); ++i) {
    const int index = last_in_range_[i];
    if (cell_infos_[index].obj) {
      Place(index);
    } else if (may_bind) {
      // With 3 objects idle and 5 cells to fill, this pass binds three. The other two keep dirty_
      // set and get one clone each in the next two frames.
      may_bind = Bind(index);
    } else {
      dirty_ = true;
    }
  }
}

// A binary search, so that a long list costs no more than a short one.
void UICircularScrollView::FindCellsInRange(int copy) {
  // The view's edges as seen from this copy's start.
  const float top = Scrolled() - copy * list_length_;
  const float bottom = top + ViewLength();
  auto cell = std::ranges::partition_point(cell_infos_, [&](const CellInfo& each) {
    return each.start + each.item_size + 2 * spacing_ < top;
  });
  for (; cell != cell_infos_.end() && cell->start <= bottom; ++cell) {
    cell->page_idx = copy;
    in_range_idx_list_.push_back(static_cast<int>(cell - cell_infos_.begin()));
  }
}

// Returns whether another cell of its kind is idle.
bool UICircularScrollView::Bind(int index) {
  Ref<Object> model = func_get_cell_template ? func_get_cell_template(index + 1) : nullptr;
  if (!model) model = cell_template_;
  // Asked before GetPoolsObj, which takes the idle cell away.
  const bool is_new = !HasObjInPool(model);
  const Ref<Object> cell = GetPoolsObj(model, scroll_rect_->Content().ObjectRef());
  // True lets the other cells be tried, as they may have models.
  if (!cell) return Fault("{} has no model for its cells", GetObject().Path()), true;

  RectTransform& rect = *cell->GetOrAdd<RectTransform>();
  if (is_new) {
    rect.SetPivot(kTopLeft);
    rect.SetAnchors(kTopLeft, kTopLeft);
  }
  if (model == cell_template_) {
    // Set on reuse too, because the usual size may have changed while the cell was idle.
    rect.SetSize(cell_size_);
  } else if (is_new) {
    rect.SetSize(MeasureCell(*model));
  }
  cell->SetName(std::to_string(index));
  // The object is named, stored and placed before the callback, so the callback can already find
  // it with CellAt. Afterwards only the local `cell` is used, as the callback may have replaced
  // the list.
  cell_infos_[index].obj = cell;
  Place(index);
  Call(refresh_item_call_back, cell, index);
  return HasItemsInPoolByInstance(cell);
}

void UICircularScrollView::Place(int index) {
  const CellInfo& cell = cell_infos_[index];
  Vec2 distance;
  distance[Along()] = StartOf(index);
  // With 3 to a line, cell 7 is in column 1.
  distance[Across()] = static_cast<float>(index % row_) * (cell_size_[Across()] + spacing_);
  // Distances grow downwards, but y grows upwards.
  cell.obj->SetLocalPosition(distance * Vec2(1, -1));
  if (Adapts()) cell.obj->Get<RectTransform>()->SetLength(Along(), cell.item_size);
}

void UICircularScrollView::SetPoolsObj(Ref<Object> cell) {
  if (!cell) return;
  Call(remove_item_call_back, cell, -1);
  cell->SetName("Idle");
  PoolRecyclable::SetPoolsObj(cell);
}

void UICircularScrollView::Unbind(CellInfo& cell) {
  cell.page_idx = 0;
  // The cell lets go of its object before remove_item_call_back runs. A cell still waiting for one
  // passes null, which SetPoolsObj ignores.
  SetPoolsObj(std::exchange(cell.obj, nullptr));
}

// The last goes first, so that each cell gets the same object back.
void UICircularScrollView::UnbindAll() {
  for (; !last_in_range_.empty(); last_in_range_.pop_back()) {
    Unbind(cell_infos_[last_in_range_.back()]);
  }
}

}  // namespace doorstep
