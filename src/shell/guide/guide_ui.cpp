#include "shell/guide/guide_ui.h"

#include <array>

#include "characters/rich_man/rich_man_manager.h"
#include "city/delivery/delivery_center_build.h"
#include "city/delivery/panels/delivery_center_ui.h"
#include "config/guide_moments.h"
#include "config/po_repository_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/guide_target.h"
#include "core/language/language_manager.h"
#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "economy/ads/adjust_sdk_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"
#include "platform/android/analytics.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/rich_text.h"
#include "platform/canvas/scroll_view.h"
#include "platform/scene/input.h"
#include "platform/scene/stage.h"
#include "rooms/collection/panels/collection_ui.h"
#include "rooms/panels/management_ui.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/pets/panels/pet_furniture_shop_item_ui.h"
#include "save/values/decoration.h"
#include "save/values/tutorial.h"
#include "shell/hud/main_ui.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(GuideUI);
REGISTER_COMPONENT(GuidePointDownListener);

namespace {

constexpr float kSecondsPerCharacter = 0.04f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSpeedUp = 3;
constexpr float kHideMenuDelay = 0.05f;
constexpr int kArabic = 12;
// The shade of the mask: the panels' dim, a little deeper.
constexpr Color kMaskColor = Color::Rgb(0x24170E);

// Steps of the decoration editor's chains, which leave the bottom menu and "GuideInfo" alone.
// The decoration coins that the house's chain 8001 ends with.
constexpr int kHouseGuideCoins = 200;

bool InEditorChain(int id) { return 6000 <= id && id <= 9100; }
bool SpokenByInvestor(int id) { return 7001 <= id && id <= 9001; }
bool IsArabic() {
  return static_cast<int>(LanguageManager::Instance().CurLanguageType()) == kArabic;
}

std::shared_ptr<const GuideItem> FindStep(int id) {
  const auto& steps = PoRepositoryManager::Instance().GuideMap();
  const auto found = steps.find(id);
  return found == steps.end() ? nullptr : found->second;
}

// The analytics name of a chain family; only the first five have one.
std::string_view FamilyName(int id) {
  static constexpr std::array<std::string_view, 5> kNames = {
      "NewGuide", "UpgradeGuide", "BuideGuide", "SatisfyGuide", "WaterElecGuide"};
  const int family = id / 1000;
  return 1 <= family && family <= 5 ? kNames[family - 1] : "";
}

// How long the chain waits after the finger's tap on these steps, while what it set off settles.
// The step of the building missions' chain that points at the piece it has bought.
constexpr int kGuideSunnyArmchairStep = 17012;
constexpr int kSunnyArmchair = 51;

float WaitAfterFinger(int id) {
  switch (id) {
    case 1012:
    case 4005:
    case 13006:
      return 1;
    case 3005:
      return 2;
    case 14002:
      return 0.1f;
    default:
      return 0;
  }
}

// The table's paths may leave steps out, as the scene's own names do not always fit in a row.
Ref<Object> FindByPath(std::string_view path) {
  if (path.empty()) return nullptr;
  if (const Ref<Object> found = Object::FindInScene(path)) return found;
  const Ref<Object> found = Stage::Get().Root().Search(path);
  return found && found->Active() ? found : nullptr;
}

// The valley's lesson buys stock only where the depot whose panel it has opened can buy some now.
bool ValleyStockCanBeBought() {
  if (DeliveryCenterUI::InstanceIsNull()) return false;
  const Ref<DeliveryCenterBuild> depot = DeliveryCenterUI::Instance()->OwnerCenterBuild();
  return depot && depot->CanBuyStock();
}

// A step comes only when what it teaches can be done; in its place, the one that says what it
// waits for.
int StepInPlaceOf(int step) {
  if (step == GuideMomentStart("WinterValleyStockLesson") && !ValleyStockCanBeBought()) {
    return GuideMomentStart("WinterValleyNoStockYet");
  }
  return step;
}

}  // namespace

Ref<Object> GuideUI::Finger() const {
  return finger_->ActiveSelf() && cur_guide_item_ && cur_guide_item_->show_finger ? finger_.Get()
                                                                                  : nullptr;
}

