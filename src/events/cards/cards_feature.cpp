#include "core/framework/feature.h"
#include "events/cards/card_system.h"

namespace doorstep {
namespace {

void InitCards() { CollectionCardSystemManager::Instance().Init(); }

}  // namespace

// Last of the clock's reset: it reads the prosperity level and the server's date, and may pay.
DOORSTEP_FEATURE(Cards, {.clock_set = {150, &InitCards}});

}  // namespace doorstep
