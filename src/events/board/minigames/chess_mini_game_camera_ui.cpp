/*
 * Runs the camera game as a state machine of three states that share the panel's fields. Open
 * draws the landmark and the tenant, sets up the scene and enters Opening; TakePhoto sweeps the
 * focus and takes the shot; GetPhoto shows it and hands the grade and rewards to the result panel.
 * The first two states end by playing the black screen, whose animation events come back through
 * OnBlackScreenEvent and trigger the change of state. grade_ follows the sweep until the shutter
 * stops it, and from then on it decides the blur, the face, the text and the reward group.
 */
#include "events/board/minigames/chess_mini_game_camera_ui.h"

#include "core/language/language_manager.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "events/board/minigames/camera_rules.h"
#include "events/board/minigames/chess_talk_ui.h"
#include "events/board/minigames/talk_rules.h"
#include "events/board/panels/chess_result_ui.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/draw.h"
#include "tables/profession.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ChessMiniGameCameraUI);

using Camera = ChessMiniGameCameraUI;

// The tenant's entrance: it strikes a pose, its bubble pops up, and the screen goes dark into the
// viewfinder.
class Camera::Opening final : public FSMState<Camera> {
 public:
  void OnInit(FSM<Camera>& fsm) override {
    FSMState::OnInit(fsm);
    role_ = owner_->scene_trans_->Search("Role")->Get<SkeletonGraphic>();
    vfx_ = owner_->scene_trans_->Search("Role/VFX")->Get<SkeletonGraphic>();
    bubble_trans_ = owner_->scene_trans_->Search("Role/Bubble");
    const ProfessionRow row = ProfessionReps().GetByPK(owner_->renter_id_);
    // The row's key is cast straight to RenterType, so the table's ids and the enum's values have
    // to agree.
    role_->SetRig(Vals::Instance().GetRenterSkeletonData(static_cast<RenterType>(row.Id())));
    if (row.SkinName().size() > 0) role_->SetSkin(row.SkinName()[0]);
    // Slots keep the attachments of the earlier skin until they are reset, so this has to follow
    // SetSkin.
    role_->SetSlotsToSetupPose();
    bubble_trans_->Search("Name")->Get<Text>()->SetContent(Tr(row.Name()));
    owner_->black_screen_->GetObject().SetActive(false);
    bubble_trans_->SetActive(false);
  }

  void OnEnter() override {
    SoundManager::PlaySound("Monopoly/Monopoly_Photo_intro");
    // Cleared first, so that entering the state again does not leave two listeners on the same
    // skeleton.
    role_->on_event.RemoveAll(owner_);
    role_->on_event.Add(owner_, [this](const std::string& name) {
      if (name == "DFW_pz") bubble_trans_->SetActive(true);
    });
    role_->Play("DFW_pz_rc", owner_, [this] {
      owner_->black_screen_->GetObject().SetActive(true);
      owner_->black_screen_->Play("zc");
    });
    vfx_->Play("DFW_pz_rc");
  }

  // The curtain is down: the pose holds and the viewfinder opens.
  void OnCurtain() {
    // The pose is swapped here, behind the curtain, because TakePhoto catches its blur pictures on
    // entry and the bubble must not be in them.
    role_->Loop("DFW_pz_xh");
    bubble_trans_->SetActive(false);
    ChangeState<TakePhoto>();
  }

 private:
  Ref<SkeletonGraphic> role_;
  Ref<SkeletonGraphic> vfx_;
  Ref<Object> bubble_trans_;
};

// The viewfinder, its focus sweeping in and out until the shutter is pressed.
class Camera::TakePhoto final : public FSMState<Camera> {
 public:
  void OnInit(FSM<Camera>& fsm) override {
    FSMState::OnInit(fsm);
    root_ = owner_->camera_root_;
    squre_ = root_->Search("Squre")->Get<RectTransform>();
    for (const std::string_view path : {"Squre/Frame", "Circle", "Corner1/Image", "Corner2/Image",
                                        "Corner3/Image", "Corner4/Image"}) {
      change_color_image_list_.push_back(root_->Search(path)->Get<Image>());
    }
    // The frame's resting size. ShowProgress works from this and not from the current size, so the
    // growth does not add up from frame to frame.
    start_size_ = squre_->SizeDelta();
    owner_->shutter_->OnClick(owner_, [this] { OnShutter(); });
    root_->SetActive(false);
  }

  void OnEnter() override {
    // The live blur's pictures, caught once now: the focus only fades them.
    owner_->CatchBlurLevels();
    root_->SetActive(true);
    owner_->SetBlurSize(0);
    // The handle is kept because the routine has no end of its own: OnShutter or OnDestroy stops
    // it.
    owner_->focusing_ = owner_->StartRoutine(Focusing());
  }