void GuideUI::OnCreate() {
  mask_button_->OnClick(this, [this] {
    // A finger step waits for the finger; elsewhere the whole screen moves the chain on.
    cur_guide_item_ && cur_guide_item_->show_finger ? OnClickMask() : OnClickGuideBg();
  });
  dialogue_button_->OnClick(this, [this] {
    cur_guide_item_ && cur_guide_item_->show_finger ? OnClickMask() : OnClickGuideBg();
  });
  finger_button_->OnClick(this, &GuideUI::OnClickFinger);
  if (const auto listener = finger_->Get<GuidePointDownListener>()) {
    listener->PointDownEvent.Add(this, &GuideUI::OnFingerButtonClickDown);
  }
  skip_->OnClick(this, &GuideUI::OnSkipGuide);
  finger_->SetActive(false);
  dot_->SetActive(false);
  guide_down_group_->SetAlpha(0);
}

void GuideUI::OnDestroy() {
  if (!InEditorChain(cur_guide_id_)) ShowDownUI();
}

// Starting

void GuideUI::StartGuide(int guide_id) {
  cur_guide_id_ = guide_id;
  SetRole();
  if (const auto hud = MainUI::Instance()) hud->PressUpDoubleBtn();
  Begin(guide_id);
  TimeManager::Instance().RegisterDelayFuncEvent(this, kHideMenuDelay, [this] { HideDownUI(); });
}

void GuideUI::StarGuide_Building(int guide_id) {
  is_dragging_ = false;
  has_scroll_ = false;
  cur_guide_id_ = guide_id;
  SetRole();
  Begin(guide_id);
}

void GuideUI::Begin(int guide_id) {
  skip_button_->SetActive(Vals::Instance().ShowsDebugControls());
  started_pending_ = guide_id == GameDataManager::BaseGuideInfo();
  cur_guide_id_ = guide_id;
  cur_guide_item_ = FindStep(guide_id);
  if (!cur_guide_item_) return Fail("starts", guide_id);
  ShowGuide();
}

// A missing step leaves nothing on screen: an empty panel would swallow every tap.
void GuideUI::Fail(std::string_view what, int id) {
  LogError("the tutorial {} with step {}, which the guide table lacks", what, id);
  cur_guide_item_ = nullptr;
  Close();
}

void GuideUI::SetRole() {
  const bool investor = SpokenByInvestor(cur_guide_id_);
  role_name_text_->SetContent(Tr(investor ? "GuideUI_TZR" : "GuideUI_BZP"));
  role_image_->SetSprite(investor ? "UI/Guide/Investor" : "UI/Guide/Landlady");
  role_image_->SetNativeSize();
}

// Showing a step

void GuideUI::ShowGuide() {
  const GuideItem& step = *cur_guide_item_;
  ++show_serial_;
  cur_wait_time_ = 0;
  waiting_for_camera_ = false;
  advance_on_arrival_ = false;
  cur_guide_id_ = step.guide_id;
  // A chain may pass from one speaker to the other, as the bank's does.
  SetRole();
  for (const Ref<Image>& piece : mask_pieces_) {
    piece->SetColor(kMaskColor.WithAlpha(step.mask_percent / 255.f));
  }
  ShowLine();
  finger_obj_ = nullptr;
  finger_path_.clear();
  spoken_of_ = nullptr;
  guide_target_obj_ = nullptr;
  if (step.show_finger) {
    finger_->SetActive(true);
    Tweens::Kill(finger_hand_);
    finger_hand_->SetLocalPosition({0, 0});
    Tweens::LocalMoveY(finger_hand_, 26, 0.45f).SetLoops(Tween::kForever, LoopType::kYoyo);
  } else {
    finger_->SetActive(false);
    MoveCameraFor(step.guide_id);
  }
  // The shop's row that the tutorial buys is found by its piece, not by a path.
  const bool finds_its_target = IsGuideMoment("BuyGuidedPetFurniture", step.guide_id);
  if (step.show_finger && (!step.guide_finger_path.empty() || finds_its_target)) PlaceFinger();
  if (!step.show_finger) spoken_of_ = FindByPath(ResolvePath(step.guide_finger_path));
  if (!step.guide_target_path.empty()) {
    guide_target_obj_ = FindByPath(ResolvePath(step.guide_target_path));
  } else if (step.guide_id == 18003) {
    // The figure just placed in the house.
    const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
    if (editor && editor->LastPlaceObject())
      guide_target_obj_ = &editor->LastPlaceObject()->GetObject();
  }
  SendStepEvents();
}

