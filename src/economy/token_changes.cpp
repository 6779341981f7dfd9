/*
 * Every call returns the same per-run signal, shared by senders and listeners.
 */
#include "economy/token_changes.h"

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

struct TokenSignal {
  Signal<const TokenChange&> changed;
};

}  // namespace

Signal<const TokenChange&>& TokenChanged() { return PerRun<TokenSignal>().changed; }

}  // namespace doorstep
