// How the bot plays: every action a tap, look, back or wait of the play-script runner, through
// real hit testing, with the tutorial's chains and notices answered on the way.

#include "bench/balance/balance_bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "bench/balance/balance_bot_reading.h"
#include "core/session/game_manager.h"
#include "playtest/runner.h"
#include "playtest/script_line.h"
#include "playtest/target.h"
#include "shell/guide/guide_ui.h"

namespace doorstep {

using namespace balance;

bool BalanceBot::Reachable(const std::string& target) const {
  return Target(target).Reach().has_value();
}

bool BalanceBot::TryTap(const std::string& target) {
  if (!Reachable(target)) return false;
  try {
    runner_->Play("tap " + target, "balance bot");
  } catch (const ScriptError& error) {
    // A notice may come up over the target on the very frame of the tap; the next step answers it.
    if (std::string_view(error.what()).find(" is covered by ") == std::string_view::npos) {
      fmt::print(stderr, "{}\nThe bot's play so far:\n{}", printed_.str(), timeline_.Print());
      throw;
    }
    Note(fmt::format("a tap on {} was covered as it came", target));
    return false;
  }
  return true;
}

void BalanceBot::Lines(const std::string& script) {
  try {
    runner_->Play(script, "balance bot");
  } catch (const ScriptError&) {
    fmt::print(stderr, "{}\nThe bot's play so far:\n{}", printed_.str(), timeline_.Print());
    throw;
  }
}

// A room beyond where the camera may go is out of the player's reach too; anything else that goes
// wrong on the way fails the play.
bool BalanceBot::TryLook(const std::string& target) {
  std::string cover;
  for (const char* first : {"", "zoom -4\n"}) {
    try {
      runner_->Play(first + ("look " + target), "balance bot");
      return true;
    } catch (const ScriptError& error) {
      const std::string_view why = error.what();
      if (why.find("off screen") == why.npos && why.find("brought into view") == why.npos &&
          why.find("world is covered") == why.npos) {
        throw;
      }
      // A panel left over the district is closed, as a player closes what stands in the way.
      constexpr std::string_view kCovered = "the world is covered by ";
      if (const size_t at = why.find(kCovered); at != why.npos) {
        const std::string_view by = why.substr(at + kCovered.size());
        cover = std::string(by.substr(0, by.find_first_of("/,")));
        TryTap(cover + "/Close");
      }
      BackToDistrict();
    }
  }
  if (out_of_reach_.insert(target).second) {
    Note(target + " cannot be brought into view" +
         (cover.empty() ? std::string() : " (the world is covered by " + cover + ")"));
  }
  return false;
}

// Whether the panel came. A tap on a room may meet a tenant walking past, or a tenant's story.
bool BalanceBot::AwaitPanel(const std::string& panel) {
  for (int i = 0; i < 6; ++i) {
    Lines("wait 0.4");
    if (Reachable(panel + "/Close")) return true;
  }
  BackToDistrict();
  return false;
}

// On a commission's map there is no district: its coins are as they were last seen.
double BalanceBot::Coins() const {
  const Ref<GameManager> district = GameManager::Instance();
  if (district) last_coins_ = district->GetCoin();
  return last_coins_;
}

// A new player leaves building, the water, the power and the shops alone until the landlady speaks
// of them; else their chains would never come.
bool BalanceBot::Taught(int chain) const {
  return !new_player_ || std::ranges::find(timeline_.chains, chain) != timeline_.chains.end();
}

// A tutorial that starts on the way takes every tap until it is followed to its end.
bool BalanceBot::FollowGuide() {
  if (!GuideUI::IsOpen()) return false;
  const int chain = GuideUI::Instance()->CurGuideId() / 1000 * 1000 + 1;
  Note(fmt::format("followed the tutorial's chain {}", chain));
  const std::string shots = (guide_shots / std::to_string(chain)).string();
  const double before = Coins();
  Lines(guide_shots.empty() ? "follow-guide" : fmt::format("follow-guide \"{}\"", shots));
  timeline_.chains.push_back(chain);
  // The chain that builds the first new room has the player pay for it.
  if (Coins() < before) Note(fmt::format("paid {:.0f} in the chain", before - Coins()), true);
  return true;
}

void BalanceBot::BackToDistrict() {
  for (int i = 0; i < 10; ++i) {
    if (FollowGuide()) continue;
    // A notice is read and answered; its answer may start a chain.
    if (TryTap("NormalNoticeUI/Confirm")) {
      Note("read a notice");
      Lines("wait 1");
      continue;
    }
    // A commission's pieces come home once its guests have gone.
    if (TryTap("BuildingMissioniReturnFurnitureUI/Close")) {
      Note("a commission's pieces came home");
      Lines("wait-for MainUI 20\nwait 1");
      continue;
    }
    // The valley's delivery news is read to its end, a tap a line, as each line finishes.
    if (Reachable("DeliveryEventUI/Background")) {
      Note("watched the delivery news");
      for (int wait = 0; wait < 60 && Reachable("DeliveryEventUI/Background"); ++wait) {
        Lines(Reachable("DeliveryEventUI/ArrowObj") ? "tap DeliveryEventUI/Background\nwait 0.3"
                                                    : "wait 0.5");
      }
      continue;
    }
    if (Reachable("MainUI/Missions")) return;
    Lines("back\nwait 0.6");
  }
}

}  // namespace doorstep
