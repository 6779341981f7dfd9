// Who a commission is for: its client's career and look, from the client's figure.
#pragma once

#include <string>

namespace doorstep {

struct MissionClient {
  int career = 0;    // a Profession id; 0 when the figure has no career
  int skin = 0;      // the index of its look
  std::string name;  // the career's name, in the player's language

  explicit operator bool() const { return career != 0; }
  // The text of its look's number, from "1".
  std::string SkinName() const { return std::to_string(skin + 1); }
};

// The client of a figure row (a mission's ClientRenter); logs when the row is missing.
MissionClient MissionClientOf(int client_furniture_id);

}  // namespace doorstep
