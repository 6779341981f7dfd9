#pragma once

// What a play script can expect and print. A failed expectation throws ScriptError.

#include <string>
#include <vector>

#include "playtest/player.h"
#include "playtest/target.h"

namespace doorstep {

// A stored number is compared as a number and a text as a text. An absent key counts as 0, or as
// the empty text.
void ExpectPref(const std::string& key, const std::string& comparison, const std::string& wanted);
// The target's own label, or one inside it, reads exactly so, tags aside.
// What the first shown label on or in the target reads, tags aside.
std::string ReadText(const Target& target);
void ExpectText(const Target& target, const std::string& wanted);
// The profile's folder holds `count` PNG files, each as large on screen as `framed` and more than
// a blank.
void ExpectPicture(const std::string& folder, int count, const Target& framed);

// A control or a collider that a press can reach now, and where; `holds` if it asks to be held.
struct Tappable {
  Ref<Object> object;
  Vec2 point;
  bool holds = false;
};
std::vector<Tappable> ReachableTappables();

// What a press might reach, listed without asking whether it does, which is the dear part.
struct TapCandidate {
  Ref<Object> object;
  bool control = false;
  bool holds = false;
};
std::vector<TapCandidate> TapCandidates();
std::optional<Tappable> Reach(const TapCandidate& candidate);

std::string DescribePref(const std::string& key);
std::string DescribeUi();
std::string DescribeStats(const Player::StepTimes& times);

}  // namespace doorstep
