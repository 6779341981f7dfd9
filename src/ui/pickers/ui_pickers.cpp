/*
 * Fills the date and region wheels when a picker is created, and reads the choice back from them.
 * The answers given through AnswerPickers are consulted only at that moment, so they have to be in
 * place before a picker is created.
 */
#include "ui/pickers/ui_pickers.h"

#include "platform/base/per_run.h"

namespace doorstep {

REGISTER_COMPONENT(UIDatePicker);
REGISTER_COMPONENT(UIRegionPicker);

namespace {

constexpr int kStartYear = 1960;
constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> numbers;
  for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
  return numbers;
}

PickerAnswers& Answers() { return PerRun<PickerAnswers>(); }

}  // namespace

void AnswerPickers(PickerAnswers answers) { Answers() = std::move(answers); }

void UIDatePicker::OnCreate() {
  const int year = (Answers().today ? Answers().today() : DateTime::Now()).Year();
  year_scroll_center_->Init(Numbers(kStartYear, year - 1), *font_size_curve_);
  // The index counts from 0: a stop on the second month passes 1, and the day wheel then shows its
  // first 29 items.
  month_scroll_center_->Init(Numbers(1, 12), *font_size_curve_, [this](int month, const auto&) {
    day_scroll_center_->ResetItemCount(kMonthDays[month]);
  });
  day_scroll_center_->Init(Numbers(1, 31), *font_size_curve_);
}

// The month goes before the day: its Reset reports a stop, which sets the number of days that the
// day's Reset then settles within.
void UIDatePicker::OnEnable() {
  year_scroll_center_->Reset();
  month_scroll_center_->Reset();
  day_scroll_center_->Reset();
}

std::string UIDatePicker::Value() {
  return year_scroll_center_->GetItemData() + "/" + month_scroll_center_->GetItemData() + "/" +
         day_scroll_center_->GetItemData();
}

bool UIDatePicker::IsScrolling() const {
  return year_scroll_center_->IsScrolling() || month_scroll_center_->IsScrolling() ||
         day_scroll_center_->IsScrolling();
}

// Index gives what each wheel last worked out, whereas Value has it worked out anew.
int UIDatePicker::GetChosenIndex(int roll_index) const {
  const int chosen[] = {year_scroll_center_->Index(), month_scroll_center_->Index(),
                        day_scroll_center_->Index()};
  return roll_index >= 0 && roll_index < std::ssize(chosen) ? chosen[roll_index] : -1;
}

void UIRegionPicker::OnCreate() {
  region_scroll_center_->Init(Answers().regions ? Answers().regions() : std::vector<std::string>(),
                              *font_size_curve_);
}

}  // namespace doorstep
