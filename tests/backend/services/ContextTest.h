#pragma once

#include "backend/services/context/QuorinApiContextFactory.h"
#include "tests/backend/client/FakeTransport.h"
#include "tests/backend/client/MessagePrinters.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

/// A backend context without default bindings, with the test in the server's place.
class ContextTest : public Testing::EngineTest {
protected:
    ContextTest()
        : _context(QuorinApiContextFactory().CreateContext(2, _transports.Order({TransportProtocol::WebSocket}))) {
        _context->Config().InitializeDefault({"game", "client-key"});
        _context->Auth().UseDefaultBindings = false;
    }

    QuorinApiService& Api() { return _context->Api(); }
    FakeTransport& Wire() { return _transports.Latest(); }

    void Connect() {
        _context->Communicator().Start();
        Wire().Open();
        Step();
    }

    /// Connects and logs in as user 7.
    void LogIn() {
        _context->Auth().SetAuthData({"device-login", "device-key"});
        Connect();
        Reply("ok", {{"id", 7}});
        TakeSent();
    }

    /// The type and the data of each request since the last call, as `type {"key":1}`.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> requests;
        for (; _taken < Wire().sent.size(); ++_taken) {
            const QuorinObject& message = Wire().sent[_taken];
            auto data = message.SafeGetValue<QuorinObject>("data");
            data.Remove("debugID"); // The client adds it to every request.
            requests.push_back(message.SafeGetString("t") + " " + data.ToPlatformJSONString());
        }
        return requests;
    }

    /// Answers the latest request.
    void Reply(std::string_view errorCode, QuorinObject data = {}) {
        const QuorinObject request = Wire().sent.at(Wire().sent.size() - 1);
        Wire().Receive(
            {{"t", request["t"]}, {"id", request["id"]}, {"errorCode", errorCode}, {"data", std::move(data)}});
        Step();
    }

    void Push(std::string_view type, QuorinObject data) {
        Wire().Receive({{"t", type}, {"errorCode", "ok"}, {"data", std::move(data)}});
        Step();
    }

    /// Lets time pass in one frame. Frame by frame it would pass at real speed while a reply is awaited.
    void Skip(Engine::Seconds span) {
        Clock().Advance(span);
        Step();
    }

    static QuorinObject Parse(std::string_view json) { return QuorinObject::FromPlatformJSONString(json); }

    Engine::Owner _owner;
    FakeTransports _transports;
    std::unique_ptr<QuorinApiContext> _context;

private:
    std::size_t _taken = 0;
};

} // namespace Corvane::Quorin
