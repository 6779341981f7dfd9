// The scene "Widgets": a tab each for a long grid, a carousel and some wheels, and buttons that
// show tips and effects. The label "Said" tells what was chosen last.

#include "ui/feedback/common_cd_show.h"
#include "ui/feedback/common_tips_ui.h"
#include "ui/feedback/effect_money_bomb_num.h"
#include "ui/framework/panel.h"
#include "ui/lists/flip_page_circular_scroll_view.h"
#include "ui/pickers/ui_pickers.h"
#include "ui/widgets/ui_element_tag_group.h"

namespace doorstep {
namespace {

// One cell class serves both the grid and the carousel. A list may hand a cell a new index at a
// later time, so Show sets everything that depends on the index.
class GoodsCell : public UIItemBase {
 public:
  void Show(int index, Ref<Text> said) {
    constexpr const char* kGoods[] = {"Gift", "Chest", "Trophy", "House", "Book", "Camera", "Dice"};
    // The index wraps round the seven pictures: 9 % 7 is 2, which gives "Trophy".
    icon_->SetSprite(fmt::format("UI/Icons/{}", kGoods[index % std::size(kGoods)]));
    name_->SetContent(fmt::format("No. {}", index));
    said_ = said;
  }

 private:
  void OnCreate() override {
    // Set up once, it stays right for a reused cell, because the name is read when the click
    // comes. Show must have run first, or said_ is still unset.
    pick_->OnClick(this, [this] { said_->SetContent(name_->Content()); });
  }

  Child<Image> icon_{this, "Icon"};
  Child<Text> name_{this, "Name"};
  Child<Button> pick_{this, "Pick"};
  Ref<Text> said_;
};

class WidgetShow : public UIItemBase {
  void OnStart() override {
    const auto fill = [this](GoodsCell& cell, int index) { cell.Show(index, said_); };
    grid_->Init<GoodsCell>(fill);
    grid_->ShowList(10'000);
    carousel_->Init<GoodsCell>(fill);
    // Set before ShowList, since the carousel also reports the page it starts on.
    carousel_->func_on_click_call_back = [this](int page) {
      said_->SetContent(fmt::format("Page {}", page));
    };
    carousel_->ShowList(5);

    tabs_.emplace(strip_, std::vector<std::string>{"Grid", "Pages", "Wheels"},
                  [this](int chosen, const std::string&) {
                    // The sheets must stand in the order of the tab names. With 1 chosen, i runs
                    // 0, 1, 2 and the second sheet alone is left on.
                    for (int i = 0; const auto& sheet : sheets_) sheet->SetActive(i++ == chosen);
                  });
    tabs_->Click(0);

    tip_->OnClick(this, [this] {
      // Odd taps show the first tip and even taps the second one, which also passes 450.
      ++tips_ % 2 ? ShowTip(Tr("CommonTip_4")) : ShowTip(Tr("Common_Cancel"), 450);
    });
    effects_->OnClick(this, &WidgetShow::ShowEffects);
    zone_->OnClick(this, [] { ShowEffect({0, 0}, "EffectLockZone"); });
  }

  void OnUpdate() override {
    // While the date wheels are on show this writes the label in every frame, over whatever a cell
    // or a page put there.
    if (date_->ActiveAndEnabled()) said_->SetContent(date_->IsScrolling() ? "…" : date_->Value());
  }

  void ShowEffects() {
    window_->SetActive(false);
    ShowEffect({0, 4}, "EffectBuildLock");
    ShowEffect({-4, -2}, "EffectUpdateFurniture");
    ShowEffect({0, -2}, "EffectRenterChangeState");
    ShowEffect({4, -2}, "EffectClean");
    EffectMoneyBombNum::ShowAt({-5, -7})->Init(36);
    EffectMoneyBombNum::ShowAt({-2, -7})->Init(12, true);
    EffectMoneyBombNum::ShowAt({3, -10})->Init(800, false, true);
    CommonCdShowPool::Instance()->ShowAtPos({-5, -10}, 3, 1);
    CommonCdShowPool::Instance()->ShowAtPos({-2, -10}, 3, 1.5f, 12.5f);
  }

  Child<Object> window_{this, "Window"};
  Child<RectTransform> strip_{this, "Tabs"};
  Children<Object> sheets_{this, "Sheets"};
  Child<UICircularScrollView> grid_{this, "Grid"};
  Child<FlipPageCircularScrollView> carousel_{this, "Carousel"};
  Child<UIDatePicker> date_{this, "Date"};
  Child<Text> said_{this, "Said"};
  Child<Button> tip_{this, "Tip"};
  Child<Button> effects_{this, "Effects"};
  Child<Button> zone_{this, "Zone"};
  // Empty until OnStart, because the group needs the strip and the handler to be built.
  std::optional<UIElementTagGroupNormal> tabs_;
  int tips_ = 0;
};

REGISTER_COMPONENT(GoodsCell);
REGISTER_COMPONENT(WidgetShow);

}  // namespace
}  // namespace doorstep
