/*
 * Runs a puzzle round from the incoming call to the result window. Open prepares what lasts for
 * the whole visit and PlayGame starts a round, choosing level, organ and role from the model or,
 * in debug mode, from the test controls. CoPlayGame then takes the steps in order: the phone
 * animation, CloseLook with its countdown, the level itself, the grading and AfterLevel. Rounds
 * share one face, one backdrop and one set of widgets, so a new round has to stop the old routine
 * and reset them.
 */
#include "events/face_puzzle/play/face_puzzle_ui.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "events/face_puzzle/play/face_puzzle_result_ui.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "ui/base/delay.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(FacePuzzleUI);

namespace {

constexpr char kEyes[] = "eyes";
constexpr char kMouth[] = "mouth";
// CloseLook divides the face's zoom by this, so a face at 3.8 goes with a backdrop at 2.
constexpr float kBackdropToFace = 1.9f;  // The backdrop at 1 goes with the face at this scale.

Ref<RectTransform> RectOf(const Component& component) {
  return component.GetObject().Get<RectTransform>();
}

}  // namespace

void FacePuzzleUI::OnDestroy() {
  if (_level) _level->Clear();
}

void FacePuzzleUI::Open() {
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  _debugGO->SetActive(Vals::Instance().debug_mod);
  // Empty in every build we ship, so that the modes stay the instance's own.
  model->SetModes(_testLevelIndex - 1, _testLevelModes);
  _testToggle->SetOnQuietly(false);
  _testShowOrgan->SetOnQuietly(false);
  _testRoleIF->SetContentQuietly(ToString(model->Role()));
  // Dropdown index 0 stands for enum value 1, here and for the organ below; PlayGame adds the 1
  // back when it reads them.
  _testLevelModeDD->SetIndex(static_cast<int>(model->LevelMode()) - 1);
  _testOrganDD->SetIndex(static_cast<int>(model->Organ()) - 1);

  // The falling organs' lines follow the face as it is looked at closely.
  _topPos = _topTrans->Position();
  const Ref<Object> bones = _roleAnimation->GetObject().Find("Bones");
  _topTrans->SetParent(bones);
  _bottomTrans->SetParent(bones);

  // These must be read before the first zoom: each round starts from them and AfterLevel returns
  // to them.
  _roleInitScale = _roleAnimation->GetObject().LocalScale();
  _roleInitPos = RectOf(*_roleAnimation)->AnchoredPosition();
  // The header waits one full width to the left of x 0, so a header 600 wide starts at -600, and
  // CloseLook slides it in to 0.
  _headerPosition = {-_headerRect->Width(), _headerRect->AnchoredPosition().y};
  DelayCallExtention::Delay(
      this,
      [] {
        if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
          sounds->PlayLoopSounds(kMusic);
        }
      },
      1.2f);
  Show();
  // The levels have to be collected before PlayGame, which looks its level up in that list.
  InitLevels();
  PlayGame();
}

void FacePuzzleUI::InitLevels() {
  _levels.clear();
  for (const Ref<Object>& child : _levelsTrans->Children()) {
    if (const Ref<FacePuzzleLevel> level = child->Get<FacePuzzleLevel>()) {
      level->Init(_positionChecks, _scaleChecks, _oragnPrefab, _topTrans, _bottomTrans);
      _levels.push_back(level);
    }
  }
}

Ref<FacePuzzleLevel> FacePuzzleUI::GetLevel(LevelMode mode) const {
  for (const Ref<FacePuzzleLevel>& level : _levels) {
    if (level->Mode == mode) return level;
  }
  // A mode that no level carries falls back to the first level in the list; the result is null
  // only when the list is empty.
  return _levels.empty() ? nullptr : _levels.front();
}

std::shared_ptr<RoleAnimation> FacePuzzleUI::GetRole(OrganType organ, int role_index) const {
  const bool eyes = organ == OrganType::Eyes;
  return std::make_shared<RoleAnimation>(_roleAnimation, ToString(role_index),
                                         eyes ? kEyes : kMouth, eyes ? "yj" : "zui",
                                         eyes ? "yan" : "zui");
}

std::shared_ptr<OrganSpriteSet> FacePuzzleUI::GetOrganSpriteSet(OrganType organ,
                                                                int role_index) const {
  const bool eyes = organ == OrganType::Eyes;
  std::vector<Sprite> pictures;
  // Picture names count from 1 while positions in the list count from 0, hence the `role_index -
  // 1` below: role 3 has its correct picture at index 2.
  for (int skin = 1; skin <= FacePuzzleModel::COUNT_ROLES; ++skin) {
    pictures.push_back(Sprite::Load(*(eyes ? _eyesSprites : _mouthSprites) + ToString(skin)));
  }
  const std::vector<std::string> groups = SplitNonEmpty(eyes ? *_eyesGroups : *_mouthGroups, '|');
  return std::make_shared<OrganSpriteSet>(std::move(pictures), role_index - 1, groups);
}

