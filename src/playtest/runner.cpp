#include "playtest/runner.h"

#include <iostream>
#include <map>
#include <optional>

#include "core/framework/hud_answers.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_manager.h"
#include "playtest/checks.h"
#include "playtest/errands.h"
#include "playtest/ledger.h"
#include "playtest/look.h"
#include "playtest/target.h"
#include "shell/guide/guide_ui.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

constexpr double kDefaultWaitSeconds = 30;
// How long a finger waits for a panel to slide into place, as a player's would.
constexpr double kPatienceSeconds = 1;
constexpr size_t kAnyLength = SIZE_MAX;
// More than any chain has steps.
constexpr int kMostGuideTaps = 100;
// A screen that offers nothing to tap for this long is locked, unless a panel that blocks on
// purpose is up.
constexpr double kLockedSeconds = 20;
constexpr std::string_view kWaitPanels[] = {"WaitUI", "LoadingUI", "TransitionBlackUI",
                                            "ChangeSceneUI"};
const std::string_view* WaitPanelUp() {
  const auto up = std::ranges::find_if(kWaitPanels, [](std::string_view name) {
    return !Target(std::string(name)).Matches().empty();
  });
  return up == std::end(kWaitPanels) ? nullptr : up;
}
bool WaitPanelIsUp() { return WaitPanelUp() != nullptr; }

// The closers that `settle` taps, in its order: any of them may be over the others.
constexpr const char* kStartCoverClosers[] = {"NoNetUI/Confirm", "DeliveryEventUI/Background",
                                              "OfflineUI/Collect"};

// What keeps the HUD covered, for a settle that gave up.
std::string WhatCovers() {
  if (GuideUI::IsOpen()) {
    return fmt::format(" by the tutorial at step {}{}", GuideUI::Instance()->CurGuideId(),
                       GuideUI::Instance()->IsBusy() ? ", busy" : "");
  }
  for (const char* closer : kStartCoverClosers) {
    const Target target(closer);
    if (!target.Matches().empty()) return fmt::format(" by {}: {}", closer, target.Obstacle());
  }
  if (const Ref<AFloatCanvas> panel = FloatCanvasEvent::TopCanvas()) {
    return Concat(" by ", panel->GetObject().Name());
  }
  if (const std::string_view* wait = WaitPanelUp()) return Concat(" by ", *wait);
  if (!HudUp()) {
    return Concat(": there is no HUD in ", SceneManager::ActiveScene(), "\n", DescribeUi());
  }
  return " by DeliveryEventUI";
}

// Texts that a script read, by name. They outlast a restart, as what a player noted down would.
std::map<std::string, std::string, std::less<>>& Remembered() {
  static std::map<std::string, std::string, std::less<>> texts;
  return texts;
}

// A remembered text stands in for "{NAME}" anywhere in a line.
std::string WithRemembered(std::string text) {
  for (const auto& [name, remembered] : Remembered()) {
    text = Replace(text, "{" + name + "}", remembered);
  }
  return text;
}

}  // namespace

Runner::Runner(Engine& engine, std::ostream& out)
    : player_(engine), out_(out), dice_(Engine::Options().seed.value_or(0)) {}

void Runner::Play(std::string_view script, std::string_view script_name) {
  int number = 0;
  for (const std::string& text : Split(script, '\n')) {
    ++number;
    try {
      // A script starts with the first scene there.
      if (Clock::Frame() == 0) player_.Step(2);
      PlayLine(ScriptLine(WithRemembered(text)));
      ThrowOnFaults();
    } catch (const std::exception& error) {
      throw ScriptError(
          fmt::format("{}:{}: {}\n  {}", script_name, number, Trim(text), error.what()));
    }
  }
}

