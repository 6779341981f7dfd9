/*
 * Measures and places child rectangles in five arrangements. PreferredWidth and PreferredHeight
 * report what the children need, padding included; Arrange later divides the room that was really
 * given. Widths are settled before heights, because an item's height may depend on its width, and
 * measuring and arranging share their helpers so that what was measured also fits. Items picks the
 * children anew for each call, and offsets run down from the top left until PlaceIn turns them
 * into the upward y of rectangles.
 */
#include "platform/canvas/layout.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace doorstep {

REGISTER_COMPONENT(Row, RectTransform);
REGISTER_COMPONENT(Column, RectTransform);
REGISTER_COMPONENT(Stack, RectTransform);
REGISTER_COMPONENT(Grid, RectTransform);
REGISTER_COMPONENT(Flow, RectTransform);

namespace {

// Lets a sum of lengths fit the room that was measured from it.
constexpr float kSlack = 0.01f;

float Lead(Align align, float spare) {
  if (align == Align::kStart) return 0;
  // Stretch ends up here with center, so an item that its maximum keeps from filling the room sits
  // in the middle. A spare of 30 gives 0, 30 or 15.
  return align == Align::kEnd ? spare : spare / 2;
}

float LengthIn(float room, const RectTransform& item, Axis axis, float wanted, Align align) {
  // A length that was set outright stands, even if it is more than the room.
  if (!item.FitsContent(axis)) return wanted;
  const bool stretch = item.AlignSelf().value_or(align) == Align::kStretch;
  // With room for 200 and 120 wanted, a stretched item gets 200 and another 120. The item's own
  // limits are applied last, so a minimum of 250 beats the room.
  return item.Limited(axis, stretch ? room : std::min(wanted, room));
}

// `offset` runs right and down from the top left corner of `inner`.
void PlaceIn(const Rect& inner, RectTransform& item, Vec2 offset, Vec2 size) {
  // Rectangles have y upwards: with the top at 100, an offset of 10 and a height of 20, the lower
  // edge is at 70.
  const Vec2 min{inner.min.x + offset.x, inner.max.y - offset.y - size.y};
  item.Place({min, min + size});
}

float Sum(const std::vector<float>& lengths) {
  return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

float Span(int count, float length, float gap) {
  // There is one gap fewer than there are items: 3 of 50 with gaps of 10 make 170. No items make 0
  // rather than a negative gap.
  return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}

int LinesFor(size_t count, int per_line) {
  // Rounds up, so 7 items at 3 per line take 3 lines. `per_line` must be above 0.
  return (static_cast<int>(count) + per_line - 1) / per_line;
}

float Widest(const std::vector<RectTransform*>& items) {
  float widest = 0;
  for (RectTransform* item : items) widest = std::max(widest, item->PreferredWidth());
  return widest;
}

}  // namespace

void Layout::Load(const Attributes& attributes) {
  attributes.Read("pad", padding_);
  attributes.Read("gap", spacing_);
}

void Layout::OnEnable() {
  // RectTransform finds the layout through this role, both to measure its content and to arrange
  // it.
  GetRectTransform().roles.layout = this;
  GetRectTransform().InvalidateLayout();
}

void Layout::OnDisable() { GetRectTransform().roles.layout = nullptr; }

void Layout::SetPadding(const Edges& padding) {
  padding_ = padding;
  GetRectTransform().InvalidateLayout();
}

void Layout::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  GetRectTransform().InvalidateLayout();
}

std::vector<RectTransform*> Layout::Items() const {
  // Children on their way out make room at once for those that replace them.
  const bool all_doomed = GetObject().Doomed();
  std::vector<RectTransform*> items;
  for (const Object* child : GetObject().ChildView()) {
    if (!child->ActiveSelf() || (!all_doomed && child->Doomed())) continue;
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    if (rect && !rect->IgnoresLayout()) items.push_back(rect.Get());
  }
  return items;
}

void LineLayout::Load(const Attributes& attributes) {
  Layout::Load(attributes);
  attributes.Read("align", align_);
  attributes.Read("justify", justify_);
}