std::string FacePuzzleUI::GetLevelTitle(LevelMode mode) {
  const int value = static_cast<int>(mode);
  // A mode outside 1 to 6 gives an empty key, and CoPlayGame then leaves the title blank instead
  // of looking up a translation.
  return value >= 1 && value <= 6 ? "FacePuzzleGame_Title" + ToString(value) : "";
}

void FacePuzzleUI::SetConfirmBtnState(bool live) {
  _confirmBtn->SetInteractable(live);
  _confirmBtnGO->SetActive(live);
  _confirmBtnDisableGO->SetActive(!live);
}

void FacePuzzleUI::PlayGame() {
  // The former level clears up before the next is chosen, which matters even when both turn out to
  // be the same object.
  if (_level) _level->Clear();
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  LevelMode mode = model->LevelMode();
  OrganType organ = model->Organ();
  int role = model->Role();
  if (Vals::Instance().debug_mod && _testToggle->IsOn()) {
    mode = static_cast<LevelMode>(_testLevelModeDD->Index() + 1);
    organ = static_cast<OrganType>(_testOrganDD->Index() + 1);
    // Text that is not a number plays role 1, and a number out of range moves to the nearer end,
    // so 0 also becomes 1.
    role = std::clamp(TryParseInt(_testRoleIF->Content()).value_or(1), 1,
                      FacePuzzleModel::COUNT_ROLES);
  }
  _level = GetLevel(mode);
  // CloseLook hid the slot of the last role, and the next role works on the same skeleton. Without
  // this, a round with the mouth after one with the eyes would show a face that still lacks its
  // eyes.
  if (_lastRoleAnimation) _lastRoleAnimation->ShowSlot();
  _lastRoleAnimation = GetRole(organ, role);
  // An old round still waiting at one of its steps would otherwise go on and drive the same face
  // and buttons as the new one.
  _playing.Stop();
  _playing = StartRoutine(CoPlayGame(_level, _lastRoleAnimation, organ, role));
}

Routine FacePuzzleUI::CoPlayGame(Ref<FacePuzzleLevel> level, std::shared_ptr<RoleAnimation> role,
                                 OrganType organ, int role_index) {
  // The call comes in.
  Object& face = _roleAnimation->GetObject();
  // A replay finds the scene as the last round left it, so each thing that the steps below change
  // is set back here first.
  face.SetLocalScale(_roleInitScale);
  RectOf(*_roleAnimation)->SetAnchoredPosition(_roleInitPos);
  _backgroundAnimation->GetObject().SetLocalScale(1);
  _backgroundAnimation->Loop("cj_jz");
  _phonAnimation->GetObject().SetActive(true);
  _mask->SetColor(Color{0, 0, 0, 0.8f});
  _desktopCanvasGroup->SetAlpha(0);
  _headerCanvasGroup->SetAlpha(1);
  _headerRect->SetAnchoredPosition(_headerPosition);
  _countdownTxt->SetContent("");
  const std::string title = GetLevelTitle(level->Mode);
  _titleTxt->SetContent(title.empty() ? "" : Tr(title));
  _startTxtGO->SetActive(false);
  _gameOverGO->SetActive(false);
  SetConfirmBtnState(false);
  SoundManager::PlaySound("Event/event_fivesenses_start");
  // The phone animation itself tells when to lift the mask and show the desktop, through its event
  // `wz_xs`; other events are ignored.
  _phonAnimation->on_event.Add(this, [this](const std::string& name) {
    if (name != "wz_xs") return;
    Tweens::Fade(_mask, 0, 0.2f);
    _startTxtGO->SetActive(true);
    _desktopCanvasGroup->SetAlpha(1);
  });
  _phonAnimation->Play("shouji_rc");
  co_await Seconds(_phonAnimation->Duration("shouji_rc"));
  // The handler is added anew in each round, so it is removed here to keep a replay from running
  // it twice.
  _phonAnimation->on_event.RemoveAll(this);
  _phonAnimation->GetObject().SetActive(false);

  co_await CloseLook(role);

  // The organ moves until the player stops it.
  level->Begin(role, GetOrganSpriteSet(organ, role_index), organ);
  SetConfirmBtnState(true);
  // The button outlives the round, and a listener left from an earlier one would stop that round's
  // level as well.
  _confirmBtn->Clicked().Clear();
  _confirmBtn->OnClick(this, [level] { level->Stop(); });
  // Pressing confirm does not end the wait by itself: Stop freezes the level, and the organ is
  // read only once the level sets IsFinish.
  co_await Until([level] { return level->IsFinish; });

  Organ* placed = level->GetOrgan();
  // CalculatePositionGrade compares local heights, so the organ goes under the role's own parent
  // object before its grade is asked for.
  placed->Trans()->SetParent(role->OrganTrans);
  const int grade = level->GetGrade();
  role->CalculateResult(*placed);
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  const int bonus = FacePuzzleModel::CalculateBonus(grade);
  // The result window reads TotalBonus, IsEnd and Key from the model, so the bonus and the
  // finished level are entered before AfterLevel opens it.
  model->AddBonus(bonus);
  model->CompleteLevel();
  LogInfo("Grade is {}", grade);
  SetConfirmBtnState(false);
  _gameOverGO->SetActive(true);
  co_await AfterLevel(role, grade, bonus);
}

