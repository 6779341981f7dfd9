/*
 * Passes each sound name to one registered function; a later registration replaces the earlier
 * one.
 */
#include "ui/base/sounds.h"

namespace doorstep {
namespace {

void (*player)(std::string_view) = nullptr;

}  // namespace

void PlayUiSound(std::string_view name) {
  if (player) player(name);
}

bool AnswerUiSounds(void (*play)(std::string_view name)) {
  player = play;
  return true;
}

}  // namespace doorstep
