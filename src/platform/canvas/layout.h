#pragma once

#include <vector>

#include "platform/canvas/rect_transform.h"

namespace doorstep {

// Places the active children of its object, except those that have an anchor of their own. Switched
// off, it leaves them where they are. Attributes: pad, gap.
class Layout : public CanvasElement {
 public:
  const Edges& Padding() const { return padding_; }
  void SetPadding(const Edges& padding);
  // Between neighbours: x in a row, y in a column.
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);

  virtual void Arrange() = 0;

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<RectTransform*> Items() const;
  Rect Inner() const { return padding_.Shrink(GetRectTransform().CurrentRect()); }

 private:
  Edges padding_;
  Vec2 spacing_{0};
};

// Children side by side along one axis. Those with `grow` share what the others leave, in that
// proportion; when there is too little room, those that fit their content give way. `justify`
// places the run along the axis ("stretch" spreads it), and `align` each child across it.
class LineLayout : public Layout {
 public:
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 protected:
  LineLayout(Axis axis, Align align) : axis_(axis), align_(align) {}
  void Load(const Attributes& attributes) override;

 private:
  using ItemList = std::vector<RectTransform*>;

  float Gaps(const ItemList& items) const;
  float Extent(Axis axis, const ItemList& items, const std::vector<float>& lengths) const;
  std::vector<float> Widths(const ItemList& items, float room) const;
  void Fit(Axis axis, const ItemList& items, float room, std::vector<float>& lengths) const;

  Axis axis_;
  Align align_;
  Align justify_ = Align::kStart;
};

class Row final : public LineLayout {
 public:
  Row() : LineLayout(kHorizontal, Align::kCenter) {}
};

class Column final : public LineLayout {
 public:
  Column() : LineLayout(kVertical, Align::kStretch) {}
};

// Children on top of one another, in a rectangle as large as the largest. Attribute: align.
class Stack final : public Layout {
 public:
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  Value<Align> align_{this, "align", Align::kStretch};
};

// Children in equal cells, line after line. With `columns` and no `cell` size, the cells share the
// width and are as high as the highest child; with `cell` alone, a line holds as many as fit.
// With `rows` they run down first and the grid grows sideways. `justify` places each line.
class Grid final : public Layout {
 public:
  Vec2 CellSize() const { return Cell(Items(), Inner().Width()); }
  void SetCellSize(Vec2 size);
  int Columns() const { return ColumnsFor(Items().size(), Inner().Width()); }
  void SetColumns(int columns);

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  int ColumnsFor(size_t count, float room) const;
  Vec2 Cell(const std::vector<RectTransform*>& items, float room) const;

  Value<Vec2> cell_{this, "cell", Vec2{0}};
  Value<int> columns_{this, "columns"};
  Value<int> rows_{this, "rows"};
  Value<Align> justify_{this, "justify", Align::kStart};
};

// Children at their own sizes, wrapping like words. `justify` places each line.
class Flow final : public Layout {
 public:
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  // Measured right and down from the top left corner.
  std::vector<Rect> Boxes(const std::vector<RectTransform*>& items, float room) const;

  Value<Align> justify_{this, "justify", Align::kStart};
};

}  // namespace doorstep
