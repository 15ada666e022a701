#pragma once

#include "backend/client/locator/QuorinServices.h"
#include "tests/backend/client/MessagePrinters.h"
#include "tests/backend/client/RecordingHub.h"
#include "tests/support/EngineTest.h"

#include <memory>

namespace Corvane::Quorin {

/// The engine's services, but for the HTTP client when one is given.
std::unique_ptr<IQuorinServiceLocatorFactory> MakeServices(std::unique_ptr<IHttpClientFactory> http = nullptr);

/// A running engine with the backend client's services and a recording hub.
class BackendClientTest : public Testing::EngineTest {
protected:
    explicit BackendClientTest(std::unique_ptr<IHttpClientFactory> http = nullptr);

    /// Hides the engine's, to install the services again.
    void Restart();

    RecordingHub _hub;
};

} // namespace Corvane::Quorin