void GuideUI::ShowLine() {
  const GuideItem& step = *cur_guide_item_;
  Tweens::Kill(guide_down_group_);
  typing_tweener_.Kill();
  dot_->SetActive(false);
  if (step.show) {
    guide_down_ui_->SetActive(true);
    text_typing_ = true;
    typing_line_ = step.guide_string;
    guide_text_->SetContent("");
    if (IsArabic()) {
      guide_text_->SetContent(typing_line_);
      EndTyping();
    } else {
      const int length = VisibleLength(typing_line_);
      typing_tweener_ =
          Tweens::Value(this, 0, length, length * kSecondsPerCharacter,
                        [this, length](float count) {
                          guide_text_->SetContent(
                              count >= length ? typing_line_ : VisiblePrefix(typing_line_, count));
                        })
              .SetEase(Ease::kLinear)
              .OnComplete([this] { EndTyping(); });
    }
  }
  animating_ = true;
  Tweens::Fade(guide_down_group_, step.show ? 1.f : 0.f, kFadeSeconds)
      .OnComplete([this, shown = step.show] {
        animating_ = false;
        if (!shown) guide_down_ui_->SetActive(false);
      });
}

void GuideUI::SpeedUpTyping() {
  if (!typing_tweener_) return;
  const float elapsed = typing_tweener_.Elapsed(), duration = typing_tweener_.Duration();
  if (duration <= 0 || elapsed >= duration) return;
  // The rest of the line, three times as fast. Only the first tap counts.
  const int length = VisibleLength(typing_line_);
  const float done = length * elapsed / duration;
  if (typing_sped_up_serial_ == show_serial_) return;
  typing_sped_up_serial_ = show_serial_;
  typing_tweener_.Kill();
  typing_tweener_ =
      Tweens::Value(this, done, length, (duration - elapsed) / kSpeedUp,
                    [this, length](float count) {
                      guide_text_->SetContent(count >= length ? typing_line_
                                                              : VisiblePrefix(typing_line_, count));
                    })
          .SetEase(Ease::kLinear)
          .OnComplete([this] { EndTyping(); });
}

// The dot says a tap anywhere goes on, which a step that waits for its finger does not do.
void GuideUI::EndTyping() {
  text_typing_ = false;
  dot_->SetActive(!(cur_guide_item_ && cur_guide_item_->show_finger));
}

// The steps that show the camera something before the player acts.
void GuideUI::MoveCameraFor(int step) {
  const auto camera = FindOfType<CameraMoveController>();
  if (!camera) return;
  std::string_view path;
  float wait = 0;
  switch (step) {
    case 10004:
      path = "WaterAndElectricRoom/PowerSystem/powermachineslot";
      break;
    case 10012:
      // Back from the plant to the first room, where the first tenant is to be found.
      path = "Room20000";
      break;
    case 4011:
      if (const auto panel = RoomUpdateUI::InstanceIsNull() ? nullptr : RoomUpdateUI::Instance()) {
        panel->CloseUpdatableUI(false);
      }
      path = "SlotList/MediumSlot_2/slot";
      wait = 1;
      break;
    case 5003:
      path = "WaterAndElectricRoom/ElecRoom";
      wait = 2;
      break;
    case 19008:
      path = "DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center";
      wait = 2;
      advance_on_arrival_ = true;
      break;
    default:
      return;
  }
  const Ref<Object> place = FindByPath(path);
  if (!place) {
    LogWarning("the tutorial's camera finds no {}", path);
    return;
  }
  MoveCameraTo(place->Position(), wait, step == 10004 && IsArabic());
}

