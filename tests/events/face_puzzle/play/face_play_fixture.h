// A running face puzzle in a district, with keys in hand, and a hand on the stop button that
// waits for the moment it wants.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "events/activities/calendar_fixture.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "events/face_puzzle/play/face_puzzle_result_ui.h"
#include "events/face_puzzle/play/face_puzzle_ui.h"
#include "platform/render/sprite.h"

namespace doorstep {

// A week's puzzle every fortnight, on its third to ninth days.
inline constexpr std::string_view kFacePuzzleRule = R"({"epoch": "2027-01-04", "cycleDays": 14,
  "slots": [{"type": "FacePuzzle", "levelLimit": 0, "firstDay": 2, "days": 7, "coming": 2}]})";
inline constexpr std::string_view kFacePuzzleFile = R"({"upgrade_levels": [2], "upgrade_keys": [1],
  "bonus_levels2": [20, 40, 400], "bonus_rewards2": ["1-10", "1-20", "1-30"]})";

// Above its place (negative below), in the face's own units.
inline float OrganAbove(const Organ& organ) {
  const auto role = FacePuzzleUI::Instance()->CurrentRole();
  return (organ.Position().y - role->CorrectPosition().y) / role->BonesTrans->WorldScale().y;
}

// Whether the organ shows this face's own picture.
inline bool OrganIsCorrect(const Organ& organ) {
  const bool eyes = FacePuzzleModel::Instance()->Organ() == OrganType::Eyes;
  return organ.Style() == Sprite::Load((eyes ? "FacePuzzle/Eyes/" : "FacePuzzle/Mouth/") +
                                       FacePuzzleUI::Instance()->CurrentRole()->Skin());
}

class FacePlayTest : public CalendarTest {
 protected:
  // The puzzle's second day, with `keys` keys.
  void StartPuzzle(int keys, std::string_view file = kFacePuzzleFile) {
    ServeFile("facePuzzle.json", file);
    Serve(kFacePuzzleRule);
    StartAt(DateTime(2027, 1, 7, 10));
    ASSERT_TRUE(Model()->HasFile());
    Model()->AddKey(keys, "test");
  }

  static Ref<FacePuzzleModel> Model() { return FacePuzzleModel::Instance(); }
  static Ref<FacePuzzleUI> Panel() { return FacePuzzleUI::Instance(); }

  // Every level of the instance plays this mode: a structure of one letter on a template.
  static void PlayOnly(LevelMode mode) {
    for (int t = 0; t < 3; ++t) {
      for (int letter = 0; letter < 3; ++letter) {
        if (face_puzzle::kLevelModeTemplates[t][letter] != mode) continue;
        Model()->SetModes(t, std::string(20, static_cast<char>('A' + letter)));
        return;
      }
    }
  }

  // Until the stop button is live.
  void WaitForPlay() {
    Play("wait-for FacePuzzleUI/Desktop/Confirm/On 30");
    ASSERT_TRUE(Panel()->CurrentLevel());
  }

  // Frame by frame until `ready` holds, then a tap on the stop button.
  void StopWhen(const std::function<bool(FacePuzzleLevel&)>& ready, int frames = 60 * 30) {
    Ref<FacePuzzleLevel> level = Panel()->CurrentLevel();
    for (int i = 0; i < frames && !ready(*level); ++i) Play("wait 0.0167");
    ASSERT_TRUE(ready(*level)) << "the moment never came";
    Play("tap FacePuzzleUI/Desktop/Confirm");
  }

  // Until the result shows its buttons.
  void WaitForResult() { Play("wait-for FacePuzzleResultUI/Buttons/Back 30"); }
};

}  // namespace doorstep
