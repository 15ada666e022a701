#pragma once

#include "backend/client/transport/Transport.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvane::Quorin {

/// Keeps what a transport reports, from whichever thread.
class TransportProbe {
public:
    static std::shared_ptr<TransportProbe> AttachTo(Transport& transport) {
        const auto probe = std::make_shared<TransportProbe>();
        transport.ConnectionOpenedHandler = [probe](Transport&) { ++probe->opened; };
        transport.ConnectionClosedHandler = [probe](Transport&) { ++probe->closed; };
        transport.MessageReceivedHandler = [probe](QuorinObject message) {
            const std::scoped_lock lock(probe->_mutex);
            probe->_messages.push_back(std::move(message));
        };
        return probe;
    }

    std::vector<QuorinObject> Messages() const {
        const std::scoped_lock lock(_mutex);
        return _messages;
    }

    std::atomic<int> opened;
    std::atomic<int> closed;

private:
    mutable std::mutex _mutex;
    std::vector<QuorinObject> _messages;
};

} // namespace Corvane::Quorin
