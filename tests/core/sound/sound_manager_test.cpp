/*
 * Plays sounds through the manager and judges them by the recorded output, by the state of the
 * channels and by how often an event was started. The fixture makes a manager for each test; tests
 * that need saved settings make another after a restart, as the manager reads them when it is
 * made. The last two tests check the game's parameter values and event names against the sound
 * bank.
 */
#include "core/sound/sound_manager.h"

#include <regex>

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "save/values/settings.h"
#include "support/engine_test.h"
#include "support/listening.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

constexpr char kAmbient[] = "Ambient/Ambient_Noise/Ambient_Noise";
constexpr char kLoop[] = "UI/UI_speedup_loop";

class SoundManagerTest : public EngineTest {
 protected:
  static Ref<SoundManager> MakeManager() { return Make("<SoundManager/>")->Get<SoundManager>(); }

  // Starts one sound of each kind but the background music, which the tests start themselves
  // because it has its own switch.
  void PlayEverySound() {
    SoundManager::PlaySound("UI/UI_coin_collect");
    sound_->PlayLoopSounds(kLoop);
    sound_->PlayerInteractSound("Interact/hd_hudong", "hudongindex", 4);
    sound_->PlayMutexMusic(kAmbient, "Ambient_Noise_Switch", 2);
  }

  Ref<SoundManager> sound_ = MakeManager();
};

TEST_F(SoundManagerTest, AMutedChannelStaysSilentWhateverIsPlayedOrSet) {
  Audio::OpenRecorder();
  sound_->PlayBgSound("music/bgm", "night", 0);
  PlayEverySound();
  const float everything = Peak(Audio::Record(0.3f));
  EXPECT_GT(everything, 0.05f);
  // The upper bound keeps the five sounds together below full scale.
  EXPECT_LT(everything, 0.9f);

  sound_->SetInteractMute(true);
  EXPECT_GT(SettledPeak(), kAudible) << "the music has its own switch";
  sound_->SetBgMute(true);
  // This recording is thrown away: it gives what was already sounding time to die out, since the
  // next peak must be exactly 0.
  Audio::Record(0.1f);

  // Each of these could bring sound back: new sounds, raised volumes, an emitter outside the
  // manager, and a second manager that applies settings of its own.
  PlayEverySound();
  sound_->PlayBgSound("music/bgm", "night", 1);
  sound_->SetLoopSoundsVolume(1);
  sound_->SetInteractSoundsVolume(1);
  sound_->SetMutexVolume(1);
  Make(R"(<AudioEmitter event="event:/Ambient/Vehicle/Car"/>)");
  MakeManager();
  EXPECT_EQ(Peak(Audio::Record(0.3f)), 0);

  sound_->SetInteractMute(false);
  EXPECT_GT(SettledPeak(), kAudible);
}

TEST_F(SoundManagerTest, TheSwitchesAreSavedAndUnmutingGivesFullVolume) {
  sound_->SetBgMute(true);
  EXPECT_EQ(Prefs::GetInt("_sound_bg_mute"), 1);

  Restart();
  // Both settings are written before the manager is made, so that it starts out with them.
  Prefs::SetInt("_sound_interact_mute", 1);
  GameDataManager::MusicVolumes.Set(0.4f);
  sound_ = MakeManager();
  PlayEverySound();
  // With the interaction switch off, single sounds and loops are not even started, while the mutex
  // music plays on.
  EXPECT_EQ(Audio::TimesStarted("event:/UI/UI_coin_collect"), 0);
  EXPECT_FALSE(sound_->HavaEventInstance(kLoop));
  EXPECT_TRUE(sound_->MutexMusic().IsPlaying());

  sound_->PlayBgSound("music/bgm", "night", 0);
  EXPECT_EQ(sound_->Music().Volume(), 0.4f);
  // Unmuting sets the volume to 1 and does not return to the saved 0.4.
  sound_->SetBgMute(false);
  EXPECT_EQ(sound_->Music().Volume(), 1);
}

TEST_F(SoundManagerTest, TheFirstManagerAndItsMusicCarryOn) {
  sound_->PlayBgSound("music/bgm", "night", 2);
  const Ref<SoundManager> copy = MakeManager();
  // The second manager is gone after a step, and Instance() still gives the first.
  Step();
  EXPECT_FALSE(copy);
  // Music is already playing, so this call starts no new event and only passes its parameter on to
  // the one that runs.
  SoundManager::Instance()->PlayBgSound("another", "night", 5);
  EXPECT_EQ(sound_->Music().Parameter(), 5);
  EXPECT_EQ(Audio::TimesStarted("event:/music/bgm"), 1);
}

TEST_F(SoundManagerTest, ALoopIsHeldUntilItIsStopped) {
  // The results tell whether the loop is held: stopping one that was never started gives false,
  // and so does pausing one after it was stopped.
  EXPECT_FALSE(sound_->StopLoopSound(kLoop));
  sound_->PlayLoopSounds(kLoop);
  EXPECT_TRUE(sound_->PauseLoopSound(kLoop, true));
  EXPECT_TRUE(sound_->StopLoopSound(kLoop));
  EXPECT_FALSE(sound_->PauseLoopSound(kLoop, false));
}

TEST_F(SoundManagerTest, EveryValueThatTheGamePassesHasAVariant) {
  // The loops compare nothing themselves; a value without a variant has to show up as a fault.
  // Whole numbers this small are exact in a float, so the last value is reached.
  for (float night = 0; night <= 9; ++night) sound_->PlayBgSound("music/bgm", "night", night);
  for (float air = 1; air <= 8; ++air)
    sound_->PlayMutexMusic(kAmbient, "Ambient_Noise_Switch", air);
  for (float use = 0; use <= 30; ++use) {
    sound_->PlayerInteractSound("Interact/hd_hudong", "hudongindex", use);
  }
}

// An unknown event is a fault only once it plays. This finds one on the paths that no test takes.
TEST_F(SoundManagerTest, EveryEventThatTheCodeSpellsOutIsInTheBank) {
  // A call may break the line after its parenthesis, which \s* allows for, so the text of a file
  // is searched whole and not line by line. The group captures the name without its "event:/"
  // prefix.
  const std::regex call(
      R"re(\b(?:PlaySound|PlayLoopSounds|PlayBgSound|PlayerInteractSound|PlayMutexMusic)\(\s*"([^"]+)")re");
  // Finds names kept in constants, provided that the constant starts with k and has Sound in its
  // name. Names put together at run time are not found by either pattern.
  const std::regex constant(R"re(\bk\w*Sound\w*\s*=\s*"([^"]+)")re");
  int found = 0;
  const auto sources = SchemaFolder() / "../../src";
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    const std::string text = ReadFile(file).value();
    for (const std::regex* pattern : {&call, &constant}) {
      for (std::sregex_iterator use(text.begin(), text.end(), *pattern), end; use != end; ++use) {
        ++found;
        EXPECT_TRUE(Audio::HasEvent("event:/" + use->str(1)))
            << file.path().filename() << ": " << use->str(1);
      }
    }
  }
  // Without this, a pattern or folder that matched nothing would let the test pass.
  EXPECT_GT(found, 10);
}

}  // namespace
}  // namespace doorstep