// Taps wait while the camera travels, and for `wait` seconds at least.
void GuideUI::MoveCameraTo(Vec2 place, float wait, bool at_once) {
  const auto camera = FindOfType<CameraMoveController>();
  if (!camera) return;
  cur_wait_time_ = std::max(wait, 0.01f);
  waiting_for_camera_ = true;
  // The camera may arrive after the panel has gone.
  auto arrive = [self = Ref<GuideUI>(this), serial = show_serial_] {
    if (!self || serial != self->show_serial_ || !self->waiting_for_camera_) return;
    self->waiting_for_camera_ = false;
    self->cur_wait_time_ = 0;
    if (std::exchange(self->advance_on_arrival_, false)) self->GuideNextItem(0);
  };
  if (at_once) {
    camera->SetCameraPos(place);
    return arrive();
  }
  camera->MoveToPos(place, arrive);
}

std::string GuideUI::ResolvePath(const std::string& written) const {
  // Steps on the room panel name the first district's; the pet district's rooms show their own,
  // with the same pages.
  std::string path = written;
  const std::string_view first = RoomUpdateUI::kPath.path;
  const std::string_view panel = first.substr(first.rfind('/') + 1);
  if (path.starts_with(panel) && (path.size() == panel.size() || path[panel.size()] == '/'))
    path.replace(0, panel.size(), RoomUpdateUI::kPath.Name());
  if (cur_guide_id_ != 4007) return path;
  const int building = (m_SatisfyGuideRoomId - 10000) / 8 + 1;
  return Replace(Replace(path, "{roomid}", ToString(m_SatisfyGuideRoomId)), "{build}",
                 ToString(building));
}

void GuideUI::PlaceFinger() {
  const int id = cur_guide_id_;
  if (id == 4016) {
    ShowDownUI();
    if (!ManagementUI::InstanceIsNull()) ManagementUI::Instance()->OnClickCloseButton();
  }
  if (id == 16013) {
    if (!LeaderSoloInfoUI::InstanceIsNull()) LeaderSoloInfoUI::Instance()->Close();
    if (!CollectionUI::InstanceIsNull()) CollectionUI::Instance()->Close();
  }
  if (id == 6003 || id == 7003 || id == 15004 || id == 16004 || id == 17018) ShowDownUI();
  std::string path = ResolvePath(cur_guide_item_->guide_finger_path);
  if (id == 18008) {
    if (const Ref<Object> pad = FindByPath(path)) {
      for (std::string_view name : {"UpButton", "RightButton", "DownButton", "LeftButton"}) {
        const Ref<Object> child = pad->Find(name);
        if (child && child->Active()) {
          path = Concat(path, "/", name);
          break;
        }
      }
    }
    auto changed = std::make_shared<GuideItem>(*cur_guide_item_);
    changed->guide_target_path = path;
    cur_guide_item_ = changed;
  }
  // On a figure just placed in the house, the handle that moves it.
  if (id == 18003) {
    path.clear();
    const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
    const Ref<PlacedObject> placed = editor ? editor->LastPlaceObject() : nullptr;
    finger_path_.clear();
    return ShowFingerAt(placed ? placed->GetObject().Search("moveTrans") : nullptr);
  }
  // The shop's row of the piece that the tutorial teaches with.
  if (IsGuideMoment("BuyGuidedPetFurniture", cur_guide_id_) && !RoomUpdateUI::InstanceIsNull()) {
    for (const Ref<PetFurnitureShopItemUI>& row : RoomUpdateUI::Instance()->ShopItems()) {
      // Every row's button has the same path, which would find the first row's: point at this
      // one itself.
      if (row->Row().Name() == RoomUpdateUI::kGuidedPetFurniture) {
        finger_path_.clear();
        return ShowFingerAt(row->GetObject().Search("Buy"));
      }
    }
  }
  finger_path_ = path;
  ShowFingerAt(FingerTargetOf(path));
}

// Where a step's finger goes: its path, but for the building missions' chain's step that points
// at the shop's cell of the sunny armchair, wherever it is listed. The shop fills that list in the
// frame after its tab is tapped, so the finger looks again each frame until the cell is there.
Ref<Object> GuideUI::FingerTargetOf(std::string_view path) const {
  if (cur_guide_id_ != kGuideSunnyArmchairStep) return FindByPath(path);
  if (FurnitureShopUI::InstanceIsNull()) return nullptr;
  const Ref<FurnitureShopItem> cell = FurnitureShopUI::Instance()->NormalCellOf(kSunnyArmchair);
  return cell ? cell->ObjectRef() : nullptr;
}

