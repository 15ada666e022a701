/*
 * Gives transports their common base: names for the protocols, a one-time disposal, and the
 * raising of events, which checks for disposal and for a missing handler.
 */
#include "backend/client/transport/Transport.h"

#include "backend/client/locator/QuorinServices.h"

namespace Corvane::Quorin {

std::string_view ToString(TransportProtocol protocol) {
    switch (protocol) {
    case TransportProtocol::Kcp: return "Kcp";
    case TransportProtocol::WebSocket: return "WebSocket";
    case TransportProtocol::Http: return "Http";
    case TransportProtocol::Undefined: break;
    }
    return "Undefined";
}

Transport::Transport(std::string_view loggerName, std::shared_ptr<QuorinConfig> config,
                     std::shared_ptr<QuorinAnalyticsTracker> analytics)
    : _config(std::move(config)),
      _analytics(std::move(analytics)),
      _logger(QuorinServices::LogService().GetLogger(loggerName)) {}

// The exchange lets just the first call reach Disconnect. The flag is set before that, so an event
// raised during the disconnection is already held back.
void Transport::Dispose() {
    if (!_disposed.exchange(true)) {
        Disconnect();
    }
}

void Transport::RaiseOpened() {
    if (!_disposed && ConnectionOpenedHandler) {
        ConnectionOpenedHandler(*this);
    }
}

void Transport::RaiseClosed() {
    if (!_disposed && ConnectionClosedHandler) {
        ConnectionClosedHandler(*this);
    }
}

// The message is moved on to the handler, or dropped when there is none.
void Transport::RaiseMessage(QuorinObject message) {
    if (!_disposed && MessageReceivedHandler) {
        MessageReceivedHandler(std::move(message));
    }
}

} // namespace Corvane::Quorin