float LineLayout::Gaps(const ItemList& items) const {
  // With a length of 0, Span is the sum of the gaps alone.
  return Span(static_cast<int>(items.size()), 0, Spacing()[axis_]);
}

float LineLayout::Extent(Axis axis, const ItemList& items,
                         const std::vector<float>& lengths) const {
  const float padding = Padding().Total()[axis];
  // Also keeps the maximum below from being taken of an empty list.
  if (items.empty()) return padding;
  if (axis != axis_) return padding + std::ranges::max(lengths);
  // Growing children keep their proportion, so the neediest decides for them all.
  float rigid = 0, shares = 0, per_share = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (const float grow = items[i]->Grow(); grow > 0) {
      shares += grow;
      // With grow 1 wanting 50 and grow 2 wanting 60, a share must be 50, the larger of 50 and 30;
      // the two then take 150 and get 50 and 100.
      per_share = std::max(per_share, lengths[i] / grow);
    } else {
      rigid += lengths[i];
    }
  }
  return padding + Gaps(items) + rigid + shares * per_share;
}

// Turns the lengths that the items want into those that they get.
void LineLayout::Fit(Axis axis, const ItemList& items, float room,
                     std::vector<float>& lengths) const {
  if (axis != axis_) {
    for (size_t i = 0; i < items.size(); ++i) {
      lengths[i] = LengthIn(room, *items[i], axis, lengths[i], align_);
    }
    return;
  }
  const auto flexible = [&](RectTransform* item) {
    return item->Grow() == 0 && item->FitsContent(axis);
  };
  // A scroll view loses nothing by giving way, so it spares its neighbours.
  const auto scrolls = [&](RectTransform* item) { return flexible(item) && item->roles.content; };
  const bool any_scrolls = std::ranges::any_of(items, scrolls);
  const auto slack_of = [&](size_t i) {
    const bool yields = any_scrolls ? scrolls(items[i]) : flexible(items[i]);
    // What an item can still lose before it reaches its minimum.
    return yields ? lengths[i] - items[i]->Limited(axis, 0) : 0;
  };
  float spare = room - Gaps(items), shares = 0, slack = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    shares += items[i]->Grow();
    slack += slack_of(i);
    // Growing items are not subtracted: they take their length from what is spare, not from what
    // they prefer.
    if (items[i]->Grow() == 0) spare -= lengths[i];
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (const float grow = items[i]->Grow(); grow > 0) {
      // What a limit cuts off a share is not handed to the other growing items; Arrange counts it
      // as spare and justifies the run with it.
      lengths[i] = items[i]->Limited(axis, spare * grow / shares);
    } else if (spare < -kSlack && slack > 0) {
      // Items give way in proportion to their slack: 80 and 40 with no minimum in a room of 100
      // lose a sixth each. The cap at 1 stops them at their minimum, even if the run still
      // overflows.
      lengths[i] -= slack_of(i) * std::min(-spare / slack, 1.f);
    }
  }
}

std::vector<float> LineLayout::Widths(const ItemList& items, float room) const {
  std::vector<float> widths;
  for (RectTransform* item : items) widths.push_back(item->PreferredWidth());
  Fit(kHorizontal, items, room, widths);
  return widths;
}

float LineLayout::PreferredWidth() const {
  const ItemList items = Items();
  std::vector<float> widths;
  for (RectTransform* item : items) widths.push_back(item->PreferredWidth());
  return Extent(kHorizontal, items, widths);
}

float LineLayout::PreferredHeight(float width) const {
  const ItemList items = Items();
  // The list first holds the widths that Arrange would give in this room; each entry is then
  // replaced by the height measured at that width.
  std::vector<float> heights = Widths(items, width - Padding().Total().x);
  for (size_t i = 0; i < items.size(); ++i) heights[i] = items[i]->PreferredHeight(heights[i]);
  return Extent(kVertical, items, heights);
}

