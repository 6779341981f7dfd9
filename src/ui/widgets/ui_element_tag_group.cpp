/*
 * Supplies the parts of the tab group that need no template, and its ready-made form for text
 * labels. ArrangeTabs prepares the row's children, the group's constructor turns them into tags
 * through MakeTag, and Label writes the words again after a move. The red point variant adds a dot
 * driven by one test per position.
 */
#include "ui/widgets/ui_element_tag_group.h"

#include "platform/scene/template.h"
#include "ui/base/dressing.h"

namespace doorstep {
namespace {

using TagNormal = UIElementTagGroupNormal::TagNormal;

// The highlighted tab gets a null button, so the group hooks no click to it.
TagNormal MakeTag(Ref<RectTransform> tab, bool is_on) {
  return {{tab, is_on ? nullptr : tab->Get<Button>()}, tab->GetObject().GetInChildren<Text>()};
}

void Label(bool, TagNormal& tag, const std::string& label) { tag.text->SetContent(label); }

}  // namespace

std::vector<Ref<RectTransform>> detail::ArrangeTabs(Object& row, size_t count) {
  // The group takes the first tab as the highlighted one. Moving "On" to the front also leaves an
  // ordinary tab at the end to be cloned, if the row has one.
  row.Find("On")->SetAsFirstSibling();
  while (row.ChildView().size() < count) Clone(*row.ChildView().back(), &row);
  LC_Helper::SetButton(row);
  std::vector<Ref<RectTransform>> tabs;
  for (const Ref<Object>& child : row.Children()) {
    // Children beyond the count are hidden and left out: five children for three labels give three
    // tabs.
    child->SetActive(tabs.size() < count);
    if (child->ActiveSelf()) tabs.push_back(child->Get<RectTransform>());
  }
  return tabs;
}

UIElementTagGroupNormal::UIElementTagGroupNormal(Ref<RectTransform> row,
                                                 std::vector<std::string> labels,
                                                 TagGroup::OnChoose on_choose)
    : group_(row, std::move(labels), MakeTag, Label) {
  group_.on_choose = std::move(on_choose);
}

UIElementTagGroupNormalWithRedPoint::UIElementTagGroupNormalWithRedPoint(
    Ref<RectTransform> row, std::vector<std::string> labels, TagGroup::OnChoose on_choose,
    std::vector<std::function<bool()>> is_red_list)
    : UIElementTagGroupNormal(row, std::move(labels), std::move(on_choose)),
      is_red_list_(std::move(is_red_list)) {
  UpdateRedPoint();
}

// The index is a tab's present position, so call this again after a choice has moved the tabs. A
// tab with a dot but no test at its position makes at() throw.
void UIElementTagGroupNormalWithRedPoint::UpdateRedPoint() {
  for (const TagNormal& tag : Group().Tags()) {
    const Ref<Object> dot = tag.rect_trans->GetObject().Find("RedPoint");
    if (dot) dot->SetActive(is_red_list_.at(tag.index)());
  }
}

}  // namespace doorstep