Routine FacePuzzleUI::CloseLook(std::shared_ptr<RoleAnimation> role) {
  Object& face = _roleAnimation->GetObject();
  const float zoom = _roleInitScale.x * _observingScaleTimes;
  const float length = _backgroundAnimation->Duration("cj_tjjt");
  // The countdown callback runs on many frames, and this shared number remembers what is on
  // display, so that text and sound change once for each number.
  auto shown = std::make_shared<int>(0);
  const float observing = _observingTime;
  Sequence look(this);
  look.AppendInterval(1.5f)
      .AppendCallback([this] { _backgroundAnimation->Play("cj_tjjt"); })
      .Append(Tweens::Scale(face, zoom, length).SetEase(Ease::kLinear))
      .Join(Tweens::AnchoredMoveY(face, _roleInitPos.y + _observingPosYOffset, length)
                .SetEase(Ease::kLinear))
      .Join(Tweens::Scale(_backgroundAnimation->GetObject(), zoom / kBackdropToFace, length)
                .SetEase(Ease::kLinear))
      .AppendCallback([this] {
        // The top line hangs under the bones and has moved with the zoom, so it returns to its
        // world position from Open. The bottom line is left to follow the face.
        _topTrans->SetPosition(_topPos);
        _startTxtGO->SetActive(false);
      })
      .AppendInterval(0.2f)
      .Append(Tweens::AnchoredMoveX(_headerRect->GetObject(), 0, 1).SetEase(Ease::kOutBack))
      .AppendInterval(0.2f)
      .Append(Tweens::Value(this, observing, 0, observing,
                            [this, shown, observing](float value) {
                              // The starting value is skipped because it would show one too many:
                              // with 3 seconds, exactly 3.0 would give 4.
                              if (value >= observing) return;
                              // Rounding down and adding 1 shows the second that is still running:
                              // 2.9 gives 3, 1.2 gives 2, and both 0.4 and the final 0 give 1.
                              const int number = static_cast<int>(std::floor(value)) + 1;
                              if (std::exchange(*shown, number) == number) return;
                              _countdownTxt->SetContent(ToString(number));
                              SoundManager::PlaySound("Event/event_fivesenses_countdown" +
                                                      ToString(number));
                            })
                  .SetEase(Ease::kLinear))
      .AppendCallback([this, role] {
        _countdownTxt->SetContent("");
        // A developer may keep the face whole, to see where the organ belongs.
        if (!(Vals::Instance().debug_mod && _testShowOrgan->IsOn())) role->HideSlot();
      })
      .Append(Tweens::Fade(_headerCanvasGroup, 0, 0.5f))
      .AppendInterval(0.5f);
  co_await look;
}

Routine FacePuzzleUI::AfterLevel(std::shared_ptr<RoleAnimation> role, int grade, int bonus) {
  Object& face = _roleAnimation->GetObject();
  const float length = _backgroundAnimation->Duration("cj_tyjt");
  Sequence back(this);
  // This undoes the zoom of CloseLook. Face, height and backdrop share one length, that of the
  // backdrop's own animation, so they arrive together, and the result opens 2 seconds later.
  back.AppendInterval(1.5f)
      .AppendCallback([this] {
        _gameOverGO->SetActive(false);
        _backgroundAnimation->Play("cj_tyjt");
      })
      .Append(Tweens::Scale(face, _roleInitScale, length).SetEase(Ease::kLinear))
      .Join(Tweens::AnchoredMoveY(face, _roleInitPos.y, length).SetEase(Ease::kLinear))
      .Join(Tweens::Scale(_backgroundAnimation->GetObject(), 1, length).SetEase(Ease::kLinear))
      .AppendInterval(2);
  co_await back;
  if (const Ref<FacePuzzleResultUI> result = FacePuzzleResultUI::Instance()) {
    result->Open(role, grade, bonus);
  }
}

}  // namespace doorstep