  // After the opening wait, loops through two seconds into focus, about one second sharp and two
  // seconds out again. grade_ is 1 in the sharp part alone, so a press at any other moment gives a
  // bad photo.
  Routine Focusing() {
    bool blur_to_clear = true;
    const Color alpha_color = kWhite.WithAlpha(0.3f);
    const Color yellow = chess::HexToColor("#f4f031");
    owner_->shutter_->SetInteractable(false);
    ShowProgress(0);
    Paint(alpha_color);
    co_await Seconds(chess::WAITTING_START);
    owner_->shutter_->SetInteractable(true);
    for (;;) {
      // Reset at the start of both sweeps, so the grade falls back to 0 as soon as the sharp
      // window is over.
      owner_->grade_ = 0;
      Paint(alpha_color);
      SoundManager::PlaySound(blur_to_clear ? "Monopoly/Monopoly_Photo_focus2"
                                            : "Monopoly/Monopoly_Photo_focus1");
      float timestamp = 0;
      while (timestamp < chess::MOVE_DURATION) {
        const float p = timestamp / chess::MOVE_DURATION;
        // Drifting out runs the same curves backwards: a quarter of the way through, p = 0.25
        // shows progress 0.75.
        ShowProgress(blur_to_clear ? p : 1 - p);
        timestamp += Clock::Delta();
        co_await NextFrame();
      }
      if (blur_to_clear) {
        // The sharp second: the frame flashes yellow, white, yellow, white, yellow.
        owner_->grade_ = 1;
        timestamp = 0;
        bool is_yellow = true;
        SoundManager::PlaySound("Monopoly/Monopoly_Photo_timing");
        // The flashes start at 0, 0.2, 0.4, 0.6 and 0.8. The limit lies just under 1.0, so
        // rounding in the sum cannot let a sixth one in.
        while (timestamp < chess::kSharpWindow) {
          Paint(is_yellow ? yellow : kWhite);
          timestamp += chess::kFlashTime;
          co_await Seconds(chess::kFlashTime);
          is_yellow = !is_yellow;
        }
        Paint(is_yellow ? yellow : kWhite);
      }
      blur_to_clear = !blur_to_clear;
    }
  }

  // Fixes the result of the shot. The button is disabled against a second press and the sweep is
  // stopped, so that grade_, the zoom and the frame stay as they were at the press while the photo
  // is made.
  void OnShutter() {
    SoundManager::PlaySound("Monopoly/Monopoly_Photo_shotButton");
    owner_->shutter_->SetInteractable(false);
    owner_->focusing_.Stop();
    // The photo is what the frame holds.
    const std::optional<Rect> frame = ScreenRectOf(squre_->GetObject());
    root_->SetActive(false);
    const bool good = owner_->grade_ == 1;
    // A good shot sets the blur to 0 outright, since the sweep's last drawn frame lies just short
    // of full focus. A bad one gets the same blur wherever the sweep stood: the rate is 2.06 / 5 =
    // 0.412, which shows level 1 fully, level 2 at about 0.24 and level 3 not at all.
    owner_->SetBlurSize(good ? 0 : chess::kBadShotBlur / chess::MAX_BLUR_SIZE);
    Pixels shot = owner_->CaptureScene(/*with_blur=*/true, frame);
    // A bad photo is blurred once, here, and kept until the panel goes.
    if (!good) shot.Blur(chess::kBadShotBlur * 4);
    owner_->photo_ = Sprite::FromPixels(std::move(shot));
    owner_->black_screen_->GetObject().SetActive(true);
    owner_->black_screen_->Play("zc2");
  }

  void OnCurtain() {
    root_->SetActive(false);
    // photo_ and grade_ were both set in OnShutter before the curtain started, and GetPhoto relies
    // on them.
    ChangeState<GetPhoto>();
  }

 private:
  // Applies one moment of the sweep, t from 0 (blurred) to 1 (sharp). At t = 0.5 the zoom is 1.1,
  // the frame 1.125 times its resting size and the blur rate 0.25. The scene and the blur pictures
  // take the same scale, otherwise the faded copies would slide off the scene beneath them.
  void ShowProgress(float t) {
    const float scale = 1 + chess::DistanceCurve(t) * chess::kDistanceOffset;
    owner_->scene_trans_->SetLocalScale(scale);
    owner_->blur_root_->SetLocalScale(scale);
    squre_->SetSizeDelta(start_size_ + start_size_ * chess::SqureCurve(t));
    blur_size_ = chess::BlurCurve(t);
    owner_->SetBlurSize(blur_size_);
  }

  void Paint(Color color) {
    for (const Ref<Image>& image : change_color_image_list_) image->SetColor(color);
  }

  Ref<Object> root_;
  Ref<RectTransform> squre_;
  std::vector<Ref<Image>> change_color_image_list_;
  Vec2 start_size_{0, 0};
  float blur_size_ = 0;
};

