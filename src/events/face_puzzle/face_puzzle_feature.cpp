// The face puzzle on the calendar: a new instance starts from nothing, every build hands the
// instance to the model, which lists a running one itself once its file has come.

#include "events/activities/cloud_activity_owners.h"
#include "events/face_puzzle/face_puzzle_model.h"

namespace doorstep {
namespace {

void FreshPuzzle(const CloudActivityInfo&) { FacePuzzleModel::Instance()->RefreshData(); }

void InitPuzzle(const CloudActivityInfo& info) { FacePuzzleModel::Instance()->Init(info); }

bool KeysArrived(const CloudActivityInfo&) { return FacePuzzleModel::Instance()->KeyArrived(); }

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(FacePuzzle, {.type = CloudActivityType::FacePuzzle,
                                     .fresh = &FreshPuzzle,
                                     .init = &InitPuzzle,
                                     .lists_running = false,
                                     .red_point = &KeysArrived});

}  // namespace doorstep
