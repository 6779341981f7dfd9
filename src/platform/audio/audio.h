#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace doorstep {

struct AudioEvent;
struct AudioVariant;

enum class StopMode { kFadeOut, kImmediate };

// Everything plays on one of two buses, and nothing on a muted bus is heard.
enum class AudioBus { kSounds, kMusic };

// Sound, by event path: "event:/UI/UI_click_normal". A path that the bank lacks is a fault.
//
// Until the device is opened events are only looked up, which is how tests and play scripts run.
// The device is opened and the clips are loaded on a thread of their own, so no frame waits for
// them; a machine with no device stays silent.
class Audio {
 public:
  // From here on, whatever is played waits for the device.
  static void ExpectDevice();
  // Call it once the window is up: SDL cannot start two of its systems at the same time.
  static void OpenDevice();
  static void Close();

  static bool HasEvent(std::string_view path);
  static void PlayOneShot(std::string_view path, float volume = 1);

  static void SetMuted(AudioBus bus, bool muted);
  static bool IsMuted(AudioBus bus);
  // Holds every sound where it is while the game is minimised.
  static void SetSuspended(bool suspended);

  // How many times an event has been started in this run, heard or not.
  static int TimesStarted(std::string_view path);

  // Mixes as for a device, but into memory.
  static void OpenRecorder();
  // Lets `seconds` of real time be mixed and gives the stereo samples since the last call, which it
  // also writes to a WAV file if one is named.
  static std::vector<float> Record(float seconds, const std::filesystem::path& file = {});
};

// An event under its holder's control. It may be started again and again, and fades out when it is
// destroyed. An instance of no event, or of a missing one, does nothing.
class AudioInstance {
 public:
  AudioInstance() = default;
  explicit AudioInstance(std::string_view path, AudioBus bus = AudioBus::kSounds);
  AudioInstance(AudioInstance&& other) noexcept;
  AudioInstance& operator=(AudioInstance&& other) noexcept;
  ~AudioInstance() { Stop(StopMode::kFadeOut); }

  bool IsValid() const { return state_.event != nullptr; }
  // From Start until Stop, even if a clip that does not loop has run out.
  bool IsPlaying() const { return state_.voice != 0; }

  // From the beginning, also when it is playing.
  void Start();
  void Stop(StopMode mode);
  void SetPaused(bool paused);

  float Volume() const { return state_.volume; }
  void SetVolume(float volume);
  // From -1, left, to 1, right.
  void SetPan(float pan);

  // Chooses the event's variant. A playing loop cross-fades to it, and is not disturbed if it is
  // the one that plays already. An unknown name or value is a fault; the empty name is ignored.
  void SetParameter(std::string_view name, float value);
  // The value of the chosen variant.
  float Parameter() const;

 private:
  struct State {
    AudioEvent* event = nullptr;
    const AudioVariant* variant = nullptr;
    AudioBus bus = AudioBus::kSounds;
    uint64_t voice = 0;
    float volume = 1;
    float pan = 0;
    bool paused = false;
  };

  void BeginVoice(float fade_seconds);
  void EndVoice(float fade_seconds);
  void UpdateVoice() const;

  State state_;
};

}  // namespace doorstep
