#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/activities/cloud_activity_info.h"
#include "events/activities/sign/sign_rules.h"
#include "platform/render/sprite.h"
#include "ui/framework/panel.h"

namespace doorstep {

class Button;
class ChessFestivalArtConfig;
class Image;
class Text;

// The colours of a day's texts, in one of its looks.
struct SignCardTextColors {
  Color tip, tip_outline, count, count_outline, day, day_outline;
};

// A day's look in each state: the texts' colours on a day of today, a later day, and any other,
// for the other days and for the wide last one; and the card's colour in each state.
struct SignCardPalette {
  SignCardTextColors content_signing, content_unsigned, content_other;
  SignCardTextColors last_content_signing, last_content_unsigned, last_content_other;
  Color signing_bg, signed_bg, unsigned_bg, resign_bg, miss_bg;
};

// The day's styling, from a palette: the plain week's own until a festival's edition brings its
// colours.
class ActivitySignRewardMakeup final : public Component {
 public:
  void Init(const SignCardPalette& config);
  // The three texts of the day's content take one block's colours, with their outlines.
  void SetContent(const SignCardTextColors& config, Text& tip, Text& count, Text& day) const;
  Color Background(ActivitySignStatus status) const;

  const SignCardPalette& Item() const { return _item; }
  bool IsLast() const { return *isLast; }
  // The last day of a festival's week glows with its effect; none takes it away.
  void SetFestivalFx(std::string_view fx_template);

 private:
  Value<bool> isLast{this, "isLast", false};
  Child<Object> TransFx{this, "TransFx"};
  SignCardPalette _item{};
};

// One day of the sign-in week: its reward, and the state that decides what a tap does.
class ActivitySignReward final : public Component {
 public:
  using SignCallback = std::function<void(int day, bool make_up)>;

  void Init(SignDayReward data, int day_index, bool is_last, ActivitySignStatus status,
            SignCallback callback);
  void ChangeStatus(ActivitySignStatus status);
  // Pays the day's reward, from the picture of it.
  void GetReward() const;

  ActivitySignStatus Status() const { return status_; }
  bool IsLast() const { return _isLast; }

 private:
  // The day's content: its number, the reward's picture and its words.
  struct ViewSt {
    explicit ViewSt(Component* owner)
        : _trans(owner, "Content"),
          moneyIcon(owner, "MoneyIcon"),
          furnitureIcon(owner, "FurnitureIcon"),
          tip(owner, "Tip"),
          count(owner, "Count"),
          day(owner, "Day") {}
    Child<Object> _trans;
    Child<Image> moneyIcon;
    Child<Image> furnitureIcon;
    Child<Text> tip;
    Child<Text> count;
    Child<Text> day;
  };

  void OnCreate() override;

  ViewSt _contentView{this};
  Child<Object> tick_{this, "Tick"};
  // One object a state; a tap on the missed one says why it cannot be signed.
  Child<Button> _statusSigning{this, "ButtonSign"};
  Child<Button> _statusResign{this, "ButtonResign"};
  Child<Object> _statusSigned{this, "States/Signed"};
  Child<Button> _statusMiss{this, "States/Missed"};
  Child<Object> _statusUnsigned{this, "States/Later"};
  Child<Text> resign_price_{this, "ButtonResign/Price"};
  Child<ActivitySignRewardMakeup> _makeup{this, "."};
  Object* _currStatusTrans = nullptr;  // the state object shown
  SignDayReward data_;
  int _dayIndex = 0;
  bool _isLast = false;
  ActivitySignStatus status_ = ActivitySignStatus::Unsigned;
  SignCallback _CallbackSign;
};

// Whether a sign or a make-up went through; if not, a tip says why where there is something to
// say. The week's last day waits for the days before it rather than for make-ups.
bool SignedOrSaysWhy(SignOutcome outcome, bool last_day = false);

// The sign-in week's panel: ActivitySignUI::Instance()->Open(info), from the start-up pop-ups or
// the activity's button. Everything that lasts is in the sign-in's two saved keys, so it is built
// afresh each time it opens.
class ActivitySignUI final : public ABaseSingletonFloatCanvas<ActivitySignUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivitySignUI"};

  void Open(const CloudActivityInfo& info);
  void RefreshUsedRepairCount();
  void RefreshSignCard();
  // Signs day i, or makes it up; a day already signed, or one whose state does not allow it, is
  // left as it is, with a word for the player where a tap wanted more.
  void Sign(int i, bool is_resign);
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  const std::vector<Ref<ActivitySignReward>>& Items() const { return items_; }

 private:
  void OnCreate() override;
  // A festival's edition wears its skin's title, colours and decorations; the plain week its own.
  void DressFor(const ChessFestivalArtConfig* skin);

  struct PlainLook {
    std::string title;
    Color color;
    Sprite tab, close;
  };

  Child<Text> title_{this, "TitleTab/Title"};
  Child<Image> Trans_Title{this, "TitleTab"};
  Child<Image> Image_CloseBtn{this, "Root/Close"};
  Child<Object> Trans_Decorate{this, "Trans_Decorate"};
  std::optional<PlainLook> plain_title_;
  bool dressed_ = false;
  Child<Text> text_activity_time_{this, "Text_ActivityTime"};
  Child<Text> text_repair_tips_{this, "Text_RepairTips"};
  std::vector<Ref<ActivitySignReward>> items_;
  std::vector<Ref<ActivitySignRewardMakeup>> makeups_;
  CloudActivityInfo activityinfo_;
};

}  // namespace doorstep
