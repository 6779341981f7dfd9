#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/buttons/tag.h"

namespace doorstep {

namespace detail {
// The row's tabs, "On" first. The last one is cloned until there are enough.
std::vector<Ref<RectTransform>> ArrangeTabs(Object& row, size_t count);
}  // namespace detail

// Makes the children of a row into tabs, one for each datum. The child named "On" is the
// highlighted one: choosing a tab moves that child there and labels them all again. TTag is a Tag.
template <class TTag, class TData>
class UIElementTagGroup : public Tracked {
 public:
  using InitTag = std::function<TTag(Ref<RectTransform> tab, bool is_on)>;
  using SetData = std::function<void(bool is_on, TTag& tag, const TData& datum)>;
  using OnChoose = std::function<void(int index, const TData& datum)>;

  UIElementTagGroup(Ref<RectTransform> row, std::vector<TData> data, const InitTag& init_tag,
                    SetData set_data)
      : data_(std::move(data)), set_data_(std::move(set_data)) {
    for (const Ref<RectTransform>& tab : detail::ArrangeTabs(row->GetObject(), data_.size())) {
      const int made = static_cast<int>(tags_.size());
      TTag& tag = tags_.emplace_back(init_tag(tab, made == 0));
      if (tag.button) tag.button->OnClick(this, [this, made] { Click(made); });
    }
    Relabel();
  }
  UIElementTagGroup(const UIElementTagGroup&) = delete;

  // Also when the chosen tab is chosen again.
  OnChoose on_choose;

  // In the order they were made, which is not the order they stand in.
  const std::vector<TTag>& Tags() const { return tags_; }
  int ChosenIndex() const { return chosen_index_; }

  // The tab that stands at this position, or null.
  TTag* GetChosenTag(int position) {
    const auto found = std::ranges::find(tags_, position, &TTag::index);
    return found == tags_.end() ? nullptr : &*found;
  }

  void OnClick(const TTag& tag) {
    if (tag.index != chosen_index_) {
      const TTag* highlighted = GetChosenTag(chosen_index_);
      if (!highlighted) return;
      chosen_index_ = tag.index;
      highlighted->rect_trans->GetObject().SetSiblingIndex(chosen_index_);
      Relabel();
    }
    Call(on_choose, chosen_index_, data_[chosen_index_]);
  }

  // Clicks one of Tags(), wherever it stands.
  void Click(int made) {
    if (made >= 0 && made < std::ssize(tags_)) OnClick(tags_[made]);
  }

 private:
  void Relabel() {
    for (TTag& tag : tags_) {
      tag.index = tag.rect_trans->GetObject().SiblingIndex();
      set_data_(tag.index == chosen_index_, tag, data_.at(tag.index));
    }
  }

  std::vector<TData> data_;
  std::vector<TTag> tags_;
  SetData set_data_;
  int chosen_index_ = 0;
};

// Tabs with a word on each.
class UIElementTagGroupNormal {
 public:
  struct TagNormal : Tag {
    Ref<Text> text;
  };
  using TagGroup = UIElementTagGroup<TagNormal, std::string>;

  UIElementTagGroupNormal(Ref<RectTransform> row, std::vector<std::string> labels,
                          TagGroup::OnChoose on_choose);

  TagGroup& Group() { return group_; }
  void Click(int made) { group_.Click(made); }

 private:
  TagGroup group_;
};

// The same, and a tab's child "RedPoint" shows while the test for its position holds.
class UIElementTagGroupNormalWithRedPoint : public UIElementTagGroupNormal {
 public:
  UIElementTagGroupNormalWithRedPoint(Ref<RectTransform> row, std::vector<std::string> labels,
                                      TagGroup::OnChoose on_choose,
                                      std::vector<std::function<bool()>> is_red_list);

  void UpdateRedPoint();

 private:
  std::vector<std::function<bool()>> is_red_list_;
};

}  // namespace doorstep