void Runner::PlayLine(const ScriptLine& line) {
  struct Command {
    std::string_view name;
    size_t most_arguments;
    void (Runner::*play)(const ScriptLine&);
  };
  static constexpr Command kCommands[] = {
      {"wait", 1, &Runner::Wait},
      {"wait-for", 2, &Runner::WaitFor},
      {"wait-gone", 2, &Runner::WaitFor},
      {"tap", 1, &Runner::Tap},
      {"hold", 2, &Runner::Tap},
      {"drag", 2, &Runner::Drag},
      {"flick", 2, &Runner::Drag},
      {"zoom", 1, &Runner::Zoom},
      {"type", kAnyLength, &Runner::Type},
      {"remember", 2, &Runner::Remember},
      {"back", 0, &Runner::Back},
      {"look", 1, &Runner::LookAt},
      {"follow-guide", 1, &Runner::FollowGuide},
      {"settle", 1, &Runner::Settle},
      {"away", 1, &Runner::Away},
      {"monkey", 4, &Runner::Monkey},
      {"keep-ledger", 0, &Runner::KeepLedger},
      {"expect", kAnyLength, &Runner::Expect},
      {"print", 2, &Runner::Print},
      {"shot", 1, &Runner::Shot},
  };

  if (line.Size() == 0) return;
  const Command* command = std::ranges::find(kCommands, line.Word(0), &Command::name);
  if (command == std::end(kCommands)) throw ScriptError("unknown line");
  if (line.Size() - 1 > command->most_arguments) {
    throw ScriptError("too many words; put a target with blanks in double quotes");
  }
  if (Engine::QuitRequested() && command->name != "expect" && command->name != "print") {
    throw ScriptError("the game has quit");
  }
  (this->*command->play)(line);
}

Vec2 Runner::PointOn(const std::string& written) {
  const Target target(written);
  if (!target.IsPoint()) {
    // Walkers never hold still, so only what is on a canvas is waited for until it does.
    std::optional<Vec2> before;
    player_.WaitUntil(
        [&] {
          const std::optional<Vec2> point = target.Reach();
          const std::optional<Vec2> last = std::exchange(before, point);
          if (!point || !IsOnCanvas(*ObjectAt(*point))) return point.has_value();
          return last && glm::distance(*last, *point) < 1;
        },
        kPatienceSeconds);
  }
  const std::optional<Vec2> point = target.Reach();
  if (!point) throw ScriptError(target.Obstacle());
  return *point;
}

void Runner::Wait(const ScriptLine& line) { player_.Wait(line.Amount(1)); }

void Runner::WaitFor(const ScriptLine& line) {
  const Target target(line.Word(1));
  if (target.IsPoint()) throw ScriptError("a point cannot be waited for");
  const bool gone = line.Word(0) == "wait-gone";
  const double seconds = line.Size() > 2 ? line.Amount(2) : kDefaultWaitSeconds;
  if (!player_.WaitUntil([&] { return target.Matches().empty() == gone; }, seconds)) {
    throw ScriptError(fmt::format("still {} after {} s", gone ? "there" : "absent", seconds));
  }
}

void Runner::Tap(const ScriptLine& line) {
  const double seconds = line.Word(0) == "hold" ? line.Amount(2) : 0;
  player_.Tap(PointOn(line.Word(1)), seconds);
}

void Runner::Drag(const ScriptLine& line) {
  const Vec2 from = PointOn(line.Word(1));
  player_.Drag(from, Target(line.Word(2)).Place(), /*flicks=*/line.Word(0) == "flick");
}

void Runner::Zoom(const ScriptLine& line) {
  Input::FeedMove(WholeScreen().Center());
  player_.Zoom(static_cast<int>(line.Number(1)));
}

void Runner::Remember(const ScriptLine& line) {
  Remembered()[line.Word(1)] = ReadText(Target(line.Word(2)));
}

void Runner::Type(const ScriptLine& line) {
  // "\n" is the Enter key.
  bool first = true;
  for (const std::string& piece : Split(line.Rest(1), '\n')) {
    if (!std::exchange(first, false)) Input::FeedKey(Key::kEnter);
    player_.Step();
    if (!piece.empty()) Input::FeedText(piece);
    player_.Step();
  }
}

void Runner::Back(const ScriptLine&) { player_.Back(); }

