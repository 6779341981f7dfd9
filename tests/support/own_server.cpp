// The tests, the journeys and the benchmarks play with the game's own server, as the game does.

#include "apps/own_server.h"
#include "save/client/server_link.h"

namespace doorstep {

[[maybe_unused]] static const bool own_server_offered = OfferOwnServer(&StartOwnServer);

}  // namespace doorstep
