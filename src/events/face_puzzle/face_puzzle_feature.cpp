// The face puzzle on the calendar: a new instance starts from nothing, every build hands the
// instance to the model, which lists a running one itself once its file has come. Its button opens
// the reward track while it runs at the district's level, and the coming notice otherwise.

#include "core/sound/sound_manager.h"
#include "events/activities/cloud_activity_owners.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "events/face_puzzle/panels/face_puzzle_notices.h"
#include "events/face_puzzle/panels/face_puzzle_reward_ui.h"

namespace doorstep {
namespace {

void FreshPuzzle(const CloudActivityInfo&) { FacePuzzleModel::Instance()->RefreshData(); }

void InitPuzzle(const CloudActivityInfo& info) { FacePuzzleModel::Instance()->Init(info); }

void PuzzleComing(const CloudActivityInfo& info) {
  SoundManager::PlaySound("UI/UI_click_normal");
  FacePuzzleNoticeComingUI::Instance()->Open(info);
}

void OpenPuzzle(const CloudActivityInfo& info) {
  if (!info.IsLevelReached()) return PuzzleComing(info);
  FacePuzzleRewardUI::Instance()->Open();
}

bool KeysArrived(const CloudActivityInfo&) { return FacePuzzleModel::Instance()->KeyArrived(); }

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(FacePuzzle, {.type = CloudActivityType::FacePuzzle,
                                     .fresh = &FreshPuzzle,
                                     .init = &InitPuzzle,
                                     .lists_running = false,
                                     .name = "FacePuzzleUI_Title",
                                     .button = {"UI/Icons/FacePuzzle", Color::Rgb(0xC0607A)},
                                     .on_unlock = &OpenPuzzle,
                                     .on_lock = &PuzzleComing,
                                     .red_point = &KeysArrived});

}  // namespace doorstep