// The delivery news comes by itself at the first quiet frame after an event begins, which may be
// any game hour: a look that it interrupts steps past it, as a player would, and looks again.
void Runner::LookAt(const ScriptLine& line) {
  constexpr int kMostInterruptions = 3;
  for (int interrupted = 0;; ++interrupted) {
    try {
      return Look(player_, Target(line.Word(1)));
    } catch (const ScriptError&) {
      const Target news("DeliveryEventUI/Background");
      if (interrupted == kMostInterruptions || news.Matches().empty()) throw;
      player_.WaitUntil(
          [&] {
            if (const std::optional<Vec2> point = news.Reach()) player_.Tap(*point);
            return news.Matches().empty();
          },
          kDefaultWaitSeconds);
    }
  }
}

// Taps as a player who does what the landlady says: the finger where there is one, else her
// line. Each tap waits until the step has typed out, faded in and stopped waiting.
void Runner::FollowGuide(const ScriptLine& line) {
  if (!player_.WaitUntil([] { return GuideUI::IsOpen(); }, kDefaultWaitSeconds)) {
    throw ScriptError("no tutorial came");
  }
  // A chain ends with a tap on its last step; a panel that goes before that has lost its chain.
  bool at_last_step = false;
  int step = 0;
  for (int taps = 0; taps < kMostGuideTaps; ++taps) {
    const auto ready = [] { return !GuideUI::IsOpen() || !GuideUI::Instance()->IsBusy(); };
    if (!player_.WaitUntil(ready, kDefaultWaitSeconds)) {
      throw ScriptError(
          fmt::format("step {} never became ready", GuideUI::Instance()->CurGuideId()));
    }
    if (!GuideUI::IsOpen()) {
      if (taps > 0 && !at_last_step) {
        throw ScriptError(fmt::format("the tutorial closed after step {}, before its end", step));
      }
      return;
    }
    const Ref<GuideUI> guide = GuideUI::Instance();
    const GuideItem* item = guide->CurGuideItem();
    // A finger left where the last step had it would be tapped in vain.
    if (guide->Finger() && !item->guide_finger_path.empty() && !guide->FingerTarget()) {
      throw ScriptError(fmt::format("step {} points at {}, which is not there", guide->CurGuideId(),
                                    item->guide_finger_path));
    }
    // A finger whose tap does something, on a group of controls such as a whole list, leaves the
    // player to guess which of them the words mean: it must point at the one control that does it.
    if (const Ref<Object> target = guide->Finger() ? guide->FingerTarget() : nullptr;
        target && !item->guide_target_path.empty() && target->Get<RectTransform>() &&
        !target->Get<Button>()) {
      for (const Ref<Button>& inside : target->GetAllInChildren<Button>()) {
        if (inside->GetObject().Active() && &inside->GetObject() != target.Get()) {
          throw ScriptError(fmt::format("step {} points at {}, a group of controls such as {}",
                                        guide->CurGuideId(), item->guide_finger_path,
                                        inside->GetObject().Name()));
        }
      }
    }
    at_last_step = item && item->end_flag == 1;
    step = guide->CurGuideId();
    // With a name, each step is drawn before its tap.
    if (line.Size() > 1) DrawScreen(fmt::format("{}-{}.png", line.Word(1), step));
    const Ref<Object> finger = guide->Finger();
    const Ref<Object> line = guide->GetObject().Find("Dialogue/Box");
    const Ref<Object> spot = finger ? finger : line && line->Active() ? line : nullptr;
    const std::optional<Vec2> point =
        spot ? ReachPoint(*spot) : std::optional<Vec2>(WholeScreen().Center());
    if (!point) throw ScriptError(fmt::format("step {} shows nothing to tap", guide->CurGuideId()));
    player_.Tap(*point);
    player_.Step(2);
  }
  throw ScriptError("the tutorial did not end");
}

