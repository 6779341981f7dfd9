/*
 * Draws one row of the build list and takes it from offer through work to finished.
 * InitBuildInfoItem fills the row and derives its state from the sign of GetUpdateRemainTime;
 * OnUpdate then refreshes the offer or the progress, and fills the row again when the time has run
 * out. A tap on the build button checks everything afresh, pays, closes the panel and then lets
 * the subclass start the work.
 */
#include "rooms/panels/build_info_item.h"

#include "core/camera/camera_move_controller.h"
#include "core/language/language_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/format.h"
#include "rooms/district_state.h"
#include "rooms/panels/management_ui.h"
#include "rooms/room_events.h"

namespace doorstep {
namespace {

// Seconds. The delayed call is registered with GameManager and captures nothing, so it does not
// depend on this row, whose panel has closed by then.
constexpr float kBuildStateDelay = 0.1f;
// The camera comes to rest with the building a little above the middle, clear of the HUD's menu,
// drawing back far enough to show what stands around it.
constexpr Vec2 kBuildingInView{0, 2};

}  // namespace

// The tints for one look of the row. The build time shares the name's colour, and detail tints the
// plate at 40 per cent opacity.
struct BuildInfoItem::Colors {
  Color background;
  Color name;
  Color detail;

  static const Colors kAffordable, kOutOfReach, kBuilding, kFinished;
};

const BuildInfoItem::Colors BuildInfoItem::Colors::kAffordable{
    Color::Rgb(0xD3F7A5), Color::Rgb(0x61B830), Color::Rgb(0x82C75C)};
const BuildInfoItem::Colors BuildInfoItem::Colors::kOutOfReach{
    Color::Rgb(0xECEBDC), Color::Rgb(0x9E9992), Color::Rgb(0xB6B0A8)};
const BuildInfoItem::Colors BuildInfoItem::Colors::kBuilding{
    Color::Rgb(0xECEBDC), Color::Rgb(0x9E9992), Color::Rgb(0x5D4810)};
const BuildInfoItem::Colors BuildInfoItem::Colors::kFinished{
    Color::Rgb(0xFBDB5A), Color::Rgb(0xD29B17), Color::Rgb(0xDAB030)};

void BuildInfoItem::OnCreate() {
  build_btn_->OnClick(this, &BuildInfoItem::OnBuildButtonClick);
  // The card's own button is optional; a row without one simply ignores taps outside the build
  // button.
  if (const Ref<Button> card = GetObject().Get<Button>()) {
    card->OnClick(this, &BuildInfoItem::OnCardClick);
  }
}

void BuildInfoItem::InitBuildInfoItem(BuildInfo info, Ref<ManagementUI> manager_ui) {
  // A {0} in the name is filled with nothing. The row passes through here again when the work
  // finishes, and by then the name has no placeholder left to fill.
  info.build_name = Format(info.build_name, "");
  cur_build_info_ = std::move(info);
  manager_ui_ = manager_ui;

  const BuildInfo& shown = cur_build_info_;
  room_name_->SetContent(shown.build_name);
  room_count_->SetContent(Concat(shown.now_build_num, "/", shown.max_build_num));
  room_des_->SetContent(shown.build_des);
  // A short build would otherwise read 0.083333336min.
  room_build_time_->SetContent(ToString(shown.build_time / 60.f, "0.##") + "min");
  room_icon_->SetSprite(GetIconSprite());
  unlock_condition_text_->SetContent(Tr("Common_Prosperity_Lock", NeedProsperityLv()));
  price_->Show(shown.build_cost);

  // Read once, so that the state and the first drawing of the progress agree: 12 means building,
  // -1 on offer, 0 finished.
  const int64_t remaining = GetUpdateRemainTime();
  state_ = remaining > 0   ? OpenState::building
           : remaining < 0 ? OpenState::unOpen
                           : OpenState::opened;
  // The time lies inside About, so it needs both to be active and shows only on offer, while the
  // name and description show on a finished row too.
  about_->SetActive(state_ != OpenState::building);
  works_->SetActive(state_ == OpenState::building);
  build_time_->SetActive(state_ == OpenState::unOpen);
  build_finish_->SetActive(state_ == OpenState::opened);
  // On offer, the button and the lock depend on the player's level, so ShowOffer sets them; in the
  // other states both are hidden.
  if (state_ == OpenState::unOpen) {
    ShowOffer();
  } else {
    build_btn_->SetActive(false);
    lock_obj_->SetActive(false);
    Paint(state_ == OpenState::building ? Colors::kBuilding : Colors::kFinished);
  }
  if (state_ == OpenState::building) ShowProgress(remaining);
  // Comes last, so that a subclass can change what the steps above have set.
  ExtraInitOpenState(state_);
}

void BuildInfoItem::OnUpdate() {
  // Repeated on each update, so a new prosperity level or balance shows without filling the row
  // again.
  if (state_ == OpenState::unOpen) ShowOffer();
  if (state_ != OpenState::building) return;
  if (const int64_t remaining = GetUpdateRemainTime(); remaining > 0)
    return ShowProgress(remaining);
  BuildInfo finished = cur_build_info_;
  // The stored count dates from when the row was filled, so the new building is added here: 3 of 4
  // becomes 4, and 4 of 4 stays.
  finished.now_build_num = std::min(finished.now_build_num + 1, finished.max_build_num);
  // This sets the state anew, so the finish is not handled again on the next update, and the panel
  // is told only once the row shows its new look.
  InitBuildInfoItem(std::move(finished), manager_ui_);
  manager_ui_->OnRoomUpdateFinished(*this);
}

// Reaching the level is enough: with 5 needed, the row is locked at 4 and open at 5.
bool BuildInfoItem::IsLocked() const { return CurrentProsperityLevel() < NeedProsperityLv(); }

void BuildInfoItem::ShowOffer() {
  const bool locked = IsLocked();
  lock_obj_->SetActive(locked);
  build_btn_->SetActive(!locked);
  const Colors& colors = !locked && cur_build_info_.build_cost.Affordable() ? Colors::kAffordable
                                                                            : Colors::kOutOfReach;
  Paint(colors);
  ExtraSetContentColor(colors.name);
}

void BuildInfoItem::ShowProgress(int64_t remaining) {
  // With 30 of 120 seconds left this is 1 - 30 / 120 = 0.75, shown as 75%. The clamp keeps the bar
  // empty if more time is left than the build time.
  const float done =
      Clamp01(1 - static_cast<float>(remaining) / static_cast<float>(GetBuildTime()));
  build_progress_->SetFillAmount(done);
  const bool verb_first = LanguageManager::Instance().CurLanguageType() == LanguageType::Vietnamese;
  building_text_->SetContent(Format(verb_first ? "{1} {0}:{2}%" : "{0}{1}{2}%",
                                    cur_build_info_.build_name, Tr("ManagementUI_ZZXJZ"),
                                    RoundHalfEven(done * 100, 2)));
}

// The picture has colours of its own, so the plate under it takes the tint.
void BuildInfoItem::Paint(const Colors& colors) {
  bg_->SetColor(colors.background);
  bg2_->SetColor(colors.detail.WithAlpha(0.4f));
  room_name_->SetColor(colors.name);
  room_build_time_->SetColor(colors.name);
}

void BuildInfoItem::OnBuildButtonClick() {
  // The guide calls this without going through the button, so the lock and the price are tested
  // here too. The remaining time is asked for again, so once work has begun a second tap cannot
  // pay twice.
  if (!manager_ui_ || GetUpdateRemainTime() >= 0 || IsLocked()) return;
  if (!cur_build_info_.build_cost.Affordable()) return;
  cur_build_info_.build_cost.Pay(GetBuildReason());
  manager_ui_->OnClickCloseButton();

  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  const Ref<Object> site = GetBuildTransByBuildID();
  camera->SetFollower(site);
  camera->set_null_when_static = static_cast<bool>(site);
  OnBuildBtnClick();
  // The site takes a moment to stand.
  TimeManager::Instance().RegisterDelayFuncEvent(GameManager::Instance(), kBuildStateDelay,
                                                 [] { RoomEvents::BuildStateChanged().Emit(); });
}

void BuildInfoItem::OnCardClick() {
  if (!manager_ui_ || GetObject().Doomed()) return;
  const Ref<Object> site = GetBuildTransByBuildID();
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  // Both are tested before the panel closes, so a tap that has nowhere to go leaves it open.
  if (!site || !camera) return;
  manager_ui_->OnClickCloseButton();
  camera->MoveToPos(site->Position() + kBuildingInView);
}

}  // namespace doorstep