void LineLayout::Arrange() {
  const ItemList items = Items();
  const Rect inner = Inner();
  const std::vector<float> widths = Widths(items, inner.Width());
  std::vector<float> heights;
  for (size_t i = 0; i < items.size(); ++i) heights.push_back(items[i]->PreferredHeight(widths[i]));
  Fit(kVertical, items, inner.Height(), heights);

  const Axis across = axis_ == kHorizontal ? kVertical : kHorizontal;
  // kHorizontal is 0 and kVertical is 1, so `across` is true for a row, whose run is the sum of
  // the widths.
  const float spare = inner.Size()[axis_] - Gaps(items) - Sum(across ? widths : heights);
  // Spreading needs a second item, or the division below would be by zero; a single one is
  // centered by Lead. With 30 spare, 4 items and a spacing of 5, the gap becomes 15.
  const bool spread = justify_ == Align::kStretch && items.size() > 1;
  const float gap = Spacing()[axis_] + (spread ? spare / static_cast<float>(items.size() - 1) : 0);
  Vec2 offset{spread ? 0 : Lead(justify_, spare)};
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 size{widths[i], heights[i]};
    const Align align = items[i]->AlignSelf().value_or(align_);
    // Set afresh for each item, while the offset along the axis accumulates.
    offset[across] = Lead(align, inner.Size()[across] - size[across]);
    PlaceIn(inner, *items[i], offset, size);
    offset[axis_] += size[axis_] + gap;
  }
}

float Stack::PreferredWidth() const { return Widest(Items()) + Padding().Total().x; }

float Stack::PreferredHeight(float width) const {
  const float room = width - Padding().Total().x;
  float highest = 0;
  for (RectTransform* item : Items()) {
    // The height is measured at the width that Arrange will give the item, so wrapped text asks
    // for the right number of lines.
    const float item_width = LengthIn(room, *item, kHorizontal, item->PreferredWidth(), align_);
    highest = std::max(highest, item->PreferredHeight(item_width));
  }
  return highest + Padding().Total().y;
}

void Stack::Arrange() {
  const Rect inner = Inner();
  for (RectTransform* item : Items()) {
    Vec2 size;
    size.x = LengthIn(inner.Width(), *item, kHorizontal, item->PreferredWidth(), align_);
    size.y = LengthIn(inner.Height(), *item, kVertical, item->PreferredHeight(size.x), align_);
    const Align align = item->AlignSelf().value_or(align_);
    const Vec2 spare = inner.Size() - size;
    PlaceIn(inner, *item, {Lead(align, spare.x), Lead(align, spare.y)}, size);
  }
}

void Grid::SetCellSize(Vec2 size) {
  cell_ = size;
  GetRectTransform().InvalidateLayout();
}

void Grid::SetColumns(int columns) {
  columns_ = columns;
  GetRectTransform().InvalidateLayout();
}

int Grid::ColumnsFor(size_t count, float room) const {
  // Rows win over columns when both are set; the room then has no say.
  if (rows_ > 0) return std::max(LinesFor(count, rows_), 1);
  if (columns_ > 0) return columns_;
  const float pitch = (cell_->x > 0 ? cell_->x : Widest(Items())) + Spacing().x;
  // The extra spacing makes up for the last cell, which needs no gap: a room of 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. At least one column is always kept.
  return pitch > 0 ? std::max(static_cast<int>((room + Spacing().x + kSlack) / pitch), 1) : 1;
}

Vec2 Grid::Cell(const std::vector<RectTransform*>& items, float room) const {
  Vec2 cell = cell_;
  if (cell.x <= 0) {
    // The cells share what the gaps leave: 3 columns in 320 with gaps of 10 are 100 wide each.
    cell.x = columns_ > 0 ? (room - Span(columns_, 0, Spacing().x)) / static_cast<float>(*columns_)
                          : Widest(items);
  }
  if (cell.y <= 0) {
    // Needs the final cell width, so it comes after the width is settled.
    for (RectTransform* item : items) cell.y = std::max(cell.y, item->PreferredHeight(cell.x));
  }
  return cell;
}

