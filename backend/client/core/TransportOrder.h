#pragma once

#include "backend/client/transport/Transport.h"

#include <deque>
#include <functional>
#include <memory>

namespace Corvane::Quorin {

using TransportFactory =
    std::function<std::shared_ptr<Transport>(std::shared_ptr<QuorinConfig>, std::shared_ptr<QuorinAnalyticsTracker>)>;

/// Gives the transports that a connection attempt tries, first to last.
using TransportOrder = std::function<std::deque<TransportFactory>(QuorinConfig&)>;

/// KCP, then WebSocket, then HTTP: those that the configuration has an address for.
std::deque<TransportFactory> DefaultTransportOrder(QuorinConfig& config);

} // namespace Corvane::Quorin
