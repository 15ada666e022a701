/*
 * Starts a local server for each test and connects a real backend context to it. The server's
 * settings are overlaid in the constructor, before LogIn reads the client key from them. Script
 * sets the reply to a type of request, and Push sends a message unasked.
 */
#pragma once

#include "backend/services/context/QuorinApiContextFactory.h"
#include "engine/core/Settings.h"
#include "server/Server.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {

/// A context that talks to the local server over real sockets.
class LocalContextTest : public Testing::EngineTest {
protected:
    LocalContextTest() { Engine::Settings::OverlayFile(_server.GetSite().SettingsFile()); }

    /// With a new context, in place of any earlier one.
    void LogIn(const QuorinApiContextFactory& factory = {}) {
        // The earlier context is gone before the next is made, so the two never run side by side.
        _context.reset();
        _context = factory.CreateContext(0);
        _context->Config().InitializeDefault({"game", Engine::Settings::GetString("backend.clientKeyLive")});
        _context->Auth().UseDefaultBindings = false;
        _context->Communicator().Start();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return _context->Communicator().LoggedIn(); }));
    }

    void Script(const std::string& type, std::string_view data, const std::string& errorCode = "ok") {
        _server.GetBackend().Script(type, errorCode, Engine::Json::parse(data));
    }

    void Push(const std::string& type, std::string_view data) {
        _server.GetBackend().Push(type, Engine::Json::parse(data));
    }

    // Members are destroyed in reverse order: the context goes while its server still runs, and
    // the folder goes last.
    Testing::TempFolder _serverFolder;
    LocalServer::Server _server{{_serverFolder.Path()}};
    std::unique_ptr<QuorinApiContext> _context;
};

} // namespace Corvane::Quorin
