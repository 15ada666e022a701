#pragma once

#include "backend/client/communicator/QuorinCommunicator.h"
#include "backend/client/config/QuorinConfig.h"
#include "backend/client/login/AuthSubsystem.h"
#include "backend/services/api/RequestFactory.h"
#include "backend/services/logs/LogReporter.h"
#include "engine/core/Owner.h"

#include <memory>
#include <string>

namespace Corvane::Quorin {

/// What every context is made of.
struct QuorinContextParts {
    std::shared_ptr<QuorinConfig> config;
    std::unique_ptr<QuorinCommunicator> communicator;
    std::unique_ptr<AuthSubsystem> auth;
    std::unique_ptr<LogReporter> logReporter;
};

/// One complete connection to the backend. Its id keeps its prefs and its analytics apart from those of others. It is
/// disposed when the application quits. For the main thread.
class QuorinContext : public Engine::Owner {
public:
    explicit QuorinContext(QuorinContextParts parts);

    int Id() const { return _parts.config->ContextId; }
    QuorinConfig& Config() const { return *_parts.config; }
    QuorinCommunicator& Communicator() const { return *_parts.communicator; }
    AuthSubsystem& Auth() const { return *_parts.auth; }
    Quorin::LogReporter& LogReporter() const { return *_parts.logReporter; }

    /// A request that is not sent yet, of the kind that suits the connection's state: see MakeRequestFactory.
    std::shared_ptr<AbstractCommunicatorRequest> CreateRequest(std::string messageType, QuorinObject data) const;

    /// Disconnects and ends the capture of the log, for good. To connect anew, start the communicator again instead.
    virtual void Dispose();
    bool IsDisposed() const { return _isDisposed; }

private:
    const QuorinContextParts _parts;
    bool _isDisposed = false;
};

} // namespace Corvane::Quorin
