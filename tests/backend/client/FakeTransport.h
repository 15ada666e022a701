#pragma once

#include "backend/client/core/TransportOrder.h"

#include <memory>
#include <vector>

namespace Corvane::Quorin {

/// A transport whose far end is the test.
class FakeTransport final : public Transport {
public:
    FakeTransport(TransportProtocol protocol, std::shared_ptr<QuorinConfig> config,
                  std::shared_ptr<QuorinAnalyticsTracker> analytics)
        : Transport("FakeTransport", std::move(config), std::move(analytics)), _protocol(protocol) {}

    bool Started() const override { return _started; }
    bool Connected() const override { return _connected; }
    bool ConnectionEstablished() const override { return _connected; }
    bool ConnectionVerified() const override { return _verified; }
    TransportInfo Info() const override { return {_protocol, "fake"}; }

    void Connect() override { _started = true; }
    void Disconnect() override { Close(); }
    void SetLoggedIn(bool value) override { loggedIn = value; }
    void SendMessage(QuorinObject message) override { sent.push_back(std::move(message)); }
    void SendBatch(std::vector<QuorinObject> messages) override {
        batchSizes.push_back(messages.size());
        sent.insert(sent.end(), messages.begin(), messages.end());
    }

    void Open() {
        _connected = true;
        RaiseOpened();
    }

    void Close() {
        _started = _connected = false;
        RaiseClosed();
        _verified = false;
    }

    void Receive(QuorinObject message) {
        _verified = true;
        RaiseMessage(std::move(message));
    }

    std::vector<QuorinObject> sent;
    std::vector<std::size_t> batchSizes;
    bool loggedIn = false;

private:
    TransportProtocol _protocol;
    bool _started = false;
    bool _connected = false;
    bool _verified = false;
};

/// Keeps every transport that a client makes through its order.
struct FakeTransports {
    TransportOrder Order(std::vector<TransportProtocol> protocols) {
        return [this, protocols](QuorinConfig&) {
            std::deque<TransportFactory> order;
            for (const TransportProtocol protocol : protocols) {
                order.emplace_back([this, protocol](auto config, auto analytics) {
                    return made.emplace_back(std::make_shared<FakeTransport>(protocol, config, analytics));
                });
            }
            return order;
        };
    }

    FakeTransport& Latest() const { return *made.at(made.size() - 1); }

    std::vector<std::shared_ptr<FakeTransport>> made;
};

} // namespace Corvane::Quorin
