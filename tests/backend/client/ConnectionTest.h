#pragma once

#include "tests/backend/client/BackendClientTest.h"
#include "tests/backend/client/FakeTransport.h"
#include "tests/backend/client/TestAuth.h"

#include <optional>

namespace Corvane::Quorin {

/// A communicator and its login in context 2, with the test in the server's place.
class ConnectionTest : public BackendClientTest {
protected:
    ConnectionTest() { MakeContext(); }

    void MakeContext() {
        _config = std::make_shared<QuorinConfig>(2);
        _config->InitializeDefault({"game", "secret-client-key"});
        _communicator.emplace(_config, _transports.Order({TransportProtocol::WebSocket}));
        _auth.emplace(*_communicator, _config);
        _communicator->ConnectionFailed.Add(&_owner, [this](bool willRestore) { _failures.push_back(willRestore); });
        _auth->LoginSucceeded.Add(&_owner, [this] { ++_logins; });
    }

    void RestartGame() {
        _auth.reset();
        _communicator.reset();
        Restart();
        MakeContext();
    }

    FakeTransport& Wire() { return _transports.Latest(); }

    void Connect() {
        _communicator->Start();
        Wire().Open();
        Step();
    }

    /// Connects and logs in as user 7.
    void LogIn() {
        _auth->SetAuthData({"device-login", "secret-device-key"});
        Connect();
        Reply("user.login", "ok", {{"id", 7}});
    }

    /// The data of each request of that type on the latest connection.
    std::vector<QuorinObject> Sent(std::string_view type) {
        std::vector<QuorinObject> found;
        for (const QuorinObject& message : Wire().sent) {
            if (message["t"] == type) {
                found.push_back(message.SafeGetValue<QuorinObject>("data"));
            }
        }
        return found;
    }

    /// Answers the latest request of that type.
    void Reply(std::string_view type, std::string_view errorCode, QuorinObject data = {}) {
        int id = 0;
        for (const QuorinObject& message : Wire().sent) {
            id = message["t"] == type ? message.SafeGetValue<int>("id") : id;
        }
        ASSERT_NE(id, 0) << "no request " << type;
        Receive(type, id, errorCode, std::move(data));
    }

    void Receive(std::string_view type, int id, std::string_view errorCode, QuorinObject data = {}) {
        Wire().Receive({{"t", type}, {"id", id}, {"errorCode", errorCode}, {"data", std::move(data)}});
        Step();
    }

    /// Lets time pass in one frame. Frame by frame it would pass at real speed while a reply is awaited.
    void Skip(Engine::Seconds span) {
        Clock().Advance(span);
        Step();
    }

    Engine::Owner _owner;
    FakeTransports _transports;
    std::shared_ptr<QuorinConfig> _config;
    std::optional<QuorinCommunicator> _communicator;
    std::optional<TestAuth> _auth;
    std::vector<bool> _failures;
    int _logins = 0;
};

} // namespace Corvane::Quorin