// What a start may put up over the HUD, each with what closes it. The delivery news steps on with
// taps on its background; a tutorial with taps where it points.
bool Runner::CloseWhatCovers() {
  if (GuideUI::IsOpen()) {
    const Ref<GuideUI> guide = GuideUI::Instance();
    if (guide->IsBusy()) return true;
    const Ref<Object> finger = guide->Finger();
    const Ref<Object> words = guide->GetObject().Find("Dialogue/Box");
    const Ref<Object> spot = finger ? finger : words && words->Active() ? words : nullptr;
    const std::optional<Vec2> point = spot ? ReachPoint(*spot) : std::nullopt;
    player_.Tap(point.value_or(WholeScreen().Center()));
    return true;
  }
  // Any may be over the others. The offline earnings go only with their collect, which a return
  // from the board, where the district counts as left, often brings.
  bool covered = false;
  for (const char* closer : kStartCoverClosers) {
    const Target target(closer);
    if (target.Matches().empty()) continue;
    covered = true;
    if (const std::optional<Vec2> point = target.Reach()) {
      player_.Tap(*point);
      return true;
    }
  }
  if (covered) return true;
  // Another panel that a start opened, such as one that the notice's close brings next, goes with
  // the back key, pressed as a player would who waits to see what it was. A panel that the key
  // leaves standing, such as the pieces of a commission coming home, goes with its close button.
  if (const Ref<AFloatCanvas> top = FloatCanvasEvent::TopCanvas()) {
    if (Clock::UnscaledNow() - last_back_ >= kPatienceSeconds) {
      last_back_ = Clock::UnscaledNow();
      const std::optional<Vec2> close =
          top == backed_
              ? Target(Replace(top->GetObject().Name(), "(Clone)", "") + "/Close").Reach()
              : std::nullopt;
      close ? player_.Tap(*close) : player_.Back();
      backed_ = top;
    }
    return true;
  }
  return WaitPanelIsUp() || !HudUp() || !Target("DeliveryEventUI").Matches().empty();
}

// A restart may land on any of them, in any order, and the news opens at the first quiet frame
// after the others: the HUD counts as settled once nothing has covered it for a while.
void Runner::Settle(const ScriptLine& line) {
  constexpr double kQuietSeconds = 2;
  const double seconds = line.Size() > 1 ? line.Amount(1) : kDefaultWaitSeconds;
  double quiet_since = Clock::UnscaledNow();
  const bool settled = player_.WaitUntil(
      [&] {
        if (CloseWhatCovers()) quiet_since = Clock::UnscaledNow();
        return Clock::UnscaledNow() - quiet_since >= kQuietSeconds;
      },
      seconds);
  if (settled) return;
  throw ScriptError(fmt::format("the HUD was still covered after {} s{}", seconds, WhatCovers()));
}

void Runner::Away(const ScriptLine& line) { player_.StayAway(line.Number(1)); }

// Each line in turn, until one does not hold. A fault is not such a line: it fails the script.
void Runner::RunErrand(std::string_view errand) {
  constexpr std::string_view kMaybe = "maybe ";
  for (std::string text : Split(errand, '\n')) {
    text = Trim(text);
    const bool maybe = text.starts_with(kMaybe);
    if (maybe) text.erase(0, kMaybe.size());
    try {
      PlayLine(ScriptLine(text));
    } catch (const ScriptError&) {
      if (!maybe) return;
    }
  }
}

