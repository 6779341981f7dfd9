/*
 * Plays sounds through one-shots, held instances and an emitter component, and judges them by the
 * peak of recorded samples, by playback state or by the faults reported. The tests that listen
 * call OpenRecorder before they start a sound, then draw samples with Record or SettledPeak. The
 * first and last tests open no recorder and look at state alone.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_emitter.h"
#include "platform/base/assets.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace doorstep {
namespace {

using AudioTest = EngineTest;

constexpr char kHum[] = "event:/Ambient/Machine/Electric";

TEST_F(AudioTest, WhatTheBankLacksIsAFaultEvenWithNoDevice) {
  EXPECT_FALSE(Audio::HasEvent("event:/UI/Absent"));
  Audio::PlayOneShot("event:/UI/Absent");
  ExpectFault("event:/UI/Absent");

  AudioInstance music("event:/music/bgm");
  music.SetParameter("night", 3);
  // Both the 40 and the unknown name "day" are refused with a fault, and the 3 set before them
  // stays.
  music.SetParameter("night", 40);
  ExpectFault("night = 40");
  music.SetParameter("day", 1);
  ExpectFault("day = 1");
  EXPECT_EQ(music.Parameter(), 3);
}

TEST_F(AudioTest, ABrokenClipIsAFaultAndTheRestPlayOn) {
  const TempDir overlay;
  // The broken clip spoils UI_click_normal, while UI_tab_switch must still be heard in the same
  // recording.
  ASSERT_TRUE(WriteFile(overlay.Path() / "Sounds/ui/click.wav", "not a sound"));
  Assets::AddOverlay(overlay.Path());
  Audio::OpenRecorder();
  Audio::PlayOneShot("event:/UI/UI_click_normal");
  Audio::PlayOneShot("event:/UI/UI_tab_switch");
  EXPECT_GT(Peak(Audio::Record(0.1f)), kAudible);
  ExpectFault("click.wav");
}

TEST_F(AudioTest, APileOfSoundsReachesTheFileWithoutClipping) {
  Audio::OpenRecorder();
  std::vector<AudioInstance> pile;
  for (int i = 0; i < 80; ++i) pile.emplace_back("event:/UI/UI_prosperity_upgrade").Start();

  const TempDir folder;
  const std::vector<float> mixed = Audio::Record(0.3f, folder.Path() / "mix.wav");
  // Eighty copies at once must stay loud yet peak under 0.95, short of full scale at 1.
  EXPECT_GT(Peak(mixed), 0.8f);
  EXPECT_LT(Peak(mixed), 0.95f);
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "mix.wav"), mixed.size() * sizeof(float));
}

TEST_F(AudioTest, AnInstanceFollowsItsControlsAndEndsWithItsHolder) {
  Audio::OpenRecorder();
  AudioInstance hum(kHum);
  hum.Start();
  const float full = SettledPeak(0.2f);
  EXPECT_GT(full, kAudible);
  hum.SetVolume(0.25f);
  // The tolerance accepts anything from an eighth to three eighths of the full peak.
  EXPECT_NEAR(SettledPeak(), full / 4, full / 8);

  hum.SetVolume(1);
  hum.SetPaused(true);
  engine_->Pause();
  engine_->Resume();
  EXPECT_EQ(SettledPeak(), 0) << "restoring the window must not undo the holder's own pause";
  hum.SetPaused(false);
  EXPECT_GT(SettledPeak(), kAudible);
  engine_->Pause();
  EXPECT_EQ(SettledPeak(), 0);
  engine_->Resume();
  EXPECT_GT(SettledPeak(), kAudible);

  // Assigning an empty instance lets go of the playing one, which must end its sound.
  hum = AudioInstance();
  EXPECT_EQ(SettledPeak(0.45f), 0);
}

TEST_F(AudioTest, AnEmitterSoundsWhileActiveAndFadesWithDistance) {
  const Ref<Object> object = Make(fmt::format(R"(<AudioEmitter event="{}" range="10"/>)", kHum));
  const Ref<AudioEmitter> emitter = object->Get<AudioEmitter>();
  emitter->SetVolume(0.5f);
  // At x = 6 a quarter of the set volume is left, 0.5 * 0.25 = 0.125, and 11 lies past the range
  // of 10.
  for (const auto& [x, heard] : {std::pair(1.f, 0.5f), {6.f, 0.125f}, {11.f, 0.f}}) {
    object->SetPosition({x, 0});
    Step();
    EXPECT_FLOAT_EQ(emitter->HeardVolume(), heard) << x;
  }
  object->SetActive(false);
  EXPECT_FALSE(emitter->IsPlaying());
  object->SetActive(true);
  // Becoming active again starts the event a second time.
  EXPECT_EQ(Audio::TimesStarted(kHum), 2);
}

}  // namespace
}  // namespace doorstep
