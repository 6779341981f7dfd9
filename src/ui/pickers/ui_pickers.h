#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "ui/pickers/ui_element_scroll_center.h"

namespace doorstep {

// What the pickers ask of the game: the day that ends the dates, and the regions in the player's
// language. The game answers for the run; until it does, the day is the device's and there are no
// regions.
struct PickerAnswers {
  std::function<DateTime()> today;
  std::function<std::vector<std::string>()> regions;
};

void AnswerPickers(PickerAnswers answers);

// A choice made on one or more wheels, which are counted from 0.
template <class T>
class IUIPicker {
 public:
  virtual T Value() = 0;
  virtual bool IsScrolling() const = 0;
  // -1 for a wheel that it does not have.
  virtual int GetChosenIndex(int roll_index) const = 0;

 protected:
  ~IUIPicker() = default;
};

// A date from 1960 to last year, as "1990/5/17".
class UIDatePicker final : public Component, public IUIPicker<std::string> {
 public:
  std::string Value() override;
  bool IsScrolling() const override;
  int GetChosenIndex(int roll_index) const override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  doorstep::Value<Curve> font_size_curve_{this, "fontSizeCurve"};
  Child<UIElementScrollCenter_Text> year_scroll_center_{this, "Year"};
  Child<UIElementScrollCenter_Text> month_scroll_center_{this, "Month"};
  Child<UIElementScrollCenter_Text> day_scroll_center_{this, "Day"};
};

// The name of a region.
class UIRegionPicker final : public Component, public IUIPicker<std::string> {
 public:
  std::string Value() override { return region_scroll_center_->GetItemData(); }
  bool IsScrolling() const override { return region_scroll_center_->IsScrolling(); }
  int GetChosenIndex(int roll_index) const override {
    return roll_index == 0 ? region_scroll_center_->Index() : -1;
  }

 private:
  void OnCreate() override;
  void OnEnable() override { region_scroll_center_->Reset(); }

  doorstep::Value<Curve> font_size_curve_{this, "fontSizeCurve"};
  Child<UIElementScrollCenter_Text> region_scroll_center_{this, "Items"};
};

}  // namespace doorstep