// The photo develops: it drops onto the table, the face stamps it good or bad, and the result
// panel says what it earns.
class Camera::GetPhoto final : public FSMState<Camera> {
 public:
  void OnInit(FSM<Camera>& fsm) override {
    FSMState::OnInit(fsm);
    root_ = owner_->GetObject().Search("Root/Photo");
    image_trans_ = root_->Search("Image");
    image_ = root_->Search("Image/Frame/Picture")->Get<Image>();
    emoji_ = root_->Search("Image/Frame/Emoji")->Get<SkeletonGraphic>();
    root_->SetActive(false);
    root_->Search("Image/Frame/Location")
        ->Get<Text>()
        ->SetContent(Tr(owner_->land_mark_->languageKey));
    root_->Search("Image/Frame/Date")
        ->Get<Text>()
        ->SetContent(
            chess::PhotoDate(DateTime::Now(), LanguageManager::Instance().CurLanguageType()));
    // The prefab's own scale and tilt, read before GeneratingPhoto changes them, are where the
    // drop ends.
    template_scale_ = image_trans_->LocalScale();
    template_rotation_ = image_trans_->LocalRotation();
  }

  void OnEnter() override {
    image_->SetSprite(owner_->photo_);
    root_->SetActive(true);
    emoji_->GetObject().SetActive(false);
    owner_->StartRoutine(GeneratingPhoto());
  }

  // Plays the drop and the face together, then the sound, the rise and the result panel, timed by
  // waits. The tweens run on by themselves, so changing a duration means checking the wait that
  // follows it.
  Routine GeneratingPhoto() {
    const bool good = owner_->grade_ == 1;
    const std::string skin = good ? "good" : "bad";
    image_trans_->SetActive(true);
    image_trans_->SetLocalScale(template_scale_ * 3.f);
    Tweens::Scale(image_trans_, template_scale_, 0.5f).SetEase(Ease::kOutBack);
    image_trans_->SetLocalRotation(0);
    Tweens::Rotate(image_trans_, template_rotation_, 0.5f);
    emoji_->GetObject().SetActive(true);
    emoji_->SetSkin(skin);
    emoji_->SetSlotsToSetupPose();
    emoji_->PlayThenLoop("rc", "xh");
    // Waits for the length of the entrance alone, because the "xh" loop after it does not end.
    co_await Seconds(emoji_->Duration("rc"));
    SoundManager::PlaySound(Concat("Monopoly/Monopoly_Photo_", skin));
    co_await Seconds(1.5f);
    // Up out of the result panel's way, and straight.
    const Ref<RectTransform> place = image_trans_->Get<RectTransform>();
    Tweens::AnchoredMoveY(image_trans_, place->AnchoredPosition().y + kRise, 0.3f);
    Tweens::Rotate(image_trans_, 0, 0.2f);
    // As long as the rise, the longer of the two tweens, so the photo is at rest when the panel
    // opens.
    co_await Seconds(0.3f);
    const std::string text = Tr(good ? "Chess_CameraResultGood" : "Chess_CameraResultBad");
    const std::vector<chess::RewardGroupData>& groups = owner_->reward_group_datas_;
    // A map checked on arrival gives a camera two groups; one with a single group pays it.
    const int group = chess::PaidGroup(owner_->grade_, static_cast<int>(groups.size()));
    ChessResultUI::Instance()->OpenForMiniGame(
        static_cast<int>(chess::MiniGameType::Camera), owner_->grade_, text,
        groups.empty() ? std::vector<chess::RewardData>{} : groups[group].rewards, owner_);
  }

 private:
  static constexpr float kRise = 380;

  Ref<Object> root_;
  Ref<Object> image_trans_;
  Ref<Image> image_;
  Ref<SkeletonGraphic> emoji_;
  Vec2 template_scale_{1, 1};
  float template_rotation_ = 0;
};

// Prepares a whole round. The tenant, the landmark and the scene are chosen before the states are
// added, because the states' OnInit reads them.
void ChessMiniGameCameraUI::Open(const std::vector<chess::RewardGroupData>& reward_group_datas) {
  reward_group_datas_ = reward_group_datas;
  land_mark_ = ChessConfig::GetRandomLandMark();
  std::vector<int> careers;
  for (const ProfessionRow row : ProfessionReps()) careers.push_back(row.Id());
  // GetPhoto dereferences land_mark_ and the draw below needs a tenant to pick from, so without
  // either the panel closes before any state exists.
  if (!land_mark_ || careers.empty()) {
    LogWarning("board: the camera has no landmark or no tenant to show");
    Close();
    return;
  }
  blur_root_->SetActive(true);
  SetBlurSize(0);
  // The developers' pick, if it names a row of the table.
  const std::optional<int> test_row = TestTalkRow();
  // The developers' number is a position in the list, not a profession id. One that is negative or
  // past the end falls back to the random draw.
  const bool picked = test_row && *test_row >= 0 && *test_row < static_cast<int>(careers.size());
  renter_id_ = picked ? careers[*test_row] : Random::Pick(careers);
  scene_trans_ = GetScene(*land_mark_);
  black_screen_->on_event.RemoveAll(this);
  black_screen_->on_event.Add(this, &ChessMiniGameCameraUI::OnBlackScreenEvent);
  fsm_ = std::make_unique<FSM<Camera>>("CameraFSM", *this);
  fsm_->AddState<Opening>();
  fsm_->AddState<TakePhoto>();
  fsm_->AddState<GetPhoto>();
  Show();
  fsm_->ChangeState<Opening>();
}