void GuideUI::ShowFingerAt(Ref<Object> target) {
  if (!target) return;
  finger_obj_ = target;
  finger_->SetPosition(PointOf(*target));
  // Something in the world may lie off screen: the camera brings it to the middle first.
  if (!target->Get<RectTransform>()) MoveCameraTo(PointOf(*target), 0, false);
}

void GuideUI::SendStepEvents() const {
  Analytics::NewDesignEvent(Concat("guide_completed:name:", FamilyName(cur_guide_id_)));
  Analytics::NewDesignEvent("guide_completed:steps", static_cast<float>(cur_guide_id_ % 1000));
}

void GuideUI::OnUpdate() {
  // A world object moves with the camera, and a panel slides in: the finger keeps up.
  if (finger_->ActiveSelf() && !finger_obj_ && !finger_path_.empty()) {
    ShowFingerAt(FingerTargetOf(finger_path_));  // Still opening.
  }
  if (finger_obj_ && finger_obj_->Active() && finger_->ActiveSelf()) {
    finger_->SetPosition(PointOf(*finger_obj_));
  }
  if (!spoken_of_ && cur_guide_item_ && !cur_guide_item_->show_finger) {
    spoken_of_ = FindByPath(ResolvePath(cur_guide_item_->guide_finger_path));  // Still opening.
  }
  PlaceDialogue();
  PlaceMaskHole();
  if (!guide_target_obj_ && cur_guide_item_ && !cur_guide_item_->guide_target_path.empty()) {
    guide_target_obj_ = FindByPath(ResolvePath(cur_guide_item_->guide_target_path));
  }
  if (waiting_for_camera_) {
    const auto camera = FindOfType<CameraMoveController>();
    if (!camera || !camera->IsMovingToPos()) {
      // Cut short by a drag or another move: the chain must not wait for an arrival that never
      // comes.
      waiting_for_camera_ = false;
      cur_wait_time_ = 0;
      if (std::exchange(advance_on_arrival_, false)) GuideNextItem(0);
    }
  }
  StepDrag();
}

// Moving on

void GuideUI::GuideNextItem(float wait_time) {
  cur_wait_time_ = wait_time;
  if (!cur_guide_item_) return;
  if (cur_guide_item_->end_flag == 1) return Close();
  Tweens::Kill(finger_hand_);
  finger_->SetActive(false);
  dot_->SetActive(false);
  finger_obj_ = nullptr;
  SoundManager::PlaySound("UI/UI_click_normal");
  const int next_id = StepInPlaceOf(cur_guide_item_->next_guide_id);
  const auto next = FindStep(next_id);
  if (!next) return Fail("goes on", next_id);
  cur_guide_id_ = next_id;
  cur_guide_item_ = next;
  if (next->end_flag == 1) ReachLastStep(*next);
  const int serial = ++show_serial_;
  if (wait_time <= 0) return ShowGuide();
  // Nothing shows meanwhile, and taps wait.
  guide_down_ui_->SetActive(false);
  TimeManager::Instance().RegisterDelayFuncEvent(this, wait_time, [this, serial] {
    if (serial == show_serial_) ShowGuide();
  });
}

void GuideUI::ReachLastStep(const GuideItem& last) {
  if (last.guide_id == 2011) AdjustSDKManager::Instance()->AdjustEventPoint_CompleteGuide();
  // A side chain ends on 0 or less; it must not wipe out a main chain that is still to come.
  if (!InEditorChain(last.guide_id) && (started_pending_ || last.next_guide_id > 0)) {
    GameDataManager::BaseGuideInfo.Set(last.next_guide_id);
  }
  if (last.next_guide_id == 3001) {
    if (const Ref<RichManManager> rich_man = RichManManager::Instance()) {
      rich_man->SpawnRichManProgress();
    }
  }
  if (last.guide_id == 8007) {
    Wallet::Instance().RefreshDecorationCoin(kHouseGuideCoins, DiamondReason::Guide);
  }
}

// Taps