void Runner::Monkey(const ScriptLine& line) {
  size_t word = 2;
  const bool errands = line.Size() > word && line.Word(word) == "errands";
  word += errands;
  std::optional<Target> refused;
  if (line.Size() == word + 2 && line.Word(word) == "refusing") {
    refused.emplace(line.Word(word + 1));
    word += 2;
  }
  if (line.Size() > word) throw ScriptError("monkey takes errands, then refusing TARGET");
  auto anywhere = [&] {
    return WholeScreen().Size() * Vec2{dice_() % 1000, dice_() % 1000} / 1e3f;
  };
  // A press within what the script refuses is the back key instead, which closes it.
  auto press = [&](Vec2 point, auto&& act) {
    const Ref<Object> hit = refused ? ObjectAt(point) : nullptr;
    if (hit && refused->Holds(*hit)) {
      player_.Back();
    } else {
      act(point);
    }
  };
  player_.RefuseQuitting(true);
  int64_t last_tappable_frame = Clock::Frame();
  for (int left = static_cast<int>(line.Amount(1)); left > 0; --left) {
    // One drawn at random among those a press reaches, found without asking of them all whether
    // it does: in a full district that costs more than the rest of the action.
    std::vector<TapCandidate> candidates = TapCandidates();
    std::optional<Tappable> drawn;
    while (!drawn && !candidates.empty()) {
      const size_t index = dice_() % candidates.size();
      drawn = Reach(candidates[index]);
      candidates[index] = std::move(candidates.back());
      candidates.pop_back();
    }
    if (drawn || WaitPanelIsUp()) last_tappable_frame = Clock::Frame();
    if (Clock::Frame() - last_tappable_frame > kLockedSeconds * Clock::kStepsPerSecond) {
      throw ScriptError(
          fmt::format("the screen is locked: nothing to tap for {} s, and no wait "
                      "panel is up\n{}",
                      kLockedSeconds, DescribeUi()));
    }
    const int roll = dice_() % 100;
    if (errands && roll < kErrandsInAHundred) {
      RunErrand(kErrands[dice_() % std::size(kErrands)]);
      // What the errand waited through was its own, not the screen's doing.
      last_tappable_frame = Clock::Frame();
      continue;
    }
    if (roll < 60 && drawn) {
      // A hold of up to three seconds, let go too soon as often as not.
      const double held = drawn->holds ? (dice_() % 30 + 1) / 10.0 : 0;
      press(drawn->point, [&](Vec2 point) { player_.Tap(point, held); });
    } else if (roll < 75) {
      press(anywhere(), [&](Vec2 point) { player_.Tap(point); });
    } else if (roll < 90) {
      const Vec2 from = anywhere();
      const Vec2 to = anywhere();
      press(from, [&](Vec2 point) { player_.Drag(point, to, /*flicks=*/true); });
    } else {
      player_.Back();
    }
    // Often no pause at all, which is how double taps happen.
    if (dice_() % 2) player_.Step(dice_() % Clock::kStepsPerSecond);
  }
  player_.RefuseQuitting(false);
}

void Runner::KeepLedger(const ScriptLine&) { KeepLedgerInSavedGame(); }

void Runner::Expect(const ScriptLine& line) {
  if (line.Word(1) == "pref") return ExpectPref(line.Word(2), line.Word(3), line.Rest(4));
  if (line.Word(1) == "text") return ExpectText(Target(line.Word(2)), line.Rest(3));
  if (line.Word(1) == "picture") {
    return ExpectPicture(line.Word(2), static_cast<int>(line.Number(3)), Target(line.Word(4)));
  }
  throw ScriptError("expect takes pref, text or picture");
}

void Runner::Print(const ScriptLine& line) {
  if (line.Word(1) == "pref") {
    out_ << line.Word(2) << " = " << DescribePref(line.Word(2)) << "\n";
  } else if (line.Word(1) == "ui") {
    out_ << DescribeUi();
  } else if (line.Word(1) == "stats") {
    out_ << DescribeStats(player_.TakeStepTimes());
  } else {
    throw ScriptError("print takes pref, ui or stats");
  }
  out_.flush();
}

void Runner::Shot(const ScriptLine& line) { DrawScreen(line.Word(1)); }

void Runner::DrawScreen(const std::string& file) {
  if (!CaptureScreen().SavePng(std::filesystem::absolute(file))) {
    throw ScriptError("cannot write " + file);
  }
  for (const auto& label : VisibleTexts()) {
    if (label->Overflows() && ScreenBox(label->GetObject()).Overlaps(WholeScreen())) {
      Fault("\"{}\" overflows {}", label->PlainContent(), label->GetObject().Path());
    }
  }
}

std::optional<std::string> ReadScript(const std::string& path) {
  if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  std::optional<std::string> script = ReadFile(path);
  if (!script) std::cerr << "Cannot read the script " << path << "\n";
  return script;
}

bool PlayWholeRun(const LaunchOptions& options, std::string_view script,
                  std::string_view script_name, int64_t* end_clock) {
  try {
    std::unique_ptr<Engine> engine = Launch(options);
    Runner(*engine, std::cout).Play(script, script_name);
    if (end_clock) *end_clock = Clock::UtcTicks();
    engine.reset();
    ThrowOnFaults();
    return true;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return false;
  }
}

void PrepareRestart(LaunchOptions& options, int64_t end_clock, double seconds_later) {
  options.clock = end_clock + std::llround(seconds_later * Clock::kTicksPerSecond);
  options.prefs.clear();
  options.seed = options.seed.value_or(0) + 1;  // The same seed would hand out the same ids again.
}

}  // namespace doorstep