float Grid::PreferredWidth() const {
  const auto items = Items();
  const bool counted = rows_ > 0 || columns_ > 0;
  // With neither count set, the grid asks for the width of a single line. Passing 0 as the room is
  // fine, as ColumnsFor ignores it when a count is set.
  const int columns = counted ? ColumnsFor(items.size(), 0) : static_cast<int>(items.size());
  return Span(columns, cell_->x > 0 ? cell_->x : Widest(items), Spacing().x) + Padding().Total().x;
}

float Grid::PreferredHeight(float width) const {
  const auto items = Items();
  const float room = width - Padding().Total().x;
  const int rows = rows_ > 0 ? *rows_ : LinesFor(items.size(), ColumnsFor(items.size(), room));
  return Span(rows, Cell(items, room).y, Spacing().y) + Padding().Total().y;
}

void Grid::Arrange() {
  const auto items = Items();
  const int count = static_cast<int>(items.size());
  const Rect inner = Inner();
  const Vec2 cell = Cell(items, inner.Width());
  const int columns = ColumnsFor(items.size(), inner.Width());
  for (int i = 0; i < count; ++i) {
    const Vec2i at = rows_ > 0 ? Vec2i{i / rows_, i % rows_} : Vec2i{i % columns, i / columns};
    // A short last line is placed by its own length: of 7 items in 3 columns, the third line holds
    // 1. With rows, the full column count keeps the columns straight.
    const int in_line = rows_ > 0 ? columns : std::min(columns, count - at.y * columns);
    const float lead = Lead(justify_, inner.Width() - Span(in_line, cell.x, Spacing().x));
    PlaceIn(inner, *items[i], Vec2(at) * (cell + Spacing()) + Vec2{lead, 0}, cell);
  }
}

std::vector<Rect> Flow::Boxes(const std::vector<RectTransform*>& items, float room) const {
  std::vector<Rect> boxes;
  size_t line_start = 0;
  Vec2 pen{0};
  float bottom = 0;
  const auto end_line = [&] {
    // The pen stands one gap past the last item, so that gap is given back: items of 60 and 50
    // with a gap of 10 leave the pen at 130, and in a room of 200 the spare is 80.
    const float lead = Lead(justify_, room - pen.x + Spacing().x);
    for (; line_start < boxes.size(); ++line_start) {
      boxes[line_start].min.x += lead;
      boxes[line_start].max.x += lead;
    }
    pen = {0, bottom + Spacing().y};
  };
  for (RectTransform* item : items) {
    const float width = std::min(item->PreferredWidth(), room);
    // A line is never broken before its first item, so one as wide as the room gets a line to
    // itself.
    if (pen.x > 0 && pen.x + width > room + kSlack) end_line();
    boxes.push_back({pen, pen + Vec2{width, item->PreferredHeight(width)}});
    bottom = std::max(bottom, boxes.back().max.y);
    pen.x += width + Spacing().x;
  }
  // The last line is not ended by a following item and still needs its lead.
  end_line();
  return boxes;
}

float Flow::PreferredWidth() const {
  const auto items = Items();
  // Asks for everything on one line; wrapping starts only when the width given is smaller.
  float width = Span(static_cast<int>(items.size()), 0, Spacing().x) + Padding().Total().x;
  for (RectTransform* item : items) width += item->PreferredWidth();
  return width;
}

float Flow::PreferredHeight(float width) const {
  float bottom = 0;
  for (const Rect& box : Boxes(Items(), width - Padding().Total().x)) {
    bottom = std::max(bottom, box.max.y);
  }
  return bottom + Padding().Total().y;
}

void Flow::Arrange() {
  const auto items = Items();
  const Rect inner = Inner();
  const std::vector<Rect> boxes = Boxes(items, inner.Width());
  for (size_t i = 0; i < items.size(); ++i)
    PlaceIn(inner, *items[i], boxes[i].min, boxes[i].Size());
}

}  // namespace doorstep