// Shows the one district whose object is named after sceneID and, inside it, the landmark named
// after ID, and hides their siblings. Without a matching district it returns the container of the
// scenes.
Ref<Object> ChessMiniGameCameraUI::GetScene(const ChessConfig::CameraLandMark& land_mark) {
  Ref<Object> shown;
  for (const Ref<Object>& scene : scenes_->Children()) {
    scene->SetActive(scene->Name() == ToString(land_mark.sceneID));
    if (scene->ActiveSelf()) shown = scene;
  }
  if (!shown) return scenes_;
  for (const Ref<Object>& mark : shown->Search("LandMarks")->Children()) {
    mark->SetActive(mark->Name() == ToString(land_mark.ID));
  }
  return shown;
}

// Takes a rate from 0 to 1, stores it as a size up to MAX_BLUR_SIZE, and sets how strongly the
// caught pictures cover the scene. No picture is blurred here, which keeps it cheap enough to call
// each frame.
void ChessMiniGameCameraUI::SetBlurSize(float rate) {
  blur_size_ = rate * chess::MAX_BLUR_SIZE;
  const std::array<float, 3> alphas = chess::BlurLevelAlphas(blur_size_);
  const Ref<Image> levels[] = {level1_, level2_, level3_};
  for (int k = 0; k < 3; ++k) {
    // Until CatchBlurLevels has run the list is empty and the levels stay hidden, as when Open
    // calls this. Levels at alpha 0 are switched off too.
    const bool shown = alphas[k] > 0 && k < static_cast<int>(blur_levels_.size());
    levels[k]->GetObject().SetActive(shown);
    if (shown) levels[k]->SetAlpha(alphas[k]);
  }
}

// Each name belongs to the state that plays it: "zc" ends Opening and "zc2" ends TakePhoto. A new
// curtain animation needs its own line here.
void ChessMiniGameCameraUI::OnBlackScreenEvent(const std::string& name) {
  if (name == "zc") fsm_->GetState<Opening>()->OnCurtain();
  if (name == "zc2") fsm_->GetState<TakePhoto>()->OnCurtain();
}

Pixels ChessMiniGameCameraUI::CaptureScene(bool with_blur, std::optional<Rect> area) {
  // The four states are remembered and not assumed: OnShutter has already hidden the viewfinder
  // when it captures, and it must stay hidden afterwards.
  const bool title = title_->ActiveSelf();
  const bool camera = camera_root_->ActiveSelf();
  const bool black = black_screen_->GetObject().ActiveSelf();
  const bool blur = blur_root_->ActiveSelf();
  title_->SetActive(false);
  camera_root_->SetActive(false);
  black_screen_->GetObject().SetActive(false);
  blur_root_->SetActive(with_blur);
  Pixels shot = area ? CaptureScreen(*area) : CaptureScreen();
  title_->SetActive(title);
  camera_root_->SetActive(camera);
  black_screen_->GetObject().SetActive(black);
  blur_root_->SetActive(blur);
  return shot;
}

void ChessMiniGameCameraUI::CatchBlurLevels() {
  const Pixels half = chess::Halved(CaptureScene(/*with_blur=*/false));
  blur_levels_.clear();
  const Ref<Image> levels[] = {level1_, level2_, level3_};
  for (int k = 0; k < 3; ++k) {
    // Every level starts from a fresh copy of the half-size picture, so the blurs do not build on
    // one another.
    Pixels level = half;
    // The radii are given in full-size pixels, and a pixel of the half picture spans two of them:
    // 16 becomes 8.
    level.Blur(chess::kBlurLevels[k] / 2);
    blur_levels_.push_back(Sprite::FromPixels(std::move(level)));
    levels[k]->SetSprite(blur_levels_.back());
  }
}

// The sweep is stopped before the pictures are released, since it works on the panel's objects and
// fades those pictures.
void ChessMiniGameCameraUI::OnDestroy() {
  focusing_.Stop();
  blur_levels_.clear();
  photo_ = {};
}

}  // namespace doorstep