void GuideUI::OnClickGuideBg() {
  if (text_typing_) return SpeedUpTyping();
  if (animating_) return;
  // The power room again, in case the player dragged the view away; this tap waits for nothing.
  if (cur_guide_id_ == 5003) {
    const auto camera = FindOfType<CameraMoveController>();
    const Ref<Object> room = FindByPath("WaterAndElectricRoom/ElecRoom");
    if (camera && room) camera->MoveToPos(room->Position());
  }
  if (cur_guide_id_ == 17015 && !FurnitureShopUI::InstanceIsNull()) {
    GameDataManager::BUildingMissionGuideInfo.Set(2);
    FurnitureShopUI::Instance()->OnCloseButtonClick();
  }
  if (cur_wait_time_ <= 0) GuideNextItem(0);
}

void GuideUI::OnClickFinger() {
  if (cur_guide_id_ == 7010 || cur_guide_id_ == 18005) return;
  if (text_typing_) return SpeedUpTyping();
  if (animating_ || cur_wait_time_ > 0) return;
  if (guide_target_obj_) {
    if (cur_guide_id_ == 18011 || cur_guide_id_ == 18008 || cur_guide_id_ == 17013) {
      EventSystem::Get().Click(guide_target_obj_);
    } else {
      // Copied first: a receiver may open or close panels, and so change the list.
      std::vector<GuideTarget*> receivers;
      for (const auto& component : guide_target_obj_->Components()) {
        if (auto* receiver = dynamic_cast<GuideTarget*>(component.get())) {
          receivers.push_back(receiver);
        }
      }
      for (GuideTarget* receiver : receivers) receiver->OnGuideTargetClick(cur_guide_id_);
    }
  }
  GuideNextItem(WaitAfterFinger(cur_guide_id_));
}

void GuideUI::OnFingerButtonClickDown() {
  if (cur_guide_id_ == 18005) {
    if (!guide_target_obj_) return GuideNextItem(0);
    mouse_pos_ = Input::PointerPosition();
    is_dragging_ = true;
    has_scroll_ = false;
  } else if (cur_guide_id_ == 7010) {
    is_dragging_ = true;
    SetCatchesTaps(false);
  }
}

// The catcher is a button, which takes taps whatever its picture does: it goes out of the way.
void GuideUI::SetCatchesTaps(bool catches) { catcher_img_->GetObject().SetActive(catches); }

void GuideUI::StepDrag() {
  if (!is_dragging_) return;
  if (cur_guide_id_ == 18005) {
    if (Input::PointerHeld()) {
      const auto list =
          guide_target_obj_ ? guide_target_obj_->GetInChildren<ScrollView>() : nullptr;
      if (!list) {
        is_dragging_ = false;
        return GuideNextItem(0);
      }
      const Vec2 now = Input::PointerPosition();
      const float moved = mouse_pos_.y - now.y;
      mouse_pos_ = now;
      if (moved != 0) {
        if (std::abs(moved) > 5) has_scroll_ = true;
        const float position = list->NormalizedPosition().y + moved / 10 * Clock::Delta();
        list->SetNormalizedPosition(kVertical, position);
      }
    } else {
      is_dragging_ = false;
      if (std::exchange(has_scroll_, false)) GuideNextItem(0);
    }
  } else if (cur_guide_id_ == 7010) {
    if (!Input::PointerHeld()) {
      is_dragging_ = false;
      SetCatchesTaps(true);
    } else if (!LC_Helper::IsOverUIGameObject()) {
      is_dragging_ = false;
      SetCatchesTaps(true);
      GameDataManager::BuildingHomeGuideInfo.Set(3);
      // The first piece is carried from here on, as if dragged out of its cell.
      if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
        editor->HoldingOnUI(BackpackLocalData::kFirstPiece);
        editor->SetState(GridBuildingSystem::BuildingStateType::InEditor);
        editor->OnInEditorState(nullptr, false);
        editor->EnterEditorMode();
      }
      GuideNextItem(0);
    }
  }
}

void GuideUI::OnSkipGuide() {
  GameDataManager::BaseGuideInfo.Set(-1);
  Close();
}

void GuideUI::ShowDownUI() const {
  if (InEditorChain(cur_guide_id_)) return;
  if (const auto hud = MainUI::Instance()) hud->ShowOrHideDownMenu(true);
}

void GuideUI::HideDownUI() const {
  if (InEditorChain(cur_guide_id_)) return;
  if (const auto hud = MainUI::Instance()) hud->ShowOrHideDownMenu(false);
}

}  // namespace doorstep
